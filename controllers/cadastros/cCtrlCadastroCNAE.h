#pragma once
// The CNAE controller of the CNAE screen and the CNAE lookup: the lookup by
// field, criterion and text, the check, the insert or update and the delete,
// each handing its outcome back (cDPRetorno) for the screen to show. The
// CNAE mapper is kept for the controller's life.
//
//     cCtrlCadastroCNAE ctrl;
//     auto r = ctrl.ValidarCampos(cnae);        // the screen checks first:
//     if (r->Resultado) r = ctrl.InserirAlterar(cnae);   // PKCodigo 0 inserts

#include <rt/Collection.h>
#include <rt/Object.h>

#include <cstdint>
#include <memory>
#include <string>

class cDPCNAE;
class cDPRetorno;
class cIMapCNAE;

class cCtrlCadastroCNAE : public rt::Object {
public:
    cCtrlCadastroCNAE();
    ~cCtrlCadastroCNAE() override;

    // strCampo "Código" or "Descrição", strCriterio the lookup's word.
    std::shared_ptr<rt::Collection> ObterRegistros(std::string& strCampo, std::string& strCriterio,
                                                   std::string& strFiltro);
    // The first failing check: the CNAE code, then the description.
    std::shared_ptr<cDPRetorno> ValidarCampos(const std::shared_ptr<cDPCNAE>& dpCNAE);
    // Saves without checking (the screen has called ValidarCampos).
    std::shared_ptr<cDPRetorno> InserirAlterar(const std::shared_ptr<cDPCNAE>& dpCNAE);
    std::shared_ptr<cDPRetorno> Excluir(int32_t lngCodigo);

private:
    std::shared_ptr<cIMapCNAE> mapa_;
};

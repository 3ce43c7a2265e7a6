#pragma once
// The brand controller of the brand screen and the brand lookup: the lookup
// by field, criterion, text and status, the check, the insert or update and
// the delete, each handing its outcome back (cDPRetorno) for the screen to
// show. The brand mapper is kept for the controller's life.
//
//     cCtrlCadastroMarca ctrl;
//     auto r = ctrl.InserirAlterarMarca(marca);   // Codigo 0 inserts
//     if (!r->Resultado) ...                       // r->Mensagem says why

#include <rt/Collection.h>
#include <rt/Object.h>

#include <cstdint>
#include <memory>
#include <string>

class cDPMarca;
class cDPRetorno;
class cIMapMarca;

class cCtrlCadastroMarca : public rt::Object {
public:
    cCtrlCadastroMarca();
    ~cCtrlCadastroMarca() override;

    // strStatus "1": the inactive brands, "0": the active ones.
    std::shared_ptr<rt::Collection> ObterMarcas(std::string& strCampo, std::string& strCriterio, std::string& strFiltro,
                                                std::string& strStatus);
    std::shared_ptr<cDPRetorno> ValidarCampos(const std::shared_ptr<cDPMarca>& DPMarca);
    std::shared_ptr<cDPRetorno> InserirAlterarMarca(const std::shared_ptr<cDPMarca>& DPMarca);
    std::shared_ptr<cDPRetorno> ExcluirMarca(int32_t lngCodigo);

private:
    std::shared_ptr<cIMapMarca> mapa_;
};

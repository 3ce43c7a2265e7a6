#pragma once
// The TEF manager controller of the manager screen and its lookup: the
// lookup by field, criterion and text, the checks, the insert or update and
// the delete, each handing its outcome back (cDPRetorno) for the screen to
// show. The manager mapper is kept for the controller's life.
//
//     cCtrlCadastroGerenciadorTEF ctrl;
//     auto r = ctrl.InserirAlterarGerenciador(g);   // Codigo 0 inserts
//     if (r->Resultado) g->Codigo == r->CodigoRegistro;   // the new key

#include <rt/Collection.h>
#include <rt/Object.h>

#include <cstdint>
#include <memory>
#include <string>

class cDPGerenciadorTEF;
class cDPRetorno;
class cIMapGerenciadorTEF;

class cCtrlCadastroGerenciadorTEF : public rt::Object {
public:
    cCtrlCadastroGerenciadorTEF();
    ~cCtrlCadastroGerenciadorTEF() override;

    // strCampo "Código" or "Descrição", strCriterio the lookup's word.
    std::shared_ptr<rt::Collection> ObterGerenciadores(std::string& strCampo, std::string& strCriterio,
                                                       std::string& strFiltro);
    // Every check runs: description, main folder, executable, CNPJ; the
    // text of the last one that failed is answered.
    std::shared_ptr<cDPRetorno> ValidarCampos(const std::shared_ptr<cDPGerenciadorTEF>& DPGerenciadorTEF);
    // Checks, then Codigo 0 inserts (the new key written into the manager
    // and answered in CodigoRegistro) and any other code updates.
    std::shared_ptr<cDPRetorno> InserirAlterarGerenciador(const std::shared_ptr<cDPGerenciadorTEF>& DPGerenciadorTEF);
    std::shared_ptr<cDPRetorno> ExcluirGerenciador(int32_t lngCodigo);

private:
    std::shared_ptr<cIMapGerenciadorTEF> mapa_;
};

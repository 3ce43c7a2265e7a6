#pragma once
// The company controller of the company screen: the checks of identity,
// address, registrations and electronic-invoice settings (the state
// registration written back normalized), the save after one question with
// the quote-numbering switch, the load, the delete, and the audit rows of
// the screen's opening and closing.
//
//     cCtrlCadastroEmpresas ctrl;
//     ctrl.RegistraEntradaSaidanaTela(true, 3);
//     if (ctrl.AtualTabe(1, true, orcamentoLido, empresa)) ...   // the mapper told the outcome

#include <rt/Collection.h>
#include <rt/Object.h>
#include <rt/Variant.h>

#include <cstdint>
#include <memory>
#include <string>

class cDPEmpresas;

class cCtrlCadastroEmpresas : public rt::Object {
public:
    ~cCtrlCadastroEmpresas() override;

    // bytBuscaOrcamento 1: the screen read the quote number from the
    // database; a number changed from lOrcamentoAnt then moves the
    // database's quote numbering.
    bool AtualTabe(uint8_t bytBuscaOrcamento, bool bolAlterar, int32_t lOrcamentoAnt,
                   std::shared_ptr<cDPEmpresas>& cDPEmpresa);
    // The state registration first (written back normalized), then the
    // first failing check shows its text; then the CNPJ check digits of a
    // CNPJ longer than 11 characters, unless the city check ended it.
    bool ValidaCampos(std::shared_ptr<cDPEmpresas>& cDPEmpresa);
    bool Pesquisar(int32_t lngCodigo, std::shared_ptr<rt::Collection>& colRegistros);
    bool Excluir(int32_t lngCodigo, const std::string& strNome);
    // One audit row for the screen "Cadastro de Empresa"; always empty.
    rt::Variant RegistraEntradaSaidanaTela(bool bolEntrada, int32_t lngEmpresa);
};

#pragma once
// The generic lookup controller: for a kind of registration, the fields the
// user may search by (each a text or a number), and the search itself,
// forwarded to the generic lookup engine of the mappers.
//
//     cCtrlConsultasCadastros ctrl;
//     auto campos = ctrl.PreencherComboCampos(tipo);   // cDPCampoConsultaCadastros, in list order
//     auto linhas = ctrl.ObterCadastros(tipo, pedido); // the kind's data objects, "1", "2", ...

#include <core/Enumeracoes.h>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <memory>

class cDPConsultasCadastros;
class cDPConsultasFinanceiro;
class cIMapConsultasCadastros;

class cCtrlConsultasCadastros : public rt::Object {
public:
    // Obtains the engine once; a failure is reported and the searches then
    // answer nothing.
    cCtrlConsultasCadastros();
    ~cCtrlConsultasCadastros() override;

    // A new collection on every call; nothing for a kind without a field
    // list (23, or a value outside 1 to 38).
    std::shared_ptr<rt::Collection> PreencherComboCampos(eConsultaCadastro& eConsulta);
    std::shared_ptr<rt::Collection> ObterCadastros(eConsultaCadastro& eConsulta,
                                                   std::shared_ptr<cDPConsultasCadastros>& dpConsultasCadastros);
    std::shared_ptr<rt::Collection> ObterCadastrosFinanceiro(
        eConsultaCadastro& eConsulta, std::shared_ptr<cDPConsultasFinanceiro>& dpConsultasCadastros);

private:
    std::shared_ptr<cIMapConsultasCadastros> mapa_;
};

#pragma once
// The scale configuration controller: the registration of how a scale is
// connected (lookup, check, insert or update, delete, each handing its
// outcome back for the screen to show) and the one way to the scale driver
// (models, ports and speeds, the communication and the weight). The mapper
// and the driver are obtained when the controller is made and kept for its
// life.
//
//     cCtrlCadConfiguracaoBalanca ctrl;
//     if (ctrl.AtivarComunicacao(c->Modelo, c->Porta, c->TaxaBps)) {
//         double peso = ctrl.LerPeso();     // 0 when the scale did not answer
//         ctrl.DesativarComunicacao();
//     }

#include <rt/Collection.h>
#include <rt/Object.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class cDPConfiguracaoBalanca;
class cDPRetorno;
class cIDriverBalanca;
class cIMapConfiguracaoBalanca;

class cCtrlCadConfiguracaoBalanca : public rt::Object {
public:
    cCtrlCadConfiguracaoBalanca();
    ~cCtrlCadConfiguracaoBalanca() override;

    bool AtivarComunicacao(int32_t lngModelo, const std::string& strPorta, int32_t lngVelocidade);
    void DesativarComunicacao();
    // The weight of the open communication. A scale that does not answer
    // (424) is asked up to seven times, then the user is told and the
    // weight is 0; any other failure gives 0 at once, without a box, and
    // its number and text go to the debug log once until a read succeeds.
    double LerPeso();
    std::vector<std::string> ObterModelos();
    std::vector<std::string> ObterPortas();
    std::vector<int32_t> ObterVelocidades();
    double ObterPeso(int32_t lngModelo, const std::string& strPorta, int32_t lngVelocidade);

    // Checks, then Codigo 0 inserts and any other code updates.
    std::shared_ptr<cDPRetorno> InserirAlterarConfiguracao(
        const std::shared_ptr<cDPConfiguracaoBalanca>& dpConfiguracaoBalanca);
    std::shared_ptr<cDPRetorno> ExcluirConfiguracao(int32_t lngCodigo);
    // strCampo "Código", "Descrição" or "Modelo", strCriterio the lookup's word.
    std::shared_ptr<rt::Collection> ObterConfiguracao(std::string& strCampo, std::string& strCriterio,
                                                      std::string& strFiltro);
    // The first failing check: description, model (none chosen is below 0),
    // port, speed (0 or less is none).
    std::shared_ptr<cDPRetorno> ValidarCampos(const std::shared_ptr<cDPConfiguracaoBalanca>& dpConfiguracaoBalanca);

private:
    cIDriverBalanca& Driver() const;
    double FalhaDeLeitura(int32_t numero, const std::string& descricao);

    std::shared_ptr<cIMapConfiguracaoBalanca> mapa_;
    std::shared_ptr<cIDriverBalanca> driver_;
    bool falhaNoLog_ = false;  // the failing streak of LerPeso is in the log
};

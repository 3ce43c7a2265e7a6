#pragma once
// The scale configuration lookup of the scale configuration screen (the
// field-criterion lookups' flow, cTelaConsultaCriterio). The field "Modelo"
// is searched by the model chosen in the model list, which stands over the
// condition box (the models the scale driver lists; a model's number is its
// position). Leaving ("Sair") with a row sets dpConfiguracaoBalanca; it is
// emptied at every showing, so a showing left without a row hands back
// code 0.

#include <screens/registration/consultas/cTelaConsultaCriterio.h>

#include <memory>
#include <string>
#include <vector>

class cCtrlCadConfiguracaoBalanca;
class cDPConfiguracaoBalanca;

class consulta_configuracao_bal : public cTelaConsultaCriterio {
public:
    consulta_configuracao_bal();
    ~consulta_configuracao_bal() override;

    std::shared_ptr<cDPConfiguracaoBalanca> dpConfiguracaoBalanca;

    ui::SuiteComboBox ucbModelos{this, "ucbModelos"};

protected:
    void Form_Load() override;
    void Form_Activate() override;
    std::shared_ptr<rt::Collection> Busca(std::string& campo, std::string& criterio, std::string& condicao) override;
    std::vector<std::string> Linha(const rt::Object& objeto) const override;
    void Sair() override;
    void CampoAlterado(bool carregando) override;
    void FocoAposCampo() override;

private:
    bool PorModelo() const;
    cCtrlCadConfiguracaoBalanca& Controlador();

    std::unique_ptr<cCtrlCadConfiguracaoBalanca> ctrl_;
    std::vector<std::string> modelos_;
};

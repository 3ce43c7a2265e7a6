#pragma once
// The card-acquirer lookup of the acquirer and card-terminal screens (the
// field-criterion lookups' flow, cTelaConsultaCriterio): leaving ("Sair")
// with a row sets the acquirer's code, name and CNPJ. The outputs are
// cleared at every showing, so a showing left without a row hands back
// code 0.

#include <screens/registration/consultas/cTelaConsultaCriterio.h>

#include <cstdint>
#include <memory>
#include <string>

class cCtrlCadastroCredenciadora;

class consulta_credenciadora : public cTelaConsultaCriterio {
public:
    consulta_credenciadora();
    ~consulta_credenciadora() override;

    int32_t lngCodigo = 0;
    std::string strRazaoSocial;
    std::string strCNPJ;

protected:
    void Form_Load() override;
    std::shared_ptr<rt::Collection> Busca(std::string& campo, std::string& criterio, std::string& condicao) override;
    std::vector<std::string> Linha(const rt::Object& objeto) const override;
    void Sair() override;

private:
    std::unique_ptr<cCtrlCadastroCredenciadora> ctrl_;
};

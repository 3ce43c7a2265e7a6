#pragma once
// The CNAE lookup of the CNAE screen (the field-criterion lookups' flow,
// cTelaConsultaCriterio): leaving ("Sair") with a row sets the CNAE's key,
// code and description. The outputs are cleared at every showing, so a
// showing left without a row hands back key 0.

#include <screens/registration/consultas/cTelaConsultaCriterio.h>

#include <cstdint>
#include <memory>
#include <string>

class cCtrlCadastroCNAE;

class consulta_cnae : public cTelaConsultaCriterio {
public:
    consulta_cnae();
    ~consulta_cnae() override;

    int32_t lngPKCodigoSelecionado = 0;
    std::string strCodigoCNAESelecionado;
    std::string strDescricaoSelecionada;

protected:
    void Form_Load() override;
    std::shared_ptr<rt::Collection> Busca(std::string& campo, std::string& criterio, std::string& condicao) override;
    std::vector<std::string> Linha(const rt::Object& objeto) const override;
    void Sair() override;

private:
    std::unique_ptr<cCtrlCadastroCNAE> ctrl_;
};

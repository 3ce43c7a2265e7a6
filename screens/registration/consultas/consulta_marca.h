#pragma once
// The brand lookup (the field-criterion lookups' flow, cTelaConsultaCriterio):
// the "Inativo" box chooses active or inactive brands; leaving ("Sair") with a
// row sets the brand's code and description and the box's state at that
// moment.

#include <screens/registration/consultas/cTelaConsultaCriterio.h>

#include <cstdint>
#include <memory>
#include <string>

class cCtrlCadastroMarca;

class consulta_marca : public cTelaConsultaCriterio {
public:
    consulta_marca();
    ~consulta_marca() override;

    // Set only when the user leaves with a row.
    int32_t lngCodigoSelecionado = 0;
    std::string strDescricaoSelecionada;
    int32_t lngStatusInativo = 0;

    ui::Frame fraBuscar{this, "fraBuscar"};
    ui::CheckBox chk_inativo{this, "chk_inativo", fraBuscar};

protected:
    std::shared_ptr<rt::Collection> Busca(std::string& campo, std::string& criterio, std::string& condicao) override;
    std::vector<std::string> Linha(const rt::Object& objeto) const override;
    void Sair() override;

private:
    std::unique_ptr<cCtrlCadastroMarca> ctrl_;
};

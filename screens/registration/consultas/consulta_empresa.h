#pragma once
// The company lookup (the field-criterion lookups' flow, cTelaConsultaCriterio):
// the company of the row the user leaves with ("Sair") in
// DPEmpresaSelecionada; leaving without a row sets nothing.
//
//     auto tela = ui::New<consulta_empresa>();
//     tela->Show(ui::Modality::Modal);
//     if (tela->DPEmpresaSelecionada) ...   // the company picked

#include <screens/registration/consultas/cTelaConsultaCriterio.h>

#include <memory>

class cDPEmpresas;

class consulta_empresa : public cTelaConsultaCriterio {
public:
    consulta_empresa();

    // Set only when the user leaves with a row.
    std::shared_ptr<cDPEmpresas> DPEmpresaSelecionada;

protected:
    std::shared_ptr<rt::Collection> Busca(std::string& campo, std::string& criterio, std::string& condicao) override;
    std::vector<std::string> Linha(const rt::Object& objeto) const override;
    void Sair() override;
};

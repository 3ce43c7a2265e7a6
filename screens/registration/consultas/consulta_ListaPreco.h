#pragma once
// The client price-list lookup (the field-criterion lookups' flow,
// cTelaConsultaCriterio): "Sair" always sets listaPrecoClienteSelecionada
// (code 0 and an empty description without a row) and hides the screen;
// the opener reads it and closes the screen.

#include <screens/registration/consultas/cTelaConsultaCriterio.h>

#include <memory>
#include <string>

class cCtrlConsultaListaPrecoClientes;
class cDPListaPrecoCliente;

class consulta_ListaPreco : public cTelaConsultaCriterio {
public:
    consulta_ListaPreco();
    ~consulta_ListaPreco() override;

    std::shared_ptr<cDPListaPrecoCliente> listaPrecoClienteSelecionada;

protected:
    std::shared_ptr<rt::Collection> Busca(std::string& campo, std::string& criterio, std::string& condicao) override;
    std::vector<std::string> Linha(const rt::Object& objeto) const override;
    void Sair() override;

private:
    bool validaCampos();
    std::string ObterCampo() const;

    std::unique_ptr<cCtrlConsultaListaPrecoClientes> ctrl_;
};

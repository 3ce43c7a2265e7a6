#pragma once
// The supplier lookup (the field-criterion lookups' flow, cTelaConsultaCriterio,
// with its own steps): Enter in the condition searches at once, the grid
// sorts by a header click, and the row the user takes (double click or Enter
// on the grid) leaves its code in strCodigoFornecedor. "Sair" closes without
// taking a row.
//
//     auto tela = ui::DefaultInstance<consulta_fornecedor>();
//     tela->strCodigoFornecedor.clear();
//     tela->Show(ui::Modality::Modal);
//     if (!tela->strCodigoFornecedor.empty()) ...   // the code picked

#include <screens/registration/consultas/cTelaConsultaCriterio.h>

#include <string>

class consulta_fornecedor : public cTelaConsultaCriterio {
public:
    consulta_fornecedor();

    // Set only when the user takes a row.
    std::string strCodigoFornecedor;

protected:
    std::shared_ptr<rt::Collection> Busca(std::string& campo, std::string& criterio, std::string& condicao) override;
    std::vector<std::string> Linha(const rt::Object& objeto) const override;
    void CondicaoEnter() override;

private:
    void ObterCodigoFornecedorNaGrid();
};

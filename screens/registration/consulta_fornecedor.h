#pragma once
// The supplier lookup: a field, a criterion and a condition, the matching
// suppliers in a grid that sorts by a header click, and the code of the row
// the user takes (double click or Enter on the grid) in strCodigoFornecedor.
// "Sair" closes without taking a row.
//
//     auto tela = ui::DefaultInstance<consulta_fornecedor>();
//     tela->strCodigoFornecedor.clear();
//     tela->Show(ui::Modality::Modal);
//     if (!tela->strCodigoFornecedor.empty()) ...   // the code picked

#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Grid.h>

#include <string>

class consulta_fornecedor : public ui::Form {
public:
    consulta_fornecedor();

    // Set only when the user takes a row.
    std::string strCodigoFornecedor;

    ui::Label lblCampo{this, "lblCampo"};
    ui::SuiteComboBox ucbCampo{this, "ucbCampo"};
    ui::Label lblCriterio{this, "lblCriterio"};
    ui::SuiteComboBox ucbCriterio{this, "ucbCriterio"};
    ui::Label lblCondicao{this, "lblCondicao"};
    ui::TextBox utxtCondicao{this, "utxtCondicao"};
    ui::CommandButton uBuscar{this, "uBuscar"};
    ui::CommandButton ubSair{this, "ubSair"};
    ui::Grid ufgListagem{this, "ufgListagem", ui::GridFamily::Flex};

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void ucbCampo_Change();
    void PopularListagem();
    void ObterCodigoFornecedorNaGrid();

    bool carregando_ = false;
};

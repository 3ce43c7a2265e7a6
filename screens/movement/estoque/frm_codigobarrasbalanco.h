#pragma once
// A product's bar codes, each with the quantity an import file generated
// for it (the stock of the bar code's own product): shown as handed over,
// nothing read or changed.

#include <screens/movement/FacesTelas.h>

#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Grid.h>

#include <memory>

class frm_codigobarrasbalanco : public face::frm_codigobarrasbalanco {
public:
    frm_codigobarrasbalanco();
    ~frm_codigobarrasbalanco() override;

    ui::Label Label1{this, "Label1"};
    ui::TextBox txt_codigoproduto{this, "txt_codigoproduto"};
    ui::TextBox lbl_descricao{this, "lbl_descricao"};
    ui::CommandButton cmd_Sair{this, "cmd_Sair"};
    ui::Grid grdprodutos{this, "grdprodutos", ui::GridFamily::List};

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    void Aparencia();
    void FormataGridPesquisa();
    void PreencheGridOCX();
};

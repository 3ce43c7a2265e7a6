#pragma once
// A product's bar codes, each with the quantity an import file generated
// for it (the stock of the bar code's own product): shown as handed over,
// nothing read or changed.

#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Grid.h>

#include <memory>

class cDPParametrosSistema;
class cDPProduto;

class frm_codigobarrasbalanco : public ui::Form {
public:
    frm_codigobarrasbalanco();
    ~frm_codigobarrasbalanco() override;

    // Set by the caller before the show; each is made empty when unset.
    std::shared_ptr<cDPProduto> DPProduto;
    std::shared_ptr<cDPParametrosSistema> DPParamSist;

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

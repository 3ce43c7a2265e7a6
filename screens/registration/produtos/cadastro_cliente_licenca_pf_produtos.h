#pragma once
// The controlled products one client's federal-police licence covers: the
// list read by the client's code, a product added by its code (a code that
// is no number opens the product picker) and a listed product removed after
// a double click on its row. Every add and remove reads the list again.
//
//     auto tela = ui::New<cadastro_cliente_licenca_pf_produtos>();
//     tela->bolOpcao = false;
//     tela->DPLicencaProdutoPF->DPCliente()->Codigo = 40000;   // 32-bit
//     tela->DPLicencaProdutoPF->Licenca = "PF-123";
//     tela->Show(ui::Modality::Modal);

#include <screens/registration/frame/CodigoComNome.h>

#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/Grid.h>

#include <rt/Collection.h>

#include <cstdint>
#include <memory>
#include <string>

class cCtrlProdutoLicencaPF;
class cDPLicencaProdutoPF;

class cadastro_cliente_licenca_pf_produtos : public ui::Form {
public:
    cadastro_cliente_licenca_pf_produtos();
    ~cadastro_cliente_licenca_pf_produtos() override;

    // The request the opener fills; let go once the products were read.
    std::shared_ptr<cDPLicencaProdutoPF> DPLicencaProdutoPF;
    // True: the next activation reads the licence's products.
    bool bolOpcao = false;

    ui::Toolbar Toolbar1{this, "Toolbar1"};
    ui::Label lblLicenca{this, "lblLicenca"};
    ui::TextBox txt_clienteLicencaPF{this, "txt_clienteLicencaPF"};
    ui::Label lblCliente{this, "lblCliente"};
    ui::TextBox txt_codigoCliente{this, "txt_codigoCliente"};
    ui::TextBox txt_nomeCliente{this, "txt_nomeCliente"};
    ui::Frame frm_adicionar_produto{this, "frm_adicionar_produto"};
    ui::Label lblProduto{this, "lblProduto", frm_adicionar_produto};
    ui::TextBox txt_codigoProduto{this, "txt_codigoProduto", frm_adicionar_produto};
    ui::TextBox txt_descricaoProduto{this, "txt_descricaoProduto", frm_adicionar_produto};
    ui::CommandButton cmd_adicionar{this, "cmd_adicionar", frm_adicionar_produto};
    ui::CommandButton cmd_excluir{this, "cmd_excluir", frm_adicionar_produto};
    ui::Grid grdLicencaProdutosPF{this, "grdLicencaProdutosPF", ui::GridFamily::List};

    // The key of the licence shown, read with its products.
    int32_t IdLicenca() const noexcept { return lngIdLicenca_; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

private:
    std::string Origem(const char* rotina) const { return Caption() + " - " + rotina; }
    void formataGradeLicencaProdutos();
    void PreencheGridLicencaProdutoPF(const std::shared_ptr<rt::Collection>& colecao, int primeiraLinha, bool limpa);
    void LerProdutos();
    void liberaLancamentoProdutos();
    void Recarregar();
    bool buscaProdutoControlado(std::shared_ptr<cDPLicencaProdutoPF>& item);
    void txt_codigoProduto_KeyPress(int& KeyAscii);
    // The controlled product of the code typed (the product lookup for a
    // code that is no number); whether one was found.
    bool ProcuraProduto();
    void grdLicencaProdutosPF_DblClick();
    void cmd_adicionar_Click();
    void cmd_excluir_Click();
    void Toolbar1_ButtonClick(ui::ToolbarButton& botao);
    std::shared_ptr<cDPLicencaProdutoPF> ItemDaEntrada() const;
    cCtrlProdutoLicencaPF& Ctrl();

    int32_t lngIdLicenca_ = 0;
    int32_t lngIdProdutoControlado_ = 0;
    std::unique_ptr<cCtrlProdutoLicencaPF> ctrl_;
    // A product typed and not looked up is looked up before "+" adds it.
    CodigoComNome produto_{*this, txt_codigoProduto, txt_descricaoProduto, [this] { return ProcuraProduto(); }};
};

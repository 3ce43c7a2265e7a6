#pragma once
// The stock address one movement item leaves or enters, chosen in a modal
// dialog over the caller's selection object. Purchases and returns (kinds 0,
// 2 and 3) take the quantity that moves; sales, quotes, open orders and
// reservations (1, 5, 6, 7) show the quantity available at the address and
// take the quantity to move with its price kind, unit price and total. The
// caller's object changes only on a confirmed, valid choice, and then only
// in the fields of its mode and the address code.

#include <screens/movement/FacesTelas.h>

#include <ui/Controls.h>

#include <memory>
#include <string>

class cCtrlSelecaoEnderecoEstoque;
class cDPEmpresas;
class cDPParametrosSistema;
class cDPSelecaoEnderecoEstoque;
namespace rt {
class Collection;
}

class frm_selecao_endereco_estoque : public face::frm_selecao_endereco_estoque {
public:
    frm_selecao_endereco_estoque();
    ~frm_selecao_endereco_estoque() override;

    ui::Label lblBarraTitulo{this, "lblBarraTitulo"};
    ui::Label lblTela{this, "lblTela"};
    ui::Label lblProduto{this, "lblProduto"};
    ui::TextBox utxtCodigo{this, "utxtCodigo"};
    ui::TextBox utxtDescricao{this, "utxtDescricao"};
    ui::Label lblUnidade{this, "lblUnidade"};
    ui::TextBox utxtUN{this, "utxtUN"};
    ui::Label lblEnderecoEstoque{this, "lblEnderecoEstoque"};
    ui::SuiteComboBox ucboEnderecoEstoque{this, "ucboEnderecoEstoque"};
    ui::Label lblQuantidade{this, "lblQuantidade"};
    ui::TextBox utxtQuantidade{this, "utxtQuantidade"};
    ui::Frame usgInformacoesMovimentacao{this, "usgInformacoesMovimentacao"};
    ui::Label lblQuantidadeMovimentacao{this, "lblQuantidadeMovimentacao", usgInformacoesMovimentacao};
    ui::TextBox utxtQuantidadeMovimentacao{this, "utxtQuantidadeMovimentacao", usgInformacoesMovimentacao};
    ui::Label lblTipoPreco{this, "lblTipoPreco", usgInformacoesMovimentacao};
    ui::SuiteComboBox ucboTipoPreco{this, "ucboTipoPreco", usgInformacoesMovimentacao};
    ui::Label lblPrecoUnitario{this, "lblPrecoUnitario", usgInformacoesMovimentacao};
    ui::TextBox utxtPrecoUnitario{this, "utxtPrecoUnitario", usgInformacoesMovimentacao};
    ui::Label lblValorTotal{this, "lblValorTotal", usgInformacoesMovimentacao};
    ui::TextBox utxtValorTotal{this, "utxtValorTotal", usgInformacoesMovimentacao};
    ui::Frame ugbPainel{this, "ugbPainel"};
    ui::CommandButton ubConfirmar{this, "ubConfirmar", ugbPainel};
    ui::CommandButton ubCancelar{this, "ubCancelar", ugbPainel};
    ui::Label lblTeclaConfirmar{this, "lblTeclaConfirmar", ugbPainel};
    ui::Label lblTeclaCancelar{this, "lblTeclaCancelar", ugbPainel};

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

private:
    enum class Modo { Nenhum, Quantidade, Venda };

    cCtrlSelecaoEnderecoEstoque& Controlador();
    cDPSelecaoEnderecoEstoque& Selecao();
    std::string Origem(const char* procedimento) const;
    const std::string& MascaraEstoque() const;
    const std::string& MascaraVenda() const;
    int32_t EnderecoSelecionado() const;
    int32_t ListaSelecionada() const;

    void ComportamentoTela();
    void PreencheComboEnderecoEstoque(const std::shared_ptr<rt::Collection>& enderecos);
    void ObtenhaSaldoEnderecoEstoque();
    void PreencheInformacoesDePreco();
    void PreecheComboComListaDePrecos(const std::shared_ptr<rt::Collection>& listas);
    void ObtenhaPrecoProduto();
    void CalculaValorTotal();
    std::shared_ptr<cDPSelecaoEnderecoEstoque> PreencherDominioProblema();
    bool ValidaQuantidadeMovimentacao();
    void Confirmar();
    // Enter (typed 13) and Esc (key 27 going down) of the dialog's fields.
    void Enter(ui::Control& campo, int& KeyAscii);
    void Esc(ui::Control& campo, int& KeyCode);

    std::shared_ptr<cDPEmpresas> empresa_;
    std::shared_ptr<cDPParametrosSistema> parametros_;
    std::unique_ptr<cCtrlSelecaoEnderecoEstoque> ctrl_;
    Modo modo_ = Modo::Nenhum;
    bool ativado_ = false;
    bool regrasDeVendas_ = false;
};

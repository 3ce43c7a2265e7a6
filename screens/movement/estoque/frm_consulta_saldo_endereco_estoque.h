#pragma once
// The stock clerk's screen of stock per address: products filtered by
// group, product and address with their total stock, the balances per
// address of the product double-clicked, and the three operations on them
// (transfer between addresses, insert at an address, withdraw from one),
// each in its modal dialog, after which the product's balances are read
// again. The screen itself writes nothing.

#include <screens/movement/estoque/JanelaEstoque.h>
#include <screens/movement/estoque/FiltrosEnderecoEstoque.h>

#include <ui/Controls.h>
#include <ui/FunctionKeys.h>
#include <ui/Grid.h>

#include <memory>
#include <string>

class cCtrlConsultaSalEndEstoque;
class cDPParametrosSistema;

class frm_consulta_saldo_endereco_estoque : public janela_estoque::DialogoEstoque {
public:
    frm_consulta_saldo_endereco_estoque();
    ~frm_consulta_saldo_endereco_estoque() override;

    ui::Label lblTela{this, "lblTela"};
    ui::Label lblGrupoProduto{this, "lblGrupoProduto"};
    ui::TextBox utxtCodigoGrupoProduto{this, "utxtCodigoGrupoProduto"};
    ui::TextBox utxtDescricaoGrupoProduto{this, "utxtDescricaoGrupoProduto"};
    ui::Label lblProduto{this, "lblProduto"};
    ui::TextBox utxtCodigoProduto{this, "utxtCodigoProduto"};
    ui::TextBox utxtDescricaoProduto{this, "utxtDescricaoProduto"};
    ui::Label lblEnderecoEstoque{this, "lblEnderecoEstoque"};
    ui::TextBox utxtCodigoEnderecoEstoque{this, "utxtCodigoEnderecoEstoque"};
    ui::TextBox utxtDescricaoEnderecoEstoque{this, "utxtDescricaoEnderecoEstoque"};
    ui::Grid ufgListagemProdutos{this, "ufgListagemProdutos", ui::GridFamily::Data};
    ui::Grid ufgListagemEnderecos{this, "ufgListagemEnderecos", ui::GridFamily::Data};
    ui::Frame ugbPainel{this, "ugbPainel"};
    ui::CommandButton ubPesquisar{this, "ubPesquisar", ugbPainel};
    ui::CommandButton ubTransferir{this, "ubTransferir", ugbPainel};
    ui::CommandButton ubInserirNovo{this, "ubInserirNovo", ugbPainel};
    ui::CommandButton UbRetirar{this, "UbRetirar", ugbPainel};
    ui::CommandButton ubSair{this, "ubSair", ugbPainel};
    ui::Label lblTeclaPesquisar{this, "lblTeclaPesquisar", ugbPainel};
    ui::Label lblTeclaTransferir{this, "lblTeclaTransferir", ugbPainel};
    ui::Label lblTeclaInserirNovo{this, "lblTeclaInserirNovo", ugbPainel};
    ui::Label lblTeclaRetirar{this, "lblTeclaRetirar", ugbPainel};
    ui::Label lblTeclaSair{this, "lblTeclaSair", ugbPainel};

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    bool FicaNoCampo(int KeyCode) override;

private:
    cCtrlConsultaSalEndEstoque& Controlador();
    std::string Origem(const char* procedimento) const;
    const std::string& MascaraEstoque() const;

    void PreencherGradeProdutos();
    void PreencherGradeEnderecosEstoque();
    void Transferir();
    void InserirNovo();
    void RetirarSaldo();
    // Insert and withdraw: the same dialog in its two modes.
    void AbreInsercao(bool retirar);

    std::shared_ptr<cDPParametrosSistema> parametros_;
    std::unique_ptr<cCtrlConsultaSalEndEstoque> ctrl_;
    // The product whose balances the address grid shows ("" none).
    std::string produtoEnderecos_;
    FiltrosEnderecoEstoque filtros_;
};

#pragma once
// Sales by stock address ("Vendas por Endereço de Estoque"), opened modal
// from the sales report screen: a period and, optionally, one client, one
// product and one stock address, each looked up by its code (an empty code
// opens the external lookup), handed to the external components, which make
// and show the report. Borderless, centred, not in the task bar; Escape
// closes it from any control. The screen stays open after a report.
//
// A stock-address code that is not a number finds nothing: "Endereço de
// Estoque não encontrado!" and both boxes emptied.

#include <reports/cTelaFiltroRelatorio.h>

#include <ui/Controls.h>

class frm_relatorio_vendas_end_estoque : public cTelaFiltroRelatorio {
public:
    frm_relatorio_vendas_end_estoque();

    ui::Label lblTitulo{this, "lblTitulo"};
    ui::Label lblDataInicial{this, "lblDataInicial"};
    ui::DateBox udpDataInicial{this, "udpDataInicial"};
    ui::Label lblDataFinal{this, "lblDataFinal"};
    ui::DateBox udpDataFinal{this, "udpDataFinal"};
    ui::Label lblCliente{this, "lblCliente"};
    ui::TextBox utxtCodigoCliente{this, "utxtCodigoCliente"};
    ui::TextBox utxtNomeCliente{this, "utxtNomeCliente"};
    ui::Label lblProduto{this, "lblProduto"};
    ui::TextBox utxtCodigoProduto{this, "utxtCodigoProduto"};
    ui::TextBox utxtDescricaoProduto{this, "utxtDescricaoProduto"};
    ui::Label lblEnderecoEstoque{this, "lblEnderecoEstoque"};
    ui::TextBox utxtCodigoEnderecoEstoque{this, "utxtCodigoEnderecoEstoque"};
    ui::TextBox utxtDescricaoEnderecoEstoque{this, "utxtDescricaoEnderecoEstoque"};
    ui::CommandButton ubGerar{this, "ubGerar"};
    ui::CommandButton ubRestaurarPadrao{this, "ubRestaurarPadrao"};
    ui::CommandButton ubSair{this, "ubSair"};

    void ConsultarCliente();
    void ConsultarProduto();
    void ConsultarEnderecoEstoque();
    void GerarRelatorio();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

private:
    void LimparCampos();
    // A box left after its code was looked up (found or not) asks nothing again.
    static bool JaConsultado(const ui::TextBox& caixa, const std::string& consultado);
    std::string clienteConsultado_, produtoConsultado_, enderecoConsultado_;
};

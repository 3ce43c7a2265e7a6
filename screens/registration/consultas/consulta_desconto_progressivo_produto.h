#pragma once
// The progressive discounts by product: products searched by a filter
// (each once for its main unit and once for each secondary unit with bar
// codes), one tier applied to the marked rows at once and saved for each of
// them, the tiers of the marked rows deleted, and the tier screen of one
// row opened. Shown modeless; the work goes to cCtrlDescontoProgressivo.

#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/FunctionKeys.h>
#include <ui/Grid.h>

#include <rt/Collection.h>

#include <memory>
#include <string>

class cCtrlDescontoProgressivo;
class cDPEmpresas;
class cDPParametrosSistema;
class cadastro_desconto_progressivo_produto;

class consulta_desconto_progressivo_produto : public ui::Form {
public:
    consulta_desconto_progressivo_produto();
    ~consulta_desconto_progressivo_produto() override;

    ui::Label lblTitulo{this, "lblTitulo"};
    ui::Label lblFiltro{this, "lblFiltro"};
    ui::SuiteComboBox ucboFiltro{this, "ucboFiltro"};
    ui::Label lblCondicao{this, "lblCondicao"};
    ui::TextBox utxtCondicao{this, "utxtCondicao"};
    ui::CommandButton ubPesquisar{this, "ubPesquisar"};
    ui::CommandButton ubSelecionarTodos{this, "ubSelecionarTodos"};
    ui::Grid ufgListagem;
    ui::Frame fraLancamento{this, "fraLancamento"};
    ui::Label lblQuantidadeVenda{this, "lblQuantidadeVenda", fraLancamento};
    ui::TextBox utxtQuantidadeVenda{this, "utxtQuantidadeVenda", fraLancamento};
    ui::Label lblPercentualDesconto{this, "lblPercentualDesconto", fraLancamento};
    ui::TextBox utxtPercentualDesconto{this, "utxtPercentualDesconto", fraLancamento};
    ui::Label lblPercentualApresentacao{this, "lblPercentualApresentacao", fraLancamento};
    ui::TextBox utxtPercentualApresentacao{this, "utxtPercentualApresentacao", fraLancamento};
    ui::CommandButton ubAplicar{this, "ubAplicar", fraLancamento};
    ui::Panel ugbPainel{this, "ugbPainel"};
    ui::CommandButton ubExcluir{this, "ubExcluir", ugbPainel};
    ui::Label lblF5{this, "lblF5", ugbPainel};
    ui::CommandButton ubSalvar{this, "ubSalvar", ugbPainel};
    ui::Label lblF6{this, "lblF6", ugbPainel};
    ui::CommandButton ubSair{this, "ubSair", ugbPainel};
    ui::Label lblF7{this, "lblF7", ugbPainel};

    // The tier screen this search opened last (none before the first).
    std::shared_ptr<cadastro_desconto_progressivo_produto> TelaDetalhe() const { return detalhe_; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;

private:
    std::string Origem(const char* rotina) const;
    cCtrlDescontoProgressivo& Controlador();
    std::string FormatoQuantidade() const;
    void ubPesquisar_Click();
    void PreencherGrade(const std::shared_ptr<rt::Collection>& produtos);
    std::shared_ptr<rt::Collection> ObtenhaItensSelecionados();
    void ubAplicar_Click();
    void ubSalvar_Click();
    void ubExcluir_Click();
    void ChamaTelaDescontoProgressivoProduto();
    void LimparCampoValores();
    void MostraSalvar(bool visivel);
    void MostraRetorno(const std::shared_ptr<rt::Collection>& itens, bool salvar);

    bool ativado_ = false;
    std::unique_ptr<cCtrlDescontoProgressivo> ctrl_;
    std::shared_ptr<cDPEmpresas> empresa_;
    std::shared_ptr<cDPParametrosSistema> parametros_;
    std::shared_ptr<cadastro_desconto_progressivo_produto> detalhe_;
    ui::FunctionKeys teclas_;
};

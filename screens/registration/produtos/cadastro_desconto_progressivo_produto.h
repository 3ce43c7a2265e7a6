#pragma once
// The quantity tiers of one product in one selling unit (the main unit or a
// secondary one with its factor): typed into the grid, changed, removed and
// saved as a whole through cCtrlDescontoProgressivo. Opened modeless by the
// progressive-discount product search, which hands over the product and
// unit in dpDescontoProgressivoProduto.

#include <screens/registration/frame/GradeFaixasDesconto.h>

#include <ui/Controls.h>
#include <ui/Form.h>
#include <ui/FunctionKeys.h>
#include <ui/Grid.h>

#include <rt/Collection.h>

#include <memory>
#include <string>

class cCtrlDescontoProgressivo;
class cDPDescontoProgressivoProduto;
class cDPEmpresas;
class cDPParametrosSistema;

class cadastro_desconto_progressivo_produto : public ui::Form {
public:
    cadastro_desconto_progressivo_produto();
    ~cadastro_desconto_progressivo_produto() override;

    // The product and unit to show; set before the screen is shown.
    std::shared_ptr<cDPDescontoProgressivoProduto> dpDescontoProgressivoProduto;
    // The screen already open, given another product and unit: shows that
    // one's tiers (what was typed and not saved is dropped).
    void Recarrega();

    ui::Label lblTitulo{this, "lblTitulo"};
    ui::Label lblCodigo{this, "lblCodigo"};
    ui::TextBox txt_codigo{this, "txt_codigo"};
    ui::Label lblDescricao{this, "lblDescricao"};
    ui::TextBox txt_descricao{this, "txt_descricao"};
    ui::Label lblUnidade{this, "lblUnidade"};
    ui::TextBox txt_unidade{this, "txt_unidade"};
    ui::Label lblQuantidadeVenda{this, "lblQuantidadeVenda"};
    ui::TextBox txt_QuantidadeVenda{this, "txt_QuantidadeVenda"};
    ui::Label lblPercentualDesconto{this, "lblPercentualDesconto"};
    ui::TextBox txt_PercentualDesconto{this, "txt_PercentualDesconto"};
    ui::Label lblPercentualApresentacao{this, "lblPercentualApresentacao"};
    ui::TextBox txt_PercentualApresentacao{this, "txt_PercentualApresentacao"};
    ui::CommandButton cmdAdicionar{this, "cmdAdicionar"};
    ui::CommandButton ubSelecionarTodos{this, "ubSelecionarTodos"};
    ui::Grid ufgListagem;
    ui::Panel ugbPainel{this, "ugbPainel"};
    ui::CommandButton ubExcluir{this, "ubExcluir", ugbPainel};
    ui::Label lblF5{this, "lblF5", ugbPainel};
    ui::CommandButton ubSalvar{this, "ubSalvar", ugbPainel};
    ui::Label lblF6{this, "lblF6", ugbPainel};
    ui::CommandButton ubSair{this, "ubSair", ugbPainel};
    ui::Label lblF7{this, "lblF7", ugbPainel};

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
    void PreencherTela();
    void Pesquisar();
    void PreencherGrade(const std::shared_ptr<rt::Collection>& passos);
    void PreencherCamposComValordaGrade();
    void cmdAdicionar_Click();
    std::shared_ptr<cDPDescontoProgressivoProduto> PreencheObjetoComValorDaGrid(int linha);
    std::shared_ptr<rt::Collection> PreencherDominioProblema();
    std::shared_ptr<rt::Collection> ObtenhaItensSelecionados();
    void ubSalvar_Click();
    void ubExcluir_Click();
    void LimparCampoValores();
    void ufgListagem_KeyDown(int& KeyCode);

    bool ativado_ = false;
    desconto_progressivo::GradeFaixasDesconto faixas_;
    // The product and unit whose tiers the grid holds: saves and deletes
    // go under these, whatever the opener hands over later.
    std::shared_ptr<cDPDescontoProgressivoProduto> carregado_;
    std::unique_ptr<cCtrlDescontoProgressivo> ctrl_;
    std::shared_ptr<cDPEmpresas> empresa_;
    std::shared_ptr<cDPParametrosSistema> parametros_;
    ui::FunctionKeys teclas_;
};

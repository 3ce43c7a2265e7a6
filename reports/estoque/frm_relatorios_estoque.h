#pragma once
// The stock report screen ("Relatórios de Estoque"), opened modeless from
// the report centre's "Estoque" button. Three reports chosen on the left:
// the stock position (kind 3, with its count sheet), the stock value (4)
// and the stock-address movements (7). Kinds 3 and 4 share one panel whose
// controls show by kind; kind 7 has its own. The search row of each panel
// goes through the report filter picker (cCtrlRelatorios), which keeps the
// chosen products, suppliers, brands, groups and addresses. "Gerar" asks a
// new report mapper for the rows, fills a new header object and shows the
// single instance of the layout the choices name, modeless: a second run
// restarts that same layout with its own rows.

#include <reports/cTelaFiltroRelatorio.h>

#include <ui/Controls.h>

#include <cstdint>
#include <memory>
#include <string>

class cCtrlRelatorios;
class cDPFiltrosEnderecoEstoque;
class cDPFiltrosEstoque;

namespace rt {
class Collection;
}

class frm_relatorios_estoque : public cTelaFiltroRelatorio {
public:
    frm_relatorios_estoque();
    ~frm_relatorios_estoque() override;

    ui::CommandButton ubPosicaoEstoque{this, "ubPosicaoEstoque"};
    ui::CommandButton ubEstoqueFinanceiro{this, "ubEstoqueFinanceiro"};
    ui::CommandButton ubEnderecoEstoque{this, "ubEnderecoEstoque"};

    ui::Frame ugbPosicaoEstoque{this, "ugbPosicaoEstoque"};
    ui::Label lblESTTipoOrdem{this, "lblESTTipoOrdem", ugbPosicaoEstoque};
    ui::SuiteComboBox ucbESTTipoOrdem{this, "ucbESTTipoOrdem", ugbPosicaoEstoque};
    ui::Label lblESTTipoVisualizacao{this, "lblESTTipoVisualizacao", ugbPosicaoEstoque};
    ui::SuiteComboBox ucbESTTipoVisualizacao{this, "ucbESTTipoVisualizacao", ugbPosicaoEstoque};
    ui::Label lblESTAgrupador{this, "lblESTAgrupador", ugbPosicaoEstoque};
    ui::SuiteComboBox ucbESTAgrupador{this, "ucbESTAgrupador", ugbPosicaoEstoque};
    ui::Label lblESTTipoValor{this, "lblESTTipoValor", ugbPosicaoEstoque};
    ui::SuiteComboBox ucbESTTipoValor{this, "ucbESTTipoValor", ugbPosicaoEstoque};
    ui::Label lblESTTipoCusto{this, "lblESTTipoCusto", ugbPosicaoEstoque};
    ui::SuiteComboBox ucbESTTipoCusto{this, "ucbESTTipoCusto", ugbPosicaoEstoque};
    ui::CheckBox uchkESTApenasNegativas{this, "uchkESTApenasNegativas", ugbPosicaoEstoque};
    ui::CheckBox uchkESTApenasZeradas{this, "uchkESTApenasZeradas", ugbPosicaoEstoque};
    ui::CheckBox uchkESTAnaliseMovimentacao{this, "uchkESTAnaliseMovimentacao", ugbPosicaoEstoque};
    ui::CheckBox uchkESTApenasDiferenca{this, "uchkESTApenasDiferenca", ugbPosicaoEstoque};
    ui::CheckBox uchkESTMostrarTransito{this, "uchkESTMostrarTransito", ugbPosicaoEstoque};
    ui::CheckBox uchkESTApenasTransito{this, "uchkESTApenasTransito", ugbPosicaoEstoque};
    ui::CheckBox uchkESTMostrarEnderecos{this, "uchkESTMostrarEnderecos", ugbPosicaoEstoque};
    ui::CheckBox uchkESTMostrarRastreabilidades{this, "uchkESTMostrarRastreabilidades", ugbPosicaoEstoque};
    ui::CheckBox uchkESTApenasAtivos{this, "uchkESTApenasAtivos", ugbPosicaoEstoque};
    ui::Label lblESTPesquisarPor{this, "lblESTPesquisarPor", ugbPosicaoEstoque};
    ui::SuiteComboBox ucbESTPesquisarPor{this, "ucbESTPesquisarPor", ugbPosicaoEstoque};
    ui::Label lblESTCampo{this, "lblESTCampo", ugbPosicaoEstoque};
    ui::SuiteComboBox ucbESTCampo{this, "ucbESTCampo", ugbPosicaoEstoque};
    ui::Label lblESTCriterio{this, "lblESTCriterio", ugbPosicaoEstoque};
    ui::SuiteComboBox ucbESTCriterio{this, "ucbESTCriterio", ugbPosicaoEstoque};
    ui::Label lblESTCondicao{this, "lblESTCondicao", ugbPosicaoEstoque};
    ui::TextBox utxtESTCondicao{this, "utxtESTCondicao", ugbPosicaoEstoque};
    ui::ListBox lblESTPesquisa{this, "lblESTPesquisa", ugbPosicaoEstoque};
    ui::CommandButton ubESTGerar{this, "ubESTGerar", ugbPosicaoEstoque};
    ui::CommandButton ubESTLimpar{this, "ubESTLimpar", ugbPosicaoEstoque};

    ui::Frame ugbEnderecoEstoque{this, "ugbEnderecoEstoque"};
    ui::Label lblEEDataInicial{this, "lblEEDataInicial", ugbEnderecoEstoque};
    ui::DateBox udpEEDataInicial{this, "udpEEDataInicial", ugbEnderecoEstoque};
    ui::Label lblEEDataFinal{this, "lblEEDataFinal", ugbEnderecoEstoque};
    ui::DateBox udpEEDataFinal{this, "udpEEDataFinal", ugbEnderecoEstoque};
    ui::Label lblEETipoRelatorio{this, "lblEETipoRelatorio", ugbEnderecoEstoque};
    ui::SuiteComboBox ucbEETipoRelatorio{this, "ucbEETipoRelatorio", ugbEnderecoEstoque};
    ui::Label lblEENDocumento{this, "lblEENDocumento", ugbEnderecoEstoque};
    ui::TextBox utxtEENDocumento{this, "utxtEENDocumento", ugbEnderecoEstoque};
    ui::Label lblEETipoMovimentacao{this, "lblEETipoMovimentacao", ugbEnderecoEstoque};
    ui::SuiteComboBox ucbEETipoMovimentacao{this, "ucbEETipoMovimentacao", ugbEnderecoEstoque};
    ui::Label lblEEPesquisarPor{this, "lblEEPesquisarPor", ugbEnderecoEstoque};
    ui::SuiteComboBox ucbEEPesquisarPor{this, "ucbEEPesquisarPor", ugbEnderecoEstoque};
    ui::Label lblEECampo{this, "lblEECampo", ugbEnderecoEstoque};
    ui::SuiteComboBox ucbEECampo{this, "ucbEECampo", ugbEnderecoEstoque};
    ui::Label lblEECriterio{this, "lblEECriterio", ugbEnderecoEstoque};
    ui::SuiteComboBox ucbEECriterio{this, "ucbEECriterio", ugbEnderecoEstoque};
    ui::Label lblEECondicao{this, "lblEECondicao", ugbEnderecoEstoque};
    ui::TextBox utxtEECondicao{this, "utxtEECondicao", ugbEnderecoEstoque};
    ui::ListBox lblEEPesquisa{this, "lblEEPesquisa", ugbEnderecoEstoque};
    ui::TextBox utxtEEDescricaoGrupoProduto{this, "utxtEEDescricaoGrupoProduto", ugbEnderecoEstoque};
    ui::CommandButton ubEEGerar{this, "ubEEGerar", ugbEnderecoEstoque};
    ui::CommandButton ubEELimpar{this, "ubEELimpar", ugbEnderecoEstoque};

    // 3 stock position, 4 stock value, 7 stock-address movements.
    int32_t TipoRelatorio() const noexcept { return tipo_; }
    // The filter picker (made at the first use, kept for the screen's life).
    cCtrlRelatorios& Seletor();

    // The steps the screen is made of, public for the tests that drive one.
    std::shared_ptr<cDPFiltrosEstoque> ObterDPTelaPosicaoEstoque();
    std::shared_ptr<cDPFiltrosEnderecoEstoque> ObterDPTelaEnderecoEstoque();
    std::shared_ptr<rt::Collection> ObterFiltrosUtilizados();
    // The stock quantity mask of the store's parameters.
    std::string MascaraEstoque();
    void GerarRelatorio();

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    void Escolher(int32_t tipo);
    void IniciarTelaPosicaoEstoque();
    void IniciarTelaEnderecoEstoque();
    void PreencherComponentesPesquisa();
    void AplicarVisibilidade();
    void TipoVisualizacao_Click();
    void AnaliseMovimentacao_Click();
    void Exclusivas(ui::CheckBox& marcada, ui::CheckBox& outra);
    void Condicao_Enter(ui::TextBox& condicao);
    void Buscar();
    void Pesquisa_KeyDown(ui::ListBox& lista, int& KeyCode);
    void GerarPosicaoEstoque();
    void GerarEstoqueFinanceiro();
    void GerarEnderecoEstoque();

    int32_t tipo_ = 0;
    std::shared_ptr<cCtrlRelatorios> seletor_;
};

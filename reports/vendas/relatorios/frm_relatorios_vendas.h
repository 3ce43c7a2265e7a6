#pragma once
// The sales report screen ("Relatórios de Vendas"), opened modeless from the
// report centre's "Vendas" button. Five report buttons down the left edge:
// clients by brand, sales analysis, sales variation, sales by stock address
// (its own screen, modal) and sales with height and width. The sales panel
// (period, report type, "Analisar por", the filter picker and three
// switches) serves kinds 1, 2 and 10; the variation panel covers it for
// kind 6. One filter picker (cCtrlRelatorios) serves both panels, bound to
// the panel shown; choosing a report starts with empty filter lists and
// today's dates. "Gerar" checks the period (or the day count), builds the
// filter and header objects, asks the report's mapper and shows its layout
// modeless; the screen stays open.
//
// The variation panel's "Pesquisar por" offers no "Cliente": the variation
// request has no client list, so a client chosen there would restrict
// nothing.

#include <reports/cTelaFiltroRelatorio.h>

#include <core/Enumeracoes.h>

#include <rt/Collection.h>
#include <ui/Controls.h>

#include <cstdint>
#include <memory>
#include <string>

class cCtrlRelatorios;
class cDPAnaliseVendasReferencias;
class cDPFiltrosVariacaoVendas;
class cDPFiltrosVendas;
class cDPRelatorio;

class frm_relatorios_vendas : public cTelaFiltroRelatorio {
public:
    frm_relatorios_vendas();
    ~frm_relatorios_vendas() override;

    ui::CommandButton ubClientesPorMarca{this, "ubClientesPorMarca"};
    ui::CommandButton ubAnaliseVendas{this, "ubAnaliseVendas"};
    ui::CommandButton ubVariacaoVendas{this, "ubVariacaoVendas"};
    ui::CommandButton ubVendasEnderecoEstoque{this, "ubVendasEnderecoEstoque"};
    ui::CommandButton ubVendaAlturaLargura{this, "ubVendaAlturaLargura"};

    // The sales panel (kinds 1, 2 and 10).
    ui::Frame fraVendas{this, "fraVendas"};
    ui::Label lblDataInicial{this, "lblDataInicial", fraVendas};
    ui::DateBox udpDataInicial{this, "udpDataInicial", fraVendas};
    ui::Label lblDataFinal{this, "lblDataFinal", fraVendas};
    ui::DateBox udpDataFinal{this, "udpDataFinal", fraVendas};
    ui::Label lblTipoRelatorio{this, "lblTipoRelatorio", fraVendas};
    ui::SuiteComboBox ucbTipoRelatorio{this, "ucbTipoRelatorio", fraVendas};
    ui::Label lblAnalisarPor{this, "lblAnalisarPor", fraVendas};
    ui::SuiteComboBox ucbAnalisarPor{this, "ucbAnalisarPor", fraVendas};
    ui::Label lblPesquisarPor{this, "lblPesquisarPor", fraVendas};
    ui::SuiteComboBox ucbPesquisarPor{this, "ucbPesquisarPor", fraVendas};
    ui::Label lblCampo{this, "lblCampo", fraVendas};
    ui::SuiteComboBox ucbCampo{this, "ucbCampo", fraVendas};
    ui::Label lblCriterio{this, "lblCriterio", fraVendas};
    ui::SuiteComboBox ucbCriterio{this, "ucbCriterio", fraVendas};
    ui::Label lblCondicao{this, "lblCondicao", fraVendas};
    ui::TextBox utxtCondicao{this, "utxtCondicao", fraVendas};
    ui::ListBox lstPesquisa{this, "lstPesquisa", fraVendas};
    ui::CheckBox chkIncluirDevolucoes{this, "chkIncluirDevolucoes", fraVendas};
    ui::CheckBox chkIncluirOutrasSaidas{this, "chkIncluirOutrasSaidas", fraVendas};
    ui::CheckBox chkOutrasDespesasFrete{this, "chkOutrasDespesasFrete", fraVendas};
    ui::CommandButton ubGerar{this, "ubGerar", fraVendas};
    ui::CommandButton ubRestaurarPadrao{this, "ubRestaurarPadrao", fraVendas};

    // The variation panel (kind 6).
    ui::Frame fraVariacao{this, "fraVariacao"};
    ui::Label lblAnalisar{this, "lblAnalisar", fraVariacao};
    ui::SuiteComboBox ucbAnalisar{this, "ucbAnalisar", fraVariacao};
    ui::Label lblQtdDias{this, "lblQtdDias", fraVariacao};
    ui::TextBox utxtQtdDias{this, "utxtQtdDias", fraVariacao};
    ui::Label lblDataInicialVariacao{this, "lblDataInicialVariacao", fraVariacao};
    ui::DateBox udpDataInicialVariacao{this, "udpDataInicialVariacao", fraVariacao};
    ui::Label lblDataFinalVariacao{this, "lblDataFinalVariacao", fraVariacao};
    ui::DateBox udpDataFinalVariacao{this, "udpDataFinalVariacao", fraVariacao};
    ui::Label lblOrdenarPor{this, "lblOrdenarPor", fraVariacao};
    ui::SuiteComboBox ucbOrdenarPor{this, "ucbOrdenarPor", fraVariacao};
    ui::Label lblAgruparPor{this, "lblAgruparPor", fraVariacao};
    ui::SuiteComboBox ucbAgruparPor{this, "ucbAgruparPor", fraVariacao};
    ui::CheckBox chkMostrarInativos{this, "chkMostrarInativos", fraVariacao};
    ui::CheckBox chkMostrarDadosAdicionais{this, "chkMostrarDadosAdicionais", fraVariacao};
    ui::Label lblPesquisarPorVariacao{this, "lblPesquisarPorVariacao", fraVariacao};
    ui::SuiteComboBox ucbPesquisarPorVariacao{this, "ucbPesquisarPorVariacao", fraVariacao};
    ui::Label lblCampoVariacao{this, "lblCampoVariacao", fraVariacao};
    ui::SuiteComboBox ucbCampoVariacao{this, "ucbCampoVariacao", fraVariacao};
    ui::Label lblCriterioVariacao{this, "lblCriterioVariacao", fraVariacao};
    ui::SuiteComboBox ucbCriterioVariacao{this, "ucbCriterioVariacao", fraVariacao};
    ui::Label lblCondicaoVariacao{this, "lblCondicaoVariacao", fraVariacao};
    ui::TextBox utxtCondicaoVariacao{this, "utxtCondicaoVariacao", fraVariacao};
    ui::ListBox lstPesquisaVariacao{this, "lstPesquisaVariacao", fraVariacao};
    ui::CommandButton ubGerarVariacao{this, "ubGerarVariacao", fraVariacao};
    ui::CommandButton ubRestaurarPadraoVariacao{this, "ubRestaurarPadraoVariacao", fraVariacao};

    // The current report kind.
    eRelatorio Relatorio() const noexcept { return relatorio_; }
    // The filter picker of the panel shown.
    cCtrlRelatorios& Picker();

    // Selects the current report again, which resets it.
    void LimparCampos();
    bool VerificarFiltros();
    std::shared_ptr<cDPFiltrosVendas> ObterDPTelaVendas();
    std::shared_ptr<cDPFiltrosVariacaoVendas> ObterDPTelaVariacaoVendas();
    std::shared_ptr<cDPAnaliseVendasReferencias> ObterReferenciasAnaliseVendas();
    void GerarRelatorio();

protected:
    void Form_Load() override;

private:
    void EscolherClientesPorMarca();
    void EscolherAnaliseVenda();
    void EscolherVariacaoVendas();
    void EscolherVendasAlturaLargura();
    void EscolherVendas(eRelatorio relatorio);
    void DefinirCamposPesquisaVendas();
    void DefinirCamposPesquisaVariacaoVendas();
    void PreencherTipoRelatorio();
    void PreencherComboAnalisarPor();
    void PreencherComboAnalisarVariacaoVendas();
    void PreencherComboAgruparPorVariacaoVendas();
    void PreencherComboOrdenarPorVariacaoVendas();
    void SelecionarBotao();
    void LimparCamposVendas();
    void LimparCamposVariacaoVendas();
    void TipoRelatorio_Click();
    void Analisar_Click();
    void PesquisarPor_Click();
    void Campo_Click();
    void Condicao_Enter(ui::TextBox& condicao);
    void Buscar();
    void Pesquisa_KeyDown(ui::ListBox& lista, int& KeyCode);
    void Gerar();
    void GerarClientesPorMarca();
    void GerarAnaliseVendas();
    void GerarVariacaoVendas();
    void GerarVendasAlturaLargura();
    std::shared_ptr<cDPRelatorio> NovoCabecalho();
    bool Variacao() const noexcept { return relatorio_ == eRelatorio::VariacaoVendas; }

    std::shared_ptr<cCtrlRelatorios> picker_;
    eRelatorio relatorio_ = eRelatorio::VendasClientesPorMarca;
    // Selections the screen makes itself run no selection handler.
    int silencio_ = 0;
};

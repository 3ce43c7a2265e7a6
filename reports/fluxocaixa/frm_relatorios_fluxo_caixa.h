#pragma once
// The cash-flow report screen ("Relatórios de Fluxo de Caixa"), opened
// modeless from the report centre: "Analítico" (portfolios, bearers and a
// monthly forecast) or "Por Período" (bearers and a weekly or daily
// projection). The three check-box lists (bearers, receivable and payable
// document kinds) come from the cash-flow report mapper, each item keyed by
// its code. "Restaurar Padrão" puts the defaults back but keeps the mode
// and the two title boxes and the retroactive box. A control the mode hides
// keeps its value, and the value still goes into the filters. "Gerar"
// refuses an emptied date before it builds anything.

#include <reports/cTelaFiltroRelatorio.h>

#include <rt/Collection.h>
#include <ui/Controls.h>

#include <memory>

class cDPEmpresas;
class cDPFiltrosFluxoCaixaAnalitico;
class cIMapRelatoriosFluxoCaixa;

class frm_relatorios_fluxo_caixa : public cTelaFiltroRelatorio {
public:
    frm_relatorios_fluxo_caixa();
    ~frm_relatorios_fluxo_caixa() override;

    ui::CommandButton ubFCAnalitico{this, "ubFCAnalitico"};
    ui::CommandButton ubFCPorPeriodo{this, "ubFCPorPeriodo"};
    ui::Frame fraFiltros{this, "fraFiltros"};
    ui::Label lblDataInicial{this, "lblDataInicial", fraFiltros};
    ui::DateBox udpFCDataInicial{this, "udpFCDataInicial", fraFiltros};
    ui::Label lblDataFinal{this, "lblDataFinal", fraFiltros};
    ui::DateBox udpFCDataFinal{this, "udpFCDataFinal", fraFiltros};
    ui::Label lblDataOmissao{this, "lblDataOmissao", fraFiltros};
    ui::DateBox udpFCDataOmissao{this, "udpFCDataOmissao", fraFiltros};
    ui::Label lblTipoPeriodo{this, "lblTipoPeriodo", fraFiltros};
    ui::SuiteComboBox ucbFCTipoPeriodo{this, "ucbFCTipoPeriodo", fraFiltros};
    ui::CheckBox ucbFCOmitirData{this, "ucbFCOmitirData", fraFiltros};
    ui::CheckBox ucbFCTitulosFornecedor{this, "ucbFCTitulosFornecedor", fraFiltros};
    ui::CheckBox ucbFCTitulosDescontados{this, "ucbFCTitulosDescontados", fraFiltros};
    ui::CheckBox uchk_retroativo{this, "uchk_retroativo", fraFiltros};
    ui::Label lblEmpresa{this, "lblEmpresa", fraFiltros};
    ui::TextBox utxtFCCodigoEmpresa{this, "utxtFCCodigoEmpresa", fraFiltros};
    ui::TextBox utxtFCNomeEmpresa{this, "utxtFCNomeEmpresa", fraFiltros};
    ui::Label lblPortadores{this, "lblPortadores", fraFiltros};
    ui::CheckListBox ulbFCPortadores{this, "ulbFCPortadores", fraFiltros};
    ui::Label lblTiposReceber{this, "lblTiposReceber", fraFiltros};
    ui::CheckListBox ulbFCTiposDocumentosReceber{this, "ulbFCTiposDocumentosReceber", fraFiltros};
    ui::Label lblTiposPagar{this, "lblTiposPagar", fraFiltros};
    ui::CheckListBox ulbFCTiposDocumentosPagar{this, "ulbFCTiposDocumentosPagar", fraFiltros};
    ui::Label lblVariacao{this, "lblVariacao", fraFiltros};
    ui::TextBox utxtFCVariacao{this, "utxtFCVariacao", fraFiltros};
    ui::Label lblTipoSaldo{this, "lblTipoSaldo", fraFiltros};
    ui::SuiteComboBox ucbFCTipoSaldo{this, "ucbFCTipoSaldo", fraFiltros};
    ui::Label lblPrevisao{this, "lblPrevisao", fraFiltros};
    ui::TextBox utxtFCPrevisao{this, "utxtFCPrevisao", fraFiltros};
    ui::CommandButton ubFCLimpar{this, "ubFCLimpar"};
    ui::CommandButton ubFCGerar{this, "ubFCGerar"};

    // 1 "Analítico", 2 "Por Período".
    int Modo() const noexcept { return modo_; }

    // The steps the screen is made of, public for the tests that drive one.
    void IniciarTela();
    std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico> ObterDPTela();
    void GerarRelatorio();

protected:
    void Form_Load() override;

private:
    void EscolherAnalitico();
    void EscolherPorPeriodo();
    void EscolherModo(int modo);
    void Gerar();
    void PreencherLista(ui::CheckListBox& lista, const char* procedimento,
                        std::shared_ptr<rt::Collection> (cIMapRelatoriosFluxoCaixa::*obter)());
    static std::shared_ptr<rt::Collection> Selecionados(const ui::CheckListBox& lista);
    static void MarcarItensLista(ui::CheckListBox& lista);

    int modo_ = 1;
    std::shared_ptr<cDPEmpresas> empresa_;
};

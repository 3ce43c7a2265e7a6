#pragma once
// The incoming-invoice report's filters ("Relatório Nota Fiscal Entrada"):
// a period of issue or entry dates, any number of search filters (product,
// supplier, billing form), the presentation (analytic, with the items, or
// synthetic) and the grouping (by supplier or by billing form). The report
// lists the returns to suppliers beside the incoming invoices, so every
// filter is kept twice: once on the incoming invoices' columns, once on the
// returns'. "Imprimir" asks the incoming-invoice controller for the rows and
// shows the report.
//
// A search filter names the registration found: by the typed text (its
// first row) or, when the text finds nothing or the box is empty, through
// the registration's lookup screen. A filter chosen in the lookup restricts
// by the registration's code ("Igual" on the code column), so that its line
// and what it restricts agree.
//
// The filters stay between prints; only the period (key "0") is replaced at
// each one. The returns are always dated by their issue date.

#include <reports/cTelaFiltroPesquisa.h>

#include <rt/Collection.h>

#include <memory>

class cCtrlRelNotaFiscalEntrada;
class cDPFiltroRelatorio;
class dtoRelatorioEntrada;

class frm_relatorio_nota_fiscal_entrada : public cTelaFiltroPesquisa {
public:
    frm_relatorio_nota_fiscal_entrada();
    ~frm_relatorio_nota_fiscal_entrada() override;

    ui::Label lblBarraTitulo{this, "lblBarraTitulo"};
    ui::Frame ugbOpcoes{this, "ugbOpcoes"};
    ui::Label lblTipoData{this, "lblTipoData", ugbOpcoes};
    ui::SuiteComboBox ucboTipoData{this, "ucboTipoData", ugbOpcoes};
    ui::Label lblDataInicio{this, "lblDataInicio", ugbOpcoes};
    ui::DatePicker udpDataInicio{this, "udpDataInicio", ugbOpcoes};
    ui::Label lblDataFinal{this, "lblDataFinal", ugbOpcoes};
    ui::DatePicker udpDataFinal{this, "udpDataFinal", ugbOpcoes};
    ui::Label lblApresentacao{this, "lblApresentacao", ugbOpcoes};
    ui::SuiteComboBox ucboApresentacao{this, "ucboApresentacao", ugbOpcoes};
    ui::Label lblAgrupador{this, "lblAgrupador", ugbOpcoes};
    ui::SuiteComboBox ucboAgrupador{this, "ucboAgrupador", ugbOpcoes};
    ui::Frame ugbBotoes{this, "ugbBotoes"};
    ui::CommandButton ubtImprimir{this, "ubtImprimir", ugbBotoes};
    ui::Label lblF1{this, "lblF1", ugbBotoes};
    ui::CommandButton ubtSair{this, "ubtSair", ugbBotoes};
    ui::Label lblF2{this, "lblF2", ugbBotoes};

    // The search filters on the incoming invoices and on the returns, keyed
    // by their list lines, the period by "0".
    const std::shared_ptr<rt::Collection>& Filtros() const noexcept { return filtros_; }
    const std::shared_ptr<rt::Collection>& FiltrosDev() const noexcept { return filtrosDev_; }
    // The request of the last print.
    const std::shared_ptr<dtoRelatorioEntrada>& UltimoPedido() const noexcept { return pedido_; }

    void PreencherComboPesquisarPor();
    void PreencherComboNomeCampo() override;
    void PreencherComboCriterio() override;
    void PreencherComboApresentacao();
    void PreencherComboAgrupador();
    void PreencherComboTipoData();
    // Enter in the condition box: the registration searched, its two filters and its line.
    void AdicionarFiltro() override;
    // Delete in the list: the chosen line and both its filters.
    void ExcluirFiltro() override;
    void Imprimir();

protected:
    void Form_Load() override;
    void Form_KeyUp(int& KeyCode, int Shift) override;
    void Form_Unload(int& Cancel) override;

private:
    Achado ConsultarFiltros();
    std::shared_ptr<cDPFiltroRelatorio> ObterDadosFiltro(const Achado& achado);
    std::shared_ptr<cDPFiltroRelatorio> ObterDadosFiltroDev(const Achado& achado);
    std::shared_ptr<cDPFiltroRelatorio> DadosFiltro(const Achado& achado, bool devolucao);
    void PreencherListPesquisa(const Achado& achado, const std::shared_ptr<cDPFiltroRelatorio>& entrada,
                               const std::shared_ptr<cDPFiltroRelatorio>& devolucao);
    void AdicionarPeriodoNaColecaoFiltros();
    void AdicionarPeriodoNaColecaoFiltrosDev();
    cCtrlRelNotaFiscalEntrada& Ctrl();

    std::shared_ptr<rt::Collection> filtros_ = std::make_shared<rt::Collection>();
    std::shared_ptr<rt::Collection> filtrosDev_ = std::make_shared<rt::Collection>();
    std::shared_ptr<dtoRelatorioEntrada> pedido_;
    std::unique_ptr<cCtrlRelNotaFiscalEntrada> ctrl_;
};

#pragma once
// The commission movement report's filters ("Relatório Movimento Comissão"):
// a period of sale dates, any number of search filters (product, seller,
// participant, participant group, product group), the presentation order,
// the sale kind and two switches. "Imprimir" asks the commission controller
// for the rows and shows the participants' commission report, or writes
// the commission file ("Versão para Arquivo"); the non-commissioned sales
// are read when asked for, for the report only. The report's lines, those
// sales and the file's lines stream from the mapper's cursors: rows that
// stop coming leave no preview, or no file (the error shown, not the
// message of a file written).
//
// A search filter names the registration found: by the typed text (its
// first row) or, with the condition box empty, through the registration's
// lookup screen. A filter chosen in the lookup, or a product group found by
// its name, restricts by the registration's code ("Igual" on the code
// column), so that its line and what it restricts agree.
//
// The filters stay between prints; only the period is replaced at each one.

#include <reports/cTelaFiltroPesquisa.h>

#include <rt/Collection.h>

#include <memory>
#include <string>

class LinhasRelatorio;
class cCtrlMovimentoComissao;
class cDPFiltroRelatorio;
class dtoRelComissaoParticipante;

class frm_relatorio_movimento_comissao : public cTelaFiltroPesquisa {
public:
    frm_relatorio_movimento_comissao();
    ~frm_relatorio_movimento_comissao() override;

    ui::Frame ugbOpcoes{this, "ugbOpcoes"};
    ui::Label lblDataInicio{this, "lblDataInicio", ugbOpcoes};
    ui::DatePicker udpDataInicio{this, "udpDataInicio", ugbOpcoes};
    ui::Label lblDataFinal{this, "lblDataFinal", ugbOpcoes};
    ui::DatePicker udpDataFinal{this, "udpDataFinal", ugbOpcoes};
    ui::Label lblApresentacao{this, "lblApresentacao", ugbOpcoes};
    ui::SuiteComboBox ucboApresentacao{this, "ucboApresentacao", ugbOpcoes};
    ui::Label lblTipoVenda{this, "lblTipoVenda", ugbOpcoes};
    ui::SuiteComboBox ucboTipoVenda{this, "ucboTipoVenda", ugbOpcoes};
    ui::CheckBox uchkVersaoParaEcxel{this, "uchkVersaoParaEcxel", ugbOpcoes};
    ui::CheckBox USchkVendaNaoComissionada{this, "USchkVendaNaoComissionada", ugbOpcoes};
    ui::Frame ugbBotoes{this, "ugbBotoes"};
    ui::CommandButton ubtImprimir{this, "ubtImprimir", ugbBotoes};
    ui::Label lblF1{this, "lblF1", ugbBotoes};
    ui::CommandButton ubtSair{this, "ubtSair", ugbBotoes};
    ui::Label lblF2{this, "lblF2", ugbBotoes};

    // The search filters and the period, keyed by their list lines (the
    // period by "Filtro Periodo"); they live as long as the screen.
    const std::shared_ptr<rt::Collection>& Filtros() const noexcept { return filtros_; }
    // The request of the last print.
    const std::shared_ptr<dtoRelComissaoParticipante>& UltimoPedido() const noexcept { return pedido_; }

    void PreencherComboPesquisarPor();
    void PreencherComboNomeCampo() override;
    void PreencherComboCriterio() override;
    void PreencherComboApresentacao();
    void PreencherComboTipoVenda();
    // Enter in the condition box: the registration searched, its filter and line.
    void AdicionarFiltro() override;
    // Delete in the list: the chosen line and its filter.
    void ExcluirFiltro() override;
    void Imprimir();
    // The commission file of the request's period with the lines of linhas
    // (the file version).
    void CriarArquivoCSV(dtoRelComissaoParticipante& pedido, LinhasRelatorio& linhas);

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    Achado ConsultarFiltros();
    std::shared_ptr<cDPFiltroRelatorio> ObterDadosFiltro(const Achado& achado);
    void PreencherListPesquisa(const Achado& achado, const std::shared_ptr<cDPFiltroRelatorio>& filtro);
    void AdicionarPeriodoNaColecaoFiltros();
    cCtrlMovimentoComissao& Ctrl();

    std::shared_ptr<rt::Collection> filtros_ = std::make_shared<rt::Collection>();
    std::shared_ptr<dtoRelComissaoParticipante> pedido_;
    std::unique_ptr<cCtrlMovimentoComissao> ctrl_;
};

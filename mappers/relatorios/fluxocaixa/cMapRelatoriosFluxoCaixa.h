#pragma once
// The data of the cash-flow reports: the open titles projected by day, week
// and month from the bearers' balance, the portfolios by document type (the
// period's position or the position as it stood at its end), the bearers'
// balances (recomputed and stored in banco first) and the lists of the
// report screen.
//
// Every date reaches SQL through FormatarData: a date text read strictly and
// written as the date literal; a text that is no date is refused with a
// report, and the member that asked for it answers nothing. An empty list of
// document types or bearers selects nothing (an empty result), never an
// IN() the database refuses. With several stores in one database, a daily
// or weekly record sums the rows of every store of its date or week.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapRelatoriosFluxoCaixa.h>

#include <rt/Date.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class cMapRelatoriosFluxoCaixa : public cMapeador, public cIMapRelatoriosFluxoCaixa {
public:
    cMapRelatoriosFluxoCaixa();

    std::shared_ptr<rt::Collection> ObterPortadores() override;
    std::shared_ptr<rt::Collection> ObterTiposDocumentosReceber() override;
    std::shared_ptr<rt::Collection> ObterTiposDocumentosPagar() override;
    std::shared_ptr<cDPSaldoPortadores> ObterSaldosPortadores(int32_t& lngEmpresa,
                                                              std::shared_ptr<rt::Collection>& colPortadores,
                                                              std::string& strTipoSaldo) override;
    std::shared_ptr<cDPRelatorioFCaixaResultado> ObterRegistrosSemanal(
        std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico>& DPFiltros, double& dblTotalPortadores) override;
    std::shared_ptr<cDPRelatorioFCaixaResultado> ObterRegistrosDiario(
        std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico>& DPFiltros, double& dblTotalPortadores) override;
    std::shared_ptr<cDPRelatorioFCaixaResultado> ObterCarteiraReceber(
        std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico>& DPFiltros) override;
    std::shared_ptr<cDPRelatorioFCaixaResultado> ObterCarteiraPagar(
        std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico>& DPFiltros) override;
    std::shared_ptr<rt::Collection> ObterPrevisoes(std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico>& DPFiltros) override;
    std::shared_ptr<cDPRelatorioFCaixaResultado> ObterCarteiraReceberRetroativa(
        std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico>& DPFiltros) override;
    std::shared_ptr<cDPRelatorioFCaixaResultado> ObterCarteiraPagarRetroativa(
        std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico>& DPFiltros) override;

    // The class's date literal: "31/01/2024" gives '2024-01-31'. A text that
    // is no date ("31/02/2024", "", "00:00:00") is reported under
    // "cMapRelatoriosFluxoCaixa - FormatarData" and gives "".
    std::string FormatarData(std::string_view strData);

private:
    enum class Carteira { Receber, ReceberRetroativa, Pagar, PagarRetroativa };

    // " AND data_de_entrada <> <date>", or "" for the zero date (no omission).
    std::string ObterFiltroDataOmissao(const rt::Date& dtOmissao);
    // " codigo IN('1','2')"; " FALSE" for an empty list.
    std::string ObterFiltroTiposDocumentos(const std::shared_ptr<rt::Collection>& colTipos);
    std::string ObterFiltroTiposDocumentosReceber(const cDPFiltrosFluxoCaixaAnalitico& filtros);
    std::string ObterFiltroTiposDocumentosPagar(const std::shared_ptr<rt::Collection>& colTipos);
    // The first Friday strictly after the date.
    rt::Date ObterProximaSexta(const rt::Date& dtData);
    // Recomputes and stores saldo and saldo_conciliado of every bearer that
    // takes part in forecasts, from the store's general-cash entries up to
    // today.
    void ProcessarSaldo(int32_t codigo_empresa);

    // The frame of the four portfolios.
    std::shared_ptr<cDPRelatorioFCaixaResultado> ObterCarteira(std::string_view procedimento, Carteira carteira,
                                                               const std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico>& f);
    // One sum of a statement; 0 for a Null sum.
    double Soma(const std::string& sql, std::string_view coluna);
    // The date as the class writes it into SQL (dd/mm/yyyy, then FormatarData).
    std::string Literal(const rt::Date& data) { return FormatarData(DataTexto(data)); }
    static std::string DataTexto(const rt::Date& data);
    std::shared_ptr<rt::Collection> Lista(std::string_view procedimento, const std::string& sql,
                                          std::string_view colunaDescricao);
};

#pragma once
// The data of the financial report: receivables and payables, one row per
// title or one row per group, with the interest and fine of the open
// receivables and the totals; and the receivables split by the product
// groups of the invoice each title comes from.
//
// One statement per report, assembled from the filter's option words
// (cMapRelatoriosFinanceiro_Sql.cpp). Every value of the filter reaches it
// as a literal: codes and texts quoted, amounts as numbers, the period's
// date texts read as dates. A text that is no date or an amount that is no
// number refuses the report (reported) instead of widening it.
//
// No level of its own on the shared connection: the first statement opens
// it. Nothing is written.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapRelatoriosFinanceiro.h>

#include <rt/Currency.h>
#include <rt/Date.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class cDPConsultasFinanceiro;
class cDPFinanceiroRelatorio;
class cDPFinRelatorioTotalizadores;
class cMapFinanceiro;
namespace ado {
class Recordset;
}

class cMapRelatoriosFinanceiro : public cMapeador, public cIMapRelatoriosFinanceiro {
public:
    cMapRelatoriosFinanceiro();

    std::shared_ptr<cDPRelatorioFinanceiro> ObterRelatorioFinanceiroReceber(
        std::shared_ptr<cDPConsultasFinanceiro>& DPConsulta) override;
    std::shared_ptr<cDPRelatorioFinanceiro> ObterRelatorioFinanceiroPagar(
        std::shared_ptr<cDPConsultasFinanceiro>& DPConsulta) override;
    std::shared_ptr<rt::Collection> ObterRelatorioFinanceiroPorGrupoProdutos(
        std::shared_ptr<cDPConsultasFinanceiro>& DPConsulta) override;
    // Made as the layout reads them, from a cursor of their own.
    std::shared_ptr<LinhasRelatorio> ObterLinhasFinanceiroPorGrupoProdutos(
        std::shared_ptr<cDPConsultasFinanceiro>& DPConsulta) override;

    // The core's compound interest with the same arguments; 0 on failure.
    rt::Currency CalculaJurosCompostos(int32_t Dias, rt::Currency juros, rt::Currency valor, uint8_t xopcao);

private:
    // The interest settings of the logged-in store (its dados_impressora
    // row), read once per report.
    struct ConfiguracaoJuros {
        int32_t modo = 0;    // 0 or 2 simple, 1 or 3 compound, other none
        rt::Currency taxa;   // monthly rate, percent
        rt::Currency multa;  // fine, percent
    };

    // --- reports (cMapRelatoriosFinanceiro.cpp) ---
    ConfiguracaoJuros LeConfiguracaoJuros();
    // Interest and fine of an open receivable due on vencimento (the date
    // the row shows as its due date).
    double CalculaJuros(const rt::Date& vencimento, int32_t tipoDocumento, double multaCliente, double jurosCliente,
                        double saldo, const ConfiguracaoJuros& config);
    // adiante: made off the screen's thread, so false (nothing made) for a
    // row that would ask the shared connection (its payment lines) or could
    // report a failure (no due date, compound interest).
    bool PreencheReceber(ado::Recordset& rs, const cDPConsultasFinanceiro& f, cDPFinanceiroRelatorio& linha,
                         const ConfiguracaoJuros* config, std::unique_ptr<cMapFinanceiro>& pagamentos,
                         bool adiante = false);
    // Touches nothing but the result and the filter's words: made on the
    // fetching thread. fornecedores: suppliers chosen or only suppliers
    // asked for, read once before (their interest is the supplier's).
    static void PreenchePagar(ado::Recordset& rs, const cDPConsultasFinanceiro& f, cDPFinanceiroRelatorio& linha,
                              bool fornecedores);

    // --- the statement (cMapRelatoriosFinanceiro_Sql.cpp) ---
    // Each step reports its own failure under its name and gives an empty
    // text; a failed step makes the whole statement empty, so a refused
    // value never leaves a shorter statement that still runs.
    template <class F>
    std::string Passo(std::string_view procedimento, F&& corpo);

    std::string ConstruirSQLRelatorioFinanceiro(const cDPConsultasFinanceiro& f);
    std::string ObterSQLReceberAnalitico(const cDPConsultasFinanceiro& f);
    std::string ObterSQLReceber(const cDPConsultasFinanceiro& f);
    std::string ObterSQLCondicaoReceber(const cDPConsultasFinanceiro& f);
    std::string ObterSQLFiltroReceber(const cDPConsultasFinanceiro& f);
    std::string ObterOrdenacaoReceber(const cDPConsultasFinanceiro& f);
    std::string ObterSQLPagar(const cDPConsultasFinanceiro& f);
    std::string ObterSQLFiltroPagar(const cDPConsultasFinanceiro& f);
    std::string ObterSQLCondicaoPagar(const cDPConsultasFinanceiro& f);
    std::string ObterOrdenacaoPagar(const cDPConsultasFinanceiro& f);
    std::string ObterSQLRelFinanceiroPorGrupoProduto(const cDPConsultasFinanceiro& f);

    // " AND coluna IN('a','b') "; empty for an empty collection.
    std::string ObterColecao(std::string_view coluna, const std::shared_ptr<rt::Collection>& colecao);
    std::string ObterFiltroCliente(const cDPConsultasFinanceiro& f);
    std::string ObterFiltroVendedor(const cDPConsultasFinanceiro& f);
    std::string ObterFiltroDocumento(const cDPConsultasFinanceiro& f);
    std::string ObterFiltroCidade(const cDPConsultasFinanceiro& f);
    std::string ObterFiltroPortador(const cDPConsultasFinanceiro& f);
    std::string ObterFiltroUsuario(const cDPConsultasFinanceiro& f);
    std::string ObterFiltroRegiao(const cDPConsultasFinanceiro& f);
    std::string ObterFiltroConvenio(const cDPConsultasFinanceiro& f);
    std::string ObterFiltroObservacao(const cDPConsultasFinanceiro& f);
    std::string ObterFiltroNota(const cDPConsultasFinanceiro& f);
    // The amounts as numbers; an amount that is no number raises.
    std::string ObterFiltroValor(const cDPConsultasFinanceiro& f);
    std::string ObterFiltroGrupoProduto(const cDPConsultasFinanceiro& f);
    std::string ObterFiltroFornecedor(const cDPConsultasFinanceiro& f);
    std::string ObterFiltroTransportadora(const cDPConsultasFinanceiro& f);
    std::string ObterFiltroCentroCusto(const cDPConsultasFinanceiro& f);
    std::string ObterFiltroContaContabil(const cDPConsultasFinanceiro& f);
    // " AND coluna BETWEEN 'yyyy-mm-dd' AND 'yyyy-mm-dd' " of Inicial and
    // Final (relatorios::DataDoFiltro); a text that is no date raises.
    std::string Periodo(std::string_view coluna, const cDPConsultasFinanceiro& f);

    // The grouped view: "Sintético" with a grouping word; "Geral" groups
    // nothing and lists the titles as the per-title view does.
    static bool Agrupado(const cDPConsultasFinanceiro& f);

    bool montagemFalhou_ = false;
    bool divisaoPorGrupo_ = false;  // the product-group split is being built
};

/*
 * Builds the cash flow figures of one store: open receivables and payables by day, week or month,
 * portfolios by document type, and the bearers' balances. Small builders turn the filter into SQL
 * conditions, the statements run through Gerente(), and the rows are folded into records kept in
 * collections keyed "1", "2" and so on. An empty text from a date or list builder tells the caller
 * to stop. The daily and weekly projections carry the caller's running balance from record to
 * record, so records must be closed in date order. ObterSaldosPortadores first has ProcessarSaldo
 * store the balances and then reads them back.
 */
#include <mappers/relatorios/fluxocaixa/cMapRelatoriosFluxoCaixa.h>

#include <mappers/caixa/ValoresCaixa.h>
#include <mappers/frame/Campos.h>
#include <mappers/frame/RegistroFechado.h>
#include <mappers/relatorios/FiltroRelatorio.h>

#include <domain/caixa/cDPFiltrosFluxoCaixaAnalitico.h>
#include <domain/caixa/cDPRelatorioFCaixaRegistro.h>
#include <domain/caixa/cDPRelatorioFCaixaResultado.h>
#include <domain/caixa/cDPSaldoPortadores.h>
#include <domain/financeiro/cDPPortador.h>
#include <domain/resultados/cDPObjetoGenerico.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>
#include <rt/Currency.h>
#include <rt/Error.h>

#include <utility>
#include <vector>

COM_REGISTER_CLASS(cMapRelatoriosFluxoCaixa, "Jarnel.cMapRelatoriosFluxoCaixa");

namespace {

using Registro = cDPRelatorioFCaixaRegistro;
using Resultado = cDPRelatorioFCaixaResultado;
using ResultadoPtr = std::shared_ptr<Resultado>;

constexpr int kSexta = 6;  // Weekday with Sunday as 1

// The codes of a list, each quoted, separated by ","; empty for no list.
std::string CodigosCitados(const std::shared_ptr<rt::Collection>& lista) {
    std::string r;
    // A null list and a list without codes give the same empty text, and EmLista treats both as an
    // empty choice.
    if (!lista) return r;
    for (const auto& codigo : *lista) {
        if (!r.empty()) r += ",";
        // Numeric codes are quoted too: 1 and 2 become '1','2'. PostgreSQL reads a quoted literal
        // as the type of the column it is compared with, so the same text serves number and text
        // columns.
        r += cUtlGeral::TextoCitado(rt::CStr(codigo));
    }
    return r;
}

// column IN(codes), or a condition nothing meets for an empty list: an
// empty choice selects no title instead of failing the statement.
std::string EmLista(std::string_view coluna, const std::shared_ptr<rt::Collection>& lista) {
    const std::string codigos = CodigosCitados(lista);
    // The text is FALSE and not empty on purpose for the callers: they take an empty condition as
    // a failed builder and return no report, while an empty choice should still run and select
    // nothing.
    if (codigos.empty()) return " FALSE";
    return " " + std::string(coluna) + " IN(" + codigos + ")";
}

// The request's store: the titles of the other stores that share the
// database stay out of every block.
std::string DaLoja(std::string_view coluna, int32_t empresa) {
    // Starts with AND, so it can only follow a condition that is already in the WHERE clause.
    return " AND " + std::string(coluna) + " = " + std::to_string(empresa);
}

// One record of the daily and weekly projections closed: variation,
// subtotal, the running balance and the totals.
void Fecha(Registro& r, const cDPFiltrosFluxoCaixaAnalitico& f, double& saldo, Resultado& resultado) {
    // Variacao in the filter is a percentage of the receivables and is taken off as a margin. With
    // 5, receivables of 200 and payables of 50, the variation is 10 and the subtotal 140.
    if (f.Variacao > 0) r.Variacao = f.Variacao * r.Receber / 100;
    r.SubTotal = r.Receber - r.Pagar - r.Variacao;
    // saldo is the caller's own variable. A balance of 1000 and a subtotal of 140 leave 1140 here,
    // and the next record starts from it, so closing a record twice or out of order would spoil
    // the later balances.
    saldo += r.SubTotal;
    r.SaldoFinal = saldo;
    resultado.TotalReceber += r.Receber;
    resultado.TotalPagar += r.Pagar;
    resultado.SubTotal += r.SubTotal;
}

// The tables and columns of one side of the portfolios.
struct Lado {
    const char* tipo;           // the document type column
    const char* baixados;       // settled titles
    const char* dataBaixa;      // their settlement date
    const char* juros;          // the interest they were settled with
    const char* abertos;        // open titles
    const char* saldo;          // what is left of an open title
    const char* prorrogado;     // the due date as extended
    const char* vencidoAberto;  // the due date of an open title in the retroactive position
    const char* pagoComAtraso;  // the retroactive overdue condition of a settled title
};
// The texts are matched to the fields by position, and as they share one type the compiler cannot
// notice two that were swapped. Keep them in the order of the struct.
constexpr Lado kReceber{"tipo_de_documento", "duplicatas_baixadas", "data_do_pagamento", "valor_dos_juros",
                        "duplicata_receber", "saldo", "data_prorrogado", "data_prorrogado",
                        " AND data_do_vencimento < data_do_pagamento"};
// Payables differ in more than names: in the retroactive position an open title is judged by its
// original due date, not the extended one, and the empty last text adds no late-payment condition.
constexpr Lado kPagar{"tipo_documento", "contas_pagas", "data_da_baixa", "valor_juros", "contas_apagar",
                      "valor_restante", "data_prorrogacao", "data_do_vencimento", ""};

// The opposite sign; a zero stays a plain zero.
double Oposto(double v) { return v == 0 ? 0.0 : -v; }

// Adds a row's sum to its side of the record ('R' receivables, 'P' payables).
void Soma(Registro& r, ado::Recordset& rs) {
    // Both projections must name their columns saldo and status for this to work. A status other
    // than "R" counts as payable.
    const double valor = campo::Duplo(rs, "saldo");
    if (campo::Texto(rs, "status") == "R") r.Receber += valor;
    else r.Pagar += valor;
}

}  // namespace

cMapRelatoriosFluxoCaixa::cMapRelatoriosFluxoCaixa() : cMapeador("cMapRelatoriosFluxoCaixa", Nivel::Nenhum) {}

std::string cMapRelatoriosFluxoCaixa::DataTexto(const rt::Date& data) { return DataCurta(data); }

// Turns a date text into an SQL literal and accepts only what DataEstrita can read. The error is
// raised inside Protege, whose fallback is the empty text, and callers test for that before they
// build a statement.
std::string cMapRelatoriosFluxoCaixa::FormatarData(std::string_view strData) {
    return Protege("FormatarData", std::string(), [&] {
        const auto data = DataEstrita(strData);
        if (!data) rt::Raise(rt::errnum::TypeMismatch, "Data inválida: \"" + std::string(strData) + "\"");
        return LiteralData(*data);
    });
}

std::string cMapRelatoriosFluxoCaixa::ObterFiltroDataOmissao(const rt::Date& dtOmissao) {
    return Protege("ObterFiltroDataOmissao", std::string(), [&] {
        // A zero date means that no entry date is to be left out, so the condition disappears
        // instead of comparing with a date nobody chose.
        if (dtOmissao.IsZero()) return std::string();
        const std::string data = Literal(dtOmissao);
        if (data.empty()) return std::string();
        // The column has no table prefix, so it must belong to only one of the tables in the
        // statement that uses it. Once the condition is present, a NULL entry date fails it as
        // well.
        return " AND data_de_entrada <> " + data;
    });
}

std::string cMapRelatoriosFluxoCaixa::ObterFiltroTiposDocumentos(const std::shared_ptr<rt::Collection>& colTipos) {
    // The column is plain codigo because this condition is meant for the document type tables
    // themselves, not for the titles.
    return Protege("ObterFiltroTiposDocumentos", std::string(), [&] { return EmLista("codigo", colTipos); });
}

std::string cMapRelatoriosFluxoCaixa::ObterFiltroTiposDocumentosReceber(const cDPFiltrosFluxoCaixaAnalitico& f) {
    return Protege("ObterFiltroTiposDocumentosReceber", std::string(), [&] {
        // The conditions use the aliases DP and BC, so the statement must list duplicata_receber
        // and Banco under those names. The link between the two tables is part of this text;
        // without it each title would be paired with every bearer and the sums would multiply.
        std::string r = EmLista("DP.tipo_de_documento", f.TiposDocumentosReceber);
        // Bearers kept out of the forecasts count only with the titles sent
        // to suppliers; discounted titles only when asked for.
        r += f.TitulosEnvFornecedor ? " AND BC.previsao_inativa >= 0 AND DP.codigo_portador = BC.codigo "
                                    : " AND BC.previsao_inativa = 0 AND DP.codigo_portador = BC.codigo ";
        // Discounted titles are dropped unless the filter asks for them, independently of the
        // choice made about the bearers.
        if (!f.TitulosDescontados) r += " AND DP.descontados = 0 ";
        return r;
    });
}

std::string cMapRelatoriosFluxoCaixa::ObterFiltroTiposDocumentosPagar(const std::shared_ptr<rt::Collection>& colTipos) {
    // Needs contas_apagar under the alias CP. Unlike the receivables there is no condition on the
    // bearer here.
    return Protege("ObterFiltroTiposDocumentosPagar", std::string(),
                   [&] { return EmLista("CP.tipo_documento", colTipos); });
}

rt::Date cMapRelatoriosFluxoCaixa::ObterProximaSexta(const rt::Date& dtData) {
    // The search starts on the following day, so a Friday gives the Friday a week later: 3 January
    // 2025 leads to 10 January. The result is one to seven days ahead, which guarantees that the
    // weekly loop moves on.
    rt::Date d = rt::DateAdd("d", 1, dtData.DatePart());
    while (rt::Weekday(d) != kSexta) d = rt::DateAdd("d", 1, d);
    return d;
}

// Runs a statement that returns one total and reads it from the named column, so coluna must match
// the alias in the SQL. No recordset and no row both give 0.
double cMapRelatoriosFluxoCaixa::Soma(const std::string& sql, std::string_view coluna) {
    RegistroFechado rs(Gerente().AbreConsulta(sql));
    if (!rs || rs->Eof()) return 0;
    return campo::Duplo(*rs, coluna);
}

// --- Projection by day, week and month ---

std::shared_ptr<cDPRelatorioFCaixaResultado> cMapRelatoriosFluxoCaixa::ObterRegistrosDiario(
    std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico>& DPFiltros, double& dblTotalPortadores) {
    return Protege("ObterRegistrosDiario", ResultadoPtr(), [&]() -> ResultadoPtr {
        const auto& f = *DPFiltros;
        const std::string ini = Literal(f.DataInicial), fin = Literal(f.DataFinal);
        if (ini.empty() || fin.empty()) return nullptr;  // refused and reported by FormatarData
        const std::string receber = ObterFiltroTiposDocumentosReceber(f);
        const std::string pagar = ObterFiltroTiposDocumentosPagar(f.TiposDocumentosPagar);
        // An empty document type choice does not end up here, as it yields a FALSE condition. Only
        // a builder that failed returns an empty text.
        if (receber.empty() || pagar.empty()) return nullptr;

        // In a union the column names come from the first SELECT, so the payables' dates are also
        // read as data_prorrogado. Descending status puts 'R' before 'P' within a date. UNION ALL
        // keeps the rows of both sides, and type 12 is left out even if it was chosen.
        const std::string sql =
            "(SELECT DP.empresa,DP.data_prorrogado,SUM(DP.saldo) as saldo,('R') as status "
            "FROM duplicata_receber DP,Banco BC "
            "WHERE  " + receber + DaLoja("DP.empresa", f.Empresa) +
            " AND DP.tipo_de_documento <> 12 AND DP.data_prorrogado BETWEEN " + ini + " AND " + fin +
            " GROUP BY DP.data_prorrogado,DP.empresa) "
            " UNION ALL "
            "(SELECT CP.empresa,CP.data_prorrogacao,SUM(CP.valor_restante) as saldo,('P') as status "
            "FROM contas_apagar CP "
            "WHERE " + pagar + DaLoja("CP.empresa", f.Empresa) + " AND CP.data_prorrogacao BETWEEN " + ini +
            " AND " + fin + " GROUP BY CP.data_prorrogacao,CP.empresa) ORDER BY data_prorrogado ASC, status DESC";
        RegistroFechado rs(Gerente().AbreConsulta(sql));
        auto resultado = std::make_shared<Resultado>();
        // With no rows the result exists but its Registros is never set, and the caller's balance
        // stays as it was. A refused filter gives a null result instead.
        if (!rs || rs->Eof()) return resultado;

        // Rows come by date, receivables before payables; every row of a
        // date (one per side) goes into that date's one record.
        auto registros = std::make_shared<rt::Collection>();
        std::shared_ptr<Registro> atual;
        rt::Date dataAtual;
        // Closes the record being filled and stores it under the next number. The first row finds
        // no record yet, hence the check for null.
        auto fechaAtual = [&] {
            if (!atual) return;
            Fecha(*atual, f, dblTotalPortadores, *resultado);
            registros->Add(rt::Variant(atual), rt::Variant(std::to_string(registros->Count() + 1)));
        };
        // Starting from 1000 without variation, rows of 10 January (R 200, P 50) and 11 January (P
        // 30) give two records, with final balances of 1150 and 1120.
        for (; !rs->Eof(); rs->MoveNext()) {
            // Only the day counts. Values with different times on one date must meet in the same
            // record.
            const rt::Date data = campo::Data(*rs, "data_prorrogado").DatePart();
            if (!atual || data != dataAtual) {
                fechaAtual();
                atual = std::make_shared<Registro>();
                dataAtual = data;
                atual->VencimentoInicial = DataCurta(data);
            }
            ::Soma(*atual, *rs);
        }
        // A record is otherwise closed only when the date changes, so the last date needs this
        // call or it would be missing from both the list and the totals.
        fechaAtual();
        resultado->Registros = registros;
        return resultado;
    });
}

std::shared_ptr<cDPRelatorioFCaixaResultado> cMapRelatoriosFluxoCaixa::ObterRegistrosSemanal(
    std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico>& DPFiltros, double& dblTotalPortadores) {
    return Protege("ObterRegistrosSemanal", ResultadoPtr(), [&]() -> ResultadoPtr {
        const auto& f = *DPFiltros;
        // The dates are checked once up front, so an unusable one refuses the report even when the
        // loop below would not run.
        if (Literal(f.DataInicial).empty() || Literal(f.DataFinal).empty()) return nullptr;
        const std::string receber = ObterFiltroTiposDocumentosReceber(f);
        const std::string pagar = ObterFiltroTiposDocumentosPagar(f.TiposDocumentosPagar);
        if (receber.empty() || pagar.empty()) return nullptr;

        auto resultado = std::make_shared<Resultado>();
        auto registros = std::make_shared<rt::Collection>();
        const rt::Date ultimo = f.DataFinal.DatePart();
        // The first week runs from the first date to the next Friday, then
        // Saturday to Friday; the last one ends on its Friday.
        for (rt::Date inicio = f.DataInicial.DatePart(); ultimo > inicio;) {
            // For 1 to 15 January 2025 the weeks are 1 to 3, 4 to 10 and 11 to 17 January. The
            // last week thus also counts titles due after the final date.
            const rt::Date fim = ObterProximaSexta(inicio);
            const std::string ini = Literal(inicio), fin = Literal(fim);
            if (ini.empty() || fin.empty()) return nullptr;
            // The rows are grouped by store alone, and the store is fixed, so a week returns at
            // most one row for each side.
            const std::string sql =
                "(SELECT DP.empresa,SUM(DP.saldo) as saldo,('R') as status "
                "FROM duplicata_receber DP,Banco BC "
                "WHERE  " + receber + DaLoja("DP.empresa", f.Empresa) +
                " AND DP.tipo_de_documento <> 12 AND DP.data_prorrogado BETWEEN " + ini + " AND " + fin +
                " GROUP BY DP.empresa) "
                "UNION ALL "
                "(SELECT CP.empresa,SUM(CP.valor_restante) as saldo,('P') as status "
                "FROM contas_apagar CP WHERE " + pagar + DaLoja("CP.empresa", f.Empresa) +
                " AND CP.data_prorrogacao BETWEEN " + ini + " and " + fin + " GROUP BY CP.empresa) ORDER BY status DESC ";
            RegistroFechado rs(Gerente().AbreConsulta(sql));
            // A week without titles leaves no record. The running balance simply passes to the
            // next week that has some.
            if (rs && !rs->Eof()) {
                // The week's receivable and payable rows, each on its side.
                auto r = std::make_shared<Registro>();
                // The leading :: is needed: inside the class the member Soma, which runs a
                // statement, hides the helper of the same name that adds up a row.
                for (; !rs->Eof(); rs->MoveNext()) ::Soma(*r, *rs);
                r->VencimentoInicial = DataCurta(inicio);
                r->VencimentoFinal = DataCurta(fim);
                // Closed week by week in ascending order, since this updates the caller's balance
                // that the next week starts from.
                Fecha(*r, f, dblTotalPortadores, *resultado);
                registros->Add(rt::Variant(r), rt::Variant(std::to_string(registros->Count() + 1)));
            }
            inicio = rt::DateAdd("d", 1, fim);
        }
        // The collection is set even when no week had titles, so here an empty period gives an
        // empty list, unlike the daily projection.
        resultado->Registros = registros;
        return resultado;
    });
}

std::shared_ptr<rt::Collection> cMapRelatoriosFluxoCaixa::ObterPrevisoes(
    std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico>& DPFiltros) {
    return Protege("ObterPrevisoes", std::shared_ptr<rt::Collection>(), [&]() -> std::shared_ptr<rt::Collection> {
        const auto& f = *DPFiltros;
        const std::string omissao = ObterFiltroDataOmissao(f.DataOmissao);
        const rt::Date hoje = rt::Today();
        auto registros = std::make_shared<rt::Collection>();
        // Previsao counts the months after the current one, so 0 gives one record and 2 gives
        // three. A month without titles still gets its record, with zeros.
        for (int32_t i = 0; i <= f.Previsao; ++i) {
            // Today to the month's end, then whole calendar months.
            const rt::Date primeiro = i == 0 ? hoje : rt::DateSerial(rt::Year(hoje), rt::Month(hoje) + i, 1);
            // The month number may exceed 12 and DateSerial is relied on to carry it into the next
            // year: in November, i = 1 asks for month 13, which is January.
            const rt::Date seguinte = rt::DateSerial(rt::Year(hoje), rt::Month(hoje) + i + 1, 1);
            // The day before the next month's first is the month's last, so month lengths and leap
            // years need no handling of their own.
            const std::string ini = Literal(primeiro), fin = Literal(rt::DateAdd("d", -1, seguinte));
            if (ini.empty() || fin.empty()) return nullptr;
            auto r = std::make_shared<Registro>();
            // These monthly sums take neither the document type lists nor the options for
            // discounted titles and suppliers from the filter. Their conditions are fixed, so the
            // figures need not match the daily and weekly ones.
            r->Receber = Soma("SELECT SUM(DP.saldo) AS saldo "
                              "FROM duplicata_receber DP INNER JOIN Banco BC ON DP.codigo_portador = BC.codigo "
                              "WHERE DP.descontados = 0 AND BC.previsao_inativa = 0" + DaLoja("DP.empresa", f.Empresa) +
                                  " AND DP.data_prorrogado BETWEEN " + ini + " AND " + fin + omissao,
                              "saldo");
            // Payables at what is left to pay, as receivables at their
            // balance and as the daily and weekly views count them.
            r->Pagar = Soma("SELECT SUM(CP.valor_restante) AS valor "
                            "FROM contas_apagar CP INNER JOIN Banco BC ON CP.codigo_portador = BC.codigo "
                            "WHERE BC.previsao_inativa = 0" + DaLoja("CP.empresa", f.Empresa) +
                                " AND CP.data_prorrogacao BETWEEN " + ini + " AND " + fin + omissao,
                            "valor");
            r->VencimentoInicial = DataCurta(primeiro);
            r->VencimentoFinal = DataCurta(seguinte);
            registros->Add(rt::Variant(r), rt::Variant(std::to_string(i + 1)));
        }
        return registros;
    });
}

// --- Portfolios by document type ---

std::shared_ptr<cDPRelatorioFCaixaResultado> cMapRelatoriosFluxoCaixa::ObterCarteiraReceber(
    std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico>& DPFiltros) {
    return ObterCarteira("ObterCarteiraReceber", Carteira::Receber, DPFiltros);
}

std::shared_ptr<cDPRelatorioFCaixaResultado> cMapRelatoriosFluxoCaixa::ObterCarteiraReceberRetroativa(
    std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico>& DPFiltros) {
    return ObterCarteira("ObterCarteiraReceberRetroativa", Carteira::ReceberRetroativa, DPFiltros);
}

std::shared_ptr<cDPRelatorioFCaixaResultado> cMapRelatoriosFluxoCaixa::ObterCarteiraPagar(
    std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico>& DPFiltros) {
    return ObterCarteira("ObterCarteiraPagar", Carteira::Pagar, DPFiltros);
}

std::shared_ptr<cDPRelatorioFCaixaResultado> cMapRelatoriosFluxoCaixa::ObterCarteiraPagarRetroativa(
    std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico>& DPFiltros) {
    return ObterCarteira("ObterCarteiraPagarRetroativa", Carteira::PagarRetroativa, DPFiltros);
}

std::shared_ptr<cDPRelatorioFCaixaResultado> cMapRelatoriosFluxoCaixa::ObterCarteira(
    std::string_view procedimento, Carteira carteira, const std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico>& filtros) {
    return Protege(procedimento, ResultadoPtr(), [&]() -> ResultadoPtr {
        const auto& f = *filtros;
        // Two independent choices are drawn from the one value: the side, which picks tables and
        // columns, and further down whether the position is current or retroactive.
        const bool receber = carteira == Carteira::Receber || carteira == Carteira::ReceberRetroativa;
        const std::string ini = Literal(f.DataInicial), fin = Literal(f.DataFinal), hoje = Literal(rt::Today());
        if (ini.empty() || fin.empty() || hoje.empty()) return nullptr;
        // The retroactive position is taken at the end date alone. The start date still has to be
        // valid, as it is checked for both kinds.
        const std::string& D = fin;
        const std::string omissao = ObterFiltroDataOmissao(f.DataOmissao);
        const std::string lista = ObterFiltroTiposDocumentos(receber ? f.TiposDocumentosReceber : f.TiposDocumentosPagar);
        if (lista.empty()) return nullptr;

        // The types first, so the sums run on the same manager.
        std::vector<std::pair<std::string, std::string>> tipos;  // code, description
        {
            RegistroFechado rs(Gerente().AbreConsulta(std::string(receber ? "SELECT * FROM tipo_documento WHERE "
                                                                 : "SELECT * FROM tipo_documento_pagar WHERE ") +
                                             lista + " ORDER BY codigo ASC"));
            for (; rs && !rs->Eof(); rs->MoveNext())
                tipos.emplace_back(campo::Texto(*rs, "codigo"), campo::Texto(*rs, "descricao"));
        }

        auto resultado = std::make_shared<Resultado>();
        auto registros = std::make_shared<rt::Collection>();
        const Lado& l = receber ? kReceber : kPagar;
        const bool retroativa = carteira == Carteira::ReceberRetroativa || carteira == Carteira::PagarRetroativa;
        // A settled title counts in the retroactive position at its face
        // value, net of interest received and of discount given; a title
        // settled without interest or discount (NULL) counts what was paid.
        using relatorios::ValorOuZero;
        // The outer brackets are part of the contract: one statement below writes SUM directly
        // before this text and uses them as the call's own. A title of 100 settled for 102.50 with
        // 2.50 interest gives 100, and so does one settled for 90 with a discount of 10.
        const std::string liquido = "(" + ValorOuZero("valor_pago") + " - " + ValorOuZero(l.juros) + " + " +
                                    ValorOuZero("desconto") + ")";
        for (const auto& [codigo, descricao] : tipos) {
            // Already opens the WHERE clause, so whatever is appended to it has to begin with AND.
            const std::string tipo =
                std::string("WHERE ") + l.tipo + " = " + cUtlGeral::TextoCitado(codigo) + DaLoja("empresa", f.Empresa);
            // This piece starts at FROM and needs a selected value in front, while abertos below
            // brings its own value and only needs SELECT.
            const std::string baixados = std::string(" FROM ") + l.baixados + " " + tipo;
            const std::string abertos = std::string(l.saldo) + " AS valor FROM " + l.abertos + " " + tipo;
            auto r = std::make_shared<Registro>();
            r->TipoDocumento = descricao;
            double pagos = 0;
            if (!retroativa) {
                const std::string pagosNoPeriodo = std::string(" AND ") + l.dataBaixa + " BETWEEN " + ini + " AND " + fin;
                const std::string entradosNoPeriodo = " AND data_de_entrada BETWEEN " + ini + " AND " + fin;
                // Launched means settled in the period, by settlement date, plus still open and
                // entered in the period. UNION ALL matters because a plain UNION would merge equal
                // amounts, and two titles of 100 would count as 100.
                r->Lancados = Soma("SELECT SUM(valor) AS valor FROM (SELECT valor_pago AS valor" + baixados +
                                       pagosNoPeriodo + omissao + " UNION ALL SELECT " + abertos + entradosNoPeriodo +
                                       omissao + ") as Lancados",
                                   "valor");
                // Uses the same settled titles as the first half of the sum above, so subtracting
                // this later leaves just the open titles entered in the period.
                pagos = Soma("SELECT SUM(valor_pago) as valor_pago" + baixados + pagosNoPeriodo + omissao,
                             "valor_pago");
                // Overdue is measured against today and not against the end of the period, and on
                // the extended due date.
                r->Atrasados = Soma(std::string("SELECT SUM(") + l.saldo + ") As saldo FROM " + l.abertos + " " + tipo +
                                        " AND " + l.prorrogado + " < " + hoje + " " + entradosNoPeriodo + omissao,
                                    "saldo");
                // The signs are turned before the final balance and the totals are worked out.
                // With 50 launched and 20 settled the type shows -50, -20 and a balance of -30,
                // and it lowers the totals.
                if (carteira == Carteira::Receber && codigo == "12") {  // customer credit counts against
                    r->Lancados = Oposto(r->Lancados);
                    pagos = Oposto(pagos);
                    r->Atrasados = Oposto(r->Atrasados);
                }
            } else {
                // There is no lower bound: the retroactive position counts whatever had been
                // entered by the end date, however old.
                const std::string entradosAte = " AND data_de_entrada <= " + D;
                // Settled titles count here whatever their settlement date, because one settled
                // after the end date was still open on it.
                r->Lancados = Soma("SELECT SUM(valor) AS valor FROM (SELECT " + liquido + " AS valor" + baixados +
                                       entradosAte + omissao + " UNION ALL SELECT " + abertos + entradosAte + omissao +
                                       ") as Lancados",
                                   "valor");
                // Only settlements up to the end date are taken off. With an end of 31 January, a
                // title of 100 entered on 10 January and settled on 5 February is launched but not
                // paid, so it stays in the balance as 100.
                pagos = Soma("SELECT SUM" + liquido + " as valor_pago" + baixados + entradosAte + " AND " +
                                 l.dataBaixa + " <= " + D + omissao,
                             "valor_pago");
                // Open at the end and already due then: the open titles, and
                // the settled ones paid after the end (receivables: paid late).
                r->Atrasados = Soma("SELECT SUM(valor) AS valor FROM (SELECT " + liquido + " AS valor" + baixados +
                                        entradosAte + " AND " + l.dataBaixa + " > " + D + l.pagoComAtraso +
                                        " AND data_do_vencimento < " + D + omissao + " UNION ALL SELECT " + abertos +
                                        entradosAte + " AND " + l.vencidoAberto + " < " + D + omissao +
                                        ") as Lancados",
                                    "valor");
            }
            if (receber) r->Recebidos = pagos;
            else r->Pagos = pagos;
            r->SaldoFinal = r->Lancados - pagos;

            // The totals are added before it is decided whether the type gets a record, so a type
            // left out of the list still counts in them.
            resultado->TotalLancados += r->Lancados;
            if (receber) resultado->TotalRecebidos += pagos;
            else resultado->TotalPagos += pagos;
            resultado->TotalAtrasados += r->Atrasados;
            resultado->TotalSaldoFinal += r->SaldoFinal;
            // The current receivables keep negative portfolios (customer
            // credit); the others only what was launched.
            const bool mantem = carteira == Carteira::Receber ? r->Lancados != 0 : r->Lancados > 0;
            // The key comes from the records kept so far and not from the position of the type, so
            // skipped types leave no gaps in the numbering.
            if (mantem) registros->Add(rt::Variant(r), rt::Variant(std::to_string(registros->Count() + 1)));
        }
        // Registros stays unset when no document type matched. If types matched but none was kept,
        // the caller gets an empty collection.
        if (!tipos.empty()) resultado->Registros = registros;
        return resultado;
    });
}

// --- Bearers' balances and the screen's lists ---

void cMapRelatoriosFluxoCaixa::ProcessarSaldo(int32_t codigo_empresa) {
    // Recomputes the stored balances from the general cash movements up to today. The totals are
    // worked out from scratch on each run, so running it again does not add anything twice.
    ProtegeChamada(Origem("ProcessarSaldo"), [&] {
        const std::string hoje = Literal(rt::Today());
        if (hoje.empty()) return;
        // The bearers are copied first, so their recordset is closed before the loop queries and
        // updates through the same manager.
        std::vector<std::pair<std::string, int32_t>> portadores;  // code, saldo_todos_lancamentos
        {
            RegistroFechado rs(Gerente().AbreConsulta(
                "SELECT codigo,saldo_todos_lancamentos FROM banco WHERE previsao_inativa = 0 ORDER BY codigo asc"));
            for (; rs && !rs->Eof(); rs->MoveNext())
                portadores.emplace_back(campo::Texto(*rs, "codigo"), campo::Longo(*rs, "saldo_todos_lancamentos"));
        }
        const std::string empresa = cUtlGeral::TextoCitado(std::to_string(codigo_empresa));
        for (const auto& [codigo, todos] : portadores) {
            // The flag decides which movements make up the balance: with 1 only history code 5 is
            // left out, otherwise code 8 is left out too and only species 1 and 100 count.
            const std::string exclusao = todos == 1 ? " AND codigo_historico NOT IN (5) "
                                                    : " AND codigo_historico NOT IN (5,8) and especie IN (1,100) ";
            const std::string banco = cUtlGeral::TextoCitado(codigo);
            // Two passes for each bearer, one for unreconciled and one for reconciled movements.
            // Each ends in an update of its own column.
            for (const char* conciliado : {"N", "S"}) {
                // The second SELECT has no aliases: its values fall by position under valorcredito
                // and valordebito, so the 0 must come first there. The outer sums fold both rows
                // into one.
                const std::string sql =
                    std::string("SELECT sum(valordebito) as valordebito,sum(valorcredito) as valorcredito "
                                "FROM ((SELECT SUM(valor) as valorcredito,(0) as valordebito FROM movimento_caixa_geral "
                                "WHERE codigo_empresa = ") + empresa + " and data <= " + hoje +
                    " and credito_ou_debito = 'C' " + exclusao + "  and codigo_banco = " + banco +
                    " and conciliado = '" + conciliado + "')"
                    " UNION ALL "
                    "(SELECT 0,SUM(valor) "
                    "FROM movimento_caixa_geral "
                    "WHERE codigo_empresa = " + empresa + " and data <= " + hoje + " and credito_ou_debito = 'D' " +
                    exclusao + " and codigo_banco = " + banco + " and conciliado = '" + conciliado + "')) as tabela";
                // Declared outside the inner block so they outlive the recordset, which is closed
                // before the update is sent.
                rt::Currency credito, debito;
                {
                    RegistroFechado rs(Gerente().AbreConsulta(sql));
                    if (rs && !rs->Eof()) {
                        // Each side is rounded to cents before the subtraction, so the stored
                        // balance is the exact difference of two amounts in cents.
                        credito = campo::Moeda(*rs, "valorcredito").Round(2);
                        debito = campo::Moeda(*rs, "valordebito").Round(2);
                    }
                }
                const std::string coluna = *conciliado == 'N' ? "saldo = " : "saldo_conciliado = ";
                // Replicated like every update of the core; a failed write
                // (reported by the manager) ends the walk.
                if (!Gerente().AlterarRecordset("banco", coluna + cUtlGeral::LiteralDecimal(rt::Variant(credito - debito)),
                                                "codigo = " + banco, codigo_empresa, false))
                    return;
            }
        }
    });
}

std::shared_ptr<cDPSaldoPortadores> cMapRelatoriosFluxoCaixa::ObterSaldosPortadores(
    int32_t& lngEmpresa, std::shared_ptr<rt::Collection>& colPortadores, std::string& strTipoSaldo) {
    return Protege("ObterSaldosPortadores", std::shared_ptr<cDPSaldoPortadores>(), [&] {
        // Has to come first, because the statement below reads the columns this call writes.
        ProcessarSaldo(lngEmpresa);
        // A text other than the two known ones gives both parts together: 300 unreconciled and 80
        // reconciled are shown as 380. The alias is the same in the three forms, so the loop need
        // not know which was chosen.
        const char* coluna = strTipoSaldo == "Saldo Conciliado" ? "(saldo_conciliado) as saldo"
                             : strTipoSaldo == "Saldo"          ? "(saldo) as saldo"
                                                                : "(saldo + saldo_conciliado) as saldo";
        // Without chosen bearers the condition is FALSE, and the caller gets an empty list with a
        // zero total rather than the balances of the whole table.
        RegistroFechado rs(Gerente().AbreConsulta(std::string("SELECT codigo,nome,") + coluna + " FROM banco WHERE " +
                                         EmLista("codigo", colPortadores) + " ORDER BY codigo ASC"));
        auto saldos = std::make_shared<cDPSaldoPortadores>();
        saldos->Portadores = std::make_shared<rt::Collection>();
        for (; rs && !rs->Eof(); rs->MoveNext()) {
            auto p = std::make_shared<cDPPortador>();
            p->Codigo = campo::Longo(*rs, "codigo");
            p->NomeBanco = campo::Texto(*rs, "nome");
            p->SaldoNormal = campo::Moeda(*rs, "saldo");
            saldos->SaldoTotal += p->SaldoNormal.ToDouble();
            saldos->Portadores->Add(rt::Variant(p), rt::Variant(std::to_string(saldos->Portadores->Count() + 1)));
        }
        return saldos;
    });
}

// Shared by the screen's three lists. The statement must return codigo and the column named in
// colunaDescricao, and the order of the list is the one the statement sets.
std::shared_ptr<rt::Collection> cMapRelatoriosFluxoCaixa::Lista(std::string_view procedimento, const std::string& sql,
                                                                std::string_view colunaDescricao) {
    return Protege(procedimento, std::shared_ptr<rt::Collection>(), [&] {
        auto col = std::make_shared<rt::Collection>();
        RegistroFechado rs(Gerente().AbreConsulta(sql));
        for (; rs && !rs->Eof(); rs->MoveNext()) {
            auto o = std::make_shared<cDPObjetoGenerico>();
            o->Codigo = campo::Texto(*rs, "codigo");
            o->Descricao = campo::Texto(*rs, colunaDescricao);
            col->Add(rt::Variant(o), rt::Variant(std::to_string(col->Count() + 1)));
        }
        return col;
    });
}

std::shared_ptr<rt::Collection> cMapRelatoriosFluxoCaixa::ObterPortadores() {
    // Offers the same bearers whose balances ProcessarSaldo keeps up to date, those with
    // previsao_inativa = 0.
    return Lista("ObterPortadores", "SELECT codigo,nome FROM banco WHERE previsao_inativa = 0 ORDER BY codigo ASC",
                 "nome");
}

std::shared_ptr<rt::Collection> cMapRelatoriosFluxoCaixa::ObterTiposDocumentosReceber() {
    // The whole table is listed, type 12 included, although the daily and weekly projections leave
    // that type out even when it is chosen.
    return Lista("ObterTiposDocumentosReceber", "SELECT codigo,descricao FROM tipo_documento  ORDER BY codigo ASC",
                 "descricao");
}

std::shared_ptr<rt::Collection> cMapRelatoriosFluxoCaixa::ObterTiposDocumentosPagar() {
    return Lista("ObterTiposDocumentosPagar", "SELECT codigo,descricao FROM tipo_documento_pagar ORDER BY codigo ASC",
                 "descricao");
}

/*
 * Checks the cash-flow mapper against real tables: a test inserts titles or cash entries, fills a
 * filter, calls one query and compares the returned records as one line of text. FluxoCaixa
 * prepares the tables, the fixed clock and the mapper; Carteiras and Portadores extend it with
 * rows for the portfolios and for the bearers' balances, and rely on its SetUp running first. The
 * message boxes gathered in caixas are the second result checked, since a refused date or
 * statement shows up there. The balance argument is read and written by the daily and weekly
 * queries, so tests that chain them must mind what the previous call left in it.
 */
#include <mappers/relatorios/fluxocaixa/cMapRelatoriosFluxoCaixa.h>

#include <mappers/testing/MapeadoresTest.h>

#include <domain/caixa/cDPFiltrosFluxoCaixaAnalitico.h>
#include <domain/caixa/cDPRelatorioFCaixaRegistro.h>
#include <domain/caixa/cDPRelatorioFCaixaResultado.h>
#include <domain/caixa/cDPSaldoPortadores.h>
#include <domain/financeiro/cDPPortador.h>
#include <domain/resultados/cDPObjetoGenerico.h>

#include <rt/Date.h>
#include <rt/Format.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

using Registro = cDPRelatorioFCaixaRegistro;

// Fixing two decimals lets sums be compared as text, so binary rounding such as 119.98999 against
// 119.99 does not fail a test. snprintf bounds the write to the 32 characters of the buffer.
std::string Numero(double v) {
    char s[32];
    std::snprintf(s, sizeof s, "%.2f", v);
    return s;
}

// A record as "start-end:receivable/payable/variation/subtotal/balance".
std::string Projecao(const Registro& r) {
    // A daily record has an empty VencimentoFinal and shows its date alone, as in
    // "10/01/2024:..."; weekly and monthly records show both ends, as in
    // "10/01/2024-12/01/2024:...".
    return r.VencimentoInicial + (r.VencimentoFinal.empty() ? "" : "-" + r.VencimentoFinal) + ":" + Numero(r.Receber) +
           "/" + Numero(r.Pagar) + "/" + Numero(r.Variacao) + "/" + Numero(r.SubTotal) + "/" + Numero(r.SaldoFinal);
}

// A portfolio record as "type:launched/settled/overdue/left".
std::string Carteira(const Registro& r, bool receber) {
    // The settled amount sits in a different field on each side, Recebidos for receivables and
    // Pagos for payables, so the caller must say which side the record comes from.
    return r.TipoDocumento + ":" + Numero(r.Lancados) + "/" + Numero(receber ? r.Recebidos : r.Pagos) + "/" +
           Numero(r.Atrasados) + "/" + Numero(r.SaldoFinal);
}

// Joins the text of the records in collection order. A null collection gives "<nenhum>" while an
// empty one gives "", so a test can tell the two answers apart.
template <class F>
std::string Cada(const std::shared_ptr<rt::Collection>& col, F&& texto) {
    std::string r;
    if (!col) return "<nenhum>";
    for (int32_t i = 1; i <= col->Count(); ++i) {
        if (!r.empty()) r += " | ";
        // Items are asked for by their position written as text, starting at "1", so the mapper's
        // collections must answer to "1", "2" and so on.
        r += texto(*col->ItemAs<Registro>(rt::Variant(std::to_string(i))));
    }
    return r;
}

// Codes go in as text, not as numbers, and in the order given. The same helper serves document
// types and bearers.
std::shared_ptr<rt::Collection> Codigos(std::initializer_list<const char*> codigos) {
    auto col = std::make_shared<rt::Collection>();
    for (const char* c : codigos) col->Add(rt::Variant(std::string(c)));
    return col;
}

// Base of the other two fixtures. The filters it builds are for store 3; rows of store 4 are there
// to prove that they are left out.
class FluxoCaixa : public MapeadoresTest {
protected:
    void SetUp() override {
        MapeadoresTest::SetUp();
        // Emptying the tables makes each sum depend only on the rows the test inserts. The
        // document type tables stay empty here, so a test that lists portfolios has to add its own
        // types.
        Db().Exec("DELETE FROM duplicata_receber; DELETE FROM duplicatas_baixadas; DELETE FROM contas_apagar; "
                  "DELETE FROM contas_pagas; DELETE FROM banco; DELETE FROM tipo_documento; "
                  "DELETE FROM tipo_documento_pagar; DELETE FROM movimento_caixa_geral; "
                  // Bearer 1 takes part in forecasts; bearer 2 holds titles sent to a supplier.
                  "INSERT INTO banco (codigo, nome, previsao_inativa) VALUES (1, 'Cofre', 0), (2, 'Fornecedor', 1)");
    }

    // Inserts one open receivable; saldo is the amount still open. Dates are pasted into the
    // statement, so they must come as yyyy-mm-dd. By default the title is not discounted and was
    // entered on 02/01/2024, away from the omission date of 08/01 that some tests use.
    void Receber(int empresa, int numero, int tipo, int portador, const std::string& prorrogado, double saldo,
                 int descontados = 0, const std::string& entrada = "2024-01-02") {
        Db().Exec("INSERT INTO duplicata_receber (empresa, numero_do_documento, tipo_de_documento, codigo_portador, "
                  "data_de_entrada, data_prorrogado, saldo, descontados) VALUES (" +
                  std::to_string(empresa) + ", " + std::to_string(numero) + ", " + std::to_string(tipo) + ", " +
                  std::to_string(portador) + ", '" + entrada + "', '" + prorrogado + "', " + std::to_string(saldo) +
                  ", " + std::to_string(descontados) + ")");
    }
    // Inserts one open payable, held by bearer 1. The full value and what is left are separate
    // arguments so that a test can show which of them is summed. Without a due date of its own,
    // the title falls due on its extended date.
    void Pagar(int empresa, int sequencia, int tipo, const std::string& prorrogacao, double valor, double restante,
               const std::string& entrada = "2024-01-02", const std::string& vencimento = "") {
        Db().Exec("INSERT INTO contas_apagar (empresa, sequencia, tipo_documento, codigo_portador, data_de_entrada, "
                  "data_prorrogacao, data_do_vencimento, valor, valor_restante) VALUES (" +
                  std::to_string(empresa) + ", " + std::to_string(sequencia) + ", " + std::to_string(tipo) + ", 1, '" +
                  entrada + "', '" + prorrogacao + "', '" + (vencimento.empty() ? prorrogacao : vencimento) + "', " +
                  std::to_string(valor) + ", " + std::to_string(restante) + ")");
    }

    // Fields not set here keep the defaults of the filter class. Type 12 is asked for on purpose:
    // the projections have to drop customer credit even when the filter lists it.
    std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico> Filtro(rt::Date inicial, rt::Date final) {
        auto f = std::make_shared<cDPFiltrosFluxoCaixaAnalitico>();
        f->DataInicial = inicial;
        f->DataFinal = final;
        f->Empresa = 3;
        f->TiposDocumentosReceber = Codigos({"1", "12"});
        f->TiposDocumentosPagar = Codigos({"1"});
        return f;
    }

    // The year is fixed at 2024, a leap year, and the month defaults to January.
    static rt::Date Dia(int d, int m = 1) { return rt::DateSerial(2024, m, d); }

    // Wednesday 17/01/2024.
    rt::ScopedClock relogio{rt::Date(rt::DateSerial(2024, 1, 17).ToOle() + rt::TimeSerial(10, 0, 0).ToOle())};
    // Members are built in the order they are declared, so the clock is already set when the
    // mapper is constructed, and the mapper is destroyed before the clock is released. Both exist
    // before SetUp runs.
    cMapRelatoriosFluxoCaixa mapa;
};

// --- Projection by day, week and month ---

TEST_F(FluxoCaixa, DiarioJuntaReceberEPagarDoDiaComVariacaoESaldoCorrente) {
    // One record for each day that has titles, in date order; 12/01 lies inside the period but has
    // none and gets no record.
    Receber(3, 1, 1, 1, "2024-01-10", 1000);
    Pagar(3, 1, 1, "2024-01-10", 300, 300);
    Pagar(3, 2, 1, "2024-01-11", 100, 80);   // only what is left to pay
    Receber(3, 2, 12, 1, "2024-01-11", 500);  // customer credit is never projected
    Receber(3, 3, 1, 1, "2024-01-20", 999);   // outside the period
    auto f = Filtro(Dia(10), Dia(12));
    // The variation is a percentage of the day's receivables and is subtracted: 10% of 1000 is
    // 100, so 10/01 leaves 1000 - 300 - 100 = 600 on top of the opening 500, which gives 1100. On
    // 11/01 nothing is received, so the variation is 0.
    f->Variacao = 10;
    double saldo = 500;
    auto r = mapa.ObterRegistrosDiario(f, saldo);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(Cada(r->Registros, Projecao),
              "10/01/2024:1000.00/300.00/100.00/600.00/1100.00 | 11/01/2024:0.00/80.00/0.00/-80.00/1020.00");
    EXPECT_DOUBLE_EQ(saldo, 1020);  // the caller reads the final balance back
    // The subtotal adds the days' results without the opening balance: 600 - 80 = 520, and 500 +
    // 520 is the 1020 handed back.
    EXPECT_EQ(Numero(r->TotalReceber) + "/" + Numero(r->TotalPagar) + "/" + Numero(r->SubTotal),
              "1000.00/380.00/520.00");
}

// The two options work independently: one lets in discounted titles, the other titles whose bearer
// is out of the forecasts.
TEST_F(FluxoCaixa, DiarioEscolheTitulosPorPortadorEDescontados) {
    Receber(3, 1, 1, 1, "2024-01-10", 100);
    Receber(3, 2, 1, 1, "2024-01-10", 20, 1);  // discounted
    Receber(3, 3, 1, 2, "2024-01-10", 3);      // bearer kept out of the forecasts
    struct Caso {
        bool descontados, enviados;
        const char* receber;
    };
    // The amounts 100, 20 and 3 give a different total for each combination, so a wrong sum tells
    // which title was wrongly taken or left out; 123 means all three.
    for (const Caso& c : {Caso{false, false, "100.00"}, Caso{true, false, "120.00"}, Caso{false, true, "103.00"},
                          Caso{true, true, "123.00"}}) {
        auto f = Filtro(Dia(10), Dia(10));
        f->TitulosDescontados = c.descontados;
        f->TitulosEnvFornecedor = c.enviados;
        double saldo = 0;
        auto r = mapa.ObterRegistrosDiario(f, saldo);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(Numero(r->TotalReceber), c.receber) << c.descontados << c.enviados;
    }
}

// Both stores use the same document numbers on the same day, so a query that forgot the store
// would show 1050 and 320 instead of 1000 and 300, plus a record for 11/01.
TEST_F(FluxoCaixa, OutraLojaDoBancoFicaForaDoDiaEDaSemana) {
    Receber(3, 1, 1, 1, "2024-01-10", 1000);
    Receber(4, 1, 1, 1, "2024-01-10", 50);
    Pagar(3, 1, 1, "2024-01-10", 300, 300);
    Pagar(4, 1, 1, "2024-01-10", 20, 20);
    Pagar(4, 2, 1, "2024-01-11", 5, 5);  // a day only the other store has
    double saldo = 0;
    auto f = Filtro(Dia(10), Dia(11));
    auto diario = mapa.ObterRegistrosDiario(f, saldo);
    ASSERT_NE(diario, nullptr);
    EXPECT_EQ(Cada(diario->Registros, Projecao), "10/01/2024:1000.00/300.00/0.00/700.00/700.00");
    // The daily call left 700 in saldo. Without this reset the week would start from 700 and end
    // at 1400.
    saldo = 0;
    auto semanal = mapa.ObterRegistrosSemanal(f, saldo);
    ASSERT_NE(semanal, nullptr);
    // The week runs on to Friday 12/01 although the period ends on Thursday 11/01.
    EXPECT_EQ(Cada(semanal->Registros, Projecao), "10/01/2024-12/01/2024:1000.00/300.00/0.00/700.00/700.00");
}

// Each week ends on the first Friday strictly after its start, and the next one starts the day
// after. A start that is itself a Friday therefore gives a first week of eight days.
TEST_F(FluxoCaixa, SemanasAteASextaSeguinte) {
    Receber(3, 1, 1, 1, "2024-01-04", 7);    // before the first week
    Receber(3, 2, 1, 1, "2024-01-12", 400);  // last day of an eight-day first week
    Pagar(3, 1, 1, "2024-01-05", 150, 150);  // its first day, a Friday
    Receber(3, 3, 1, 1, "2024-01-26", 100);  // the Friday after the last day
    // From Friday 05/01 to Wednesday 24/01: 05-12, 13-19 (nothing, no record), 20-26.
    double saldo = 10;
    // The last day asked for is 24/01, yet the title of 26/01 counts, because the week that
    // contains the last day is taken whole.
    auto f = Filtro(Dia(5), Dia(24));
    auto r = mapa.ObterRegistrosSemanal(f, saldo);
    ASSERT_NE(r, nullptr);
    // The balance runs across the week that has no record: 10 + 400 - 150 = 260, then 260 + 100 =
    // 360. The 7 due on 04/01 never enters it.
    EXPECT_EQ(Cada(r->Registros, Projecao),
              "05/01/2024-12/01/2024:400.00/150.00/0.00/250.00/260.00 | "
              "20/01/2024-26/01/2024:100.00/0.00/0.00/100.00/360.00");
    EXPECT_DOUBLE_EQ(saldo, 360);
}

// Equal dates make no week at all, even with a title due on that day, while the daily view still
// covers the day. The weekly call leaves saldo at 0, which is why the daily balance ends at 400.
TEST_F(FluxoCaixa, MesmaDataNaoDaSemanaMasDaODia) {
    Receber(3, 1, 1, 1, "2024-01-12", 400);
    auto f = Filtro(Dia(12), Dia(12));
    double saldo = 0;
    auto semanal = mapa.ObterRegistrosSemanal(f, saldo);
    ASSERT_NE(semanal, nullptr);
    // Here the weekly query answers with an existing, empty collection; the daily query below
    // answers an empty day with a null one. Callers have to handle both forms.
    ASSERT_NE(semanal->Registros, nullptr);
    EXPECT_EQ(semanal->Registros->Count(), 0);
    auto diario = mapa.ObterRegistrosDiario(f, saldo);
    ASSERT_NE(diario, nullptr);
    EXPECT_EQ(Cada(diario->Registros, Projecao), "12/01/2024:400.00/0.00/0.00/400.00/400.00");

    // A day without titles: zero totals and no record collection at all.
    auto vazio = Filtro(Dia(13), Dia(13));
    auto nada = mapa.ObterRegistrosDiario(vazio, saldo);
    ASSERT_NE(nada, nullptr);
    EXPECT_EQ(nada->Registros, nullptr);
}

// Covers both ways of choosing no type, an empty collection and a null pointer, on three different
// queries.
TEST_F(FluxoCaixa, ListaVaziaDeTiposNaoEscolheTituloENaoFalha) {
    Receber(3, 1, 1, 1, "2024-01-10", 100);
    Pagar(3, 1, 1, "2024-01-10", 30, 30);
    auto f = Filtro(Dia(10), Dia(10));
    f->TiposDocumentosReceber = std::make_shared<rt::Collection>();
    double saldo = 0;
    auto r = mapa.ObterRegistrosDiario(f, saldo);
    ASSERT_NE(r, nullptr);
    // An empty list silences only its own side: the receivable of 100 disappears while the payable
    // of 30 still makes a record.
    EXPECT_EQ(Cada(r->Registros, Projecao), "10/01/2024:0.00/30.00/0.00/-30.00/-30.00");
    f->TiposDocumentosPagar = nullptr;
    // The period needs two different dates here. With equal dates the weekly view has no weeks,
    // and the count of 0 would prove nothing about the lists.
    f->DataFinal = Dia(11);
    auto semanal = mapa.ObterRegistrosSemanal(f, saldo);
    ASSERT_NE(semanal, nullptr);
    EXPECT_EQ(semanal->Registros->Count(), 0);
    f->TiposDocumentosReceber = nullptr;
    auto carteira = mapa.ObterCarteiraReceber(f);
    ASSERT_NE(carteira, nullptr);
    EXPECT_EQ(carteira->Registros, nullptr);
    // An IN() with nothing inside would be refused by the database and reported in a box, so no
    // boxes means that no such statement was sent.
    EXPECT_EQ(caixas->Boxes().size(), 0u);
}

// The forecast starts at today's date, not at the filter's DataInicial, and also ignores the
// filter's document types. Rows worth 999 are the ones that must stay out, so one slipping in is
// plain to see in the sum.
TEST_F(FluxoCaixa, PrevisaoMensalDeHojeAoFimDoMesEMesesInteiros) {
    Receber(3, 1, 1, 1, "2024-01-17", 100);
    Receber(3, 2, 1, 1, "2024-01-31", 10);
    Receber(3, 3, 1, 1, "2024-01-16", 999);     // before today
    Receber(3, 4, 1, 1, "2024-01-20", 999, 1);  // discounted
    Receber(3, 5, 1, 2, "2024-01-20", 999);     // bearer out of the forecasts
    Receber(3, 6, 5, 1, "2024-02-29", 40);      // any document type
    Receber(3, 7, 1, 1, "2024-01-25", 999, 0, "2024-01-08");  // entered on the omission date
    Pagar(3, 1, 1, "2024-01-18", 100, 40);  // counted at what is left to pay
    Pagar(3, 2, 1, "2024-02-01", 70, 70);

    auto f = Filtro(Dia(1), Dia(31));
    f->DataOmissao = Dia(8);
    // Previsao counts the whole months added after the current one, so 0 gives one record and 1
    // gives two.
    f->Previsao = 0;
    auto um = mapa.ObterPrevisoes(f);
    ASSERT_NE(um, nullptr);
    // The end date is exclusive: the payable of 70 due on 01/02 is missing here and appears in the
    // second record below. The 110 is 100 due today plus 10 due on 31/01. Variation, subtotal and
    // balance stay at 0 in this view.
    EXPECT_EQ(Cada(um, Projecao), "17/01/2024-01/02/2024:110.00/40.00/0.00/0.00/0.00");

    f->Previsao = 1;
    auto dois = mapa.ObterPrevisoes(f);
    ASSERT_NE(dois, nullptr);
    EXPECT_EQ(Cada(dois, Projecao),
              "17/01/2024-01/02/2024:110.00/40.00/0.00/0.00/0.00 | 01/02/2024-01/03/2024:40.00/70.00/0.00/0.00/0.00");
}

// --- Dates ---

TEST_F(FluxoCaixa, FormatarDataLeADataEstritamente) {
    struct Caso {
        const char* texto;
        const char* literal;
    };
    // The day is read first, so 1/2/2024 is 1 February. Refused are a day the month does not have,
    // a year-first text, a date followed by other text, a time alone and an empty text; an empty
    // literal in the table marks these.
    for (const Caso& c : {Caso{"31/01/2024", "'2024-01-31'"}, Caso{"1/2/2024", "'2024-02-01'"},
                          Caso{"29/02/2024", "'2024-02-29'"}, Caso{"31/02/2024", ""}, Caso{"2024/01/31", ""},
                          Caso{"31/01/2024'; DROP TABLE banco; --", ""}, Caso{"00:00:00", ""}, Caso{"", ""}}) {
        // Forgets the boxes of the previous case, so that LastBox below can only be the report of
        // this one.
        caixas->Clear();
        const bool recusa = std::string(c.literal).empty();
        // The answer to the report box has to be queued before the call that opens it.
        if (recusa) caixas->ExpectInputBox("");
        EXPECT_EQ(mapa.FormatarData(c.texto), c.literal) << c.texto;
        if (recusa) EXPECT_NE(caixas->LastBox().prompt.find("cMapRelatoriosFluxoCaixa - FormatarData"),
                              std::string::npos);
    }
}

// A default rt::Date stands for a date nobody filled in. The query gives up before running its
// statement, returns null and leaves the caller's balance at 5.
TEST_F(FluxoCaixa, DataVaziaRecusadaComRelatoENenhumResultado) {
    Receber(3, 1, 1, 1, "2024-01-10", 100);
    auto f = Filtro(Dia(10), rt::Date());
    double saldo = 5;
    caixas->ExpectInputBox("");
    EXPECT_EQ(mapa.ObterRegistrosDiario(f, saldo), nullptr);
    EXPECT_NE(caixas->LastBox().prompt.find("FormatarData"), std::string::npos);
    EXPECT_EQ(caixas->Boxes().size(), 1u);  // one report, no failing statement after it
    EXPECT_DOUBLE_EQ(saldo, 5);
}

// --- Portfolios ---

class Carteiras : public FluxoCaixa {
protected:
    // The base SetUp must come first, since it empties the tables these rows go into.
    void SetUp() override {
        FluxoCaixa::SetUp();
        // Each settled table holds one title settled inside January and one settled in February,
        // which is what separates the two kinds of portfolio. Face value is the amount paid less
        // interest plus discount: 200 - 10 + 5 = 195 and 110 - 10 = 100 for receivables, 45 - 5 =
        // 40 and 30 + 2 = 32 for payables.
        Db().Exec("INSERT INTO tipo_documento (codigo, descricao) VALUES (1, '01-DUPLICATA'), (5, '05-CHEQUE'), "
                  "(12, '12-CREDITO'); "
                  "INSERT INTO tipo_documento_pagar (codigo, descricao) VALUES (1, 'BOLETO'), (2, 'ALUGUEL'); "
                  // Receivables of January 2024 (today is the 17th).
                  "INSERT INTO duplicata_receber (empresa, numero_do_documento, tipo_de_documento, data_de_entrada, "
                  "data_prorrogado, saldo) VALUES (3, 1, 1, '2024-01-05', '2024-01-10', 300), "
                  "(3, 2, 12, '2024-01-06', '2024-01-20', 50), (3, 3, 1, '2024-01-08', '2024-01-25', 999); "
                  "INSERT INTO duplicatas_baixadas (empresa, numero_do_documento, tipo_de_documento, data_de_entrada, "
                  "data_do_vencimento, data_do_pagamento, valor_pago, valor_dos_juros, desconto) VALUES "
                  "(3, 1, 1, '2024-01-02', '2024-01-09', '2024-01-08', 200, 10, 5), "
                  "(3, 2, 1, '2024-01-03', '2024-01-15', '2024-02-05', 110, 10, 0); "
                  // Payables.
                  "INSERT INTO contas_apagar (empresa, sequencia, tipo_documento, data_de_entrada, "
                  "data_do_vencimento, data_prorrogacao, valor, valor_restante) VALUES "
                  "(3, 1, 1, '2024-01-04', '2024-01-12', '2024-01-12', 80, 80), "
                  "(3, 2, 1, '2024-01-05', '2024-01-25', '2024-01-25', 60, 60); "
                  "INSERT INTO contas_pagas (empresa, sequencia, tipo_documento, data_de_entrada, data_do_vencimento, "
                  "data_da_baixa, valor_pago, valor_juros, desconto) VALUES "
                  "(3, 1, 1, '2024-01-02', '2024-01-10', '2024-01-09', 45, 5, 0), "
                  "(3, 2, 1, '2024-01-03', '2024-01-20', '2024-02-02', 30, 0, 2)");
    }

    // Gives a new filter on each call, so changes made by one case do not reach the next. The
    // receivable types are listed out of order, so the expected 01 before 12 cannot come from the
    // order of the filter.
    std::shared_ptr<cDPFiltrosFluxoCaixaAnalitico> Janeiro() {
        auto f = Filtro(Dia(1), Dia(31));
        f->TiposDocumentosReceber = Codigos({"12", "5", "1"});
        f->TiposDocumentosPagar = Codigos({"1", "2"});
        f->DataOmissao = Dia(8);  // title 3 was entered then
        return f;
    }
};

// Overdue is measured against today, the 17th: the title of 10/01 is overdue and the credit due on
// 20/01 is not. The receivable settled on 05/02 lies outside the period and is not counted in any
// column.
TEST_F(Carteiras, ReceberDoPeriodoComCreditoNegativo) {
    auto f = Janeiro();
    auto r = mapa.ObterCarteiraReceber(f);
    ASSERT_NE(r, nullptr);
    // Type 1: open 300 (overdue) + 200 paid in the period; type 5 launched
    // nothing and is not listed; the customer credit counts against.
    EXPECT_EQ(Cada(r->Registros, [](const Registro& x) { return Carteira(x, true); }),
              "01-DUPLICATA:500.00/200.00/300.00/300.00 | 12-CREDITO:-50.00/0.00/0.00/-50.00");
    // The negative credit lowers the totals: 500 - 50 = 450 launched and 300 - 50 = 250 left.
    EXPECT_EQ(Numero(r->TotalLancados) + "/" + Numero(r->TotalRecebidos) + "/" + Numero(r->TotalAtrasados) + "/" +
                  Numero(r->TotalSaldoFinal),
              "450.00/200.00/300.00/250.00");
}

// Overdue is measured at the end of the period, 31/01, so the credit due on 20/01 now counts as
// overdue. Unlike the portfolio of the period, this one keeps the credit positive. Type 1 launched
// 300 + 195 + 100 = 595.
TEST_F(Carteiras, ReceberRetroativaComoEstavaNoFimDoPeriodo) {
    auto f = Janeiro();
    auto r = mapa.ObterCarteiraReceberRetroativa(f);
    ASSERT_NE(r, nullptr);
    // Settled titles at face value net of interest and discount: 195 paid by
    // the end; 100 paid late after it counts as open and overdue.
    EXPECT_EQ(Cada(r->Registros, [](const Registro& x) { return Carteira(x, true); }),
              "01-DUPLICATA:595.00/195.00/400.00/400.00 | 12-CREDITO:50.00/0.00/50.00/50.00");
}

TEST_F(Carteiras, PagarDoPeriodoERetroativa) {
    auto f = Janeiro();
    auto atual = mapa.ObterCarteiraPagar(f);
    ASSERT_NE(atual, nullptr);
    // The portfolio of the period takes settled titles at what was paid, interest included: 80 +
    // 60 + 45 = 185. Only the 80 due on 12/01 is overdue today, and the 30 settled in February is
    // left out.
    EXPECT_EQ(Cada(atual->Registros, [](const Registro& x) { return Carteira(x, false); }),
              "BOLETO:185.00/45.00/80.00/140.00");
    EXPECT_EQ(Numero(atual->TotalPagos), "45.00");
    auto retro = mapa.ObterCarteiraPagarRetroativa(f);
    ASSERT_NE(retro, nullptr);
    // 40 + 32 settled at face value, 140 open; overdue at the end: both
    // open ones (due before it) and the one paid after it.
    EXPECT_EQ(Cada(retro->Registros, [](const Registro& x) { return Carteira(x, false); }),
              "BOLETO:212.00/40.00/172.00/172.00");
}

// A title settled without interest or discount (NULL, as other programs
// write it) counts in the retroactive portfolios with what was paid, like
// one settled with both at 0, whichever of the two is missing.
TEST_F(FluxoCaixa, CarteiraRetroativaContaTituloBaixadoSemJurosOuDesconto) {
    // In SQL, arithmetic with a NULL gives NULL, and SUM skips it. Without a replacement for the
    // missing value the title of 100 would vanish and the receivables would show 442.75/52.00
    // instead of 542.75/152.00. The open titles fall due on 10/02, after the period, so nothing is
    // overdue.
    Db().Exec("INSERT INTO tipo_documento (codigo, descricao) VALUES (1, '01-DUPLICATA'); "
              "INSERT INTO tipo_documento_pagar (codigo, descricao) VALUES (1, 'BOLETO'); "
              "INSERT INTO duplicata_receber (empresa, numero_do_documento, tipo_de_documento, data_de_entrada, "
              "data_prorrogado, saldo) VALUES (3, 1, 1, '2024-01-05', '2024-02-10', 390.75); "
              "INSERT INTO duplicatas_baixadas (empresa, numero_do_documento, tipo_de_documento, data_de_entrada, "
              "data_do_vencimento, data_do_pagamento, valor_pago, valor_dos_juros, desconto) VALUES "
              "(3, 2, 1, '2024-01-03', '2024-01-20', '2024-01-15', 52, 0, 0), "
              "(3, 3, 1, '2024-01-04', '2024-01-25', '2024-01-20', 100, NULL, NULL); "
              "INSERT INTO contas_apagar (empresa, sequencia, tipo_documento, data_de_entrada, data_do_vencimento, "
              "data_prorrogacao, valor, valor_restante) VALUES (3, 1, 1, '2024-01-05', '2024-02-10', '2024-02-10', "
              "49.99, 49.99); "
              "INSERT INTO contas_pagas (empresa, sequencia, tipo_documento, data_de_entrada, data_do_vencimento, "
              "data_da_baixa, valor_pago, valor_juros, desconto) VALUES "
              "(3, 2, 1, '2024-01-03', '2024-01-20', '2024-01-15', 70, NULL, NULL)");
    // The adjustments build on each other and must run in this order: the first case uses the rows
    // as inserted, the second fills in only the discount, and the third fills in the interest and
    // sets the discount back to NULL.
    const struct {
        const char* caso;
        const char* ajuste;
    } casos[] = {
        {"juros e desconto nulos", ""},
        {"só os juros nulos", "UPDATE duplicatas_baixadas SET desconto = 0 WHERE numero_do_documento = 3; "
                              "UPDATE contas_pagas SET desconto = 0"},
        {"só o desconto nulo", "UPDATE duplicatas_baixadas SET valor_dos_juros = 0, desconto = NULL WHERE "
                               "numero_do_documento = 3; UPDATE contas_pagas SET valor_juros = 0, desconto = NULL"},
    };
    for (const auto& c : casos) {
        if (*c.ajuste) Db().Exec(c.ajuste);
        auto f = Filtro(Dia(1), Dia(31));
        f->TiposDocumentosReceber = Codigos({"1"});
        auto receber = mapa.ObterCarteiraReceberRetroativa(f);
        auto pagar = mapa.ObterCarteiraPagarRetroativa(f);
        ASSERT_NE(receber, nullptr) << c.caso;
        ASSERT_NE(pagar, nullptr) << c.caso;
        EXPECT_EQ(Cada(receber->Registros, [](const Registro& x) { return Carteira(x, true); }),
                  "01-DUPLICATA:542.75/152.00/0.00/390.75")
            << c.caso;
        EXPECT_EQ(Numero(receber->TotalLancados) + "/" + Numero(receber->TotalRecebidos), "542.75/152.00") << c.caso;
        EXPECT_EQ(Cada(pagar->Registros, [](const Registro& x) { return Carteira(x, false); }),
                  "BOLETO:119.99/70.00/0.00/49.99")
            << c.caso;
        EXPECT_EQ(Numero(pagar->TotalLancados) + "/" + Numero(pagar->TotalPagos), "119.99/70.00") << c.caso;
    }
}

// Another store of the database holds the same titles under the same
// numbers: no block of the report counts them.
TEST_F(Carteiras, OutraLojaComOsMesmosNumerosFicaForaDeTodoBloco) {
    // The rows from SetUp name no bearer. Giving them bearer 1, which takes part in the forecasts,
    // lets the daily, weekly and monthly blocks count them too.
    Db().Exec("UPDATE duplicata_receber SET codigo_portador = 1, descontados = 0; "
              "UPDATE contas_apagar SET codigo_portador = 1");
    // Renders all seven queries into one text, so that a single comparison covers the whole report
    // and a difference shows in which block it lies.
    auto blocos = [&] {
        auto f = Janeiro();
        f->Previsao = 1;
        std::string r;
        auto receber = [](const Registro& x) { return Carteira(x, true); };
        auto pagar = [](const Registro& x) { return Carteira(x, false); };
        r += "receber " + Cada(mapa.ObterCarteiraReceber(f)->Registros, receber);
        r += "\nreceber retroativa " + Cada(mapa.ObterCarteiraReceberRetroativa(f)->Registros, receber);
        r += "\npagar " + Cada(mapa.ObterCarteiraPagar(f)->Registros, pagar);
        r += "\npagar retroativa " + Cada(mapa.ObterCarteiraPagarRetroativa(f)->Registros, pagar);
        double saldo = 0;
        r += "\ndiário " + Cada(mapa.ObterRegistrosDiario(f, saldo)->Registros, Projecao);
        // Starts the weekly view from 0 again, since the daily call has just written its final
        // balance here.
        saldo = 0;
        r += "\nsemanal " + Cada(mapa.ObterRegistrosSemanal(f, saldo)->Registros, Projecao);
        r += "\nprevisão " + Cada(mapa.ObterPrevisoes(f), Projecao);
        return r;
    };
    const std::string soDaLoja = blocos();
    // These two checks make sure the reference text holds real figures; otherwise two equally
    // empty reports would pass the comparison below.
    EXPECT_NE(soDaLoja.find("01-DUPLICATA:500.00/200.00/300.00/300.00"), std::string::npos) << soDaLoja;
    // The 999 was entered on the omission date and still appears: the daily projection does not
    // apply DataOmissao, while the portfolios do.
    EXPECT_NE(soDaLoja.find("25/01/2024:999.00/60.00"), std::string::npos) << soDaLoja;
    // The reference was taken before this copy, so an amount picked up from the other store makes
    // the second text differ.
    CopiaParaOutraLoja({"duplicata_receber", "duplicatas_baixadas", "contas_apagar", "contas_pagas"});
    EXPECT_EQ(blocos(), soDaLoja);
    EXPECT_EQ(caixas->Boxes().size(), 0u);
}

// Every option of the filter, on each view of the report, over the titles
// of two stores: a result and no statement refused by the database.
TEST_F(Carteiras, TodaOpcaoRodaSemErroDoBanco) {
    // Adds titles for store 4 while the filter stays on store 3, and bearer 3 for the balance
    // queries at the end. The figures are not checked here, only that an answer comes back and no
    // box appears.
    Db().Exec("INSERT INTO banco (codigo, nome, previsao_inativa) VALUES (3, 'Outro', 0); "
              "INSERT INTO duplicata_receber (empresa, numero_do_documento, tipo_de_documento, codigo_portador, "
              "data_de_entrada, data_prorrogado, saldo, descontados) VALUES (4, 9, 1, 2, '2024-01-03', "
              "'2024-01-11', 70, 1), (4, 10, 12, 1, '2024-01-04', '2024-01-12', 20, 0); "
              "INSERT INTO contas_apagar (empresa, sequencia, tipo_documento, codigo_portador, data_de_entrada, "
              "data_do_vencimento, data_prorrogacao, valor, valor_restante) VALUES "
              "(4, 9, 2, 1, '2024-01-04', '2024-01-11', '2024-01-11', 15, 15)");
    using F = cDPFiltrosFluxoCaixaAnalitico;
    // Each entry changes a January filter in one respect, so a failure message with its name
    // points to the option that broke the statement.
    const std::vector<std::pair<const char*, std::function<void(F&)>>> opcoes = {
        {"nenhuma", [](F&) {}},
        {"TitulosEnvFornecedor", [](F& f) { f.TitulosEnvFornecedor = true; }},
        {"TitulosDescontados", [](F& f) { f.TitulosDescontados = true; }},
        {"ambos os títulos",
         [](F& f) {
             f.TitulosEnvFornecedor = true;
             f.TitulosDescontados = true;
         }},
        {"sem DataOmissao", [](F& f) { f.DataOmissao = rt::Date(); }},
        {"Variacao", [](F& f) { f.Variacao = 12.5; }},
        {"Previsao de três meses", [](F& f) { f.Previsao = 3; }},
        {"um tipo de cada lado",
         [](F& f) {
             f.TiposDocumentosReceber = Codigos({"12"});
             f.TiposDocumentosPagar = Codigos({"2"});
         }},
        {"tipos sem cadastro",
         [](F& f) {
             // Code 99 has no row in either type table; a portfolio with nothing to list must
             // still return a result object.
             f.TiposDocumentosReceber = Codigos({"99"});
             f.TiposDocumentosPagar = Codigos({"99"});
         }},
        {"um só dia", [](F& f) { f.DataFinal = f.DataInicial; }},
        {"Retroativo e CreditoOuDebito",
         [](F& f) {
             f.Retroativo = true;
             f.CreditoOuDebito = "D";
         }},
    };
    using Visao = std::function<bool(cMapRelatoriosFluxoCaixa&, std::shared_ptr<F>&)>;
    // Shared by the daily and weekly entries and carried from one call to the next. That does no
    // harm because only the presence of a result is checked, but it must outlive the lambdas that
    // refer to it.
    double saldo = 0;
    const std::vector<std::pair<const char*, Visao>> visoes = {
        {"diário", [&](auto& m, auto& f) { return m.ObterRegistrosDiario(f, saldo) != nullptr; }},
        {"semanal", [&](auto& m, auto& f) { return m.ObterRegistrosSemanal(f, saldo) != nullptr; }},
        {"previsões", [](auto& m, auto& f) { return m.ObterPrevisoes(f) != nullptr; }},
        {"receber", [](auto& m, auto& f) { return m.ObterCarteiraReceber(f) != nullptr; }},
        {"receber retroativa", [](auto& m, auto& f) { return m.ObterCarteiraReceberRetroativa(f) != nullptr; }},
        {"pagar", [](auto& m, auto& f) { return m.ObterCarteiraPagar(f) != nullptr; }},
        {"pagar retroativa", [](auto& m, auto& f) { return m.ObterCarteiraPagarRetroativa(f) != nullptr; }},
    };
    // Runs each option against each view, 11 by 7, with a new filter every time.
    for (const auto& [nome, ajusta] : opcoes)
        for (const auto& [visao, obtem] : visoes) {
            auto f = Janeiro();
            ajusta(*f);
            caixas->Clear();
            EXPECT_TRUE(obtem(mapa, f)) << visao << " " << nome;
            EXPECT_EQ(caixas->Boxes().size(), 0u) << visao << " " << nome;
        }
    // The balance query takes its arguments by non-const reference, so the store, the list and the
    // kind each need a variable of their own.
    for (const char* tipo : {"Saldo", "Saldo Conciliado", "Saldo Futuro"}) {
        int32_t empresa = 4;
        auto portadores = Codigos({"1", "3"});
        std::string t = tipo;
        caixas->Clear();
        EXPECT_NE(mapa.ObterSaldosPortadores(empresa, portadores, t), nullptr) << tipo;
        EXPECT_EQ(caixas->Boxes().size(), 0u) << tipo;
    }
}

// --- Bearers ---

class Portadores : public FluxoCaixa {
protected:
    void SetUp() override {
        FluxoCaixa::SetUp();
        // The base SetUp has already inserted bearers 1 and 2, so they are removed before the
        // codes are used again. The starting balances are chosen to show who is recomputed: 77 and
        // 3 on bearer 3 must survive, while 9 and 9 on bearer 4, which has no entries, must become
        // 0.
        Db().Exec("DELETE FROM banco; DELETE FROM replicacao; "
                  "INSERT INTO banco (codigo, nome, previsao_inativa, saldo_todos_lancamentos, saldo, "
                  "saldo_conciliado) VALUES (1, 'Cofre', 0, 1, 0, 0), (2, 'Banco', 0, 0, 0, 0), "
                  "(3, 'Fora', 1, 1, 77, 3), (4, 'Parado', 0, 1, 9, 9)");
        int n = 0;
        // The counter is captured by reference and raised on each call, giving every entry its own
        // identifier.
        auto mov = [&](int empresa, int banco, const char* data, const char* cd, int historico, int especie,
                       const char* conciliado, double valor) {
            Db().Exec("INSERT INTO movimento_caixa_geral (codigo_empresa, numero_identificador, codigo_banco, data, "
                      "credito_ou_debito, codigo_historico, especie, conciliado, valor) VALUES (" +
                      std::to_string(empresa) + ", " + std::to_string(++n) + ", " + std::to_string(banco) + ", '" +
                      data + "', '" + cd + "', " + std::to_string(historico) + ", " + std::to_string(especie) +
                      ", '" + conciliado + "', " + std::to_string(valor) + ")");
        };
        // Bearer 1 counts every entry but history 5.
        mov(3, 1, "2024-01-10", "C", 1, 4, "N", 100);
        // History 8 counts for bearer 1, whose saldo_todos_lancamentos is 1; the same history is
        // left out for bearer 2 below.
        mov(3, 1, "2024-01-11", "C", 8, 4, "N", 50);
        mov(3, 1, "2024-01-12", "D", 2, 1, "N", 30);
        mov(3, 1, "2024-01-12", "C", 5, 1, "N", 20);
        mov(3, 1, "2024-01-18", "C", 1, 1, "N", 1000);  // tomorrow
        mov(4, 1, "2024-01-12", "C", 1, 1, "N", 500);   // another store
        // A reconciled entry goes to saldo_conciliado alone. Bearer 1 thus ends with saldo 100 +
        // 50 - 30 = 120 and saldo_conciliado 40.
        mov(3, 1, "2024-01-13", "C", 1, 1, "S", 40);
        // Bearer 2 counts species 1 and 100 only, and leaves out history 8 too.
        mov(3, 2, "2024-01-10", "C", 1, 1, "N", 100);
        mov(3, 2, "2024-01-10", "C", 1, 4, "N", 70);
        mov(3, 2, "2024-01-10", "C", 8, 100, "N", 60);
        // With the 70 of species 4 and the 60 of history 8 left out, bearer 2 ends at 100 - 250.25
        // = -150.25.
        mov(3, 2, "2024-01-11", "D", 2, 100, "N", 250.25);
        // Bearer 3 is out of the forecasts: its entries are never summed.
        mov(3, 3, "2024-01-10", "C", 1, 1, "N", 1);
    }

    // Asks for store 3 and, unless told otherwise, all four bearers. The copies are needed because
    // the mapper takes its arguments by non-const reference.
    std::shared_ptr<cDPSaldoPortadores> Saldos(const std::string& tipo,
                                               std::shared_ptr<rt::Collection> escolhidos = Codigos({"1", "2", "3", "4"})) {
        int32_t empresa = 3;
        std::string t = tipo;
        return mapa.ObterSaldosPortadores(empresa, escolhidos, t);
    }

    // SaldoNormal carries whichever kind of balance was asked for, so the same text serves all
    // three kinds. The total comes after the equals sign.
    static std::string Texto(const cDPSaldoPortadores& s) {
        std::string r;
        for (int32_t i = 1; i <= s.Portadores->Count(); ++i) {
            auto p = s.Portadores->ItemAs<cDPPortador>(rt::Variant(std::to_string(i)));
            r += (r.empty() ? "" : " | ") + std::to_string(p->Codigo) + " " + p->NomeBanco + ":" +
                 Numero(p->SaldoNormal.ToDouble());
        }
        return r + " = " + Numero(s.SaldoTotal);
    }
};

TEST_F(Portadores, RecalculaOsSaldosEDevolveOTipoPedido) {
    auto saldo = Saldos("Saldo");
    ASSERT_NE(saldo, nullptr);
    // Reads the table itself to show that the call stored the new balances and did not just return
    // them.
    EXPECT_EQ(Linhas("SELECT codigo, saldo, saldo_conciliado FROM banco ORDER BY codigo"),
              "1,120.00,40.00|2,-150.25,0.00|3,77.00,3.00|4,0.00,0.00");
    // Bearer 3 is not recomputed but is still returned when chosen, with its stored 77, and it
    // enters the total: 120 - 150.25 + 77 + 0 = 46.75.
    EXPECT_EQ(Texto(*saldo), "1 Cofre:120.00 | 2 Banco:-150.25 | 3 Fora:77.00 | 4 Parado:0.00 = 46.75");

    auto conciliado = Saldos("Saldo Conciliado");
    ASSERT_NE(conciliado, nullptr);
    EXPECT_EQ(Texto(*conciliado), "1 Cofre:40.00 | 2 Banco:0.00 | 3 Fora:3.00 | 4 Parado:0.00 = 43.00");

    // The future balance is the sum of both stored ones: 120 + 40 = 160 and 77 + 3 = 80. The
    // bearers come back by code although the list named 3 first.
    auto futuro = Saldos("Saldo Futuro", Codigos({"3", "1"}));
    ASSERT_NE(futuro, nullptr);
    EXPECT_EQ(Texto(*futuro), "1 Cofre:160.00 | 3 Fora:80.00 = 240.00");
}

TEST_F(Portadores, GravacaoReplicadaComPontoDecimal) {
    prps.CompartilharItem("3", int32_t{1});
    ASSERT_NE(Saldos("Saldo"), nullptr);
    const auto descricoes = Descricoes("replicacao");
    ASSERT_EQ(descricoes.size(), 6u);  // two updates for each of the three bearers recomputed
    // Indexes count from 0 and bearer 1 filled the first two, so 2 and 3 belong to bearer 2. The
    // number needs a decimal point, because a comma would split it in the SQL text. A balance of 0
    // is written as well.
    EXPECT_EQ(descricoes[2], "UPDATE banco SET saldo = -150.2500000 WHERE codigo = '2'");
    EXPECT_EQ(descricoes[3], "UPDATE banco SET saldo_conciliado = 0.0000000 WHERE codigo = '2'");
}

// Recomputing does not depend on the bearers chosen: with none chosen the result is empty, yet
// bearer 1 is stored at 120.
TEST_F(Portadores, ListaVaziaRecalculaEDevolveNenhum) {
    auto s = Saldos("Saldo", std::make_shared<rt::Collection>());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Texto(*s), " = 0.00");
    EXPECT_EQ(Valor("SELECT saldo FROM banco WHERE codigo = 1"), "120.00");
    EXPECT_EQ(caixas->Boxes().size(), 0u);
}

// The bearer list leaves out bearer 3, which is out of the forecasts. The receivable types go in
// as 2 then 1 and must come back as 1 then 2.
TEST_F(Portadores, ListasDaTela) {
    Db().Exec("INSERT INTO tipo_documento (codigo, descricao) VALUES (2, 'B'), (1, 'A'); "
              "INSERT INTO tipo_documento_pagar (codigo, descricao) VALUES (7, 'ALUGUEL')");
    auto texto = [](const std::shared_ptr<rt::Collection>& col) {
        std::string r;
        // The test of col in the loop condition turns a null list into empty text, which then
        // fails the comparison instead of crashing.
        for (int32_t i = 1; col && i <= col->Count(); ++i) {
            auto o = col->ItemAs<cDPObjetoGenerico>(rt::Variant(std::to_string(i)));
            r += (r.empty() ? "" : ",") + o->Codigo + " " + o->Descricao;
        }
        return r;
    };
    EXPECT_EQ(texto(mapa.ObterPortadores()), "1 Cofre,2 Banco,4 Parado");
    EXPECT_EQ(texto(mapa.ObterTiposDocumentosReceber()), "1 A,2 B");
    EXPECT_EQ(texto(mapa.ObterTiposDocumentosPagar()), "7 ALUGUEL");
}

}  // namespace

/*
 * Runs cMapMovimentoCaixaDiario against a database: rows go in as plain SQL, the mapper is called,
 * and its lists, sums and texts are compared with fixed results. The fixture empties the tables
 * before each test and loads a few document types, histories and one account, so no figure depends
 * on what an earlier test left. Small helpers write a movement, build a report request and turn a
 * collection into a string of ids, which checks content and order at once. Rows go in under store
 * 3, mainly for register 4 on 15/01/2024, and the ones that differ show what a filter leaves out.
 * The last test makes the calls twice, the second time with another store's rows present.
 */
#include <mappers/relatorios/caixa/cMapMovimentoCaixaDiario.h>

#include <mappers/testing/MapeadoresTest.h>

#include <domain/caixa/cDPCaixa.h>
#include <domain/caixa/cDPMovimentoCaixaDiario.h>
#include <domain/caixa/dtoRelatorioCaixaDiario.h>

#include <core/cColecaoMetaDados.h>
#include <core/cCondicao.h>

#include <rt/Convert.h>
#include <rt/Date.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Op = cCondicao::Operador;
using Como = cCondicao::Comparacao;

// Shared ground for the tests below. The base class supplies the connection and its level counter;
// this class adds known table contents, a fresh mapper for each test and the helpers.
class CaixaDiario : public MapeadoresTest {
protected:
    void SetUp() override {
        MapeadoresTest::SetUp();
        // The third column of tipo_documento is the kind that the sums and the sales on credit
        // select by: code 5 has kind 3, code 6 kind 1, code 15 kind 0 and code 22 kind 2. Changing
        // a kind here changes the expected totals of several tests.
        Db().Exec("DELETE FROM movimento_caixa; DELETE FROM abertura_caixa; DELETE FROM saldo_caixa; "
                  "DELETE FROM tipo_documento; DELETE FROM tipo_documento_pagar; DELETE FROM historico_padrao; "
                  "DELETE FROM plano_conta; "
                  "INSERT INTO tipo_documento (codigo, descricao, tipo) VALUES (5, '05-CHEQUE PRE', 3), "
                  "(6, '06-DINHEIRO', 1), (15, '15 - BOLETO', 0), (22, '22-CARTAO', 2); "
                  "INSERT INTO historico_padrao (codigo, nome) VALUES (1, 'SUPRIMENTO'), (9, 'VENDA'); "
                  "INSERT INTO plano_conta (conta, nome, conta_reduzida) VALUES ('1120', 'CAIXA DIÁRIO', 12)");
        mapa = std::make_unique<cMapMovimentoCaixaDiario>();
    }
    void TearDown() override {
        // The mapper goes before the base teardown because a live mapper holds one level of the
        // connection, as the constructor test shows; the level must be given back while the
        // fixture still has its connection.
        mapa.reset();
        MapeadoresTest::TearDown();
    }

    // One movement of register 4 on 15/01/2024; extra columns and values
    // (each list starting with ", ") for the others.
    void Mov(int id, const std::string& cd, int historico, int especie, double valor, int movimento = 0,
             const std::string& colunas = "", const std::string& valores = "") {
        // A movimento of 0 stands for "same as id", so a test that doesn't care gets a distinct
        // movement number per row. The text is joined straight into the statement, so colunas and
        // valores must name and fill the same number of columns. std::to_string writes six
        // decimals, which keeps 100.004 as 100.004000 for the rounding checks.
        Db().Exec("INSERT INTO movimento_caixa (empresa, data, numero_identificador, caixa, credito_ou_debito, "
                  "codigo_historico, especie, valor, numero_do_movimento" + colunas + ") VALUES (3, '2024-01-15', " +
                  std::to_string(id) + ", 4, '" + cd + "', " + std::to_string(historico) + ", " +
                  std::to_string(especie) + ", " + std::to_string(valor) + ", " +
                  std::to_string(movimento ? movimento : id) + valores + ")");
    }

    // The request starts with no opening, no period and no credit species chosen here; tests set
    // those fields on the returned object, which they own.
    std::shared_ptr<dtoRelatorioCaixaDiario> Pedido(uint8_t tipo = 0) {
        auto d = std::make_shared<dtoRelatorioCaixaDiario>();
        d->CodigoCaixa = 4;
        d->Data = rt::DateSerial(2024, 1, 15);
        d->TipoRelatorio = tipo;
        return d;
    }

    // The numero_identificador of each movement, in collection order.
    static std::string Ids(const std::shared_ptr<rt::Collection>& col) {
        // Items are fetched by the text keys "1", "2" and so on, so this also fails if the mapper
        // stops keying its collections by position. A null collection gives an empty string, the
        // same as an empty one.
        std::string r;
        for (int32_t i = 1; col && i <= col->Count(); ++i)
            r += (r.empty() ? "" : ",") +
                 std::to_string(col->ItemAs<cDPMovimentoCaixaDiario>(rt::Variant(std::to_string(i)))->NumeroIdentificador);
        return r;
    }

    std::string Relatorio(const std::shared_ptr<dtoRelatorioCaixaDiario>& d, bool canceladas = false) {
        auto col = std::make_shared<rt::Collection>();
        bool c = canceladas;
        // A refusal by the mapper reads "<falso>", so it can't be mistaken for a successful call
        // that listed nothing.
        if (!mapa->ObtenhaMovimentoRelatorio(d, col, c)) return "<falso>";
        return Ids(col);
    }

    std::unique_ptr<cMapMovimentoCaixaDiario> mapa;  // made once the host's properties are shared
};

TEST_F(CaixaDiario, ConstrutorEDestrutorSeguramUmNivelDaConexao) {
    // The fixture's own mapper already holds a level at this point, so the test compares with the
    // level found, not with a fixed number.
    const int16_t antes = Nivel();
    {
        cMapMovimentoCaixaDiario outro;
        EXPECT_EQ(Nivel(), antes + 1);
    }
    EXPECT_EQ(Nivel(), antes);
}

// Species are described in two ways, by the mapper's member and by a rule inside the SQL, and the
// two don't agree for every pair. History 10 with species 101 gives CHQ.VISTA/OP from the member
// and CHQ.VISTA from the SQL, so each case carries both texts and neither can stand in for the
// other.
TEST_F(CaixaDiario, DescricaoDaEspeciePeloMembroEPelaRegraSql) {
    struct Caso {
        int historico, especie;
        const char* membro;
        const char* sql;
    };
    const std::vector<Caso> casos = {
        {9, 100, "DINHEIRO", "DINHEIRO"},   {10, 101, "CHQ.VISTA/OP", "CHQ.VISTA"},
        {11, 102, "CANCELADO", "CANCELADO"}, {9, 103, "OUTRAS", "OUTRAS"},
        {9, 104, "DEVOLUCAO", "DEVOLUCAO"},  {12, 100, "DINHEIRO", ""},  // the member takes 12 as a sale
        {9, 5, "CHEQUE PRE", "HEQUE PRE"},   {9, 15, "BOLETO", " BOLETO"},
        {9, 99, "", ""},                     {1, 0, "NENHUM", "NENHUM"},
        {1, 4, "CARTÃO", "CARTÃO"},          {2, 5, "DEPÓSITO", "DEPÓSITO"},
        {3, 9, "ORDEM PGTO.", "ORDEM PGTO."}, {4, 11, "VALE COMPRA", "VALE COMPRA"},
        {12, 12, "", "CANCELADO"},           {1, 13, "", ""},
    };
    // All cases share movement number 50, so one condition selects the whole table of cases, while
    // the identifiers run from 1 in case order.
    for (size_t i = 0; i < casos.size(); ++i)
        Mov(static_cast<int>(i + 1), "C", casos[i].historico, casos[i].especie, 1, 50);

    auto porMembro = std::make_shared<rt::Collection>();
    auto condicao = cMapeador::Igual("MC.numero_do_movimento", 50);
    // The order by identifier is what lets position i + 1 in either collection be matched with
    // casos[i]; without it the comparison would depend on the order in which the database returns
    // rows.
    condicao = cColecaoMetaDados::OrdenadaFixa(condicao, "MC.numero_identificador");
    // The movement number passed is 0, which no row has: the rows come from the condition given.
    ASSERT_TRUE(mapa->ObtenhaMovimentoCaixaDiario(0, porMembro, condicao));
    auto porSql = std::make_shared<rt::Collection>();
    ASSERT_TRUE(mapa->ObtenhaMovimentoCaixaDiarioPorEspecie(porSql, condicao));
    // Counts are asserted before the loop, since it fetches by key and a short collection would
    // have no item to compare.
    ASSERT_EQ(porMembro->Count(), static_cast<int32_t>(casos.size()));
    ASSERT_EQ(porSql->Count(), static_cast<int32_t>(casos.size()));
    for (size_t i = 0; i < casos.size(); ++i) {
        const auto chave = rt::Variant(std::to_string(i + 1));
        EXPECT_EQ(porMembro->ItemAs<cDPMovimentoCaixaDiario>(chave)->DescricaoEspecie, casos[i].membro)
            << casos[i].historico << "/" << casos[i].especie;
        EXPECT_EQ(porSql->ItemAs<cDPMovimentoCaixaDiario>(chave)->DescricaoEspecie, casos[i].sql)
            << casos[i].historico << "/" << casos[i].especie;
        // The species goes first and the history second, the reverse of the fields in Caso. Both
        // are int16_t, so swapping them would still compile.
        int16_t e = static_cast<int16_t>(casos[i].especie), h = static_cast<int16_t>(casos[i].historico);
        EXPECT_EQ(mapa->ObtenhaDescricaoEspecie(e, h), casos[i].membro);
    }
}

TEST_F(CaixaDiario, CondicaoVaziaListaOMovimentoEVoltaAoChamador) {
    // Row 1 lacks a client and an issue date and has empty notes and a padded complement; row 2
    // points to account 9999, which the chart of accounts doesn't have; row 3 belongs to movement
    // 31 and must stay out of the first list.
    Db().Exec("INSERT INTO movimento_caixa (empresa, data, numero_identificador, caixa, credito_ou_debito, "
              "codigo_historico, especie, valor, numero_do_movimento, numero_da_conta, nome_do_cliente, "
              "complemento_historico, data_de_emissao, observacoes) VALUES "
              "(3, '2024-01-15', 1, 4, 'C', 9, 100, 10.5, 30, '1120', NULL, '  VENDA 30  ', NULL, ''), "
              "(3, '2024-01-15', 2, 4, 'C', 1, 1, 7, 30, '9999', 'Ana', NULL, '2024-01-14', 'obs'), "
              "(3, '2024-01-15', 3, 4, 'C', 1, 1, 7, 31, NULL, NULL, NULL, NULL, NULL)");
    auto col = std::make_shared<rt::Collection>();
    std::shared_ptr<cCondicao> condicao;
    ASSERT_TRUE(mapa->ObtenhaMovimentoCaixaDiario(30, col, condicao));
    ASSERT_NE(condicao, nullptr);
    // The mapper writes the condition it built back into the caller's empty pointer. A caller that
    // reuses the pointer for another movement therefore keeps the first filter unless it clears
    // it.
    EXPECT_EQ(condicao->Sql(), "numero_do_movimento = 30");
    ASSERT_EQ(col->Count(), 2);
    std::string linhas;
    for (int32_t i = 1; i <= 2; ++i) {
        auto m = col->ItemAs<cDPMovimentoCaixaDiario>(rt::Variant(std::to_string(i)));
        EXPECT_EQ(m->ChaveColecao, i);
        // The complement follows a rule of its own: its spaces are trimmed, and a null one reads
        // as empty text, where a null client reads "0". Joining the fields with bars makes one
        // comparison cover both rows.
        linhas += std::to_string(m->NumeroIdentificador) + ":" + m->NomeCliente + "|" + m->DescricaoHistorico + "|" +
                  m->NomeContaContabil + "|" + m->ComplementoHistorico + "|" + m->Observacoes + "|" +
                  (m->DataEmissao.IsZero() ? "sem data" : "com data") + "|" + std::to_string(m->Valor.ToDouble()) + ";";
    }
    // Null or empty null-safe texts read "0"; the names come from the
    // history and the chart of accounts.
    EXPECT_EQ(linhas, "1:0|VENDA|CAIXA DIÁRIO|VENDA 30|0|sem data|10.500000;2:Ana|SUPRIMENTO|0||obs|com data|7.000000;");

    // Given again, the caller's condition is used as it is.
    auto outra = std::make_shared<rt::Collection>();
    // The number says 30 and the condition says 31; getting row 3 back proves that the condition
    // wins.
    auto de31 = cMapeador::Igual("numero_do_movimento", 31);
    ASSERT_TRUE(mapa->ObtenhaMovimentoCaixaDiario(30, outra, de31));
    EXPECT_EQ(Ids(outra), "3");
    // No row: False and no report.
    auto nenhum = std::make_shared<rt::Collection>();
    std::shared_ptr<cCondicao> vazia;
    EXPECT_FALSE(mapa->ObtenhaMovimentoCaixaDiario(99, nenhum, vazia));
    EXPECT_EQ(caixas->Boxes().size(), 0u);
}

TEST_F(CaixaDiario, OrdemPeloTipoDeRelatorio) {
    // id, credit or debit, history, species, client, account
    Db().Exec("INSERT INTO movimento_caixa (empresa, data, numero_identificador, caixa, credito_ou_debito, "
              "codigo_historico, especie, valor, numero_do_movimento, codigo_do_cliente, numero_da_conta) VALUES "
              "(3, '2024-01-15', 1, 4, 'C', 9, 100, 10, 30, 1, '3'), "
              "(3, '2024-01-15', 2, 4, 'C', 1, 1, 10, 10, 3, '1'), "
              "(3, '2024-01-15', 3, 4, 'D', 2, 4, 10, 20, 2, '2')");
    // Type 0 puts the two credits before the debit. Type 1 gives 1,3,2, the rows by ascending
    // client code, and type 2 gives 2,3,1, the rows by ascending account. For types 3 and 4 just
    // the length is checked: three one-digit ids and two commas make 5 characters.
    struct Caso {
        uint8_t tipo;
        const char* ordem;
    };
    for (const Caso& c : {Caso{0, "2,1,3"}, Caso{1, "1,3,2"}, Caso{2, "2,3,1"}, Caso{5, "3,2,1"}})
        EXPECT_EQ(Relatorio(Pedido(c.tipo)), c.ordem) << int(c.tipo);
    // Layouts without an ordering still list every movement.
    for (uint8_t tipo : {3, 4}) EXPECT_EQ(Relatorio(Pedido(tipo)).size(), 5u) << int(tipo);
}

TEST_F(CaixaDiario, RelatorioDeixaForaCreditoEscolhidoHistoricosEOutrosCaixas) {
    Db().Exec("INSERT INTO abertura_caixa (empresa, pk_aberturacaixa, caixa, data_abertura) "
              "VALUES (3, 70, 4, '2024-01-15')");
    Mov(1, "C", 9, 100, 10);
    Mov(2, "C", 9, 7, 10);   // the credit species left out
    Mov(3, "C", 8, 1, 10);   // a closing transfer
    Mov(4, "C", 5, 1, 10);
    Mov(5, "D", 12, 100, 10);  // a cancellation
    Mov(6, "D", 2, 1, 10);
    Mov(7, "D", 12, 100, 10);
    // Rows 5 and 7 are both cancellations of the same register and day, but only 5 is tied to the
    // opening. That is why the cancelled list reads "5,7" by day and "5" by opening.
    Db().Exec("UPDATE movimento_caixa SET fk_aberturacaixa = 70 WHERE numero_identificador IN (1, 5, 6)");
    // Row 8 differs from row 1 in its register and row 9 in its day, so each tests one filter
    // alone: row 9 enters once the period reaches the 16th, row 8 once the register no longer
    // counts.
    Db().Exec("INSERT INTO movimento_caixa (empresa, data, numero_identificador, caixa, credito_ou_debito, "
              "codigo_historico, especie, valor, numero_do_movimento) VALUES (3, '2024-01-15', 8, 5, 'C', 9, 100, 1, 8), "
              "(3, '2024-01-16', 9, 4, 'C', 9, 100, 1, 9)");
    auto d = Pedido();
    d->CodigoCredito = 7;
    EXPECT_EQ(Relatorio(d), "1,6");
    EXPECT_EQ(Relatorio(d, true), "5,7");
    d->PKAberturaCaixa = 70;  // the opening instead of the register's day
    EXPECT_EQ(Relatorio(d), "1,6");
    EXPECT_EQ(Relatorio(d, true), "5");
    // The opening is cleared first so that the period is what selects the rows; row 9 has no
    // opening and could not show up through number 70.
    d->PKAberturaCaixa = 0;
    d->PorPeriodo = true;
    d->DataFinal = rt::DateSerial(2024, 1, 16);
    EXPECT_EQ(Relatorio(d), "1,6,9");

    // The period list: every register, both sides, history 12 included.
    auto col = std::make_shared<rt::Collection>();
    ASSERT_TRUE(mapa->ObtenhaMovimentoRelatorioPorPeriodo(d, col));
    // Rows come by day, with credits before debits within the 15th, and row 9 of the 16th closes
    // the list. Rows 2, 3 and 4 stay out here too.
    EXPECT_EQ(Ids(col), "1,8,6,5,7,9");
}

// The sum adds amounts without regard to their side: 100.004 + 50 + 30 + 20 = 200.004, with the
// debit of 20 added and not taken away. A caller that wants one side has to pass a filter, as the
// credit case does to get 180.
TEST_F(CaixaDiario, ValorDeUmCaixaEUmDiaPorHistoricoDocumentoEFiltro) {
    Db().Exec("INSERT INTO abertura_caixa (empresa, pk_aberturacaixa, caixa, data_abertura) "
              "VALUES (3, 70, 4, '2024-01-15')");
    Mov(1, "C", 9, 5, 100.004);   // a cheque (kind 3) sale
    Mov(2, "C", 9, 100, 50);
    Mov(3, "C", 1, 1, 30, 0, ", tipo_documento", ", 22");
    Mov(4, "D", 2, 1, 20);
    Db().Exec("UPDATE movimento_caixa SET fk_aberturacaixa = 70 WHERE numero_identificador IN (1, 2)");
    // A large amount on the next day: if DataFinal widened the sum, the first case would read 1200
    // instead of 200.
    Db().Exec("INSERT INTO movimento_caixa (empresa, data, numero_identificador, caixa, credito_ou_debito, "
              "codigo_historico, especie, valor, numero_do_movimento) VALUES (3, '2024-01-16', 9, 4, 'C', 9, 5, 1000, 9)");
    auto d = Pedido();
    d->DataFinal = rt::DateSerial(2024, 1, 16);  // the sum covers the report's day only
    struct Caso {
        bool especie, documento;
        int16_t tipo;
        std::vector<int32_t> historicos;
        std::shared_ptr<cCondicao> filtro;
        int32_t abertura;
        double valor;
    };
    const auto credito = cColecaoMetaDados::CondicaoFixa("MC.credito_ou_debito", Op::Igual, Como::Texto, "C");
    // If the quote inside the value closed the SQL literal, the OR would hold for every row and
    // the sum could not be 0.
    const auto aspas = cColecaoMetaDados::CondicaoFixa("MC.credito_ou_debito", Op::Igual, Como::Texto, "C' OR 'x'='x");
    const std::vector<Caso> casos = {
        {false, false, 0, {}, nullptr, 0, 200},  // 200.004 rounded to the cent
        {false, false, 0, {9, 10, 11}, nullptr, 0, 150},
        {false, false, 0, {}, credito, 0, 180},
        {false, false, 0, {}, aspas, 0, 0},  // the value is a literal, never SQL
        {true, true, 3, {}, nullptr, 0, 100},
        {false, true, 2, {}, nullptr, 0, 30},  // by the movement's document type
        {false, false, 0, {}, nullptr, 70, 150},
    };
    for (size_t i = 0; i < casos.size(); ++i) {
        // The arguments are copied out of the const case before the call, so a value the mapper
        // assigned to one of them would not change the table; the condition object itself is still
        // shared through its pointer.
        const Caso& c = casos[i];
        bool e = c.especie, doc = c.documento;
        int16_t tipo = c.tipo;
        auto hist = c.historicos;
        auto filtro = c.filtro;
        d->PKAberturaCaixa = c.abertura;
        EXPECT_DOUBLE_EQ(mapa->ObtenhaValorCaixa(d, e, doc, tipo, hist, filtro).ToDouble(), c.valor) << i;
    }
    EXPECT_EQ(caixas->Boxes().size(), 0u);
}

TEST_F(CaixaDiario, SaldoAnteriorMenorOuIgualComCaixaAbertoEMenorComFechado) {
    // An hora_fechamento of '0' marks the register as open. The 999 of the 16th lies after the day
    // asked for and must not appear in any result.
    Db().Exec("INSERT INTO saldo_caixa (caixa, data, saldo, empresa) VALUES (4, '2024-01-14', 30, 3), "
              "(5, '2024-01-14', 20, 3), (4, '2024-01-15', 80.126, 3), (4, '2024-01-16', 999, 3); "
              "INSERT INTO abertura_caixa (empresa, caixa, data_abertura, hora_fechamento) "
              "VALUES (3, 4, '2024-01-15', '0')");
    rt::Date dia = rt::DateSerial(2024, 1, 15);
    std::shared_ptr<cCondicao> todos;
    auto doCaixa4 = cMapeador::Igual("caixa", 4);
    // The balance is the sum of the latest date that qualifies, not the latest of each register:
    // 80.126 of the 15th becomes 80.13, and register 5's 20 of the 14th is not added.
    EXPECT_EQ(mapa->ObtenhaSaldoAnterior(dia, todos).ToString(), "80.13");  // open: the day itself counts
    EXPECT_EQ(mapa->ObtenhaSaldoAnterior(dia, doCaixa4).ToString(), "80.13");
    Db().Exec("UPDATE abertura_caixa SET hora_fechamento = '18:30:00'");
    // With the 15th excluded, the latest date is the 14th and both registers have a balance there:
    // 30 + 20 = 50, or 30 for register 4 alone.
    EXPECT_EQ(mapa->ObtenhaSaldoAnterior(dia, todos).ToString(), "50");  // closed: earlier days only
    EXPECT_EQ(mapa->ObtenhaSaldoAnterior(dia, doCaixa4).ToString(), "30");
    rt::Date antes = rt::DateSerial(2024, 1, 1);
    EXPECT_EQ(mapa->ObtenhaSaldoAnterior(antes, todos).ToString(), "0");
}

TEST_F(CaixaDiario, VendasAPrazoDaAbertura) {
    Db().Exec("INSERT INTO abertura_caixa (empresa, pk_aberturacaixa, caixa, data_abertura) "
              "VALUES (3, 70, 4, '2024-01-15'), (3, 71, 4, '2024-01-15')");
    // A row counts when its history is a sale and its document type is of a credit kind, so 1200.5
    // + 34 = 1234.5. Row 6 has the same species as row 1 and is left out by its history alone.
    Mov(1, "C", 9, 5, 1200.5);  // cheque on term: on credit
    Mov(2, "C", 10, 22, 34);    // card: on credit
    Mov(3, "C", 9, 100, 50);    // cash
    Mov(4, "C", 9, 101, 50);    // cheque on sight
    Mov(5, "C", 9, 6, 50);      // a document type of kind 1
    Mov(6, "C", 1, 5, 50);      // not a sale
    Db().Exec("UPDATE movimento_caixa SET fk_aberturacaixa = 70");
    auto d = Pedido();
    d->PKAberturaCaixa = 70;
    // The result is compared as text, with a point for thousands and a comma for cents; an opening
    // without movements gives "0,00", not an empty text.
    EXPECT_EQ(rt::CStr(mapa->ObterVendasPrazo(d)), "1.234,50");
    d->PKAberturaCaixa = 71;
    EXPECT_EQ(rt::CStr(mapa->ObterVendasPrazo(d)), "0,00");
}

TEST_F(CaixaDiario, TotalGeralVendasEntradasMenosSaidasSemGavetaNemCancelamentos) {
    Db().Exec("INSERT INTO abertura_caixa (empresa, pk_aberturacaixa, caixa, data_abertura, gaveta_inicial) VALUES "
              "(3, 70, 4, '2024-01-15', 100), (3, 71, 6, '2024-01-15', 250)");
    // What counts is 100 + 40.005 + 30 - 20 = 150.005, expected as 150.0. The drawer of 100 given
    // in the request must not raise it, and rows 5, 6 and 7 must not move it.
    Mov(1, "C", 9, 100, 100);
    Mov(2, "C", 9, 5, 40.005);
    Mov(3, "C", 3, 1, 30);
    Mov(4, "D", 2, 1, 20);
    Mov(5, "D", 4, 11, 7);   // a purchase voucher leaving stays out
    Mov(6, "D", 12, 100, 15);  // a cancellation
    Mov(7, "C", 8, 0, 500);    // a closing transfer
    Db().Exec("UPDATE movimento_caixa SET fk_aberturacaixa = 70");
    auto d = Pedido();
    d->GavetaInicial = rt::Currency(100);
    EXPECT_DOUBLE_EQ(rt::CDbl(mapa->ObterTotalGeral(d)), 150.0);
    d->PKAberturaCaixa = 70;
    EXPECT_DOUBLE_EQ(rt::CDbl(mapa->ObterTotalGeral(d)), 150.0);
    // An opening with only its initial drawer.
    d->PKAberturaCaixa = 71;
    d->GavetaInicial = rt::Currency(250);
    EXPECT_DOUBLE_EQ(rt::CDbl(mapa->ObterTotalGeral(d)), 0.0);
    EXPECT_EQ(caixas->Boxes().size(), 0u);
}

TEST_F(CaixaDiario, AberturasDoPeriodoComTransferencias) {
    // Opening 71 is written before 70, so getting 70 first shows that the list is sorted and not
    // in order of insertion. Opening 72 falls after the period asked for.
    Db().Exec("INSERT INTO abertura_caixa (empresa, pk_aberturacaixa, caixa, codigo, nome_caixa, data_abertura, "
              "hora_abertura, data_fechamento, hora_fechamento, gaveta_inicial, gaveta_final) VALUES "
              "(3, 71, 5, 8, 'Bia', '2024-01-15', '13:00:00', NULL, '0', NULL, NULL), "
              "(3, 70, 4, 7, 'Ana', '2024-01-15', '08:00:00', '2024-01-15', '12:00:00', 100, 80), "
              "(3, 72, 4, 7, 'Ana', '2024-01-20', '08:00:00', NULL, '0', 10, 0)");
    Mov(1, "D", 8, 0, 300);
    Mov(2, "D", 8, 0, 20);
    Mov(3, "D", 8, 1, 5);  // not a species-0 transfer
    Db().Exec("UPDATE movimento_caixa SET fk_aberturacaixa = 70");
    rt::Date de = rt::DateSerial(2024, 1, 15), ate = rt::DateSerial(2024, 1, 16);
    auto col = mapa->ObterCaixas(de, ate);
    ASSERT_NE(col, nullptr);
    ASSERT_EQ(col->Count(), 2);
    auto a = col->ItemAs<cDPCaixa>(rt::Variant("1"));
    auto b = col->ItemAs<cDPCaixa>(rt::Variant("2"));
    EXPECT_EQ(std::to_string(a->PK) + " " + std::to_string(a->Terminal) + " " + std::to_string(a->CodigoFuncionario) +
                  " " + a->NomeFuncionario + " " + a->HoraAbertura + "-" + a->HoraFechamento,
              "70 4 7 Ana 08:00:00-12:00:00");
    EXPECT_EQ(a->DataFechamento, rt::DateSerial(2024, 1, 15));
    EXPECT_DOUBLE_EQ(a->GavetaInicial, 100);
    EXPECT_DOUBLE_EQ(a->GavetaFinal, 80);
    // The two species-0 transfers add up to 300 + 20 = 320; the 5 of species 1 is left out.
    EXPECT_DOUBLE_EQ(a->Transferencia, 320);
    EXPECT_EQ(b->PK, 71);
    // An opening not closed yet has a null closing date and null drawers, which read as a zero
    // date and 0; having no transfer also gives 0.
    EXPECT_TRUE(b->DataFechamento.IsZero());
    EXPECT_DOUBLE_EQ(b->GavetaInicial, 0);
    EXPECT_DOUBLE_EQ(b->Transferencia, 0);

    rt::Date vazio = rt::DateSerial(2024, 2, 1);
    // A period without openings gives a null pointer, not an empty collection, so callers must
    // test it before counting.
    EXPECT_EQ(mapa->ObterCaixas(vazio, vazio), nullptr);
}

// Another store of the database keeps its registers, openings and balances
// under the same numbers and dates: no list, sum or balance of the report
// counts them.
TEST_F(CaixaDiario, OutraLojaComOsMesmosCaixasFicaForaDeTudo) {
    Db().Exec("INSERT INTO abertura_caixa (empresa, pk_aberturacaixa, caixa, codigo, nome_caixa, data_abertura, "
              "hora_abertura, hora_fechamento, gaveta_inicial) VALUES (3, 70, 4, 7, 'Ana', '2024-01-15', '08:00:00', "
              "'0', 100); "
              "INSERT INTO saldo_caixa (caixa, data, saldo, empresa) VALUES (4, '2024-01-14', 30, 3)");
    Mov(1, "C", 9, 100, 100);
    Mov(2, "C", 9, 5, 40);
    Mov(3, "C", 3, 1, 30);
    Mov(4, "D", 2, 1, 20);
    Mov(5, "D", 12, 100, 15);
    Mov(6, "D", 8, 0, 300);
    Db().Exec("UPDATE movimento_caixa SET fk_aberturacaixa = 70");
    // Gathers the results into one string so that the same calls can be made before and after the
    // second store's rows exist. The request has no opening for the first calls and gets number 70
    // further down, which covers both ways of selecting.
    auto tudo = [&] {
        auto d = Pedido();
        d->GavetaInicial = rt::Currency(100);
        std::string r = "dia " + Relatorio(d) + " canceladas " + Relatorio(d, true) + " espécie " +
                        Relatorio(Pedido(5));
        auto periodo = std::make_shared<rt::Collection>();
        d->DataFinal = d->Data;
        mapa->ObtenhaMovimentoRelatorioPorPeriodo(d, periodo);
        auto movimento = std::make_shared<rt::Collection>();
        // This condition is separate from filtro because ObtenhaMovimentoCaixaDiario fills an
        // empty one; sharing it would narrow the sum and the balance that follow to movement 2.
        std::shared_ptr<cCondicao> vazia;
        mapa->ObtenhaMovimentoCaixaDiario(2, movimento, vazia);
        bool especie = false, documento = false;
        int16_t tipo = 0;
        std::vector<int32_t> historicos;
        std::shared_ptr<cCondicao> filtro;
        rt::Date dia = d->Data;
        r += " período " + Ids(periodo) + " movimento " + Ids(movimento) +
             " soma " + mapa->ObtenhaValorCaixa(d, especie, documento, tipo, historicos, filtro).ToString() +
             " anterior " + mapa->ObtenhaSaldoAnterior(dia, filtro).ToString() +
             " total " + rt::CStr(mapa->ObterTotalGeral(d));
        d->PKAberturaCaixa = 70;
        r += " a prazo " + rt::CStr(mapa->ObterVendasPrazo(d)) + " total da abertura " +
             rt::CStr(mapa->ObterTotalGeral(d));
        auto caixasDoDia = mapa->ObterCaixas(dia, dia);
        r += " aberturas " + std::to_string(caixasDoDia ? caixasDoDia->Count() : 0);
        if (caixasDoDia)
            r += " transferido " +
                 std::to_string(caixasDoDia->ItemAs<cDPCaixa>(rt::Variant("1"))->Transferencia);
        return r;
    };
    const std::string soDaLoja = tudo();
    // The first result is checked against fixed text, so the later comparison can't pass on two
    // equally wrong strings. The sum, for instance, is 100 + 40 + 30 + 20 + 15 + 300 = 505.
    EXPECT_EQ(soDaLoja,
              "dia 3,1,2,4 canceladas 5 espécie 3,1,4,2 período 3,1,2,4,5 movimento 2 soma 505 anterior 30 "
              "total 150 a prazo 40,00 total da abertura 150 aberturas 1 transferido 300.000000");
    // If the copied rows were counted, the sum would read 1010 and the openings 2.
    CopiaParaOutraLoja({"abertura_caixa", "saldo_caixa", "movimento_caixa"});
    EXPECT_EQ(tudo(), soDaLoja);
    EXPECT_EQ(caixas->Boxes().size(), 0u);
}

}  // namespace

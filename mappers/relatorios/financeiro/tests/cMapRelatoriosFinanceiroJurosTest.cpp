// Interest and fine of the open receivables on 10/03/2025: the store's
// settings (3 % a month, 2 % fine) or the client's own, simple or compound,
// counted from the extended due date; and the compound interest member.
#include "RelatoriosFinanceiroFixture.h"

#include <core/InstrucoesEnviadas.h>

namespace {

class JurosTest : public RelatoriosFinanceiroTest {};

// One pass of the table test: the settings, the changes to the title and the one figure expected
// from them.
struct CasoJuros {
    const char* nome;
    int modo;            // juros_composto; -1: no settings row
    const char* ajuste;  // of the title (due 01/02/2025 unless changed)
    // Zero stands for no rate of the client's own, and rate and fine are replaced separately: 6
    // with a fine of 0 gives 0.2 of interest plus the store's 2.
    double jurosCliente, multaCliente;
    // Interest and fine in one sum, since the report shows both in ValorJuros.
    double esperado;
};

TEST_F(JurosTest, JurosEMultaDoTituloAberto) {
    // On 100.00, 3 % a month is 0.10 a day, counted from the day after the due date, while the
    // fine is charged whole from the first late day. In compound mode the fine stays on the
    // original 100.00: 4.03 + 2, not 2 % of 104.03.
    const std::vector<CasoJuros> casos = {
        {"vence hoje", 0, "data_do_vencimento = '2025-03-10'", 0, 0, 0},
        {"vence amanhã", 0, "data_do_vencimento = '2025-03-11'", 0, 0, 0},
        {"um dia: um dia de juros e a multa inteira", 0, "data_do_vencimento = '2025-03-09'", 0, 0, 0.1 + 2},
        {"modo 2 como 0", 2, "data_do_vencimento = '2025-03-09'", 0, 0, 2.1},
        {"tipo 12 nunca", 0, "data_do_vencimento = '2025-01-09', tipo_de_documento = 12", 0, 0, 0},
        {"taxa do cliente", 0, "data_do_vencimento = '2025-03-09'", 6, 0, 0.2 + 2},
        {"multa do cliente", 0, "data_do_vencimento = '2025-03-09'", 0, 5, 0.1 + 5},
        {"10 dias simples", 0, "data_do_vencimento = '2025-02-28', saldo = 250", 0, 0, 2.5 + 5},
        {"10 dias compostos", 1, "data_do_vencimento = '2025-02-28'", 0, 0, 1 + 2},
        {"modo 3 como 1", 3, "data_do_vencimento = '2025-02-28'", 0, 0, 3},
        // 100 + 3 for the first 30 days, then 10 days on 103.
        {"40 dias compostos", 1, "data_do_vencimento = '2025-01-29'", 0, 0, 4.03 + 2},
        {"modo 5: nada", 5, "data_do_vencimento = '2025-01-09'", 0, 0, 0},
        {"prorrogado conta do prorrogado", 0, "data_do_vencimento = '2025-03-01', data_prorrogado = '2025-03-09'", 0, 0,
         2.1},
        {"sem configuração: só a taxa do cliente", -1, "data_do_vencimento = '2025-03-09'", 3, 0, 0.1},
        {"sem configuração e sem taxa: nada", -1, "data_do_vencimento = '2025-01-09'", 0, 0, 0},
        {"sem vencimento nem prorrogação: nada", 0, "data_do_vencimento = NULL, data_prorrogado = NULL", 0, 0, 0},
    };
    for (const auto& c : casos) {
        // Each pass starts without titles or settings, so the row found below can only be the one
        // it adds. The client's rates are rewritten each time because the previous case may have
        // set them.
        Db().Exec("DELETE FROM duplicata_receber; DELETE FROM dados_impressora; UPDATE cliente SET juros = " +
                  std::to_string(c.jurosCliente) + ", multa = " + std::to_string(c.multaCliente));
        // Mode -1 leaves the settings table empty, which is a different case from a row with rates
        // of zero.
        if (c.modo >= 0)
            Db().Exec("INSERT INTO dados_impressora (fk_empresa, juros_composto, juros_carteira, multa) VALUES (1, " +
                      std::to_string(c.modo) + ", 3, 2)");
        Receber(1, c.ajuste);
        auto f = Filtro();
        f->ComCredito = true;
        auto l = Linhas(mapa.ObterRelatorioFinanceiroReceber(f));
        ASSERT_EQ(l.size(), 1u) << c.nome;
        EXPECT_NEAR(l[0]->ValorJuros, c.esperado, 1e-9) << c.nome;
        // The total has to carry the same charge as ValorJuros, and equal the plain title where
        // nothing is charged.
        EXPECT_NEAR(l[0]->ValorTotal, l[0]->ValorTitulo + c.esperado, 1e-9) << c.nome;
    }
    // The title without a due date: printed without one, no error reported.
    auto f = Filtro();
    // Relies on the last case of the table: its title without dates is still stored, as only the
    // next pass would delete it. A case added after it would break these checks.
    const auto semVencimento = Linhas(mapa.ObterRelatorioFinanceiroReceber(f));
    ASSERT_EQ(semVencimento.size(), 1u);
    EXPECT_EQ(semVencimento[0]->Vencimento, "");
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(JurosTest, ConfiguracaoLidaUmaVezETotais) {
    Db().Exec("INSERT INTO dados_impressora (fk_empresa, juros_composto, juros_carteira, multa) VALUES (1, 0, 3, 2)");
    Receber(1, "data_do_vencimento = '2025-03-09'");                                          // 2.10
    Receber(2, "data_do_vencimento = '2025-02-28', saldo = 250, valor_do_vencimento = 250");  // 7.50
    Receber(3, "data_do_vencimento = '2025-04-01'");                                          // 0
    // Created after the INSERT above, whose text also names dados_impressora and would otherwise
    // be open to being counted.
    GravadorInstrucoes gravador;
    auto f = Filtro();
    auto r = mapa.ObterRelatorioFinanceiroReceber(f);
    ASSERT_NE(r, nullptr);
    int leituras = 0;
    // Each statement naming the table adds 1, so three titles must share a single read of the
    // settings.
    for (const auto& sql : gravador.Instrucoes()) leituras += sql.find("dados_impressora") != std::string::npos;
    EXPECT_EQ(leituras, 1);
    // The rows stream: the totals are the sums of the rows read so far, so
    // whole once every row was read.
    EXPECT_EQ(r->TotalizadorReceberAnalitico()->Quantidade, 0);
    // Count() takes the report through all its rows, so it has to come before the totals are
    // checked.
    ASSERT_EQ(r->Financeiro()->Count(), 3);
    const auto& t = *r->TotalizadorReceberAnalitico();
    // 2.10 + 7.50 + 0, on titles of 100, 250 and 100; the gross total is 450 + 9.60.
    EXPECT_NEAR(t.TotalJuros, 9.6, 1e-9);
    EXPECT_NEAR(t.TotalTitulo, 450, 1e-9);
    EXPECT_NEAR(t.TotalBruto, 459.6, 1e-9);
    EXPECT_EQ(t.TotalDesconto, 0);
    EXPECT_EQ(t.Quantidade, 3);

    // The grouped view charges no interest and does not negate credits.
    Receber(4, "tipo_de_documento = 4, data_do_vencimento = '2025-01-01'");
    f = Filtro(true, "Pendentes", "Sintético", "Tipo Documento");
    auto grupos = Linhas(mapa.ObterRelatorioFinanceiroReceber(f));
    ASSERT_EQ(grupos.size(), 2u);
    for (const auto& g : grupos) {
        // Titles 1 and 2 are late and were charged in the detailed view, yet their group shows
        // zero.
        EXPECT_EQ(g->ValorJuros, 0);
        EXPECT_GT(g->ValorTitulo, 0);
        EXPECT_EQ(g->ValorTotal, g->ValorTitulo);
    }
}

// No rows still gives a report with a totals object, not a null pointer.
TEST_F(JurosTest, SemLinhaRelatorioVazioETotaisZerados) {
    auto f = Filtro();
    auto r = mapa.ObterRelatorioFinanceiroReceber(f);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Financeiro()->Count(), 0);
    const auto& t = *r->TotalizadorReceberAnalitico();
    EXPECT_EQ(t.TotalJuros + t.TotalTitulo + t.TotalBruto + t.TotalDesconto, 0);
    EXPECT_EQ(t.Quantidade, 0);
}

TEST_F(JurosTest, JurosCompostosDoNucleo) {
    // With 0 as the last argument the result is the amount plus its interest: 10 days at 0.1 % on
    // 100 make 101.
    EXPECT_EQ(mapa.CalculaJurosCompostos(10, rt::Currency::FromDouble(0.1), rt::Currency(100), 0).ToString(), "101");
    // With 1 it is the interest alone: 3.00 for the first 30 days, then 10 days at 0.1 % on 103
    // make 1.03.
    EXPECT_EQ(mapa.CalculaJurosCompostos(40, rt::Currency::FromDouble(0.1), rt::Currency(100), 1).ToString(), "4.03");
}

}  // namespace

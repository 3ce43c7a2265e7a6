// The monthly sales and entries of the selected product, read from the
// real invoice tables on a fixed day (15 May 2024).
#include "AnaliseComprasTest.h"

namespace {

class SaidasMensaisTest : public AnaliseComprasTest {
protected:
    void SetUp() override {
        AnaliseComprasTest::SetUp();
        Produto("40", "PARAFUSO", 5);
        Produto("41", "PORCA", 5);
    }
    void Nota(const char* cabecalho, const char* itens, const char* coluna, const std::string& dia,
              const std::string& produto, double quantidade) {
        const std::string s = std::to_string(++sequencia);
        Db().Exec("INSERT INTO " + std::string(cabecalho) + " (empresa, sequencia, " + coluna + ") VALUES (3, " + s +
                  ", '" + dia + "')");
        Db().Exec("INSERT INTO " + std::string(itens) + " (pk_codigo, empresa, sequencia, " + coluna +
                  ", codigo_do_produto, quantidade) VALUES (" + s + ", 3, " + s + ", '" + dia + "', '" + produto +
                  "', " + std::to_string(quantidade) + ")");
    }
    void Venda(const std::string& dia, double q, const std::string& p = "40") {
        Nota("movimento_cabecalho_nota_fiscal_saida", "movimento_nota_fiscal_saida", "data_de_emissao", dia, p, q);
    }
    void Devolucao(const std::string& dia, double q, const std::string& p = "40") {
        Nota("movimento_cabecalho_nota_fiscal_devolvida", "movimento_nota_fiscal_devolvida", "data_de_emissao", dia,
             p, q);
    }
    void Entrada(const std::string& dia, double q, const std::string& p = "40") {
        Nota("movimento_cabecalho_nota_fiscal_entrada", "movimento_nota_fiscal_entrada", "data_de_entrada", dia, p, q);
    }
    // The grid as "header:sales/entries" per month column.
    static std::string Meses(const ui::Grid& g) {
        std::string r;
        for (int c = g.ColBase() + 1; c < g.ColBase() + g.Cols(); ++c) {
            if (g.ColumnKey(c) == "ID") continue;
            r += g.ColumnHeader(c) + ":" + g.CellText(1, c) + "/" + g.CellText(2, c) + " ";
        }
        return r;
    }
    void Pesquisa40e41(Tela& t) {
        Digita(t, Painel::PorReferencia, {"X"});
        ui::user::Focus(t.painel.cbo_selecionar);
        Pesquisa(t);
    }

    rt::ScopedClock relogio{rt::DateFromParts(2024, 5, 15, 10, 0, 0)};
    int sequencia = 0;
};

// Sales less returns and entries by month, from the same day a year back:
// up to 13 columns, only months with movement, by year then month.
TEST_F(SaidasMensaisTest, MonthsWithMovementFromTheSameDayAYearBack) {
    Venda("2023-05-14", 100);  // the day before the period
    Venda("2023-05-15", 1);
    Venda("2023-12-03", 2.5);
    Devolucao("2024-02-10", 4);  // a return only: negative sales
    Entrada("2024-03-01", 6);    // an entry only: sales 0,00
    Venda("2024-05-15", 3);
    Entrada("2024-05-02", 1.25);
    auto t = Abre();
    Pesquisa40e41(*t);
    ASSERT_EQ(t->grdprodutos.SelectedRow(), 1);  // product 40, selected by the fill
    auto& g = t->grdSaidas;
    EXPECT_EQ(Meses(g), "5/2023:1,00/0,00 12/2023:2,50/0,00 2/2024:-4,00/0,00 3/2024:0,00/6,00 5/2024:3,00/1,25 ");
    EXPECT_EQ(g.CellText(1, 1), "VENDAS");
    EXPECT_EQ(g.CellText(2, 1), "ENTRADAS");
    EXPECT_TRUE(g.CellBold(1, 1));
    EXPECT_FALSE(g.ColumnVisible(g.ColumnIndex("ID")));
    // The other product has none: no columns, no row labels.
    ui::user::ClickCell(t->grdprodutos, Linha(t->grdprodutos, "41"), 2);
    EXPECT_EQ(g.Cols(), 0);
    EXPECT_EQ(g.DataRowCount(), 0);
}

// One month with movement in each of the 13 the period touches.
TEST_F(SaidasMensaisTest, ThirteenMonthsAtMost) {
    for (int i = 0; i <= 12; ++i) {
        const int mes = (5 + i - 1) % 12 + 1, ano = 2023 + (5 + i - 1) / 12;
        char dia[16];
        std::snprintf(dia, sizeof dia, "%04d-%02d-15", ano, mes);
        Venda(dia, 1);
    }
    auto t = Abre();
    Pesquisa40e41(*t);
    auto& g = t->grdSaidas;
    ASSERT_EQ(g.Cols(), 15);  // labels, 13 months, "ID"
    EXPECT_EQ(g.ColumnHeader(2), "5/2023");
    EXPECT_EQ(g.ColumnHeader(9), "12/2023");
    EXPECT_EQ(g.ColumnHeader(10), "1/2024");
    EXPECT_EQ(g.ColumnHeader(14), "5/2024");
}

}  // namespace

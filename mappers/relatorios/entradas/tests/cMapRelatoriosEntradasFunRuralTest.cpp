/*
 * Checks the rural contribution report against a small set of invoices whose dates fall in
 * different months. The fixture's Relatorio runs the mapper and flattens the groups into one line
 * of text, so that a whole result can be compared with a single string. The remaining fields, the
 * error report and the separation of stores are checked on top of the same rows.
 */
#include <mappers/relatorios/entradas/cMapRelatoriosEntradasFunRural.h>

#include "MapeadoresEntradasFixture.h"

#include <domain/fiscal/cDPAgrupadorEntradasFunRural.h>
#include <domain/fiscal/cDPEntradaFunRural.h>

#include <rt/Convert.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// Supplier 20 has two invoices with a contribution record and supplier 21 has one without, so
// supplier 21 should be missing from the results.
class EntradasFunRuralTest : public MapeadoresEntradasTest {
protected:
    void SetUp() override {
        MapeadoresEntradasTest::SetUp();
        Fornecedor(20, "Sítio Boa Vista");
        Fornecedor(21, "Granja sem retenção");
        // Invoice 500: entered 05/03, emitted 28/02, 1.5 % withheld, two
        // installments due 20/03 and 20/04.
        Nota(5, 20, "SP", 500, "2024-03-05", "2024-02-28", 900, 1000);
        // The installments match the invoice by company, supplier, entry date and number, so these
        // values must repeat those given to Nota; the contribution record needs only the sequence,
        // 5.
        Db().Exec(
            "INSERT INTO tb_funrural_entrada (fk_entrada, aliquota, valor) VALUES (5, 1.5, 15); "
            "INSERT INTO contas_apagar (empresa, sequencia, codigo, data_de_entrada, numero_nf, "
            "data_do_vencimento) VALUES (3, 1, 20, '2024-03-05', 500, '2024-03-20'), "
            "(3, 2, 20, '2024-03-05', 500, '2024-04-20')");
        // Invoice 600: entered and emitted 10/03, no payable title.
        Nota(6, 20, "SP", 600, "2024-03-10", "2024-03-10", 180, 200);
        Db().Exec("INSERT INTO tb_funrural_entrada (fk_entrada, aliquota, valor) VALUES (6, 2, 4)");
        // Supplier 21: an invoice without contribution records.
        Nota(7, 21, "SP", 700, "2024-03-10", "2024-03-10", 50, 50);
    }
    // Renders each group as code, invoice numbers and total withheld, such as "20: 500 600 = 19",
    // with " / " between groups. A failed report gives "<nada>" and a report without groups gives
    // an empty text, which keeps the two outcomes apart.
    std::string Relatorio(const std::string& inicial, const std::string& final_, const std::string& tipo,
                          int nota = 0) {
        auto filtro = Filtro(inicial, final_, tipo);
        filtro->Nota = nota;
        auto r = cMapRelatoriosEntradasFunRural().ObterEntradasFunRural(filtro);
        if (!r) return "<nada>";
        std::string texto;
        for (int i = 1; i <= r->Count(); ++i) {
            auto g = r->ItemAs<cDPAgrupadorEntradasFunRural>(rt::Variant(std::to_string(i)));
            texto += (i > 1 ? " / " : "") + std::to_string(g->Codigo) + ":";
            for (int j = 1; j <= g->Itens->Count(); ++j)
                texto +=
                    " " + std::to_string(g->Itens->ItemAs<cDPEntradaFunRural>(rt::Variant(std::to_string(j)))->Numero);
            texto += " = " + rt::CStr(rt::Variant(g->TotalValorFundos));
        }
        return texto;
    }
};

// By entry, emission and due date; an invoice with two installments counts
// once, one without a payable title never by due date, a supplier without
// contribution records never.
TEST_F(EntradasFunRuralTest, PeriodoPorTipoDeData) {
    // Entry in March finds both invoices, 15 + 4 = 19. Emission in February finds only 500,
    // emitted on the 28th. By due date, March meets its first installment and April its second;
    // the range over both still gives 15, not 30, since the grouping merges the two joined rows.
    // The last row's empty dates show that an unknown date kind does not convert them.
    struct {
        const char *inicial, *final_, *tipo;
        int nota;
        const char* esperado;
    } casos[] = {
        {"01/03/2024", "31/03/2024", "Data de Entrada", 0, "20: 500 600 = 19"},
        {"01/02/2024", "29/02/2024", "Data de Emissão", 0, "20: 500 = 15"},
        {"01/03/2024", "31/03/2024", "Data de Vencimento", 0, "20: 500 = 15"},
        {"01/04/2024", "30/04/2024", "Data de Vencimento", 0, "20: 500 = 15"},
        {"01/03/2024", "30/04/2024", "Data de Vencimento", 0, "20: 500 = 15"},  // both installments: once
        {"01/05/2024", "31/05/2024", "Data de Vencimento", 0, ""},
        {"01/03/2024", "31/03/2024", "Data de Entrada", 600, "20: 600 = 4"},
        {"", "", "Qualquer", 0, "20: 500 600 = 19"},  // any other word: no period
    };
    for (const auto& c : casos)
        EXPECT_EQ(Relatorio(c.inicial, c.final_, c.tipo, c.nota), c.esperado) << c.tipo << " " << c.inicial;
}

TEST_F(EntradasFunRuralTest, LinhaETotaisDoFornecedor) {
    auto filtro = Filtro("01/03/2024", "31/03/2024");
    auto r = cMapRelatoriosEntradasFunRural().ObterEntradasFunRural(filtro);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->Count(), 1);
    auto g = r->ItemAs<cDPAgrupadorEntradasFunRural>(rt::Variant("1"));
    EXPECT_EQ(g->Nome, "Sítio Boa Vista");
    EXPECT_EQ(g->CPF, "20.000.000/0001-00");
    // The totals are sums over both invoices: 1000 + 200 for the invoices and 900 + 180 for the
    // products.
    EXPECT_EQ(g->TotalValorNotas, 1200);
    EXPECT_EQ(g->TotalValorProdutos, 1080);
    // Line "1" is invoice 500, since the lines are ordered by entry date and it was entered five
    // days before invoice 600.
    auto l = g->Itens->ItemAs<cDPEntradaFunRural>(rt::Variant("1"));
    EXPECT_EQ(l->dtEmissao, "28/02/2024");
    EXPECT_EQ(l->DtEntrada, "05/03/2024");
    EXPECT_EQ(l->Aliquota, 1.5);
    EXPECT_EQ(l->ValorFundo, 15);
    EXPECT_EQ(l->ValorNota, 1000);
    EXPECT_EQ(l->ValorProdutos, 900);
    auto um = Filtro("01/03/2024", "31/03/2024");
    um->Fornecedor = 21;
    auto nenhum = cMapRelatoriosEntradasFunRural().ObterEntradasFunRural(um);
    // No matching invoice is an empty collection, not a null one; null is kept for failure.
    ASSERT_TRUE(nenhum);
    EXPECT_EQ(nenhum->Count(), 0);
}

TEST_F(EntradasFunRuralTest, DataInvalidaRecusada) {
    // The answer to the error box has to be queued before the report runs. The box names the outer
    // method because the period is converted there, before the suppliers are read.
    caixas->ExpectInputBox("");
    EXPECT_EQ(Relatorio("01/03/2024", "32/03/2024", "Data de Entrada"), "<nada>");
    EXPECT_NE(caixas->LastBox().prompt.find("ObterEntradasFunRural"), std::string::npos);
}

// Another store of the database entered invoices of its own numbers under
// the same sequences: only the logged-in store's invoices are listed.
TEST_F(EntradasFunRuralTest, OutraLojaComAsMesmasNotasFicaFora) {
    const std::string soDaLoja = Relatorio("01/03/2024", "31/03/2024", "Data de Entrada");
    EXPECT_EQ(soDaLoja, "20: 500 600 = 19");
    CopiaParaOutraLoja({"movimento_cabecalho_nota_fiscal_entrada", "contas_apagar"});
    // The copies keep sequences 5 and 6, which the contribution records also match, so without the
    // company condition they would be listed. Renumbering them to 501 and 601 makes such a leak
    // visible in the text instead of merging with the store's own rows.
    Db().Exec("UPDATE movimento_cabecalho_nota_fiscal_entrada SET numero = numero + 1 WHERE empresa = 4");
    EXPECT_EQ(Relatorio("01/03/2024", "31/03/2024", "Data de Entrada"), soDaLoja);
}

}  // namespace

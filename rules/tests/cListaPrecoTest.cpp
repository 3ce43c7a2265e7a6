// Price lists on a real database: the price lookup of a sale as a table of
// cases (promotion windows, list 1, retail and wholesale), the list of a
// region or payment condition, and one row of a list changed at a time.
#include "EntidadesFixture.h"

#include <rules/cListaPreco.h>
#include <rules/cListaPrecoProduto.h>
#include <rules/cListaPrecoPromocao.h>

#include <rt/Locale.h>

namespace {

// Checks the price lookup of a sale, the choice of a list by region or payment condition, and
// edits to single rows of lists and promotions. SetUp rebuilds the three lists, their prices and
// their promotions before each test, so the tests may change rows freely. The promotion windows
// are laid around the fixture's fixed date, and moving that date would change which of them count.
class ListaPreco : public EntidadesTest {
protected:
    // The base SetUp runs first, then the tables are emptied before being filled. In the price
    // rows the first two values are retail and wholesale, followed further on by product and list.
    // The promotion rows go product, list, retail, wholesale, start and end, with both end days
    // included in the window.
    void SetUp() override {
        EntidadesTest::SetUp();
        // Today is 31/01/2024 (the fixture's clock).
        Db().Exec(
            "DELETE FROM tb_promocao_lista_preco; DELETE FROM tb_preco_produto_lista; DELETE FROM tb_ligacao_listaprecos; "
            "DELETE FROM tb_lista_precos; DELETE FROM cadastro_regioes; DELETE FROM condicao_pagamento;"
            "INSERT INTO tb_lista_precos VALUES ('Promoções', '', 1), ('Varejo', '', 2), ('Atacado', '', 3);"
            "INSERT INTO tb_preco_produto_lista VALUES (10, 8, 0, 0, '100', 2, 5, 5), (11, 9, 0, 0, '100', 1, 0, 0),"
            " (20, 15, 0, 0, '200', 2, 0, 0), (30, 25, 0, 0, '300', 3, 0, 0);"
            "INSERT INTO tb_promocao_lista_preco VALUES"
            " ('100', 1, 7, 6, '2024-01-01', '2024-01-31'),"  // ends today: counts
            " ('100', 2, 9, 7, '2024-01-31', '2024-02-10'),"  // starts today: counts
            " ('200', 2, 18, 14, '2024-02-01', '2024-02-10'),"  // starts tomorrow
            " ('300', 1, 27, 22, '2024-01-10', '2024-01-30');");  // ended yesterday
    }
    rt::ScopedLocale brasil{rt::Locale::PtBR()};
};

// The fixed promotion is the one on list 1, whatever list the sale uses. For product 100 on list 2
// at retail, list 1 gives 7, the list's own promotion gives 9 and its price is 10.
TEST_F(ListaPreco, BuscaPrecoFindsTheFixedPromotionTheListsPromotionAndTheListsPrice) {
    struct Caso {
        const char* atacadoVarejo;
        int32_t lista;
        int32_t produto;
        // The result tells which prices were found, added up: a list price alone gives 8, the two
        // promotions without it give 6, and all three give 14. Nothing found gives 0.
        int16_t achados;
        double fixa, promocao, preco;
    };
    const Caso casos[] = {
        {"V", 2, 100, 14, 7, 9, 10},
        {"A", 2, 100, 14, 6, 7, 8},
        {"a", 2, 100, 14, 7, 9, 10},   // only "A" is wholesale
        {"V", 1, 100, 6, 7, 7, 0},     // list 1: the same promotion twice, never a list price
        {"V", 2, 200, 8, 0, 0, 20},    // a promotion that starts tomorrow
        {"A", 3, 300, 8, 0, 0, 25},    // one that ended yesterday
        {"V", 2, 999, 0, 0, 0, 0},
    };
    for (const auto& c : casos) {
        std::string av = c.atacadoVarejo;
        int32_t lista = c.lista, produto = c.produto;
        // Starting from -1 shows that the method writes all three outputs: for product 999 they
        // must come back as 0 and not keep what the caller had.
        double fixa = -1, promocao = -1, preco = -1;
        EXPECT_EQ(cListaPreco().BuscaPreco(av, lista, produto, fixa, promocao, preco), c.achados)
            << av << " " << lista << " " << produto;
        EXPECT_EQ(fixa, c.fixa) << av << " " << lista << " " << produto;
        EXPECT_EQ(promocao, c.promocao) << av << " " << lista << " " << produto;
        EXPECT_EQ(preco, c.preco) << av << " " << lista << " " << produto;
    }
}

TEST_F(ListaPreco, TheListOfARegionOrAPaymentCondition) {
    Db().Exec("INSERT INTO cadastro_regioes (codigo) VALUES (7); INSERT INTO condicao_pagamento (codigo) VALUES (4);"
              "INSERT INTO tb_ligacao_listaprecos VALUES (2, 7, NULL), (3, NULL, 4)");
    cListaPreco l;
    // The first argument selects what codigo means: 1 for a region, 2 for a payment condition.
    int32_t regiao = 1, condicao = 2, codigo = 7, lista = 0;
    std::string nome;
    ASSERT_TRUE(l.ListaRelacionada(regiao, codigo, lista, nome));
    EXPECT_EQ(lista, 2);
    EXPECT_EQ(nome, "Varejo");
    codigo = 4;
    ASSERT_TRUE(l.ListaRelacionada(condicao, codigo, lista, nome));
    EXPECT_EQ(nome, "Atacado");
    codigo = 7;  // a region's code as a payment condition: none
    // On failure the list number must keep the caller's value; -1 is set here because the earlier
    // calls left a real list number in it.
    lista = -1;
    EXPECT_FALSE(l.ListaRelacionada(condicao, codigo, lista, nome));
    EXPECT_EQ(lista, -1);
}

TEST_F(ListaPreco, OneRowOfAListChangesAtATime) {
    LigaReplicacao(3);
    cListaPrecoProduto p;
    // The product is taken from the object, while store and list are arguments, so FkProduto has
    // to be set before any of the calls.
    p.FkProduto = "100";
    ASSERT_TRUE(p.LocalizarCodigo(3, 2));
    EXPECT_EQ(p.ValPrecoVarejo, rt::Currency::Parse("10"));
    // The row holds 5, but the lookup leaves the field at zero. The discounts are therefore given
    // values below, before Alterar writes them.
    EXPECT_EQ(p.DescontoMaxVarejo, rt::Currency());  // not read
    p.ValPrecoVarejo = rt::Currency::Parse("12.5");
    p.DescontoMaxVarejo = rt::Currency::Parse("7.5");
    p.DescontoMaxAtacado = rt::Currency::Parse("6.5");
    ASSERT_TRUE(p.Alterar(3, 2));
    // Product 200 shares the list and must keep its price and discounts, which shows that the
    // update is limited to one product.
    EXPECT_EQ(Consulta("SELECT fk_produto, val_preco_varejo, desconto_max_varejo, desconto_max_atacado "
                       "FROM tb_preco_produto_lista WHERE fk_lista_precos = 2 ORDER BY 1"),
              (std::vector<std::string>{"100|12.5000|7.5000|6.5000", "200|20.0000|0.0000|0.0000"}));
    ASSERT_TRUE(p.Excluir(3, 2));
    EXPECT_EQ(Consulta("SELECT fk_produto FROM tb_preco_produto_lista WHERE fk_lista_precos = 2"),
              std::vector<std::string>{"200"});
    EXPECT_FALSE(p.Excluir(3, 2));

    cListaPrecoPromocao promocao;
    promocao.FkProduto = "100";
    // A promotion is picked by its start date as well as by product and list, so the date must be
    // set before the lookup.
    promocao.DatInicioPromocao = rt::DateSerial(2024, 1, 31);
    ASSERT_TRUE(promocao.LocalizarCodigo(3, 2));
    EXPECT_EQ(promocao.DatTerminoPromocao, rt::DateSerial(2024, 2, 10));
    promocao.ValPromocaoVarejo = rt::Currency::Parse("8");
    ASSERT_TRUE(promocao.Alterar(3, 2));
    // Four promotions exist; exactly one may take the new price.
    EXPECT_EQ(Valor("SELECT count(*) FROM tb_promocao_lista_preco WHERE val_promocao_varejo = 8"), "1");

    cListaPreco lista;
    EXPECT_FALSE(lista.Excluir(3, 99));
    lista.NomListaPrecos = "Nova";
    lista.PkListaPrecos = 4;
    int32_t empresa = 3;
    ASSERT_TRUE(lista.Incluir(empresa));
    // The list was stored through store 3 and is found with store 0, so the lookup does not depend
    // on the store argument.
    ASSERT_TRUE(lista.LocalizarCodigo(0, 4));
    EXPECT_EQ(lista.NomListaPrecos, "Nova");
}

} // namespace

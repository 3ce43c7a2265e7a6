/*
 * Exercises the monthly inventory book end to end: rows are written to a test database, the mapper
 * reads them, and the returned object is compared with hand-worked figures. The fixture supplies
 * one company-3 inventory for March 2024 and two decoys, one for another company and one for
 * another month. Tests add products and counts first, then ask for the book, since the mapper
 * reads what is in the tables at the time of the call. A refused request shows as a null book plus
 * a message kept by caixas, whereas a month with nothing to list still gives a book with zero
 * totals.
 */
#include "MapeadoresProducaoFixture.h"

#include <mappers/relatorios/producao/cMapRelatoriosInventarioProduto.h>

#include <core/cColecaoMetaDados.h>
#include <core/cCondicao.h>

#include <domain/estoque/dtoDetInventario.h>
#include <domain/estoque/dtoInventarioItens.h>
#include <domain/estoque/dtoInventarioProduto.h>

#include <rt/Date.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Item writes the data, Livro asks for the book with one fixed set of options, and Tipos flattens
// the result to text for comparison. Tests that need other flags call the mapper themselves.
class InventarioProdutoTest : public MapeadoresProducaoTest {
protected:
    void SetUp() override {
        MapeadoresProducaoTest::SetUp();
        // Inventories 2 and 3 each differ from inventory 1 in one key: 2 has the same month but
        // company 4, 3 has the same company but February. Lines placed in them show whether the
        // book filters by company and by month.
        Db().Exec(
            "INSERT INTO grupo (codigo, nome) VALUES ('1', 'GERAL');"
            "INSERT INTO tb_inventario (pk_inventario, fk_empresa, situacao, data_inventario) VALUES "
            "(1, 3, 2, '2024-03-31'), (2, 4, 1, '2024-03-31'), (3, 3, 1, '2024-02-29')");
    }
    // A product of group 1 counted in inventory 1 (company 3, March 2024).
    void Item(const std::string& codigo, const std::string& tipo, int aliquota, double quantidade, double custo,
              const std::string& servico = "Produto", const std::string& classificacao = "") {
        // Average cost and purchase price are fixed at 77 and 88, away from the cost prices the
        // tests pass, so a unit total tells which price column was read. std::to_string writes six
        // decimals, so 1.2345 is stored as 1.234500 without loss.
        Db().Exec(
            "INSERT INTO produto (codigo, subcodigo, descricao, industria_revenda, aliquota_estadual, unidade, "
            "codificacao_fiscal, servico_produto, codigo_grupo) VALUES ('" +
            codigo + "', 1, 'Produto " + codigo + "', '" + tipo + "', " + std::to_string(aliquota) + ", 'UN', '" +
            classificacao + "', '" + servico +
            "', '1');"
            "INSERT INTO tb_item_inventario (fk_inventario, fk_empresa, fk_produto, quantidade, preco_de_custo, "
            "preco_custo_medio, preco_compra) VALUES (1, 3, '" +
            codigo + "', " + std::to_string(quantidade) + ", " + std::to_string(custo) + ", 77, 88)");
    }
    // The mapper comes from the caller so that one test can ask the same mapper for several books.
    // Without the optional arguments the book is valued at cost price and has no extra condition.
    std::shared_ptr<dtoInventarioProduto> Livro(cMapRelatoriosInventarioProduto& mapa, uint8_t consumo,
                                                std::shared_ptr<cCondicao> condicao = nullptr,
                                                uint8_t precoCompra = 0) {
        auto empresa = Empresa();
        // Cost and purchase price exclude each other: precoCompra 1 turns custo off, so exactly
        // one price flag is on. Zero quantities are left out because zeradas is 0.
        uint8_t bloqueado = 0, porAliquota = 0, numerica = 1, alfabetica = 0, custo = precoCompra ? 0 : 1,
                custoMedio = 0, subCodigos = 1, zeradas = 0;
        std::string aliquota, mes = "3", ano = "2024";
        // The issue date lies in April on purpose: the counted month comes from mes and ano, and
        // this date is just printed, as 05/04/2024.
        rt::Date data = rt::DateSerial(2024, 4, 5);
        return mapa.ObterRelatorioInventarioProduto(empresa, bloqueado, aliquota, porAliquota, data, consumo, numerica,
                                                    alfabetica, custo, custoMedio, precoCompra, subCodigos, mes, ano,
                                                    zeradas, condicao);
    }
    // Gives text such as "R:A,B|I:D", groups and products in the book's own order. A group without
    // products would still appear, as "R:".
    static std::string Tipos(const dtoInventarioProduto& r) {
        std::string s;
        for (int32_t i = 1; i <= r.Itens()->Count(); ++i) {
            // The collections are read by position written as text, starting at "1", not by type
            // or product code.
            auto g = r.Itens()->ItemAs<dtoDetInventario>(rt::Variant(std::to_string(i)));
            s += (s.empty() ? "" : "|") + g->tipo + ":";
            for (int32_t j = 1; j <= g->Itens()->Count(); ++j)
                s +=
                    (j > 1 ? "," : "") + g->Itens()->ItemAs<dtoInventarioItens>(rt::Variant(std::to_string(j)))->Codigo;
        }
        return s;
    }
};

// The tax code decides the tax-situation bucket whatever the type (0 none,
// 1 and 3 exempt, 2 substitution, 4 and above taxed); fixed assets and own
// consumption count there too; services and zero quantities never show;
// another company's inventory and another month are not read. Figures by
// hand: exempt 5 + 4.5 (+ 6 own consumption), substitution 8, taxed 100 +
// 50, overall 187.5 (+ 6).
TEST_F(InventarioProdutoTest, TotaisPorSituacaoTributaria) {
    // Code 0 puts A's 20 in the overall total but in no tax bucket, so the buckets alone do not
    // add up to it: 9.5 exempt + 8 substitution + 150 taxed + 20 = 187.5.
    Item("A", "R", 0, 2, 10);
    Item("B", "R", 1, 1, 5);
    Item("C", "R", 3, 3, 1.5);
    Item("D", "I", 2, 4, 2);
    Item("E", "I", 4, 1, 100);
    // F counts twice in the partial totals, 50 as fixed asset and 50 within the taxed 150, but
    // once in the overall total.
    Item("F", "P", 7, 1, 50);
    Item("G", "C", 1, 2, 3);
    // If listed, S would add 81 to the taxed total. Z would add nothing to the value, but its
    // price 9 would show in the unit total.
    Item("S", "R", 4, 9, 9, "Serviço");
    Item("Z", "R", 4, 0, 9);
    // Either of these lines, if read, would raise the overall total by 1000.
    Db().Exec(
        "INSERT INTO tb_item_inventario (fk_inventario, fk_empresa, fk_produto, quantidade, preco_de_custo) "
        "VALUES (2, 4, 'A', 100, 10), (3, 3, 'A', 100, 10)");

    // The unit fields are sums of unit prices, not multiplied by quantity: exempt is 5 + 1.5 =
    // 6.5, and 9.5 with G's 3. The quantities add up likewise: 1 + 3 = 4, and 6 with G's 2.
    struct Caso {
        uint8_t consumo;
        double isento, qtdIsenta, unitIsento, consumoTotal, geral, qtdGeral, unitGeral;
        const char* tipos;
    };
    // Switching own consumption on adds G everywhere it belongs: 6 to the exempt, consumption and
    // overall totals, 2 to the quantities, 3 to the unit sums, and the group C itself.
    for (const Caso& c : {Caso{1, 15.5, 6, 9.5, 6, 193.5, 14, 171.5, "C:G|I:D,E|P:F|R:A,B,C"},
                          Caso{0, 9.5, 4, 6.5, 0, 187.5, 12, 168.5, "I:D,E|P:F|R:A,B,C"}}) {
        SCOPED_TRACE(static_cast<int>(c.consumo));
        cMapRelatoriosInventarioProduto mapa;
        auto r = Livro(mapa, c.consumo);
        ASSERT_TRUE(r);
        std::string tipos = Tipos(*r);
        // The groups come in the order the types are read; compare them sorted.
        std::vector<std::string> partes;
        // The body sets j to the end of the current piece before the step i = j + 1 uses it to
        // jump over the bar. For the last piece j becomes the text's size, so i passes the end and
        // the loop stops.
        for (size_t i = 0, j; i < tipos.size(); i = j + 1) {
            j = tipos.find('|', i);
            if (j == std::string::npos) j = tipos.size();
            partes.push_back(tipos.substr(i, j - i));
        }
        std::sort(partes.begin(), partes.end());
        std::string ordenado;
        for (const auto& p : partes) ordenado += (ordenado.empty() ? "" : "|") + p;
        EXPECT_EQ(ordenado, c.tipos);
        EXPECT_DOUBLE_EQ(r->TotalIsento, c.isento);
        EXPECT_DOUBLE_EQ(r->QuantidadeIsenta, c.qtdIsenta);
        EXPECT_DOUBLE_EQ(r->TotalUnitIsento, c.unitIsento);
        EXPECT_DOUBLE_EQ(r->TotalSubstituicao, 8);
        EXPECT_DOUBLE_EQ(r->QuantidadeSubstituicao, 4);
        EXPECT_DOUBLE_EQ(r->TotalTributado, 150);
        EXPECT_DOUBLE_EQ(r->QuantidadeTributado, 2);
        EXPECT_DOUBLE_EQ(r->TotalImobilizado, 50);
        EXPECT_DOUBLE_EQ(r->TotalConsumo, c.consumoTotal);
        EXPECT_DOUBLE_EQ(r->TotalGeral, c.geral);
        EXPECT_DOUBLE_EQ(r->QuantidadeGeral, c.qtdGeral);
        EXPECT_DOUBLE_EQ(r->TotalUnitGeral, c.unitGeral);
        // The trailing space is part of the expected text.
        EXPECT_EQ(r->Situacao, "ENCERRADO ");
        EXPECT_EQ(r->DataEmissao, "05/04/2024");
        EXPECT_EQ(r->Empresa()->Codigo, 3);
    }
}

// A product whose service mark was never set is no service: it is listed.
TEST_F(InventarioProdutoTest, ProdutoSemMarcaDeServico) {
    Item("A", "R", 4, 2, 10);
    // In SQL a comparison with NULL is neither true nor false, so a plain "differs from service"
    // test would drop this product.
    Db().Exec("UPDATE produto SET servico_produto = NULL");
    cMapRelatoriosInventarioProduto mapa;
    auto r = Livro(mapa, 0);
    ASSERT_TRUE(r);
    EXPECT_EQ(Tipos(*r), "R:A");
    EXPECT_DOUBLE_EQ(r->TotalGeral, 20);
}

// Products are written by other programs: B has no group, C's group 77 is
// not registered. Both are counted in the book like any other product.
TEST_F(InventarioProdutoTest, ProdutoSemGrupoCadastradoEhListado) {
    Item("A", "R", 4, 2, 10);
    Item("B", "R", 4, 1, 5);
    Item("C", "R", 4, 3, 1);
    // A plain inner join to grupo would lose both B and C and leave 20 instead of 20 + 5 + 3 = 28.
    Db().Exec("UPDATE produto SET codigo_grupo = NULL WHERE codigo = 'B'; "
              "UPDATE produto SET codigo_grupo = '77' WHERE codigo = 'C'");
    cMapRelatoriosInventarioProduto mapa;
    auto r = Livro(mapa, 0);
    ASSERT_TRUE(r);
    EXPECT_EQ(Tipos(*r), "R:A,B,C");
    EXPECT_DOUBLE_EQ(r->TotalGeral, 28);
    EXPECT_DOUBLE_EQ(r->QuantidadeGeral, 6);
}

// A second book on the same mapper starts from totals at 0.
TEST_F(InventarioProdutoTest, DuasChamadasMesmosTotais) {
    Item("A", "R", 4, 2, 10);
    cMapRelatoriosInventarioProduto mapa;
    auto primeiro = Livro(mapa, 0);
    auto segundo = Livro(mapa, 0);
    // Both books are checked after the second call, so totals carried over, or a result shared
    // between the calls, would show as 40.
    ASSERT_TRUE(primeiro && segundo);
    EXPECT_DOUBLE_EQ(primeiro->TotalGeral, 20);
    EXPECT_DOUBLE_EQ(segundo->TotalGeral, 20);
    EXPECT_DOUBLE_EQ(segundo->TotalTributado, 20);
    EXPECT_DOUBLE_EQ(segundo->QuantidadeGeral, 2);
}

// Store 4 counted the same products in its inventory of the same month:
// the book is the logged-in store's count.
TEST_F(InventarioProdutoTest, ContagemDaOutraLojaFicaFora) {
    Item("A", "R", 4, 2, 10);
    Item("B", "I", 0, 1, 5);
    cMapRelatoriosInventarioProduto mapa;
    auto soDaLoja = Livro(mapa, 0);
    ASSERT_TRUE(soDaLoja);
    // The list is kept from before store 4 has any lines, as the reference for the second book.
    const std::string itens = Tipos(*soDaLoja);
    // Copies both lines into inventory 2 with ten times the quantity. Reading them too would add
    // 250 to the total of 25 and 30 to the quantity of 3.
    Db().Exec("INSERT INTO tb_item_inventario (fk_inventario, fk_empresa, fk_produto, quantidade, preco_de_custo, "
              "preco_custo_medio, preco_compra) SELECT 2, 4, fk_produto, quantidade * 10, preco_de_custo, "
              "preco_custo_medio, preco_compra FROM tb_item_inventario WHERE fk_empresa = 3");
    auto comOutra = Livro(mapa, 0);
    ASSERT_TRUE(comOutra);
    EXPECT_EQ(Tipos(*comOutra), itens);
    EXPECT_DOUBLE_EQ(comOutra->TotalGeral, 25);
    EXPECT_DOUBLE_EQ(comOutra->QuantidadeGeral, 3);
}

// Totals at four decimals, halves away from zero: 0.5 x 1.2345 = 0.61725
// counts 0.6173. The unit value is the purchase price when asked.
TEST_F(InventarioProdutoTest, TotaisEmQuatroCasas) {
    Item("A", "R", 4, 0.5, 1.2345);
    cMapRelatoriosInventarioProduto mapa;
    auto r = Livro(mapa, 0);
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->TotalGeral, 0.6173);
    EXPECT_DOUBLE_EQ(r->TotalTributado, 0.6173);
    // The expected 88 is the purchase price Item gives every product; the cost price would give
    // 1.2345.
    auto compra = Livro(mapa, 0, nullptr, 1);
    ASSERT_TRUE(compra);
    EXPECT_DOUBLE_EQ(compra->TotalUnitGeral, 88);
}

// The extra condition on the product's columns restricts the book; one on
// another table's column is refused and the book is not made.
TEST_F(InventarioProdutoTest, CondicaoDaClassificacaoFiscal) {
    Item("A", "R", 4, 1, 10, "Produto", "6109");
    Item("B", "R", 4, 1, 20, "Produto", "6110");
    cMapRelatoriosInventarioProduto mapa;
    auto r = Livro(mapa, 0,
                   cColecaoMetaDados::CondicaoFixa("PD.codificacao_fiscal", cCondicao::Operador::Igual,
                                                   cCondicao::Comparacao::Texto, "6109"));
    ASSERT_TRUE(r);
    EXPECT_EQ(Tipos(*r), "R:A");
    EXPECT_DOUBLE_EQ(r->TotalGeral, 10);

    // The answer to the message must be queued before the call that raises it.
    caixas->ExpectInputBox("");
    // Both products belong to group GERAL, so this condition would match them all. The null result
    // therefore comes from the refusal, not from an empty search.
    auto recusado = Livro(
        mapa, 0,
        cColecaoMetaDados::CondicaoFixa("GP.nome", cCondicao::Operador::Igual, cCondicao::Comparacao::Texto, "GERAL"));
    EXPECT_FALSE(recusado);
    EXPECT_NE(caixas->LastBox().prompt.find("A condição de pesquisa usa um campo que esta consulta não oferece."),
              std::string::npos);
}

// A month without an inventory of the company: no groups, totals 0, no
// situation.
TEST_F(InventarioProdutoTest, MesSemInventario) {
    // Item is not used because it would count the product in inventory 1. That inventory still
    // exists for company 3 in March, with a situation of its own but no lines, and the book's
    // situation is nevertheless expected empty.
    Db().Exec(
        "INSERT INTO produto (codigo, descricao, industria_revenda, aliquota_estadual, servico_produto, "
        "codigo_grupo) VALUES ('A', 'A', 'R', 4, 'Produto', '1');"
        "INSERT INTO tb_item_inventario (fk_inventario, fk_empresa, fk_produto, quantidade, preco_de_custo) "
        "VALUES (2, 4, 'A', 5, 10)");
    cMapRelatoriosInventarioProduto mapa;
    auto r = Livro(mapa, 1);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Itens()->Count(), 0);
    EXPECT_DOUBLE_EQ(r->TotalGeral, 0);
    EXPECT_EQ(r->Situacao, "");
}

// Only the chosen tax code: the products of that code; none chosen
// restricts nothing; a text that is no number is refused with its report
// and the call gives nothing.
TEST_F(InventarioProdutoTest, ApenasDaAliquotaEscolhida) {
    Item("A", "R", 4, 2, 10);
    Item("B", "R", 17, 1, 20);
    Item("C", "I", 17, 3, 1);
    struct Caso {
        const char* aliquota;
        const char* tipos;  // sorted by the book's order of types; "<nada>" refused
        double geral;
    };
    // The rate is compared as a number, so the spaces around 4 do no harm. Rate 9 matches no
    // product and gives an empty book, not a refusal. With no rate all three count: 20 + 20 + 3 =
    // 43.
    for (const Caso& c : {Caso{"17", "I:C|R:B", 23}, Caso{" 4 ", "R:A", 20}, Caso{"", "I:C|R:A,B", 43},
                          Caso{"9", "", 0}, Caso{"17' OR '1'='1", "<nada>", 0}}) {
        SCOPED_TRACE(c.aliquota);
        auto empresa = Empresa();
        // Livro keeps porAliquota at 0, so the mapper is called directly here with the flag on.
        uint8_t bloqueado = 0, porAliquota = 1, consumo = 0, numerica = 1, alfabetica = 0, custo = 1, custoMedio = 0,
                precoCompra = 0, subCodigos = 1, zeradas = 0;
        std::string aliquota = c.aliquota, mes = "3", ano = "2024";
        rt::Date data = rt::DateSerial(2024, 4, 5);
        std::shared_ptr<cCondicao> condicao;
        const bool recusa = std::string(c.tipos) == "<nada>";
        // Clearing first makes the box count at the end of the loop belong to this case alone.
        caixas->Clear();
        if (recusa) caixas->ExpectInputBox("");
        cMapRelatoriosInventarioProduto mapa;
        auto r = mapa.ObterRelatorioInventarioProduto(empresa, bloqueado, aliquota, porAliquota, data, consumo,
                                                      numerica, alfabetica, custo, custoMedio, precoCompra,
                                                      subCodigos, mes, ano, zeradas, condicao);
        if (recusa) {
            EXPECT_FALSE(r);
            EXPECT_NE(caixas->LastBox().prompt.find("Código inválido"), std::string::npos);
            continue;
        }
        ASSERT_TRUE(r);
        std::vector<std::string> partes;
        for (int32_t i = 1; i <= r->Itens()->Count(); ++i) {
            auto g = r->Itens()->ItemAs<dtoDetInventario>(rt::Variant(std::to_string(i)));
            std::string parte = g->tipo + ":";
            for (int32_t j = 1; j <= g->Itens()->Count(); ++j)
                parte += (j > 1 ? "," : "") +
                         g->Itens()->ItemAs<dtoInventarioItens>(rt::Variant(std::to_string(j)))->Codigo;
            // Unlike Tipos, groups without products are skipped, so rate 9 compares as empty text
            // whether the book holds no groups or empty ones.
            if (g->Itens()->Count() > 0) partes.push_back(parte);
        }
        std::sort(partes.begin(), partes.end());
        std::string tipos;
        for (const auto& p : partes) tipos += (tipos.empty() ? "" : "|") + p;
        EXPECT_EQ(tipos, c.tipos);
        EXPECT_DOUBLE_EQ(r->TotalGeral, c.geral);
        EXPECT_EQ(caixas->Boxes().size(), 0u);
    }
}

// Every flag, tax-rate choice, order and price of the book, for both
// stores' inventories of the month: a result, and no statement refused by
// the database.
TEST_F(InventarioProdutoTest, TodaOpcaoRodaSemErroDoBanco) {
    // The three products give the flags something to act on: B has quantity 0 for zeradas and rate
    // 17 for the rate filter, C is own consumption, and A is an ordinary resale item.
    Item("A", "R", 4, 2, 10, "Produto", "6109");
    Item("B", "I", 17, 0, 20);
    Item("C", "C", 2, 1, 5);
    // Gives store 4 a line as well, so its runs do not pass over an empty inventory. The line
    // names no average or purchase price, though those price choices are run over it too.
    Db().Exec("INSERT INTO tb_item_inventario (fk_inventario, fk_empresa, fk_produto, quantidade, preco_de_custo) "
              "VALUES (2, 4, 'A', 5, 10)");
    struct Opcoes {
        const char* nome;
        uint8_t bloqueado, porAliquota, consumo, subCodigos, zeradas;
        const char* aliquota;
    };
    // Each flag is tried alone, then all together; the rate flag is also tried with no rate
    // chosen.
    const Opcoes opcoes[] = {
        {"nenhuma", 0, 0, 0, 0, 0, ""},        {"bloqueado", 1, 0, 0, 0, 0, ""},
        {"por alíquota", 0, 1, 0, 0, 0, "17"}, {"por alíquota vazia", 0, 1, 0, 0, 0, ""},
        {"consumo", 0, 0, 1, 0, 0, ""},        {"subcódigos", 0, 0, 0, 1, 0, ""},
        {"zeradas", 0, 0, 0, 0, 1, ""},        {"todas", 1, 1, 1, 1, 1, "4"},
    };
    // Eight option sets, three prices, two orders and two stores make 96 books.
    for (const auto& o : opcoes)
        for (int preco = 0; preco < 3; ++preco)
            for (uint8_t numerica : {0, 1})
                for (int32_t codigoEmpresa : {3, 4}) {
                    auto empresa = Empresa();
                    empresa->Codigo = codigoEmpresa;
                    // The loops keep the choices exclusive: one price flag is on for each value of
                    // preco, and alphabetical order is the opposite of numeric.
                    uint8_t bloqueado = o.bloqueado, porAliquota = o.porAliquota, consumo = o.consumo,
                            alfabetica = !numerica, numericaV = numerica, custo = preco == 0, custoMedio = preco == 1,
                            precoCompra = preco == 2, subCodigos = o.subCodigos, zeradas = o.zeradas;
                    std::string aliquota = o.aliquota, mes = "3", ano = "2024";
                    rt::Date data = rt::DateSerial(2024, 4, 5);
                    std::shared_ptr<cCondicao> condicao;
                    const std::string caso = std::string(o.nome) + " preço " + std::to_string(preco) +
                                             (numerica ? " numérica " : " alfabética ") +
                                             std::to_string(codigoEmpresa);
                    caixas->Clear();
                    cMapRelatoriosInventarioProduto mapa;
                    // EXPECT rather than ASSERT lets the remaining combinations run after a
                    // failure, and caso names the one that failed.
                    EXPECT_TRUE(mapa.ObterRelatorioInventarioProduto(
                        empresa, bloqueado, aliquota, porAliquota, data, consumo, numericaV, alfabetica, custo,
                        custoMedio, precoCompra, subCodigos, mes, ano, zeradas, condicao))
                        << caso;
                    EXPECT_EQ(caixas->Boxes().size(), 0u) << caso;
                }
}

}  // namespace

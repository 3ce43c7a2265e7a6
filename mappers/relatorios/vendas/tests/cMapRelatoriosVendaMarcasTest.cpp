/*
 * Checks three reports of cMapRelatoriosVenda (brands sold, clients by brand, sales by height and
 * width) on rows written to a test database. The fixture seeds brands and products, Venda, Linha
 * and Devolucao add documents of store 3, and Marcas and Clientes run the mapper on a filter.
 * Headers, lines and returns are tied by the sale's sequence, so a test gives the same number to
 * the calls that belong together. Results are read by client code or sorted as text, which keeps
 * most checks independent of the order the mapper returns.
 */
#include "MapeadoresRelatoriosVendaFixture.h"

#include <mappers/relatorios/vendas/cMapRelatoriosVenda.h>

#include <domain/documentos/cDPVenda.h>
#include <domain/documentos/cDPVendaItem.h>
#include <domain/produtos/cDPMarca.h>
#include <domain/relatorios/cDPAlturaLarguraItem.h>
#include <domain/relatorios/cDPFiltrosVendas.h>
#include <domain/relatorios/cDPRelatorioVenda.h>
#include <domain/relatorios/cDPRelatorioVendaItem.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Brand 1 (active), brand 2 (active) and brand 3 (inactive); products A and
// B of brand 1, C of brand 2, D of brand 3.
class MarcasTest : public MapeadoresRelatoriosVendaTest {
protected:
    // The base runs first because it empties tb_marca and produto; the fixed keys below can then
    // be inserted anew for each test.
    void SetUp() override {
        MapeadoresRelatoriosVendaTest::SetUp();
        Db().Exec("INSERT INTO tb_marca (pk_marca, descricao, inativo) VALUES (1, 'MARCA UM', 0), "
                  "(2, 'MARCA DOIS', 0), (3, 'MARCA TRES', 1);"
                  "INSERT INTO produto (codigo, descricao, fk_marca) VALUES ('A', 'ARROZ', 1), ('B', 'BALA', 1), "
                  "('C', 'CAFE', 2), ('D', 'DOCE', 3)");
    }
    // Names and document number are built from the codes: client 1 and seller 7 give 'CLIENTE 1',
    // '12345678901' and 'VENDEDOR 7'. The day is written as yyyy-mm-dd, unlike the dd/mm/yyyy text
    // of Filtro.
    void Venda(int seq, int cliente, int vendedor, const std::string& dia, int nf = 0, double total = 0) {
        Db().Exec("INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao, numero_nf, "
                  "codigo_do_cliente, nome_do_cliente, cgc, codigo_do_vendedor, nome_do_vendedor, total_da_nota) "
                  "VALUES (3, " + std::to_string(seq) + ", '" + dia + "', " + std::to_string(nf) + ", " +
                  std::to_string(cliente) + ", 'CLIENTE " + std::to_string(cliente) + "', '1234567890" +
                  std::to_string(cliente) + "', " + std::to_string(vendedor) + ", 'VENDEDOR " +
                  std::to_string(vendedor) + "', " + std::to_string(total) + ")");
    }
    // valores: valor_total, desconto_produto, preco_custo, valor_do_icms, preco_ipi, preco_pis, preco_cofins
    void Linha(int pk, int seq, const std::string& produto, const std::string& dia, std::vector<double> v,
               double quantidade = 1, double fator = 1, double unitario = 0) {
        // All seven values of v are read without a size check, so a caller must pass seven, zeros
        // included. The day is stored on the line as well as on the header, and pk is the number
        // that a measure row names in fk_item.
        Db().Exec("INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, data_de_emissao, "
                  "codigo_do_produto, unidade, quantidade, fator_conversao, valor_unitario, valor_total, "
                  "desconto_produto, preco_custo, valor_do_icms, preco_ipi, preco_pis, preco_cofins) VALUES (" +
                  std::to_string(pk) + ", 3, " + std::to_string(seq) + ", '" + dia + "', '" + produto + "', 'UN', " +
                  std::to_string(quantidade) + ", " + std::to_string(fator) + ", " + std::to_string(unitario) + ", " +
                  std::to_string(v[0]) + ", " + std::to_string(v[1]) + ", " + std::to_string(v[2]) + ", " +
                  std::to_string(v[3]) + ", " + std::to_string(v[4]) + ", " + std::to_string(v[5]) + ", " +
                  std::to_string(v[6]) + ")");
    }
    // valores: valor_total, desconto_produto, preco_custo
    void Devolucao(int pk, int seqVenda, const std::string& produto, double total, double desconto, double custo) {
        // The return gets a sequence of its own, 900 + pk (pk 1 gives 901), far from the small
        // sequences of the sales; sequencia_devolvida is what points back to the sale.
        Db().Exec("INSERT INTO movimento_nota_fiscal_devolvida (pk_codigo, empresa, sequencia, sequencia_devolvida, "
                  "codigo_do_produto, valor_total, desconto_produto, preco_custo) VALUES (" + std::to_string(pk) +
                  ", 3, " + std::to_string(900 + pk) + ", " + std::to_string(seqVenda) + ", '" + produto + "', " +
                  std::to_string(total) + ", " + std::to_string(desconto) + ", " + std::to_string(custo) + ")");
    }
    // Each call builds a new filter, so a code added to a list in one case does not reach the
    // next. The default period is the whole of March 2024.
    std::shared_ptr<cDPFiltrosVendas> Filtro(std::string inicial = "01/03/2024", std::string final_ = "31/03/2024") {
        auto f = std::make_shared<cDPFiltrosVendas>();
        f->DataInicial = std::move(inicial);
        f->DataFinal = std::move(final_);
        return f;
    }
    // Flattens the result to "code:description" pairs joined by commas. A null collection gives
    // "<nada>", which stays distinct from the empty text of a collection without brands.
    std::string Marcas(std::shared_ptr<cDPFiltrosVendas> f) {
        cMapRelatoriosVenda mapa;
        auto col = mapa.ObterMarcas(f);
        if (!col) return "<nada>";
        std::vector<std::string> nomes;
        for (int i = 1; i <= col->Count(); ++i) {
            auto m = col->ItemAs<cDPMarca>(rt::Variant(std::to_string(i)));
            nomes.push_back(std::to_string(m->Codigo) + ":" + m->Descricao);
        }
        // Sorted as text so that the expected string does not depend on the order of the mapper's
        // rows.
        std::sort(nomes.begin(), nomes.end());
        std::string r;
        for (auto& n : nomes) r += (r.empty() ? "" : ",") + n;
        return r;
    }
    // The result is null when the period is refused, but an object with an empty list when the
    // brand merely has no sales.
    std::shared_ptr<cDPRelatorioVenda> Clientes(int32_t marca, std::shared_ptr<cDPFiltrosVendas> f) {
        cMapRelatoriosVenda mapa;
        return mapa.ObterClientesPelaMarca(marca, f);
    }
    // Finds the client by code, whatever its position in the list. It returns null when the client
    // is absent, so a test should assert the pointer before reading from it.
    static std::shared_ptr<cDPRelatorioVendaItem> Cliente(const cDPRelatorioVenda& r, int32_t codigo) {
        for (int i = 1; i <= r.Vendas->Count(); ++i) {
            auto c = r.Vendas->ItemAs<cDPRelatorioVendaItem>(rt::Variant(std::to_string(i)));
            if (c->CodigoCliente == codigo) return c;
        }
        return nullptr;
    }
};

// Only active brands of lines sold in the period, each once; the client,
// seller and brand lists restrict them (a list of one code is that code).
TEST_F(MarcasTest, MarcasVendidasNoPeriodo) {
    // Products A and B share brand 1, which must still come once; D was sold too, but its brand 3
    // is inactive.
    Venda(1, 1, 7, "2024-03-05");
    Linha(11, 1, "A", "2024-03-05", {10, 0, 0, 0, 0, 0, 0});
    Linha(12, 1, "B", "2024-03-05", {10, 0, 0, 0, 0, 0, 0});
    Linha(13, 1, "D", "2024-03-05", {10, 0, 0, 0, 0, 0, 0});
    // The last day of the period is included, and the sale of 1 April just after it is not.
    Venda(2, 2, 8, "2024-03-31");
    Linha(21, 2, "C", "2024-03-31", {10, 0, 0, 0, 0, 0, 0});
    Venda(3, 3, 8, "2024-04-01");
    Linha(31, 3, "A", "2024-04-01", {10, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(Marcas(Filtro()), "1:MARCA UM,2:MARCA DOIS");
    auto cliente = Filtro();
    cliente->Clientes->Add(rt::Variant("2"));
    EXPECT_EQ(Marcas(cliente), "2:MARCA DOIS");
    auto vendedor = Filtro();
    vendedor->Vendedores->Add(rt::Variant("7"));
    EXPECT_EQ(Marcas(vendedor), "1:MARCA UM");
    // Brand 3 is asked for by name and has a sale in the period, yet being inactive it stays out.
    auto marca = Filtro();
    marca->Marcas->Add(rt::Variant("2"));
    marca->Marcas->Add(rt::Variant("3"));
    EXPECT_EQ(Marcas(marca), "2:MARCA DOIS");
    EXPECT_EQ(Marcas(Filtro("01/04/2024", "30/04/2024")), "1:MARCA UM");
}

// A period that is no date is refused with a report, and nothing comes.
TEST_F(MarcasTest, DataInvalidaRecusada) {
    // One bad date per case: a day the calendar lacks, a word as the final date, and a text that
    // carries SQL after a quote.
    struct Caso {
        const char *inicial, *final_;
    } casos[] = {{"31/02/2024", "31/03/2024"}, {"01/03/2024", "amanhã"},
                 {"2024-03-01'; DROP TABLE tb_marca; --", "31/03/2024"}};
    for (const auto& [inicial, final_] : casos) {
        // The expectation is set before the call that reports the bad date, and set again for the
        // second call, since each report checks the period for itself.
        caixas->ExpectInputBox("");
        EXPECT_EQ(Marcas(Filtro(inicial, final_)), "<nada>") << inicial << " " << final_;
        caixas->ExpectInputBox("");
        EXPECT_FALSE(Clientes(1, Filtro(inicial, final_)));
    }
    // The three brands of SetUp are still there, so the text of the third case did not run as a
    // statement.
    EXPECT_EQ(Valor("SELECT count(*) FROM tb_marca"), "3");
}

// Client 1: one sale of two lines of the brand and two returned lines of
// the brand (and one of another brand, which is not this brand's return);
// each side is summed once. Client 2: no return. Taxes count only on sales
// without a return of the brand.
TEST_F(MarcasTest, ClientesPelaMarcaSomaCadaLadoUmaVez) {
    Venda(1, 1, 7, "2024-03-05");
    Linha(11, 1, "A", "2024-03-05", {100, 10, 40, 5, 1, 1, 1});
    Linha(12, 1, "B", "2024-03-05", {50, 5, 20, 2, 1, 0.5, 0.5});
    Linha(13, 1, "C", "2024-03-05", {70, 7, 30, 1, 1, 1, 1});
    Devolucao(1, 1, "A", 30, 3, 12);
    Devolucao(2, 1, "B", 20, 2, 8);
    // This return belongs to the same sale but to brand 2; counted here it would raise client 1's
    // returned value from 50 to 120.
    Devolucao(3, 1, "C", 70, 7, 30);
    Venda(2, 2, 7, "2024-03-06");
    Linha(21, 2, "A", "2024-03-06", {80, 8, 30, 3, 1, 1, 1});
    auto r = Clientes(1, Filtro());
    ASSERT_TRUE(r);
    ASSERT_EQ(r->Vendas->Count(), 2);
    auto um = Cliente(*r, 1);
    ASSERT_TRUE(um);
    EXPECT_EQ(um->Cliente, "CLIENTE 1");
    // Joining the two brand lines directly to the two returns by sequence would make four rows,
    // giving 300 sold and 100 returned instead of 150 and 50.
    EXPECT_DOUBLE_EQ(um->ValorItem, 150);
    EXPECT_DOUBLE_EQ(um->ValorDevolvido, 50);
    EXPECT_DOUBLE_EQ(um->ValorSubTotal, 100);
    EXPECT_DOUBLE_EQ(um->ValorDesconto, 10);   // 15 - 5
    EXPECT_DOUBLE_EQ(um->ValorCusto, 40);      // 60 - 20
    // The two lines carry taxes of 8 and 4, and all 12 are left out.
    EXPECT_DOUBLE_EQ(um->ValorImpostos, 0);    // a sale with a return counts none
    // A client's discount percentage is taken on the value net of returns: 10 / 100. On the gross
    // 150 it would be 6.67.
    EXPECT_DOUBLE_EQ(um->PercDesconto, 10);
    EXPECT_DOUBLE_EQ(um->PercLucro, 60);
    auto dois = Cliente(*r, 2);
    ASSERT_TRUE(dois);
    EXPECT_DOUBLE_EQ(dois->ValorDevolvido, 0);
    EXPECT_DOUBLE_EQ(dois->ValorDesconto, 8);
    EXPECT_DOUBLE_EQ(dois->ValorCusto, 30);
    // ICMS 3 plus IPI, PIS and COFINS of 1 each.
    EXPECT_DOUBLE_EQ(dois->ValorImpostos, 6);
    EXPECT_DOUBLE_EQ(dois->PercDesconto, 10);
    EXPECT_DOUBLE_EQ(dois->PercLucro, 55);     // (80 - 30 - 6) / 80
    EXPECT_DOUBLE_EQ(r->ValorItem, 230);
    EXPECT_DOUBLE_EQ(r->ValorDevolvido, 50);
    EXPECT_DOUBLE_EQ(r->ValorSubTotal, 180);
    EXPECT_DOUBLE_EQ(r->ValorDesconto, 18);
    EXPECT_DOUBLE_EQ(r->ValorCusto, 70);
    EXPECT_DOUBLE_EQ(r->ValorImpostos, 6);
    // The report's total uses another base than its clients do: 18 / 230 is about 7.83, while on
    // the net 180 it would be 10.
    EXPECT_DOUBLE_EQ(r->PercDesconto, 18.0 / 230 * 100);   // on the gross value
    EXPECT_DOUBLE_EQ(r->PercLucro, (180.0 - 70 - 6) / 180 * 100);
    // The brand list of the filter does not apply; the client list does.
    auto f = Filtro();
    f->Marcas->Add(rt::Variant("2"));
    f->Clientes->Add(rt::Variant("2"));
    auto so = Clientes(1, f);
    ASSERT_EQ(so->Vendas->Count(), 1);
    EXPECT_EQ(Cliente(*so, 2)->CodigoCliente, 2);
}

// Zero bases: a client whose return equals its sale, and a brand without
// sales in the period, give percentages 0 (never a division error).
TEST_F(MarcasTest, PercentuaisComBasesZero) {
    Venda(1, 1, 7, "2024-03-05");
    // The return below cancels value, discount and cost alike, so the net value that serves as
    // divisor is 0. The client must still be listed.
    Linha(11, 1, "A", "2024-03-05", {40, 4, 10, 0, 0, 0, 0});
    Devolucao(1, 1, "A", 40, 4, 10);
    auto r = Clientes(1, Filtro());
    ASSERT_EQ(r->Vendas->Count(), 1);
    auto c = Cliente(*r, 1);
    EXPECT_DOUBLE_EQ(c->ValorSubTotal, 0);
    EXPECT_DOUBLE_EQ(c->PercDesconto, 0);
    EXPECT_DOUBLE_EQ(c->PercLucro, 0);
    EXPECT_DOUBLE_EQ(r->PercLucro, 0);
    EXPECT_DOUBLE_EQ(r->PercDesconto, 0);   // discount 0 of gross 40
    // Nothing of brand 2 was sold, which is a valid answer: an object with zero totals, not the
    // null of a refused period.
    auto vazio = Clientes(2, Filtro());
    ASSERT_TRUE(vazio);
    EXPECT_EQ(vazio->Vendas->Count(), 0);
    for (double v : {vazio->ValorItem, vazio->ValorSubTotal, vazio->PercDesconto, vazio->PercLucro}) EXPECT_EQ(v, 0);
}

// Sales by height and width: a line with two measure rows gives two items, a
// line without one an item with an empty measure; quantity and unit value
// are multiplied by the factor (0 counts as 1); the product list restricts
// both the sales and their lines.
TEST_F(MarcasTest, VendasPorAlturaELargura) {
    Venda(1, 1, 7, "2024-03-05", 501, 99.5);
    // Quantity 2, factor 3 and unit value 5 must come out as 6 x 15, while the total stays 30 as
    // stored. The printouts of an order or sale treat the factor differently and divide the
    // quantity by it.
    Linha(11, 1, "A", "2024-03-05", {30, 0, 0, 0, 0, 0, 0}, 2, 3, 5);
    Linha(12, 1, "B", "2024-03-05", {8, 0, 0, 0, 0, 0, 0}, 4, 0, 2);
    Venda(2, 2, 8, "2024-03-06", 502, 10);
    Linha(21, 2, "C", "2024-03-06", {10, 0, 0, 0, 0, 0, 0});
    Db().Exec("INSERT INTO tb_altura_largura_item (fk_item, fk_movimento, tipo_movimento, quantidade, altura, largura) "
              "VALUES (11, 1, 'S', 1, 2.10, 0.80), (11, 1, 'S', 1, 1.90, 0.60), (12, 1, 'O', 9, 9, 9)");
    cMapRelatoriosVenda mapa;
    auto f = Filtro();
    auto col = mapa.ObterVendasAlturaLargura(f);
    ASSERT_TRUE(col);
    ASSERT_EQ(col->Count(), 2);
    std::shared_ptr<cDPVenda> venda;
    for (int i = 1; i <= 2; ++i) {
        auto v = col->ItemAs<cDPVenda>(rt::Variant(std::to_string(i)));
        // The sale is picked by its sequence because the order of the two sales is not part of the
        // check.
        if (v->Sequencia == 1) venda = v;
    }
    ASSERT_TRUE(venda);
    EXPECT_EQ(venda->NumeroDocumento, 501);
    EXPECT_EQ(venda->DataEmissao, rt::DateSerial(2024, 3, 5));
    EXPECT_EQ(venda->Cliente()->Codigo, 1);
    // The client table is empty in this test, so the name can only come from the sale's header.
    EXPECT_EQ(venda->Cliente()->DPPessoa()->NomeFantasia, "CLIENTE 1");
    EXPECT_EQ(venda->CodigoVendedor, 7);
    EXPECT_EQ(venda->Vendedor, "VENDEDOR 7");
    EXPECT_DOUBLE_EQ(venda->Total, 99.5);
    std::vector<std::string> itens;
    for (int i = 1; i <= venda->Itens()->Count(); ++i) {
        auto it = venda->Itens()->ItemAs<cDPVendaItem>(rt::Variant(std::to_string(i)));
        ASSERT_TRUE(it->AlturaLargura);
        // %g drops trailing zeros and keeps six significant digits, so 2.10 reads "2.1" and 6
        // reads "6" in the expected texts.
        auto n = [](double v) {
            char t[32];
            std::snprintf(t, sizeof t, "%g", v);
            return std::string(t);
        };
        itens.push_back(it->CodigoProduto + " " + it->DescricaoProduto + " " + it->Unidade + " " + n(it->Quantidade) +
                        " x " + n(it->ValorUnitario) + " = " + n(it->Total) + " [" + n(it->AlturaLargura->Quantidade) +
                        " " + n(it->AlturaLargura->Altura) + " " + n(it->AlturaLargura->Largura) + "]");
    }
    std::sort(itens.begin(), itens.end());
    EXPECT_EQ(itens, (std::vector<std::string>{"A ARROZ UN 6 x 15 = 30 [1 1.9 0.6]", "A ARROZ UN 6 x 15 = 30 [1 2.1 0.8]",
                                               "B BALA UN 4 x 2 = 8 [0 0 0]"}));
    // Sale 2 holds only product C and disappears; sale 1 stays, reduced to its line of B.
    auto porProduto = Filtro();
    porProduto->Produtos->Add(rt::Variant("B"));
    auto so = mapa.ObterVendasAlturaLargura(porProduto);
    ASSERT_EQ(so->Count(), 1);
    auto v = so->ItemAs<cDPVenda>(rt::Variant("1"));
    EXPECT_EQ(v->Sequencia, 1);
    ASSERT_EQ(v->Itens()->Count(), 1);
    EXPECT_EQ(v->Itens()->ItemAs<cDPVendaItem>(rt::Variant("1"))->CodigoProduto, "B");
}

// Store 4 made the same sale with the same return under the same numbers:
// nothing of it is listed or adds to the logged-in store's figures, in the
// brands, the clients by brand and the sales by height and width.
TEST_F(MarcasTest, SoALojaLogada) {
    Venda(1, 5, 7, "2024-03-05", 501, 100);
    Linha(11, 1, "A", "2024-03-05", {100, 10, 40, 1, 0, 0, 0});
    Linha(12, 1, "C", "2024-03-05", {50, 0, 20, 0, 0, 0, 0});
    Devolucao(1, 1, "A", 20, 2, 8);
    // Puts the three reports into one text, so that a single comparison covers them all. The
    // lambda returns a string, where ASSERT macros cannot be used, hence the "<nada>" marker for a
    // null result.
    const auto tudo = [&] {
        std::string r = Marcas(Filtro()) + "\n";
        for (int32_t marca : {1, 2}) {
            auto clientes = Clientes(marca, Filtro());
            if (!clientes) return std::string("<nada>");
            for (int i = 1; i <= clientes->Vendas->Count(); ++i) {
                auto c = clientes->Vendas->ItemAs<cDPRelatorioVendaItem>(rt::Variant(std::to_string(i)));
                char t[160];
                std::snprintf(t, sizeof t, "%d itens %.2f devolvido %.2f desconto %.2f custo %.2f impostos %.2f\n",
                              c->CodigoCliente, c->ValorItem, c->ValorDevolvido, c->ValorDesconto, c->ValorCusto,
                              c->ValorImpostos);
                r += t;
            }
        }
        cMapRelatoriosVenda mapa;
        auto f = Filtro();
        auto col = mapa.ObterVendasAlturaLargura(f);
        for (int i = 1; col && i <= col->Count(); ++i) {
            auto v = col->ItemAs<cDPVenda>(rt::Variant(std::to_string(i)));
            r += std::to_string(v->NumeroDocumento) + ":";
            for (int j = 1; j <= v->Itens()->Count(); ++j)
                r += v->Itens()->ItemAs<cDPVendaItem>(rt::Variant(std::to_string(j)))->CodigoProduto;
        }
        return r;
    };
    const std::string soDaLoja = tudo();
    // The figures are pinned before the copy, so the last check cannot pass by comparing two
    // equally wrong texts. For brand 1 the return leaves discount 10 - 2 = 8 and cost 40 - 8 = 32,
    // and drops the tax of 1.
    EXPECT_EQ(soDaLoja,
              "1:MARCA UM,2:MARCA DOIS\n"
              "5 itens 100.00 devolvido 20.00 desconto 8.00 custo 32.00 impostos 0.00\n"
              "5 itens 50.00 devolvido 0.00 desconto 0.00 custo 20.00 impostos 0.00\n"
              "501:AC");
    CopiaParaOutraLoja({"movimento_cabecalho_nota_fiscal_saida"});
    CopiaParaOutraLoja("movimento_nota_fiscal_saida", {"pk_codigo"});
    CopiaParaOutraLoja("movimento_nota_fiscal_devolvida", {"pk_codigo"});
    // A join by sequence alone would now also match the copied rows and change the sums, or list
    // the invoice or its products twice.
    EXPECT_EQ(tudo(), soDaLoja);
}

}  // namespace

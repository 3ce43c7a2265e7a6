/*
 * Exercises the purchase-analysis query and the quick product lookup of cMapProduto against a real
 * test database, checking which products come back and with what figures. Each test seeds rows
 * through the base fixture's helpers and raw SQL, then takes a request for company 3 from Pedido
 * and sets flags on it. The mapper loads its results into that same request, so the assertions
 * read products, stock and suppliers from it afterwards. Most tests go through Codigos, which runs
 * the query and flattens the loaded codes into one comparable string.
 */
#include "MapeadoresComprasFixture.h"

#include <mappers/produtos/cMapProduto.h>

#include <core/cColecaoMetaDados.h>
#include <domain/compras/dtoTelaAnaliseCompras.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/produtos/cDPProduto.h>

#include <functional>

namespace {

class AnaliseComprasTest : public MapeadoresComprasTest {
protected:
    void SetUp() override {
        MapeadoresComprasTest::SetUp();
        mapa_ = std::make_unique<cMapProduto>();
    }
    void TearDown() override {
        // The mapper goes before the base fixture is torn down, the reverse of the order in SetUp.
        mapa_.reset();
        MapeadoresComprasTest::TearDown();
    }
    // With no flag set, the request lists every product of company 3 that has a tax group; tests
    // add one filter at a time to it.
    std::shared_ptr<dtoTelaAnaliseCompras> Pedido() {
        auto dto = std::make_shared<dtoTelaAnaliseCompras>();
        dto->DPMovimentacao()->Empresa()->Codigo = 3;
        return dto;
    }
    // The codes loaded, in order, or "<none>".
    std::string Codigos(std::shared_ptr<dtoTelaAnaliseCompras>& dto) {
        if (!mapa_->MontaConsultaAnaliseCompras(dto)) return "<none>";
        std::string r;
        auto produtos = dto->Produtos();
        // Positions start at 1. An integer Variant picks by position, a text one by key.
        for (int32_t i = 1; i <= produtos->Count(); ++i)
            r += (r.empty() ? "" : ",") + produtos->ItemAs<cDPProduto>(rt::Variant(i))->Codigo;
        return r;
    }
    // Both update helpers paste the code into the SQL unescaped, so it must hold no quote. They
    // don't filter by company: a product registered in two companies has both rows changed.
    void Dados(const std::string& produto, std::string_view atribuicoes) {
        Db().Exec("UPDATE tb_dados_produto SET " + std::string(atribuicoes) + " WHERE fk_produto = '" + produto + "'");
    }
    void Estoque(const std::string& produto, std::string_view atribuicoes) {
        Db().Exec("UPDATE estoque SET " + std::string(atribuicoes) + " WHERE codigo_do_produto = '" + produto + "'");
    }

    // Day-based filters count back from this fixed date, so 10 days always means 5 May. As a
    // member it is in force before SetUp and until after TearDown.
    rt::ScopedClock relogio{rt::DateFromParts(2024, 5, 15, 10, 0, 0)};
    std::unique_ptr<cMapProduto> mapa_;
};

// Each flag adds its own term; A passes every flag, the other products fail
// exactly one.
TEST_F(AnaliseComprasTest, TabelaDosFiltros) {
    Produto("A", 20);
    // The values sit on the limits the cases ask for: coverage 10 against 10 days, turnover 3
    // against 3. B's failing updates go one step past, to 11 and 2, which pins both limits as
    // inclusive. The order point of 30 is above the stock of 20, and 19 is just below it.
    Dados("A", "qtde_sugestao_compras = 5, cobertura_estoque = 10, giro_periodo = 3, curva_abc = 'A', ponto_pedido = 30");
    Estoque("A", "qtde_excesso_falta = -2");
    using Marca = std::function<void(dtoTelaAnaliseCompras&)>;
    struct Caso {
        const char* nome;
        Marca marca;
        const char* falha;  // the update that makes B fail it
    } casos[] = {
        {"ProdutosAtivos", [](auto& d) { d.ProdutosAtivos = true; }, "UPDATE produto SET inativo = 1 WHERE codigo = 'B'"},
        {"ProdutosEstoque", [](auto& d) { d.ProdutosEstoque = true; }, "UPDATE estoque SET quantidade = 0 WHERE codigo_do_produto = 'B'"},
        {"ProdutosComSugestao", [](auto& d) { d.ProdutosComSugestao = true; }, "UPDATE tb_dados_produto SET qtde_sugestao_compras = 0 WHERE fk_produto = 'B'"},
        {"ItensAbaixoEstoque", [](auto& d) { d.ItensAbaixoEstoque = true; d.QtdeDiasEstoque = 10; }, "UPDATE tb_dados_produto SET cobertura_estoque = 11 WHERE fk_produto = 'B'"},
        {"ApenasComGiro", [](auto& d) { d.ApenasComGiro = true; }, "UPDATE tb_dados_produto SET giro_periodo = 0 WHERE fk_produto = 'B'"},
        {"ProdutosComGiro", [](auto& d) { d.ProdutosComGiro = true; d.ValorGiro = 3; }, "UPDATE tb_dados_produto SET giro_periodo = 2 WHERE fk_produto = 'B'"},
        {"ProdutosCurvaABC", [](auto& d) { d.ProdutosCurvaABC = true; d.ValorCurvaABC = "A"; }, "UPDATE tb_dados_produto SET curva_abc = 'B' WHERE fk_produto = 'B'"},
        {"Falta", [](auto& d) { d.AnaliseEstoque = true; d.FaltaOuExcesso = 0; }, "UPDATE estoque SET qtde_excesso_falta = 0 WHERE codigo_do_produto = 'B'"},
        {"PontoPedido", [](auto& d) { d.ProdutosPontoPedidoAlcancado = true; }, "UPDATE tb_dados_produto SET ponto_pedido = 19 WHERE fk_produto = 'B'"},
    };
    for (const auto& c : casos) {
        // The previous case left B failing its flag, so B is rebuilt from nothing on each turn.
        Db().Exec("DELETE FROM produto WHERE codigo = 'B'; DELETE FROM tb_dados_produto WHERE fk_produto = 'B'; "
                  "DELETE FROM estoque WHERE codigo_do_produto = 'B'");
        Produto("B", 20);
        // B takes over A's figures and so passes every flag until its own failing update runs.
        Db().Exec("UPDATE tb_dados_produto D SET qtde_sugestao_compras = A.qtde_sugestao_compras, cobertura_estoque = "
                  "A.cobertura_estoque, giro_periodo = A.giro_periodo, curva_abc = A.curva_abc, ponto_pedido = "
                  "A.ponto_pedido FROM tb_dados_produto A WHERE A.fk_produto = 'A' AND D.fk_produto = 'B';"
                  "UPDATE estoque SET qtde_excesso_falta = -2 WHERE codigo_do_produto = 'B'");
        auto todos = Pedido();
        c.marca(*todos);
        // Without this first check, a B missing for some unrelated reason would let the second one
        // pass.
        EXPECT_EQ(Codigos(todos), "A,B") << c.nome;
        Db().Exec(c.falha);
        // A fresh request keeps the products loaded by the first run out of the second result.
        auto dto = Pedido();
        c.marca(*dto);
        EXPECT_EQ(Codigos(dto), "A") << c.nome;
    }
}

// Excess is above 0; below the minimum is strict: stock equal to the
// minimum is not listed.
TEST_F(AnaliseComprasTest, ExcessoEAbaixoDoMinimoEstrito) {
    Produto("A", 4);  // minimum 5
    Produto("B", 5);
    Produto("C", 60);
    Estoque("C", "qtde_excesso_falta = 10");
    auto abaixo = Pedido();
    abaixo->AnaliseEstoque = true;
    abaixo->FaltaOuExcesso = 2;
    EXPECT_EQ(Codigos(abaixo), "A");
    auto excesso = Pedido();
    excesso->AnaliseEstoque = true;
    excesso->FaltaOuExcesso = 1;
    EXPECT_EQ(Codigos(excesso), "C");
    auto outro = Pedido();
    outro->AnaliseEstoque = true;
    // A value other than 0, 1 or 2 adds no stock filter, so all three products are listed even
    // with AnaliseEstoque on.
    outro->FaltaOuExcesso = 7;
    EXPECT_EQ(Codigos(outro), "A,B,C");
}

// Kinds 0 to 5 around the cut-off of 10 days (5 May): A sold on the cut-off
// day, B sold only before it, C never sold; the same for entries.
TEST_F(AnaliseComprasTest, HistoricoDeVendasECompras) {
    Produto("A", 1);
    Produto("B", 1);
    Produto("C", 1);
    Venda("2024-05-05", "A", 1);
    Venda("2024-05-04", "B", 1);
    Venda("2024-05-10", "C", 1, 0, 0, 4);      // another company's sale
    Venda("2024-05-10", "C", 1, 0, 0, 3, "D");  // a return to a supplier
    Entrada("2024-05-05", "A", 1);
    Entrada("2024-05-04", "B", 1);
    Entrada("2024-05-10", "C", 1, 4);
    // Kind 0 lists what never moved, 1 what moved on or after the cut-off, 2 what has not moved
    // since, which includes C. The pattern repeats for 3 to 5. C counts as never moved because its
    // rows belong to company 4 or are of kind "D".
    const char* esperado[] = {"C", "A", "B,C", "C", "A", "B,C"};
    for (uint8_t tipo = 0; tipo <= 5; ++tipo) {
        auto dto = Pedido();
        dto->AnaliseVendas = true;
        dto->ComboFiltroMovimentacao = tipo;
        dto->ValorDiasMovimentacao = 10;
        // The cast prints the kind as a number; a uint8_t would be streamed as a character.
        EXPECT_EQ(Codigos(dto), esperado[tipo]) << int(tipo);
    }
}

// The stock shown is net of goods in transit; the principal supplier's own
// code of the product, else the registration's; open orders.
TEST_F(AnaliseComprasTest, LinhaCarregada) {
    Produto("A", 10, 10, 10, 50, "NULL", 3, 4);
    Produto("B", 3);
    // The principal supplier of A is inserted second, so taking the first row found would give X-2
    // and fail.
    Db().Exec("UPDATE produto SET produto_fornecedor = 'REG-B' WHERE codigo = 'B';"
              "INSERT INTO fornecedor_produtos (codigo_produto, empresa, codigo_fornecedor, codfornecedor, principal) "
              "VALUES ('A', 3, 2, 'X-2', 0), ('A', 3, 1, 'X-1', 1);"
              "INSERT INTO tb_item_movimentacao (pk_item_movimentacao, fk_empresa, fk_movimentacao, fk_produto, "
              "quantidade) VALUES (1, 3, 1, 'A', 8), (2, 3, 1, 'A', 5);"
              "INSERT INTO tb_item_pedidocompra (pk_itempedidocompra, fk_empresa, fk_item_movimentacao, fk_movimentacao, "
              "quantidade_recebida, situacao_item) VALUES (1, 3, 1, 1, 3, 1), (2, 3, 2, 1, 0, 2);");
    auto dto = Pedido();
    ASSERT_EQ(Codigos(dto), "A,B");
    auto a = dto->Produtos()->ItemAs<cDPProduto>(rt::Variant("A"));
    // 10 in stock less 4 in transit.
    EXPECT_EQ(a->DPEstoque()->Quantidade, rt::Currency(6));
    EXPECT_EQ(a->DPEstoque()->QuantidadeTransito, rt::Currency(4));
    // The text "1" is the supplier's code used as key, not the first position.
    EXPECT_EQ(a->colFornecedor()->ItemAs<cDPfornecedor>(rt::Variant("1"))->CodigoProduto, "X-1");
    // Both order items have 5 left to receive, 8 - 3 and 5 - 0; a total of 5 instead of 10 shows
    // that just one of them counts.
    EXPECT_EQ(a->DadosProduto()->QuantidadePedida, rt::Currency(5));
    EXPECT_EQ(a->GrupoTributacao, "TRIBUTADO");
    auto b = dto->Produtos()->ItemAs<cDPProduto>(rt::Variant("B"));
    EXPECT_EQ(b->colFornecedor()->ItemAs<cDPfornecedor>(rt::Variant("1"))->CodigoProduto, "REG-B");
    // The finished condition is handed back.
    ASSERT_TRUE(dto->Condicao);
    // The request carried no condition, so the mapper supplies this default, which codes such as
    // "A" pass.
    EXPECT_EQ(dto->Condicao->Sql(), "PD.codigo > '0'");
}

// Another company's product data and stock rows are not read: a product of
// both companies is listed once, with this company's figures.
TEST_F(AnaliseComprasTest, OutraEmpresaIgnorada) {
    Produto("A", 10);
    // A join that ignored the company would list A twice or show 99 instead of 10.
    Db().Exec("INSERT INTO tb_dados_produto (fk_empresa, fk_produto) VALUES (4, 'A');"
              "INSERT INTO estoque (empresa, codigo_do_produto, quantidade) VALUES (4, 'A', 99)");
    Produto("Z", 1, 10, 10, 50, "NULL", 4);
    auto dto = Pedido();
    ASSERT_EQ(Codigos(dto), "A");
    EXPECT_EQ(dto->Produtos()->ItemAs<cDPProduto>(rt::Variant("A"))->DPEstoque()->Quantidade, rt::Currency(10));
}

// A product without a tax group never appears; nothing found is False.
TEST_F(AnaliseComprasTest, SemGrupoTributacaoNaoApareceENadaEFalso) {
    Produto("A", 10);
    Db().Exec("UPDATE produto SET fk_cadastrotributacao = 9");
    auto dto = Pedido();
    EXPECT_EQ(Codigos(dto), "<none>");
    // After a False answer the collection can still be read, and is empty.
    EXPECT_EQ(dto->Produtos()->Count(), 0);
}

// The quick lookup: by code, or by brand as a literal (a quote in the value
// is only a character), one row at most.
TEST_F(AnaliseComprasTest, ConsultaRapidaPorCodigoEMarca) {
    Produto("A", 1);
    Produto("B", 1);
    Db().Exec("UPDATE produto SET marca = 'D''AGUA FINA'");
    auto porCodigo = Pedido();
    // The search type is left at its default, which looks up by code; 1 looks up by brand.
    porCodigo->CodProdutoConsRapida = "B";
    ASSERT_TRUE(mapa_->MontaConsultaFiltrosAnaliseCompras(porCodigo));
    EXPECT_EQ(porCodigo->colGeral()->ItemAs<cDPProduto>(rt::Variant("B"))->Descricao, "Produto B");
    auto porMarca = Pedido();
    porMarca->TipoPesquisaFiltro = 1;
    // Lower case and only the start of the brand still find "D'AGUA FINA".
    porMarca->CodProdutoConsRapida = "d'agua";
    ASSERT_TRUE(mapa_->MontaConsultaFiltrosAnaliseCompras(porMarca));
    // Both products carry the brand, yet one is loaded. The quick lookup fills colGeral, not
    // Produtos.
    EXPECT_EQ(porMarca->colGeral()->Count(), 1);
    auto nenhum = Pedido();
    nenhum->TipoPesquisaFiltro = 1;
    // Pasted into the statement, this text would make the condition true for every row; as a
    // literal it matches no brand.
    nenhum->CodProdutoConsRapida = "x' OR '1'='1";
    EXPECT_FALSE(mapa_->MontaConsultaFiltrosAnaliseCompras(nenhum));
}

TEST_F(AnaliseComprasTest, CamposDePesquisa) {
    std::shared_ptr<cColecaoMetaDados> colecao;
    std::vector<std::shared_ptr<cDPMetaDados>> campos;
    mapa_->PreencheComboPesquisaAnaliseCompras(colecao, campos);
    // The assertion stops the test before the fixed positions below could index past the end.
    ASSERT_EQ(campos.size(), 10u);
    EXPECT_EQ(campos[5]->ValorVisao, "Por Cod.Prod.Forn.");
    EXPECT_EQ(campos[9]->ValorPersistencia, "PD.locacao_2");
}

}  // namespace

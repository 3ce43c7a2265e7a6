#include "MapeadoresComprasFixture.h"

#include <mappers/produtos/cMapProduto.h>

#include <core/cColecaoMetaDados.h>
#include <domain/compras/dtoTelaCalcSugestaoCompras.h>

#include <dlg/Dialogs.h>
#include <rt/MessageLoop.h>

#include <testsupport/TwoStores.h>

#include <set>

namespace {

class SugestaoComprasTest : public MapeadoresComprasTest {
protected:
    void SetUp() override {
        MapeadoresComprasTest::SetUp();
        mapa_ = std::make_unique<cMapProduto>();
    }
    void TearDown() override {
        mapa_.reset();
        MapeadoresComprasTest::TearDown();
    }
    std::shared_ptr<dtoTelaCalcSugestaoCompras> Pedido(std::string inicial, std::string final, int16_t cobertura = 5) {
        auto dto = std::make_shared<dtoTelaCalcSugestaoCompras>();
        dto->Empresa()->Codigo = 3;
        dto->PeriodoInicial = std::move(inicial);
        dto->PeriodoFinal = std::move(final);
        dto->TempoCobertura = cobertura;
        return dto;
    }
    bool Calcula(std::shared_ptr<dtoTelaCalcSugestaoCompras>& dto) { return Mapa().MontaConsultaSugestaoComprasGiro(dto); }
    // venda, giro, cobertura, mínimo, máximo, ponto de pedido, sugestão, preço; excesso/falta
    std::string Figuras(const std::string& produto) {
        return Linhas("SELECT venda_periodo, giro_periodo, cobertura_estoque, estoque_minimo_sugerido, "
                      "estoque_maximo_sugerido, ponto_pedido, qtde_sugestao_compras, preco_sugerido FROM "
                      "tb_dados_produto WHERE fk_produto = '" + produto + "'") +
               ";" + Linhas("SELECT qtde_excesso_falta FROM estoque WHERE codigo_do_produto = '" + produto + "'");
    }
    void Fornecedor(const std::string& produto, int codigo, int prazo) {
        Db().Exec("INSERT INTO fornecedor (codigo, razao_social, prazo_entrega) VALUES (" + std::to_string(codigo) +
                  ", 'F', " + std::to_string(prazo) + ") ON CONFLICT DO NOTHING");
        Db().Exec("INSERT INTO fornecedor_produtos (codigo_produto, empresa, codigo_fornecedor, principal) VALUES ('" +
                  produto + "', 3, " + std::to_string(codigo) + ", 1)");
    }

    rt::ScopedClock relogio{rt::DateFromParts(2024, 5, 15, 10, 0, 0)};
    std::unique_ptr<cMapProduto> mapa_;
    cMapProduto& Mapa() { return *mapa_; }
};

// 01/2024 to 03/2024 in May: 91 days, sales of 1 January to 31 March; a
// sale on 1 April belongs to the next period and is left out.
TEST_F(SugestaoComprasTest, PeriodoFechadoContaNoventaEUmDiasSemOPrimeiroDiaSeguinte) {
    Produto("A", 100, 10, 10, 50);
    Fornecedor("A", 1, 7);
    Inventario("2023-12-31", "A", 40);
    Inventario("2024-03-31", "A", 60);
    Venda("2024-01-01", "A", 10);
    Venda("2024-03-31", "A", 20);
    Venda("2024-04-01", "A", 1000);
    Venda("2023-12-31", "A", 1000);
    auto dto = Pedido("01/2024", "03/2024");
    ASSERT_TRUE(Calcula(dto));
    // D = 30 / 91 = 0.3297; E = 50; Q = 100; R 10, L 7, cover 5.
    EXPECT_EQ(Figuras("A"), "30.0000,1.0000,303.0000,3.2970,7.2534,5.6049,0.0000,15.0000;92.7466");
    EXPECT_EQ(Linhas("SELECT historico, tela FROM log_senhas"),
              "Cálculo Análise Compras Período:01/2024 a 03/2024 Filtro : PD.codigo > 0,Cálculo Sugestão Compras");
}

// A period that ends this month runs to today, and the current stock is the
// final stock without a question.
TEST_F(SugestaoComprasTest, PeriodoDoMesCorrenteContaAteHojeComEstoqueAtual) {
    Produto("A", 80, 10, 10, 0, "'2020-01-01'");
    Inventario("2024-02-29", "A", 20);
    Venda("2024-03-10", "A", 75);
    auto dto = Pedido("03/2024", "05/2024", 0);
    ASSERT_TRUE(Calcula(dto));
    // N = 1 March .. 15 May = 75 days: D = 1; E = (20 + 80) / 2 = 50.
    EXPECT_EQ(Figuras("A"), "75.0000,2.0000,80.0000,10.0000,10.0000,10.0000,0.0000,0.0000;70.0000");
    EXPECT_TRUE(caixas->Boxes().empty());
}

// A product that sold nothing: coverage N, every figure 0; stock 0 at both
// ends gives an average stock of 1, so the turnover is the sales rounded.
TEST_F(SugestaoComprasTest, SemVendaEEstoqueMedioZero) {
    Produto("A", 5);
    Produto("B", 0);
    Inventario("2023-12-31", "A", 0);
    Inventario("2024-03-31", "A", 0);
    Inventario("2023-12-31", "B", 0);
    Inventario("2024-03-31", "B", 0);
    Venda("2024-02-01", "B", 7);
    auto dto = Pedido("01/2024", "03/2024");
    ASSERT_TRUE(Calcula(dto));
    EXPECT_EQ(Figuras("A"), "0.0000,0.0000,91.0000,0.0000,0.0000,0.0000,0.0000,15.0000;5.0000");
    EXPECT_EQ(Linhas("SELECT giro_periodo FROM tb_dados_produto WHERE fk_produto = 'B'"), "7.0000");
}

// Minimum 30 and maximum 100 (D = 1, R = 30, cover 70, no supplier): stock
// 120 is 20 over, 10 is 20 under, 50 neither; halves of the turnover go to
// the even number; a markup of 0 gives no price.
TEST_F(SugestaoComprasTest, ExcessoFaltaSugestaoEArredondamentos) {
    struct Caso {
        const char* produto;
        double estoque;
        double inicial, final_;
        const char* esperado;
    } casos[] = {
        {"A", 120, 100, 100, "91.0000,1.0000,120.0000,30.0000,100.0000,30.0000,10.0000,0.0000;20.0000"},
        {"B", 10, 100, 100, "91.0000,1.0000,10.0000,30.0000,100.0000,30.0000,120.0000,0.0000;-20.0000"},
        {"C", 50, 100, 100, "91.0000,1.0000,50.0000,30.0000,100.0000,30.0000,80.0000,0.0000;0.0000"},
        // 91 / 36.4 = 2.5 -> 2; 91 / 26 = 3.5 -> 4
        {"D", 50, 36.4, 36.4, "91.0000,2.0000,50.0000,30.0000,100.0000,30.0000,80.0000,0.0000;0.0000"},
        {"E", 50, 26, 26, "91.0000,4.0000,50.0000,30.0000,100.0000,30.0000,80.0000,0.0000;0.0000"},
    };
    for (const auto& c : casos) {
        Produto(c.produto, c.estoque, 30, 10, 0);
        Inventario("2023-12-31", c.produto, c.inicial);
        Inventario("2024-03-31", c.produto, c.final_);
        Venda("2024-02-01", c.produto, 91);
    }
    auto dto = Pedido("01/2024", "03/2024", 70);
    ASSERT_TRUE(Calcula(dto));
    for (const auto& c : casos) EXPECT_EQ(Figuras(c.produto), c.esperado) << c.produto;
}

// The manual lead time replaces every supplier's; with AtualizaEstMinMax the
// registration takes the new limits; open orders reduce the suggestion.
TEST_F(SugestaoComprasTest, PrazoManualLimitesNoCadastroEPedidosEmAberto) {
    Produto("A", 0, 10, 10, 0);
    Fornecedor("A", 1, 7);
    Inventario("2023-12-31", "A", 1);
    Inventario("2024-03-31", "A", 1);
    Venda("2024-02-01", "A", 91);
    Db().Exec("INSERT INTO tb_item_movimentacao (pk_item_movimentacao, fk_empresa, fk_movimentacao, fk_produto, "
              "quantidade) VALUES (1, 3, 1, 'A', 8), (2, 3, 1, 'A', 100);"
              "INSERT INTO tb_item_pedidocompra (pk_itempedidocompra, fk_empresa, fk_item_movimentacao, fk_movimentacao, "
              "quantidade_recebida, situacao_item) VALUES (1, 3, 1, 1, 3, 2), (2, 3, 2, 1, 0, 4);");
    auto dto = Pedido("01/2024", "03/2024", 0);
    dto->UtilizaPzEntregaManual = 1;
    dto->PrazoEntrega = 20;
    dto->AtualizaEstMinMax = true;
    ASSERT_TRUE(Calcula(dto));
    // max = 1 x (10 + 0 + 20) = 30; point 30; suggestion 30 + 10 - 0 - 5 = 35.
    EXPECT_EQ(Figuras("A"), "91.0000,91.0000,0.0000,10.0000,30.0000,30.0000,35.0000,0.0000;-10.0000");
    EXPECT_EQ(Linhas("SELECT estoque_minimo, estoque_maximo FROM produto"), "10.0000,30.0000");
}

// A product registered before the period without the inventory of the month
// before: Yes counts the initial stock as 0 and goes on; No stops the
// loading there, and the products loaded before are still written.
TEST_F(SugestaoComprasTest, PerguntaDoInventarioSimENao) {
    for (const char* p : {"A", "B", "C"}) {
        Produto(p, 10, 10, 10, 0, "'2020-01-01'");
        Inventario("2024-03-31", p, 10);
    }
    Inventario("2023-12-31", "A", 10);
    caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox(dlg::vbNo);
    auto dto = Pedido("01/2024", "03/2024");
    ASSERT_TRUE(Calcula(dto));
    const auto caixasVistas = caixas->Boxes();
    ASSERT_EQ(caixasVistas.size(), 2u);
    EXPECT_EQ(caixasVistas[0].prompt, "Não existe inventário fechado do mês 12/2023 para o produto B- Deseja Continuar?");
    EXPECT_EQ(caixasVistas[0].title, "Alerta!");
    EXPECT_EQ(caixasVistas[1].prompt, "Não existe inventário fechado do mês 12/2023 para o produto C- Deseja Continuar?");
    EXPECT_EQ(Linhas("SELECT fk_produto FROM tb_dados_produto WHERE cobertura_estoque IS NOT NULL ORDER BY 1"), "A|B");
}

TEST_F(SugestaoComprasTest, SemTempoDeReposicaoNadaEEscrito) {
    Db().Exec("UPDATE dados_impressora SET tempo_reposicao_produto = 0");
    Db().Exec("INSERT INTO fornecedor (codigo, prazo_entrega) VALUES (1, NULL)");
    Produto("A", 10, 0);
    caixas->ExpectMsgBox();
    auto dto = Pedido("01/2024", "03/2024");
    EXPECT_FALSE(Calcula(dto));
    EXPECT_EQ(Linhas("SELECT tempo_reposicao FROM tb_dados_produto"), "0");
    EXPECT_EQ(Linhas("SELECT prazo_entrega FROM fornecedor"), "<NULL>");
}

// The default fills touch every supplier and every product row of the store
// that has no value, filtered or not.
TEST_F(SugestaoComprasTest, PreenchimentosPadraoEmTodasAsLinhas) {
    Db().Exec("INSERT INTO fornecedor (codigo, prazo_entrega) VALUES (1, NULL), (2, 0), (3, 9)");
    Produto("A", 10, 0);
    Produto("B", 10, 4);
    auto dto = Pedido("01/2024", "03/2024");
    dto->Condicao = cColecaoMetaDados::CondicaoFixa("PD.codigo", cCondicao::Operador::Igual,
                                                    cCondicao::Comparacao::Texto, "Z");
    EXPECT_FALSE(Calcula(dto));  // no product passes the filter
    EXPECT_EQ(Linhas("SELECT prazo_entrega FROM fornecedor ORDER BY codigo"), "5|5|9");
    EXPECT_EQ(Linhas("SELECT tempo_reposicao FROM tb_dados_produto ORDER BY fk_produto"), "10|4");
}

// Store 1 holds the same product, and its parameter row comes first: store
// 3's calculation takes its defaults from its own parameter row and writes
// only its own product rows; the supplier, one registration for every
// store, still gets store 3's default lead time.
TEST_F(SugestaoComprasTest, PadroesDaPropriaLojaEOutraLojaIntacta) {
    Db().Exec("INSERT INTO dados_impressora (fk_empresa, tempo_reposicao_produto, prazo_entrega_fornecedor) "
              "VALUES (1, 30, 20)");
    Produto("A", 100, 0);
    Fornecedor("A", 1, 0);
    Venda("2024-01-01", "A", 30);
    testsupport::CopyStoreRows(Db(), {"tb_dados_produto", "estoque"}, 3, 1);
    Db().Exec("UPDATE estoque SET quantidade = 7 WHERE empresa = 1");
    testsupport::StoreChangeRecorder loja1(Db(), {"tb_dados_produto", "estoque"}, 1);
    auto dto = Pedido("01/2024", "03/2024");
    ASSERT_TRUE(Calcula(dto));
    EXPECT_TRUE(loja1.Changes().empty()) << loja1.Describe();
    EXPECT_EQ(Linhas("SELECT tempo_reposicao FROM tb_dados_produto WHERE fk_empresa = 3"), "10");
    EXPECT_EQ(Linhas("SELECT prazo_entrega FROM fornecedor"), "5");
    // D = 30 / 91 = 0.3297 with R 10 and L 5 of store 3; Q = store 3's 100.
    EXPECT_EQ(Linhas("SELECT ponto_pedido, estoque_maximo_sugerido FROM tb_dados_produto WHERE fk_empresa = 3"),
              "4.9455,6.5940");
    EXPECT_EQ(Linhas("SELECT qtde_excesso_falta FROM estoque WHERE empresa = 3"), "93.4060");
}

// The current month as both months, on its first day: zero days; the
// division of the first product fails and nothing is written.
TEST_F(SugestaoComprasTest, PeriodoDeZeroDiasFalha) {
    rt::ScopedClock primeiroDia(rt::DateFromParts(2024, 5, 1, 9, 0, 0));
    Produto("A", 10);
    caixas->ExpectInputBox("");  // the error report
    auto dto = Pedido("05/2024", "05/2024");
    EXPECT_FALSE(Calcula(dto));
    EXPECT_NE(caixas->Boxes().at(0).prompt.find("CalculaeAtualizaAnalisedeCompras"), std::string::npos);
    EXPECT_EQ(Linhas("SELECT cobertura_estoque FROM tb_dados_produto"), "<NULL>");
    EXPECT_EQ(Linhas("SELECT count(*) FROM log_senhas"), "0");
}

// The product data of another company than the request's: its update
// changes no row, the calculation answers False and writes no audit row.
TEST_F(SugestaoComprasTest, AtualizacaoQueNaoMudaLinhaFalhaSemAuditoria) {
    Produto("A", 10, 10, 10, 0, "NULL", 4);
    auto dto = Pedido("01/2024", "03/2024");
    EXPECT_FALSE(Calcula(dto));
    EXPECT_EQ(Linhas("SELECT count(*) FROM log_senhas"), "0");
}

// A filter with a quote in its value: the history keeps the filter without
// quotes; the value itself reaches the statement as a literal.
TEST_F(SugestaoComprasTest, HistoricoSemAspas) {
    Produto("d'A", 10);
    auto dto = Pedido("01/2024", "03/2024");
    dto->Condicao = cColecaoMetaDados::CondicaoFixa("PD.codigo", cCondicao::Operador::Igual,
                                                    cCondicao::Comparacao::Texto, "d'A");
    ASSERT_TRUE(Calcula(dto));
    const std::string historico = Linhas("SELECT historico FROM log_senhas");
    EXPECT_EQ(historico.find('\''), std::string::npos) << historico;
    EXPECT_NE(historico.find("Filtro : "), std::string::npos);
}

// A column outside the fixed aliases never reaches a statement.
TEST_F(SugestaoComprasTest, CondicaoComColunaEstranhaERecusada) {
    Produto("A", 10);
    auto dto = Pedido("01/2024", "03/2024");
    dto->Condicao = cColecaoMetaDados::CondicaoFixa("US.senha", cCondicao::Operador::Igual,
                                                    cCondicao::Comparacao::Texto, "x");
    caixas->ExpectInputBox("");
    EXPECT_FALSE(Calcula(dto));
    EXPECT_EQ(Linhas("SELECT cobertura_estoque FROM tb_dados_produto"), "<NULL>");
}

// The screen's timer, standing in as the yield hook, sees each phase with
// its text and total while the count moves.
TEST_F(SugestaoComprasTest, GanchoDeEsperaVeAsFases) {
    Produto("A", 10);
    Produto("B", 10);
    Venda("2024-02-01", "A", 3);
    std::set<std::string> vistas;
    int32_t maiorContagem = 0;
    rt::ScopedYieldHook gancho([&] {
        int32_t total = 0, atual = 0;
        std::string texto;
        Mapa().RetornaDadosProgressBar(total, atual, texto);
        vistas.insert(texto + "/" + std::to_string(total));
        maiorContagem = std::max(maiorContagem, atual);
    });
    auto dto = Pedido("01/2024", "03/2024");
    ASSERT_TRUE(Calcula(dto));
    EXPECT_EQ(vistas, (std::set<std::string>{"Carregando produtos para cálculo/2",
                                             "Obtendo quantidade de venda do período/1",
                                             "Calculando dados para sugestão /2"}));
    EXPECT_EQ(maiorContagem, 1);
    int32_t total = 0, atual = 0;
    std::string texto;
    Mapa().RetornaDadosProgressBar(total, atual, texto);
    EXPECT_EQ(texto + "/" + std::to_string(total) + "/" + std::to_string(atual), "Calculando dados para sugestão /2/2");
}

}  // namespace

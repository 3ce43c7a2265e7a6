#include "MapeadoresComprasFixture.h"

#include <mappers/produtos/cMapProduto.h>

#include <core/cObjetoDinamico.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/relatorios/dtoTelaRelCurvaABCD.h>

#include <ado/Connection.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

class CurvaABCDTest : public MapeadoresComprasTest {
protected:
    void SetUp() override {
        MapeadoresComprasTest::SetUp();
        Db().Exec("INSERT INTO grupo (codigo, nome) VALUES ('G1', 'GERAL')");
        mapa_ = std::make_unique<cMapProduto>();
    }
    void TearDown() override {
        mapa_.reset();
        MapeadoresComprasTest::TearDown();
    }
    static std::string Codigo(int i) {
        char t[8];
        std::snprintf(t, sizeof t, "P%04d", i);
        return t;
    }
    // n products of the company, product i sold for (n + 1 - i) x 10, so the
    // ranking by revenue is P0001, P0002, ...
    void Vendidos(int n, int empresa = 3, int primeiro = 1) {
        for (int i = primeiro; i < primeiro + n; ++i) {
            Produto(Codigo(i), 5, 10, 10, 50, "NULL", empresa);
            Venda("2024-03-10", Codigo(i), 1, (primeiro + n - i) * 10.0, 2, empresa);
        }
        Db().Exec("UPDATE produto SET codigo_grupo = 'G1'");
    }
    std::shared_ptr<dtoTelaRelCurvaABCD> Pedido(int16_t a = 20, int16_t b = 30, int16_t c = 30, int16_t d = 20,
                                                int empresa = 3) {
        auto dto = std::make_shared<dtoTelaRelCurvaABCD>();
        dto->DPEmpresa = std::make_shared<cDPEmpresas>();
        dto->DPEmpresa->Codigo = empresa;
        dto->DPParamSistema = std::make_shared<cDPParametrosSistema>();
        dto->DPParamSistema->FormatoDecimalEstoque = "0.000";
        dto->DataInicial = rt::DateSerial(2024, 3, 1);
        dto->DataFinal = rt::DateSerial(2024, 3, 31);
        dto->TipoAnalise = "Faturamento";
        dto->PercClasseA = a;
        dto->PercClasseB = b;
        dto->PercClasseC = c;
        dto->PercClasseD = d;
        dto->ApenasProdVendidos = true;
        return dto;
    }
    bool Calcula(std::shared_ptr<dtoTelaRelCurvaABCD>& dto) { return mapa_->IniciaCalculoCurvaABC(dto); }
    // The classes of the company's products in code order, "-" for none.
    std::string Classes(int empresa = 3) {
        std::string r;
        for (auto& l : Db().Query("SELECT COALESCE(curva_abc, '-') FROM tb_dados_produto WHERE fk_empresa = " +
                                  std::to_string(empresa) + " ORDER BY fk_produto"))
            r += l[0].value_or("?");
        return r;
    }
    static std::string Campo(const std::shared_ptr<dtoTelaRelCurvaABCD>& dto, const std::string& produto,
                             const char* nome) {
        auto linha = dto->colItensCurva()->ItemAs<cObjetoDinamico>(rt::Variant(produto));
        return linha->Propriedades()->Item(nome)->Valor.ToString();
    }

    std::unique_ptr<cMapProduto> mapa_;
};

TEST_F(CurvaABCDTest, TamanhosDasClasses) {
    struct Caso {
        int produtos;
        const char* classes;
    } casos[] = {{10, "AABBBCCCDD"}, {7, "ABBCCDD"}, {5, "ABBCC"}, {2, "AB"}};
    for (const auto& c : casos) {
        Limpa();
        Db().Exec("INSERT INTO grupo (codigo, nome) VALUES ('G1', 'GERAL')");
        Vendidos(c.produtos);
        auto dto = Pedido();
        ASSERT_TRUE(Calcula(dto)) << c.produtos;
        EXPECT_EQ(Classes(), c.classes) << c.produtos;
        EXPECT_EQ(dto->colItensCurva()->Count(), c.produtos);
    }
}

// 100/0/0/0 by quantity, ten products asked of twelve: the ten best
// sellers, all in class A, best first.
TEST_F(CurvaABCDTest, QuantidadeCemPorCentoDezProdutos) {
    for (int i = 1; i <= 12; ++i) {
        Produto(Codigo(i), 1);
        Venda("2024-03-05", Codigo(i), 100 - i, 1);
    }
    Db().Exec("UPDATE produto SET codigo_grupo = 'G1'");
    auto dto = Pedido(100, 0, 0, 0);
    dto->TipoAnalise = "Quantidade";
    dto->QuantidadeProdutos = 10;
    ASSERT_TRUE(Calcula(dto));
    ASSERT_EQ(dto->colItensCurva()->Count(), 10);
    EXPECT_EQ(Classes(), "AAAAAAAAAAAA");
    auto primeira = dto->colItensCurva()->ItemAs<cObjetoDinamico>(rt::Variant(1));
    EXPECT_EQ(primeira->Propriedades()->Item("CodigoProduto")->Valor.ToString(), "P0001");
    EXPECT_FALSE(dto->colItensCurva()->Exists("P0011"));
}

// A return of a product not sold in the period gives it negative totals:
// ranked last. Other outgoings (venda 'O') never count.
TEST_F(CurvaABCDTest, DevolucaoSemVendaFicaPorUltimoEOutrasSaidasNaoContam) {
    Vendidos(4);
    Produto("R", 1);
    Db().Exec("UPDATE produto SET codigo_grupo = 'G1';"
              "INSERT INTO movimento_cabecalho_nota_fiscal_devolvida (empresa, sequencia, data_de_emissao) "
              "VALUES (3, 900, '2024-03-12');"
              "INSERT INTO movimento_nota_fiscal_devolvida (pk_codigo, empresa, sequencia, data_de_emissao, "
              "codigo_do_produto, quantidade, valor_total, preco_custo) VALUES (900, 3, 900, '2024-03-12', 'R', 1, 50, 1)");
    Venda("2024-03-10", "P0004", 1, 1000, 0, 3, "S", "O");
    auto dto = Pedido(25, 25, 25, 25);
    dto->ComDevolucoes = true;
    dto->ComOutrasSaidas = true;
    ASSERT_TRUE(Calcula(dto));
    EXPECT_EQ(Classes(), "ABCDD");  // P0001..P0004, then R
    EXPECT_EQ(Campo(dto, "R", "ValorPago"), "-50");
    EXPECT_EQ(Campo(dto, "P0004", "ValorPago"), "10");
    auto ultima = dto->colItensCurva()->ItemAs<cObjetoDinamico>(rt::Variant(5));
    EXPECT_EQ(ultima->Propriedades()->Item("CodigoProduto")->Valor.ToString(), "R");
}

// Unsold active products are ranked with zeros unless only the sold ones
// are asked; when every active product sold, there is nothing to add and
// the curve is still made.
TEST_F(CurvaABCDTest, ProdutosNaoVendidos) {
    Vendidos(3);
    Produto("Z", 1);
    Db().Exec("UPDATE produto SET codigo_grupo = 'G1'");
    auto soVendidos = Pedido(34, 33, 33, 0);
    ASSERT_TRUE(Calcula(soVendidos));
    EXPECT_FALSE(soVendidos->colItensCurva()->Exists("Z"));
    auto todos = Pedido(25, 25, 25, 25);
    todos->ApenasProdVendidos = false;
    ASSERT_TRUE(Calcula(todos));
    EXPECT_EQ(Campo(todos, "Z", "QtdSaidaTotal"), "0");
    EXPECT_EQ(Campo(todos, "Z", "UltSaida"), "");
    Db().Exec("UPDATE produto SET inativo = 1 WHERE codigo = 'Z'");
    auto todosVenderam = Pedido(34, 33, 33, 0);
    todosVenderam->ApenasProdVendidos = false;
    EXPECT_TRUE(Calcula(todosVenderam));
    EXPECT_EQ(todosVenderam->colItensCurva()->Count(), 3);
}

// Nothing sold: the fill adds no row and the curve answers False.
TEST_F(CurvaABCDTest, NadaVendidoEFalso) {
    Produto("A", 1);
    auto dto = Pedido();
    EXPECT_FALSE(Calcula(dto));
    EXPECT_TRUE(caixas->Boxes().empty());
}

// The class updates go out in batches that leave with their 2,001st
// product: 2,001 products in one statement, 2,002 in two.
TEST_F(CurvaABCDTest, LotesDeDoisMilEUm) {
    prps.CompartilharItem("3", int32_t{1});
    Db().Exec("INSERT INTO produto (codigo, codigo_grupo, fk_cadastrotributacao) SELECT 'P' || lpad(i::text, 4, '0'), "
              "'G1', 1 FROM generate_series(1, 2002) i;"
              "INSERT INTO tb_dados_produto (fk_empresa, fk_produto) SELECT 3, codigo FROM produto;"
              "INSERT INTO estoque (empresa, codigo_do_produto) SELECT 3, codigo FROM produto;"
              "INSERT INTO movimento_cabecalho_nota_fiscal_saida (empresa, sequencia, data_de_emissao) "
              "VALUES (3, 1, '2024-03-10');"
              "INSERT INTO movimento_nota_fiscal_saida (pk_codigo, empresa, sequencia, data_de_emissao, "
              "codigo_do_produto, quantidade, valor_total, preco_custo) SELECT i, 3, 1, '2024-03-10', "
              "'P' || lpad(i::text, 4, '0'), 1, 10000 - i, 1 FROM generate_series(1, 2002) i");
    auto lotes = [&] { return Valor("SELECT count(*) FROM replicacao WHERE descricao LIKE '%curva_abc = CASE%'"); };
    auto dto = Pedido(100, 0, 0, 0);
    ASSERT_TRUE(Calcula(dto));
    EXPECT_EQ(lotes(), "2");
    EXPECT_EQ(Valor("SELECT count(*) FROM tb_dados_produto WHERE curva_abc = 'A'"), "2002");
    Db().Exec("DELETE FROM replicacao; DELETE FROM movimento_nota_fiscal_saida WHERE pk_codigo = 2002");
    auto menos = Pedido(100, 0, 0, 0);
    ASSERT_TRUE(Calcula(menos));
    EXPECT_EQ(lotes(), "1");
}

// An item of cost 0 stays 0; its profit counts the cost as 0.001.
TEST_F(CurvaABCDTest, CustoZeroIntocadoLucroComMilesimo) {
    Produto("A", 1);
    Db().Exec("UPDATE produto SET codigo_grupo = 'G1'");
    Venda("2024-03-10", "A", 1, 10, 0);
    Venda("2023-01-10", "A", 1, 10, -3);
    auto dto = Pedido(100, 0, 0, 0);
    ASSERT_TRUE(Calcula(dto));
    EXPECT_EQ(Campo(dto, "A", "Lucratividade"), "9,999");
    EXPECT_EQ(Linhas("SELECT preco_custo FROM movimento_nota_fiscal_saida ORDER BY pk_codigo"), "0.0000|-3.0000");
}

// Another company's classes and work rows stay as they were; two companies
// calculated one after the other each keep their own result.
TEST_F(CurvaABCDTest, OutraEmpresaMantida) {
    Vendidos(2, 3);
    Vendidos(2, 4, 1);
    auto daQuatro = Pedido(50, 50, 0, 0, 4);
    ASSERT_TRUE(Calcula(daQuatro));
    EXPECT_EQ(Classes(4), "AB");
    Db().Exec("UPDATE tb_dados_produto SET curva_abc = 'D' WHERE fk_empresa = 4 AND fk_produto = 'P0001'");
    auto daTres = Pedido(100, 0, 0, 0, 3);
    ASSERT_TRUE(Calcula(daTres));
    EXPECT_EQ(Classes(3), "AA");
    EXPECT_EQ(Classes(4), "DB");
    EXPECT_EQ(Valor("SELECT count(*) FROM curva_abcd_tmp WHERE empresa = 4"), "2");
    EXPECT_EQ(daTres->colItensCurva()->Count(), 2);
}

// Another workstation runs the curve of the same company: this run waits
// for it instead of emptying its work rows.
TEST_F(CurvaABCDTest, DuasExecucoesDaMesmaEmpresaEsperamUmaAOutra) {
    Vendidos(2);
    ado::Connection outra(Db().OdbcConnectionString());
    outra.Open();
    outra.Execute("SELECT pg_advisory_lock(hashtext('curva_abcd_tmp'), 3)");
    outra.Execute("INSERT INTO curva_abcd_tmp (empresa, codigo_do_produto) VALUES (3, 'OUTRA')");
    std::string visto;
    std::thread termina([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        auto rs = outra.Execute("SELECT count(*) FROM curva_abcd_tmp WHERE codigo_do_produto = 'OUTRA'");
        visto = rs->operator()(0L).ToString();
        outra.Execute("DELETE FROM curva_abcd_tmp WHERE codigo_do_produto = 'OUTRA'");
        outra.Execute("SELECT pg_advisory_unlock(hashtext('curva_abcd_tmp'), 3)");
    });
    auto dto = Pedido(50, 50, 0, 0);
    const bool calculou = Calcula(dto);
    termina.join();
    EXPECT_TRUE(calculou);
    EXPECT_EQ(visto, "1");  // the other run's row was still there when it finished
    EXPECT_EQ(Classes(), "AB");
}

// The report row: dates, average price, percentages of the whole and of
// the class; with ApresentaEstoque the percentages keep "0".
TEST_F(CurvaABCDTest, LinhasDoRelatorio) {
    Vendidos(2);  // P0001 revenue 20, P0002 revenue 10
    Entrada("2024-03-02", "P0001", 7);
    Entrada("2024-04-02", "P0001", 9);
    auto dto = Pedido(50, 50, 0, 0);
    ASSERT_TRUE(Calcula(dto));
    EXPECT_EQ(Campo(dto, "P0001", "Classe"), "A");
    EXPECT_EQ(Campo(dto, "P0001", "UltEntrada").substr(0, 10), "02/03/2024");
    EXPECT_EQ(Campo(dto, "P0001", "QtdUltEntrada"), "7");
    EXPECT_EQ(Campo(dto, "P0001", "PrecoMedio"), "20");
    EXPECT_EQ(Campo(dto, "P0001", "PercGeral"), "66,67");
    EXPECT_EQ(Campo(dto, "P0001", "PercClasse"), "100,00");
    EXPECT_EQ(Campo(dto, "P0001", "QtdEstoque"), "5,000");
    EXPECT_EQ(Campo(dto, "P0002", "UltEntrada"), "");
    auto estoque = Pedido(50, 50, 0, 0);
    estoque->ApresentaEstoque = true;
    ASSERT_TRUE(Calcula(estoque));
    EXPECT_EQ(Campo(estoque, "P0001", "PercGeral"), "0");
    EXPECT_EQ(Campo(estoque, "P0001", "PercClasse"), "0");
}

// Products are written by other programs: P0002 has no group, P0003's
// group 77 is not registered. Both are classified and printed like any
// other; a group chosen still lists its own products alone.
TEST_F(CurvaABCDTest, ProdutoSemGrupoCadastradoEhListado) {
    Vendidos(3);
    Db().Exec("UPDATE produto SET codigo_grupo = NULL WHERE codigo = 'P0002'; "
              "UPDATE produto SET codigo_grupo = '77' WHERE codigo = 'P0003'");
    auto dto = Pedido(34, 33, 33, 0);
    ASSERT_TRUE(Calcula(dto));
    EXPECT_EQ(Classes(), "ABC");
    ASSERT_EQ(dto->colItensCurva()->Count(), 3);
    EXPECT_EQ(Campo(dto, "P0002", "Classe"), "B");
    EXPECT_EQ(Campo(dto, "P0003", "Classe"), "C");
    auto doGrupo = Pedido(34, 33, 33, 0);
    doGrupo->TipoFiltro = "Por Grupo";
    doGrupo->CondicaoProdutos = cColecaoMetaDados::CondicaoFixa("GP.codigo", cCondicao::Operador::Igual,
                                                                cCondicao::Comparacao::Texto, "G1");
    ASSERT_TRUE(Calcula(doGrupo));
    EXPECT_EQ(doGrupo->colItensCurva()->Count(), 1);
    EXPECT_TRUE(doGrupo->colItensCurva()->Exists("P0001"));
}

// A grouping restricts the report rows by the client of the sale.
TEST_F(CurvaABCDTest, RestricaoPorCliente) {
    Vendidos(2);
    Db().Exec("UPDATE movimento_cabecalho_nota_fiscal_saida SET codigo_do_cliente = 7 WHERE sequencia = 1");
    auto dto = Pedido(50, 50, 0, 0);
    dto->TipoFiltro = "Por Cliente";
    dto->CondicaoProdutos = cColecaoMetaDados::CondicaoFixa("MCNFS.codigo_do_cliente", cCondicao::Operador::Igual,
                                                            cCondicao::Comparacao::Numero, "7");
    ASSERT_TRUE(Calcula(dto));
    EXPECT_EQ(dto->colItensCurva()->Count(), 1);
    EXPECT_TRUE(dto->colItensCurva()->Exists("P0001"));
}

}  // namespace

/*
 * Runs the mappers of a product's stored figures, suppliers, manufacturers, e-commerce categories
 * and photos against a real database. Rows are planted with SQL, a domain object carrying only its
 * search key goes to the mapper, and the mapper fills that same object, which is then checked
 * field by field. Where a call is expected to fail with a report, the test queues the box with
 * ExpectInputBox just before it. The last test creates the mappers by their registered names
 * instead of directly.
 */
#include "MapeadoresProdutoFixture.h"

#include <mappers/produtos/cMapDadosProduto.h>
#include <mappers/produtos/cMapFornecedProdutos.h>
#include <mappers/produtos/cMapProdutoEcom.h>

#include <domain/pessoas/cDPFabricante.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/produtos/cDPCategoriaEcom.h>
#include <domain/produtos/cDPCategoriaProdutoEcom.h>
#include <domain/produtos/cDPDadosProduto.h>
#include <domain/produtos/cDPFotoEcom.h>
#include <domain/produtos/cDPFotoProdutoEcom.h>
#include <domain/produtos/cDPProduto.h>

#include <com/Registry.h>

namespace {

class DadosProdutoTest : public MapeadoresProdutoTest {
protected:
    void SetUp() override {
        MapeadoresProdutoTest::SetUp();
        // Tables that refer to others are emptied first: the product's links and figures before
        // produto, suppliers and manufacturers before the cities they name by codigo_cidade.
        Db().Exec("DELETE FROM tb_dados_produto; DELETE FROM fornecedor_produtos; DELETE FROM fabricante_produtos; "
                  "DELETE FROM produtocategoria; DELETE FROM categoria; DELETE FROM info_fotos_produtos_ecommerce; "
                  "DELETE FROM produto; DELETE FROM fornecedor; DELETE FROM cadastro_fabricante; "
                  "DELETE FROM cadastro_cidades;");
        // The tests lean on these costs. 0101 has no last purchase price, to show how Null is
        // read, while 0102 has one (1.8) that differs from its cost (2).
        Db().Exec("INSERT INTO produto (codigo, descricao, custo, custo_medio, ultimo_precocompra) VALUES "
                  "('0101', 'Tinta', 10.5, 9.75, NULL), ('0102', 'Pincel', 2, 2, 1.8)");
    }
    // Carries only the key, product and company. The other fields keep their initial values, so a
    // figure seen after a read came from the mapper.
    static std::shared_ptr<cDPDadosProduto> Dados(const std::string& produto, int32_t empresa) {
        auto d = std::make_shared<cDPDadosProduto>();
        auto p = std::make_shared<cDPProduto>();
        p->Codigo = produto;
        d->DPProduto(p);
        d->Empresa = empresa;
        return d;
    }
    static std::shared_ptr<cDPProduto> Produto(const std::string& codigo, int32_t empresa) {
        auto p = std::make_shared<cDPProduto>();
        p->Codigo = codigo;
        p->Empresa = empresa;
        return p;
    }
};

TEST_F(DadosProdutoTest, LinhaGravadaInteiraELidaComOsCustosDoProduto) {
    cMapDadosProduto mapa;
    auto d = Dados("0101", 3);
    d->CustoFinanceiro = rt::Currency::FromDouble(1.2345);
    d->CurvaABC = "A";
    d->GiroPeriodo = rt::Currency::FromDouble(4);
    d->PrecoSugerido = rt::Currency::FromDouble(15.9);
    d->EstoqueMaximo = rt::Currency::FromDouble(40);
    d->TempoReposicao = 7;
    // The second argument chooses the statement: false inserts a new row, true changes the row of
    // this product and company.
    EXPECT_TRUE(rt::CBool(mapa.PersisteDadosnaTabela(d, false)));
    // Linhas joins columns with commas and shows Null as <NULL>. The minimum stock was never set
    // and is stored as 0.0000, while the unset fk_marckup is stored as Null.
    EXPECT_EQ(Linhas("SELECT fk_empresa, fk_produto, custo_financeiro, fk_marckup, curva_abc, giro_periodo, "
                     "preco_sugerido, estoque_maximo_sugerido, estoque_minimo_sugerido, tempo_reposicao "
                     "FROM tb_dados_produto"),
              "3,0101,1.2345,<NULL>,A,4.0000,15.9000,40.0000,0.0000,7");

    // A second insert of the same product and company fails at the insert.
    caixas->ExpectInputBox("");
    EXPECT_FALSE(rt::CBool(mapa.PersisteDadosnaTabela(d, false)));
    // A change of a row that is not there is no success.
    EXPECT_FALSE(rt::CBool(mapa.PersisteDadosnaTabela(Dados("0102", 3), true)));
    // The same object is written again, so the figures not touched here, such as the financial
    // cost 1.2345, must survive the change.
    d->CurvaABC = "B";
    d->EstoqueMinimo = rt::Currency::FromDouble(5);
    EXPECT_TRUE(rt::CBool(mapa.PersisteDadosnaTabela(d, true)));

    // A fresh object, so that nothing left over from the one written above can satisfy the checks.
    auto lido = Dados("0101", 3);
    EXPECT_FALSE(mapa.ObtemDadosProduto(lido));  // always False: the object is the answer
    EXPECT_EQ(lido->CurvaABC, "B");
    EXPECT_EQ(lido->CustoFinanceiro, rt::Currency::FromDouble(1.2345));
    // The costs below are not in tb_dados_produto. They come from the produto row: custo_medio
    // gives 9.75, and custo gives 10.5 to both UltimoCusto and CustoNormal.
    EXPECT_EQ(lido->CustoMedio, rt::Currency::FromDouble(9.75));
    EXPECT_EQ(lido->UltimoCusto, rt::Currency::FromDouble(10.5));
    EXPECT_EQ(lido->CustoNormal, rt::Currency::FromDouble(10.5));
    EXPECT_EQ(lido->PrecoUltimaCompra, rt::Currency());  // Null reads as 0
    EXPECT_EQ(lido->EstoqueMinimo, rt::Currency::FromDouble(5));
    EXPECT_EQ(lido->TempoReposicao, 7);
}

TEST_F(DadosProdutoTest, SemLinhaNadaMudaENuloParaOPreenchimento) {
    cMapDadosProduto mapa;
    // Product 0102 has no figures row yet. A read that finds nothing must leave the object as the
    // caller filled it, so the C set here stays.
    auto semLinha = Dados("0102", 3);
    semLinha->CurvaABC = "C";
    mapa.ObtemDadosProduto(semLinha);
    EXPECT_EQ(semLinha->CurvaABC, "C");

    // A Null figure stops the fill at its column, the ones before it read.
    Db().Exec("INSERT INTO tb_dados_produto (fk_empresa, fk_produto, custo_financeiro, curva_abc, "
              "qtde_sugestao_compras) VALUES (3, '0102', 2.5, 'A', NULL)");
    auto d = Dados("0102", 3);
    caixas->ExpectInputBox("");
    mapa.ObtemDadosProduto(d);
    EXPECT_EQ(d->CustoFinanceiro, rt::Currency::FromDouble(2.5));
    EXPECT_EQ(d->UltimoCusto, rt::Currency::FromDouble(2));
    // The row holds A, but the curve is filled after the Null qtde_sugestao_compras, so it is
    // still empty when the fill stops. The costs, 2.5 and 2, were read before that point.
    EXPECT_EQ(d->CurvaABC, "");
    EXPECT_EQ(caixas->Boxes().size(), 1u);
}

// A product registered without costs reads as one without cost: no report,
// every figure after the costs read.
TEST_F(DadosProdutoTest, CustosNulosSaoSemCusto) {
    Db().Exec("UPDATE produto SET custo = NULL, custo_medio = NULL WHERE codigo = '0102'; "
              "INSERT INTO tb_dados_produto (fk_empresa, fk_produto, custo_financeiro, curva_abc, qtde_sugestao_compras, "
              "giro_periodo, ponto_pedido, margem_de_contribuicao, preco_sugerido, cobertura_estoque, venda_periodo, "
              "estoque_maximo_sugerido, estoque_minimo_sugerido, tempo_reposicao) "
              "VALUES (3, '0102', NULL, 'B', 3, 0, 0, 0, 0, 0, 0, 0, 0, 4)");
    auto d = Dados("0102", 3);
    // Starts at 9 so that the 0 expected below proves a Null cost overwrites the field instead of
    // skipping it.
    d->CustoNormal = rt::Currency::FromDouble(9);
    cMapDadosProduto().ObtemDadosProduto(d);
    EXPECT_TRUE(caixas->Boxes().empty());
    for (const rt::Currency& custo : {d->CustoFinanceiro, d->CustoMedio, d->UltimoCusto, d->CustoNormal})
        EXPECT_EQ(custo, rt::Currency());
    // Comes from the setup row of 0102, whose last purchase price the UPDATE above did not touch.
    EXPECT_EQ(d->PrecoUltimaCompra, rt::Currency::FromDouble(1.8));
    EXPECT_EQ(d->CurvaABC, "B");
    EXPECT_EQ(d->TempoReposicao, 4);
}

TEST_F(DadosProdutoTest, FornecedoresEFabricantesNaOrdemDasLinhas) {
    // Supplier 8 is inactive and must still be listed. The link of company 4 to supplier 9 must
    // not be, so company 3 ends with two suppliers.
    Db().Exec("INSERT INTO cadastro_cidades (codigo, cidade, estado) VALUES (1, 'Lapa', 'PR'); "
              "INSERT INTO fornecedor (codigo, razao_social, codigo_cidade, inativo) VALUES (8, 'Oito Ltda', 1, 1), "
              "(5, 'Cinco SA', 1, 0); INSERT INTO cadastro_fabricante (empresa, codigo, nome_fabricante, "
              "codigo_cidade) VALUES (3, 4, 'Fábrica Quatro', 1); "
              "INSERT INTO fornecedor_produtos (codigo_produto, empresa, codigo_fornecedor, codfornecedor, principal) "
              "VALUES ('0101', 3, 8, 'T-8', 1), ('0101', 3, 5, 'T-5', 0), ('0101', 4, 9, 'x', 0); "
              "INSERT INTO fabricante_produtos (codigo_produto, empresa, codigo_fabricante, principal) "
              "VALUES ('0101', 3, 4, 1)");
    cMapFornecedProdutos fornecedores;
    auto tinta = Produto("0101", 3);
    ASSERT_TRUE(fornecedores.ObtemFornecedorProdutos(tinta));
    auto col = tinta->colFornecedor();
    ASSERT_EQ(col->Count(), 2);
    // A number is a position counted from 1, a string is the key. Variant(1) is therefore supplier
    // 8, the first link inserted, while Variant("5") further down finds supplier 5 by its code.
    auto primeiro = col->ItemAs<cDPfornecedor>(rt::Variant(1));
    EXPECT_EQ(primeiro->Codigo, 8);
    EXPECT_EQ(primeiro->DPPessoa()->RazaoSocial, "Oito Ltda");  // inactive suppliers filled too
    EXPECT_EQ(primeiro->CodigoProduto, "T-8");
    EXPECT_EQ(primeiro->FornPrincipal, 1);
    EXPECT_EQ(col->ItemAs<cDPfornecedor>(rt::Variant("5"))->CodigoProduto, "T-5");

    auto semFornecedor = Produto("0102", 3);
    EXPECT_FALSE(fornecedores.ObtemFornecedorProdutos(semFornecedor));
    // With no supplier the answer is False, yet the product still has a collection, an empty one,
    // so callers can count it without testing for null.
    EXPECT_EQ(semFornecedor->colFornecedor()->Count(), 0);

    // One supplier twice for one product cannot be kept under its code.
    Db().Exec("INSERT INTO fornecedor_produtos (codigo_produto, empresa, codigo_fornecedor) VALUES ('0101', 3, 5)");
    // Supplier 5 now has two links to 0101 in company 3. The second one meets the key 5 already in
    // use, which is reported and makes the whole read False.
    auto repetido = Produto("0101", 3);
    caixas->ExpectInputBox("");
    EXPECT_FALSE(fornecedores.ObtemFornecedorProdutos(repetido));

    cMapFabricanteProduto fabricantes;
    // The product already filled with suppliers is used again, because manufacturers go into a
    // collection of their own.
    ASSERT_TRUE(fabricantes.ObtemFabricanteProdutos(tinta));
    auto fab = tinta->colFabricante()->ItemAs<cDPFabricante>(rt::Variant("4"));
    EXPECT_EQ(fab->DPPessoa()->RazaoSocial, "Fábrica Quatro");
    EXPECT_EQ(fab->FabPrincipal, 1);
}

TEST_F(DadosProdutoTest, CategoriasEFotosDoComercioEletronico) {
    // 0102 gets two deliberate defects for the failing cases below: a link to category 9, which is
    // not stored, and a photo whose name is Null.
    Db().Exec("INSERT INTO categoria (codigo, nome, status, codigopai) VALUES (1, 'Casa', 'A', NULL), "
              "(2, 'Pintura', 'A', 1); INSERT INTO produtocategoria (codigoproduto, codigocategoria) VALUES "
              "('0101', 1), ('0101', 2), ('0102', 2), ('0102', 9); "
              "INSERT INTO info_fotos_produtos_ecommerce (codigo_produto, codigo, nome_imagem, local_ecommerce) "
              "VALUES ('0101', 11, 'tinta.jpg', 1), ('0102', 12, NULL, 2)");
    cMapCategoriaProdutoEcom categorias;
    auto c = std::make_shared<cDPCategoriaProdutoEcom>();
    c->CodigoProduto = "0101";
    ASSERT_TRUE(categorias.ObtenhaCategoriasProduto(c));
    auto lidas = c->Categorias();
    ASSERT_EQ(lidas.size(), 2u);
    // Sorted here so that the checks by index do not depend on the order in which the mapper
    // returns the categories.
    std::sort(lidas.begin(), lidas.end(), [](auto& a, auto& b) { return a->Codigo < b->Codigo; });
    EXPECT_EQ(lidas[0]->Nome, "Casa");
    EXPECT_EQ(lidas[0]->CodigoPai, 0);  // no parent
    EXPECT_EQ(lidas[1]->CodigoPai, 1);

    // A category the product names that is missing stops the walk.
    auto quebrada = std::make_shared<cDPCategoriaProdutoEcom>();
    quebrada->CodigoProduto = "0102";
    caixas->ExpectInputBox("");
    // Without its link to the stored category 2, product 0102 names only the missing category 9,
    // so the failure can come from nothing else.
    Db().Exec("DELETE FROM produtocategoria WHERE codigoproduto = '0102' AND codigocategoria = 2");
    EXPECT_FALSE(categorias.ObtenhaCategoriasProduto(quebrada));

    cMapFotoProdutoEcom fotos;
    auto f = std::make_shared<cDPFotoProdutoEcom>();
    // The search key goes into the object's own Foto(), while the photos found come back in
    // Fotos().
    f->Foto()->CodigoProduto = "0101";
    ASSERT_TRUE(fotos.ObtenhaFotosProduto(f));
    ASSERT_EQ(f->Fotos().size(), 1u);
    EXPECT_EQ(f->Fotos()[0]->Nome, "tinta.jpg");
    // Filled from the local_ecommerce column, which is 1 for this photo and 2 for the one of 0102.
    EXPECT_EQ(f->Fotos()[0]->tipo, 1);
    auto semNome = std::make_shared<cDPFotoProdutoEcom>();
    semNome->Foto()->CodigoProduto = "0102";
    caixas->ExpectInputBox("");
    // The row is found, but its Null nome_imagem cannot be read into the photo: the mapper reports
    // it and answers False.
    EXPECT_FALSE(fotos.ObtenhaFotosProduto(semNome));
}

TEST_F(DadosProdutoTest, CriadosPeloProgIdRespondemPelaInterface) {
    // The registered names are plain strings that the compiler cannot check, so a renamed or
    // unregistered mapper would only show here. Class and interface names do not always match:
    // cMapFabricanteProduto answers for cIMapFabricanteProdutos.
    EXPECT_NO_THROW(com::CreateObjectAs<cIMapDadosProduto>("Jarnel.cMapDadosProduto"));
    EXPECT_NO_THROW(com::CreateObjectAs<cIMapFornecedProdutos>("Jarnel.cMapFornecedProdutos"));
    EXPECT_NO_THROW(com::CreateObjectAs<cIMapFabricanteProdutos>("Jarnel.cMapFabricanteProduto"));
    EXPECT_NO_THROW(com::CreateObjectAs<cIMapCategoriaProdEcom>("Jarnel.cMapCategoriaProdutoEcom"));
    EXPECT_NO_THROW(com::CreateObjectAs<cIMapFotoProdutoEcom>("Jarnel.cMapFotoProdutoEcom"));
}

}  // namespace

// The products linked to the goals, the groups built from them and the
// quota suggestion from a seller's sales.
#include "MapeadoresMetasFixture.h"

#include <domain/metas/dtoVinculoMetaVendasProduto.h>
#include <domain/produtos/cDPGrupo.h>

namespace {

// The products cover the cases the tests need: '10' is the only inactive one, '0' is a code the
// suggestion leaves out, and the retail prices are what a product without sales is suggested at.
// Links are inserted by each test, so none exist at the start.
class MetaVendasVinculosTest : public MapeadoresMetasTest {
protected:
    void SetUp() override {
        MapeadoresMetasTest::SetUp();
        Db().Exec("INSERT INTO cadastro_unidades (codigo, descricao, unidade) VALUES (1, 'Unidade', 'UN'), "
                  "(2, 'Caixa', 'CX'); "
                  "INSERT INTO grupo (codigo, nome) VALUES ('01', 'Bebidas'), ('02', 'Doces'), ('03', 'Limpeza'); "
                  "INSERT INTO produto (codigo, descricao, codigo_grupo, codigo_unidade, preco_varejo, inativo) VALUES "
                  "('0', 'Diversos', '01', 1, 1, 0), ('5', 'Caldo', '01', 1, 2, 0), ('7', 'Suco', '01', 1, 6, 0), "
                  "('8', 'Bala', '02', 1, 0.5, 0), ('9', 'Sabão', '03', 1, 9, 0), ('10', 'Velho', '03', 1, 3, 1)");
    }
    // Takes the rows as SQL tuples with explicit keys, so that a test knows which key the next
    // link will get: after a row with key 3, the save is expected to give 4.
    void Vincula(const std::string& valores) {
        Db().Exec("INSERT INTO tb_movimento_meta_vendas_vinculo (pk_meta_vendas_vinculo, fk_produto) VALUES " + valores);
    }
    // A key of 0 stands for a product without a stored link; the flag is the state wanted after
    // the save, not the present one.
    static std::shared_ptr<dtoVinculoMetaVendasProduto> Elemento(int32_t chave, const std::string& produto,
                                                                 bool vincular) {
        auto v = std::make_shared<dtoVinculoMetaVendasProduto>();
        v->Identificador = chave;
        v->IdentificadorProduto = produto;
        v->Vincular = vincular;
        return v;
    }
    // The collection holds the same objects the test keeps, so a key the save writes into an
    // element can be read through the test's own pointer.
    static std::shared_ptr<rt::Collection> Lista(std::initializer_list<std::shared_ptr<dtoVinculoMetaVendasProduto>> e) {
        auto c = std::make_shared<rt::Collection>();
        for (auto& v : e) c->Add(rt::Variant(rt::ObjectPtr(v)));
        return c;
    }
    // Lists each product as code:key, where key 0 means it has no link.
    std::string Produtos(const std::string& condicao, const std::string& opcao) {
        std::string c = condicao, o = opcao;
        return Cada<dtoVinculoMetaVendasProduto>(mapa.ObterMetaVendasProdutosParaVinculo(c, o),
                                                 [](const dtoVinculoMetaVendasProduto& v) {
                                                     return v.IdentificadorProduto + ":" + std::to_string(v.Identificador);
                                                 });
    }
    // Works out the line total from quantity and unit price before calling the fixture's own
    // Venda, so the two cannot disagree in a test.
    void Venda(int linha, const char* produto, int vendedor, const char* data, double quantidade, double unitario,
               double fator = 1) {
        MapeadoresMetasTest::Venda(linha, produto, vendedor, data, quantidade, unitario, quantidade * unitario, fator);
    }
    // The request carries the seller's code as text and a span covering the whole of 2024. The
    // codes in jaItens are already in the quota, and the suggestion must leave them out.
    static std::shared_ptr<cDPMetaVendasCota> Pedido(int vendedor, std::initializer_list<const char*> jaItens = {}) {
        auto c = std::make_shared<cDPMetaVendasCota>();
        c->IDCadastro = std::to_string(vendedor);
        c->DataInicio = rt::DateSerial(2024, 1, 1);
        c->DataEncerramento = rt::DateSerial(2024, 12, 31);
        for (const char* i : jaItens) c->ColecaoItens()->Add(rt::Variant(rt::ObjectPtr(Item(i, 1, 1, 1))));
        return c;
    }
    // The fields are code, name, unit, quantity, unit price, conversion factor, quota value and
    // item key. A suggestion has no quota value or key yet, so its last two fields read 0.
    static std::string Sugeridos(const std::shared_ptr<rt::Collection>& c) {
        return Cada<cDPMetaVendasCotaItem>(c, [](const cDPMetaVendasCotaItem& i) {
            return i.IDCadastro + "," + i.NomeCadastro + "," + i.NomeUnidade + "," + i.Quantidade.ToString() + "," +
                   i.ValorUnitario.ToString() + "," + i.FatorConversao.ToString() + "," + i.ValorCota.ToString() +
                   "," + std::to_string(i.IdentificadorCotaItem);
        });
    }
};

TEST_F(MetaVendasVinculosTest, TresOpcoesDeListagem) {
    Vincula("(3, '7'), (4, '10')");
    EXPECT_EQ(Produtos("", "Não vinculados"), "0:0|5:0|8:0|9:0");
    EXPECT_EQ(Produtos("", "Vinculados"), "7:3");  // the inactive product never lists
    EXPECT_EQ(Produtos("", "Todos"), "0:0|5:0|7:3|8:0|9:0");
    EXPECT_EQ(Produtos("7", "Todos"), "7:3");
    EXPECT_EQ(Produtos("7", "Não vinculados"), "");
    // The quotes must be matched as plain text; read as SQL, the OR would list every active
    // product.
    EXPECT_EQ(Produtos("x' OR '1'='1", "Todos"), "");
}

TEST_F(MetaVendasVinculosTest, GravacaoDosVinculos) {
    std::shared_ptr<rt::Collection> vazia = std::make_shared<rt::Collection>();
    auto r = mapa.SalvarVinculoProduto(vazia);
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->Resultado);
    EXPECT_EQ(r->Mensagem, "Não há dados a serem gravados!");

    Vincula("(3, '7')");
    // Linking, unlinking, a product already linked and one left alone.
    auto novo = Elemento(0, "8", true);
    // Product 8 is inserted and gets key 4, product 7 is already linked and only produces the
    // message, and product 9 has neither a link nor a wish for one.
    auto colecao = Lista({novo, Elemento(3, "7", true), Elemento(0, "9", false)});
    r = mapa.SalvarVinculoProduto(colecao);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->Resultado);
    // The result succeeds and still carries the notice about product 7; its code is the key of the
    // link just written.
    EXPECT_EQ(r->CodigoRegistro, 4);
    EXPECT_EQ(r->Mensagem, "Produto código 7 já está vinculado!");
    EXPECT_EQ(novo->Identificador, 4);
    EXPECT_EQ(Linhas("SELECT pk_meta_vendas_vinculo, fk_produto FROM tb_movimento_meta_vendas_vinculo ORDER BY 1"),
              "3,7|4,8");

    // Nothing to change: false, naming the last product already linked.
    colecao = Lista({Elemento(3, "7", true), Elemento(4, "8", true), Elemento(0, "9", false)});
    r = mapa.SalvarVinculoProduto(colecao);
    EXPECT_FALSE(r->Resultado);
    EXPECT_EQ(r->Mensagem, "Produto código 8 já está vinculado!");

    colecao = Lista({Elemento(3, "7", false)});
    r = mapa.SalvarVinculoProduto(colecao);
    EXPECT_TRUE(r->Resultado);
    // For an unlink the code returned is the key that was removed.
    EXPECT_EQ(r->CodigoRegistro, 3);
    EXPECT_EQ(Linhas("SELECT fk_produto FROM tb_movimento_meta_vendas_vinculo"), "8");

    // No link has key 77: deleting nothing still counts as success, and the key is handed back as
    // given.
    int32_t nenhum = 77;
    r = mapa.ExcluirMetaVendasVinculo(nenhum);
    EXPECT_TRUE(r->Resultado);
    EXPECT_EQ(r->CodigoRegistro, 77);
}

TEST_F(MetaVendasVinculosTest, EscritaRecusadaParaTudoEResponde) {
    Vincula("(3, '7')");
    Falha("tb_movimento_meta_vendas_vinculo", "DELETE");
    caixas->ExpectInputBox("");
    // The unlink is refused: the insert before it is undone, the one after
    // is not tried, and a later success does not hide the refusal.
    auto antes = Elemento(0, "8", true);
    auto depois = Elemento(0, "9", true);
    auto colecao = Lista({antes, Elemento(3, "7", false), depois});
    auto r = mapa.SalvarVinculoProduto(colecao);
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->Resultado);
    EXPECT_EQ(r->Mensagem, "Houve um problema ao excluir o vínculo chave n.: 3");
    EXPECT_EQ(Linhas("SELECT pk_meta_vendas_vinculo, fk_produto FROM tb_movimento_meta_vendas_vinculo"), "3,7");
    // The insert had succeeded before the rollback, so its key must be taken back as well; a key
    // left in the object would name a row that no longer exists.
    EXPECT_EQ(antes->Identificador, 0);
    EXPECT_EQ(depois->Identificador, 0);

    SemFalha();
    Falha("tb_movimento_meta_vendas_vinculo", "INSERT");
    caixas->ExpectInputBox("");
    // Here the delete comes first and succeeds, then the insert is refused. Product 7 must still
    // be linked afterwards, which shows that the deletes are undone too.
    colecao = Lista({Elemento(3, "7", false), Elemento(0, "8", true)});
    r = mapa.SalvarVinculoProduto(colecao);
    EXPECT_FALSE(r->Resultado);
    EXPECT_EQ(r->Mensagem, "Ocorreu um problema ao Criar os dados na tabela tb_movimento_meta_vendas_vinculo!");
    EXPECT_EQ(Linhas("SELECT fk_produto FROM tb_movimento_meta_vendas_vinculo"), "7");
}

TEST_F(MetaVendasVinculosTest, GruposDosProdutosVinculados) {
    // Products 5 and 7 are both in group '01', which must be listed once; '02' has no linked
    // product and stays out.
    Vincula("(1, '5'), (2, '7'), (3, '9')");
    EXPECT_EQ(Cada<cDPGrupo>(mapa.ObterColecaoGrupoProdutosVinculados(),
                             [](const cDPGrupo& g) { return g.Codigo + "," + g.Nome; }),
              "01,Bebidas|03,Limpeza");

    // Group 3 holds only product 8, which is not linked, so it must not appear.
    Db().Exec("INSERT INTO tb_grupo_apresentacao (pk_grupo_apresentacao, nome_grupo_apresentacao, fk_unidade) VALUES "
              "(1, 'Kits', 1), (2, 'Caixas', 2), (3, 'Sem vínculo', 1); "
              "INSERT INTO tb_grupo_apresentacao_produto (pk_grupo_apresentacao_produto, fk_grupo_apresentacao, "
              "fk_produto) VALUES (1, 1, '5'), (2, 1, '7'), (3, 2, '9'), (4, 3, '8')");
    auto periodo = std::make_shared<cDPMetaVendasCota>();
    // Captures the period by reference, so the second call sees the item added in between and
    // drops group 1, which the period then already has.
    auto grupos = [&] {
        return Cada<cDPGrupo>(mapa.ObterColecaoPeriodoGrupoApresentao(periodo),
                              [](const cDPGrupo& g) { return g.Codigo + "," + g.Nome; });
    };
    EXPECT_EQ(grupos(), "1,Kits|2,Caixas");
    periodo->ColecaoItens()->Add(rt::Variant(rt::ObjectPtr(Item("1", 1, 0, 0))));
    EXPECT_EQ(grupos(), "2,Caixas");
}

TEST_F(MetaVendasVinculosTest, SugestaoDeProdutosPelasVendasDoVendedor) {
    Vincula("(1, '0'), (2, '5'), (3, '7'), (4, '8'), (5, '9')");
    // Product 7 adds up to 10 + 6 = 16 units. Its price is the plain average of the sale prices,
    // (5 + 7) / 2 = 6; weighted by quantity it would be 5.75.
    Venda(1, "7", 20, "2024-03-01", 10, 5);
    Venda(2, "7", 20, "2024-04-01", 6, 7);
    // Quantity is divided by the factor and price multiplied by it: 24 / 12 = 2 units at 0.5 * 12
    // = 6. With the next sale of 3 at 1 this gives 5 units at (6 + 1) / 2 = 3.5.
    Venda(3, "8", 20, "2024-05-01", 24, 0.5, 12);  // sold by the box of 12: 2 units
    Venda(4, "8", 20, "2024-05-02", 3, 1, 0);      // factor 0 counts as 1
    Venda(5, "9", 21, "2024-05-01", 50, 9);        // another seller
    Venda(6, "5", 20, "2023-12-31", 50, 2);        // before the span
    Venda(7, "0", 20, "2024-06-01", 1, 1);         // the code '0' is never suggested
    auto pedido = Pedido(20);
    EXPECT_EQ(Sugeridos(mapa.ObterColecaoProdutosVendedorPelaMovimentacao(pedido)),
              "7,Suco,UN,16,6,1,0,0|8,Bala,UN,5,3.5,1,0,0|"
              // without a sale of the seller: quantity 0 and the retail price, last, by description
              "5,Caldo,UN,0,2,1,0,0|9,Sabão,UN,0,9,1,0,0");

    // Leaving out the products already in the quota does not alter the figures or the order of the
    // others.
    pedido = Pedido(20, {"7", "9"});
    EXPECT_EQ(Sugeridos(mapa.ObterColecaoProdutosVendedorPelaMovimentacao(pedido)),
              "8,Bala,UN,5,3.5,1,0,0|5,Caldo,UN,0,2,1,0,0");
}

// The same sales in another store of the database do not add to the
// quantities the seller's quota is suggested from.
TEST_F(MetaVendasVinculosTest, SugestaoPelasVendasDaLojaLogada) {
    Vincula("(1, '7'), (2, '8')");
    Venda(1, "7", 20, "2024-03-01", 10, 5);
    Venda(2, "8", 20, "2024-05-01", 4, 0.5);
    // Note headers and lines are both copied, so a filter or join that forgets the store in either
    // table shows up as a quantity above 10 or 4.
    CopiaParaOutraLoja({"movimento_cabecalho_nota_fiscal_saida"});
    CopiaParaOutraLoja("movimento_nota_fiscal_saida", {"pk_codigo"});
    auto pedido = Pedido(20);
    EXPECT_EQ(Sugeridos(mapa.ObterColecaoProdutosVendedorPelaMovimentacao(pedido)),
              "7,Suco,UN,10,5,1,0,0|8,Bala,UN,4,0.5,1,0,0");
}

TEST_F(MetaVendasVinculosTest, SugestaoDeGruposDeApresentacao) {
    Vincula("(1, '7'), (2, '8'), (3, '9')");
    Db().Exec("INSERT INTO tb_grupo_apresentacao (pk_grupo_apresentacao, nome_grupo_apresentacao, fk_unidade) VALUES "
              "(1, 'Kits', 2), (2, 'Limpeza', 1); "
              "INSERT INTO tb_grupo_apresentacao_produto (pk_grupo_apresentacao_produto, fk_grupo_apresentacao, "
              "fk_produto) VALUES (1, 1, '7'), (2, 1, '8'), (3, 2, '9'); "
              // the juice counts in boxes by its factor; the sweets have no box unit and take no part
              "INSERT INTO tb_grupo_apresentacao_unidade (pk_grupo_apresentacao_unidade, fk_grupo_apresentacao_produto, "
              "fk_unidade, fator_conversao) VALUES (1, 1, 2, 0.5), (2, 2, 1, 1), (3, 3, 1, 1)");
    // The group is counted in its own unit: 12 juices * 0.5 = 6 boxes, at 5 / 0.5 = 10 each. For
    // groups the factor multiplies the quantity and divides the price, the reverse of the factor
    // on a sale line.
    Venda(1, "7", 20, "2024-03-01", 12, 5);
    Venda(2, "8", 20, "2024-03-01", 100, 1);
    auto pedido = Pedido(20);
    // No product of the second group was sold, so it comes last with quantity 0 and the retail
    // price of product 9.
    EXPECT_EQ(Sugeridos(mapa.ObterColecaoGrupoApresentacaoVendedorPelaMovimentacao(pedido)),
              "1,Kits,CX,6,10,1,0,0|2,Limpeza,UN,0,9,1,0,0");
    pedido = Pedido(20, {"1"});
    EXPECT_EQ(Sugeridos(mapa.ObterColecaoGrupoApresentacaoVendedorPelaMovimentacao(pedido)), "2,Limpeza,UN,0,9,1,0,0");
}

}  // namespace

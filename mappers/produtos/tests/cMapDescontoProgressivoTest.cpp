/*
 * Exercises the progressive discount mapper on its two kinds of step: by quantity of a product and
 * by total of a sale. The helpers build steps of store 3 and gather them in a collection, the
 * mapper saves, finds or deletes them, and the tests compare its answer with the step tables and
 * with the audit rows in log_senhas. Each test calls Cria first, once SetUp has emptied the
 * tables, and TearDown releases the mapper before the fixture ends.
 */
#include "MapeadoresProdutoFixture.h"

#include <mappers/produtos/cMapDescontoProgressivo.h>

#include <domain/empresa/cDPEmpresas.h>
#include <domain/produtos/cDPDescontoProgressivoProduto.h>
#include <domain/produtos/cDPDescontoProgressivoValor.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/produtos/cDPUnidadeMedida.h>
#include <domain/produtos/cDPUnidadeSecundaria.h>
#include <domain/resultados/cDPRetorno.h>

#include <com/Registry.h>

#include <testsupport/TwoStores.h>

namespace {

class DescontoTest : public MapeadoresProdutoTest {
protected:
    void SetUp() override {
        MapeadoresProdutoTest::SetUp();
        // RESTART IDENTITY makes the step keys begin at 1 in each test. The tests depend on it
        // when they delete by Identificador or compare stored keys.
        Db().Exec("TRUNCATE tb_desconto_progressivo_produto, tb_desconto_progressivo_valor RESTART IDENTITY; "
                  "DELETE FROM log_senhas; DELETE FROM tb_unidadesecundaria_codigobarras; "
                  "DELETE FROM tb_unidade_secundaria; DELETE FROM cadastro_unidades; DELETE FROM produto; "
                  "DELETE FROM codigo_barras;");
    }
    void TearDown() override {
        mapa.reset();  // its level released while the fixture still holds the connection
        MapeadoresProdutoTest::TearDown();
    }
    // A step of product "0101": main unit 1, or secondary unit 2 with its factor.
    static std::shared_ptr<cDPDescontoProgressivoProduto> Passo(double quantidade, double desconto,
                                                                int32_t secundaria = 0, double fator = 0) {
        auto d = std::make_shared<cDPDescontoProgressivoProduto>();
        d->DPEmpresa()->Codigo = 3;
        d->DPProduto()->Codigo = "0101";
        d->DPProduto()->DPUnidade()->Codigo = 1;
        // A code of 0 leaves the step on the main unit. Passo(10, 7, 2, 12) is instead 10 of
        // secondary unit 2, whose factor is 12, with a 7 % discount.
        d->DPUnidadeSecundaria()->DPUnidadeMedida()->Codigo = secundaria;
        d->DPUnidadeSecundaria()->FatorConversao = rt::Currency::FromDouble(fator);
        d->Quantidade = quantidade;
        d->PercentualDesconto = desconto;
        // The same in every product step, and seen as "1,5 %" in the expected audit texts.
        d->PercentualApresentacao = 1.5;
        return d;
    }
    // A sale-total step of store 3.
    static std::shared_ptr<cDPDescontoProgressivoValor> PassoDeValor(double v, double desconto) {
        // PercentualApresentacao is left unset here, which is why the audit text of a total step
        // ends with 0 %.
        auto d = std::make_shared<cDPDescontoProgressivoValor>();
        d->DPEmpresa()->Codigo = 3;
        d->Valor = v;
        d->PercentualDesconto = desconto;
        return d;
    }
    template <class T>
    static std::shared_ptr<rt::Collection> Colecao(std::initializer_list<std::shared_ptr<T>> itens) {
        auto c = std::make_shared<rt::Collection>();
        int32_t i = 0;
        // Keys run "0", "1", ... in the order given, the same scheme the mapper uses in the
        // collections it returns.
        for (auto& x : itens) c->Add(rt::Variant(rt::ObjectPtr(x)), rt::Variant(std::to_string(i++)));
        return c;
    }
    // With buscarID false the steps are inserted as new. With true, each one first looks for the
    // stored step of its unit with the highest quantity not above its own and overwrites it; only
    // when there is none is it inserted.
    std::shared_ptr<cDPRetorno> Salva(std::shared_ptr<rt::Collection> c, bool buscarID) {
        return mapa->SalvarDescontoProgressivoProduto(c, buscarID);
    }
    // Gives the quantity of the step found for product 0101, or 0 when there is none: the mapper
    // then still returns an object, so the result is read without a null test.
    double Quantidade(double pedida, bool aproximada, int32_t unidade = 1, bool secundaria = false, double fator = 0) {
        std::string produto = "0101";
        rt::Currency f = rt::Currency::FromDouble(fator), q = rt::Currency::FromDouble(pedida);
        return mapa->ObtenhaDescontoProgressivoPorProdutoQuantidade(produto, unidade, secundaria, f, q, aproximada)
            ->Quantidade;
    }
    // Held by pointer so that TearDown can end the mapper's life before the fixture's own.
    std::unique_ptr<cMapDescontoProgressivo> mapa;
    void Cria() { mapa = std::make_unique<cMapDescontoProgressivo>(); }
};

TEST_F(DescontoTest, PassosPorQuantidadeNosDoisModosSemMisturarUnidades) {
    Cria();
    auto r = Salva(Colecao<cDPDescontoProgressivoProduto>({Passo(10, 5), Passo(20, 8), Passo(10, 7, 2, 12)}), false);
    ASSERT_TRUE(r->Resultado);
    EXPECT_EQ(r->Mensagem, "Registro salvo com sucesso!");
    struct Caso {
        double pedida;
        bool aproximada;
        // With aproximada the answer is the nearest step at or above the quantity, without it the
        // nearest at or below. Between steps 10 and 20, a quantity of 15 gives 20 or 10, while 20
        // hits its own step both ways. A quantity of 5 rises to 10, but has nothing below it and
        // gives 0.
        double achada;
    } casos[] = {{15, true, 20}, {15, false, 10}, {20, true, 20}, {20, false, 20}, {5, true, 10}, {5, false, 0}};
    for (const auto& c : casos) EXPECT_EQ(Quantidade(c.pedida, c.aproximada), c.achada) << c.pedida << c.aproximada;
    // The secondary unit's step is found only with its unit, kind and factor.
    EXPECT_EQ(Quantidade(10, false, 2, true, 12), 10);
    EXPECT_EQ(Quantidade(10, false, 2, true, 6), 0);
    EXPECT_EQ(Quantidade(10, false, 2, false), 0);
    EXPECT_EQ(Quantidade(30, false), 20);  // the main unit's steps only

    std::string produto = "0101";
    int32_t unidade = 1;
    bool secundaria = false;
    rt::Currency fator;
    auto passos = mapa->ObtenhaDescontoProgressivoPorProduto(produto, unidade, secundaria, fator);
    // Three steps were saved, but the one of secondary unit 2 does not belong to main unit 1, so
    // two are listed.
    ASSERT_EQ(passos->Count(), 2);
    EXPECT_EQ(passos->ItemAs<cDPDescontoProgressivoProduto>(rt::Variant("0"))->Quantidade, 20);  // highest first

    // One audit row per step saved. Only the secondary unit's text carries the conversion factor.
    // The C collation sorts by byte, so the expected order does not change with the database's
    // locale.
    EXPECT_EQ(Linhas("SELECT historico, tela FROM log_senhas ORDER BY historico COLLATE \"C\""),
              "Inclusão - Desconto progressivo por produto:0101, Unidade: 1, Quantidade: 10 Desconto liberado: 5 % | "
              "Percentual de apresentação: 1,5 % ,Cadastro - Desconto Progressivo Por Produto|"
              "Inclusão - Desconto progressivo por produto:0101, Unidade: 1, Quantidade: 20 Desconto liberado: 8 % | "
              "Percentual de apresentação: 1,5 % ,Cadastro - Desconto Progressivo Por Produto|"
              "Inclusão - Desconto progressivo por produto:0101, Unidade: 2, Favor conversão: 12 , Quantidade: 10 "
              "Desconto liberado: 7 % | Percentual de apresentação: 1,5 % ,Cadastro - Desconto Progressivo Por Produto");
}

TEST_F(DescontoTest, GravacaoEmMassaTomaOPassoInferiorEAuditoriaQueFalhaNaoDeixaNada) {
    Cria();
    ASSERT_TRUE(Salva(Colecao<cDPDescontoProgressivoProduto>({Passo(10, 5), Passo(20, 8)}), false)->Resultado);
    // Traced against the stored steps 10 and 20: quantity 15 takes step 10, so row 1 becomes 15
    // with 6 %. Quantity 5 has no step at or below it and becomes the new row 3. Row 2 is not
    // touched.
    auto r = Salva(Colecao<cDPDescontoProgressivoProduto>({Passo(15, 6), Passo(5, 2)}), true);
    ASSERT_TRUE(r->Resultado);
    EXPECT_EQ(Linhas("SELECT pk_desconto_progressivo_produto, quantidade, percentual_desconto FROM "
                     "tb_desconto_progressivo_produto ORDER BY 1"),
              "1,15.0000,6.0000|2,20.0000,8.0000|3,5.0000,2.0000");

    // The audit row of the second step fails: no step of the call is kept.
    Db().Exec("ALTER TABLE log_senhas ADD CONSTRAINT sem_quarenta CHECK (historico NOT LIKE '%Quantidade: 40 %')");
    caixas->ExpectInputBox("");
    // Step 30 and its audit row pass the constraint, then the audit of step 40 breaks it. The
    // count staying at 3 shows that step 30 was undone with it, so the whole call is one
    // transaction.
    r = Salva(Colecao<cDPDescontoProgressivoProduto>({Passo(30, 9), Passo(40, 10)}), false);
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->Resultado);
    EXPECT_EQ(r->Mensagem, "Falha ao inserir o log de senhas!");
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_desconto_progressivo_produto"), "3");
    // SetUp deletes the rows of log_senhas but not its constraints, so this one has to be dropped
    // here or it would act on later tests.
    Db().Exec("ALTER TABLE log_senhas DROP CONSTRAINT sem_quarenta");
}

TEST_F(DescontoTest, ExclusaoPorPassoEDoGrupoComQuantidadeZero) {
    Cria();
    // Saved in this order, the steps get keys 1 to 4: 1 and 2 for the main unit, 3 and 4 for the
    // secondary one.
    ASSERT_TRUE(Salva(Colecao<cDPDescontoProgressivoProduto>(
                          {Passo(10, 5), Passo(20, 8), Passo(10, 7, 2, 12), Passo(20, 9, 2, 12)}),
                      false)
                    ->Resultado);
    bool controla = true;
    auto umPasso = Passo(0, 0);
    // The key alone selects the step to delete, here quantity 20 of the main unit. The object's
    // own quantity stays 0.
    umPasso->Identificador = 2;
    auto r = mapa->ExcluirDescontoProduto(umPasso, controla);
    EXPECT_TRUE(r->Resultado);
    EXPECT_EQ(r->Mensagem, "Registro excluído com sucesso!");
    // Without a key, and with quantity 0, the unit and its factor select the whole group, rows 3
    // and 4. Only row 1 is left after both deletes.
    auto grupo = Passo(0, 0, 2, 12);  // every step of the secondary unit
    auto col = Colecao<cDPDescontoProgressivoProduto>({grupo});
    r = mapa->ExcluirDescontoProgressivoProduto(col);
    EXPECT_TRUE(r->Resultado);
    EXPECT_EQ(r->Mensagem, "Desconto(s) excluído(s) com sucesso!");
    EXPECT_EQ(Linhas("SELECT pk_desconto_progressivo_produto FROM tb_desconto_progressivo_produto"), "1");
    // The audit follows the object passed in, not the rows removed: quantity reads 0 even for the
    // deleted step of 20, and the group's two rows leave a single entry.
    EXPECT_EQ(Linhas("SELECT historico FROM log_senhas WHERE historico LIKE 'Exclusão%' ORDER BY historico COLLATE \"C\""),
              "Exclusão - Desconto progressivo por produto:0101, Unidade: 1, Quantidade: 0 | Percentual de "
              "apresentação: 1,5 % |"
              "Exclusão - Desconto progressivo por produto:0101, Unidade: 2, Favor conversão: 12 , Quantidade: 0 "
              "| Percentual de apresentação: 1,5 % ");
}

TEST_F(DescontoTest, PassosPorTotalSubstituidosEBuscaInferiorEstrita) {
    Cria();
    auto col = Colecao<cDPDescontoProgressivoValor>(
        {PassoDeValor(100, 2), PassoDeValor(1234.5, 5), PassoDeValor(200, 3)});
    ASSERT_TRUE(mapa->CriarDescontoValor(col)->Resultado);
    // The audit writes amounts with a point for thousands and a comma for decimals, so 1234.5
    // appears as 1.234,50.
    EXPECT_EQ(Linhas("SELECT historico FROM log_senhas WHERE historico LIKE '%1.234,50%'"),
              "Inclusão/Alteração - Desconto progressivo por valor: Venda R$ 1.234,50 Desconto liberado: 5 % | "
              "Percentual de apresentação: 0 % ");
    auto todos = mapa->ObtenhaTodosDescontoProgressivoValor();
    ASSERT_EQ(todos->Count(), 3);
    // The list is ordered from the highest total down, whatever the order of saving: 1234.5 was
    // given second and comes first.
    EXPECT_EQ(todos->ItemAs<cDPDescontoProgressivoValor>(rt::Variant("0"))->Valor, 1234.5);
    struct Caso {
        double total;
        bool inferior;
        double achado;
    } casos[] = {{200, false, 200}, {200, true, 100}, {50, false, 100}, {50, true, 0}, {150, true, 100}};
    for (const auto& c : casos) {
        rt::Currency total = rt::Currency::FromDouble(c.total);
        bool inferior = c.inferior;
        EXPECT_EQ(mapa->ObtenhaDescontoProgressivoPorTotalDaVenda(total, inferior)->Valor, c.achado)
            << c.total << c.inferior;
    }
    // A save replaces every total step of the store, so an empty collection succeeds and leaves
    // none.
    auto vazia = std::make_shared<rt::Collection>();
    ASSERT_TRUE(mapa->CriarDescontoValor(vazia)->Resultado);
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_desconto_progressivo_valor"), "0");
}

// Store 4 holds the same steps (replicated in, or typed alike): store 3's
// saves, deletes, replaces and lookups reach only store 3's.
TEST_F(DescontoTest, OutraLojaComOsMesmosPassosFicaIntacta) {
    Cria();
    ASSERT_TRUE(Salva(Colecao<cDPDescontoProgressivoProduto>(
                          {Passo(10, 5), Passo(20, 8), Passo(10, 7, 2, 12), Passo(20, 9, 2, 12)}),
                      false)
                    ->Resultado);
    auto col = Colecao<cDPDescontoProgressivoValor>({PassoDeValor(100, 2), PassoDeValor(200, 3)});
    ASSERT_TRUE(mapa->CriarDescontoValor(col)->Resultado);
    const std::vector<std::string> tabelas = {"tb_desconto_progressivo_produto", "tb_desconto_progressivo_valor"};
    testsupport::CopyStoreRows(Db(), tabelas, 3, 4);
    // The copied steps get other percentages, so that a lookup answered from store 4 would show a
    // wrong discount and not pass by coincidence.
    Db().Exec("UPDATE tb_desconto_progressivo_produto SET percentual_desconto = percentual_desconto + 50 "
              "WHERE fk_empresa = 4; UPDATE tb_desconto_progressivo_valor SET percentual_desconto = 60 "
              "WHERE fk_empresa = 4");
    // Created after the copy and the UPDATE, so that only what the mapper does from here on can
    // count as a change to store 4.
    testsupport::StoreChangeRecorder loja4(Db(), tabelas, 4);

    // Lookups: store 3's steps only.
    EXPECT_EQ(mapa->ObtenhaTodosDescontoProgressivoValor()->Count(), 2);
    // A total of 250 is above both steps, and the highest one below it is 200. Store 3 gives 3 %
    // for it, store 4 would give 60 %.
    rt::Currency total = rt::Currency::FromDouble(250);
    bool inferior = true;
    EXPECT_EQ(mapa->ObtenhaDescontoProgressivoPorTotalDaVenda(total, inferior)->PercentualDesconto, 3);
    std::string produto = "0101";
    int32_t unidade = 1;
    bool secundaria = false;
    rt::Currency fator;
    EXPECT_EQ(mapa->ObtenhaDescontoProgressivoPorProduto(produto, unidade, secundaria, fator)->Count(), 2);
    EXPECT_EQ(Quantidade(20, false), 20);

    // Saved again by quantity: store 3's step 20 changes.
    ASSERT_TRUE(Salva(Colecao<cDPDescontoProgressivoProduto>({Passo(20, 11)}), true)->Resultado);
    // Step 20 matches its own quantity and goes from 8 to 11 %. The filter on unidade_secundaria
    // is needed because the secondary unit has a step of 20 as well.
    EXPECT_EQ(Valor("SELECT percentual_desconto FROM tb_desconto_progressivo_produto WHERE fk_empresa = 3 AND "
                    "quantidade = 20 AND NOT unidade_secundaria"),
              "11.0000");
    bool controla = true;
    auto umPasso = Passo(0, 0);
    // Key 1 is store 3's main unit step of 10, the first row inserted after the identity
    // restarted.
    umPasso->Identificador = 1;
    ASSERT_TRUE(mapa->ExcluirDescontoProduto(umPasso, controla)->Resultado);
    auto grupo = Colecao<cDPDescontoProgressivoProduto>({Passo(0, 0, 2, 12)});
    ASSERT_TRUE(mapa->ExcluirDescontoProgressivoProduto(grupo)->Resultado);
    col = Colecao<cDPDescontoProgressivoValor>({PassoDeValor(300, 4)});
    ASSERT_TRUE(mapa->CriarDescontoValor(col)->Resultado);

    EXPECT_TRUE(loja4.Changes().empty()) << loja4.Describe();
    // What remains of store 3 after the deletes and the replacement: the main unit's step of 20
    // and the single total step of 300.
    EXPECT_EQ(Linhas("SELECT quantidade FROM tb_desconto_progressivo_produto WHERE fk_empresa = 3"), "20.0000");
    EXPECT_EQ(Linhas("SELECT valor FROM tb_desconto_progressivo_valor WHERE fk_empresa = 3"), "300.0000");
}

TEST_F(DescontoTest, SeletorDeProdutosPorCampoComUnidadesSecundarias) {
    Cria();
    // Subcodigo runs against codigo on purpose: 0102 has 1 and 0101 has 2, so the expected lists
    // show which of the two orders the result. 0103 is inactive and must never appear.
    Db().Exec("INSERT INTO cadastro_unidades (codigo, descricao, unidade) VALUES (1, 'Unidade', 'UN'), (2, 'Caixa', 'CX'); "
              "INSERT INTO produto (codigo, subcodigo, descricao, codigo_unidade, marca, codigo_grupo, inativo) VALUES "
              "('0101', 2, 'LEITE 100%', 1, 'BOA', '01', 0), ('0102', 1, 'LEITE_B', 1, NULL, '01', 0), "
              "('0103', 3, 'LEITE VELHO', 1, NULL, '01', 1); "
              "INSERT INTO tb_unidade_secundaria (pk_codigo, fk_unidade_secundaria, fk_unidade, fator_conversao) "
              "VALUES (1, 2, 1, 12); INSERT INTO tb_unidadesecundaria_codigobarras (fk_produto, "
              "fk_unidade_secundaria, fk_codigo_barras, fk_empresa) VALUES ('0101', 1, '789', 3), "
              "('0101', 1, '789', 4); "  // store 4's link of the same unit: not this store's
              // Store 4 gives 7891 to another product, and has a code of its own.
              "INSERT INTO codigo_barras (codigo, codigo_barras, empresa) VALUES ('0101', '7891', 4), "
              "('0102', '7891', 3), ('0101', '7899', 4)");
    // Turns the result into one line of code:unit entries, adding x and the factor for a secondary
    // unit, as in 0101:CXx12. A null result is written <nada>, which keeps a refused field apart
    // from a search that found nothing and gives an empty text.
    auto lista = [&](std::string campo, std::string valor) -> std::string {
        auto c = mapa->ObtenhaProdutosDescontoProgressivo(campo, valor);
        if (!c) return "<nada>";
        std::string r;
        for (int32_t i = 0; i < c->Count(); ++i) {
            auto d = c->ItemAs<cDPDescontoProgressivoProduto>(rt::Variant(std::to_string(i)));
            // For a secondary unit's entry, the product's DPUnidade holds that unit's abbreviation
            // (CX) and not the main one (UN).
            r += (i ? "," : "") + d->DPProduto()->Codigo + ":" + d->DPProduto()->DPUnidade()->Unidade;
            if (d->DPUnidadeSecundaria()->DPUnidadeMedida()->Codigo > 0)
                r += "x" + rt::CStr(rt::Variant(d->DPUnidadeSecundaria()->FatorConversao));
        }
        return r;
    };
    EXPECT_EQ(lista("Nome", "leite"), "0102:UN,0101:UN,0101:CXx12");  // by advanced code, inactive left out
    EXPECT_EQ(lista("Nome", "100%"), "0101:UN,0101:CXx12");           // a typed % is itself
    EXPECT_EQ(lista("Nome", "E_B"), "0102:UN");
    // Código searches the subcodigo column, where 1 is product 0102, and Código Avançado searches
    // codigo.
    EXPECT_EQ(lista("Código", "1"), "0102:UN");
    EXPECT_EQ(lista("Código Avançado", "0101"), "0101:UN,0101:CXx12");
    // Bar codes count only for the current store: 7891 is product 0102 in store 3 although store 4
    // gives it to 0101, and 7899 exists in store 4 alone, so it finds nothing.
    EXPECT_EQ(lista("Código de Barras", "7891"), "0102:UN");
    EXPECT_EQ(lista("Código de Barras", "7899"), "");
    EXPECT_EQ(lista("Marca", "bo"), "0101:UN,0101:CXx12");
    EXPECT_EQ(lista("Código Grupo", "01"), "0102:UN,0101:UN,0101:CXx12");
    // The typed text is compared as a plain value, quotes included, so it matches no bar code and
    // the list is empty.
    EXPECT_EQ(lista("Código de Barras", "x' OR '1'='1"), "");
    caixas->ExpectInputBox("");
    EXPECT_EQ(lista("Cor", "azul"), "<nada>");  // not a field of the picker
    EXPECT_NO_THROW(com::CreateObjectAs<cIMapDescontoProgressivo>("Jarnel.cMapDescontoProgressivo"));
}

}  // namespace

/*
 * Checks the product mapper against a real database: each test calls cMapProduto and then reads
 * the tables back as text through Linhas, which writes commas between columns and bars between
 * rows. SetUp reseeds the same four products before each test, so the expected strings and counts
 * depend on that seed. Changes go in as collections of in-memory products, while message boxes are
 * watched through caixas.
 */
#include "MapeadoresProdutoFixture.h"

#include <mappers/produtos/cMapProduto.h>

#include <domain/produtos/cDPProduto.h>
#include <domain/produtos/dtoTelaConsultaProdutos.h>

#include <com/Registry.h>

namespace {

class ProdutoTest : public MapeadoresProdutoTest {
protected:
    void SetUp() override {
        MapeadoresProdutoTest::SetUp();
        // The flags differ on purpose: 02 is inactive and blocked, 03 is active but blocked, 01
        // and 04 are neither. The expected counts and the blocked product's name below follow from
        // this mix.
        Db().Exec("DELETE FROM tb_produto_balanca_automatica; DELETE FROM produto; DELETE FROM log_senhas; "
                  "INSERT INTO produto (codigo, descricao, inativo, bloqueia_movimentacao) VALUES "
                  "('01', 'Arroz', 0, 0), ('02', 'Feijão', 1, 1), ('03', 'Milho', 0, 1), ('04', 'Sal', 0, 0)");
    }
    static std::shared_ptr<rt::Collection> Produtos(std::initializer_list<std::shared_ptr<cDPProduto>> l) {
        auto c = std::make_shared<rt::Collection>();
        for (auto& p : l) c->Add(rt::Variant(rt::ObjectPtr(p)), rt::Variant(p->Codigo));
        return c;
    }
    static std::shared_ptr<cDPProduto> Produto(const char* codigo) {
        auto p = std::make_shared<cDPProduto>();
        p->Codigo = codigo;
        p->Empresa = 3;
        return p;
    }
};

TEST_F(ProdutoTest, MarcadorDeAlteradoComAuditoriaSoParaProdutoExistente) {
    cMapProduto mapa;
    std::string codigo = "01", descricao = "Arroz", tela = "Cadastro de Unidades Secundárias";
    EXPECT_TRUE(rt::CBool(mapa.MarcarProdutoComoAlterado(codigo, descricao, tela)));
    EXPECT_EQ(Linhas("SELECT codigo, alterar FROM produto WHERE alterar IS NOT NULL"), "01,S");
    std::string desconhecido = "99";
    // Code 99 is not in the seed, so the call returns false; the single audit row read next shows
    // that the refused call logged nothing.
    EXPECT_FALSE(rt::CBool(mapa.MarcarProdutoComoAlterado(desconhecido, descricao, tela)));
    EXPECT_EQ(Linhas("SELECT historico, tela FROM log_senhas"),
              "Alteração no Cadastro do Produto: 01 - Arroz,Cadastro de Unidades Secundárias");
}

TEST_F(ProdutoTest, IndicadorProdutoAProdutoParaNoPrimeiroQueFalta) {
    cMapProduto mapa;
    // 98 has no row and stands between two products that do, so the result shows where the loop
    // stops.
    auto arroz = Produto("01"), falta = Produto("98"), sal = Produto("04");
    arroz->Inativo = 1;
    sal->Inativo = 1;
    auto dto = std::make_shared<dtoTelaConsultaProdutos>();
    dto->ModoTrabalho = eTipoModoTrabalho::Inativo;
    EXPECT_FALSE(mapa.AtualizaAtivacaoInativacaoProdutos(Produtos({arroz, falta, sal}), dto));
    // 01 keeps its change although the call returned false, and 04, after the missing product, is
    // untouched: its null date compares as null.
    EXPECT_EQ(Linhas("SELECT codigo, inativo, coalesce(alterar, '-'), data_alteracao::date = current_date FROM "
                     "produto WHERE codigo IN ('01', '04') ORDER BY 1"),
              "01,1,S,t|04,0,-,<NULL>");
    arroz->BloqueioMovimentacao = 1;
    dto->ModoTrabalho = eTipoModoTrabalho::BloqueioMovimentacao;
    EXPECT_TRUE(mapa.AtualizaAtivacaoInativacaoProdutos(Produtos({arroz}), dto));
    EXPECT_EQ(Linhas("SELECT bloqueia_movimentacao FROM produto WHERE codigo = '01'"), "1");
}

TEST_F(ProdutoTest, ListaDaBalancaComCadaProdutoUmaVez) {
    cMapProduto mapa;
    // 01 is stored twice and 02 once. With 01 and 03 flagged, the result must hold 01 once, lose
    // 02 and gain 03.
    Db().Exec("INSERT INTO tb_produto_balanca_automatica VALUES ('01'), ('01'), ('02')");
    auto arroz = Produto("01"), feijao = Produto("02"), milho = Produto("03");
    arroz->BalancaAutomatica = true;
    milho->BalancaAutomatica = true;
    EXPECT_TRUE(mapa.AtualizaProdutosBalancaAutomatica(Produtos({arroz, feijao, milho}), nullptr));
    EXPECT_EQ(Linhas("SELECT fk_produto FROM tb_produto_balanca_automatica ORDER BY 1"), "01|03");
}

TEST_F(ProdutoTest, BloqueioNomeiaOPrimeiroEContagens) {
    cMapProduto mapa;
    struct Caso {
        // Lists may come bare, spaced or already quoted. In the last case, an OR read as SQL would
        // match the blocked 02 and 03, so false shows that it stayed plain text.
        const char* lista;
        bool bloqueado;
    } casos[] = {{"", false}, {"01", false}, {"01,04", false}, {"01, 03", true}, {"'01','03'", true},
                 {"01') OR ('1'='1", false}};
    for (const auto& c : casos) {
        // Boxes pile up over the cases, so each case compares with the count taken just before its
        // call.
        const auto antes = caixas->Boxes().size();
        if (c.bloqueado) caixas->ExpectMsgBox();
        EXPECT_EQ(mapa.VerificaBloqueioMovimentacao(c.lista), c.bloqueado) << c.lista;
        EXPECT_EQ(caixas->Boxes().size(), antes + (c.bloqueado ? 1 : 0)) << c.lista;
    }
    EXPECT_EQ(caixas->LastBox().prompt, "Produto 03 bloqueado para movimentação!\nVerifique com seu estoquista");

    int16_t todos = 0, ativos = 1, inativos = 2;
    // All 4 rows; then 01, 03 and 04 as active, since being blocked does not matter here; then
    // only 02 as inactive.
    EXPECT_EQ(mapa.ObtemTotalProdutosCadastrados(todos), 4);
    EXPECT_EQ(mapa.ObtemTotalProdutosCadastrados(ativos), 3);
    EXPECT_EQ(mapa.ObtemTotalProdutosCadastrados(inativos), 1);
    EXPECT_NO_THROW(com::CreateObjectAs<cIMapProduto>("Jarnel.cMapProduto"));
}

}  // namespace

#include "MapeadoresProdutoFixture.h"

#include <mappers/produtos/cMapGrupoApresentacao.h>

#include <domain/produtos/cDPGrupoApresentacao.h>
#include <domain/produtos/cDPGrupoApresentacaoItem.h>
#include <domain/produtos/cDPGrupoApresentacaoUnidade.h>
#include <domain/produtos/cDPUnidadeMedida.h>
#include <domain/produtos/cDPUnidadeSecundaria.h>
#include <domain/resultados/cDPRetorno.h>

#include <com/Registry.h>

namespace {

class GrupoApresentacaoTest : public MapeadoresProdutoTest {
protected:
    void SetUp() override {
        MapeadoresProdutoTest::SetUp();
        Db().Exec("DELETE FROM tb_grupo_apresentacao_unidades_referencia; DELETE FROM tb_grupo_apresentacao_unidade; "
                  "DELETE FROM tb_grupo_apresentacao_produto; DELETE FROM tb_grupo_apresentacao; "
                  "DELETE FROM cadastro_unidades; DELETE FROM produto; "
                  "INSERT INTO cadastro_unidades (codigo, descricao, unidade) VALUES (1, 'Unidade', 'UN'), "
                  "(2, 'Caixa', 'CX'), (3, 'Fardo', 'FD'); INSERT INTO produto (codigo, descricao) VALUES "
                  "('01', 'Leite'), ('02', 'Iogurte'), ('03', 'Queijo')");
    }
    static std::shared_ptr<cDPGrupoApresentacaoUnidade> Unidade(int32_t codigo, double fator = 0) {
        auto u = std::make_shared<cDPGrupoApresentacaoUnidade>();
        u->DPUnidadeSecundaria()->DPUnidadeMedida()->Codigo = codigo;
        u->DPUnidadeSecundaria()->FatorConversao = rt::Currency::FromDouble(fator);
        return u;
    }
    static std::shared_ptr<cDPGrupoApresentacaoItem> Item(const char* produto,
                                                          std::initializer_list<std::shared_ptr<cDPGrupoApresentacaoUnidade>> u) {
        auto i = std::make_shared<cDPGrupoApresentacaoItem>();
        i->IDProduto = produto;
        for (auto& x : u) i->ColecaoUnidades()->Add(rt::Variant(rt::ObjectPtr(x)));
        return i;
    }
    static std::shared_ptr<cDPGrupoApresentacao> Grupo(
        const char* nome, std::initializer_list<std::shared_ptr<cDPGrupoApresentacaoItem>> itens,
        std::initializer_list<std::shared_ptr<cDPGrupoApresentacaoUnidade>> referencias) {
        auto g = std::make_shared<cDPGrupoApresentacao>();
        g->Nome = nome;
        for (auto& x : itens) g->ItensGrupoApresentacao()->Add(rt::Variant(rt::ObjectPtr(x)));
        for (auto& x : referencias) g->UnidadesReferencia()->Add(rt::Variant(rt::ObjectPtr(x)));
        return g;
    }
    std::string Contagens() {
        return Linhas("SELECT (SELECT count(*) FROM tb_grupo_apresentacao) || ',' || (SELECT count(*) FROM "
                      "tb_grupo_apresentacao_produto) || ',' || (SELECT count(*) FROM tb_grupo_apresentacao_unidade) "
                      "|| ',' || (SELECT count(*) FROM tb_grupo_apresentacao_unidades_referencia)");
    }
    cMapGrupoApresentacao mapa;
};

TEST_F(GrupoApresentacaoTest, GrupoInteiroComChavesDesdeUmELidoPorProduto) {
    auto g = Grupo("Laticínios", {Item("01", {Unidade(1, 1), Unidade(2, 12)}), Item("02", {Unidade(1, 1)}),
                                  Item("03", {Unidade(3, 6)})},
                   {Unidade(2), Unidade(1)});
    auto r = mapa.SalvarGrupoApresentacao(g);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->Resultado);
    EXPECT_EQ(r->CodigoRegistro, 1);
    EXPECT_EQ(Linhas("SELECT pk_grupo_apresentacao, fk_unidade FROM tb_grupo_apresentacao"), "1,2");
    EXPECT_EQ(Linhas("SELECT pk_grupo_apresentacao_produto FROM tb_grupo_apresentacao_produto ORDER BY 1"), "1|2|3");
    EXPECT_EQ(Linhas("SELECT pk_grupo_apresentacao_unidade, fk_grupo_apresentacao_produto FROM "
                     "tb_grupo_apresentacao_unidade ORDER BY 1"),
              "1,1|2,1|3,2|4,3");
    EXPECT_EQ(Linhas("SELECT pk_grupo_apresentacao_unidade_referencia FROM "
                     "tb_grupo_apresentacao_unidades_referencia ORDER BY 1"),
              "1|2");

    int32_t um = 1;
    std::string nenhum;
    auto lido = mapa.ObterGrupoApresentacao(um, nenhum);
    ASSERT_NE(lido, nullptr);
    EXPECT_EQ(lido->ItensGrupoApresentacao()->Count(), 3);
    EXPECT_EQ(lido->UnidadesReferencia()->Count(), 2);
    int32_t zero = 0;
    std::string queijo = "03";
    auto porProduto = mapa.ObterGrupoApresentacao(zero, queijo);
    ASSERT_NE(porProduto, nullptr);
    ASSERT_EQ(porProduto->ItensGrupoApresentacao()->Count(), 1);
    auto item = porProduto->ItensGrupoApresentacao()->ItemAs<cDPGrupoApresentacaoItem>(rt::Variant("1"));
    EXPECT_EQ(item->IDProduto, "03");
    auto fardo = item->ColecaoUnidades()->ItemAs<cDPGrupoApresentacaoUnidade>(rt::Variant("1"));
    EXPECT_EQ(fardo->DPUnidadeSecundaria()->DPUnidadeMedida()->Unidade, "FD");
    EXPECT_EQ(fardo->DPUnidadeSecundaria()->FatorConversao, rt::Currency::FromDouble(6));
    EXPECT_EQ(mapa.ObterProdutosGrupoApresentacao(um)->Count(), 3);

    // A change keeps the keys and the removals go only with reference units.
    g->Nome = "Frios";
    g->UnidadesExcluidas()->Add(rt::Variant(int32_t{2}));
    ASSERT_NE(mapa.SalvarGrupoApresentacao(g), nullptr);
    EXPECT_EQ(Contagens(), "1,3,4,1");
    EXPECT_EQ(Linhas("SELECT nome_grupo_apresentacao FROM tb_grupo_apresentacao"), "Frios");
}

TEST_F(GrupoApresentacaoTest, SemUnidadeDeReferenciaOuComFalhaNadaFicaEAsChavesVoltamAZero) {
    auto semReferencia = Grupo("Sem", {Item("01", {Unidade(1, 1)})}, {});
    EXPECT_EQ(mapa.SalvarGrupoApresentacao(semReferencia), nullptr);
    EXPECT_EQ(Contagens(), "0,0,0,0");

    // The second unit of the first product names a unit row that is gone.
    auto quebrada = Unidade(2, 12);
    quebrada->IdentificadorGAUnidade = 77;
    auto primeiro = Item("01", {Unidade(1, 1), quebrada});
    auto g = Grupo("Laticínios", {primeiro, Item("02", {Unidade(1, 1)})}, {Unidade(1)});
    EXPECT_EQ(mapa.SalvarGrupoApresentacao(g), nullptr);
    EXPECT_EQ(Contagens(), "0,0,0,0");
    EXPECT_EQ(g->Identificador, 0);  // a retry inserts again
    EXPECT_EQ(primeiro->IdentificadorItem, 0);
    EXPECT_EQ(primeiro->ColecaoUnidades()->ItemAs<cDPGrupoApresentacaoUnidade>(rt::Variant(1))->IdentificadorGAUnidade, 0);

    quebrada->IdentificadorGAUnidade = 0;
    ASSERT_NE(mapa.SalvarGrupoApresentacao(g), nullptr);
    EXPECT_EQ(Contagens(), "1,2,3,1");
}

TEST_F(GrupoApresentacaoTest, BuscaPorCodigoENomeComAsPalavrasComoDizem) {
    Db().Exec("INSERT INTO tb_grupo_apresentacao (pk_grupo_apresentacao, nome_grupo_apresentacao) VALUES "
              "(5, 'Bebidas'), (10, 'Limpeza'), (12, 'Bebidas quentes')");
    struct Caso {
        const char* campo;
        const char* criterio;
        const char* valor;
        const char* grupos;
    } casos[] = {
        {"Código", "Maior", "5", "10,12"},
        {"Código", "Menor", "10", "5"},
        {"Código", "Igual", "10", "10"},
        {"Nome", "Inicia", "beb", "5,12"},
        {"Nome", "Termina", "QUENTES", "12"},
        {"Nome", "Contém", "mp", "10"},
        {"Nome", "Igual", "Bebidas", "5"},
        {"Nome", "Igual", "bebidas", ""},
        {"Nome", "", "", "5,10,12"},
        {"Nome", "Maior", "B", "<nada>"},     // not a word of the name
        {"Código", "Contém", "1", "<nada>"},  // not a word of the code
        {"Código", "Igual", "1 OR 1=1", "<nada>"},
    };
    for (const auto& c : casos) {
        std::string campo = c.campo, criterio = c.criterio, valor = c.valor;
        const bool recusa = std::string(c.grupos) == "<nada>";
        if (recusa) caixas->ExpectInputBox("");
        auto col = mapa.ConsultarGruposApresentacao(campo, criterio, valor);
        std::string r = col ? "" : "<nada>";
        for (int32_t i = 1; col && i <= col->Count(); ++i)
            r += (i > 1 ? "," : "") +
                 std::to_string(col->ItemAs<cDPGrupoApresentacao>(rt::Variant(std::to_string(i)))->Identificador);
        EXPECT_EQ(r, c.grupos) << c.campo << " " << c.criterio << " " << c.valor;
    }
    EXPECT_NO_THROW(com::CreateObjectAs<cIMapGrupoApresentacao>("Jarnel.cMapGrupoApresentacao"));
}

}  // namespace

#include <mappers/testing/MapeadoresTest.h>

#include <mappers/clientes/cMapGrupoPersonalizado.h>

#include <domain/pessoas/cDPGrupoPersonalizado.h>
#include <domain/pessoas/cDPTipoGrupoPersonalizado.h>
#include <domain/resultados/cDPRetorno.h>

#include <dlg/Dialogs.h>

namespace {

class GrupoPersonalizadoTest : public MapeadoresTest {
protected:
    void SetUp() override {
        MapeadoresTest::SetUp();
        Db().Exec("DELETE FROM tb_grupo_personalizado_cliente; DELETE FROM tb_grupo_personalizado; "
                  "DELETE FROM tb_grupo_personalizado_tipo;");
    }
    static std::shared_ptr<cDPGrupoPersonalizado> Grupo(int32_t tipo, std::string nome, int32_t id = 0) {
        auto g = std::make_shared<cDPGrupoPersonalizado>();
        g->Identificador = id;
        g->NomeGrupoPersonalizado = std::move(nome);
        g->DPTipoGrupoPersonalizado()->IdTipoGrupoPersonalizado = tipo;
        return g;
    }
    static std::shared_ptr<rt::Collection> Colecao(std::vector<std::shared_ptr<cDPGrupoPersonalizado>> itens) {
        auto c = std::make_shared<rt::Collection>();
        for (auto& i : itens) c->Add(rt::Variant(rt::ObjectPtr(i)));
        return c;
    }
    int32_t NovoTipo(std::string nome) {
        auto t = std::make_shared<cDPTipoGrupoPersonalizado>();
        t->NomeTipoGrupoPersonalizado = std::move(nome);
        auto r = mapa.SalvarTipoGrupoPersonalizado(t);
        return r && r->Resultado ? r->CodigoRegistro : -1;
    }
    cMapGrupoPersonalizado mapa;
};

// First keys 1; two groups of one collection get consecutive keys; two
// links of one client are two rows.
TEST_F(GrupoPersonalizadoTest, PrimeirasChavesEVinculos) {
    EXPECT_EQ(NovoTipo("REGIAO"), 1);
    auto a = Grupo(1, "NORTE"), b = Grupo(1, "SUL");
    auto grupos = Colecao({a, b});
    auto r = mapa.SalvarGrupoPersonalizado(grupos);
    ASSERT_TRUE(r && r->Resultado);
    EXPECT_EQ(a->Identificador, 1);
    EXPECT_EQ(b->Identificador, 2);
    EXPECT_EQ(r->CodigoRegistro, 2);
    auto v1 = Grupo(1, "", 1), v2 = Grupo(1, "", 2);
    v1->IdCliente = v2->IdCliente = 7;
    auto vinculos = Colecao({v1, v2});
    ASSERT_TRUE(mapa.VincularGrupoPersonalizadoCliente(vinculos)->Resultado);
    int32_t cliente = 7, outro = 8;
    auto doCliente = mapa.ObterColecaoGruposPersonalizadosDoCliente(cliente);
    ASSERT_EQ(doCliente->Count(), 2);
    auto primeiro = doCliente->ItemAs<cDPGrupoPersonalizado>(rt::Variant("1"));
    EXPECT_EQ(primeiro->IdVinculoCliente, 1);
    EXPECT_EQ(primeiro->DPTipoGrupoPersonalizado()->NomeTipoGrupoPersonalizado, "REGIAO");
    EXPECT_EQ(mapa.ObterColecaoGruposPersonalizadosDoCliente(outro)->Count(), 0);
    int32_t nenhum = 99;
    EXPECT_EQ(mapa.ObterGrupoPersonalizado(nenhum)->Identificador, 0);
    auto vazia = std::make_shared<rt::Collection>();
    EXPECT_FALSE(mapa.SalvarGrupoPersonalizado(vazia)->Resultado);
}

// A failure in the middle of a collection leaves nothing of it and answers
// that element's message.
TEST_F(GrupoPersonalizadoTest, FalhaNoMeioNaoDeixaNada) {
    NovoTipo("REGIAO");
    auto a = Grupo(1, "NORTE"), falha = Grupo(1, "NAO EXISTE", 50), c = Grupo(1, "SUL");
    auto grupos = Colecao({a, falha, c});
    auto r = mapa.SalvarGrupoPersonalizado(grupos);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->Resultado);
    EXPECT_EQ(r->Mensagem, "Houve um problema ao atualizar o grupo personalizado!");
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_grupo_personalizado"), "0");
}

// A save that fails at any of its writes leaves the objects' keys as they
// were: the same objects saved again once the fault is gone insert one copy
// each, instead of updating rows the rollback took away.
struct FalhaNaEscrita {
    const char* tabela;
    const char* contagem;  // what the retried save leaves
};

class NovaTentativa : public GrupoPersonalizadoTest, public ::testing::WithParamInterface<FalhaNaEscrita> {};

TEST_P(NovaTentativa, MesmosObjetosGravamUmaVezDepoisDaFalha) {
    const std::string tabela = GetParam().tabela;
    if (tabela != "tb_grupo_personalizado_tipo") NovoTipo("REGIAO");
    if (tabela == "tb_grupo_personalizado_cliente") {
        auto grupos = Colecao({Grupo(1, "NORTE"), Grupo(1, "SUL")});
        ASSERT_TRUE(mapa.SalvarGrupoPersonalizado(grupos)->Resultado);
    }
    auto tipo = std::make_shared<cDPTipoGrupoPersonalizado>();
    tipo->NomeTipoGrupoPersonalizado = "PORTE";
    auto a = Grupo(1, "LESTE"), b = Grupo(1, "OESTE");
    auto v1 = Grupo(1, "", 1), v2 = Grupo(1, "", 2);
    v1->IdCliente = v2->IdCliente = 7;
    auto salva = [&] {
        if (tabela == "tb_grupo_personalizado_tipo") return mapa.SalvarTipoGrupoPersonalizado(tipo);
        if (tabela == "tb_grupo_personalizado") {
            auto grupos = Colecao({a, b});
            return mapa.SalvarGrupoPersonalizado(grupos);
        }
        auto vinculos = Colecao({v1, v2});
        return mapa.VincularGrupoPersonalizadoCliente(vinculos);
    };
    // The second row of a collection fails, after the first took its key.
    Db().Exec("CREATE OR REPLACE FUNCTION falha_injetada() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
              "IF (SELECT count(*) FROM " + tabela + ") >= " +
              (tabela == "tb_grupo_personalizado_tipo" ? "0" : "1") +
              " THEN RAISE EXCEPTION 'falha injetada'; END IF; RETURN NEW; END $$; "
              "CREATE TRIGGER falha_injetada BEFORE INSERT ON " + tabela +
              " FOR EACH ROW EXECUTE FUNCTION falha_injetada()");
    caixas->ExpectInputBox("");  // the database's error report
    auto r = salva();
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->Resultado);
    EXPECT_EQ(tipo->IdTipoGrupoPersonalizado, 0);
    EXPECT_EQ(a->Identificador, 0);
    EXPECT_EQ(b->Identificador, 0);
    EXPECT_EQ(v1->IdVinculoCliente, 0);
    EXPECT_EQ(v2->IdVinculoCliente, 0);

    SemFalha();
    r = salva();
    ASSERT_TRUE(r && r->Resultado) << r->Mensagem;
    EXPECT_EQ(Linhas("SELECT (SELECT count(*) FROM tb_grupo_personalizado_tipo) || '/' || (SELECT count(*) FROM "
                     "tb_grupo_personalizado) || '/' || (SELECT count(*) FROM tb_grupo_personalizado_cliente)"),
              GetParam().contagem);
}

INSTANTIATE_TEST_SUITE_P(CadaTabela, NovaTentativa,
                         ::testing::Values(FalhaNaEscrita{"tb_grupo_personalizado_tipo", "1/0/0"},
                                           FalhaNaEscrita{"tb_grupo_personalizado", "1/2/0"},
                                           FalhaNaEscrita{"tb_grupo_personalizado_cliente", "1/2/2"}),
                         [](const auto& info) { return std::string(info.param.tabela); });

// A type that still holds groups is kept with them and their links; an
// empty one goes.
TEST_F(GrupoPersonalizadoTest, ExclusaoDoTipoSoSemGrupos) {
    NovoTipo("REGIAO");
    NovoTipo("PORTE");
    auto grupos = Colecao({Grupo(1, "NORTE")});
    ASSERT_TRUE(mapa.SalvarGrupoPersonalizado(grupos)->Resultado);
    auto v1 = Grupo(1, "", 1);
    v1->IdCliente = 7;
    auto vinculos = Colecao({v1});
    ASSERT_TRUE(mapa.VincularGrupoPersonalizadoCliente(vinculos)->Resultado);
    int32_t regiao = 1, porte = 2, empresa = 3;
    EXPECT_FALSE(mapa.ExcluirTipoGruposPersonalizadosDoCliente(regiao, empresa));
    EXPECT_TRUE(mapa.ExcluirTipoGruposPersonalizadosDoCliente(porte, empresa));
    EXPECT_EQ(Linhas("SELECT pk_grupo_personalizado_tipo FROM tb_grupo_personalizado_tipo"), "1");
    EXPECT_EQ(Linhas("SELECT pk_grupo_personalizado FROM tb_grupo_personalizado"), "1");
    EXPECT_EQ(Linhas("SELECT fk_grupo_personalizado FROM tb_grupo_personalizado_cliente"), "1");
    EXPECT_EQ(mapa.ObterGruposPersonalizadosPorTipo(regiao)->Count(), 1);
}

}  // namespace

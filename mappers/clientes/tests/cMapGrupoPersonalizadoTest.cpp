/*
 * Exercises cMapGrupoPersonalizado against a real database across three linked tables: types,
 * groups that belong to a type, and links that tie a group to a client. Most tests save or delete
 * through the mapper, then read the tables with raw SQL, so both the returned answer and the
 * stored rows are checked. One cDPGrupoPersonalizado class serves two roles: saved as a group, its
 * Identificador is its own key; saved as a link, Identificador names the group and
 * IdVinculoCliente is the link's key. The last part pairs mapper calls with another workstation's
 * SQL to check that saves and deletes running together leave no orphans.
 */
#include <mappers/testing/MapeadoresTest.h>
#include <mappers/testing/ParesEmUso.h>

#include <mappers/clientes/cMapGrupoPersonalizado.h>

#include <domain/pessoas/cDPGrupoPersonalizado.h>
#include <domain/pessoas/cDPTipoGrupoPersonalizado.h>
#include <domain/resultados/cDPRetorno.h>

#include <dlg/Dialogs.h>

#include <string>
#include <vector>

namespace {

class GrupoPersonalizadoTest : public MapeadoresTest {
protected:
    // Tests name literal keys such as 1 and 2 and compare whole-table counts, so all three tables
    // must start empty. A row left by an earlier test would shift the next key and break those
    // numbers.
    void SetUp() override {
        MapeadoresTest::SetUp();
        Db().Exec("DELETE FROM tb_grupo_personalizado_cliente; DELETE FROM tb_grupo_personalizado; "
                  "DELETE FROM tb_grupo_personalizado_tipo;");
    }
    // An id of 0 means not stored yet, so the mapper inserts and writes the new key back; a
    // non-zero id asks for an update of that row. When the object is used as a link, id is the
    // group it points to and nome can stay empty.
    static std::shared_ptr<cDPGrupoPersonalizado> Grupo(int32_t tipo, std::string nome, int32_t id = 0) {
        auto g = std::make_shared<cDPGrupoPersonalizado>();
        g->Identificador = id;
        g->NomeGrupoPersonalizado = std::move(nome);
        g->DPTipoGrupoPersonalizado()->IdTipoGrupoPersonalizado = tipo;
        return g;
    }
    // The collection shares the objects instead of copying them, which lets a test read keys from
    // its own pointers after a save.
    static std::shared_ptr<rt::Collection> Colecao(std::vector<std::shared_ptr<cDPGrupoPersonalizado>> itens) {
        auto c = std::make_shared<rt::Collection>();
        for (auto& i : itens) c->Add(rt::Variant(rt::ObjectPtr(i)));
        return c;
    }
    // Returns the key of the stored type, or -1 when the save gives no answer or refuses. Most
    // callers ignore the result and rely on empty tables giving the first type key 1 and the
    // second key 2.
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
    // Links to groups 1 and 2: the last argument is the group's key here, while IdVinculoCliente
    // stays 0 so that both are inserted.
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
    // An unknown key answers an object with Identificador 0, not a null pointer.
    EXPECT_EQ(mapa.ObterGrupoPersonalizado(nenhum)->Identificador, 0);
    auto vazia = std::make_shared<rt::Collection>();
    // An empty collection is a refusal, not a success with nothing to do.
    EXPECT_FALSE(mapa.SalvarGrupoPersonalizado(vazia)->Resultado);
}

// A failure in the middle of a collection leaves nothing of it and answers
// that element's message.
TEST_F(GrupoPersonalizadoTest, FalhaNoMeioNaoDeixaNada) {
    NovoTipo("REGIAO");
    // Key 50 has no row, so the middle element takes the update path and fails there, which is why
    // the expected message speaks of updating. NORTE was already inserted by then, so the count of
    // 0 proves it was rolled back.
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
    // Table whose inserts are made to fail; it also selects the save under test and names the test
    // case.
    const char* tabela;
    const char* contagem;  // what the retried save leaves
};

// Runs the same fail-and-retry scenario once for each table the mapper inserts into.
class NovaTentativa : public GrupoPersonalizadoTest, public ::testing::WithParamInterface<FalhaNaEscrita> {};

TEST_P(NovaTentativa, MesmosObjetosGravamUmaVezDepoisDaFalha) {
    const std::string tabela = GetParam().tabela;
    // Only the rows the tested save depends on are prepared. The type case starts with no type at
    // all, because its trigger fires at zero rows and its final count expects PORTE alone.
    if (tabela != "tb_grupo_personalizado_tipo") NovoTipo("REGIAO");
    // The links v1 and v2 point to groups 1 and 2, which must exist before the trigger is
    // installed.
    if (tabela == "tb_grupo_personalizado_cliente") {
        auto grupos = Colecao({Grupo(1, "NORTE"), Grupo(1, "SUL")});
        ASSERT_TRUE(mapa.SalvarGrupoPersonalizado(grupos)->Resultado);
    }
    auto tipo = std::make_shared<cDPTipoGrupoPersonalizado>();
    tipo->NomeTipoGrupoPersonalizado = "PORTE";
    auto a = Grupo(1, "LESTE"), b = Grupo(1, "OESTE");
    auto v1 = Grupo(1, "", 1), v2 = Grupo(1, "", 2);
    v1->IdCliente = v2->IdCliente = 7;
    // Each call builds a new collection around the same objects, so the retry sees whatever keys
    // the failed attempt left in them.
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
    // Registered before the save because the failed insert opens this dialog during the call.
    caixas->ExpectInputBox("");  // the database's error report
    // The trigger runs before each insert and counts the rows already there. For a type the limit
    // is 0, so the single insert fails; for groups and links it is 1, so the first row passes (0
    // >= 1 is false) and the second raises (1 >= 1).
    auto r = salva();
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->Resultado);
    // All five keys are checked in every case; objects the chosen save doesn't touch simply remain
    // at 0.
    EXPECT_EQ(tipo->IdTipoGrupoPersonalizado, 0);
    EXPECT_EQ(a->Identificador, 0);
    EXPECT_EQ(b->Identificador, 0);
    EXPECT_EQ(v1->IdVinculoCliente, 0);
    EXPECT_EQ(v2->IdVinculoCliente, 0);

    SemFalha();
    // Had a kept Identificador 1 from the first attempt, this save would try to update a row that
    // no longer exists instead of inserting it.
    r = salva();
    ASSERT_TRUE(r && r->Resultado) << r->Mensagem;
    // Joins the counts as types/groups/links. In the link case, one type, two prepared groups and
    // two retried links give 1/2/2.
    EXPECT_EQ(Linhas("SELECT (SELECT count(*) FROM tb_grupo_personalizado_tipo) || '/' || (SELECT count(*) FROM "
                     "tb_grupo_personalizado) || '/' || (SELECT count(*) FROM tb_grupo_personalizado_cliente)"),
              GetParam().contagem);
}

// The table name becomes the case name, which GoogleTest requires to be unique and free of spaces
// or punctuation.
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
    // REGIAO holds group 1, so its delete is refused with a plain false; PORTE has no groups and
    // goes. The queries below confirm that the refusal removed neither the group nor its link.
    EXPECT_FALSE(mapa.ExcluirTipoGruposPersonalizadosDoCliente(regiao, empresa));
    EXPECT_TRUE(mapa.ExcluirTipoGruposPersonalizadosDoCliente(porte, empresa));
    EXPECT_EQ(Linhas("SELECT pk_grupo_personalizado_tipo FROM tb_grupo_personalizado_tipo"), "1");
    EXPECT_EQ(Linhas("SELECT pk_grupo_personalizado FROM tb_grupo_personalizado"), "1");
    EXPECT_EQ(Linhas("SELECT fk_grupo_personalizado FROM tb_grupo_personalizado_cliente"), "1");
    EXPECT_EQ(mapa.ObterGruposPersonalizadosPorTipo(regiao)->Count(), 1);
}

// Every save that names another registration finds it there, of the kind
// it says, or refuses with its own words and stores nothing; the keys it
// handed out go back.
TEST_F(GrupoPersonalizadoTest, SavesRefuseAKeyThatNamesNothing) {
    // Rows are written directly so the keys are known. The link columns are key, group and client:
    // link 100 ties client 7 to group 10.
    Db().Exec("INSERT INTO tb_grupo_personalizado_tipo VALUES (1, 'REGIAO'), (2, 'PORTE'); "
              "INSERT INTO tb_grupo_personalizado VALUES (10, 1, 'NORTE'); "
              "INSERT INTO tb_grupo_personalizado_cliente VALUES (100, 10, 7)");
    // With chave 0 the link is new; with 100 it tries to move the stored link. Client 8 differs
    // from the stored client 7, so an update that slipped through would show in the final query.
    const auto vinculo = [](int32_t grupo, int32_t tipo, int32_t chave = 0) {
        auto v = Grupo(tipo, "", grupo);
        v->IdCliente = 8;
        v->IdVinculoCliente = chave;
        return v;
    };
    // The vinculo flag chooses which save runs. The expected message follows the object's own key:
    // zero gives the insert wording, non-zero the update wording.
    struct Caso {
        const char* nome;
        std::shared_ptr<cDPGrupoPersonalizado> objeto;
        bool vinculo;
        const char* mensagem;
    } casos[] = {
        {"vínculo a um grupo que não existe", vinculo(99, 1), true,
         "Houve um problema ao inserir vínculo do cliente com o grupo personalizado!"},
        {"vínculo a um grupo de outro tipo", vinculo(10, 2), true,
         "Houve um problema ao inserir vínculo do cliente com o grupo personalizado!"},
        {"vínculo guardado movido a um grupo que não existe", vinculo(99, 1, 100), true,
         "Houve um problema ao atualizar vínculo do cliente com o grupo personalizado!"},
        {"grupo novo de um tipo que não existe", Grupo(9, "SUL"), false,
         "Houve um problema ao inserir o grupo personalizado!"},
        {"grupo guardado movido a um tipo que não existe", Grupo(9, "NORTE", 10), false,
         "Houve um problema ao atualizar o grupo personalizado!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A good element first: the refusal takes it back too.
        auto bom = c.vinculo ? vinculo(10, 1) : Grupo(1, "LESTE");
        auto colecao = Colecao({bom, c.objeto});
        auto r = c.vinculo ? mapa.VincularGrupoPersonalizadoCliente(colecao) : mapa.SalvarGrupoPersonalizado(colecao);
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->Resultado);
        EXPECT_EQ(r->Mensagem, c.mensagem);
        // The good element was inserted before the bad one was refused, so its key must return to
        // 0 along with its row.
        EXPECT_EQ(c.vinculo ? bom->IdVinculoCliente : bom->Identificador, 0);
        // Linhas separates columns with a comma and rows with a bar, so "10,1" is group 10 of type
        // 1.
        EXPECT_EQ(Linhas("SELECT pk_grupo_personalizado, fk_grupo_personalizado_tipo FROM tb_grupo_personalizado"),
                  "10,1");
        EXPECT_EQ(Linhas("SELECT pk_grupo_personalizado_cliente, fk_grupo_personalizado, fk_cliente FROM "
                         "tb_grupo_personalizado_cliente"),
                  "100,10,7");
    }
}

// A group goes only while no client is linked to it; the answer names the
// first such client.
TEST_F(GrupoPersonalizadoTest, AGroupIsDeletedOnlyWhileNoClientHoldsIt) {
    Db().Exec("INSERT INTO tb_grupo_personalizado_tipo VALUES (1, 'REGIAO'), (2, 'PORTE'); "
              "INSERT INTO tb_grupo_personalizado VALUES (10, 1, 'NORTE'), (11, 1, 'SUL'); "
              "INSERT INTO tb_grupo_personalizado_cliente VALUES (100, 10, 7), (101, 10, 3)");
    // On a refusal because of a link, codigo is the client's code; in the other cases it is the
    // group key that was asked for, even when no such group exists, as with 99. The successful
    // delete of 11 comes last because the earlier rows expect both groups to remain.
    struct Caso {
        int32_t grupo, tipo;
        bool excluido;
        int32_t codigo;
        const char* mensagem;
        // Group keys left after the call. Group 10 is linked to clients 7 and 3, and the answer
        // names 3 although the link to 7 was inserted first.
        const char* restam;
    } casos[] = {
        {10, 1, false, 3, "Grupo Personalizado está sendo usado pelo cliente código: 3 !", "10|11"},
        {11, 2, false, 11, "", "10|11"},  // not of that type: nothing of it goes
        {99, 1, false, 99, "", "10|11"},
        {11, 1, true, 11, "", "10"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.grupo) + " do tipo " + std::to_string(c.tipo));
        int32_t grupo = c.grupo, tipo = c.tipo;
        auto r = mapa.ExcluirGrupoPersonalizado(grupo, tipo);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->Resultado, c.excluido);
        EXPECT_EQ(r->CodigoRegistro, c.codigo);
        EXPECT_EQ(r->Mensagem, c.mensagem);
        EXPECT_EQ(Linhas("SELECT pk_grupo_personalizado FROM tb_grupo_personalizado ORDER BY 1"), c.restam);
    }
    EXPECT_EQ(Linhas("SELECT count(*) FROM tb_grupo_personalizado_cliente"), "2");
}

// A link a store's database still holds for a group deleted before links
// were checked is left as it is, and never handed to the next group.
TEST_F(GrupoPersonalizadoTest, ANewGroupNeverInheritsTheLinksOfADeletedOne) {
    // Link 100 points to group 11, which has no row, while the highest stored group is 10.
    Db().Exec("INSERT INTO tb_grupo_personalizado_tipo VALUES (1, 'REGIAO'); "
              "INSERT INTO tb_grupo_personalizado VALUES (10, 1, 'NORTE'); "
              "INSERT INTO tb_grupo_personalizado_cliente VALUES (100, 11, 7), (101, 10, 8)");
    auto novo = Grupo(1, "SUL");
    auto grupos = Colecao({novo});
    ASSERT_TRUE(mapa.SalvarGrupoPersonalizado(grupos)->Resultado);
    // One past the highest stored group would be 11, but link 100 still names that key; reusing it
    // would give client 7 the new SUL group. The key must therefore pass the highest one named by
    // links too, giving 12.
    EXPECT_EQ(novo->Identificador, 12);
    int32_t cliente = 7;
    EXPECT_EQ(mapa.ObterColecaoGruposPersonalizadosDoCliente(cliente)->Count(), 0);
    EXPECT_EQ(Linhas("SELECT pk_grupo_personalizado_cliente, fk_grupo_personalizado FROM "
                     "tb_grupo_personalizado_cliente ORDER BY 1"),
              "100,11|101,10");
}

// A link against its group's delete and a group against its type's
// delete, from two workstations at once (the other one's side as this
// system's own statements leave it): never a link without its group, never
// a group without its type. Each refusal answers the mapper's own words.
std::string Resposta(const std::shared_ptr<cDPRetorno>& r) {
    // Turns an answer into one comparable text, so a missing answer, a success and a refusal can
    // be told apart in a single check.
    if (!r) return "<nada>";
    return r->Resultado ? "ok" : r->Mensagem;
}

std::shared_ptr<rt::Collection> Um(std::shared_ptr<cDPGrupoPersonalizado> g) {
    auto c = std::make_shared<rt::Collection>();
    c->Add(rt::Variant(rt::ObjectPtr(std::move(g))));
    return c;
}

// Tries to link client 8 to group 10 and reports whether it was stored. The expected refusal
// applies when the other side has already deleted the group.
bool VinculaNorte() {
    auto v = std::make_shared<cDPGrupoPersonalizado>();
    v->Identificador = 10;
    v->DPTipoGrupoPersonalizado()->IdTipoGrupoPersonalizado = 1;
    v->IdCliente = 8;
    auto c = Um(v);
    auto r = cMapGrupoPersonalizado().VincularGrupoPersonalizadoCliente(c);
    EXPECT_EQ(Resposta(r), "Houve um problema ao inserir vínculo do cliente com o grupo personalizado!");
    return r && r->Resultado;
}

// Expects client 7 in the refusal because that is the client the other workstation's insert links
// to group 10.
bool ExcluiNorte() {
    int32_t grupo = 10, tipo = 1;
    auto r = cMapGrupoPersonalizado().ExcluirGrupoPersonalizado(grupo, tipo);
    EXPECT_EQ(Resposta(r), "Grupo Personalizado está sendo usado pelo cliente código: 7 !");
    return r && r->Resultado;
}

// Saves a new group under type 2, expecting a refusal because the other side has deleted that
// type.
bool GravaGrupoDoPorte() {
    auto g = std::make_shared<cDPGrupoPersonalizado>();
    g->NomeGrupoPersonalizado = "GRANDE";
    g->DPTipoGrupoPersonalizado()->IdTipoGrupoPersonalizado = 2;
    auto c = Um(g);
    auto r = cMapGrupoPersonalizado().SalvarGrupoPersonalizado(c);
    EXPECT_EQ(Resposta(r), "Houve um problema ao inserir o grupo personalizado!");
    return r && r->Resultado;
}

// This delete answers only true or false, so there is no message to compare.
bool ExcluiPorte() {
    int32_t tipo = 2, empresa = 3;
    return cMapGrupoPersonalizado().ExcluirTipoGruposPersonalizadosDoCliente(tipo, empresa);
}

std::vector<ParEmUso> Pares() {
    // Clears and refills the tables, so neither pair depends on rows left by the other. Type 2
    // starts without groups and group 10 without links, which makes both deletes possible at
    // first.
    const std::string preparo =
        "DELETE FROM tb_grupo_personalizado_cliente; DELETE FROM tb_grupo_personalizado; "
        "DELETE FROM tb_grupo_personalizado_tipo; "
        "INSERT INTO tb_grupo_personalizado_tipo VALUES (1, 'REGIAO'), (2, 'PORTE'); "
        "INSERT INTO tb_grupo_personalizado VALUES (10, 1, 'NORTE')";
    // In each pair the deleting side locks the parent row FOR UPDATE before looking for children,
    // and the saving side locks it FOR SHARE before inserting. These locks conflict in PostgreSQL,
    // so one side waits for the other; without them, a child could be inserted between the check
    // and the delete. Two savers can share the lock. The last two queries count orphans and
    // whether the parent remains.
    return {
        {"grupo do vínculo do cliente", preparo,
         {"SELECT 1 FROM tb_grupo_personalizado WHERE pk_grupo_personalizado = 10 AND "
          "fk_grupo_personalizado_tipo = 1 FOR UPDATE",
          "SELECT fk_cliente FROM tb_grupo_personalizado_cliente WHERE fk_grupo_personalizado = 10 LIMIT 1",
          "DELETE FROM tb_grupo_personalizado WHERE pk_grupo_personalizado = 10"},
         {"SELECT 1 FROM tb_grupo_personalizado WHERE pk_grupo_personalizado = 10 AND "
          "fk_grupo_personalizado_tipo = 1 FOR SHARE",
          "INSERT INTO tb_grupo_personalizado_cliente VALUES (1, 10, 7)"},
         VinculaNorte, {}, ExcluiNorte, {}, "", "",
         "SELECT count(*) FROM tb_grupo_personalizado_cliente V WHERE NOT EXISTS (SELECT 1 FROM "
         "tb_grupo_personalizado G WHERE G.pk_grupo_personalizado = V.fk_grupo_personalizado)",
         "SELECT count(*) FROM tb_grupo_personalizado WHERE pk_grupo_personalizado = 10"},
        {"tipo do grupo", preparo,
         {"SELECT 1 FROM tb_grupo_personalizado_tipo WHERE pk_grupo_personalizado_tipo = 2 FOR UPDATE",
          "SELECT pk_grupo_personalizado FROM tb_grupo_personalizado WHERE fk_grupo_personalizado_tipo = 2 LIMIT 1",
          "DELETE FROM tb_grupo_personalizado_tipo WHERE pk_grupo_personalizado_tipo = 2"},
         {"SELECT 1 FROM tb_grupo_personalizado_tipo WHERE pk_grupo_personalizado_tipo = 2 FOR SHARE",
          "INSERT INTO tb_grupo_personalizado VALUES (11, 2, 'GRANDE')"},
         GravaGrupoDoPorte, {}, ExcluiPorte, {}, "", "",
         "SELECT count(*) FROM tb_grupo_personalizado G WHERE NOT EXISTS (SELECT 1 FROM tb_grupo_personalizado_tipo T "
         "WHERE T.pk_grupo_personalizado_tipo = G.fk_grupo_personalizado_tipo)",
         "SELECT count(*) FROM tb_grupo_personalizado_tipo WHERE pk_grupo_personalizado_tipo = 2"},
    };
}

class GrupoPersonalizadoEmUsoTest : public ParesEmUso<GrupoPersonalizadoTest> {};

TEST_F(GrupoPersonalizadoEmUsoTest, ExclusaoEGravacaoDeDuasEstacoesNuncaDeixamOrfaos) {
    for (const ParEmUso& par : Pares()) Confere(par);
}

}  // namespace

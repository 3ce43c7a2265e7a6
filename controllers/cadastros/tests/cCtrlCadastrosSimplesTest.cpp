// The country, presentation-group and custom-group controllers over their
// real mappers: what each save shows, and the blank answers of the reads.
#include "CadastrosMenoresTest.h"

#include <controllers/cadastros/cCtrlCadastroGrupoApresentacao.h>
#include <controllers/cadastros/cCtrlCadastroPais.h>
#include <controllers/cadastros/cCtrlGrupoPersonalizado.h>

#include <domain/cadastros/cDPPais.h>
#include <domain/pessoas/cDPGrupoPersonalizado.h>
#include <domain/pessoas/cDPTipoGrupoPersonalizado.h>
#include <domain/produtos/cDPGrupoApresentacao.h>
#include <domain/resultados/cDPRetorno.h>

#include <dlg/Dialogs.h>

namespace {

// Each test starts from the same few rows: country 1058, presentation group 7, and custom groups 4
// and 5 under type 1. The literal keys and counts in the tests refer to these rows, so changing a
// seed means changing the expectations below.
class CadastrosSimplesTest : public CadastrosMenoresTest {
protected:
    void SetUp() override {
        CadastrosMenoresTest::SetUp();
        // The deletes come first because the inserts use fixed keys, which would collide with rows
        // already there. Links go before the custom groups they name, and groups before their
        // types, so no row is left pointing at a deleted one.
        Db().Exec(
            "DELETE FROM tb_pais; DELETE FROM tb_grupo_apresentacao; DELETE FROM tb_grupo_apresentacao_produto; "
            "DELETE FROM tb_grupo_personalizado_cliente; DELETE FROM tb_grupo_personalizado; "
            "DELETE FROM tb_grupo_personalizado_tipo; "
            "INSERT INTO tb_pais VALUES (1058, 'BRASIL', 1058); "
            "INSERT INTO tb_grupo_apresentacao VALUES (7, 'KIT FESTA', 1); "
            "INSERT INTO tb_grupo_personalizado_tipo VALUES (1, 'PERFIL'); "
            "INSERT INTO tb_grupo_personalizado VALUES (4, 1, 'ATACADO'), (5, 1, 'VAREJO')");
    }
};

TEST_F(CadastrosSimplesTest, ACountrySavedIsSaidAndAFailedOneShowsTheMappersText) {
    cCtrlCadastroPais ctrl;
    auto pais = std::make_shared<cDPPais>();
    pais->NomePais = "ARGENTINA";
    pais->CodigoBacen = 639;
    caixas->ExpectMsgBox();
    auto r = ctrl.SalvarPais(pais);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->Resultado);
    // Caixas() renders the boxes shown as icon number, colon and text; 64 is the information icon.
    // Comparing the whole string also proves that no second box appeared.
    EXPECT_EQ(Caixas(), "64:País salvo com sucesso!");
    // The test never sets Identificador, so this query finds the row only if the object handed to
    // the save holds the stored key afterwards. That makes the shared object an output of
    // SalvarPais as well as its input.
    EXPECT_EQ(
        Linhas("SELECT nome_pais, codigo_bacen FROM tb_pais WHERE pk_pais = " + std::to_string(pais->Identificador)),
        "ARGENTINA,639");
    EXPECT_EQ(ctrl.ObterPais(1058)->NomePais, "BRASIL");

    // Without this the box of the first save would still be counted, and the size check of 1 below
    // would fail.
    caixas->Clear();
    auto repetido = std::make_shared<cDPPais>();
    repetido->Identificador = 1058;  // the key is taken
    repetido->NomePais = "OUTRO";
    caixas->ExpectMsgBox();  // refused by the mapper: no error report
    r = ctrl.SalvarPais(repetido);
    ASSERT_TRUE(r);
    // A refusal is a result object with Resultado false, not a null pointer, so callers have to
    // look at both.
    EXPECT_FALSE(r->Resultado);
    EXPECT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_EQ(caixas->LastBox().prompt, "País já cadastrado com o código 1058!");
    EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbExclamation);
    // The stored name is still BRASIL: the taken key makes the save a refusal, not an update of
    // country 1058.
    EXPECT_EQ(Valor("SELECT nome_pais FROM tb_pais WHERE pk_pais = 1058"), "BRASIL");
}

TEST_F(CadastrosSimplesTest, APresentationGroupWithoutAKeyIsChosenInTheLookup) {
    cCtrlCadastroGrupoApresentacao ctrl;
    // Left without a choice: the mapper is asked for key 0 and a blank group comes back.
    int32_t chave = 0;
    // The key goes in by reference and comes back changed when the lookup gives a choice. Here it
    // enters as 0 and leaves as 0, and the returned group is an object with key 0 rather than
    // null.
    auto nenhum = ctrl.ObterGrupoApresentacao(chave);
    ASSERT_TRUE(nenhum);
    EXPECT_EQ(chave, 0);
    EXPECT_EQ(nenhum->Identificador, 0);
    ASSERT_EQ(display->consultas.size(), 1u);
    EXPECT_EQ(display->consultas[0], eConsultaCadastro::ConsultaGrupoApresentacao);

    // The lookup answers with text, and the controller turns "7" into the number 7 in chave. The
    // lookup opens again because chave is still 0 from the first call.
    display->codigoEscolhido = "7";
    auto escolhido = ctrl.ObterGrupoApresentacao(chave);
    EXPECT_EQ(chave, 7);
    EXPECT_EQ(escolhido->Nome, "KIT FESTA");

    // A key given: no lookup.
    int32_t dado = 7;
    EXPECT_EQ(ctrl.ObterGrupoApresentacao(dado)->Nome, "KIT FESTA");
    // Two lookups in total, one for each call made with key 0. The call with key 7 added none.
    EXPECT_EQ(display->consultas.size(), 2u);
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(CadastrosSimplesTest, APresentationGroupSaveIsHandedBackWithoutABox) {
    cCtrlCadastroGrupoApresentacao ctrl;
    auto grupo = std::make_shared<cDPGrupoApresentacao>();
    // Key 7 is already in the table, so this save has to rename KIT FESTA in place. The outcome
    // travels in the returned result alone, and a caller that wants a message must show it itself.
    grupo->Identificador = 7;
    grupo->Nome = "KIT PRAIA";
    auto r = ctrl.SalvarCadastroGrupoApresentacao(grupo);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->Resultado) << r->Mensagem;
    EXPECT_TRUE(caixas->Boxes().empty());
    EXPECT_EQ(Valor("SELECT nome_grupo_apresentacao FROM tb_grupo_apresentacao WHERE pk_grupo_apresentacao = 7"),
              "KIT PRAIA");
}

// Three saves on one controller: the link of a client to a group, a group type, and a list of
// groups. They run over the same rows, so the final count depends on the seed plus what the third
// save adds.
TEST_F(CadastrosSimplesTest, CustomGroupSavesShowTheirOwnTexts) {
    cCtrlGrupoPersonalizado ctrl;
    auto vinculo = std::make_shared<cDPGrupoPersonalizado>();
    // Key 4 is the seeded ATACADO group. The link is built from the group class itself, with the
    // client code set on it, and is stored as the pair 4,40012.
    vinculo->Identificador = 4;
    vinculo->DPTipoGrupoPersonalizado()->IdTipoGrupoPersonalizado = 1;  // a link names its group's type
    vinculo->IdCliente = 40012;
    auto vinculos = std::make_shared<rt::Collection>();
    // The save takes a collection even for one link, so the object is wrapped in a Variant and
    // added under the text key "1".
    vinculos->Add(rt::Variant(rt::ObjectPtr(vinculo)), rt::Variant("1"));
    caixas->ExpectMsgBox();
    auto r = ctrl.SalvarVinculoGrupoPersonalizadoCliente(vinculos);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->Resultado);
    EXPECT_EQ(Caixas(), "64:Grupos personalizados do cliente salvos com sucesso!");
    EXPECT_EQ(Linhas("SELECT fk_grupo_personalizado, fk_cliente FROM tb_grupo_personalizado_cliente"), "4,40012");
    EXPECT_EQ(ctrl.ObterColecaoGruposPersonalizadosDoCliente(40012)->Count(), 1);

    caixas->Clear();
    auto tipo = std::make_shared<cDPTipoGrupoPersonalizado>();
    tipo->NomeTipoGrupoPersonalizado = "ORIGEM";
    caixas->ExpectMsgBox();
    EXPECT_TRUE(ctrl.SalvarTipoGrupoPersonalizado(tipo)->Resultado);
    EXPECT_EQ(Caixas(), "64:Tipo de grupo personalizado salvo com sucesso!");

    caixas->Clear();
    auto grupo = std::make_shared<cDPGrupoPersonalizado>();
    grupo->NomeGrupoPersonalizado = "ESPECIAL";
    // The new group has no key of its own but must name an existing type; type 1 comes from the
    // seed, not from the ORIGEM type saved just above.
    grupo->DPTipoGrupoPersonalizado()->IdTipoGrupoPersonalizado = 1;
    auto grupos = std::make_shared<rt::Collection>();
    grupos->Add(rt::Variant(rt::ObjectPtr(grupo)), rt::Variant("1"));
    caixas->ExpectMsgBox();
    EXPECT_TRUE(ctrl.SalvarGrupoPersonalizado(grupos)->Resultado);
    EXPECT_EQ(Caixas(), "64:Grupo(s) personalizado(s) salvo(s) com sucesso!");
    // ATACADO and VAREJO from the seed plus the new ESPECIAL make 3. The client link saved earlier
    // is not a group and does not change the count.
    EXPECT_EQ(ctrl.ObterColcaoGrupoPersonalizdoPorTipo(1)->Count(), 3);
}

// Key 99 matches no row. A single read then gives an object with key 0 and a list read gives a
// collection with count 0, so a caller detects "not found" by the key or the count, not by a null
// test.
TEST_F(CadastrosSimplesTest, CustomGroupReadsOfNothingAreBlankNotMissing) {
    cCtrlGrupoPersonalizado ctrl;
    auto grupo = ctrl.ObterGrupoPersonalizado(99);
    ASSERT_TRUE(grupo);
    EXPECT_EQ(grupo->Identificador, 0);
    auto doCliente = ctrl.ObterColecaoGruposPersonalizadosDoCliente(99);
    ASSERT_TRUE(doCliente);
    EXPECT_EQ(doCliente->Count(), 0);
    auto doTipo = ctrl.ObterColcaoGrupoPersonalizdoPorTipo(99);
    ASSERT_TRUE(doTipo);
    EXPECT_EQ(doTipo->Count(), 0);
    EXPECT_EQ(ctrl.ObterGrupoPersonalizado(4)->NomeGrupoPersonalizado, "ATACADO");
}

}  // namespace

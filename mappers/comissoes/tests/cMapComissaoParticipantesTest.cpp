// The commission registrations: functions, participants, groups and the
// definitions of a group's or of a differentiated commission's shares.
#include "MapeadoresComissoesFixture.h"

#include <mappers/comissoes/cMapComissaoParticipantes.h>

#include <core/InstrucoesEnviadas.h>
#include <domain/comissao/cDPComissaoDefinicao.h>
#include <domain/comissao/cDPComissaoFuncaoParticipante.h>
#include <domain/comissao/cDPComissaoGrupoParticipante.h>
#include <domain/comissao/cDPComissaoParticipante.h>
#include <domain/resultados/cDPRetorno.h>

#include <com/Registry.h>

#include <functional>

namespace {

class ComissaoParticipantesTest : public MapeadoresComissoesTest {
protected:
    static std::shared_ptr<cDPComissaoDefinicao> Definicao(int grupo, int participante, double percentual,
                                                           int diferenciada = 0) {
        auto d = std::make_shared<cDPComissaoDefinicao>();
        // Group and participant are set through the objects a new definition already holds, not as
        // plain fields; the mapper has to take the foreign keys from there.
        d->DPGrupoParticipante()->Identificador = grupo;
        d->DPParticipante()->Identificador = participante;
        d->PercentualParticipacao = Moeda(percentual);
        d->IdComissaoDiferenciada = diferenciada;
        return d;
    }
    // Functions 1 "Vendedor", 2 "Montador"; participants 1 and 2 of function 1,
    // 3 of function 9 (gone); employees 10 and 20; group 1 led by 10.
    void Cadastros() {
        // Caio's function 9 is not inserted, which gives the queries a participant whose join
        // finds nothing. Bruno is the one with function 2.
        Db().Exec("INSERT INTO tb_cadastro_comissao_funcao_participante (pk_funcao_participante, "
                  "nome_funcao_participante) VALUES (1, 'Vendedor'), (2, 'Montador'); "
                  "INSERT INTO tb_cadastro_comissao_participante (pk_participante, fk_funcao_participante, "
                  "nome_participante) VALUES (1, 1, 'Ana'), (2, 2, 'Bruno'), (3, 9, 'Caio')");
        // Employee codes start at 10, apart from the participants' 1 to 3, so a test can tell from
        // which table a name was taken.
        Funcionario(10, "Vera");
        Funcionario(20, "Rui");
        Grupo(1, 10, "Loja");
    }

    cMapComissaoParticipantes mapa;
};

TEST_F(ComissaoParticipantesTest, RegistradoPeloProgId) {
    // Creates the mapper by its registered name, as a client would, and checks that the object
    // offers the interface; a missing registration shows up here and not in the tests that use
    // mapa directly.
    auto objeto = com::CreateObject("Jarnel.cMapComissaoParticipantes");
    EXPECT_NE(std::dynamic_pointer_cast<cIMapComissaoParticipantes>(objeto), nullptr);
}

TEST_F(ComissaoParticipantesTest, PrimeiraChaveUmEAtualizacaoRepeteAChave) {
    auto funcao = std::make_shared<cDPComissaoFuncaoParticipante>();
    // The apostrophe has to survive the building of the INSERT; it must come back single from the
    // table.
    funcao->NomeFuncao = "Gerente d'área";
    auto r = mapa.SalvarFuncaoParticipante(funcao);
    EXPECT_TRUE(r->Resultado);
    EXPECT_EQ(r->CodigoRegistro, 1);
    // The new key is written back into the object. That is what turns a second save of the same
    // object into an update.
    EXPECT_EQ(funcao->Identificador, 1);
    EXPECT_EQ(Linhas("SELECT * FROM tb_cadastro_comissao_funcao_participante"), "1,Gerente d'área,0");

    auto grupo = std::make_shared<cDPComissaoGrupoParticipante>();
    grupo->NomeGrupoParticipante = "Equipe";
    grupo->IdVendedorPrincipal = 10;
    ASSERT_TRUE(mapa.SalvarGrupoParticipantes(grupo)->Resultado);
    grupo->NomeGrupoParticipante = "Equipe Norte";
    grupo->IdVendedorPrincipal = 20;
    // Set up after the first save, so the insert of the group is not among the recorded statements
    // and back() is the update.
    GravadorInstrucoes gravador;
    r = mapa.SalvarGrupoParticipantes(grupo);
    EXPECT_TRUE(r->Resultado);
    EXPECT_EQ(r->CodigoRegistro, 1);
    EXPECT_EQ(Linhas("SELECT * FROM tb_cadastro_comissao_grupo_participantes"), "1,20,Equipe Norte");
    ASSERT_FALSE(gravador.Instrucoes().empty());
    // The exact text is compared: the update sets every column, the key included, to the values in
    // the object.
    EXPECT_EQ(gravador.Instrucoes().back(),
              "UPDATE tb_cadastro_comissao_grupo_participantes SET pk_grupo_participante = 1, "
              "fk_vendedor_principal = 20, nome_grupo_participantes = 'Equipe Norte' WHERE pk_grupo_participante = 1");
}

TEST_F(ComissaoParticipantesTest, ParticipanteEDefinicaoGravamAsChavesDosObjetos) {
    auto p = std::make_shared<cDPComissaoParticipante>();
    p->NomeParticipante = "João";
    // Only the key of the function is given and no such function is stored, so the save must write
    // the key without looking the function up.
    p->DPFuncaoParticipante()->Identificador = 2;
    ASSERT_TRUE(mapa.SalvarCadastroComissaoParticipante(p)->Resultado);
    auto definicoes = std::make_shared<rt::Collection>();
    Acrescenta(*definicoes, Definicao(4, 1, 12.5));
    // The 9 marks a differentiated commission; the definition before it keeps the default 0. Both
    // reach the last column of the table.
    Acrescenta(*definicoes, Definicao(4, 7, 87.5, 9));
    auto r = mapa.SalvarCadastroComissaoDefinicao(definicoes);
    EXPECT_TRUE(r->Resultado);
    EXPECT_EQ(r->CodigoRegistro, 2);
    EXPECT_EQ(Linhas("SELECT pk_participante, fk_funcao_participante, nome_participante FROM "
                     "tb_cadastro_comissao_participante"),
              "1,2,João");
    // Keys 1 and 2 are given in the order of the collection, and the percentages come back with
    // the column's seven decimals.
    EXPECT_EQ(Linhas("SELECT * FROM tb_cadastro_comissao_definicao ORDER BY 1"),
              "1,4,1,12.5000000,0|2,4,7,87.5000000,9");
}

// Each save fails with its own table named: an update of a key that is not stored.
struct CasoFalha {
    // The table is both the label of the case and the end of the expected message.
    const char* tabela;
    // Each save has its own argument type, so the case wraps the call and leaves one signature for
    // the test body.
    std::function<std::shared_ptr<cDPRetorno>(cMapComissaoParticipantes&)> salva;
};

class FalhaNomeiaATabela : public ComissaoParticipantesTest, public ::testing::WithParamInterface<CasoFalha> {};

TEST_P(FalhaNomeiaATabela, AtualizacaoSemLinha) {
    // No dialog is expected here: the database refuses nothing, the UPDATE merely finds no row,
    // and the mapper must treat that as a failure by itself.
    auto r = GetParam().salva(mapa);
    EXPECT_FALSE(r->Resultado);
    // A failed save reports code 0, not the 8 the object came with.
    EXPECT_EQ(r->CodigoRegistro, 0);
    EXPECT_EQ(r->Mensagem, std::string("Houve um problema ao atualizar o registro na tabela ") + GetParam().tabela);
}

INSTANTIATE_TEST_SUITE_P(
    Cadastros, FalhaNomeiaATabela,
    ::testing::Values(
        CasoFalha{"tb_cadastro_comissao_funcao_participante",
                  [](cMapComissaoParticipantes& m) {
                      auto f = std::make_shared<cDPComissaoFuncaoParticipante>();
                      // A key other than 0 makes the save an update; SetUp emptied the table, so
                      // no row 8 is there to be changed.
                      f->Identificador = 8;
                      return m.SalvarFuncaoParticipante(f);
                  }},
        CasoFalha{"tb_cadastro_comissao_grupo_participantes",
                  [](cMapComissaoParticipantes& m) {
                      auto g = std::make_shared<cDPComissaoGrupoParticipante>();
                      g->Identificador = 8;
                      return m.SalvarGrupoParticipantes(g);
                  }},
        CasoFalha{"tb_cadastro_comissao_participante",
                  [](cMapComissaoParticipantes& m) {
                      auto p = std::make_shared<cDPComissaoParticipante>();
                      p->Identificador = 8;
                      return m.SalvarCadastroComissaoParticipante(p);
                  }},
        CasoFalha{"tb_cadastro_comissao_definicao", [](cMapComissaoParticipantes& m) {
                      auto d = std::make_shared<cDPComissaoDefinicao>();
                      // The definitions are saved as a collection, so this case wraps its single
                      // object in one before the call.
                      d->Identificador = 8;
                      auto c = std::make_shared<rt::Collection>();
                      c->Add(rt::Variant(rt::ObjectPtr(d)), rt::Variant("1"));
                      return m.SalvarCadastroComissaoDefinicao(c);
                  }}));

TEST_F(ComissaoParticipantesTest, InsercaoRecusadaNomeiaATabelaEDeixaChaveZero) {
    Falha("tb_cadastro_comissao_participante", "INSERT");
    // Announced before the save, since the dialog comes up while it runs.
    caixas->ExpectInputBox("");  // the refusal reported
    auto p = std::make_shared<cDPComissaoParticipante>();
    p->NomeParticipante = "Ana";
    auto r = mapa.SalvarCadastroComissaoParticipante(p);
    EXPECT_FALSE(r->Resultado);
    EXPECT_EQ(r->Mensagem, "Houve um problema ao inserir o registro na tabela tb_cadastro_comissao_participante");
    // If the refused key stayed in the object, the next save would try to update a row that does
    // not exist. With 0 the same object can simply be saved again, as the lines below do.
    EXPECT_EQ(p->Identificador, 0);
    SemFalha();
    ASSERT_TRUE(mapa.SalvarCadastroComissaoParticipante(p)->Resultado);
    EXPECT_EQ(p->Identificador, 1);
}

TEST_F(ComissaoParticipantesTest, ChaveTomadaPorOutraEstacaoTentaDeNovo) {
    // Another workstation's key 1 is not there yet when this one reads the
    // highest key (the row is hidden from that first read only), and is
    // there when the insert of key 1 runs.
    Db().Exec("INSERT INTO tb_cadastro_comissao_funcao_participante (pk_funcao_participante, "
              "nome_funcao_participante) VALUES (1, 'Outra'); "
              "CREATE SEQUENCE leituras_da_maior; "
              "ALTER TABLE tb_cadastro_comissao_funcao_participante ENABLE ROW LEVEL SECURITY; "
              "ALTER TABLE tb_cadastro_comissao_funcao_participante FORCE ROW LEVEL SECURITY; "
              "CREATE POLICY outra_estacao ON tb_cadastro_comissao_funcao_participante USING "
              "(pk_funcao_participante <> 1 OR current_query() NOT ILIKE '%max(%' OR nextval('leituras_da_maior') > 1) "
              "WITH CHECK (true)");
    caixas->ExpectInputBox("");  // the refused first insert
    auto f = std::make_shared<cDPComissaoFuncaoParticipante>();
    f->NomeFuncao = "Caixa";
    // Traced: the first read finds no key and gives 1, the insert of 1 is refused as a duplicate,
    // the second read finds 1 and gives 2, and that insert goes through. One refusal, hence one
    // expected dialog.
    auto r = mapa.SalvarFuncaoParticipante(f);
    // Put back before the checks, so that the table is plain again for the tests that follow. The
    // policy uses the sequence, so the sequence has to be dropped after it.
    Db().Exec("DROP POLICY outra_estacao ON tb_cadastro_comissao_funcao_participante; "
              "ALTER TABLE tb_cadastro_comissao_funcao_participante NO FORCE ROW LEVEL SECURITY; "
              "ALTER TABLE tb_cadastro_comissao_funcao_participante DISABLE ROW LEVEL SECURITY; "
              "DROP SEQUENCE leituras_da_maior");
    EXPECT_TRUE(r->Resultado);
    EXPECT_EQ(f->Identificador, 2);
    EXPECT_EQ(Linhas("SELECT pk_funcao_participante, nome_funcao_participante FROM "
                     "tb_cadastro_comissao_funcao_participante ORDER BY 1"),
              "1,Outra|2,Caixa");
}

TEST_F(ComissaoParticipantesTest, DefinicoesNumaUnidadeParamNaPrimeiraFalha) {
    Cadastros();
    // The trigger refuses participant 7 only, which places the failure on the second of three
    // definitions: one already inserted, one refused, one still to come.
    Db().Exec("CREATE FUNCTION recusa_participante_7() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
              "IF NEW.fk_participante = 7 THEN RAISE EXCEPTION 'recusado'; END IF; RETURN NEW; END $$; "
              "CREATE TRIGGER recusa_participante_7 BEFORE INSERT ON tb_cadastro_comissao_definicao FOR EACH ROW "
              "EXECUTE FUNCTION recusa_participante_7()");
    auto definicoes = std::make_shared<rt::Collection>();
    auto primeira = Definicao(1, 1, 50);
    auto segunda = Definicao(1, 7, 30);
    auto terceira = Definicao(1, 2, 20);
    Acrescenta(*definicoes, primeira);
    Acrescenta(*definicoes, segunda);
    Acrescenta(*definicoes, terceira);
    // A single dialog: the save stops at the refused definition and does not go on to the third.
    caixas->ExpectInputBox("");
    auto r = mapa.SalvarCadastroComissaoDefinicao(definicoes);
    // CASCADE removes the trigger along with the function, which could not be dropped alone while
    // the trigger uses it.
    Db().Exec("DROP FUNCTION recusa_participante_7() CASCADE");
    EXPECT_FALSE(r->Resultado);
    EXPECT_EQ(r->Mensagem, "Houve um problema ao inserir o registro na tabela tb_cadastro_comissao_definicao");
    // The first definition had been inserted and must be undone with the rest, since shares saved
    // in part would not add up to the 50 + 30 + 20 = 100 of the group.
    EXPECT_EQ(Db().CountRows("tb_cadastro_comissao_definicao"), 0);
    EXPECT_EQ(primeira->Identificador, 0);  // saved again, it inserts
    EXPECT_EQ(segunda->Identificador, 0);
    EXPECT_EQ(terceira->Identificador, 0);

    auto vazia = std::make_shared<rt::Collection>();
    r = mapa.SalvarCadastroComissaoDefinicao(vazia);
    EXPECT_FALSE(r->Resultado);
    // An empty collection also counts as not saved, but with no message, so a caller that shows
    // Mensagem must allow for an empty text.
    EXPECT_EQ(r->Mensagem, "");
}

TEST_F(ComissaoParticipantesTest, ConsultasComZeroDaoNoMaximoUmaLinha) {
    Cadastros();
    int32_t zero = 0, dois = 2;
    auto participantes = mapa.ObterCadastroComissaoParticipante(zero);
    ASSERT_NE(participantes, nullptr);
    // Three participants are stored, and a key of 0 still gives one row, not the full list.
    EXPECT_EQ(participantes->Count(), 1);
    participantes = mapa.ObterCadastroComissaoParticipante(dois);
    EXPECT_EQ((Cada<cDPComissaoParticipante>(participantes, [](const cDPComissaoParticipante& p) {
                  return std::to_string(p.Identificador) + " " + p.NomeParticipante + " " +
                         std::to_string(p.DPFuncaoParticipante()->Identificador) + " " +
                         p.DPFuncaoParticipante()->NomeFuncao;
              })),
              "2 Bruno 2 Montador");
    auto funcoes = mapa.ObterCadastroComissaoFuncaoParticipante(zero);
    ASSERT_NE(funcoes, nullptr);
    EXPECT_EQ(funcoes->Count(), 1);
    int32_t tres = 3;  // its function is gone
    // The participant's own row exists, but the query needs its function too. The answer is an
    // empty collection and not null, as Count is called on it directly.
    EXPECT_EQ(mapa.ObterCadastroComissaoParticipante(tres)->Count(), 0);
}

TEST_F(ComissaoParticipantesTest, GrupoPeloVendedorOuPelaChave) {
    Cadastros();
    // The seller's name is part of the text because it is not stored with the group: it has to
    // come from funcionario.
    auto texto = [](const cDPComissaoGrupoParticipante& g) {
        return std::to_string(g.Identificador) + " " + g.NomeGrupoParticipante + " " +
               std::to_string(g.IdVendedorPrincipal) + " " + g.NomeVendedor;
    };
    int32_t vera = 10, rui = 20, um = 1;
    bool peloVendedor = true;
    EXPECT_EQ(Cada<cDPComissaoGrupoParticipante>(mapa.ObterCadastroComissaoGrupoParticipante(vera, peloVendedor), texto),
              "1 Loja 10 Vera");
    // Rui is an employee but leads no group. The expected "" stands for an empty collection; a
    // null one would read "<nothing>".
    EXPECT_EQ(Cada<cDPComissaoGrupoParticipante>(mapa.ObterCadastroComissaoGrupoParticipante(rui, peloVendedor), texto),
              "");
    // Without the second argument the number is the group's key; 1 is no employee's code here, so
    // a search by seller would find nothing.
    EXPECT_EQ(Cada<cDPComissaoGrupoParticipante>(mapa.ObterCadastroComissaoGrupoParticipante(um), texto),
              "1 Loja 10 Vera");
}

TEST_F(ComissaoParticipantesTest, DefinicoesDoGrupoSemParticipanteOuFuncaoFaltando) {
    Cadastros();
    // Definitions 1 and 2 are complete. Number 3 has a participant without a function, 4 a
    // participant that does not exist and 5 belongs to group 2, so each of the last three is left
    // out for a different reason.
    Db().Exec("INSERT INTO tb_cadastro_comissao_definicao (pk_definicao, fk_grupo_participante, fk_participante, "
              "percentual_participacao, fk_comissao_diferenciada) VALUES (1, 1, 1, 60, 0), (2, 1, 2, 40, 0), "
              "(3, 1, 3, 10, 0), (4, 1, 99, 10, 0), (5, 2, 1, 100, 0)");
    int32_t grupo = 1;
    // The text walks through every object of a definition, showing that one query fills group,
    // leading seller, participant and function. std::to_string gives the six decimals of the
    // percentages.
    EXPECT_EQ(Cada<cDPComissaoDefinicao>(mapa.ObterCadastroComissaoDefinicao(grupo),
                                         [](const cDPComissaoDefinicao& d) {
                                             auto g = d.DPGrupoParticipante();
                                             auto p = d.DPParticipante();
                                             return std::to_string(d.Identificador) + " " + g->NomeGrupoParticipante +
                                                    "/" + std::to_string(g->IdVendedorPrincipal) + "/" +
                                                    g->NomeVendedor + " " + p->NomeParticipante + "/" +
                                                    p->DPFuncaoParticipante()->NomeFuncao + " " +
                                                    std::to_string(d.PercentualParticipacao.ToDouble());
                                         }),
              "1 Loja/10/Vera Ana/Vendedor 60.000000|2 Loja/10/Vera Bruno/Montador 40.000000");
}

TEST_F(ComissaoParticipantesTest, DiferenciadaNomeiaFuncionarios) {
    Cadastros();
    // In a differentiated commission fk_participante holds an employee's code. No participant 10
    // or 20 is registered, so the names can come only from funcionario. Definition 3 belongs to
    // commission 6 and must stay out.
    Db().Exec("INSERT INTO tb_cadastro_comissao_definicao (pk_definicao, fk_grupo_participante, fk_participante, "
              "percentual_participacao, fk_comissao_diferenciada) VALUES (1, 1, 20, 70, 5), (2, 1, 10, 30, 5), "
              "(3, 1, 1, 100, 6)");
    int32_t diferenciada = 5;
    // An employee has no function in this sense, so the function's key stays 0 and its name empty.
    // Rui comes before Vera: the order is that of the definitions, not of the employee codes.
    EXPECT_EQ(Cada<cDPComissaoDefinicao>(mapa.ObterDefinicaoPelaComissaoDiferenciada(diferenciada),
                                         [](const cDPComissaoDefinicao& d) {
                                             auto p = d.DPParticipante();
                                             return std::to_string(p->Identificador) + " " + p->NomeParticipante +
                                                    " " + std::to_string(p->DPFuncaoParticipante()->Identificador) +
                                                    "'" + p->DPFuncaoParticipante()->NomeFuncao + "'";
                                         }),
              "20 Rui 0''|10 Vera 0''");
}

TEST_F(ComissaoParticipantesTest, ExclusaoDaDefinicaoMesmoSemLinha) {
    Db().Exec("INSERT INTO tb_cadastro_comissao_definicao (pk_definicao, fk_grupo_participante, fk_participante, "
              "percentual_participacao) VALUES (1, 1, 1, 50), (2, 1, 2, 50)");
    int32_t um = 1, nenhuma = 77;
    EXPECT_TRUE(mapa.ExcluirParticipanteDaDefinicao(um)->Resultado);
    EXPECT_EQ(Linhas("SELECT pk_definicao FROM tb_cadastro_comissao_definicao"), "2");
    // Nothing is stored under 77, yet the exclusion succeeds, as the wanted state is already
    // there. A save behaves the other way: an update that finds no row is a failure.
    auto r = mapa.ExcluirParticipanteDaDefinicao(nenhuma);
    EXPECT_TRUE(r->Resultado);
    EXPECT_EQ(r->CodigoRegistro, 0);
}

}  // namespace

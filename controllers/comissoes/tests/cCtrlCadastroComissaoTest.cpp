// The commission registrations: every write shows its own success text or
// the mapper's refusal, and the lookups read the registration chosen (or
// answer an empty one), a definition search without a group choosing it.
#include <controllers/comissoes/cCtrlCadastroComissao.h>

#include <controllers/testing/ConsultaGenericaFalsa.h>
#include <mappers/testing/MapeadoresTest.h>

#include <domain/comissao/cDPComissaoDefinicao.h>
#include <domain/comissao/cDPComissaoFuncaoParticipante.h>
#include <domain/comissao/cDPComissaoGrupoParticipante.h>
#include <domain/comissao/cDPComissaoParticipante.h>
#include <domain/resultados/cDPRetorno.h>
#include <domain/resultados/cDPRetornoConsulta.h>

#include <dlg/Dialogs.h>
#include <rt/Collection.h>
#include <rt/Currency.h>

#include <functional>
#include <string>

namespace {

// Runs the registration controller against a database that holds one known record of each kind
// before each test. The writes are table driven: each case is run twice by the same test body,
// first to succeed and then to be refused, and the message boxes, the returned result and the rows
// left behind are compared. The searches replace the generic lookup dialog with a fake, so a test
// sets the user's choice first, calls the search, and then checks both the record read and which
// lookups were opened. Boxes and choices have to be set before the call that uses them.
class CadastroComissaoTest : public MapeadoresTest {
protected:
    // Declared before ctrl, so it is constructed first and still exists while ctrl is destroyed.
    ConsultaGenericaFalsa consulta;
    cCtrlCadastroComissao ctrl;

    // The rows hang together by key: participant 5 has function 1, group 1 is led by seller 5, and
    // definition 1 gives participant 5 of group 1 the whole 100 percent. The commission inserts
    // name no columns, so their values go by column position and must follow a change in the
    // tables.
    void SetUp() override {
        MapeadoresTest::SetUp();
        Db().Exec(
            "DELETE FROM funcionario; DELETE FROM tb_cadastro_comissao_funcao_participante; "
            "DELETE FROM tb_cadastro_comissao_participante; DELETE FROM tb_cadastro_comissao_grupo_participantes; "
            "DELETE FROM tb_cadastro_comissao_definicao; "
            "INSERT INTO funcionario (codigo, nome) VALUES (5, 'Ana'); "
            "INSERT INTO tb_cadastro_comissao_funcao_participante VALUES (1, 'Vendedor', 0); "
            "INSERT INTO tb_cadastro_comissao_participante VALUES (5, 1, 'Ana Participante', 0); "
            "INSERT INTO tb_cadastro_comissao_grupo_participantes VALUES (1, 5, 'Loja Centro'); "
            "INSERT INTO tb_cadastro_comissao_definicao VALUES (1, 1, 5, 100, 0)");
    }
};

struct CasoGravacao {
    const char* nome;
    // The write; chave 0 makes a new record, another key one to update.
    std::function<std::shared_ptr<cDPRetorno>(cCtrlCadastroComissao&, int32_t chave)> grava;
    // Compared whole with the prompt of the box, so a changed word or accent in the controller's
    // text fails the case.
    const char* sucesso;
    const char* consulta;  // the rows it leaves, for a new record
    // Rows are joined by "|" and the columns of a row by ",", the form in which Linhas answers.
    const char* esperado;
};

class GravacoesMostramODesfecho : public CadastroComissaoTest, public ::testing::WithParamInterface<CasoGravacao> {};

TEST_P(GravacoesMostramODesfecho, SucessoOuRecusa) {
    const auto& caso = GetParam();
    caixas->ExpectMsgBox();
    auto r = caso.grava(ctrl, 0);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->Resultado) << r->Mensagem;
    // Stops the test when no box was shown, so LastBox below has one to read.
    ASSERT_EQ(caixas->Boxes().size(), 1u);
    EXPECT_EQ(caixas->LastBox().prompt, caso.sucesso);
    EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbInformation);
    EXPECT_EQ(Linhas(caso.consulta), caso.esperado);

    // A record that is not there is refused with the mapper's text; a
    // delete of one is no refusal, so the database refuses that one.
    const bool exclusao = std::string(caso.nome) == "ExclusaoDaDefinicao";
    // The branch depends on the case's name, so renaming that case means changing the comparison
    // too.
    if (exclusao) {
        // The first pass deleted definition 1. It is put back so that the second delete has a row
        // to work on when the database refuses it.
        Db().Exec("INSERT INTO tb_cadastro_comissao_definicao VALUES (1, 1, 5, 100, 0)");
        Falha("tb_cadastro_comissao_definicao", "DELETE");
        caixas->ExpectInputBox("");  // the mapper's own report
    }
    caixas->ExpectMsgBox();
    // For the delete, 0 again means definition 1. For the saves, 99 is a key that SetUp gives to
    // no record, so the update finds nothing to change.
    auto recusa = caso.grava(ctrl, exclusao ? 0 : 99);
    ASSERT_TRUE(recusa);
    EXPECT_FALSE(recusa->Resultado);
    // A refused save adds one box to the earlier success. The refused delete adds two: the
    // mapper's report, then the controller's refusal, which must come last because LastBox is
    // compared with Mensagem.
    ASSERT_EQ(caixas->Boxes().size(), exclusao ? 3u : 2u);
    // Without this check an empty message shown in an empty box would pass the comparison that
    // follows.
    EXPECT_FALSE(recusa->Mensagem.empty());
    EXPECT_EQ(caixas->LastBox().prompt, recusa->Mensagem);
    EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbExclamation);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, GravacoesMostramODesfecho,
    ::testing::Values(
        CasoGravacao{"Grupo",
                     [](cCtrlCadastroComissao& c, int32_t chave) {
                         auto g = std::make_shared<cDPComissaoGrupoParticipante>();
                         g->Identificador = chave;
                         g->IdVendedorPrincipal = 5;
                         g->NomeGrupoParticipante = "Loja Norte";
                         return c.SalvarCadastroComissaoGrupoParticipantes(g);
                     },
                     "Grupo de participantes salvo com sucesso!",
                     "SELECT nome_grupo_participantes FROM tb_cadastro_comissao_grupo_participantes ORDER BY 1",
                     "Loja Centro|Loja Norte"},
        CasoGravacao{"Funcao",
                     [](cCtrlCadastroComissao& c, int32_t chave) {
                         auto f = std::make_shared<cDPComissaoFuncaoParticipante>();
                         f->Identificador = chave;
                         f->NomeFuncao = "Montador";
                         return c.SalvarCadastroComissaoFuncaoParticipante(f);
                     },
                     "Função de participante salvo com sucesso!",
                     "SELECT nome_funcao_participante FROM tb_cadastro_comissao_funcao_participante ORDER BY 1",
                     "Montador|Vendedor"},
        CasoGravacao{"Participante",
                     [](cCtrlCadastroComissao& c, int32_t chave) {
                         auto p = std::make_shared<cDPComissaoParticipante>();
                         p->Identificador = chave;
                         p->NomeParticipante = "Bia";
                         // Points at the function seeded by SetUp, so the participant refers to a
                         // record that exists.
                         p->DPFuncaoParticipante()->Identificador = 1;
                         return c.SalvarCadastroComissaoParticipante(p);
                     },
                     "Cadastro de participante salvo com sucesso!",
                     "SELECT nome_participante FROM tb_cadastro_comissao_participante ORDER BY 1",
                     "Ana Participante|Bia"},
        CasoGravacao{"Definicao",
                     [](cCtrlCadastroComissao& c, int32_t chave) {
                         auto d = std::make_shared<cDPComissaoDefinicao>();
                         d->Identificador = chave;
                         d->DPGrupoParticipante()->Identificador = 1;
                         d->DPParticipante()->Identificador = 5;
                         // A whole number of percent, read back as 40.00. The query sorts numbers,
                         // not text, which puts 40.00 before the seeded 100.00.
                         d->PercentualParticipacao = rt::Currency(40);
                         // This save takes a collection of definitions, so the single one is
                         // wrapped in a list.
                         auto linhas = std::make_shared<rt::Collection>();
                         linhas->Add(rt::Variant(rt::ObjectPtr(d)));
                         return c.SalvarCadastroComissaoDefinicao(linhas);
                     },
                     "Definição do participante salva com sucesso!",
                     "SELECT percentual_participacao::numeric(9,2) FROM tb_cadastro_comissao_definicao ORDER BY 1",
                     "40.00|100.00"},
        CasoGravacao{"ExclusaoDaDefinicao",
                     [](cCtrlCadastroComissao& c, int32_t chave) {
                         // A delete has no new record to make, so key 0 is turned into the seeded
                         // definition 1.
                         int32_t definicao = chave == 0 ? 1 : chave;
                         return c.ExcluirParticipanteDaDefinicao(definicao);
                     },
                     "Definição do participante Excluída com sucesso!",
                     "SELECT count(*) FROM tb_cadastro_comissao_definicao", "0"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(CadastroComissaoTest, PesquisasPelaConsulta) {
    // No choice has been set on the fake yet. Leaving the dialog gives an object with
    // Identificador 0, not a null pointer.
    auto nenhum = ctrl.PesquisarCadastroComissaoParticipante();  // the user leaves the dialog
    ASSERT_TRUE(nenhum);
    EXPECT_EQ(nenhum->Identificador, 0);

    consulta.Escolhe("5", "Ana Participante");
    auto participante = ctrl.PesquisarCadastroComissaoParticipante();
    ASSERT_TRUE(participante);
    EXPECT_EQ(participante->NomeParticipante, "Ana Participante");
    // The dialog's choice carries only a code and a name, so function 1 shows that the
    // registration itself was read.
    EXPECT_EQ(participante->DPFuncaoParticipante()->Identificador, 1);

    consulta.Escolhe("1", "Loja Centro");
    auto grupo = ctrl.PesquisarCadastroComissaoGrupoParticipante();
    ASSERT_TRUE(grupo);
    EXPECT_EQ(grupo->NomeGrupoParticipante, "Loja Centro");
    EXPECT_EQ(grupo->IdVendedorPrincipal, 5);

    consulta.Escolhe("8", "apagado");  // chosen, then gone
    auto ausente = ctrl.PesquisarCadastroComissaoGrupoParticipante();
    ASSERT_TRUE(ausente);
    // A code without a record answers just like a closed dialog, so callers can test Identificador
    // for 0 in both cases.
    EXPECT_EQ(ausente->Identificador, 0);

    // Each search opens one dialog, and the one the user left counts as well.
    EXPECT_EQ(consulta->consultas,
              (std::vector{eConsultaCadastro::ConsultaCadastroComissaoParticipante,
                           eConsultaCadastro::ConsultaCadastroComissaoParticipante,
                           eConsultaCadastro::ConsultaCadastroComissaoGrupoParticipante,
                           eConsultaCadastro::ConsultaCadastroComissaoGrupoParticipante}));
}

TEST_F(CadastroComissaoTest, DefinicaoSemGrupoEscolheOGrupo) {
    consulta.Escolhe("1", "Loja Centro");
    // Passed by reference: 0 asks for the dialog, and the search writes the chosen key back here.
    int32_t grupo = 0;
    auto linhas = ctrl.PesquisarCadastroComissaoDefinicao(grupo);
    EXPECT_EQ(grupo, 1) << "the caller's variable takes the group chosen";
    ASSERT_TRUE(linhas);
    EXPECT_EQ(linhas->Count(), 1);
    EXPECT_EQ(consulta->consultas, std::vector{eConsultaCadastro::ConsultaCadastroComissaoDefinicao});

    // grupo now holds 1, so the same call goes straight to the definitions and the number of
    // lookups stays at one.
    auto deNovo = ctrl.PesquisarCadastroComissaoDefinicao(grupo);
    EXPECT_EQ(consulta->consultas.size(), 1u) << "a group given opens no dialog";
    ASSERT_TRUE(deNovo);
    EXPECT_EQ(deNovo->Count(), 1);
}

} // namespace

// The steps the registration controllers share, over the real gate table:
// a listed name blocks inserts by either road, a quote in a name is a value,
// the save question goes on unless No, and the delete notices.
#include "CadastrosTest.h"

#include <controllers/cadastros/PassosCadastro.h>
#include <domain/resultados/cDPRetorno.h>

#include <dlg/Dialogs.h>

namespace {

class PassosCadastroTest : public CadastrosTest {};

TEST_F(PassosCadastroTest, AListedNameBlocksInsertsByEitherRoad) {
    Bloqueia("Cadastro de NCM");
    Bloqueia("Cadastro d'Água");
    struct Caso {
        const char* nome;
        bool liberada;
    };
    const Caso casos[] = {
        {"Cadastro de NCM", false},
        {"Cadastro de Rotas", true},
        {"Cadastro d'Água", false},           // the quote is part of the name
        {"x' OR nome <> '", true},            // and never of the statement
        {"CADASTRO DE NCM", true},            // names compare as written
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(passos_cadastro::InclusaoLiberada(c.nome), c.liberada);
        EXPECT_EQ(passos_cadastro::InclusaoLiberadaNaReplicacao(c.nome), c.liberada);
    }
    EXPECT_TRUE(caixas->Boxes().empty());
}

TEST_F(PassosCadastroTest, SaveQuestionGoesOnUnlessNo) {
    struct Caso {
        bool alteracao;
        int resposta;
        bool segue;
        const char* pergunta;
    };
    const Caso casos[] = {
        {false, dlg::vbYes, true, "Confirma Inclusão?"},
        {false, dlg::vbNo, false, "Confirma Inclusão?"},
        {true, dlg::vbYes, true, "Confirma Alteração?"},
        {true, dlg::vbNo, false, "Confirma Alteração?"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pergunta);
        caixas->Clear();
        Responde(c.resposta);
        EXPECT_EQ(passos_cadastro::ConfirmaGravacao(c.alteracao), c.segue);
        ASSERT_EQ(caixas->Boxes().size(), 1u);
        EXPECT_EQ(caixas->LastBox().prompt, c.pergunta);
        EXPECT_EQ(caixas->LastBox().title, "Alerta!");
        EXPECT_EQ(caixas->LastBox().ButtonSet(), dlg::vbYesNo);
    }
}

TEST_F(PassosCadastroTest, DeleteNoticesAndMapperAnswers) {
    Responde(dlg::vbOK);
    EXPECT_FALSE(passos_cadastro::RecusaExclusao());
    Responde(dlg::vbOK);
    EXPECT_TRUE(passos_cadastro::AvisaExclusao(true));
    EXPECT_FALSE(passos_cadastro::AvisaExclusao(false));  // the mapper said why
    cDPRetorno falhou;
    falhou.Mensagem = "Falha ao salvar o registro!";
    cDPRetorno salvou;
    salvou.Resultado = true;
    salvou.Mensagem = "Registro salvo com sucesso!";
    Responde(dlg::vbOK);
    passos_cadastro::MostraRetorno(falhou);
    Responde(dlg::vbOK);
    passos_cadastro::MostraRetorno(salvou);
    EXPECT_EQ(Caixas(), "Escolha um item para exclusão! (64) | Registro excluído com sucesso! (64) | "
                        "Falha ao salvar o registro! (48) | Registro salvo com sucesso! (64)");
}

} // namespace

// The tax-group registration: a group that products use can be renamed but
// neither made inactive nor deleted, and the delete refuses it before any
// question.
#include <controllers/cadastros/cCtrlCadastroTributacao.h>

#include <mappers/testing/MapeadoresTest.h>

#include <domain/faturamento/cDPCadastroTributacao.h>

#include <dlg/Dialogs.h>
#include <rt/Collection.h>

#include <string>

namespace {

// Exercises saving and deleting tax groups against two seeded groups, one used by a product and
// one free. Grava wraps a group the way the controller expects it, and Grupos renders the table as
// text, so each outcome is compared as a whole. The parameterized cases cover changes, and the
// plain tests cover the icon of the refusal and the steps of a delete. Expected boxes are queued
// before the call, and their number tells a refusal from a question.
class CadastroTributacaoTest : public MapeadoresTest {
protected:
    cCtrlCadastroTributacao ctrl;

    void SetUp() override {
        MapeadoresTest::SetUp();
        // Product A ties up group 1; group 2 has no product and may be made inactive or deleted.
        Db().Exec("DELETE FROM tb_cadastro_tributacao; DELETE FROM produto; "
                  "INSERT INTO tb_cadastro_tributacao (pk_codigo, descricao, inativo) VALUES (1, 'TRIBUTADO', 0), "
                  "(2, 'ISENTO', 0); INSERT INTO produto (codigo, fk_cadastrotributacao) VALUES ('A', 1)");
    }

    static std::shared_ptr<cDPCadastroTributacao> Grupo(int16_t codigo, const std::string& nome, uint8_t inativo) {
        auto g = std::make_shared<cDPCadastroTributacao>();
        g->Codigo = codigo;
        g->Nome = nome;
        // Despite its name, Ativo takes the inactive flag here: 1 makes the group inactive, as the
        // "ISENTO:1" result shows.
        g->Ativo = inativo;
        g->Empresa = 3;
        return g;
    }
    bool Grava(std::shared_ptr<cDPCadastroTributacao> g, bool alterar) {
        auto col = std::make_shared<rt::Collection>();
        // The controller receives the group twice, on its own and inside the collection, and both
        // refer to the same object.
        col->Add(rt::Variant(rt::ObjectPtr(g)));
        return ctrl.AtualizaTabela(g, alterar, col);
    }
    std::string Grupos() { return Linhas("SELECT pk_codigo || ':' || descricao || ':' || inativo FROM "
                                         "tb_cadastro_tributacao ORDER BY pk_codigo"); }
};

struct CasoGravacao {
    const char* nome;
    int16_t codigo;
    const char* descricao;
    uint8_t inativo;
    const char* recusa;  // the refusal, before any question; nullptr: asked and saved
    const char* grupos;
};

class GravacaoDoGrupo : public CadastroTributacaoTest, public ::testing::WithParamInterface<CasoGravacao> {};

TEST_P(GravacaoDoGrupo, InativarSoSemProdutos) {
    const auto& caso = GetParam();
    if (caso.recusa)
        caixas->ExpectMsgBox();
    else
        caixas->ExpectMsgBox(dlg::vbYes).ExpectMsgBox();  // the question, then the mapper's notice
    EXPECT_EQ(Grava(Grupo(caso.codigo, caso.descricao, caso.inativo), true), caso.recusa == nullptr);
    if (caso.recusa) {
        // A single box proves that the refusal came without a question before it.
        ASSERT_EQ(caixas->Boxes().size(), 1u);
        EXPECT_EQ(caixas->LastBox().prompt, caso.recusa);
    } else {
        EXPECT_EQ(caixas->Boxes().front().prompt, "Confirma Alteração?");
    }
    EXPECT_EQ(Grupos(), caso.grupos);
}

// Group 1 may change its name to "TRIBUTADO ST" but not its state, while group 2 ends as
// "2:ISENTO:1". A description of two spaces counts as blank, and the stored one stays.
INSTANTIATE_TEST_SUITE_P(
    Casos, GravacaoDoGrupo,
    ::testing::Values(
        CasoGravacao{"InativarEmUso", 1, "TRIBUTADO", 1,
                     "Este grupo não pode ser inativado porque está vinculado a produtos ou propriedades de "
                     "tributação!",
                     "1:TRIBUTADO:0|2:ISENTO:0"},
        CasoGravacao{"RenomearEmUso", 1, "TRIBUTADO ST", 0, nullptr, "1:TRIBUTADO ST:0|2:ISENTO:0"},
        CasoGravacao{"InativarSemProdutos", 2, "ISENTO", 1, nullptr, "1:TRIBUTADO:0|2:ISENTO:1"},
        CasoGravacao{"DescricaoEmBranco", 2, "  ", 0, "Informe a descrição do cadastro", "1:TRIBUTADO:0|2:ISENTO:0"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(CadastroTributacaoTest, RecusaOInativarComoCritica) {
    caixas->ExpectMsgBox();
    Grava(Grupo(1, "TRIBUTADO", 1), true);
    EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbCritical);
}

// Goes through the three outcomes of a delete in turn: refused for a group in use, asked about for
// a free one, and refused again when no group was chosen.
TEST_F(CadastroTributacaoTest, ExclusaoDeGrupoEmUsoAntesDaPergunta) {
    auto emUso = Grupo(1, "TRIBUTADO", 0);
    caixas->ExpectMsgBox();
    ctrl.Excluir(emUso);
    ASSERT_EQ(caixas->Boxes().size(), 1u) << "no question";
    EXPECT_EQ(caixas->LastBox().prompt,
              "Este grupo não pode ser excluido porque está vinculado a produtos ou propriedades de tributação!");
    EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbCritical);

    auto livre = Grupo(2, "ISENTO", 0);
    caixas->ExpectMsgBox(dlg::vbNo);
    ctrl.Excluir(livre);
    EXPECT_EQ(caixas->LastBox().prompt, "Confirma exclusão do registro?");
    // A No leaves both groups in place, so the same object can be offered for deletion again
    // below.
    EXPECT_EQ(Grupos(), "1:TRIBUTADO:0|2:ISENTO:0");
    caixas->ExpectMsgBox(dlg::vbYes);
    ctrl.Excluir(livre);
    EXPECT_EQ(Grupos(), "1:TRIBUTADO:0");

    // Code 0 stands for no selection and brings a message of its own instead of the question.
    auto nenhum = Grupo(0, "", 0);
    caixas->ExpectMsgBox();
    ctrl.Excluir(nenhum);
    EXPECT_EQ(caixas->LastBox().prompt, "Escolha um item para exclusão!");
}

} // namespace

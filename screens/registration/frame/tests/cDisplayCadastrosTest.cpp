// The registration display's generic lookup and its closing of every
// screen, driven through the control model over the real city table.
#include <screens/registration/tests/TelasCadastroTest.h>

#include <domain/resultados/cDPRetornoConsulta.h>
#include <screens/registration/consultas/frm_consulta_cadastros.h>
#include <screens/registration/frame/cDisplayCadastros.h>

#include <dlg/Dialogs.h>
#include <ui/Input.h>
#include <ui/Keys.h>

#include <functional>
#include <utility>
#include <string>

namespace {

class cDisplayCadastrosTest : public TelasCadastroTest {
protected:
    void SetUp() override {
        TelasCadastroTest::SetUp();
        Db().Exec("DELETE FROM cadastro_cidades; INSERT INTO cadastro_cidades (codigo, cidade, estado, inativo) VALUES "
                  "(10, 'SAO PAULO', 'SP', 0), (20, 'SAO CARLOS', 'SP', 0), (30, 'CAMPINAS', 'SP', 0), "
                  "(40, 'SAO ROQUE', 'SP', 1)");
    }

    std::shared_ptr<cDPRetornoConsulta> Consulta(eConsultaCadastro tipo, std::function<void(frm_consulta_cadastros&)> usuario,
                                                 bool inativos = false) {
        telas->ExpectModal<frm_consulta_cadastros>("frm_consulta_cadastros", std::move(usuario));
        return cDisplayCadastros().ConsultasCadastros(tipo, inativos);
    }
    static void Busca(frm_consulta_cadastros& t, const std::string& condicao) {
        ui::user::Type(t.utxtCondicao, condicao);
        ui::user::Click(t.ubBuscar);
    }
};

TEST_F(cDisplayCadastrosTest, GenericLookupLeftAtOnceChoosesNothing) {
    auto r = Consulta(eConsultaCadastro::ConsultaCidade, [](frm_consulta_cadastros& t) {
        EXPECT_EQ(t.Caption(), "Consulta de Cadastros");
        // The first activation selects the second field and focuses the condition.
        EXPECT_EQ(t.ucbCampo.Text(), "Cidade");
        EXPECT_EQ(t.ucbCriterio.ListCount(), 4);
        EXPECT_EQ(t.ucbCriterio.Text(), "Contém");
        EXPECT_EQ(t.ActiveControl(), &t.utxtCondicao);
        EXPECT_EQ(t.ubEscolher.Caption(), "Sair");
        ui::user::Click(t.ubEscolher);
    });
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Codigo, "");
    EXPECT_EQ(r->Descricao, "");
}

TEST_F(cDisplayCadastrosTest, GenericLookupSearchThenPick) {
    auto r = Consulta(eConsultaCadastro::ConsultaCidade, [](frm_consulta_cadastros& t) {
        ui::user::ChooseItem(t.ucbCriterio, "Inicia");
        Busca(t, "sao");
        ASSERT_EQ(t.ufgListagem.DataRowCount(), 2);  // the inactive one is left out
        EXPECT_EQ(t.ufgListagem.CellText(1, 1), "SAO CARLOS");
        EXPECT_EQ(t.ActiveControl(), &t.ufgListagem);
        ui::user::ClickCell(t.ufgListagem, 2, 1);
        EXPECT_EQ(t.ubEscolher.Caption(), "Escolher");
        ui::user::Keystroke(t, ui::vbKeyReturn);  // grid -> Escolher
        ui::user::Keystroke(t, ui::vbKeyReturn);  // chooses
    });
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Codigo + " " + r->Descricao, "10 SAO PAULO");
}

TEST_F(cDisplayCadastrosTest, GenericLookupFindsInactiveWhenAsked) {
    auto r = Consulta(
        eConsultaCadastro::ConsultaCidade,
        [](frm_consulta_cadastros& t) {
            Busca(t, "ROQUE");
            ASSERT_EQ(t.ufgListagem.DataRowCount(), 1);
            ui::user::ClickCell(t.ufgListagem, 1, 0);
            ui::user::Click(t.ubEscolher);
        },
        true);
    EXPECT_EQ(r->Codigo, "40");
}

TEST_F(cDisplayCadastrosTest, BlankConditionIsRefusedAndKeepsTheGrid) {
    caixas->ExpectMsgBox();
    Consulta(eConsultaCadastro::ConsultaCidade, [](frm_consulta_cadastros& t) {
        Busca(t, "CAMP");
        ASSERT_EQ(t.ufgListagem.DataRowCount(), 1);
        t.utxtCondicao.SetText("");
        ui::user::Click(t.ubBuscar);
        EXPECT_EQ(t.ufgListagem.DataRowCount(), 1);
        EXPECT_EQ(t.ActiveControl(), &t.utxtCondicao);
        ui::user::Click(t.ubEscolher);
    });
    EXPECT_EQ(caixas->LastBox().prompt, "Campo condição invalido!");
    EXPECT_EQ(caixas->LastBox().Icon(), dlg::vbExclamation);
}

TEST_F(cDisplayCadastrosTest, KindWithoutLayoutShowsNothing) {
    auto r = Consulta(eConsultaCadastro::ConsultaUsuario, [](frm_consulta_cadastros& t) {
        EXPECT_EQ(t.ufgListagem.Cols(), 1);
        Busca(t, "A");
        EXPECT_EQ(t.ufgListagem.DataRowCount(), 0);
        ui::user::Click(t.ubEscolher);
    });
    EXPECT_EQ(r->Codigo, "");
}

TEST_F(cDisplayCadastrosTest, ChoiceIsClearedAtTheNextShowing) {
    auto tela = ui::New<frm_consulta_cadastros>();
    tela->eConsulta = eConsultaCadastro::ConsultaCidade;
    telas->ExpectModal<frm_consulta_cadastros>("frm_consulta_cadastros", [](frm_consulta_cadastros& t) {
        Busca(t, "CAMP");
        ui::user::ClickCell(t.ufgListagem, 1, 0);
        ui::user::Click(t.ubEscolher);
    });
    tela->Show(ui::Modality::Modal);
    EXPECT_EQ(tela->DPRetorno()->Codigo, "30");
    telas->ExpectModal<frm_consulta_cadastros>("frm_consulta_cadastros",
                                               [](frm_consulta_cadastros& t) { ui::user::Click(t.ubEscolher); });
    tela->Show(ui::Modality::Modal);
    EXPECT_EQ(tela->DPRetorno()->Codigo, "");
}

// A screen of this library that will not close.
class tela_que_recusa : public ui::Form {
public:
    tela_que_recusa() : Form("tela_que_recusa", "Fenrow") { SetCaption("Tela que recusa"); }
    int pedidos = 0;

protected:
    void Form_QueryUnload(int& Cancel, int) override {
        ++pedidos;
        Cancel = 1;
    }
};

TEST_F(cDisplayCadastrosTest, FechaTelasClosesEveryScreenOnceAndLeavesTheOneThatRefuses) {
    auto recusa = ui::New<tela_que_recusa>();
    recusa->Show();
    auto consulta = ui::New<frm_consulta_cadastros>();
    consulta->eConsulta = eConsultaCadastro::ConsultaCidade;
    consulta->Show();
    cDisplayCadastros().FechaTelas();
    EXPECT_FALSE(consulta->IsLoaded());
    EXPECT_TRUE(recusa->IsLoaded());
    EXPECT_EQ(recusa->pedidos, 1);
    recusa.reset();
}

} // namespace

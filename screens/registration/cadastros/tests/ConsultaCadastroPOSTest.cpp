// The card-terminal lookup as the registration display opens it (for
// maintenance only), over the real terminal table: three search fields, no
// preview column, the new and edit actions that open the terminal screen,
// and the toolbar buttons that do nothing.
#include <screens/registration/tests/TelasCadastroTest.h>

#include <screens/registration/cadastros/cadastro_pos.h>
#include <screens/registration/consultas/consulta_cadastropos.h>
#include <screens/registration/frame/cDisplayCadastros.h>

#include <ui/Input.h>
#include <ui/Keys.h>

#include <string>

namespace {

class ConsultaCadastroPOSTest : public TelasCadastroTest {
protected:
    void SetUp() override {
        TelasCadastroTest::SetUp();
        Db().Exec("DELETE FROM cadastro_pos; INSERT INTO cadastro_pos (pk_codigo, descricao, localizacao, numeroserie, "
                  "inativo) VALUES (1, 'POS CAIXA 1', 'FRENTE', 'A1', 0), (2, 'POS CAIXA 2', 'FUNDOS', 'A2', 0), "
                  "(3, 'POS BALCAO', 'FRENTE', 'A3', 0)");
    }
};

TEST_F(ConsultaCadastroPOSTest, MaintenanceLookupOfTheTerminals) {
    cDisplayCadastros().CadastroPOS();
    auto* t = dynamic_cast<consulta_cadastropos*>(ui::FindOpenForm("Consulta Cadastro POS"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->cbo_campo.ListCount(), 3);
    EXPECT_EQ(t->cbo_campo.List(2), "Código");
    EXPECT_FALSE(t->grdOutlook.HasColumn("body"));
    ui::user::ChooseItem(t->cbo_campo, "Localização");
    ui::user::ChooseItem(t->cbo_criterio, "igual a");
    ui::user::Type(t->txt_condicao, "frente");
    ui::user::Keystroke(*t, ui::vbKeyReturn);
    ASSERT_EQ(t->grdOutlook.DataRowCount(), 2);
    EXPECT_EQ(t->grdOutlook.CellText(t->grdOutlook.RowBase() + 1, "Descrição"), "POS BALCAO");

    // "Imprimir" and "Sel.Todos" do nothing; new and edit open the terminal
    // screen modally (a new terminal, the row's terminal) and leave the
    // lookup open.
    ui::user::ClickButton(t->Toolbar1, "Imprimir");
    ui::user::ClickButton(t->Toolbar1, "Sel.Todos");
    EXPECT_TRUE(caixas->Boxes().empty());
    telas->ExpectModal<cadastro_pos>("cadastro_pos", [](cadastro_pos& p) {
        EXPECT_EQ(p.txt_codigo.Text(), "0");
        ui::user::PressKey(p, ui::vbKeyF10);
    });
    ui::user::ClickButton(t->Toolbar1, "Novo");
    telas->ExpectModal<cadastro_pos>("cadastro_pos", [](cadastro_pos& p) {
        EXPECT_EQ(p.txt_descricao.Text(), "POS CAIXA 1");
        ui::user::ClickButton(p.Toolbar1, "Sair");
    });
    ui::user::DoubleClickCell(t->grdOutlook, t->grdOutlook.RowBase(), t->grdOutlook.ColumnIndex("Descrição"));
    EXPECT_TRUE(t->IsLoaded());
    ui::user::Keystroke(*t, ui::vbKeyReturn);  // Enter in the grid closes
    EXPECT_EQ(ui::FindOpenForm("Consulta Cadastro POS"), nullptr);
}

} // namespace

// A small screen written against the model alone, and its tests: how every
// screen of the system is written and driven headless. The lookup is shown
// modally and answered by a script; boxes are scripted and their texts
// checked byte for byte.
#include <gtest/gtest.h>

#include <dlg/Dialogs.h>
#include <dlg/testing/GTestDialogs.h>
#include <rt/Strings.h>
#include <ui/Controls.h>
#include <ui/FunctionKeys.h>
#include <ui/Grid.h>
#include <ui/Input.h>
#include <ui/testing/GTestScreens.h>

namespace {

// Both texts start empty, and the registration screen relies on that: an empty codigo coming back
// from the lookup means that nothing was chosen.
struct Pais {
    std::string codigo, nome;
};

// The lookup: fills its grid on load, hands back the chosen row.
class consulta_pais : public ui::Form {
public:
    consulta_pais() : Form("consulta_pais", "Teste") {
        SetCaption("Consulta de Países");
        // The button and a double click share one handler, so both ways of choosing copy the row
        // and close the lookup alike.
        ubEscolher.Click = [this] { Escolher(); };
        ufgListagem.DblClick = [this] { Escolher(); };
    }
    // Must be set before Show, because Form_Load reads it once to fill the grid.
    std::vector<Pais> paises;  // set by the opener
    Pais escolhido;            // read by the opener after the close

    ui::Grid ufgListagem{this, "ufgListagem", ui::GridFamily::Data};
    ui::CommandButton ubEscolher{this, "ubEscolher"};

protected:
    void Form_Load() override {
        ufgListagem.AddColumn("Codigo", "Código", 1000);
        ufgListagem.AddColumn("Nome", "Nome", 4000);
        ufgListagem.SetRedraw(false);
        for (const Pais& p : paises) ufgListagem.AddRow({p.codigo, p.nome});
        ufgListagem.SetRedraw(true);
    }

private:
    // Takes the texts from the grid by column name, so the result doesn't depend on the order of
    // paises. With no row selected, escolhido stays empty and the lookup still closes.
    void Escolher() {
        int row = ufgListagem.SelectedRow();
        if (row != ufgListagem.NoRow())
            escolhido = {ufgListagem.CellText(row, "Codigo"), ufgListagem.CellText(row, "Nome")};
        Unload();
    }
};

// The registration screen.
class cadastro_pais : public ui::Form {
public:
    // banco is kept by reference: saves go straight into the caller's vector, which must outlive
    // the form.
    explicit cadastro_pais(std::vector<Pais>& banco) : Form("cadastro_pais", "Teste"), banco_(banco) {
        SetCaption("Cadastro de Países");
        // Without the preview, Form_KeyDown would not see F6 and F7 while a text box has the
        // focus.
        SetKeyPreview(true);
        txtCodigo.KeyPress = [this](int& KeyAscii) { txtCodigo_KeyPress(KeyAscii); };
        txtNome.KeyPress = [this](int& KeyAscii) {
            // Both actions hang on the if through the comma: Enter is swallowed, then the focus
            // moves to the save button.
            if (KeyAscii == ui::vbKeyReturn) KeyAscii = 0, ubSalvar.SetFocus();
        };
        // Upper-casing waits until the focus leaves the box, so a save that leaves the focus there
        // stores the name as typed.
        txtNome.LostFocus = [this] { txtNome.SetText(rt::UCase(txtNome.Text())); };
        txtNome.GotFocus = [this] {
            txtNome.SetBackColor(ui::vbYellow);
            txtNome.SelectAll();
        };
        ubSalvar.Click = [this] { Salvar(); };
        ubSair.Click = [this] { Unload(); };
        // Each key is tied to its button, so it acts only while that button is available, and it
        // runs the same action as the click.
        keys_.Bind(ui::vbKeyF6, ubSalvar, [this] { Salvar(); }).Bind(ui::vbKeyF7, ubSair, [this] { Unload(); });
    }

    ui::Label lblCodigo{this, "lblCodigo"};
    ui::TextBox txtCodigo{this, "txtCodigo"};
    ui::TextBox txtNome{this, "txtNome"};
    ui::CommandButton ubSalvar{this, "ubSalvar"};
    ui::CommandButton ubSair{this, "ubSair"};

protected:
    void Form_Load() override {
        txtCodigo.SetDigitsOnly(true);
        txtCodigo.SetMaxLength(4);
    }
    void Form_KeyDown(int& KeyCode, int Shift) override { keys_.Handle(KeyCode, Shift); }

private:
    // Enter on a filled code goes straight on to the name; on an empty one it opens the lookup
    // first. Other keys pass through untouched.
    void txtCodigo_KeyPress(int& KeyAscii) {
        if (KeyAscii != ui::vbKeyReturn) return;
        KeyAscii = 0;
        if (txtCodigo.Text().empty()) {
            auto consulta = ui::New<consulta_pais>();
            // The lookup gets its own copy of the records, in place before Show loads the form and
            // fills the grid.
            consulta->paises = banco_;
            // Show returns only once the modal lookup has closed, so escolhido is final on the
            // next line. The local pointer keeps the form object alive after its Unload.
            consulta->Show(ui::Modality::Modal);
            // Leaving here skips the SetFocus below, so the code box keeps the focus and both
            // texts stay as they were.
            if (consulta->escolhido.codigo.empty()) return;
            txtCodigo.SetText(consulta->escolhido.codigo);
            txtNome.SetText(consulta->escolhido.nome);
        }
        txtNome.SetFocus();
    }

    void Salvar() {
        // Trim serves only this check: a name of blanks is refused, but an accepted name is stored
        // with its outer spaces.
        if (rt::Trim(txtNome.Text()).empty()) {
            dlg::MsgBox("Informe o nome do país!", dlg::vbExclamation, "Atenção!");
            txtNome.SetFocus();
            return;
        }
        // Anything but Yes leaves the records and the screen untouched.
        if (dlg::MsgBox("Confirma inclusão do registro?", dlg::vbYesNo + dlg::vbQuestion, "Alerta!") != dlg::vbYes)
            return;
        banco_.push_back({txtCodigo.Text(), txtNome.Text()});
        dlg::MsgBox("Registro atualizado com sucesso!\r\nCódigo " + txtCodigo.Text(), dlg::vbInformation,
                    "Atenção!");
    }

    std::vector<Pais>& banco_;
    ui::FunctionKeys keys_;
};

class ExampleScreen : public ::testing::Test {
protected:
    void SetUp() override {
        tela = ui::New<cadastro_pais>(banco);
        tela->Show();
    }
    // Members are destroyed in reverse order, so tela is released before banco, which the form
    // refers to, and before the two guards.
    ui::test::ScreensGuard screens;
    dlg::test::ScriptedDialogsGuard dialogs;
    std::vector<Pais> banco{{"105", "BRASIL"}, {"63", "ARGENTINA"}};
    std::shared_ptr<cadastro_pais> tela;
};

TEST_F(ExampleScreen, TypedRecordIsSavedAfterTheConfirmation) {
    ui::user::Type(tela->txtCodigo, "58a6");
    ui::user::PressKey(*tela, ui::vbKeyReturn);
    EXPECT_TRUE(tela->txtNome.HasFocus());
    EXPECT_EQ(tela->txtNome.BackColor(), ui::vbYellow);
    ui::user::Type(tela->txtNome, "paraguai");
    // Answers are used in order, Yes for the confirmation and OK for the success box, and must be
    // queued before F6 because Salvar asks while the key is handled.
    dialogs->ExpectMsgBox(dlg::vbYes).ExpectMsgBox(dlg::vbOK);
    ui::user::PressKey(*tela, ui::vbKeyF6);

    EXPECT_EQ(tela->txtCodigo.Text(), "586") << "the code box takes digits only";
    ASSERT_EQ(banco.size(), 3u);
    EXPECT_EQ(banco.back().nome, "paraguai") << "F6 saved before the name box lost the focus";
    auto boxes = dialogs->Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].prompt, "Confirma inclusão do registro?");
    // The box was opened with vbYesNo + vbQuestion; ButtonSet gives the button part without the
    // icon.
    EXPECT_EQ(boxes[0].ButtonSet(), dlg::vbYesNo);
    EXPECT_EQ(boxes[1].prompt, "Registro atualizado com sucesso!\r\nCódigo 586");
}

TEST_F(ExampleScreen, SaveButtonTakesTheFocusSoTheNameIsUpperCasedFirst) {
    ui::user::Type(tela->txtNome, "chile");
    dialogs->ExpectMsgBox(dlg::vbNo);
    // The click first moves the focus, so LostFocus turns "chile" into "CHILE" before Salvar runs
    // and asks.
    ui::user::Click(tela->ubSalvar);
    EXPECT_EQ(tela->txtNome.Text(), "CHILE");
    EXPECT_EQ(banco.size(), 2u) << "No: nothing saved";
}

TEST_F(ExampleScreen, EmptyNameIsRefusedWithAWarning) {
    dialogs->ExpectMsgBox();
    ui::user::Click(tela->ubSalvar);
    EXPECT_EQ(dialogs->LastBox().prompt, "Informe o nome do país!");
    EXPECT_EQ(dialogs->LastBox().Icon(), dlg::vbExclamation);
    EXPECT_TRUE(tela->txtNome.HasFocus());
}

TEST_F(ExampleScreen, EnterOnAnEmptyCodeOpensTheLookupAndTakesTheChoice) {
    // The script is registered before the key press, since it has to run while Show is still
    // waiting inside the Enter handler.
    screens->ExpectModal<consulta_pais>("consulta_pais", [](consulta_pais& c) {
        EXPECT_EQ(c.ufgListagem.DataRowCount(), 2);
        // Rows count from zero, so row 1 is 63 ARGENTINA. The double click runs Escolher, whose
        // Unload ends the modal Show.
        ui::user::DoubleClickCell(c.ufgListagem, 1, 1);
    });
    ui::user::PressKey(*tela, ui::vbKeyReturn);
    EXPECT_EQ(tela->txtCodigo.Text(), "63");
    EXPECT_EQ(tela->txtNome.Text(), "ARGENTINA");
    EXPECT_TRUE(tela->IsActive());
    EXPECT_TRUE(tela->txtNome.HasFocus());
}

TEST_F(ExampleScreen, LookupClosedWithoutAChoiceLeavesTheScreenAsItWas) {
    // This time the lookup is matched by its caption instead of its form name. Closing the window
    // bypasses Escolher, so escolhido stays empty.
    screens->ExpectModal("Consulta de Países", [](ui::Form& c) { ui::user::CloseWindow(c); });
    ui::user::PressKey(*tela, ui::vbKeyReturn);
    EXPECT_EQ(tela->txtCodigo.Text(), "");
    EXPECT_TRUE(tela->txtCodigo.HasFocus());
}

TEST_F(ExampleScreen, F7ClosesOnlyWhileItsButtonIsAvailable) {
    // A disabled button blocks its key as well: the first F7 leaves the form loaded, and the
    // second, after enabling, unloads it.
    tela->ubSair.SetEnabled(false);
    ui::user::PressKey(*tela, ui::vbKeyF7);
    EXPECT_TRUE(tela->IsLoaded());
    tela->ubSair.SetEnabled(true);
    ui::user::PressKey(*tela, ui::vbKeyF7);
    EXPECT_FALSE(tela->IsLoaded());
}

} // namespace

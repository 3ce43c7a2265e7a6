// A toolbar-style registration screen of the usual shape, written against
// the model alone: a code field outside the record area, a tab strip whose
// pages hold the fields, a person-type combo whose item data is the type
// code, a document field re-masked by that type, phone fields re-masked on
// entry and exit, a numeric field that cannot be left until it holds a
// number, a rate enabled by a check box, an e-mail grid, a clock timer, the
// function keys F1 to F7 over the button row and a save that asks first.
// What such a screen relies on in the model is checked through it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <dlg/Dialogs.h>
#include <dlg/testing/GTestDialogs.h>
#include <rt/Convert.h>
#include <rt/Date.h>
#include <rt/Format.h>
#include <rt/Strings.h>
#include <ui/Controls.h>
#include <ui/FunctionKeys.h>
#include <ui/Grid.h>
#include <ui/Input.h>
#include <ui/testing/GTestScreens.h>

namespace {

// A record as the screen saves it. The document is kept as bare digits, the way ClipText gives
// them, so it can be compared with a masked field directly. The type is the code from the combo's
// item data, not its list position.
struct Parceiro {
    std::string codigo, nome, documento;
    int tipo = 0;
    std::vector<std::string> emails;
};

class cadastro_parceiro : public ui::Form {
public:
    // The records are held by reference, so the vector must outlive the form. The controls are
    // members with initialisers and already exist when this body attaches their handlers.
    explicit cadastro_parceiro(std::vector<Parceiro>& banco) : Form("cadastro_parceiro", "Teste"), banco_(banco) {
        SetCaption("Cadastro de Parceiros");
        SetKeyPreview(true);
        SSTab1.AddTab("Dados Principais");
        SSTab1.AddTab("Contatos/E-mails");
        timerHoraData.SetInterval(1000);

        txt_codigo.KeyPress = [this](int& KeyAscii) { txt_codigo_KeyPress(KeyAscii); };
        // Runs on each entry to the combo, including the ones made by code such as Inserir and the
        // Escape key of msk_cgc.
        cbo_tipo_cliente.GotFocus = [this] { cbo_tipo_cliente.ShowDropDown(true); };
        cbo_tipo_cliente.Click = [this] { cbo_tipo_cliente_Click(); };
        cbo_tipo_cliente.LostFocus = [this] { FormataCampoCGC(); };
        cbo_tipo_cliente.KeyPress = [this](int& KeyAscii) {
            if (KeyAscii != ui::vbKeyReturn) return;
            // Zeroing the key keeps Return from being handled further. Moving the focus then runs
            // the combo's LostFocus, which re-masks the document, before GotFocus of msk_cgc
            // selects it; so the selection covers the new text.
            KeyAscii = 0;
            msk_cgc.SetFocus();
        };
        msk_cgc.GotFocus = [this] { msk_cgc.SelectAll(); };
        msk_cgc.LostFocus = [this] { msk_cgc_LostFocus(); };
        msk_cgc.KeyDown = [this](int& KeyCode, int) {
            if (KeyCode == ui::vbKeyEscape) cbo_tipo_cliente.SetFocus();
        };
        cboTipoIE.Click = [this] {
            // The first character of the item is its code, so only "2 - Contribuinte Isento"
            // empties and locks the field. Choosing another item unlocks it but does not bring the
            // old text back.
            bool isento = rt::Left(cboTipoIE.Text(), 1) == "2";
            if (isento) txt_inscricao_estadual.SetText("");
            txt_inscricao_estadual.SetEnabled(!isento);
        };
        txt_razao_social.LostFocus = [this] {
            // Counts the exits so that a test can prove this handler did not run for a field that
            // never received the focus.
            ++saidasRazaoSocial;
            txt_razao_social.SetText(rt::UCase(txt_razao_social.Text()));
        };
        msk_telefone.GotFocus = [this] {
            // On entry the widest phone mask is used, with room for 3 + 5 + 4 digits. The exit
            // handler chooses the mask that fits what was typed.
            Remascara(msk_telefone, "(###)#####-####");
            msk_telefone.SelectAll();
        };
        msk_telefone.LostFocus = [this] { msk_telefone_LostFocus(); };
        txt_juros.LostFocus = [this] {
            // A number is rewritten with two decimals, "12,5" becoming "12,50". Other text sends
            // the focus back here, so the user cannot leave until the value can be converted.
            if (rt::IsNumeric(txt_juros.Text()))
                txt_juros.SetText(rt::Format(rt::CDbl(txt_juros.Text()), "#####0.00"));
            else
                txt_juros.SetFocus();
        };
        uchkRetemFunRural.Click = [this] {
            bool marcado = uchkRetemFunRural.Value() == ui::vbChecked;
            utxtAliqFunRural.SetEnabled(marcado);
            // Checking the box proposes 1.5, shown as "1,50". Unchecking writes "0,00" and locks
            // the field.
            utxtAliqFunRural.SetText(rt::Format(marcado ? 1.5 : 0.0, "#####0.00"));
        };
        timerHoraData.Tick = [this] {
            // The clock writes only in mode 1, a new record. Once a record is loaded the date on
            // screen must stand still. In this format nn is the minutes, since mm is the month.
            if (modo_ == 1) msk_data_cadastro.SetText(rt::Format(rt::Now(), "dd/mm/yyyy hh:nn:ss"));
        };

        ubInserir.Click = [this] { Inserir(); };
        ubCancelar.Click = [this] {
            HabilitaEdicao(false);
            LimpaTela();
        };
        ubSalvar.Click = [this] { Salvar(); };
        ubSair.Click = [this] { Unload(); };
        // Each key is tied to a button, and its action runs only while that button is enabled: F6
        // does nothing until editing has turned Salvar on. Saving by key is thus held to the same
        // condition as saving by mouse.
        keys_.Bind(ui::vbKeyF2, ubInserir, [this] { Inserir(); })
            .Bind(ui::vbKeyF5, ubCancelar, [this] { ubCancelar.Click(); })
            .Bind(ui::vbKeyF6, ubSalvar, [this] { Salvar(); })
            .Bind(ui::vbKeyF7, ubSair, [this] { Unload(); });
    }

    // The record to load at the next activation, with "0" for none. Form_Activate sets it back to
    // "0" after use so that the same record is not loaded again.
    std::string strCodigo = "0";
    int saidasRazaoSocial = 0;
    int cargas = 0;  // activation loads that cleared the screen

    // Sits on the form and not in frm_dados, so it can still be used when the frame is disabled.
    ui::TextBox txt_codigo{this, "txt_codigo"};
    ui::TabStrip SSTab1{this, "SSTab1"};
    // Declaration order matters from here on: the tab strip must exist before its page is taken,
    // and each frame before the controls placed in it. The page is also taken before the
    // constructor body adds the tabs.
    ui::Frame frm_dados{this, "frm_dados", SSTab1.Page(0)};
    ui::ComboBox cbo_tipo_cliente{this, "cbo_tipo_cliente", frm_dados};
    ui::MaskEdBox msk_cgc{this, "msk_cgc", frm_dados};
    ui::ComboBox cboTipoIE{this, "cboTipoIE", frm_dados};
    ui::TextBox txt_inscricao_estadual{this, "txt_inscricao_estadual", frm_dados};
    ui::TextBox txt_razao_social{this, "txt_razao_social", frm_dados};
    ui::MaskEdBox msk_telefone{this, "msk_telefone", frm_dados};
    ui::TextBox txt_juros{this, "txt_juros", frm_dados};
    ui::CheckBox uchkRetemFunRural{this, "uchkRetemFunRural", frm_dados};
    ui::TextBox utxtAliqFunRural{this, "utxtAliqFunRural", frm_dados};
    ui::MaskEdBox msk_data_cadastro{this, "msk_data_cadastro", frm_dados};
    ui::Frame frm_dados_2{this, "frm_dados_2", SSTab1.Page(1)};
    ui::Grid ufgListagem{this, "ufgListagem", ui::GridFamily::List, frm_dados_2};
    ui::CommandButton ubInserir{this, "ubInserir"};
    ui::CommandButton ubCancelar{this, "ubCancelar"};
    ui::CommandButton ubSalvar{this, "ubSalvar"};
    ui::CommandButton ubSair{this, "ubSair"};
    ui::Timer timerHoraData{this, "timerHoraData"};

protected:
    void Form_Load() override {
        const std::pair<const char*, int> tipos[] = {
            {"0 - Não Cadastrado", 0}, {"1 - Física", 1}, {"2 - Jurídica", 2}, {"4 - Produtor Rural", 4}};
        for (auto [texto, codigo] : tipos) {
            cbo_tipo_cliente.AddItem(texto);
            // The codes are 0, 1, 2 and 4, so the fourth item has list index 3 but code 4. Storing
            // the code as item data keeps the two apart, and NewIndex points at the item just
            // added.
            cbo_tipo_cliente.SetItemData(cbo_tipo_cliente.NewIndex(), codigo);
        }
        cbo_tipo_cliente.SetStyle(ui::ComboStyle::DropDownList);
        for (const char* t : {"0 - Não Contribuinte", "1 - Contribuinte", "2 - Contribuinte Isento"}) cboTipoIE.AddItem(t);
        cboTipoIE.SetStyle(ui::ComboStyle::DropDownList);
        msk_data_cadastro.SetMask("##/##/#### ##:##:##");
        ufgListagem.AddColumn("Email", "E-mail", 200);
        ufgListagem.AddColumn("Tipo", "Tipo", 80);
        // Last, so that every load starts with the fields locked and only Inserir and the code
        // field open.
        HabilitaEdicao(false);
    }
    // Clears the screen and loads the record named by strCodigo, if any. It also runs when a
    // message box closes, and then it must do nothing, or the typed data would be lost.
    // Form_Deactivate sets the flag for that case, and one activation uses it up.
    void Form_Activate() override {
        if (reativacao_) {
            reativacao_ = false;
            return;
        }
        LimpaTela();
        // With "0" the search is skipped and the cleared screen stays. A code that matches no
        // record ends the same way, in mode 1.
        if (rt::CLng(rt::Variant(strCodigo)) != 0) {
            for (const Parceiro& p : banco_)
                if (p.codigo == strCodigo) AtualTela(p);
            strCodigo = "0";
        }
        ubSair.SetFocus();
    }
    void Form_Deactivate() override { reativacao_ = true; }
    void Form_KeyDown(int& KeyCode, int Shift) override { keys_.Handle(KeyCode, Shift); }

private:
    // Answers 0 when nothing is selected, the same code as "0 - Não Cadastrado", so callers need
    // no separate case for an empty combo.
    int TipoPessoa() const {
        int i = cbo_tipo_cliente.ListIndex();
        return i < 0 ? 0 : cbo_tipo_cliente.ItemData(i);
    }

    // Moves the digits of a field from one mask to another. They must be read first, while the old
    // mask can still tell them from its separators. They are then filled in from the left:
    // 12345678909 gives "12.345.678/909_-__" under the longer document mask and "123.456.789-09"
    // under the shorter one.
    static void Remascara(ui::MaskEdBox& campo, const std::string& mascara) {
        std::string digitos = campo.ClipText();
        campo.SetMask("");
        campo.SetText("");
        campo.SetMask(mascara);
        campo.SetText(digitos);
    }

    void FormataCampoCGC() {
        int tipo = TipoPessoa();
        // Types 1 and 4 take the 11-digit mask. Types 0 and 2, and an empty selection, take the
        // one with 14 digits.
        Remascara(msk_cgc, tipo == 1 || tipo == 4 ? "###.###.###-##" : "##.###.###/####-##");
    }

    // Runs for a choice by the user and for a selection made by AtualTela, so a loaded record gets
    // the same locks as a typed one.
    void cbo_tipo_cliente_Click() {
        int tipo = TipoPessoa();
        bool retem = tipo == 1 || tipo == 4;
        uchkRetemFunRural.SetEnabled(retem);
        if (!retem) {
            uchkRetemFunRural.SetValue(ui::vbUnchecked);
            utxtAliqFunRural.SetEnabled(false);
            // Comes after the box is unchecked, so the field ends up empty even if the box's own
            // Click has just written "0,00" into it.
            utxtAliqFunRural.SetText("");
        }
    }

    void msk_cgc_LostFocus() {
        FormataCampoCGC();
        std::string digitos = msk_cgc.ClipText();
        // Only a new record is checked for a duplicate. A loaded one would find itself in the list
        // and warn each time the field is left.
        if (modo_ != 1 || digitos.empty() || digitos <= "0") return;
        for (const Parceiro& p : banco_)
            if (p.documento == digitos) {
                // The box takes the activation from the form and gives it back, which is what the
                // reativacao_ flag is there for. The first match returns, so one exit shows one
                // warning at most.
                dlg::MsgBox("Parceiro com documento já cadastrado", dlg::vbInformation, "Atenção!");
                return;
            }
    }

    void msk_telefone_LostFocus() {
        // An empty phone becomes eleven zeros before the digits are counted, so it takes the
        // 11-digit mask and reads "(000)0000-0000".
        if (msk_telefone.ClipText().empty()) msk_telefone.SetText("00000000000");
        size_t n = msk_telefone.ClipText().size();
        // Twelve digits leave five before the dash and eleven leave four; shorter numbers get the
        // mask with three.
        Remascara(msk_telefone, n == 12 ? "(###)#####-####" : n == 11 ? "(###)####-####" : "(###)###-####");
    }

    void txt_codigo_KeyPress(int& KeyAscii) {
        if (KeyAscii != ui::vbKeyReturn) return;
        KeyAscii = 0;
        if (!rt::IsNumeric(txt_codigo.Text())) return;
        strCodigo = txt_codigo.Text();
        // Calls the activation handler directly to load the record. This works because reativacao_
        // is false while the user is typing; if it were set, the call would only reset it.
        Form_Activate();
    }

    void LimpaTela() {
        ++cargas;
        // Clearing always returns to a new record, which also lets the clock write again.
        // AtualTela switches to mode 2 afterwards.
        modo_ = 1;
        txt_codigo.SetText("");
        cbo_tipo_cliente.SetListIndex(-1);
        // Remascara carries the digits over to the default mask, so the text has to be emptied
        // separately.
        Remascara(msk_cgc, "##.###.###/####-##");
        msk_cgc.SetText("");
        cboTipoIE.SetListIndex(0);
        txt_razao_social.SetText("");
        txt_juros.SetText("0,00");
        ufgListagem.RemoveAllRows();
        SSTab1.SetTab(0);
    }

    // Expects a screen that LimpaTela has just cleared, because it adds e-mail rows without
    // removing old ones. The type is selected before the document is set, so that type 4 shows
    // 98765432100 as "987.654.321-00".
    void AtualTela(const Parceiro& p) {
        txt_codigo.SetText(p.codigo);
        cbo_tipo_cliente.SetListIndex(cbo_tipo_cliente.IndexOfItemData(p.tipo));
        FormataCampoCGC();
        msk_cgc.SetText(p.documento);
        txt_razao_social.SetText(p.nome);
        ufgListagem.SetRedraw(false);
        for (const std::string& e : p.emails) ufgListagem.AddRow({e, "Comercial"});
        ufgListagem.SetRedraw(true);
        // From here on the clock stops writing and the duplicate check is skipped.
        modo_ = 2;
    }

    // Disabling a frame keeps the focus out of everything inside it while the controls keep their
    // own Enabled value. Inserir and the code field work the other way round, so a record cannot
    // be looked up while another is being edited.
    void HabilitaEdicao(bool v) {
        frm_dados.SetEnabled(v);
        frm_dados_2.SetEnabled(v);
        ubSalvar.SetEnabled(v);
        ubCancelar.SetEnabled(v);
        ubInserir.SetEnabled(!v);
        txt_codigo.SetEnabled(!v);
    }

    void Inserir() {
        LimpaTela();
        HabilitaEdicao(true);
        // Must follow HabilitaEdicao, since a combo in a disabled frame cannot take the focus.
        cbo_tipo_cliente.SetFocus();
    }

    void Salvar() {
        if (rt::Trim(txt_razao_social.Text()).empty()) {
            dlg::MsgBox("Informe a razão social!", dlg::vbExclamation, "Atenção!");
            txt_razao_social.SetFocus();
            return;
        }
        // Any answer but Yes leaves the fields, the typed values and the Salvar button as they
        // were, so the user can go on editing.
        if (dlg::MsgBox("Confirma a gravação do registro?", dlg::vbYesNo + dlg::vbQuestion, "Alerta!") != dlg::vbYes)
            return;
        // The new code is the record count plus one: with two records stored, the third gets "3".
        banco_.push_back({std::to_string(banco_.size() + 1), txt_razao_social.Text(), msk_cgc.ClipText(), TipoPessoa(), {}});
        dlg::MsgBox("Registro atualizado com sucesso!", dlg::vbInformation, "Atenção!");
        HabilitaEdicao(false);
    }

    std::vector<Parceiro>& banco_;
    ui::FunctionKeys keys_;
    int modo_ = 1;
    bool reativacao_ = false;
};

class RegistrationScreen : public ::testing::Test {
protected:
    void SetUp() override {
        tela = ui::New<cadastro_parceiro>(banco);
        tela->Show();
    }
    // Presses F2 instead of calling the form's method, so the key binding is tested along with it,
    // and checks that the type combo received the focus before the test goes on.
    void Inserir() {
        ui::user::PressKey(*tela, ui::vbKeyF2);
        ASSERT_TRUE(tela->cbo_tipo_cliente.HasFocus());
    }
    std::vector<std::string> Textos() const {
        std::vector<std::string> out;
        for (const auto& b : dialogs->Boxes()) out.push_back(b.prompt);
        return out;
    }
    ui::test::ScreensGuard screens;
    // Answers the message boxes in place of a user. Each answer has to be queued with ExpectMsgBox
    // before the step that opens the box.
    dlg::test::ScriptedDialogsGuard dialogs;
    // Declared before tela, so the form's pointer is released before the vector that the form
    // refers to.
    std::vector<Parceiro> banco{{"7", "COMERCIAL ALFA LTDA", "11222333000181", 2, {"alfa@exemplo.com.br", "nfe@exemplo.com.br"}},
                                {"8", "JOSE DA SILVA", "98765432100", 4, {}}};
    std::shared_ptr<cadastro_parceiro> tela;
};

TEST_F(RegistrationScreen, StartsWithEditingOffAndTheFocusOnSair) {
    EXPECT_TRUE(tela->ubSair.HasFocus());
    EXPECT_EQ(tela->msk_cgc.Text(), "__.___.___/____-__");
    EXPECT_FALSE(tela->cbo_tipo_cliente.CanTakeFocus());
    EXPECT_TRUE(tela->cbo_tipo_cliente.Enabled()) << "the disabled frame leaves the combo's own Enabled";
    // F6 stands for Salvar, which is not available yet.
    ui::user::PressKey(*tela, ui::vbKeyF6);
    EXPECT_TRUE(dialogs->Boxes().empty());
}

TEST_F(RegistrationScreen, DocumentOfAnotherPartnerWarnsAndKeepsTheValueWithoutReloading) {
    Inserir();
    ui::user::ChooseItem(tela->cbo_tipo_cliente, "2 - Jurídica");
    ui::user::Type(tela->msk_cgc, "11222333000181");
    // Taken after Inserir, which clears the screen itself, so that only a later clearing would
    // change the count.
    int cargas = tela->cargas;
    // Drops the entries made by opening the form, leaving only those caused by the message box.
    screens->ClearLog();
    dialogs->ExpectMsgBox(dlg::vbOK);
    ui::user::Focus(tela->txt_razao_social);

    EXPECT_EQ(Textos(), std::vector<std::string>{"Parceiro com documento já cadastrado"});
    EXPECT_EQ(tela->msk_cgc.Text(), "11.222.333/0001-81");
    // The box deactivated the screen and activated it again; the reactivation
    // flag kept that Activate from clearing what was typed.
    EXPECT_EQ(screens->Log(),
              (std::vector<std::string>{"Deactivate cadastro_parceiro", "Activate cadastro_parceiro"}));
    EXPECT_EQ(tela->cargas, cargas);
    EXPECT_TRUE(tela->txt_razao_social.HasFocus());
}

TEST_F(RegistrationScreen, ChangingThePersonTypeRemasksTheDigitsTyped) {
    Inserir();
    ui::user::ChooseItem(tela->cbo_tipo_cliente, "2 - Jurídica");
    ui::user::Type(tela->msk_cgc, "12345678909");
    ui::user::PressKey(*tela, ui::vbKeyEscape);  // back to the type
    ASSERT_TRUE(tela->cbo_tipo_cliente.HasFocus());
    EXPECT_TRUE(tela->cbo_tipo_cliente.DroppedDown()) << "getting the focus drops the list open";
    // Eleven digits do not fill the 14-digit mask. The blanks show that no digit was lost or moved
    // before the type was changed.
    EXPECT_EQ(tela->msk_cgc.Text(), "12.345.678/909_-__");

    ui::user::ChooseItem(tela->cbo_tipo_cliente, "1 - Física");
    ui::user::PressKey(*tela, ui::vbKeyReturn);
    EXPECT_TRUE(tela->msk_cgc.HasFocus());
    EXPECT_EQ(tela->msk_cgc.Text(), "123.456.789-09");
    // Eleven digits, two dots and one dash make 14 characters.
    EXPECT_EQ(tela->msk_cgc.SelLength(), 14) << "the whole field is selected on entry";
}

TEST_F(RegistrationScreen, PersonTypeChosenOrLoadedDecidesTheRuralRetention) {
    Inserir();
    ui::user::ChooseItem(tela->cbo_tipo_cliente, "4 - Produtor Rural");
    ui::user::Click(tela->uchkRetemFunRural);
    EXPECT_TRUE(tela->utxtAliqFunRural.Enabled());
    EXPECT_EQ(tela->utxtAliqFunRural.Text(), "1,50");
    ui::user::Click(tela->uchkRetemFunRural);
    EXPECT_FALSE(tela->utxtAliqFunRural.Enabled());
    EXPECT_EQ(tela->utxtAliqFunRural.Text(), "0,00");

    ui::user::Click(tela->uchkRetemFunRural);
    ui::user::ChooseItem(tela->cbo_tipo_cliente, "2 - Jurídica");
    EXPECT_FALSE(tela->uchkRetemFunRural.Enabled());
    EXPECT_EQ(tela->uchkRetemFunRural.Value(), ui::vbUnchecked);
    EXPECT_EQ(tela->utxtAliqFunRural.Text(), "");

    // A record loaded by code selects its type through the item data; the
    // combo's Click runs as for the user's choice.
    ui::user::PressKey(*tela, ui::vbKeyF5);
    // Cancelling with F5 has enabled the code field again, so a record can be looked up here.
    ui::user::Type(tela->txt_codigo, "8");
    ui::user::PressKey(*tela, ui::vbKeyReturn);
    EXPECT_EQ(tela->cbo_tipo_cliente.Text(), "4 - Produtor Rural");
    EXPECT_TRUE(tela->uchkRetemFunRural.Enabled());
    EXPECT_EQ(tela->msk_cgc.Text(), "987.654.321-00");
}

TEST_F(RegistrationScreen, ExemptStateRegistrationEmptiesAndLocksTheField) {
    Inserir();
    ui::user::Type(tela->txt_inscricao_estadual, "123456");
    ui::user::ChooseItem(tela->cboTipoIE, "2 - Contribuinte Isento");
    EXPECT_EQ(tela->txt_inscricao_estadual.Text(), "");
    EXPECT_FALSE(tela->txt_inscricao_estadual.CanTakeFocus());
    ui::user::ChooseItem(tela->cboTipoIE, "1 - Contribuinte");
    EXPECT_TRUE(tela->txt_inscricao_estadual.CanTakeFocus());
}

TEST_F(RegistrationScreen, PhoneIsRemaskedOnEntryAndExit) {
    Inserir();
    ui::user::Focus(tela->msk_telefone);
    EXPECT_EQ(tela->msk_telefone.Text(), "(___)_____-____");
    ui::user::Focus(tela->txt_juros);
    EXPECT_EQ(tela->msk_telefone.Text(), "(000)0000-0000") << "an empty phone is stored as zeros";

    ui::user::Type(tela->msk_telefone, "01133334444");
    // On entry the mask has room for twelve digits, so the eleven typed leave the last place
    // blank. Leaving the field re-masks them as "(011)3333-4444".
    EXPECT_EQ(tela->msk_telefone.Text(), "(011)33334-444_");
    ui::user::Focus(tela->txt_juros);
    EXPECT_EQ(tela->msk_telefone.Text(), "(011)3333-4444");
}

TEST_F(RegistrationScreen, RefusedNumberKeepsTheFocusAndTheFieldClickedNeverSeesIt) {
    Inserir();
    ui::user::Focus(tela->txt_juros);
    // The field holds "0,00". Selecting it first makes the typed text replace the number instead
    // of joining it.
    tela->txt_juros.SelectAll();
    ui::user::Type(tela->txt_juros, "abc");
    int saidas = tela->saidasRazaoSocial;

    ui::user::Click(tela->txt_razao_social);
    EXPECT_TRUE(tela->txt_juros.HasFocus());
    // The field clicked never had the focus, so it does not lose it either:
    // its exit routine (upper case, lookups, warnings) must not run.
    EXPECT_EQ(tela->saidasRazaoSocial, saidas);

    tela->txt_juros.SelectAll();
    ui::user::Type(tela->txt_juros, "12,5");
    ui::user::Click(tela->txt_razao_social);
    EXPECT_TRUE(tela->txt_razao_social.HasFocus());
    EXPECT_EQ(tela->txt_juros.Text(), "12,50");
}

TEST_F(RegistrationScreen, SaveAsksFirstAndOnlyAYesWrites) {
    Inserir();
    ui::user::ChooseItem(tela->cbo_tipo_cliente, "1 - Física");
    ui::user::Type(tela->msk_cgc, "52998224725");
    ui::user::Type(tela->txt_razao_social, "maria souza");

    dialogs->ExpectMsgBox(dlg::vbNo);
    ui::user::PressKey(*tela, ui::vbKeyF6);
    EXPECT_EQ(banco.size(), 2u);
    EXPECT_TRUE(tela->ubSalvar.Enabled());

    dialogs->ExpectMsgBox(dlg::vbYes).ExpectMsgBox(dlg::vbOK);
    // Clicking the button moves the focus to it, so the exit handler of the name runs before
    // Salvar reads the text. The two answers queued above are used in order: Yes for the question,
    // OK for the notice.
    ui::user::Click(tela->ubSalvar);
    ASSERT_EQ(banco.size(), 3u);
    EXPECT_EQ(banco.back().nome, "MARIA SOUZA") << "leaving the name for the button upper-cased it first";
    EXPECT_EQ(banco.back().documento, "52998224725");
    EXPECT_EQ(banco.back().tipo, 1);
    auto boxes = dialogs->Boxes();
    EXPECT_EQ(boxes.back().prompt, "Registro atualizado com sucesso!");
    EXPECT_EQ(boxes[boxes.size() - 2].prompt, "Confirma a gravação do registro?");
    EXPECT_EQ(boxes[boxes.size() - 2].buttons, dlg::vbYesNo + dlg::vbQuestion);
    EXPECT_FALSE(tela->ubSalvar.Enabled());
    EXPECT_TRUE(tela->ubInserir.Enabled());
    // F6 no longer acts: no further box.
    ui::user::PressKey(*tela, ui::vbKeyF6);
    EXPECT_EQ(dialogs->Boxes().size(), boxes.size());
}

TEST_F(RegistrationScreen, ClockRunsOnlyForANewRecord) {
    // The screen is already shown: its timer counts from the clock's start.
    screens->StartClock(rt::DateFromParts(2026, 12, 16, 10, 0, 0));
    // One millisecond short of the interval, so the field still shows its empty mask; the next
    // step completes the first second.
    screens->Advance(999);
    EXPECT_EQ(tela->msk_data_cadastro.Text(), "__/__/____ __:__:__");
    screens->Advance(1);
    EXPECT_EQ(tela->msk_data_cadastro.Text(), "16/12/2026 10:00:01");
    // This makes 3500 milliseconds in all. The last tick fell at 3000, so the text reads three
    // seconds and the remaining half second does not show.
    screens->Advance(2500);
    EXPECT_EQ(tela->msk_data_cadastro.Text(), "16/12/2026 10:00:03");

    ui::user::Type(tela->txt_codigo, "7");
    ui::user::PressKey(*tela, ui::vbKeyReturn);
    // Loading does not touch the date field, so the text is remembered here and compared after
    // five more seconds in mode 2.
    std::string mostrado = tela->msk_data_cadastro.Text();
    screens->Advance(5000);
    EXPECT_EQ(tela->msk_data_cadastro.Text(), mostrado);
}

TEST_F(RegistrationScreen, LoadedRecordFillsTheEmailGridOnTheOtherPage) {
    ui::user::Type(tela->txt_codigo, "7");
    ui::user::PressKey(*tela, ui::vbKeyReturn);
    EXPECT_EQ(tela->ufgListagem.DataRowCount(), 2);
    // The rows are filled while their page is hidden. Visibility as seen by the user depends on
    // the tab in front, not only on the grid itself.
    EXPECT_FALSE(tela->ufgListagem.EffectiveVisible()) << "page 1 is not the current page";
    tela->SSTab1.SetTab(1);
    EXPECT_TRUE(tela->ufgListagem.EffectiveVisible());
    ui::user::Click(tela->ubInserir);  // clears: page 0 again, grid empty
    EXPECT_EQ(tela->SSTab1.Tab(), 0);
    EXPECT_EQ(tela->ufgListagem.DataRowCount(), 0);
}

TEST_F(RegistrationScreen, SairClosesAndTheNextOpeningStartsFromTheDesign) {
    ui::user::PressKey(*tela, ui::vbKeyF7);
    EXPECT_FALSE(tela->IsLoaded());
    EXPECT_TRUE(ui::OpenForms("Teste").empty());
    // Showing the same object again loads it afresh. Form_Load adds its four items a second time,
    // so a list that had survived the unload would now hold eight.
    tela->Show();
    EXPECT_EQ(tela->cbo_tipo_cliente.ListCount(), 4) << "the list is filled once per load, not twice";
    EXPECT_TRUE(tela->ubSair.HasFocus());
}

} // namespace

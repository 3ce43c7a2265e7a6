// Focus moves and key order: what the screens' Enter/Esc chains, key
// previews and function-key maps stand on.
#include <gtest/gtest.h>

#include <algorithm>

#include <rt/Error.h>
#include <ui/Controls.h>
#include <ui/FunctionKeys.h>
#include <ui/Input.h>
#include <ui/testing/GTestScreens.h>

namespace {

using Log = std::vector<std::string>;

class Ficha : public ui::Form {
public:
    explicit Ficha(Log& log) : Form("ficha", "Teste"), log_(log) {
        SetCaption("Ficha");
        for (ui::Control* c : Controls()) Trace(*c);
    }
    ui::TextBox txtCodigo{this, "txtCodigo"};
    ui::Frame fraDados{this, "fraDados"};
    ui::TextBox txtNome{this, "txtNome", fraDados};
    ui::TextBox txtCidade{this, "txtCidade", fraDados};
    ui::CommandButton cmdSalvar{this, "cmdSalvar"};
    ui::Label lblAviso{this, "lblAviso"};
    std::function<void(int&, int)> formKeyDown;
    std::function<void(int&)> formKeyPress;

protected:
    void Form_KeyDown(int& KeyCode, int Shift) override {
        log_.push_back("Form.KeyDown " + std::to_string(KeyCode));
        if (formKeyDown) formKeyDown(KeyCode, Shift);
    }
    void Form_KeyPress(int& KeyAscii) override {
        log_.push_back("Form.KeyPress " + std::to_string(KeyAscii));
        if (formKeyPress) formKeyPress(KeyAscii);
    }
    void Form_KeyUp(int& KeyCode, int) override { log_.push_back("Form.KeyUp " + std::to_string(KeyCode)); }

private:
    void Trace(ui::Control& c) {
        std::string n = c.Name();
        c.GotFocus = [this, n] { log_.push_back(n + ".GotFocus"); };
        c.LostFocus = [this, n] { log_.push_back(n + ".LostFocus"); };
        c.Click = [this, n] { log_.push_back(n + ".Click"); };
        c.KeyDown = [this, n](int& k, int) { log_.push_back(n + ".KeyDown " + std::to_string(k)); };
        c.KeyPress = [this, n](int& k) { log_.push_back(n + ".KeyPress " + std::to_string(k)); };
        c.KeyUp = [this, n](int& k, int) { log_.push_back(n + ".KeyUp " + std::to_string(k)); };
    }
    Log& log_;
};

class FocusKeys : public ::testing::Test {
protected:
    void SetUp() override {
        f = ui::New<Ficha>(log);
        f->Show();
        log.clear();
    }
    ui::test::ScreensGuard screens;
    Log log;
    std::shared_ptr<Ficha> f;
};

TEST_F(FocusKeys, FirstShowFocusesTheFirstTabStop) {
    auto g = ui::New<Ficha>(log);
    g->Show();
    EXPECT_EQ(g->ActiveControl(), &g->txtCodigo);
}

TEST_F(FocusKeys, ClickOnAButtonMovesTheFocusBeforeItsClick) {
    ui::user::Click(f->cmdSalvar);
    EXPECT_EQ(log, (Log{"txtCodigo.LostFocus", "cmdSalvar.GotFocus", "cmdSalvar.Click"}));
}

TEST_F(FocusKeys, RefusedValueKeepsTheFocusAndStopsTheClick) {
    f->txtCodigo.Validate = [&](bool& cancel) {
        log.push_back("txtCodigo.Validate");
        cancel = true;
    };
    ui::user::Click(f->cmdSalvar);
    EXPECT_EQ(log, (Log{"txtCodigo.Validate"}));
    EXPECT_EQ(f->ActiveControl(), &f->txtCodigo);
    // A control that does not cause validation takes the focus anyway.
    f->cmdSalvar.SetCausesValidation(false);
    ui::user::Click(f->cmdSalvar);
    EXPECT_EQ(f->ActiveControl(), &f->cmdSalvar);
}

// A field that cannot be left until it holds a valid value takes the focus
// back in its LostFocus: the control the user went for never had the focus,
// so none of its focus events run; the same when the focus is sent on to a
// third control instead.
TEST_F(FocusKeys, LostFocusThatMovesTheFocusAgainLeavesTheIntendedTargetUntouched) {
    f->cmdSalvar.Validate = [&](bool&) { log.push_back("cmdSalvar.Validate"); };
    f->txtCodigo.LostFocus = [&] {
        log.push_back("txtCodigo.LostFocus");
        f->txtCodigo.SetFocus();
    };
    ui::user::Click(f->cmdSalvar);
    EXPECT_EQ(log, (Log{"txtCodigo.LostFocus", "txtCodigo.GotFocus"}));
    EXPECT_EQ(f->ActiveControl(), &f->txtCodigo);

    log.clear();
    f->txtCodigo.LostFocus = [&] {
        log.push_back("txtCodigo.LostFocus");
        f->txtCidade.SetFocus();
    };
    ui::user::Tab(*f);
    EXPECT_EQ(log, (Log{"txtCodigo.LostFocus", "txtCidade.GotFocus"}));
    EXPECT_EQ(f->ActiveControl(), &f->txtCidade);
    // The next move is an ordinary one again.
    log.clear();
    ui::user::Click(f->cmdSalvar);
    EXPECT_EQ(log, (Log{"txtCidade.LostFocus", "cmdSalvar.GotFocus", "cmdSalvar.Click"}));
}

// Enter or Space on a focused button clicks it after its key events, as the
// window does; PressKey alone raises the key events only.
TEST_F(FocusKeys, KeystrokeOnAFocusedButtonClicksItAfterItsKeyEvents) {
    f->cmdSalvar.SetFocus();
    log.clear();
    ui::user::Keystroke(*f, ui::vbKeyReturn);
    EXPECT_EQ(log, (Log{"cmdSalvar.KeyDown 13", "cmdSalvar.KeyPress 13", "cmdSalvar.KeyUp 13", "cmdSalvar.Click"}));
    log.clear();
    ui::user::Keystroke(*f, ui::vbKeySpace);
    EXPECT_EQ(log.back(), "cmdSalvar.Click");
    log.clear();
    ui::user::PressKey(*f, ui::vbKeyReturn);
    EXPECT_EQ(log, (Log{"cmdSalvar.KeyDown 13", "cmdSalvar.KeyPress 13", "cmdSalvar.KeyUp 13"}));
    // A key handler that moved the focus away leaves the button unclicked.
    log.clear();
    f->cmdSalvar.KeyPress = [&](int&) { f->txtCodigo.SetFocus(); };
    ui::user::Keystroke(*f, ui::vbKeyReturn);
    EXPECT_EQ(std::count(log.begin(), log.end(), "cmdSalvar.Click"), 0);
    // Enter in a text box is only its key.
    log.clear();
    ui::user::Keystroke(*f, ui::vbKeyReturn);
    EXPECT_EQ(log, (Log{"txtCodigo.KeyDown 13", "txtCodigo.KeyPress 13", "txtCodigo.KeyUp 13"}));
}

TEST_F(FocusKeys, TabSkipsDisabledInvisibleAndUnreachableControls) {
    f->txtNome.SetEnabled(false);
    ui::user::Tab(*f);
    EXPECT_EQ(f->ActiveControl(), &f->txtCidade);
    ui::user::Tab(*f);
    EXPECT_EQ(f->ActiveControl(), &f->cmdSalvar);
    f->txtCodigo.SetVisible(false);
    f->txtNome.SetEnabled(true);
    f->fraDados.SetEnabled(false);
    ui::user::Tab(*f);
    EXPECT_EQ(f->ActiveControl(), &f->cmdSalvar) << "only the button is reachable: it keeps the focus";
    f->fraDados.SetEnabled(true);
    ui::user::Tab(*f, /*backwards=*/true);
    EXPECT_EQ(f->ActiveControl(), &f->txtCidade);
}

TEST_F(FocusKeys, TabOrderFollowsTabIndexWithRenumbering) {
    f->cmdSalvar.SetTabIndex(0);
    EXPECT_EQ(f->cmdSalvar.TabIndex(), 0);
    EXPECT_EQ(f->txtCodigo.TabIndex(), 1);
    std::vector<int> indexes;
    for (ui::Control* c : f->Controls()) indexes.push_back(c->TabIndex());
    std::sort(indexes.begin(), indexes.end());
    EXPECT_EQ(std::adjacent_find(indexes.begin(), indexes.end()), indexes.end()) << "tab indexes stay unique";
    EXPECT_EQ(f->TabOrder().front(), &f->cmdSalvar);
}

// SetFocus raises 5 whenever the control cannot take the focus.
TEST_F(FocusKeys, SetFocusOnAControlThatCannotTakeItRaises5) {
    auto expect5 = [](ui::Control& c) {
        try {
            c.SetFocus();
            ADD_FAILURE() << c.Name() << " took the focus";
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.Number(), 5) << c.Name();
        }
    };
    f->txtCodigo.SetEnabled(false);
    expect5(f->txtCodigo);
    f->txtCodigo.SetEnabled(true);
    f->txtCodigo.SetVisible(false);
    expect5(f->txtCodigo);
    f->fraDados.SetEnabled(false);
    expect5(f->txtNome);
    expect5(f->lblAviso);
    auto hidden = ui::New<Ficha>(log);
    hidden->Load();
    expect5(hidden->txtCodigo);  // loaded, not shown yet
    // TabStop does not matter for SetFocus.
    f->cmdSalvar.SetTabStop(false);
    f->cmdSalvar.SetFocus();
    EXPECT_TRUE(f->cmdSalvar.HasFocus());
}

TEST_F(FocusKeys, DisabledFrameLeavesItsChildrensOwnEnabledAsItWas) {
    f->txtCidade.SetEnabled(false);
    f->fraDados.SetEnabled(false);
    EXPECT_TRUE(f->txtNome.Enabled());
    EXPECT_FALSE(f->txtNome.EffectiveEnabled());
    f->fraDados.SetEnabled(true);
    EXPECT_TRUE(f->txtNome.EffectiveEnabled());
    EXPECT_FALSE(f->txtCidade.EffectiveEnabled()) << "its own Enabled stays off";
}

TEST_F(FocusKeys, KeyPreviewRunsBeforeTheControlAndCanSwallowTheKey) {
    f->SetKeyPreview(true);
    f->formKeyDown = [](int& k, int) {
        if (k == ui::vbKeyF5) k = 0;
    };
    ui::user::PressKey(*f, ui::vbKeyF5);
    // The control never sees the key go down; its release is another key
    // event the preview did not swallow.
    EXPECT_EQ(log, (Log{"Form.KeyDown 116", "Form.KeyUp 116", "txtCodigo.KeyUp 116"}));
    log.clear();
    ui::user::PressKey(*f, ui::vbKeyReturn);
    EXPECT_EQ(log, (Log{"Form.KeyDown 13", "txtCodigo.KeyDown 13", "Form.KeyPress 13", "txtCodigo.KeyPress 13",
                        "Form.KeyUp 13", "txtCodigo.KeyUp 13"}));
}

TEST_F(FocusKeys, WithoutKeyPreviewTheFormSeesNoKeysOfItsControls) {
    ui::user::PressKey(*f, ui::vbKeyF2);
    EXPECT_EQ(log, (Log{"txtCodigo.KeyDown 113", "txtCodigo.KeyUp 113"}));
}

TEST_F(FocusKeys, KeyPressMaySwallowOrReplaceTheCharacter) {
    f->txtCodigo.KeyPress = [](int& k) {
        if (k == 'x') k = 0;          // swallowed
        if (k >= 'a' && k <= 'z') k -= 32;  // replaced by upper case
    };
    ui::user::Type(f->txtCodigo, "axb");
    EXPECT_EQ(f->txtCodigo.Text(), "AB");
}

TEST_F(FocusKeys, KeyPressSwallowedByThePreviewNeverReachesTheControl) {
    f->SetKeyPreview(true);
    f->formKeyPress = [](int& k) {
        if (k == '1') k = 0;
    };
    ui::user::Type(f->txtCodigo, "212");
    EXPECT_EQ(f->txtCodigo.Text(), "22");
}

// Enter moving the focus in KeyPress: the key comes up in the next control.
TEST_F(FocusKeys, KeyUpGoesWhereTheFocusIsWhenTheKeyComesUp) {
    f->txtCodigo.KeyPress = [&](int& k) {
        log.push_back("txtCodigo.KeyPress " + std::to_string(k));
        if (k == ui::vbKeyReturn) {
            k = 0;
            f->txtNome.SetFocus();
        }
    };
    ui::user::PressKey(*f, ui::vbKeyReturn);
    EXPECT_EQ(log, (Log{"txtCodigo.KeyDown 13", "txtCodigo.KeyPress 13", "txtCodigo.LostFocus", "txtNome.GotFocus",
                        "txtNome.KeyUp 13"}));
}

TEST_F(FocusKeys, InputToAFormBehindAModalFormFails) {
    auto modal = ui::New<Ficha>(log);
    std::vector<std::string> failures;
    screens->SetFailureHandler([&](const std::string& m) { failures.push_back(m); });
    screens->ExpectModal("ficha", [&](ui::Form& m) {
        EXPECT_THROW(ui::user::Click(f->cmdSalvar), ui::UnscriptedScreen);
        m.Unload();
    });
    modal->Show(ui::Modality::Modal);
    EXPECT_EQ(failures.size(), 1u);
}

// The function keys act only while their button is available.
struct KeyCase {
    bool visible, enabled, frameEnabled;
    bool acts;
};

class FunctionKeyAvailability : public ::testing::TestWithParam<KeyCase> {};

TEST_P(FunctionKeyAvailability, ActsOnlyWhileItsButtonIsAvailable) {
    ui::test::ScreensGuard screens;
    Log log;
    auto f = ui::New<Ficha>(log);
    ui::Frame botoes{f.get(), "botoes"};
    ui::CommandButton ubSalvar{f.get(), "ubSalvar", botoes};
    f->Show();
    int saved = 0;
    ui::FunctionKeys keys;
    keys.Bind(ui::vbKeyF6, ubSalvar, [&] { ++saved; }).Bind(ui::vbKeyF7, [&] { saved += 10; });
    ubSalvar.SetVisible(GetParam().visible);
    ubSalvar.SetEnabled(GetParam().enabled);
    botoes.SetEnabled(GetParam().frameEnabled);
    EXPECT_EQ(keys.Handle(ui::vbKeyF6), GetParam().acts);
    EXPECT_EQ(saved, GetParam().acts ? 1 : 0);
    EXPECT_FALSE(keys.Handle(ui::vbKeyF6, ui::vbShiftMask)) << "another shift state is another key";
    EXPECT_TRUE(keys.Handle(ui::vbKeyF7)) << "a key bound without a button always acts";
}

INSTANTIATE_TEST_SUITE_P(Buttons, FunctionKeyAvailability,
                         ::testing::Values(KeyCase{true, true, true, true}, KeyCase{false, true, true, false},
                                           KeyCase{true, false, true, false}, KeyCase{true, true, false, false}));

} // namespace

namespace {

// An entry box the focus comes to by Tab, by Shift+Tab or from the screen
// has its whole text selected, so the first key replaces what it shows (a
// "0,00" read as "50,00" otherwise); a click leaves the caret where it lands.
// Masked and multi-line boxes are left as they are, and a screen's own
// GotFocus rule for the box runs after the platform's and wins.
enum class Box { Text, Number, Date, Notes };
enum class Reach { Tab, ShiftTab, EnterChain, LostFocusTakesItBack, StepSetsIt, FirstActivation, ClickAt2, TypeUnfocused,
                   ClickAfterTab };

const char* ReachName(Reach r) {
    switch (r) {
    case Reach::Tab: return "Tab";
    case Reach::ShiftTab: return "ShiftTab";
    case Reach::EnterChain: return "EnterChain";
    case Reach::LostFocusTakesItBack: return "LostFocusTakesItBack";
    case Reach::StepSetsIt: return "StepSetsIt";
    case Reach::FirstActivation: return "FirstActivation";
    case Reach::ClickAt2: return "ClickAt2";
    case Reach::TypeUnfocused: return "TypeUnfocused";
    case Reach::ClickAfterTab: return "ClickAfterTab";
    }
    return "?";
}

struct EntryCase {
    Box box;
    std::string shown;
    Reach reach;
    std::string typed;
    std::string expected;
    bool gotFocusSelectsFive = false;
    std::string currency = {};
};

void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << static_cast<int>(c.box) << " \"" << c.shown << "\" " << ReachName(c.reach) << " \"" << c.typed << "\"";
}

class Lancamento : public ui::Form {
public:
    Lancamento() : Form("lancamento", "Teste") { txtNota.SetMultiLine(true); }
    ui::TextBox txtAntes{this, "txtAntes"};
    ui::TextBox txtValor{this, "txtValor"};
    ui::DateBox dtbData{this, "dtbData"};
    ui::TextBox txtNota{this, "txtNota"};
    ui::TextBox txtDepois{this, "txtDepois"};
    ui::CommandButton cmdSalvar{this, "cmdSalvar"};
};

class EntrySelection : public ::testing::TestWithParam<EntryCase> {
protected:
    ui::test::ScreensGuard screens;
};

TEST_P(EntrySelection, TheFirstKeyReplacesUnlessClickedMaskedOrMultiLine) {
    const EntryCase& c = GetParam();
    auto f = ui::New<Lancamento>();
    ui::Control* box = nullptr;
    std::function<std::string()> text;
    switch (c.box) {
    case Box::Text:
    case Box::Number:
        box = &f->txtValor;
        text = [&] { return f->txtValor.Text(); };
        break;
    case Box::Date:
        box = &f->dtbData;
        text = [&] { return f->dtbData.Text(); };
        break;
    case Box::Notes:
        box = &f->txtNota;
        text = [&] { return f->txtNota.Text(); };
        break;
    }
    for (ui::Control* other : {static_cast<ui::Control*>(&f->txtValor), static_cast<ui::Control*>(&f->dtbData),
                               static_cast<ui::Control*>(&f->txtNota)})
        if (other != box) other->SetVisible(false);
    if (c.box == Box::Number) {
        f->txtValor.SetMaskType(ui::TextMaskType::Numeric);
        f->txtValor.SetCurrencySymbol(c.currency);
    }
    if (c.gotFocusSelectsFive) {
        f->txtValor.GotFocus = [&] {
            f->txtValor.SetSelStart(0);
            f->txtValor.SetSelLength(5);
        };
    }
    auto show = [&] {
        if (c.box == Box::Date) {
            f->dtbData.SetText(c.shown);
        } else {
            static_cast<ui::TextBox*>(box)->SetText(c.shown);
        }
    };
    if (c.reach == Reach::FirstActivation) {
        f->txtAntes.SetTabStop(false);
        show();
        f->Show();
    } else {
        f->Show();
        show();
    }
    bool refused = false;
    switch (c.reach) {
    case Reach::Tab:
        ui::user::Tab(*f);
        break;
    case Reach::ShiftTab:
        ui::user::Focus(f->txtDepois);
        ui::user::Tab(*f, true);
        break;
    case Reach::EnterChain:
        f->txtAntes.KeyPress = [&](int& k) {
            if (k != ui::vbKeyReturn) return;
            k = 0;
            box->SetFocus();
        };
        ui::user::PressKey(*f, ui::vbKeyReturn);
        break;
    case Reach::LostFocusTakesItBack:
        box->LostFocus = [&] {
            if (std::exchange(refused, true)) return;
            box->SetFocus();
        };
        ui::user::Focus(*box);
        ui::user::Tab(*f);
        EXPECT_TRUE(refused);
        break;
    case Reach::StepSetsIt:
        f->cmdSalvar.Click = [&] { box->SetFocus(); };
        ui::user::Click(f->cmdSalvar);
        break;
    case Reach::FirstActivation: break;
    case Reach::ClickAt2:
        ui::user::Focus(*box);
        // Where the window puts the caret for a click between the second
        // and the third character.
        static_cast<ui::TextBox*>(box)->SetSelStart(2);
        break;
    case Reach::TypeUnfocused: break;
    case Reach::ClickAfterTab:
        // Tab selected the text and left it selected behind; the click back
        // in puts a caret where it lands, here the start.
        ui::user::Tab(*f);
        ui::user::Tab(*f);
        ui::user::Focus(*box);
        break;
    }
    if (c.reach != Reach::TypeUnfocused) ASSERT_TRUE(box->HasFocus());
    ui::user::Type(*box, c.typed);
    EXPECT_EQ(text(), c.expected);
}

std::vector<EntryCase> EntryCases() {
    std::vector<EntryCase> cases;
    for (Box box : {Box::Text, Box::Number})
        for (const char* shown : {"0,00", "0", "123,45", ""})
            for (Reach reach : {Reach::Tab, Reach::ShiftTab, Reach::EnterChain, Reach::LostFocusTakesItBack,
                                Reach::StepSetsIt, Reach::FirstActivation})
                cases.push_back({box, shown, reach, "5", "5"});
    cases.push_back({Box::Number, "R$ 10,00", Reach::Tab, "5", "R$ 5", false, "R$ "});
    cases.push_back({Box::Number, "R$ 0,00", Reach::StepSetsIt, "7,5", "R$ 7,5", false, "R$ "});
    // A click keeps the caret where it lands; typing into a box without the
    // focus clicks into it first, the caret where it was (at the start after
    // the text was set).
    cases.push_back({Box::Text, "0,00", Reach::ClickAt2, "5", "0,500"});
    cases.push_back({Box::Number, "123,45", Reach::ClickAt2, "5", "1253,45"});
    cases.push_back({Box::Text, "0,00", Reach::TypeUnfocused, "5", "50,00"});
    cases.push_back({Box::Text, "0,00", Reach::ClickAfterTab, "5", "50,00"});
    cases.push_back({Box::Number, "123,45", Reach::ClickAfterTab, "5", "5123,45"});
    // A masked date box overwrites place by place from the start; a note
    // keeps what it holds.
    cases.push_back({Box::Date, "12/05/2024", Reach::Tab, "3", "32/05/2024"});
    cases.push_back({Box::Notes, "nota", Reach::Tab, "x", "xnota"});
    cases.push_back({Box::Notes, "nota", Reach::StepSetsIt, "x", "xnota"});
    // The screen's GotFocus selects the day and the month only.
    cases.push_back({Box::Text, "12/05/2024", Reach::Tab, "3", "3/2024", true});
    cases.push_back({Box::Text, "12/05/2024", Reach::EnterChain, "3", "3/2024", true});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Boxes, EntrySelection, ::testing::ValuesIn(EntryCases()));

} // namespace

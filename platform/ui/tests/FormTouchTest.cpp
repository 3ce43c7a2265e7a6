// Touching a control of an unloaded form loads the form first (its Load
// runs, then the change lands on the loaded form), and a form destroyed
// while still loaded leaves nothing behind in the registry or the host.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <dlg/testing/GTestDialogs.h>
#include <ui/Controls.h>
#include <ui/Grid.h>
#include <ui/Input.h>
#include <ui/testing/GTestScreens.h>

namespace {

// Load fills every control the openers touch, so a change that landed before
// the load would be overwritten, doubled or lost.
class FichaToque : public ui::Form {
public:
    // Controls are changed here too, but this must not load the form: the object is still being
    // built, and these values are the design that a later load starts from.
    FichaToque() : Form("ficha", "Teste") {
        SetCaption("Ficha");
        lblTitulo.SetCaption("Título do projeto");
        txtNome.SetMaxLength(40);
        // Read after the control changes above, so a load triggered by one of them would show. The
        // member starts as true so that a missing assignment here fails the test as well.
        constructedLoaded = IsLoaded();
    }
    ui::Label lblTitulo{this, "lblTitulo"};
    ui::TextBox txtNome{this, "txtNome"};
    ui::ComboBox cboTipo{this, "cboTipo"};
    ui::Grid grdItens{this, "grdItens", ui::GridFamily::Data};

    bool constructedLoaded = true;
    int loads = 0;
    std::string captionSeenByLoad;
    std::function<void()> onLoad, onUnload;

protected:
    void Form_Load() override {
        ++loads;
        // Must be read before the next line overwrites it: it is the evidence of what the label
        // held at the moment Load began.
        captionSeenByLoad = lblTitulo.Caption();
        lblTitulo.SetCaption("Ficha do cliente");
        txtNome.SetText("(novo)");
        cboTipo.AddItem("1 - Física");
        cboTipo.AddItem("2 - Jurídica");
        grdItens.AddColumn("Codigo", "Código");
        grdItens.AddRow({"1"});
        // Runs last, so a hook that unloads the form does so after the controls have been filled.
        if (onLoad) onLoad();
    }
    void Form_Unload(int&) override {
        if (onUnload) onUnload();
    }
};

// One way of touching an unloaded form, with the check that its change survived. The check runs
// twice, after the touch and again after Show, so it must not alter the form.
struct Touch {
    // Also becomes the last part of the gtest test name, so it has to be unique and made of
    // letters, digits and underscores only.
    const char* name;
    std::function<void(FichaToque&)> touch;
    std::function<void(FichaToque&)> check;
};

// gtest uses this to print the parameter; without it a failing case would be shown as raw bytes.
std::ostream& operator<<(std::ostream& os, const Touch& t) { return os << t.name; }

class FormTouch : public ::testing::TestWithParam<Touch> {
protected:
    ui::test::ScreensGuard screens;
    dlg::test::ScriptedDialogsGuard dialogs;
};

TEST_P(FormTouch, LoadsAFreshInstanceOnceBeforeTheChangeWhichSurvives) {
    auto f = ui::New<FichaToque>();
    // The constructor has already changed controls at this point, so this shows that those changes
    // did not start a load.
    ASSERT_FALSE(f->constructedLoaded);
    ASSERT_FALSE(f->IsLoaded()) << "ui::New does not load";

    GetParam().touch(*f);

    EXPECT_TRUE(f->IsLoaded());
    EXPECT_EQ(f->loads, 1);
    // In the LabelCaption case this would read "Alteração de cliente" if the change had landed
    // before Load.
    EXPECT_EQ(f->captionSeenByLoad, "Título do projeto") << "Load ran before the change, on the design";
    GetParam().check(*f);
    auto open = ui::OpenForms();
    EXPECT_NE(std::find(open.begin(), open.end(), f.get()), open.end());

    // The opener goes on and shows it: no second load, the change stays.
    f->Show();
    EXPECT_EQ(f->loads, 1);
    GetParam().check(*f);
}

// Each touch collides with something Load does. Load sets the text and the caption, so an early
// change would be overwritten. The column "Codigo" and row 0 exist only after Load, so the cell
// change by key has nothing to land on before it.
INSTANTIATE_TEST_SUITE_P(
    Members, FormTouch,
    ::testing::Values(
        Touch{"TextBoxText", [](FichaToque& f) { f.txtNome.SetText("ACME LTDA"); },
              [](FichaToque& f) { EXPECT_EQ(f.txtNome.Text(), "ACME LTDA"); }},
        Touch{"ComboAddItem", [](FichaToque& f) { f.cboTipo.AddItem("3 - Estrangeira"); },
              [](FichaToque& f) {
                  // Two items from Load plus the one added; the list counts from 0, so the new one
                  // is at index 2.
                  ASSERT_EQ(f.cboTipo.ListCount(), 3);
                  EXPECT_EQ(f.cboTipo.List(2), "3 - Estrangeira");
              }},
        Touch{"LabelCaption", [](FichaToque& f) { f.lblTitulo.SetCaption("Alteração de cliente"); },
              [](FichaToque& f) { EXPECT_EQ(f.lblTitulo.Caption(), "Alteração de cliente"); }},
        Touch{"GridAddRow", [](FichaToque& f) { f.grdItens.AddRow({"9"}); },
              [](FichaToque& f) {
                  // Load's row "1" is row 0 and the added "9" is row 1; rows and columns of this
                  // Data grid count from 0.
                  ASSERT_EQ(f.grdItens.DataRowCount(), 2);
                  EXPECT_EQ(f.grdItens.CellText(1, 0), "9") << "the row has the column Load made";
              }},
        Touch{"GridCellByColumnKey", [](FichaToque& f) { f.grdItens.SetCellText(0, "Codigo", "7"); },
              [](FichaToque& f) { EXPECT_EQ(f.grdItens.CellText(0, 0), "7"); }},
        Touch{"LateBoundProperty", [](FichaToque& f) { f.ControlByName("txtNome").SetProperty("Text", rt::Variant("X")); },
              [](FichaToque& f) { EXPECT_EQ(f.txtNome.Text(), "X"); }}),
    [](const ::testing::TestParamInfo<Touch>& info) { return std::string(info.param.name); });

class FormTouchRules : public ::testing::Test {
protected:
    ui::test::ScreensGuard screens;
    dlg::test::ScriptedDialogsGuard dialogs;
};

// What the opener set after the load is not the design: a reload starts
// from what the constructor made, and Load fills it once again.
TEST_F(FormTouchRules, ATouchedChangeIsNotPartOfTheDesign) {
    auto f = ui::New<FichaToque>();
    // This first touch loads the form, so loads is 1 and the caption set by Load is replaced at
    // once.
    f->lblTitulo.SetCaption("Alteração de cliente");
    f->cboTipo.AddItem("3 - Estrangeira");
    ASSERT_TRUE(f->Unload());
    // Reading a control of an unloaded form does not load it. The count of 2 after Show proves it:
    // one load from the first touch, one from Show, none from these three reads.
    EXPECT_EQ(f->lblTitulo.Caption(), "Título do projeto");
    EXPECT_EQ(f->cboTipo.ListCount(), 0);
    EXPECT_EQ(f->txtNome.MaxLength(), 40) << "set by the constructor: design";
    f->Show();
    EXPECT_EQ(f->loads, 2);
    // Load's two items only; the third, added by the opener, went away with the unload.
    EXPECT_EQ(f->cboTipo.ListCount(), 2);
}

// A Load that unloads its own form and goes on filling it, or an Unload that
// clears a field, must not load the form again.
TEST_F(FormTouchRules, TouchesInsideTheFormsOwnLoadOrUnloadDoNotLoadIt) {
    auto quits = ui::New<FichaToque>();
    quits->onLoad = [&] {
        quits->Unload();
        // At this point the form is unloaded but its Load is still on the stack. Loading it again
        // here would run this same hook again, without end.
        quits->txtNome.SetText("depois do Unload");
    };
    // Starts the whole sequence: the touch loads the form, the hook unloads it, and the change to
    // the label then lands on a form that must stay unloaded.
    quits->lblTitulo.SetCaption("x");
    EXPECT_EQ(quits->loads, 1);
    EXPECT_FALSE(quits->IsLoaded());

    auto clears = ui::New<FichaToque>();
    // Runs from Form_Unload, where a touch that loaded the form again would undo the unload in
    // progress.
    clears->onUnload = [&] { clears->txtNome.SetText(""); };
    clears->Show();
    ASSERT_TRUE(clears->Unload());
    EXPECT_EQ(clears->loads, 1);
    EXPECT_FALSE(clears->IsLoaded());
    EXPECT_TRUE(ui::OpenForms().empty());
}

TEST_F(FormTouchRules, AReleasedDefaultInstanceReloadsFresh) {
    FichaToque& first = ui::DefaultInstance<FichaToque>();
    first.txtNome.SetText("primeira");
    // Gives up the default instance's hold only. The form is still loaded, so the registry keeps
    // it alive and the reference first remains usable.
    ui::ReleaseDefaultInstance<FichaToque>();
    EXPECT_TRUE(first.IsLoaded()) << "the registry still holds it";

    FichaToque& second = ui::DefaultInstance<FichaToque>();
    // Both objects are alive at the same time, so different addresses really mean different forms.
    ASSERT_NE(&second, &first);
    EXPECT_EQ(second.loads, 1);
    // Load's own text, not "primeira": nothing carried over from the released instance.
    EXPECT_EQ(second.txtNome.Text(), "(novo)");
    second.cboTipo.AddItem("3 - Estrangeira");
    EXPECT_EQ(second.loads, 1);
    EXPECT_EQ(second.cboTipo.ListCount(), 3);
    // The item added to second did not reach first, which still has Load's two.
    EXPECT_EQ(first.cboTipo.ListCount(), 2);
}

// --- A form destroyed while loaded --------------------------------------

// Passes everything to the test's headless host and notes the life-cycle
// notices the form sends while it is destroyed.
class NoticeLog : public ui::Host {
public:
    // Installs itself as the host for its lifetime, and the destructor puts next back. It must
    // therefore be destroyed before the host it wraps, which holds when it is a local variable in
    // a test whose fixture owns that host.
    explicit NoticeLog(ui::Host& next) : next_(next) { ui::SetHost(this); }
    ~NoticeLog() override { ui::SetHost(&next_); }
    std::vector<std::string> notices;

    void FormLoaded(ui::Form& f) override { next_.FormLoaded(f); }
    void FormShown(ui::Form& f, bool modal) override { next_.FormShown(f, modal); }
    void FormHidden(ui::Form& f) override { next_.FormHidden(f); }
    void FormUnloaded(ui::Form& f) override {
        // Noted before passing on, so the notices keep the order in which the form sent them.
        notices.push_back("Unloaded " + f.FormName());
        next_.FormUnloaded(f);
    }
    void FormDestroyed(ui::Form& f) override {
        notices.push_back("Destroyed " + f.FormName());
        next_.FormDestroyed(f);
    }
    void FormActivated(ui::Form& f) override { next_.FormActivated(f); }
    void FormDeactivated(ui::Form& f) override { next_.FormDeactivated(f); }
    void RunModal(ui::Form& f) override { next_.RunModal(f); }
    int RunPopupMenu(ui::ContextMenu& m) override { return next_.RunPopupMenu(m); }
    std::string PickCertificate(int mode) override { return next_.PickCertificate(mode); }
    void Fail(const std::string& message) override { next_.Fail(message); }

private:
    ui::Host& next_;
};

class Avulsa : public ui::Form {
public:
    Avulsa(std::string name, std::vector<std::string>& log) : Form(std::move(name), "Teste"), log_(log) {
        SetCaption("Avulsa " + FormName());
    }
    ui::TextBox txt{this, "txt"};

protected:
    void Form_Activate() override { log_.push_back("Activate " + FormName()); }
    // Refuses every unload. An ordinary Unload could not close this form, so when it does
    // disappear in the test, it went by destruction without being asked.
    void Form_QueryUnload(int& Cancel, int) override {
        log_.push_back("QueryUnload " + FormName());
        Cancel = 1;
    }

private:
    std::vector<std::string>& log_;
};

TEST_F(FormTouchRules, AFormDestroyedWhileShownLeavesTheRegistryAndTheHostIsTold) {
    std::vector<std::string> log;
    // Declared before the forms, so it is still the host when local is destroyed and its notices
    // arrive.
    NoticeLog host(*screens);
    auto opener = ui::New<Avulsa>("opener", log);
    opener->Show();
    {
        // On the stack instead of through ui::New: the registry cannot keep it alive, so it is
        // destroyed at the closing brace although it is loaded and shown.
        Avulsa local("local", log);
        local.Show();
        ASSERT_EQ(ui::FindOpenForm("Avulsa local"), &local);
        ASSERT_EQ(ui::ActiveForm(), &local);
        // Leaves only what the destruction itself causes in the log.
        log.clear();
    }
    EXPECT_EQ(ui::FindOpenForm("Avulsa local"), nullptr);
    EXPECT_EQ(ui::OpenForms(), (std::vector<ui::Form*>{opener.get()}));
    // The host first hears of the unload and then of the destruction, the same as if the form had
    // been closed before it was deleted.
    EXPECT_EQ(host.notices, (std::vector<std::string>{"Unloaded local", "Destroyed local"}));
    // Nothing of the destroyed screen ran (its QueryUnload would refuse);
    // the form beneath is active again.
    EXPECT_EQ(log, (std::vector<std::string>{"Activate opener"}));
    EXPECT_EQ(ui::ActiveForm(), opener.get());
}

TEST_F(FormTouchRules, AFormNeverLoadedIsOnlyReportedDestroyed) {
    std::vector<std::string> log;
    NoticeLog host(*screens);
    { Avulsa local("local", log); }
    // No "Unloaded" here: that notice is sent only for a form that had been loaded.
    EXPECT_EQ(host.notices, (std::vector<std::string>{"Destroyed local"}));
    EXPECT_TRUE(log.empty());
}

} // namespace

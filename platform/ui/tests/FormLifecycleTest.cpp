// Life cycle of forms: load, activation order around modal forms and boxes,
// default instances, the registry that FechaTelas and the open-screen check
// use.
#include <gtest/gtest.h>

#include <dlg/Dialogs.h>
#include <dlg/testing/GTestDialogs.h>
#include <rt/Error.h>
#include <ui/Controls.h>
#include <ui/Input.h>
#include <ui/testing/GTestScreens.h>

namespace {

using Log = std::vector<std::string>;

// A form that writes its own events into a shared log.
class Registrada : public ui::Form {
public:
    // The caption differs from the form name on purpose: name "b" gives "Tela b", so a test can
    // tell a lookup by caption from one by name. The library falls back to "Teste", the one
    // CloseForms and OpenForms are asked about below.
    Registrada(std::string name, Log& log, std::string library = "Teste")
        : Form(std::move(name), std::move(library)), log_(log) {
        SetCaption("Tela " + FormName());
    }
    std::function<void()> onLoad, onActivate;
    bool refuseClose = false;
    ui::CommandButton cmdOk{this, "cmdOk"};

protected:
    // The entry is written before the hook runs, so whatever the hook causes, such as a box or an
    // unload, stands after "x.Load" in the log. The same holds for Form_Activate.
    void Form_Load() override {
        log_.push_back(FormName() + ".Load");
        if (onLoad) onLoad();
    }
    void Form_Activate() override {
        log_.push_back(FormName() + ".Activate");
        if (onActivate) onActivate();
    }
    void Form_Deactivate() override { log_.push_back(FormName() + ".Deactivate"); }
    // The question is logged before it is answered, so a refusal still leaves a trace. The number
    // in the entry tells who asked: the tests see 1 when code calls Unload and 0 when the user
    // closes the window.
    void Form_QueryUnload(int& Cancel, int UnloadMode) override {
        log_.push_back(FormName() + ".QueryUnload(" + std::to_string(UnloadMode) + ")");
        if (refuseClose) Cancel = 1;
    }
    void Form_Unload(int&) override { log_.push_back(FormName() + ".Unload"); }

private:
    // A reference, not a copy: several forms append to one log, and only so can a test compare the
    // order of events between forms. The log has to outlive the last event a form writes.
    Log& log_;
};

// gtest builds a new fixture object for each test, so the guards and the log start anew and no
// script or event carries over from the test before.
class FormLifecycle : public ::testing::Test {
protected:
    ui::test::ScreensGuard screens;
    dlg::test::ScriptedDialogsGuard dialogs;
    Log log;
};

TEST_F(FormLifecycle, NestedModalFormsReturnInOrder) {
    auto a = ui::New<Registrada>("a", log);
    auto b = ui::New<Registrada>("b", log);
    auto c = ui::New<Registrada>("c", log);
    a->Show();
    // Only registers the script; it runs later, inside the modal Show of b. The script for c has
    // to be registered before that Show as well, because b's script opens c from within.
    screens->ExpectModal("b", [&](ui::Form& f) {
        log.push_back("script b");
        // Returns only when c's modal show has ended, so "b after c" is logged after b has been
        // activated again.
        c->Show(ui::Modality::Modal);
        log.push_back("b after c");
        f.Unload();
    });
    screens->ExpectModal("c", [&](ui::Form& f) {
        EXPECT_EQ(f.ModalOwner(), b.get());
        log.push_back("script c");
        // Hide is enough to end the modal show. No QueryUnload or Unload of c may appear in the
        // log, and c stays loaded.
        f.Hide();
    });
    // Drops a.Load and a.Activate, so that the expected log starts with b's load.
    log.clear();
    b->Show(ui::Modality::Modal);
    log.push_back("a after b");

    // A form loads while the previous one is still active, hence b.Load before a.Deactivate and
    // c.Load before b.Deactivate. A form that ends its modal show by Hide or Unload gets no
    // Deactivate of its own; the next entry is the Activate of the form beneath.
    Log expected{"b.Load",     "a.Deactivate", "b.Activate", "script b",     "c.Load",
                 "b.Deactivate", "c.Activate", "script c",   "b.Activate",   "b after c",
                 "b.QueryUnload(1)", "b.Unload", "a.Activate", "a after b"};
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(c->IsLoaded()) << "Hide ends the modal show without unloading";
    EXPECT_FALSE(b->IsLoaded());
    EXPECT_TRUE(a->IsActive());
}

TEST_F(FormLifecycle, BoxesDeactivateOnlyTheActiveFormAndNeverALoadingOne) {
    auto a = ui::New<Registrada>("a", log);
    auto b = ui::New<Registrada>("b", log);
    a->Show();
    b->onLoad = [] { dlg::MsgBox("carregando"); };
    b->onActivate = [&] {
        if (b->onActivate) b->onActivate = nullptr, dlg::MsgBox("ativada");
    };
    // One expectation for each box b raises on its way to the screen: the first answers the box in
    // Load, the second the box in Activate.
    dialogs->ExpectMsgBox().ExpectMsgBox();
    log.clear();
    b->Show();

    // The box during b's Load interrupts a (the active form); b is neither
    // deactivated nor activated before its first Activate, nor around the box
    // its Activate raises.
    Log expected{"b.Load", "a.Deactivate", "a.Activate", "a.Deactivate", "b.Activate"};
    EXPECT_EQ(log, expected);
}

// A screen that checks the user's right on every activation: without it, one
// message and the screen closes. A later box of the screen (outside its
// Activate) deactivates and activates it as usual.
TEST_F(FormLifecycle, BoxRaisedByTheFormsOwnActivateIsPartOfThatActivation) {
    auto a = ui::New<Registrada>("a", log);
    a->Show();
    auto marca = ui::New<Registrada>("marca", log);
    // Captured by reference, so setting it to true further down changes what the same handler does
    // on the next activation.
    bool permitido = false;
    marca->onActivate = [&] {
        if (permitido) return;
        dlg::MsgBox("Usuario não possui permissão para acessar esse cadastro!");
        // Unloads the form while its own Show is still running. Show must cope with that: it
        // returns normally, the form is gone from the screen and a is active again.
        marca->Unload();
    };
    dialogs->ExpectMsgBox();
    log.clear();
    marca->Show();
    EXPECT_EQ(dialogs->Boxes().size(), 1u);
    EXPECT_FALSE(marca->IsLoaded());
    // marca.Activate stands here once. If closing the box activated the screen again, the check
    // would run a second time and raise a second box, for which there is no script.
    EXPECT_EQ(log, (Log{"marca.Load", "a.Deactivate", "marca.Activate", "marca.QueryUnload(1)", "marca.Unload",
                        "a.Activate"}));
    EXPECT_TRUE(a->IsActive());

    // Unload did not destroy the object, so the same form can be shown again, this time with the
    // right granted.
    permitido = true;
    marca->cmdOk.Click = [] { dlg::MsgBox("Registro salvo com sucesso!"); };
    marca->Show();
    dialogs->ExpectMsgBox();
    // Cleared after the second Show, so the log holds just the pair of events around the box
    // raised by the click.
    log.clear();
    ui::user::Click(marca->cmdOk);
    EXPECT_EQ(log, (Log{"marca.Deactivate", "marca.Activate"}));
}

TEST_F(FormLifecycle, FirstFormLoadingWithABoxGetsNoDeactivate) {
    auto a = ui::New<Registrada>("a", log);
    // While the first form loads no form is active yet, so the box has nothing to deactivate and
    // nothing to activate afterwards.
    a->onLoad = [] { dlg::MsgBox("sem tela ativa"); };
    dialogs->ExpectMsgBox();
    a->Show();
    EXPECT_EQ(log, (Log{"a.Load", "a.Activate"}));
}

TEST_F(FormLifecycle, ActivateFollowsEveryBoxEvenWhenTheBoxFails) {
    auto a = ui::New<Registrada>("a", log);
    a->Show();
    log.clear();
    // Swallows the failure report, which would otherwise fail this test. The unscripted MsgBox
    // still throws, and that is what is checked.
    dialogs->SetFailureHandler([](const std::string&) {});
    dialogs->ExpectInputBox("x");
    EXPECT_EQ(dlg::InputBox("valor?"), "x");
    EXPECT_THROW(dlg::MsgBox("não roteirizada"), dlg::UnscriptedDialog);
    dialogs->Clear();
    // The first pair belongs to the answered InputBox, the second to the MsgBox that threw: the
    // activation is restored on the exception path too.
    EXPECT_EQ(log, (Log{"a.Deactivate", "a.Activate", "a.Deactivate", "a.Activate"}));
    EXPECT_TRUE(a->IsActive());
}

TEST_F(FormLifecycle, UnscriptedModalFormFailsTheTestAndLeavesNothingOpen) {
    auto a = ui::New<Registrada>("a", log);
    auto b = ui::New<Registrada>("b", log);
    a->Show();
    std::vector<std::string> failures;
    // Collects the reports instead of failing the test, so that their number and text can be
    // checked.
    screens->SetFailureHandler([&](const std::string& m) { failures.push_back(m); });
    // The exception leaves Show, so Show has to undo its own state on the way out: b no longer
    // counts as modal and a is active again.
    EXPECT_THROW(b->Show(ui::Modality::Modal), ui::UnscriptedScreen);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("b"), std::string::npos);
    EXPECT_FALSE(b->IsShownModally());
    EXPECT_TRUE(a->IsActive());
}

TEST_F(FormLifecycle, ScriptThatLeavesItsFormOpenIsAFailure) {
    auto b = ui::New<Registrada>("b", log);
    std::vector<std::string> failures;
    screens->SetFailureHandler([&](const std::string& m) { failures.push_back(m); });
    // The script returns without Hide or Unload. Nothing is thrown in this case: one failure is
    // reported, and Show still ends with the form hidden.
    screens->ExpectModal("Tela b", [](ui::Form&) {});  // matched by caption
    b->Show(ui::Modality::Modal);
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_FALSE(b->Visible());
}

TEST_F(FormLifecycle, ModalShowOfAShownFormRaises400AndModelessWhileModalRaises401) {
    auto a = ui::New<Registrada>("a", log);
    auto b = ui::New<Registrada>("b", log);
    a->Show();
    try {
        a->Show(ui::Modality::Modal);
        FAIL();
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.Number(), 400);
    }
    // c is created and shown while b is modal, which is the state error 401 stands for.
    screens->ExpectModal("b", [&](ui::Form& f) {
        auto c = ui::New<Registrada>("c", log);
        try {
            c->Show();
            // ADD_FAILURE rather than FAIL: FAIL would return from the lambda and skip the Unload
            // that ends b's modal show.
            ADD_FAILURE();
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.Number(), 401);
        }
        f.Unload();
    });
    b->Show(ui::Modality::Modal);
}

TEST_F(FormLifecycle, ShowingAShownFormBringsItForwardWithoutReloading) {
    auto a = ui::New<Registrada>("a", log);
    auto b = ui::New<Registrada>("b", log);
    a->Show();
    b->Show();
    log.clear();
    // a is loaded and visible already, so Show only moves the activation: no second a.Load, and b
    // stays open behind it.
    a->Show();
    EXPECT_EQ(log, (Log{"b.Deactivate", "a.Activate"}));
}

TEST_F(FormLifecycle, UnloadRefusedByQueryUnloadKeepsTheForm) {
    auto a = ui::New<Registrada>("a", log);
    a->Show();
    a->refuseClose = true;
    // Takes the user's path, which asks with mode 0. As the question is the last log entry,
    // Form_Unload did not run after the refusal.
    EXPECT_FALSE(ui::user::CloseWindow(*a));
    EXPECT_TRUE(a->IsLoaded());
    EXPECT_EQ(log.back(), "a.QueryUnload(0)");
}

// FechaTelas: last opened first, once; a form that refuses stays open; other
// libraries are left alone.
TEST_F(FormLifecycle, CloseFormsOfALibraryLastOpenedFirstAndRefuserStays) {
    auto a = ui::New<Registrada>("a", log);
    auto b = ui::New<Registrada>("b", log);
    auto c = ui::New<Registrada>("c", log);
    auto outra = ui::New<Registrada>("outra", log, "OutraBiblioteca");
    a->Show();
    b->Show();
    outra->Show();
    c->Show();
    b->refuseClose = true;
    log.clear();
    // The result counts forms really closed: c and a make 2, b was asked but refused, and outra
    // belongs to another library.
    EXPECT_EQ(ui::CloseForms("Teste"), 2);
    Log unloads;
    // Closing forms also logs activations of the forms beneath. Only the questions matter here,
    // and they show both the order c, b, a and that each form was asked once.
    for (auto& e : log)
        if (e.find("QueryUnload") != std::string::npos) unloads.push_back(e);
    EXPECT_EQ(unloads, (Log{"c.QueryUnload(1)", "b.QueryUnload(1)", "a.QueryUnload(1)"}));
    EXPECT_TRUE(b->IsLoaded());
    EXPECT_TRUE(outra->IsLoaded());
    EXPECT_EQ(ui::OpenForms("Teste"), (std::vector<ui::Form*>{b.get()}));
}

TEST_F(FormLifecycle, OpenScreenCheckFindsALoadedFormByExactCaption) {
    // Uses a library other than "Teste" to show that the lookup takes the caption alone and does
    // not ask for the library.
    auto a = ui::New<Registrada>("a", log, "Fenrow");
    EXPECT_EQ(ui::FindOpenForm("Tela a"), nullptr);
    a->Load();  // loaded, not shown yet: its window exists
    EXPECT_EQ(ui::FindOpenForm("Tela a"), a.get());
    EXPECT_EQ(ui::FindOpenForm("tela a"), nullptr);
    a->Unload();
    EXPECT_EQ(ui::FindOpenForm("Tela a"), nullptr);
}

// A modeless form whose opener let go lives on in the registry until it is
// unloaded, also when it unloads itself from its own handler.
TEST_F(FormLifecycle, ModelessFormOutlivesItsOpenerUntilItUnloadsItself) {
    std::weak_ptr<Registrada> weak;
    {
        auto a = ui::New<Registrada>("a", log);
        // Captures the raw pointer on purpose. A shared_ptr kept in the form's own button would
        // make the form own itself, and the weak pointer below would never expire.
        a->cmdOk.Click = [f = a.get()] { f->Unload(); };
        a->Show();
        weak = a;
    }
    ASSERT_FALSE(weak.expired());
    // The temporary from lock() keeps the form alive until the end of this statement, so the click
    // handler can finish after unloading it. The form is destroyed at the semicolon.
    ui::user::Click(weak.lock()->cmdOk);
    EXPECT_TRUE(weak.expired());
}

// The two counters tell a rebuild from a reload: builds is shared by the class and grows with each
// object, loads belongs to one object and grows with each Form_Load.
class Padrao : public ui::Form {
public:
    Padrao() : Form("padrao", "Teste") { ++builds; }
    static inline int builds = 0;
    int loads = 0;
    std::string strCodigo;

protected:
    void Form_Load() override { ++loads; }
};

TEST_F(FormLifecycle, DefaultInstanceLoadsWhenTouchedAndReloadsFreshAfterRelease) {
    // The static counter survives from one test to the next, and InstancePolicyFreshOrShared
    // builds objects of this class too, so it is reset before counting.
    Padrao::builds = 0;
    EXPECT_FALSE(ui::HasDefaultInstance<Padrao>());
    ui::DefaultInstance<Padrao>().strCodigo = "12";
    EXPECT_EQ(ui::DefaultInstance<Padrao>().loads, 1) << "touching loads it once";
    ui::DefaultInstance<Padrao>().Unload();
    // Unloaded but not released: the same object, its members kept, loaded
    // again on the next touch.
    EXPECT_EQ(ui::DefaultInstance<Padrao>().strCodigo, "12");
    // First touch 1, then Unload, then the touch in the line above made it 2, still on the one
    // object that was built.
    EXPECT_EQ(ui::DefaultInstance<Padrao>().loads, 2);
    EXPECT_EQ(Padrao::builds, 1);
    ui::DefaultInstance<Padrao>().Unload();
    // Only the release gives up the object. The next touch builds a second one, so strCodigo is
    // empty again and builds is 2.
    ui::ReleaseDefaultInstance<Padrao>();
    EXPECT_EQ(ui::DefaultInstance<Padrao>().strCodigo, "");
    EXPECT_EQ(Padrao::builds, 2);
}

// Reloading an unloaded form starts from its design again, so what its Load
// fills is not doubled; its own members keep their values.
class Preenchida : public ui::Form {
public:
    // What is set here, before any load, is the design a reload returns to: the caption, the
    // length limit of 30 and the single button.
    Preenchida() : Form("preenchida", "Teste") {
        SetCaption("Preenchida");
        txtNome.SetMaxLength(30);
        btnSair = &Toolbar1.AddButton("Sair");
    }
    ui::ComboBox cboTipo{this, "cboTipo"};
    ui::Grid grd{this, "grd", ui::GridFamily::Data};
    ui::TextBox txtNome{this, "txtNome"};
    ui::Toolbar Toolbar1{this, "Toolbar1"};
    // Points into Toolbar1, so going back to the design must keep this very button object;
    // replacing it with an equal one would leave the pointer dangling.
    ui::ToolbarButton* btnSair = nullptr;  // kept from the constructor
    int lngCodigoSelecionado = 0;

protected:
    // Adds without clearing first, which is right only because every load starts from the design.
    // If the old items stayed, a reload would end with 4 entries in the combo instead of 2.
    void Form_Load() override {
        cboTipo.AddItem("1 - Física");
        cboTipo.AddItem("2 - Jurídica");
        grd.AddColumn("Codigo", "Código");
        grd.AddRow({"1"});
    }
};

TEST_F(FormLifecycle, ReloadStartsFromTheDesignAndKeepsTheFormsMembers) {
    auto& f = ui::DefaultInstance<Preenchida>();
    // These four changes come after the load, so the control and caption changes must be gone
    // after the reload, while the plain member lngCodigoSelecionado keeps its 42.
    f.SetCaption("Preenchida - alterada");
    f.txtNome.SetText("digitado");
    f.Toolbar1.AddButton("Extra");
    f.lngCodigoSelecionado = 42;
    f.Unload();
    auto& again = ui::DefaultInstance<Preenchida>();
    ASSERT_EQ(&again, &f);
    EXPECT_EQ(again.cboTipo.ListCount(), 2);
    EXPECT_EQ(again.grd.Cols(), 1);
    EXPECT_EQ(again.grd.DataRowCount(), 1);
    EXPECT_EQ(again.txtNome.Text(), "");
    EXPECT_EQ(again.txtNome.MaxLength(), 30) << "set in the constructor: design";
    EXPECT_EQ(again.Toolbar1.ButtonCount(), 1);
    // A button kept from the constructor is still the toolbar's button.
    ASSERT_EQ(again.btnSair, &again.Toolbar1.Button(1));
    EXPECT_EQ(again.btnSair->Caption(), "Sair");
    EXPECT_EQ(again.Caption(), "Preenchida");
    EXPECT_EQ(again.lngCodigoSelecionado, 42);
}

TEST_F(FormLifecycle, InstancePolicyFreshOrShared) {
    auto fresh1 = ui::Instance<Padrao>(ui::InstancePolicy::FreshPerCall);
    auto fresh2 = ui::Instance<Padrao>(ui::InstancePolicy::FreshPerCall);
    EXPECT_NE(fresh1, fresh2);
    auto shared1 = ui::Instance<Padrao>(ui::InstancePolicy::Shared);
    auto shared2 = ui::Instance<Padrao>(ui::InstancePolicy::Shared);
    EXPECT_EQ(shared1, shared2);
    // Shared is not a separate cache: it hands out the same object DefaultInstance refers to.
    EXPECT_EQ(shared1.get(), &ui::DefaultInstance<Padrao>());
}

TEST_F(FormLifecycle, FormUnloadingItselfInLoadIsNotShown) {
    auto a = ui::New<Registrada>("a", log);
    // The unload happens inside the Load that Show started, so Show has to check afterwards that
    // the form is still loaded before it makes it visible or active.
    a->onLoad = [&] { a->Unload(); };
    a->Show();
    EXPECT_FALSE(a->IsLoaded());
    EXPECT_FALSE(a->Visible());
    EXPECT_EQ(ui::ActiveForm(), nullptr);
}

TEST_F(FormLifecycle, HeadlessHostLogsLifeCycleInOrder) {
    auto a = ui::New<Registrada>("a", log);
    screens->ClearLog();
    screens->ExpectModal("a", [](ui::Form& f) { ui::user::CloseWindow(f); });
    a->Show(ui::Modality::Modal);
    // This is the host's log, not the forms' own. The window is unloaded inside the script, so
    // "Unload a" comes before the modal loop's "EndModal a".
    EXPECT_EQ(screens->Log(),
              (std::vector<std::string>{"Load a", "ShowModal a", "Activate a", "Unload a", "EndModal a"}));
}

} // namespace

// The user's input in real widgets reaches the model as the same events, in
// the same order, as the headless driver's; what the model sets by code
// shows in the widgets and never comes back as user input.
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

#include <ui/Headless.h>
#include <ui/Input.h>

#include "QtTestSupport.h"
#include "SampleForm.h"

namespace uiqt::testing {
namespace {

using InputTest = QtScreensTest;

// Counts the changes reported as the user's.
class UserChanges final : public ui::FormObserver {
public:
    // Keeps a name when the change carries the User origin, so a change made by code leaves names
    // as it was. A null control is recorded as "form".
    void PropertyChanged(ui::Form&, ui::Control* c, const ui::Change& change) override {
        if (change.origin == ui::Origin::User) names.push_back(c ? c->Name() : "form");
    }
    std::vector<std::string> names;
};

// Reference run without widgets. The screens object is declared first and so outlives the form
// that is shown on it; both are gone when the function returns, before the caller opens its own
// form in a real window.
std::vector<std::string> HeadlessSession() {
    ui::HeadlessScreens screens;
    auto form = ui::New<SampleForm>();
    form->Show();
    // Drops what showing the form logged, so the list starts with the first user action. The
    // widget tests clear at the same point, otherwise the two lists could not be compared.
    form->events.clear();
    ui::user::Type(form->txtRazao, "Ação Ltda");
    ui::user::ChooseItem(form->cboTipo, 2);
    ui::user::Click(form->chkInativo);
    ui::user::Click(form->cmdSalvar);
    // The copy is taken before Unload, so anything the form logs while unloading stays out of the
    // reference list.
    std::vector<std::string> events = form->events;
    form->Unload();
    return events;
}

// Repeats the steps of HeadlessSession through the widgets, in the same order and with the same
// values, then compares the two event logs entry by entry. A step added to one side has to be
// added to the other.
TEST_F(InputTest, WidgetInputRaisesTheHeadlessDriversEventsInItsOrder) {
    const std::vector<std::string> expected = HeadlessSession();
    // Two empty logs would compare equal, so an empty reference must stop the test here.
    ASSERT_FALSE(expected.empty());

    auto form = ui::New<SampleForm>();
    ShowAndWait(*form);
    form->events.clear();

    auto* razao = qobject_cast<QLineEdit*>(WidgetOf(form->txtRazao));
    ASSERT_NE(razao, nullptr);
    QTest::mouseClick(razao, Qt::LeftButton);
    // The literal is UTF-8, where ç and ã take two bytes each: 11 bytes become the 9 characters
    // that are typed. The model hands its text back as a UTF-8 std::string, which is why the check
    // on Text() below compares with the plain literal.
    TypeText(razao, QString::fromUtf8("Ação Ltda"));
    TestPlatform().ProcessEvents();
    EXPECT_EQ(razao->text(), QString::fromUtf8("Ação Ltda"));

    auto* tipo = qobject_cast<QComboBox*>(WidgetOf(form->cboTipo));
    ASSERT_NE(tipo, nullptr);
    QTest::mouseClick(tipo, Qt::LeftButton);
    // The list may become visible some time after the click, so the test polls for it. It is an
    // ASSERT because the next steps act on the open list.
    ASSERT_TRUE(WaitFor([&] { return tipo->view()->isVisible(); }));
    // Setting the current index only highlights row 2; the Return key sent to the view is what
    // picks it and closes the list. Rows count from 0, so this is the same entry as
    // ChooseItem(form->cboTipo, 2).
    tipo->view()->setCurrentIndex(tipo->model()->index(2, 0));
    QTest::keyClick(tipo->view(), Qt::Key_Return);
    TestPlatform().ProcessEvents();

    QTest::mouseClick(WidgetOf(form->chkInativo), Qt::LeftButton);
    QTest::mouseClick(WidgetOf(form->cmdSalvar), Qt::LeftButton);
    TestPlatform().ProcessEvents();

    EXPECT_EQ(form->events, expected);
    EXPECT_EQ(form->txtRazao.Text(), "Ação Ltda");
    EXPECT_EQ(form->cboTipo.ListIndex(), 2);
    EXPECT_FALSE(form->cboTipo.DroppedDown());
    EXPECT_EQ(form->chkInativo.Value(), ui::vbChecked);
    EXPECT_EQ(form->ActiveControl(), &form->cmdSalvar);
    // The model's active control is checked at once, but the widget's focus is polled, as the
    // window system may deliver it later.
    EXPECT_TRUE(WaitFor([&] { return QApplication::focusWidget() == WidgetOf(form->cmdSalvar); }));
    EXPECT_EQ(tipo->currentText(), QString::fromUtf8("2 - Jurídica"));
    EXPECT_EQ(qobject_cast<QCheckBox*>(WidgetOf(form->chkInativo))->checkState(), Qt::Checked);
}

// Shared by the headless and the widget run so that both get the same calls in the same order.
// txtRazao takes the focus while its tab page is still in front; SetTab(1) then hides it, and the
// test checks that the box is no longer visible.
void SetByCode(SampleForm& form) {
    form.txtRazao.SetText("Comércio São João");
    form.cboTipo.SetListIndex(4);
    form.chkInativo.SetValue(ui::vbChecked);
    form.lstGrupos.SetListIndex(1);
    form.clbAvisos.SetChecked(1, true);
    form.txtRazao.SetFocus();
    form.SSTab1.SetTab(1);
}

// Checks three things after the same calls by code: the widgets show the values, the event log
// equals the headless one, and no change is marked as the user's. A widget signal fed back into
// the model would show up as an extra event or as a User change.
TEST_F(InputTest, ValuesSetByCodeShowWithoutComingBackAsUserInput) {
    std::vector<std::string> expected;
    {
        // The inner block ends the headless run, form first and then screens, before the form with
        // real windows is created.
        ui::HeadlessScreens screens;
        auto form = ui::New<SampleForm>();
        form->Show();
        form->events.clear();
        SetByCode(*form);
        expected = form->events;
    }
    auto form = ui::New<SampleForm>();
    ShowAndWait(*form);
    UserChanges user;
    // Attached after the window is up, so changes made while loading and showing are not counted.
    form->AddObserver(&user);
    form->events.clear();
    SetByCode(*form);
    TestPlatform().ProcessEvents();
    // The pause between two rounds of event processing gives queued or timed notifications a
    // chance to arrive. Without it an echo that comes late could be missed and the test would pass
    // wrongly.
    QTest::qWait(20);
    TestPlatform().ProcessEvents();

    EXPECT_EQ(qobject_cast<QLineEdit*>(WidgetOf(form->txtRazao))->text(), QString::fromUtf8("Comércio São João"));
    EXPECT_EQ(qobject_cast<QComboBox*>(WidgetOf(form->cboTipo))->currentIndex(), 4);
    EXPECT_EQ(qobject_cast<QCheckBox*>(WidgetOf(form->chkInativo))->checkState(), Qt::Checked);
    EXPECT_EQ(qobject_cast<QListWidget*>(WidgetOf(form->lstGrupos))->currentRow(), 1);
    EXPECT_EQ(qobject_cast<QListWidget*>(WidgetOf(form->clbAvisos))->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(WidgetOf(form->SSTab1)->findChild<QTabBar*>()->currentIndex(), 1);
    EXPECT_FALSE(WidgetOf(form->txtRazao)->isVisible());

    // Only what the code itself raised, as without windows, and no change
    // reported as the user's.
    EXPECT_EQ(form->events, expected);
    // The streamed part of a gtest check is evaluated on failure only, so front() is not called on
    // an empty vector.
    EXPECT_TRUE(user.names.empty()) << user.names.front();
    // user is declared after form and is destroyed before it, so the form must let go of the
    // pointer here. The checks above are EXPECTs, which do not return, so this line is reached
    // even when one fails.
    form->RemoveObserver(&user);
}

// Screens fill a list when it drops down: the list shown is the filled one.
TEST_F(InputTest, AComboFilledInItsDropDownShowsTheNewEntries) {
    auto form = ui::New<SampleForm>();
    ShowAndWait(*form);
    // The handler runs while the list is opening and replaces its entries, so the view must be
    // built from the model as it stands after the handler, not before.
    form->cboTipo.DropDown = [&] {
        form->cboTipo.Clear();
        for (const char* uf : {"MG", "RJ", "SP"}) form->cboTipo.AddItem(uf);
    };
    auto* combo = qobject_cast<QComboBox*>(WidgetOf(form->cboTipo));
    QTest::mouseClick(combo, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return combo->view()->isVisible(); }));
    // Exactly the three new entries: the ones the form started with are gone and nothing was added
    // twice.
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(2), QStringLiteral("SP"));
    // Row 1 of MG, RJ, SP is RJ, so the pick is made from the new entries and reaches the model as
    // their text.
    combo->view()->setCurrentIndex(combo->model()->index(1, 0));
    QTest::keyClick(combo->view(), Qt::Key_Return);
    TestPlatform().ProcessEvents();
    EXPECT_EQ(form->cboTipo.Text(), "RJ");
}

// Change logs the text as it is when the event is raised, so a Change raised before the new date
// is stored would differ from the headless log. The handlers are kept in the form they refer to,
// so the reference lasts as long as they do.
void LogPicker(SampleForm& form) {
    form.dtpVencimento.GotFocus = [&form] { form.events.push_back("GotFocus"); };
    form.dtpVencimento.DropDown = [&form] { form.events.push_back("DropDown"); };
    form.dtpVencimento.Change = [&form] { form.events.push_back("Change " + form.dtpVencimento.Text()); };
    form.dtpVencimento.CloseUp = [&form] { form.events.push_back("CloseUp"); };
}

TEST_F(InputTest, ADateChosenInTheCalendarRaisesThePickersEventsInTheHeadlessOrder) {
    std::vector<std::string> expected;
    {
        ui::HeadlessScreens screens;
        auto form = ui::New<SampleForm>();
        form->Show();
        LogPicker(*form);
        form->events.clear();
        ui::user::PickDate(form->dtpVencimento, rt::Variant(rt::DateSerial(2026, 12, 24)));
        expected = form->events;
    }
    auto form = ui::New<SampleForm>();
    ShowAndWait(*form);
    LogPicker(*form);
    form->events.clear();
    // The timer is started before the click, because the click may not return until the calendar
    // is closed; the date then has to be chosen from inside that inner event loop.
    auto poll = std::make_unique<QTimer>();
    QObject::connect(poll.get(), &QTimer::timeout, [&] {
        QWidget* popup = QApplication::activePopupWidget();
        auto* calendar = popup ? popup->findChild<QCalendarWidget*>() : nullptr;
        // While no popup with a calendar is open, the timer keeps running and looks again after 10
        // ms.
        if (!calendar) return;
        // Stopped before the date is chosen, so that events processed during the choice cannot run
        // this handler a second time.
        poll->stop();
        calendar->setSelectedDate(QDate(2026, 12, 24));
        // setSelectedDate does not emit activated, the signal a double click or Return gives, so
        // the test emits it to complete the choice.
        emit calendar->activated(calendar->selectedDate());
    });
    poll->start(10);
    QTest::mouseClick(WidgetOf(form->dtpVencimento)->findChild<QToolButton*>(), Qt::LeftButton);
    TestPlatform().ProcessEvents();
    EXPECT_EQ(form->events, expected);
    EXPECT_EQ(form->dtpVencimento.Text(), "24/12/2026");
    EXPECT_EQ(WidgetOf(form->dtpVencimento)->findChild<QLineEdit*>()->text(), QStringLiteral("24/12/2026"));
}

// The other kinds the user acts on, each through its widget. The code
// typed into the code picker is chosen when the user leaves it.
void LogOthers(SampleForm& form) {
    // Capturing e by reference binds the lambdas to form.events itself, not to this local name, so
    // they remain valid after the function returns, as long as the form lives.
    auto& e = form.events;
    form.tbrAcoes.ButtonClick = [&e](ui::ToolbarButton& b) { e.push_back("ButtonClick " + b.Key()); };
    form.optJuridica.Click = [&e] { e.push_back("optJuridica.Click"); };
    form.lstGrupos.Click = [&e, &form] { e.push_back("lstGrupos.Click " + form.lstGrupos.Text()); };
    form.clbAvisos.ItemCheck = [&e](int i) { e.push_back("clbAvisos.ItemCheck " + std::to_string(i)); };
    // The number logged is the tab that was left, so going from tab 0 to tab 1 logs 0.
    form.SSTab1.TabClick = [&e](int previous) { e.push_back("SSTab1.TabClick " + std::to_string(previous)); };
    form.cpkCidade.Change = [&e, &form] { e.push_back("cpkCidade.Change " + form.cpkCidade.Codigo()); };
    // The casts give the braced list one element type; pointers to different control classes would
    // not deduce one.
    for (ui::Control* c : {static_cast<ui::Control*>(&form.optJuridica), static_cast<ui::Control*>(&form.lstGrupos),
                           static_cast<ui::Control*>(&form.clbAvisos), static_cast<ui::Control*>(&form.cpkCidade)}) {
        // c is captured by value because the loop variable ends with each pass; a reference to it
        // would dangle when the event comes.
        c->GotFocus = [&e, c] { e.push_back(c->Name() + ".GotFocus"); };
        c->LostFocus = [&e, c] { e.push_back(c->Name() + ".LostFocus"); };
    }
}

// The headless block sets the order of actions, and the widget half below follows it step by step.
// GotFocus and LostFocus are in the log too, so moving a step changes the expected focus events as
// well.
TEST_F(InputTest, ToolbarOptionListsTabsAndCodePickerGiveTheHeadlessEvents) {
    std::vector<std::string> expected;
    {
        ui::HeadlessScreens screens;
        auto form = ui::New<SampleForm>();
        form->Show();
        LogOthers(*form);
        form->events.clear();
        ui::user::ClickButton(form->tbrAcoes, "Gravar");
        ui::user::Click(form->optJuridica);
        ui::user::ChooseItem(form->lstGrupos, 2);
        ui::user::CheckItem(form->clbAvisos, 1, true);
        ui::user::ChooseCode(form->cpkCidade, "3106200");
        // Leaving the picker is part of the reference because the widget run needs the Tab key to
        // turn the typed code into a choice.
        ui::user::Tab(*form);
        ui::user::SelectTab(form->SSTab1, 1);
        expected = form->events;
    }
    auto form = ui::New<SampleForm>();
    QWidget& window = ShowAndWait(*form);
    LogOthers(*form);
    form->events.clear();
    // The button is found by its visible text. If none matches, nothing is clicked and the missing
    // ButtonClick makes the comparison below fail.
    for (QToolButton* b : WidgetOf(form->tbrAcoes)->findChildren<QToolButton*>())
        if (b->text() == QStringLiteral("Gravar")) QTest::mouseClick(b, Qt::LeftButton);
    QTest::mouseClick(WidgetOf(form->optJuridica), Qt::LeftButton);
    auto* grupos = qobject_cast<QListWidget*>(WidgetOf(form->lstGrupos));
    // Items are drawn in the list's viewport and visualItemRect is in its coordinates, so the
    // click goes to the viewport and not to the list widget.
    QTest::mouseClick(grupos->viewport(), Qt::LeftButton, {}, grupos->visualItemRect(grupos->item(2)).center());
    auto* avisos = qobject_cast<QListWidget*>(WidgetOf(form->clbAvisos));
    QTest::mouseClick(avisos->viewport(), Qt::LeftButton, {}, avisos->visualItemRect(avisos->item(1)).center());
    // The click on the middle of the row makes item 1 current, and Space then toggles its check
    // mark once, from unchecked to checked.
    QTest::keyClick(avisos, Qt::Key_Space);
    auto* cidade = qobject_cast<QLineEdit*>(WidgetOf(form->cpkCidade));
    QTest::mouseClick(cidade, Qt::LeftButton);
    TypeText(cidade, QStringLiteral("3106200"));
    QTest::keyClick(cidade, Qt::Key_Tab);
    auto* tabs = WidgetOf(form->SSTab1)->findChild<QTabBar*>();
    // tabRect is in the tab bar's own coordinates, so the click is sent to the bar rather than to
    // the tab control around it.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    TestPlatform().ProcessEvents();
    EXPECT_EQ(form->events, expected);
    EXPECT_TRUE(form->optJuridica.Value());
    EXPECT_EQ(form->lstGrupos.ListIndex(), 2);
    EXPECT_TRUE(form->clbAvisos.Checked(1));
    EXPECT_EQ(form->cpkCidade.Codigo(), "3106200");
    EXPECT_EQ(form->SSTab1.Tab(), 1);
    (void)window;
}

TEST_F(InputTest, TypingGoesThroughTheModelsKeyHandlers) {
    auto form = ui::New<SampleForm>();
    ShowAndWait(*form);
    // KeyPress may swallow or replace a character, as the screens do to
    // force upper case or refuse letters.
    form->txtRazao.KeyPress = [](int& k) {
        // A code of 0 swallows the key. Lower-case letters lie 32 above the capitals, so 'a' (97)
        // becomes 'A' (65).
        if (k == 'x') k = 0;
        else if (k >= 'a' && k <= 'z') k -= 32;
    };
    form->txtRazao.SetMaxLength(6);
    auto* razao = qobject_cast<QLineEdit*>(WidgetOf(form->txtRazao));
    QTest::mouseClick(razao, Qt::LeftButton);
    // a becomes A, x is swallowed and takes no place, and b to f fill the box to its limit of 6.
    // The g and h that follow find it full, which leaves ABCDEF.
    TypeText(razao, QStringLiteral("axbcdefgh"));
    TestPlatform().ProcessEvents();
    EXPECT_EQ(form->txtRazao.Text(), "ABCDEF");
    EXPECT_EQ(razao->text(), QStringLiteral("ABCDEF"));

    // Caret keys and Backspace act at the model's caret.
    QTest::keyClick(razao, Qt::Key_Home);
    // Home and Right put the caret after A, Delete removes B, and End with Backspace removes F:
    // ABCDEF becomes ACDEF and then ACDE, with the caret at 4.
    QTest::keyClick(razao, Qt::Key_Right);
    QTest::keyClick(razao, Qt::Key_Delete);
    QTest::keyClick(razao, Qt::Key_End);
    QTest::keyClick(razao, Qt::Key_Backspace);
    TestPlatform().ProcessEvents();
    EXPECT_EQ(form->txtRazao.Text(), "ACDE");
    EXPECT_EQ(razao->text(), QStringLiteral("ACDE"));
    EXPECT_EQ(razao->cursorPosition(), 4);

    // The mask takes only digits in its places.
    auto* cnpj = qobject_cast<QLineEdit*>(WidgetOf(form->mskCnpj));
    // Clicks near the left edge so that the caret lands at the start of the mask; the default
    // click goes to the middle of the box.
    QTest::mouseClick(cnpj, Qt::LeftButton, {}, QPoint(3, cnpj->height() / 2));
    // The letter a is refused without using up a place. The 14 digits fill the mask, whose dots,
    // slash and dash appear in the widget's text but not in ClipText.
    TypeText(cnpj, QStringLiteral("12a345678000195"));
    TestPlatform().ProcessEvents();
    EXPECT_EQ(form->mskCnpj.ClipText(), "12345678000195");
    EXPECT_EQ(cnpj->text(), QStringLiteral("12.345.678/0001-95"));
}

TEST_F(InputTest, TabMovesTheFocusInTheModelsOrderAndValidateCanKeepIt) {
    auto form = ui::New<SampleForm>();
    ShowAndWait(*form);
    bool refuse = true;
    // refuse is captured by reference, so setting it to false later lets the focus go without a
    // new handler.
    form->txtRazao.Validate = [&](bool& cancel) { cancel = refuse; };
    auto* razao = qobject_cast<QLineEdit*>(WidgetOf(form->txtRazao));
    QTest::mouseClick(razao, Qt::LeftButton);
    ASSERT_EQ(form->ActiveControl(), &form->txtRazao);

    QTest::keyClick(razao, Qt::Key_Tab);
    TestPlatform().ProcessEvents();
    EXPECT_EQ(form->ActiveControl(), &form->txtRazao);
    // Qt can move the focus to the clicked box by itself, before the model has refused. The widget
    // focus checked below must therefore be back on txtRazao, not just the model's active control.
    QTest::mouseClick(WidgetOf(form->mskCnpj), Qt::LeftButton);
    TestPlatform().ProcessEvents();
    EXPECT_EQ(form->ActiveControl(), &form->txtRazao);
    EXPECT_EQ(QApplication::focusWidget(), razao);

    refuse = false;
    QTest::keyClick(razao, Qt::Key_Tab);
    TestPlatform().ProcessEvents();
    EXPECT_EQ(form->ActiveControl(), &form->cboTipo);
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf(form->cboTipo));
    // The same key with Shift goes backwards, from cboTipo to the control before it.
    QTest::keyClick(WidgetOf(form->cboTipo), Qt::Key_Tab, Qt::ShiftModifier);
    TestPlatform().ProcessEvents();
    EXPECT_EQ(form->ActiveControl(), &form->txtRazao);
}

// A real click puts the caret where it lands and the key typed goes in
// there; a real Tab selects the whole text and the key replaces it.
TEST_F(InputTest, AClickTypesWhereItLandsATabReplacesTheText) {
    auto form = ui::New<SampleForm>();
    form->txtRazao.SetText("0,00");
    ShowAndWait(*form);
    auto* razao = qobject_cast<QLineEdit*>(WidgetOf(form->txtRazao));
    ASSERT_NE(razao, nullptr);
    // The click below must be what brings the focus, so the box may not have it already.
    ASSERT_NE(form->ActiveControl(), &form->txtRazao);
    // Types, lets the events run, checks that widget and model agree, and returns the model's text
    // for the caller to compare.
    auto type = [&](const char* text) {
        TypeText(razao, QString::fromLatin1(text));
        TestPlatform().ProcessEvents();
        EXPECT_EQ(razao->text(), QString::fromStdString(form->txtRazao.Text()));
        return form->txtRazao.Text();
    };
    auto tab = [&](QWidget* from, Qt::KeyboardModifiers shift = Qt::NoModifier) {
        QTest::keyClick(from, Qt::Key_Tab, shift);
        TestPlatform().ProcessEvents();
    };
    // Where the caret stands between "0," and "00" (asked of the widget
    // alone; the model's caret is not moved by this).
    razao->setCursorPosition(2);
    const QPoint between = razao->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    // Puts the widget's caret back to the start, so that a caret between "0," and "00" can only
    // come from the click.
    razao->setCursorPosition(0);
    QTest::mouseClick(razao, Qt::LeftButton, {}, between);
    TestPlatform().ProcessEvents();
    ASSERT_EQ(form->ActiveControl(), &form->txtRazao);
    // The 5 goes in after the comma: "0," + "5" + "00". With the whole text selected it would be
    // "5", and with the caret at the start "50,00".
    EXPECT_EQ(type("5"), "0,500");

    // Restores the text and leaves the box, so that the next entry is by keyboard.
    form->txtRazao.SetText("0,00");
    tab(razao);
    ASSERT_EQ(form->ActiveControl(), &form->cboTipo);
    tab(WidgetOf(form->cboTipo), Qt::ShiftModifier);
    ASSERT_EQ(form->ActiveControl(), &form->txtRazao);
    EXPECT_EQ(razao->selectedText(), QStringLiteral("0,00"));
    // Left, the box shows no selection (the platform's edit hid it), also
    // when code changes the box afterwards.
    tab(razao);
    // A change by code makes the widget update while it lacks the focus; the update must not bring
    // the hidden selection back.
    form->txtRazao.SetBackColor(ui::vbYellow);
    TestPlatform().ProcessEvents();
    EXPECT_FALSE(razao->hasSelectedText());
    tab(WidgetOf(form->cboTipo), Qt::ShiftModifier);
    EXPECT_EQ(razao->selectedText(), QStringLiteral("0,00"));
    EXPECT_EQ(type("5"), "5");

    // A box whose GotFocus selects its text keeps that selection under the
    // click, as in the headless driver.
    form->txtRazao.SetText("0,00");
    form->txtRazao.GotFocus = [&] { form->txtRazao.SelectAll(); };
    // The box has to lose the focus first, or the next click would raise no GotFocus. The point in
    // between still fits because the text is "0,00" again.
    QTest::mouseClick(WidgetOf(form->cboTipo), Qt::LeftButton);
    QTest::mouseClick(razao, Qt::LeftButton, {}, between);
    TestPlatform().ProcessEvents();
    ASSERT_EQ(form->ActiveControl(), &form->txtRazao);
    // The selection made in GotFocus survives the click, so 7 replaces the text; a caret set by
    // the click would give "0,700".
    EXPECT_EQ(type("7"), "7");
}

TEST_F(InputTest, ClosingTheWindowAsksTheForm) {
    struct Closing : SampleForm {
        // A nonzero value cancels the unload, so the first close is refused and the second, after
        // it is set to 0, goes through.
        int refuse = 1;
        void Form_QueryUnload(int& cancel, int mode) override {
            events.push_back("QueryUnload " + std::to_string(mode));
            cancel = refuse;
        }
    };
    auto form = ui::New<Closing>();
    QWidget& window = ShowAndWait(*form);
    form->events.clear();
    // close() sends the widget a close event, so the form is asked before the window goes.
    window.close();
    TestPlatform().ProcessEvents();
    EXPECT_TRUE(form->IsLoaded());
    EXPECT_TRUE(window.isVisible());
    form->refuse = 0;
    window.close();
    TestPlatform().ProcessEvents();
    EXPECT_FALSE(form->IsLoaded());
    EXPECT_EQ(WindowOf(*form), nullptr);
    // One entry for each close: the form is asked once per attempt, with mode 0 both times, and
    // refusing does not change how the next attempt is asked.
    EXPECT_EQ(form->events, (std::vector<std::string>{"QueryUnload 0", "QueryUnload 0"}));
}

TEST_F(InputTest, AnErrorEscapingAHandlerIsReportedAndTheScreenGoesOn) {
    auto form = ui::New<SampleForm>();
    ShowAndWait(*form);
    form->cmdSalvar.Click = [] { rt::Raise(13); };
    QTest::mouseClick(WidgetOf(form->cmdSalvar), Qt::LeftButton);
    TestPlatform().ProcessEvents();
    // An ASSERT, since front() on an empty list would be undefined.
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors().front().number, 13);
    Errors().clear();
    EXPECT_TRUE(form->IsLoaded());
    // A second input on another control shows that events still reach the model after the error.
    QTest::mouseClick(WidgetOf(form->chkInativo), Qt::LeftButton);
    EXPECT_EQ(form->chkInativo.Value(), ui::vbChecked);
}

TEST_F(InputTest, WithoutAHandlerTheEscapedErrorIsShownInACriticalBox) {
    auto form = ui::New<SampleForm>();
    ShowAndWait(*form);
    form->cmdSalvar.Click = [] { rt::Raise(91); };
    // With a null handler the platform shows the error in a message box. The handler in place
    // before is returned and must be put back.
    auto previous = TestPlatform().SetErrorHandler(nullptr);
    QString text;
    // Set up before the click, because the modal box keeps the click from returning until it is
    // closed. The text is copied inside, as the box is not there to ask afterwards.
    WhenModal([&](QWidget& w) {
        auto* box = qobject_cast<QMessageBox*>(&w);
        ASSERT_NE(box, nullptr);
        text = box->text();
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        // Pressing the buttons closes the box and lets the click below return.
        for (QAbstractButton* b : box->buttons()) b->click();
    });
    QTest::mouseClick(WidgetOf(form->cmdSalvar), Qt::LeftButton);
    TestPlatform().SetErrorHandler(previous);
    // Only the start, with the error number, is compared; the description after the colon is left
    // open.
    EXPECT_TRUE(text.startsWith(QString::fromUtf8("Erro em tempo de execução '91':"))) << text.toStdString();
    EXPECT_TRUE(form->IsLoaded());
}

} // namespace
} // namespace uiqt::testing

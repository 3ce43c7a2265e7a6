// The controls' own rules: values set by code raising their events, masks,
// date boxes, lists, timers on the virtual clock, pickers and the change
// reports a rendering follows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <rt/Date.h>
#include <rt/Error.h>
#include <rt/testing/ErrorNumber.h>
#include <rt/MessageLoop.h>
#include <rt/Strings.h>
#include <ui/Controls.h>
#include <ui/Input.h>
#include <ui/testing/GTestScreens.h>

namespace {

// Exercises the controls on one form through setters, simulated user actions and a virtual clock,
// then checks values, events and error numbers. Handlers assigned by a test count or record calls,
// which shows both whether an event fired and in what order. Controls placed in a frame or on a
// tab page name a container that is declared above them, because members are constructed in
// declaration order. A fixture shows a fresh form for each test, and its screens object also
// supplies the scripted answers and the clock that moves the timers.
class Painel : public ui::Form {
public:
    Painel() : Form("painel", "Teste") { SetCaption("Painel"); }
    ui::CheckBox chkInativo{this, "chkInativo"};
    ui::ComboBox cboTipo{this, "cboTipo"};
    ui::ListBox lstFiltros{this, "lstFiltros"};
    ui::Frame fraA{this, "fraA"};
    ui::OptionButton optA1{this, "optA1", fraA};
    ui::OptionButton optA2{this, "optA2", fraA};
    ui::OptionButton optForm{this, "optForm"};
    ui::TextBox txt{this, "txt"};
    ui::MaskEdBox msk{this, "msk"};
    ui::DateBox dtb{this, "dtb"};
    ui::DatePicker dtp{this, "dtp"};
    ui::CheckListBox clb{this, "clb"};
    ui::TabStrip SSTab1{this, "SSTab1"};
    ui::TextBox txtPagina1{this, "txtPagina1", SSTab1.Page(1)};
    ui::Toolbar Toolbar1{this, "Toolbar1"};
    ui::ContextMenu mnuGrid{this, "mnuGrid"};
    ui::ProgressBar pb{this, "pb"};
    ui::Timer tmr{this, "tmr"};
    ui::ImageList ils{this, "ils"};
    ui::PictureBox picLogo{this, "picLogo"};
    ui::CodePicker selCfop{this, "selCfop"};
};

class Controls : public ::testing::Test {
protected:
    void SetUp() override {
        p = ui::New<Painel>();
        p->Show();
    }
    // Has to outlive the form. Members are destroyed from the last to the first, so p is released
    // before the screens.
    ui::test::ScreensGuard screens;
    std::shared_ptr<Painel> p;
};

TEST_F(Controls, CheckBoxValueSetByCodeFiresClickLikeAUserClick) {
    int clicks = 0;
    p->chkInativo.Click = [&] { ++clicks; };
    p->chkInativo.SetValue(ui::vbChecked);
    EXPECT_EQ(clicks, 1);
    // Setting the value it already has raises nothing, so a handler that sets the same value again
    // does not run in a loop.
    p->chkInativo.SetValue(ui::vbChecked);
    EXPECT_EQ(clicks, 1) << "no change, no Click";
    ui::user::Click(p->chkInativo);
    EXPECT_EQ(p->chkInativo.Value(), ui::vbUnchecked);
    EXPECT_EQ(clicks, 2);
    // 3 is no check box state; error 380 is the invalid property value.
    EXPECT_EQ(rt::test::ErrorNumberOf([&] { p->chkInativo.SetValue(3); }), 380);
}

TEST_F(Controls, SpaceTogglesTheFocusedCheckBoxAndTicksTheCurrentListItem) {
    int clicks = 0;
    p->chkInativo.Click = [&] { ++clicks; };
    p->chkInativo.SetFocus();
    ui::user::Keystroke(*p, ui::vbKeySpace);
    EXPECT_EQ(p->chkInativo.Value(), ui::vbChecked);
    EXPECT_EQ(clicks, 1);
    ui::user::Keystroke(*p, ui::vbKeyReturn);
    EXPECT_EQ(p->chkInativo.Value(), ui::vbChecked) << "Enter is no click on a check box";

    p->clb.AddItem("Ativos", "A");
    p->clb.AddItem("Inativos", "I");
    // Space acts on the current item, so the index must be set first. With index 1 the second item
    // is ticked and the first stays as it was.
    p->clb.SetListIndex(1);
    p->clb.SetFocus();
    ui::user::Keystroke(*p, ui::vbKeySpace);
    EXPECT_FALSE(p->clb.Checked(0));
    EXPECT_TRUE(p->clb.Checked(1));
}

TEST_F(Controls, ComboListIndexSetByCodeFiresClickAndChange) {
    std::vector<std::string> events;
    // The handler reads Text while Click runs. The recorded "Click 2 - Jurídica" shows that the
    // new entry is in place before the event, and that Change follows Click.
    p->cboTipo.Click = [&] { events.push_back("Click " + p->cboTipo.Text()); };
    p->cboTipo.Change = [&] { events.push_back("Change"); };
    p->cboTipo.SetStyle(ui::ComboStyle::DropDownList);
    p->cboTipo.AddItem("1 - Física");
    // NewIndex is the position of the entry just added, so the data has to be set before the next
    // AddItem moves it on.
    p->cboTipo.SetItemData(p->cboTipo.NewIndex(), 1);
    p->cboTipo.AddItem("2 - Jurídica");
    p->cboTipo.SetItemData(p->cboTipo.NewIndex(), 2);
    p->cboTipo.SetListIndex(1);
    EXPECT_EQ(events, (std::vector<std::string>{"Click 2 - Jurídica", "Change"}));
    p->cboTipo.SetListIndex(1);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(p->cboTipo.ItemData(p->cboTipo.ListIndex()), 2);
    // The way back from data to position: data 1 was given to the entry at 0.
    EXPECT_EQ(p->cboTipo.IndexOfItemData(1), 0);
    // A drop-down list takes only its own entries as text.
    EXPECT_EQ(rt::test::ErrorNumberOf([&] { p->cboTipo.SetText("3 - Outro"); }), 383);
    // A text that matches an entry selects it, which moves the index from 1 back to 0.
    p->cboTipo.SetText("1 - Física");
    EXPECT_EQ(p->cboTipo.ListIndex(), 0);
    // With two entries the last index is 1. Selecting 2 raises 380, reading the data of 5 raises
    // 381, while reading the text of 9 just gives an empty string.
    EXPECT_EQ(rt::test::ErrorNumberOf([&] { p->cboTipo.SetListIndex(2); }), 380);
    EXPECT_EQ(rt::test::ErrorNumberOf([&] { (void)p->cboTipo.ItemData(5); }), 381);
    EXPECT_EQ(p->cboTipo.List(9), "");
    p->cboTipo.Clear();
    EXPECT_EQ(p->cboTipo.ListIndex(), -1);
    EXPECT_EQ(p->cboTipo.Text(), "");
}

TEST_F(Controls, EditableComboTakesTypedTextAndUserChoice) {
    p->cboTipo.AddItem("RUA");
    p->cboTipo.AddItem("AVENIDA");
    int drops = 0;
    p->cboTipo.DropDown = [&] { ++drops; };
    // Choosing as a user opens the list and closes it again, hence one DropDown event and a list
    // that is no longer dropped.
    ui::user::ChooseItem(p->cboTipo, "AVENIDA");
    EXPECT_EQ(p->cboTipo.Text(), "AVENIDA");
    EXPECT_EQ(drops, 1);
    EXPECT_FALSE(p->cboTipo.DroppedDown());
    p->cboTipo.SetText("TRAVESSA");
    // In the editable style any text is accepted; one that is no entry leaves no index selected.
    EXPECT_EQ(p->cboTipo.ListIndex(), -1);
    p->cboTipo.ShowDropDown();
    EXPECT_TRUE(p->cboTipo.DroppedDown());
    EXPECT_EQ(drops, 2);
    p->cboTipo.SetText("");
    ui::user::Type(p->cboTipo, "RUA");
    EXPECT_EQ(p->cboTipo.Text(), "RUA");
    EXPECT_EQ(p->cboTipo.ListIndex(), 0) << "the typed text is an entry";
    // In a drop-down list a typed letter picks the next entry starting with it.
    p->cboTipo.SetStyle(ui::ComboStyle::DropDownList);
    // The lower-case letter finds "AVENIDA", so the match ignores case. The current entry was
    // "RUA", from the typing above.
    ui::user::Type(p->cboTipo, "a");
    EXPECT_EQ(p->cboTipo.Text(), "AVENIDA");
}

TEST_F(Controls, SortedListInsertsInOrderAndRemovingKeepsTheChoice) {
    p->lstFiltros.SetSorted(true);
    for (const char* s : {"30 - BETA", "12 - ALFA", "20 - GAMA"}) p->lstFiltros.AddItem(s);
    EXPECT_EQ(p->lstFiltros.List(0), "12 - ALFA");
    // "20 - GAMA" came last and went between 12 and 30, so NewIndex gives its sorted position, 1,
    // not the end of the list.
    EXPECT_EQ(p->lstFiltros.NewIndex(), 1);
    p->lstFiltros.SetListIndex(2);
    // The chosen "30 - BETA" moves from 2 to 1 when the first entry goes, and the index follows
    // it. Removing the chosen entry itself, below, leaves -1.
    p->lstFiltros.RemoveItem(0);
    EXPECT_EQ(p->lstFiltros.ListIndex(), 1);
    EXPECT_EQ(p->lstFiltros.Text(), "30 - BETA");
    p->lstFiltros.RemoveItem(1);
    EXPECT_EQ(p->lstFiltros.ListIndex(), -1);
}

TEST_F(Controls, OptionButtonsExcludeEachOtherPerContainerAndFireClickFromCode) {
    int clicks = 0;
    p->optA2.Click = [&] { ++clicks; };
    p->optForm.SetValue(true);
    p->optA1.SetValue(true);
    // Turning optA2 on turns optA1 off, since both are in fraA. optForm sits directly on the form
    // and belongs to another group. The one click counted is optA2's own.
    p->optA2.SetValue(true);
    EXPECT_FALSE(p->optA1.Value());
    EXPECT_TRUE(p->optForm.Value()) << "another container: left alone";
    EXPECT_EQ(clicks, 1);
    ui::user::Click(p->optA1);
    EXPECT_TRUE(p->optA1.Value());
    EXPECT_FALSE(p->optA2.Value());
}

TEST_F(Controls, TextBoxTypingHonoursLockedMaxLengthCaseAndDigits) {
    p->txt.SetMaxLength(4);
    p->txt.SetCase(ui::CharCase::Upper);
    // The limit counts characters, not UTF-8 bytes: "AÇÃO" is 4 characters but 6 bytes, and the
    // "!" would be the fifth.
    ui::user::Type(p->txt, "ação!");
    EXPECT_EQ(p->txt.Text(), "AÇÃO") << "upper case, stopped at 4 characters";
    // Code can set the text whatever the typing rules are; this empties the box so that the limit
    // of 4 doesn't stop the next digits.
    p->txt.SetText("");
    p->txt.SetDigitsOnly(true);
    ui::user::Type(p->txt, "1a2");
    EXPECT_EQ(p->txt.Text(), "12");
    // PressKey takes the form and acts on its focused control, here the text box that was just
    // typed into.
    ui::user::PressKey(*p, ui::vbKeyBack);
    EXPECT_EQ(p->txt.Text(), "1");
    p->txt.SetLocked(true);
    ui::user::Type(p->txt, "9");
    EXPECT_EQ(p->txt.Text(), "1");
    p->txt.SetLocked(false);
    p->txt.SetText("123");
    p->txt.SelectAll();
    ui::user::Type(p->txt, "7");
    EXPECT_EQ(p->txt.Text(), "7") << "typing replaces the selection";
}

TEST_F(Controls, TextSetByCodeFiresChangeOnlyWhenItDiffers) {
    int changes = 0;
    p->txt.Change = [&] { ++changes; };
    p->txt.SetText("a");
    p->txt.SetText("a");
    p->txt.SetSelStart(1);
    // With the caret at 1 and nothing selected, "b" is inserted after "a". That is the second
    // change; the repeated SetText("a") counted for none.
    p->txt.SetSelText("b");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(p->txt.Text(), "ab");
}

// text is the whole entry with literals and "_" for empty places; clip holds just the characters
// that fill places.
struct MaskCase {
    const char* mask;
    const char* input;
    const char* text;
    const char* clip;
};

class MaskText : public Controls, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(MaskText, FillsThePlacesAndSkipsLiterals) {
    const MaskCase& c = GetParam();
    p->msk.SetMask(c.mask);
    p->msk.SetText(c.input);
    EXPECT_EQ(p->msk.Text(), c.text);
    EXPECT_EQ(p->msk.ClipText(), c.clip);
}

INSTANTIATE_TEST_SUITE_P(
    Masks, MaskText,
    ::testing::Values(MaskCase{"##.###-###", "", "__.___-___", ""},
                      MaskCase{"##.###-###", "12345678", "12.345-678", "12345678"},
                      MaskCase{"##.###-###", "12.345-678", "12.345-678", "12345678"},
                      MaskCase{"###.###.###-##", "123.456", "123.456.___-__", "123456"},
                      MaskCase{"(###)#####-####", "00000000000", "(000)00000-000_", "00000000000"},
                      MaskCase{"##/##/#### ##:##:##", "__/__/____ __:__:__", "__/__/____ __:__:__", ""},
                      MaskCase{">?\?-####", "ab-1234", "AB-1234", "AB1234"}));

TEST_F(Controls, MaskRefusesCharactersWithoutAPlace) {
    p->msk.SetMask("###.###.###-##");
    p->msk.SetText("111");
    EXPECT_EQ(rt::test::ErrorNumberOf([&] { p->msk.SetText("12A"); }), 380);
    // Twelve digits for eleven places. The whole text is refused rather than cut, and the earlier
    // "111" stays.
    EXPECT_EQ(rt::test::ErrorNumberOf([&] { p->msk.SetText("123456789012"); }), 380);
    EXPECT_EQ(p->msk.ClipText(), "111") << "a refused text changes nothing";
    p->msk.SetMask(">?\?-####");
    p->msk.SetText("ab1234");
    EXPECT_EQ(p->msk.Text(), "AB-1234");
}

// The person-type switch: keep the digits, change the mask, put them back.
TEST_F(Controls, MaskChangeKeepsTheDigits) {
    p->msk.SetMask("##.###.###/####-##");
    p->msk.SetText("12345678901");
    // The 11 digits are put into the new mask from the left, whatever literals stood between them
    // before: 14 places become 11 and all are filled.
    p->msk.SetMask("###.###.###-##");
    EXPECT_EQ(p->msk.Text(), "123.456.789-01");
    p->msk.SetMask("(###)#####-####");
    p->msk.SetText("01134567890");
    p->msk.SetMask("(###)####-####");
    // Under the 12-place mask the number read "(011)34567-890_". The narrower mask has exactly 11
    // places, so the digits after the bracket regroup to 3456-7890.
    EXPECT_EQ(p->msk.Text(), "(011)3456-7890");
    // Without a mask the text is the bare digits, with no literals or blanks.
    p->msk.SetMask("");
    EXPECT_EQ(p->msk.Text(), "01134567890");
    p->msk.SetText(" ");
    // The lone blank set without a mask counts as no entry, so the new mask starts with its places
    // empty.
    p->msk.SetMask("##.###.###/####-##");
    EXPECT_EQ(p->msk.Text(), "__.___.___/____-__");
}

TEST_F(Controls, MaskTypingFillsPlacesAndBackspaceClearsThem) {
    p->msk.SetMask("##.###-###");
    // The "a" has no place and is passed over. The 3 skips the literal point and lands at position
    // 3, which leaves the caret at 4.
    ui::user::Type(p->msk, "12a3");
    EXPECT_EQ(p->msk.Text(), "12.3__-___");
    EXPECT_EQ(p->msk.SelStart(), 4);
    // Backspace empties the place but keeps the mask's shape.
    ui::user::PressKey(*p, ui::vbKeyBack);
    EXPECT_EQ(p->msk.Text(), "12.___-___");
}

TEST_F(Controls, DateBoxEmptyTextAndValue) {
    EXPECT_EQ(p->dtb.Text(), ui::DateBox::EmptyText);
    EXPECT_TRUE(p->dtb.Value().IsNull());
    p->dtb.SetValue(rt::Variant(rt::DateSerial(2024, 2, 29)));
    EXPECT_EQ(p->dtb.Text(), "29/02/2024");
    EXPECT_EQ(p->dtb.Value().ToDate(), rt::DateSerial(2024, 2, 29));
    // The text has the form of a date, but February 2024 ends on the 29th, so the value is Null.
    p->dtb.SetText("31/02/2024");
    EXPECT_TRUE(p->dtb.Value().IsNull()) << "no such day";
    p->dtb.SetText("3102");
    // Digits typed without separators are spread over day and month; the missing year stays as
    // four blanks.
    EXPECT_EQ(p->dtb.Text(), "31/02/    ");
    p->dtb.SetValue(rt::Variant::Null());
    EXPECT_EQ(p->dtb.Text(), "  /  /    ");
}

TEST_F(Controls, DatePickerRangeNullAndText) {
    p->dtp.SetValue(rt::Variant(rt::DateSerial(2024, 5, 10)));
    EXPECT_EQ(p->dtp.Text(), "10/05/2024");
    EXPECT_EQ(rt::test::ErrorNumberOf([&] { p->dtp.SetValue(rt::Variant::Null()); }), 380) << "Null needs the check box";
    p->dtp.SetShowCheckBox(true);
    p->dtp.SetValue(rt::Variant::Null());
    EXPECT_EQ(p->dtp.Text(), ui::DatePicker::EmptyText);
    p->dtp.SetRange(rt::DateSerial(2024, 1, 1), rt::DateSerial(2024, 12, 31));
    // The first day after the range raises 35775, a different number from the 380 for a Null that
    // isn't allowed.
    EXPECT_EQ(rt::test::ErrorNumberOf([&] { p->dtp.SetValue(rt::Variant(rt::DateSerial(2025, 1, 1))); }), 35775);
}

TEST_F(Controls, CheckListItemsByKeyWithItemCheck) {
    std::vector<int> checks;
    p->clb.ItemCheck = [&](int i) { checks.push_back(i); };
    p->clb.AddItem("Loja 1", "L1");
    p->clb.AddItem("Loja 2", "L2", true);
    // Keys are compared without regard to case, so "l1" clashes with "L1" and raises 457.
    EXPECT_EQ(rt::test::ErrorNumberOf([&] { p->clb.AddItem("Outra", "l1"); }), 457);
    p->clb.SetCheckedByKey("l1", true);
    ui::user::CheckItem(p->clb, 1, false);
    // The 0 comes from ticking by key in code, the 1 from the user's untick. Adding "Loja 2"
    // already ticked raised no ItemCheck.
    EXPECT_EQ(checks, (std::vector<int>{0, 1}));
    EXPECT_TRUE(p->clb.CheckedByKey("L1"));
    EXPECT_FALSE(p->clb.Checked(1));
}

TEST_F(Controls, TabStripShowsOnlyTheCurrentPagesControls) {
    p->SSTab1.AddTab("Dados Principais");
    p->SSTab1.AddTab("Dados Adicionais");
    std::vector<int> previous;
    p->SSTab1.TabClick = [&](int prev) { previous.push_back(prev); };
    EXPECT_FALSE(p->txtPagina1.EffectiveVisible());
    // A control on a page that is not shown can't take the focus and raises error 5. After
    // SetTab(1) the same call works.
    EXPECT_EQ(rt::test::ErrorNumberOf([&] { p->txtPagina1.SetFocus(); }), 5);
    p->SSTab1.SetTab(1);
    EXPECT_TRUE(p->txtPagina1.EffectiveVisible());
    p->txtPagina1.SetFocus();
    int lost = 0;
    p->txtPagina1.LostFocus = [&] { ++lost; };
    p->SSTab1.SetTab(0);
    // TabClick gets the page that was left, not the one shown: 0 when going to 1, then 1 when
    // going back to 0.
    EXPECT_EQ(previous, (std::vector<int>{0, 1}));
    EXPECT_TRUE(p->SSTab1.HasFocus()) << "the focus left the hidden page for the strip";
    EXPECT_EQ(lost, 1);
    ui::user::SelectTab(p->SSTab1, 1);
    EXPECT_EQ(previous, (std::vector<int>{0, 1, 0}));
}

TEST_F(Controls, NestedTabStripsAndHiddenFramesHideWhatTheyHold) {
    // These locals join a form that is already shown. They are destroyed at the end of the test,
    // before the fixture lets go of the form they belong to.
    ui::TabStrip interna{p.get(), "interna", p->SSTab1.Page(1)};
    ui::Frame fra{p.get(), "fra", interna.Page(1)};
    ui::TextBox txtFundo{p.get(), "txtFundo", fra};
    // Page(1) was named as a container before the tabs existed. With two tabs on both strips, page
    // 0 is current and page 1 hidden.
    for (auto* t : {&p->SSTab1, &interna}) t->AddTab("A"), t->AddTab("B");
    auto shown = [&] { return txtFundo.EffectiveVisible(); };
    EXPECT_FALSE(shown());
    interna.SetTab(1);
    EXPECT_FALSE(shown()) << "the outer strip still shows page 0";
    p->SSTab1.SetTab(1);
    EXPECT_TRUE(shown());
    fra.SetVisible(false);
    EXPECT_FALSE(shown());
    // Visible is the control's own setting and stays true; EffectiveVisible also takes in the
    // frame and both strips around it.
    EXPECT_TRUE(txtFundo.Visible());
}

TEST_F(Controls, ToolbarButtonsByCaptionWithBlanksIgnored) {
    std::vector<std::string> clicked;
    p->Toolbar1.ButtonClick = [&](ui::ToolbarButton& b) { clicked.push_back(b.Caption()); };
    p->Toolbar1.AddButton("Limpa Tela", "limpa");
    p->Toolbar1.AddSeparator();
    p->Toolbar1.AddButton("Sair");
    // Buttons count from 1, and the separator takes position 2, which makes "Sair" number 3 and 4
    // the first index out of range.
    EXPECT_EQ(p->Toolbar1.ButtonByCaption("LimpaTela"), &p->Toolbar1.Button(1));
    ui::user::ClickButton(p->Toolbar1, "Limpa Tela");
    p->Toolbar1.Button(3).SetEnabled(false);
    // The button is disabled, so the click reaches no handler and the list keeps its single entry.
    ui::user::ClickButton(p->Toolbar1, "Sair");
    EXPECT_EQ(clicked, (std::vector<std::string>{"Limpa Tela"}));
    EXPECT_EQ(rt::test::ErrorNumberOf([&] { p->Toolbar1.Button(4); }), 9);
}

TEST_F(Controls, ContextMenuPopupRunsTheScriptedChoice) {
    p->mnuGrid.AddItem("&Analisa Produto");
    p->mnuGrid.AddItem("Excluir");
    std::vector<int> chosen;
    p->mnuGrid.ItemClick = [&](int i) { chosen.push_back(i); };
    // The answers are used up in order, one for each Popup. The first names the item without its
    // "&" and yields index 0; the empty one closes the menu with no choice, so ItemClick stays
    // silent.
    screens->ExpectPopup("mnuGrid", "Analisa Produto").ExpectPopup("mnuGrid", "");
    p->mnuGrid.Popup();
    p->mnuGrid.Popup();
    EXPECT_EQ(chosen, (std::vector<int>{0}));
}

TEST_F(Controls, ProgressBarRefusesValuesOutsideItsRange) {
    p->pb.SetMax(10);
    p->pb.SetValue(10);
    // The maximum itself is allowed and 11 is not. The refused value leaves the bar at 10.
    EXPECT_EQ(rt::test::ErrorNumberOf([&] { p->pb.SetValue(11); }), 380);
    EXPECT_EQ(p->pb.Value(), 10);
}

TEST_F(Controls, ImageListPositionsFromOneAndUnknownKeyRaises) {
    p->ils.Add("CHECK");
    p->ils.Add("UNCHECK");
    // Positions count from 1 and keys ignore case, so "uncheck" finds the second image. An unknown
    // key raises 35601, a key already present 35602.
    EXPECT_EQ(p->ils.Index("uncheck"), 2);
    EXPECT_EQ(rt::test::ErrorNumberOf([&] { p->ils.Index("CHECKHEADER"); }), 35601);
    EXPECT_EQ(rt::test::ErrorNumberOf([&] { p->ils.Add("CHECK"); }), 35602);
}

TEST_F(Controls, PictureLoadsExistingFilesOnly) {
    EXPECT_EQ(rt::test::ErrorNumberOf([&] { p->picLogo.LoadPicture("/nao/existe/logo.jpg"); }), 53);
    // This file exists on Linux but holds no image, so the call checks that the file is there, not
    // what it contains.
    p->picLogo.LoadPicture("/proc/self/status");
    EXPECT_EQ(p->picLogo.Picture(), "/proc/self/status");
    p->picLogo.ClearPicture();
    EXPECT_EQ(p->picLogo.Picture(), "");
}

TEST_F(Controls, TimerTicksOnTheVirtualClock) {
    screens->StartClock(rt::DateSerial(2024, 3, 1));
    int ticks = 0;
    p->tmr.Tick = [&] { ++ticks; };
    p->tmr.SetInterval(1000);
    screens->Advance(999);
    // One millisecond short of the interval nothing ticks; the next one brings the tick.
    EXPECT_EQ(ticks, 0);
    screens->Advance(1);
    EXPECT_EQ(ticks, 1);
    screens->Advance(3000);
    EXPECT_EQ(ticks, 4) << "each interval ticks once on the virtual clock";
    p->tmr.SetEnabled(false);
    screens->Advance(5000);
    EXPECT_EQ(ticks, 4);
    // The wait starts over on enabling, so the 500 ms below are half an interval and the earlier
    // 5000 ms count for nothing.
    p->tmr.SetEnabled(true);  // a new interval from now
    screens->Advance(500);
    EXPECT_EQ(ticks, 4);
    p->Unload();
    screens->Advance(5000);
    EXPECT_EQ(ticks, 4) << "an unloaded form's timer stays still";
}

// A splash screen closes itself from its timer, the only thing that holds
// it being the open-forms registry: it goes away with its timer, and the
// clock goes on without it.
TEST_F(Controls, TimerThatUnloadsItsOwnFormEndsWithIt) {
    screens->StartClock(rt::DateSerial(2024, 3, 1));
    std::weak_ptr<Painel> splash;
    int ticks = 0;
    {
        auto s = ui::New<Painel>();
        s->tmr.SetInterval(100);
        // The handler captures a plain pointer. Capturing s would make the form own a reference to
        // itself, and the weak pointer would never expire.
        s->tmr.Tick = [&ticks, f = s.get()] {
            ++ticks;
            f->Unload();
        };
        s->Show();
        splash = s;
    }
    // Both timers fall due at 100 ms, so the splash goes away in the middle of a round that still
    // has this one to run. Over 1000 ms this timer must tick 10 times.
    p->tmr.SetInterval(100);  // due at the same moments as the splash
    int others = 0;
    p->tmr.Tick = [&] { ++others; };
    screens->Advance(1000);
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(splash.expired());
    EXPECT_EQ(others, 10);
}

// A long loop yields through the value layer, where the 30 ms progress timer
// moves its bar.
TEST_F(Controls, DoEventsRunsDueTimersForTheProgressBar) {
    screens->StartClock(rt::DateSerial(2024, 3, 1));
    p->tmr.SetInterval(30);
    int counter = 0;
    // The handler reads counter by reference when it ticks, so the bar shows the count at that
    // moment.
    p->tmr.Tick = [&] { p->pb.SetValue(counter); };
    for (counter = 1; counter <= 10; ++counter) {
        screens->Advance(0);  // no time passes: nothing is due
        rt::DoEvents();
    }
    EXPECT_EQ(p->pb.Value(), 0);
    // Moving the clock on by one second makes the 30 ms timer overdue, yet it ticks only inside
    // DoEvents, after counter has become 7.
    rt::ScopedClock later(rt::DateAdd("s", 1, screens->Now()));
    counter = 7;
    rt::DoEvents();
    EXPECT_EQ(p->pb.Value(), 7);
}

TEST_F(Controls, PickersTakeScriptedChoices) {
    std::vector<std::string> changes;
    p->selCfop.SetTabela(23);
    p->selCfop.Change = [&] { changes.push_back(p->selCfop.Codigo()); };
    ui::user::ChooseCode(p->selCfop, "5102");
    p->selCfop.Limpar();
    // Clearing counts as a change too, and the handler already sees the empty code.
    EXPECT_EQ(changes, (std::vector<std::string>{"5102", ""}));
    screens->ExpectCertificate("0A1B2C");
    EXPECT_EQ(ui::PickCertificate(), "0A1B2C");
}

// The shared procedures reach controls by property name: highlighting any
// field, testing whether a control can take the focus.
TEST_F(Controls, PropertiesByNameReachEveryKindThatPublishesThem) {
    p->msk.SetMask("##.###-###");
    p->msk.SetText("12345678");
    for (ui::Control* c : {static_cast<ui::Control*>(&p->txt), static_cast<ui::Control*>(&p->msk)}) {
        c->SetProperty("BackColor", rt::Variant(ui::RGB(239, 246, 254)));
        // Property names ignore case. The start is set before the length, so the selection covers
        // the text from its first character.
        c->SetProperty("selstart", rt::Variant(0));
        // rt::Len gives the length in characters. For the masked box that is 10, literals
        // included, which is why SelText returns "12.345-678".
        c->SetProperty("SelLength", rt::Variant(rt::Len(c->Property("Text").ToString())));
        EXPECT_EQ(c->Property("BackColor").ToLong(), ui::RGB(239, 246, 254)) << c->Name();
    }
    EXPECT_EQ(p->msk.SelText(), "12.345-678");
    p->chkInativo.SetProperty("Value", rt::Variant(1));
    EXPECT_TRUE(p->chkInativo.IsChecked());
    EXPECT_FALSE(p->tmr.HasProperty("Visible"));
    EXPECT_FALSE(p->tmr.HasProperty("TabStop"));
    EXPECT_TRUE(p->tmr.HasProperty("Enabled"));
    EXPECT_FALSE(p->fraA.HasProperty("TabStop")) << "a frame takes no focus";
    // Error 438 means that the control doesn't have the property. Writing "Name" gives the same
    // number, so a control can't be renamed this way.
    EXPECT_EQ(rt::test::ErrorNumberOf([&] { p->fraA.Property("SelStart"); }), 438);
    EXPECT_EQ(rt::test::ErrorNumberOf([&] { p->fraA.SetProperty("Name", rt::Variant("x")); }), 438);
}

TEST_F(Controls, ScreenMousePointerReachesTheHost) {
    struct Pointer : ui::HeadlessScreens {
        std::vector<int> seen;
        void MousePointerChanged(int pointer) override { seen.push_back(pointer); }
    };
    // Creating the host is all it takes to receive the calls; no other step installs it.
    Pointer host;
    ui::SetMousePointer(ui::vbHourglass);
    ui::SetMousePointer(ui::vbDefault);
    EXPECT_EQ(host.seen, (std::vector<int>{ui::vbHourglass, ui::vbDefault}));
}

// A rendering tells code changes from the user's by the origin of the report.
TEST_F(Controls, ChangeReportsCarryTheirOrigin) {
    struct Recorder : ui::FormObserver {
        std::vector<std::pair<std::string, ui::Origin>> seen;
        void PropertyChanged(ui::Form&, ui::Control* c, const ui::Change& ch) override {
            // Reports on other properties are dropped first, so the control pointer is read only
            // for a change of text.
            if (ch.prop == ui::Prop::Text) seen.emplace_back(c->Name(), ch.origin);
        }
    } recorder;
    p->AddObserver(&recorder);
    p->txt.Change = [&] { p->msk.SetText(p->txt.Text()); };  // the screen echoes into another box
    ui::user::Type(p->txt, "1");
    p->txt.SetText("");
    // The form holds a pointer to a local object, so the observer is taken off before recorder
    // goes out of scope.
    p->RemoveObserver(&recorder);
    using O = ui::Origin;
    // Typing "1" reports txt as the user's change, but the echo into msk comes from the handler
    // and counts as code, although a key press set it off. Emptying txt by code then reports both
    // boxes as code.
    EXPECT_EQ(recorder.seen, (std::vector<std::pair<std::string, O>>{
                                 {"txt", O::User}, {"msk", O::Code}, {"txt", O::Code}, {"msk", O::Code}}));
}

} // namespace

// The suite's numeric box typed in its widget, fonts and system colours
// shown, and a form drawn at once by Refresh.
#include <QAbstractItemView>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

#include <ui/Controls.h>
#include <ui/Headless.h>
#include <ui/Input.h>

#include "QtTestSupport.h"

namespace uiqt::testing {
namespace {

class MetaForm : public ui::Form {
public:
    // The handlers are set here, before Form_Load gives the boxes their first text, so loading may
    // log Change entries. Both the headless and the widget run clear events after showing the form
    // for that reason.
    MetaForm() : Form("movimento_meta") {
        SetCaption("Meta de Vendas");
        utxtValorMeta.SetMaskType(ui::TextMaskType::Numeric);
        utxtValorMeta.SetCurrencySymbol("R$ ");
        utxtQtdeCiclos.SetMaskType(ui::TextMaskType::Numeric);
        utxtValorMeta.Change = [this] { events.push_back("Change " + utxtValorMeta.Text()); };
        utxtQtdeCiclos.Change = [this] { events.push_back("Change " + utxtQtdeCiclos.Text()); };
    }
    ui::Label lblTitulo{this, "lblTitulo"};
    ui::TextBox utxtQtdeCiclos{this, "utxtQtdeCiclos"};
    ui::TextBox utxtValorMeta{this, "utxtValorMeta"};
    ui::ComboBox ucboTipo{this, "ucboTipo"};
    std::vector<std::string> events;

protected:
    // The boxes start with a formatted zero, so typing has to deal with text already there instead
    // of filling an empty box.
    void Form_Load() override {
        lblTitulo.SetCaption("Meta");
        utxtQtdeCiclos.SetText("0,00");
        utxtValorMeta.SetText("R$ 0,00");
    }
};

using MembersTest = QtScreensTest;

// Gives the Change events expected for the same two texts. Each entry holds the box's text at that
// moment, so intermediate states are compared as well as the final ones.
std::vector<std::string> HeadlessTyping() {
    ui::HeadlessScreens screens;
    auto form = ui::New<MetaForm>();
    form->Show();
    form->events.clear();
    ui::user::Type(form->utxtQtdeCiclos, "-2,25");
    ui::user::Type(form->utxtValorMeta, "R$ 10,00");
    return form->events;
}

TEST_F(MembersTest, TheNumericBoxTypesInItsWidgetAsWithoutWindows) {
    const std::vector<std::string> expected = HeadlessTyping();
    ASSERT_FALSE(expected.empty());
    auto form = ui::New<MetaForm>();
    ShowAndWait(*form);
    form->events.clear();
    auto* ciclos = qobject_cast<QLineEdit*>(WidgetOf(form->utxtQtdeCiclos));
    auto* valor = qobject_cast<QLineEdit*>(WidgetOf(form->utxtValorMeta));
    ASSERT_NE(ciclos, nullptr);
    QTest::mouseClick(ciclos, Qt::LeftButton);
    TypeText(ciclos, QStringLiteral("-2,25"));
    QTest::mouseClick(valor, Qt::LeftButton);
    // The currency symbol is typed too, and must appear once in the result although the box
    // already showed "R$ 0,00".
    TypeText(valor, QStringLiteral("R$ 10,00"));
    TestPlatform().ProcessEvents();
    EXPECT_EQ(form->events, expected);
    EXPECT_EQ(ciclos->text(), QStringLiteral("-2,25"));
    EXPECT_EQ(valor->text(), QStringLiteral("R$ 10,00"));
}

// A screen that changes a caption and goes on working without returning
// to the event loop shows the change when it calls the form's Refresh.
TEST_F(MembersTest, RefreshDrawsPendingChangesAtOnce) {
    auto form = ui::New<MetaForm>();
    ShowAndWait(*form);
    auto* titulo = qobject_cast<QLabel*>(WidgetOf(form->lblTitulo));
    form->lblTitulo.SetCaption("Calculando…");
    // The old text proves that the change is still pending. No events may be processed between
    // SetCaption and Refresh, or the last check would pass without Refresh doing anything.
    EXPECT_EQ(titulo->text(), QStringLiteral("Meta")) << "the change waits for the event loop";
    form->Refresh();
    EXPECT_EQ(titulo->text(), QString::fromUtf8("Calculando…"));
}

// Sets fonts on some controls and colours on another, so the box given only colours can show that
// its font stays the application's default.
TEST_F(MembersTest, FontsAndSystemColoursAsTheModelSetsThem) {
    auto form = ui::New<MetaForm>();
    ShowAndWait(*form);
    form->lblTitulo.SetFontName("DejaVu Serif");
    form->lblTitulo.SetFontSize(14);
    form->lblTitulo.SetFontBold(true);
    form->utxtValorMeta.SetFontSize(12);
    form->ucboTipo.SetFontSize(11);
    form->utxtQtdeCiclos.SetBackColor(ui::vbHighlight);
    form->utxtQtdeCiclos.SetForeColor(ui::vbHighlightText);
    TestPlatform().ProcessEvents();
    const QFont label = WidgetOf(form->lblTitulo)->font();
    // QFont::family gives the name that was asked for, not the font found for it, so the check
    // does not depend on the font being installed.
    EXPECT_EQ(label.family(), QStringLiteral("DejaVu Serif"));
    EXPECT_DOUBLE_EQ(label.pointSizeF(), 14);
    EXPECT_TRUE(label.bold());
    EXPECT_DOUBLE_EQ(WidgetOf(form->utxtValorMeta)->font().pointSizeF(), 12);
    EXPECT_DOUBLE_EQ(WidgetOf(form->ucboTipo)->font().pointSizeF(), 11);
    EXPECT_EQ(WidgetOf(form->utxtQtdeCiclos)->font(), QApplication::font()) << "the default font stays";
    QWidget* ciclos = WidgetOf(form->utxtQtdeCiclos);
    // The expected colours come from the running application's palette for this widget, not from
    // fixed values, so the test holds under different themes.
    const QPalette standard = QApplication::palette(ciclos);
    EXPECT_EQ(ciclos->palette().color(QPalette::Base), standard.color(QPalette::Highlight));
    EXPECT_EQ(ciclos->palette().color(QPalette::Text), standard.color(QPalette::HighlightedText));
    // Going back to the window background must bring the standard Base colour back; a highlight
    // left over from before would fail here.
    form->utxtQtdeCiclos.SetBackColor(ui::vbWindowBackground);
    TestPlatform().ProcessEvents();
    EXPECT_EQ(ciclos->palette().color(QPalette::Base), standard.color(QPalette::Base));
}

class EmissaoForm : public ui::Form {
public:
    EmissaoForm() : Form("emissao_nota") { SetCaption("Emissão"); }
    ui::MaskEdBox msk_dataEmissao{this, "msk_dataEmissao"};
    ui::TextBox txtNumero{this, "txtNumero"};

protected:
    // The text is entered with a four-digit year while the format has two digits, so the two
    // displays can be told apart: 05/03/2024 and 05/03/24.
    void Form_Load() override {
        msk_dataEmissao.SetMask("##/##/####");
        msk_dataEmissao.SetFormat("dd/mm/yy");
        msk_dataEmissao.SetText("05/03/2024");
    }
};

// A masked box shows its Format while another control has the focus and
// what was entered while it has it.
TEST_F(MembersTest, AMaskedBoxShowsItsFormatWithoutTheFocus) {
    auto form = ui::New<EmissaoForm>();
    ShowAndWait(*form);
    auto* data = qobject_cast<QLineEdit*>(WidgetOf(form->msk_dataEmissao));
    ASSERT_NE(data, nullptr);
    // Which control gets the focus first is not assumed: if it is the masked box, a click on the
    // other box takes it away before the format is checked.
    if (form->msk_dataEmissao.HasFocus()) {
        QTest::mouseClick(WidgetOf(form->txtNumero), Qt::LeftButton);
        TestPlatform().ProcessEvents();
    }
    EXPECT_EQ(data->text(), QStringLiteral("05/03/24"));
    QTest::mouseClick(data, Qt::LeftButton);
    TestPlatform().ProcessEvents();
    // The full year is back, so the short form was display only and the entered text was not cut
    // to it.
    EXPECT_EQ(data->text(), QStringLiteral("05/03/2024"));
    QTest::mouseClick(WidgetOf(form->txtNumero), Qt::LeftButton);
    TestPlatform().ProcessEvents();
    EXPECT_EQ(data->text(), QStringLiteral("05/03/24"));
}

class NaturezaForm : public ui::Form {
public:
    NaturezaForm() : Form("cadastro_natureza_receita") {
        SetCaption("Natureza da Receita");
        selNatureza.Change = [this] { events.push_back("Change " + selNatureza.Codigo()); };
        selNatureza.GotFocus = [this] { events.push_back("GotFocus"); };
    }
    ui::CodePicker selNatureza{this, "selNatureza"};
    std::vector<std::string> events;

protected:
    // Picks the table that Naturezas answers for; with another number the picker's list would be
    // empty.
    void Form_Load() override { selNatureza.SetTabela(23); }
};

// Stands in for the real source of codes, with three entries for table 23 and an empty list for
// other tables.
std::vector<ui::CodeEntry> Naturezas(int table) {
    if (table != 23) return {};
    return {{"101", "Receita isenta"}, {"102", "Receita não tributada"}, {"201", "Alíquota zero"}};
}

// Needs the code source to be set already, since it takes entry 1 of the picker's codes, which is
// "102". The test picks the same row from the drop list.
std::vector<std::string> HeadlessPick() {
    ui::HeadlessScreens screens;
    auto form = ui::New<NaturezaForm>();
    form->Show();
    form->events.clear();
    ui::user::ChooseCode(form->selNatureza, form->selNatureza.Codes()[1].code);
    return form->events;
}

// The picker's drop list offers its table's codes; a pick is the user's
// choice of that code, as without windows.
TEST_F(MembersTest, TheCodePickersDropListOffersItsTable) {
    // The source is set before either form exists, because both runs read their codes from it. The
    // earlier one is kept so that it can be put back.
    ui::CodeSource previous = ui::SetCodeSource(Naturezas);
    const std::vector<std::string> expected = HeadlessPick();
    auto form = ui::New<NaturezaForm>();
    ShowAndWait(*form);
    form->events.clear();
    auto* line = qobject_cast<QLineEdit*>(WidgetOf(form->selNatureza));
    ASSERT_NE(line, nullptr);
    ASSERT_FALSE(line->actions().isEmpty());
    // The drop button is an action inside the line edit; triggering it opens the completer's
    // popup, which may take a moment to show and is therefore polled for.
    line->actions().front()->trigger();
    QAbstractItemView* popup = line->completer()->popup();
    ASSERT_TRUE(WaitFor([&] { return popup->isVisible(); }));
    ASSERT_EQ(popup->model()->rowCount(), 3);
    EXPECT_EQ(popup->model()->index(1, 0).data().toString(), QString::fromUtf8("102 - Receita não tributada"));
    // Selecting row 1 only highlights it; Return makes the choice.
    popup->setCurrentIndex(popup->model()->index(1, 0));
    QTest::keyClick(popup, Qt::Key_Return);
    TestPlatform().ProcessEvents();
    EXPECT_EQ(form->events, expected);
    EXPECT_EQ(form->selNatureza.Codigo(), "102");
    // The list shows code and description, "102 - Receita não tributada", but the box keeps the
    // code alone.
    EXPECT_EQ(line->text(), QStringLiteral("102"));
    // The source is not tied to a form and would otherwise stay in place for the tests that run
    // after this one.
    ui::SetCodeSource(std::move(previous));
}

} // namespace
} // namespace uiqt::testing

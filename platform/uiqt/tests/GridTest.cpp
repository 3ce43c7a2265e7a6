// The grid renders through a table model over the model grid: what it shows
// is the model's formatted text, and clicks, keys and header clicks reach
// the grid's events as the headless driver raises them.
#include <algorithm>

#include <QHeaderView>
#include <QTableView>

#include <QLineEdit>

#include <rt/Format.h>
#include <rt/Locale.h>
#include <rt/Strings.h>
#include <ui/Headless.h>
#include <ui/Input.h>

#include "QtTestSupport.h"

namespace uiqt::testing {
namespace {

class GradeForm : public ui::Form {
public:
    GradeForm() : Form("consulta_produtos") {
        SetCaption("Consulta de Produtos");
        grid.SelectionChange = [this](int r, int c) { events.push_back("SelectionChange " + std::to_string(r) + " " + std::to_string(c)); };
        grid.Click = [this] { events.push_back("Click"); };
        grid.DblClick = [this] { events.push_back("DblClick"); };
        grid.ColumnClick = [this](int c) { events.push_back("ColumnClick " + std::to_string(c)); };
        grid.GotFocus = [this] { events.push_back("GotFocus"); };
    }
    ui::Grid grid{this, "sgdProdutos", ui::GridFamily::List};
    ui::CommandButton cmdFechar{this, "cmdFechar"};
    std::vector<std::string> events;

protected:
    void Form_Load() override {
        cmdFechar.SetCaption("Fechar");
        grid.AddColumn("codigo", "Código", 70);
        grid.AddColumn("descricao", "Descrição", 220);
        grid.AddColumn("preco", "Preço", 90, ui::Alignment::Right, ui::ColumnKind::Number);
        grid.SetColumnFormat(3, "#,##0.00");
        grid.AddColumn("cadastro", "Cadastro", 90, ui::Alignment::Left, ui::ColumnKind::Date);
        grid.SetColumnFormat(4, "dd/mm/yyyy");
        grid.AddColumn("interno", "", 0);
        for (int i = 1; i <= 300; ++i) {
            int r = grid.AddRow({std::to_string(i), "Produto nº " + std::to_string(i)});
            grid.SetCellValue(r, 3, rt::Variant(1234.5 * i));
            grid.SetCellValue(r, 4, rt::Variant(rt::DateSerial(2026, 1, i % 28 + 1)));
        }
        grid.SetCellBold(2, 2, true);
    }
};

using GridTest = QtScreensTest;

QTableView& TableOf(GradeForm& form) { return *qobject_cast<QTableView*>(WidgetOf(form.grid)); }

TEST_F(GridTest, ShowsTheModelsFormattedCellsThroughATableModel) {
    auto form = ui::New<GradeForm>();
    ShowAndWait(*form);
    QTableView& table = TableOf(*form);
    QAbstractItemModel* model = table.model();
    ASSERT_EQ(model->rowCount(), 300);
    ASSERT_EQ(model->columnCount(), 5);
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QString::fromUtf8("Descrição"));
    EXPECT_EQ(model->index(9, 1).data().toString(), QString::fromUtf8("Produto nº 10"));
    // The value layer formats, in the regional settings (1.234,50), not Qt.
    EXPECT_EQ(model->index(0, 2).data().toString().toStdString(), rt::Format(rt::Variant(1234.5), "#,##0.00"));
    EXPECT_EQ(model->index(0, 2).data().toString(), QStringLiteral("1.234,50"));
    EXPECT_EQ(model->index(0, 3).data().toString(), QStringLiteral("02/01/2026"));
    EXPECT_TRUE(model->index(1, 1).data(Qt::FontRole).value<QFont>().bold());
    // List grids give widths in pixels; a width of 0 hides the column.
    EXPECT_EQ(table.columnWidth(1), 220);
    EXPECT_TRUE(table.isColumnHidden(4));
    // No widget item per cell: the table has no children besides its parts.
    EXPECT_LT(table.findChildren<QWidget*>().size(), 40);

    form->grid.SetCellText(5, 2, "Produto alterado");
    form->grid.RemoveRow(1);
    form->grid.AddRow({"301", "Último"});
    TestPlatform().ProcessEvents();
    EXPECT_EQ(model->rowCount(), 300);
    EXPECT_EQ(model->index(3, 1).data().toString(), QStringLiteral("Produto alterado"));
    EXPECT_EQ(model->index(299, 1).data().toString(), QString::fromUtf8("Último"));
    // The reset after the row changes keeps the widths, in the table and in
    // the grid (a reset is no user dragging a column).
    EXPECT_EQ(table.columnWidth(1), 220);
    EXPECT_EQ(form->grid.ColumnWidth(2), 220);
    EXPECT_TRUE(table.isColumnHidden(4));
    EXPECT_EQ(form->grid.ColumnWidth(5), 0);

    // New columns: the table takes them, the old widths stay.
    form->grid.AddColumn("estoque", "Estoque", 80);
    TestPlatform().ProcessEvents();
    EXPECT_EQ(model->columnCount(), 6);
    EXPECT_EQ(table.columnWidth(5), 80);
    EXPECT_EQ(form->grid.ColumnWidth(2), 220);

    // The user dragging a column wider changes the grid's width.
    table.horizontalHeader()->resizeSection(0, 95);
    TestPlatform().ProcessEvents();
    EXPECT_EQ(form->grid.ColumnWidth(1), 95);
}

// Qt's own locale stays Brazilian: what the cells show follows the value
// layer's regional settings alone.
TEST_F(GridTest, CellsFollowTheValueLayersRegionalSettingsNotQts) {
    rt::ScopedLocale american(rt::Locale::EnUS());
    auto form = ui::New<GradeForm>();
    ShowAndWait(*form);
    ASSERT_EQ(QLocale().language(), QLocale::Portuguese);
    QAbstractItemModel* model = TableOf(*form).model();
    EXPECT_EQ(model->index(0, 2).data().toString(), QStringLiteral("1,234.50"));
    // The date column has a mask of its own, which fixes the order.
    EXPECT_EQ(model->index(0, 3).data().toString(), QStringLiteral("02/01/2026"));
}

std::vector<std::string> HeadlessClicks() {
    ui::HeadlessScreens screens;
    auto form = ui::New<GradeForm>();
    form->Show();
    form->events.clear();
    ui::user::DoubleClickCell(form->grid, 3, 2);
    ui::user::ClickHeader(form->grid, 3);
    return form->events;
}

TEST_F(GridTest, ClicksKeysAndHeaderClicksRaiseTheGridsEventsInTheHeadlessOrder) {
    const auto expected = HeadlessClicks();
    auto form = ui::New<GradeForm>();
    ShowAndWait(*form);
    form->events.clear();
    QTableView& table = TableOf(*form);
    const QPoint cell = table.visualRect(table.model()->index(2, 1)).center();
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, cell);
    TestPlatform().ProcessEvents();
    QHeaderView* header = table.horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(2) + 10, header->height() / 2));
    TestPlatform().ProcessEvents();
    // A double click is a press (the click) and the double click itself.
    EXPECT_EQ(form->events, expected);

    // The arrow keys move the selection as the platform's grid did.
    form->events.clear();
    QTest::keyClick(&table, Qt::Key_Down);
    QTest::keyClick(&table, Qt::Key_End);
    TestPlatform().ProcessEvents();
    EXPECT_EQ(form->events, (std::vector<std::string>{"SelectionChange 4 2", "SelectionChange 300 2"}));
    EXPECT_EQ(form->grid.SelectedRow(), 300);
    EXPECT_EQ(table.currentIndex().row(), 299);
}

// A click on a cell of an editable grid asks RequestEdit and opens the
// cell's editor; the text typed goes through AfterEdit, which may change or
// refuse it.
TEST_F(GridTest, EditingACellAsksTheGridsEditEvents) {
    auto form = ui::New<GradeForm>();
    ShowAndWait(*form);
    form->grid.SetEditable(true);
    form->grid.AfterEdit = [&](int row, int col, std::string& text, bool& cancel) {
        form->events.push_back("AfterEdit " + std::to_string(row) + " " + std::to_string(col) + " " + text);
        cancel = text.empty();
        text = rt::UCase(text);
    };
    QTableView& table = TableOf(*form);
    const QModelIndex cell = table.model()->index(0, 1);
    auto edit = [&](const QString& text) {
        form->events.clear();
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.visualRect(cell).center());
        TestPlatform().ProcessEvents();
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);
        TestPlatform().ProcessEvents();
    };
    edit(QString::fromUtf8("arroz agulhinha"));
    EXPECT_EQ(form->grid.CellText(1, 2), "ARROZ AGULHINHA");
    EXPECT_EQ(cell.data().toString(), QStringLiteral("ARROZ AGULHINHA"));
    EXPECT_EQ(form->events.back(), "AfterEdit 1 2 arroz agulhinha");
    edit(QString());
    EXPECT_EQ(form->grid.CellText(1, 2), "ARROZ AGULHINHA");
}

// On an editable text cell the first click opens the editor under the
// pointer; the double click still belongs to the grid, once, as the
// headless driver raises it.
std::vector<std::string> HeadlessDoubleClickOnAnEditableCell() {
    ui::HeadlessScreens screens;
    auto form = ui::New<GradeForm>();
    form->Show();
    form->grid.SetEditable(true);
    form->events.clear();
    ui::user::DoubleClickCell(form->grid, 3, 2);
    return form->events;
}

TEST_F(GridTest, ADoubleClickOnAnOpenCellEditorReachesTheGridOnce) {
    const auto expected = HeadlessDoubleClickOnAnEditableCell();
    ASSERT_EQ(std::count(expected.begin(), expected.end(), "DblClick"), 1);
    auto form = ui::New<GradeForm>();
    ShowAndWait(*form);
    form->grid.SetEditable(true);
    TestPlatform().ProcessEvents();
    form->events.clear();
    QTableView& table = TableOf(*form);
    const QPoint cell = table.visualRect(table.model()->index(2, 1)).center();
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cell);
    TestPlatform().ProcessEvents();
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr) << "the click opened the cell's editor";
    QTest::mouseDClick(editor, Qt::LeftButton, {}, editor->rect().center());
    TestPlatform().ProcessEvents();
    EXPECT_EQ(form->events, expected);
}

TEST_F(GridTest, SortingByTheModelReordersTheRowsShown) {
    auto form = ui::New<GradeForm>();
    ShowAndWait(*form);
    form->grid.ClearSortKeys();
    form->grid.AddSortKey(3, ui::SortOrder::Descending, ui::SortType::Numeric);
    form->grid.Sort();
    TestPlatform().ProcessEvents();
    EXPECT_EQ(TableOf(*form).model()->index(0, 0).data().toString(), QStringLiteral("300"));
}

// A search grid whose rows the Delete key must not touch, a suite grid that
// allows deleting (its BeforeDelete refuses the first row) and a tick-mark
// column answered by the edit request.
class MarcacaoForm : public ui::Form {
public:
    MarcacaoForm() : Form("marcacao_titulos") {
        SetCaption("Marcação de Títulos");
        auto log = [this](std::string e) { events.push_back(std::move(e)); };
        sgdTitulos.SelectionChange = [log](int r, int c) { log("Sel " + std::to_string(r) + "," + std::to_string(c)); };
        sgdTitulos.RequestEdit = [this, log](int r, int c, bool& cancel) {
            log("RequestEdit " + std::to_string(r) + "," + std::to_string(c));
            if (sgdTitulos.ColumnSortType(c) != ui::SortType::Icon) return;
            cancel = true;
            sgdTitulos.SetCellIcon(r, c, sgdTitulos.CellIcon(r, c) == 0 ? 1 : 0);
        };
        sgdTitulos.Click = [log] { log("Click"); };
        ufgItens.BeforeDelete = [this, log](int r, bool& cancel) {
            log("BeforeDelete " + std::to_string(r));
            cancel = ufgItens.CellText(r, 0) == "1";
        };
        ufgItens.AfterDelete = [log](int r) { log("AfterDelete " + std::to_string(r)); };
    }
    ui::Grid sgdTitulos{this, "sgdTitulos", ui::GridFamily::List};
    ui::Grid ufgItens{this, "ufgItens", ui::GridFamily::Data};
    std::vector<std::string> events;

protected:
    void Form_Load() override {
        sgdTitulos.AddColumn("Complete", "", 24, ui::Alignment::Center, ui::ColumnKind::Icon);
        sgdTitulos.AddColumn("titulo", "Título", 120);
        for (int i = 1; i <= 4; ++i) sgdTitulos.SetCellIcon(sgdTitulos.AddRow({"", "Título " + std::to_string(i)}), 1, 1);
        sgdTitulos.SetEditable(true);
        ufgItens.AddColumn("item", "Item", 900);
        for (int i = 1; i <= 3; ++i) ufgItens.AddRow({std::to_string(i)});
        ufgItens.SetAllowDelete(true);
    }
};

std::vector<std::string> Codes(const ui::Grid& grid, int col) {
    std::vector<std::string> out;
    for (int r = grid.RowBase(); r < grid.RowBase() + grid.DataRowCount(); ++r) out.push_back(grid.CellText(r, col));
    return out;
}

struct MarkingOutcome {
    std::vector<std::string> events, titles, items;
    std::vector<int> icons;
};

MarkingOutcome Outcome(MarcacaoForm& f) {
    MarkingOutcome o{f.events, Codes(f.sgdTitulos, 2), Codes(f.ufgItens, 0), {}};
    for (int r = 1; r <= f.sgdTitulos.DataRowCount(); ++r) o.icons.push_back(f.sgdTitulos.CellIcon(r, 1));
    return o;
}

MarkingOutcome HeadlessMarking() {
    ui::HeadlessScreens screens;
    auto form = ui::New<MarcacaoForm>();
    form->Show();
    form->events.clear();
    ui::user::ClickCell(form->sgdTitulos, 2, 1);
    ui::user::ClickCell(form->sgdTitulos, 3, 2);
    ui::user::PressKey(*form, ui::vbKeyDelete);
    ui::user::ClickCell(form->ufgItens, 0, 0);
    ui::user::PressKey(*form, ui::vbKeyDelete);
    ui::user::ClickCell(form->ufgItens, 1, 0);
    ui::user::PressKey(*form, ui::vbKeyDelete);
    return Outcome(*form);
}

// The same clicks and keys in the table widgets give the headless events:
// each click asks the edit request once, the refused request toggles the
// mark, Delete leaves the search grid whole and asks BeforeDelete on the
// grid that allows it.
TEST_F(GridTest, ClickAsksTheEditRequestAndDeleteIsTheGridsToAllow) {
    const MarkingOutcome expected = HeadlessMarking();
    ASSERT_EQ(expected.titles.size(), 4u);
    ASSERT_EQ(expected.items, (std::vector<std::string>{"1", "3"}));

    auto form = ui::New<MarcacaoForm>();
    ShowAndWait(*form);
    form->events.clear();
    auto* titulos = qobject_cast<QTableView*>(WidgetOf(form->sgdTitulos));
    auto* itens = qobject_cast<QTableView*>(WidgetOf(form->ufgItens));
    auto click = [](QTableView* t, int row, int col) {
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(row, col)).center());
        TestPlatform().ProcessEvents();
    };
    auto del = [](QTableView* t) {
        QTest::keyClick(t, Qt::Key_Delete);
        TestPlatform().ProcessEvents();
    };
    click(titulos, 1, 0);
    click(titulos, 2, 1);
    // A granted request on a text cell opens its editor; leave it unchanged.
    if (auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget())) QTest::keyClick(editor, Qt::Key_Escape);
    TestPlatform().ProcessEvents();
    del(titulos);
    click(itens, 0, 0);
    del(itens);
    click(itens, 1, 0);
    del(itens);
    const MarkingOutcome got = Outcome(*form);
    EXPECT_EQ(got.events, expected.events);
    EXPECT_EQ(got.titles, expected.titles);
    EXPECT_EQ(got.items, expected.items);
    EXPECT_EQ(got.icons, expected.icons);
    EXPECT_EQ(itens->model()->rowCount(), 2);
}

} // namespace
} // namespace uiqt::testing

// The one grid model behind the three grid families.
#include <gtest/gtest.h>

#include <rt/Date.h>
#include <rt/Error.h>
#include <ui/Grid.h>
#include <ui/Input.h>
#include <ui/testing/GTestScreens.h>

namespace {

// Puts one grid of each family on a single form, so the tests can run the same steps on List, Flex
// and Data and compare the results. The grids are built after the Form base that they receive
// through this.
class Grade : public ui::Form {
public:
    Grade() : Form("grade", "Teste") {}
    ui::Grid grdLista{this, "grdLista", ui::GridFamily::List};
    ui::Grid grdFlex{this, "grdFlex", ui::GridFamily::Flex};
    ui::Grid ufgDados{this, "ufgDados", ui::GridFamily::Data};
    // Read by Form_KeyDown. A test that sets it must turn on key preview too, or the form does not
    // see the key ahead of the grid.
    bool swallowDelete = false;

protected:
    // KeyCode is a reference, so the 0 written here is what the caller reads afterwards. A zero
    // code means the key is used up, and the grid must not act on it.
    void Form_KeyDown(int& KeyCode, int) override {
        if (swallowDelete && KeyCode == ui::vbKeyDelete) KeyCode = 0;
    }
};

class GridModel : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test gets a new form, shown before the test body runs. Rows, handlers and sort keys
        // set in one test cannot reach another.
        g = ui::New<Grade>();
        g->Show();
    }
    // Three products: code, description, price, date.
    void Fill(ui::Grid& grid) {
        grid.AddColumn("Codigo", "Código");
        grid.AddColumn("Descricao", "Descrição");
        grid.AddColumn("Preco", "Preço", -1, ui::Alignment::Right, ui::ColumnKind::Number);
        grid.AddColumn("Data", "Data", -1, ui::Alignment::Left, ui::ColumnKind::Date);
        // The format changes only what is shown. The price 1234.5 stays stored as a number and
        // reads as "1.234,50" through CellText.
        grid.SetColumnFormat(grid.ColumnIndex("Preco"), "##,###,##0.00");
        struct Row {
            const char* code;
            const char* name;
            double price;
            int day;
        };
        // The three rows are picked so that each sort gives a telling order. Codes run 10, 11, 9
        // as text but 9, 10, 11 as numbers, and prices run 2.5, 10, 1234.5, which is codes 10, 11,
        // 9.
        for (Row r : {Row{"10", "parafuso", 2.5, 3}, Row{"9", "Arruela", 1234.5, 1}, Row{"11", "broca", 10, 2}}) {
            // AddRow answers the row in the family's own numbering, so the cells are filled
            // through that answer and not through a counter. The first product lands on row 0 in
            // Data and on row 1 in the other two.
            int row = grid.AddRow();
            grid.SetCellText(row, "Codigo", r.code);
            grid.SetCellText(row, "Descricao", r.name);
            grid.SetCellValue(row, "Preco", rt::Variant(r.price));
            grid.SetCellValue(row, "Data", rt::Variant(rt::DateSerial(2024, 1, r.day)));
        }
    }
    ui::Grid& Of(ui::GridFamily family) {
        return family == ui::GridFamily::List ? g->grdLista : family == ui::GridFamily::Flex ? g->grdFlex : g->ufgDados;
    }
    // Reads the shown text of the data rows from top to bottom. Starting at RowBase skips the
    // title row of Flex: with three products it reads rows 1 to 3 there and rows 0 to 2 in Data.
    std::vector<std::string> Column(ui::Grid& grid, std::string_view key) {
        std::vector<std::string> out;
        for (int r = grid.RowBase(); r < grid.RowBase() + grid.DataRowCount(); ++r) out.push_back(grid.CellText(r, key));
        return out;
    }
    // Declared before g because members are destroyed in reverse order: the test lets go of the
    // form first, while the guard is still in place.
    ui::test::ScreensGuard screens;
    std::shared_ptr<Grade> g;
};

// What one family must answer once Fill has run: its first data row, its first column, the row
// number that means nothing is selected, and the result of Rows().
struct Family {
    ui::GridFamily family;
    int firstRow, firstCol, none, rows;
};

class GridFamilies : public GridModel, public ::testing::WithParamInterface<Family> {};

TEST_P(GridFamilies, NumberRowsAndColumnsFromTheirBaseAndAnswerTheirSentinel) {
    const Family& f = GetParam();
    ui::Grid& grid = Of(f.family);
    Fill(grid);
    EXPECT_EQ(grid.RowBase(), f.firstRow);
    EXPECT_EQ(grid.ColBase(), f.firstCol);
    // Rows() counts the title row in Flex, so three products give 4 there and 3 elsewhere. Loops
    // over data should use RowBase with DataRowCount instead.
    EXPECT_EQ(grid.Rows(), f.rows);
    EXPECT_EQ(grid.SelectedRow(), f.none);
    EXPECT_EQ(grid.CellText(f.firstRow, f.firstCol), "10");
    // The column was added as "Descricao", so this also shows that keys are found without regard
    // to case.
    EXPECT_EQ(grid.ColumnIndex("descricao"), f.firstCol + 1);
    grid.SetSelectedRow(f.firstRow + 1);
    EXPECT_EQ(grid.SelectedRow(), f.firstRow + 1);
    // Writing the sentinel clears the selection. Data needs -1 for it because 0 is its first real
    // row; List and Flex can use 0 because their rows start at 1.
    grid.SetSelectedRow(f.none);
    EXPECT_EQ(grid.SelectedRow(), f.none);
    // The first row past the data is 4 in List and Flex and 3 in Data. Reading it throws instead
    // of answering an empty text, and an unknown column key throws as well.
    EXPECT_THROW(grid.CellText(f.firstRow + 3, f.firstCol), rt::Error);
    EXPECT_THROW(grid.ColumnIndex("Inexistente"), rt::Error);
}

INSTANTIATE_TEST_SUITE_P(Families, GridFamilies,
                         ::testing::Values(Family{ui::GridFamily::List, 1, 1, 0, 3},
                                           Family{ui::GridFamily::Flex, 1, 0, 0, 4},
                                           Family{ui::GridFamily::Data, 0, 0, -1, 3}));

TEST_F(GridModel, ValuesAreShownThroughTheColumnFormat) {
    Fill(g->ufgDados);
    EXPECT_EQ(g->ufgDados.CellText(1, "Preco"), "1.234,50");
    EXPECT_EQ(g->ufgDados.CellValue(1, "Preco").ToDouble(), 1234.5);
    // The format is set after the cells were filled, yet the existing date shows it at once.
    // Nothing has to be written again when a format changes.
    g->ufgDados.SetColumnFormat(g->ufgDados.ColumnIndex("Data"), "dd/mm/yyyy");
    EXPECT_EQ(g->ufgDados.CellText(0, "Data"), "03/01/2024");
}

// A search screen sorts from ColumnClick itself; on a grid that also sorts
// by itself the order must still toggle once per click.
TEST_F(GridModel, HeaderSortTogglesOnceAndKeepsTheSelectedRow) {
    ui::Grid& grid = g->grdLista;
    Fill(grid);
    grid.SetBuiltInHeaderSort(true);
    grid.ColumnClick = [&](int col) {
        // ToggleColumnSort changes the order and answers the new one, so it is called once and its
        // result serves both the sort key and the header image. A second call in the same click
        // would undo the first.
        ui::SortOrder order = grid.ToggleColumnSort(col);
        // AddSortKey adds to the keys already there. Without this clearing, the key of the
        // previous click would still rank ahead of the new one.
        grid.ClearSortKeys();
        grid.AddSortKey(col, order, grid.ColumnSortType(col));
        grid.SetColumnHeaderImage(col, order == ui::SortOrder::Ascending ? 17 : 18);
        grid.Sort();
    };
    grid.SetSelectedRow(2);  // "Arruela"
    int preco = grid.ColumnIndex("Preco");
    // Ascending prices 2.5, 10, 1234.5 put the codes in the order 10, 11, 9. "Arruela" moves from
    // row 2 to row 3, and the selection must follow it there.
    ui::user::ClickHeader(grid, preco);
    EXPECT_EQ(Column(grid, "Codigo"), (std::vector<std::string>{"10", "11", "9"}));
    EXPECT_EQ(grid.ColumnHeaderImage(preco), 17);
    EXPECT_EQ(grid.CellText(grid.SelectedRow(), "Descricao"), "Arruela");
    // The second click reverses the order, so "Arruela" comes first and the selected row becomes
    // 1. With two toggles per click, this click would repeat the order of the first one.
    ui::user::ClickHeader(grid, preco);
    EXPECT_EQ(Column(grid, "Codigo"), (std::vector<std::string>{"9", "11", "10"}));
    EXPECT_EQ(grid.ColumnHeaderImage(preco), 18);
    EXPECT_EQ(grid.SelectedRow(), 1);
    ui::user::ClickHeader(grid, preco);
    EXPECT_EQ(grid.ColumnSortOrder(preco), ui::SortOrder::Ascending);
}

TEST_F(GridModel, SortByKindOfColumn) {
    ui::Grid& grid = g->ufgDados;
    Fill(grid);
    // Sorts by a single key and answers the codes in their new order. The rows are not put back
    // between calls, so each sort starts from the order the previous one left.
    auto sortBy = [&](std::string_view key, ui::SortType type, ui::SortOrder order = ui::SortOrder::Ascending) {
        grid.ClearSortKeys();
        grid.AddSortKey(grid.ColumnIndex(key), order, type);
        grid.Sort();
        return Column(grid, "Codigo");
    };
    using V = std::vector<std::string>;
    // As text, "9" comes after "11" because the first characters decide. The numeric sort below
    // compares the values and puts 9 first.
    EXPECT_EQ(sortBy("Codigo", ui::SortType::Text), (V{"10", "11", "9"}));
    EXPECT_EQ(sortBy("Codigo", ui::SortType::Numeric), (V{"9", "10", "11"}));
    EXPECT_EQ(sortBy("Descricao", ui::SortType::Text), (V{"9", "11", "10"})) << "text ignores case";
    EXPECT_EQ(sortBy("Data", ui::SortType::Date, ui::SortOrder::Descending), (V{"10", "11", "9"}));
    // The column is added while rows exist, and those rows can take icons in it straight away.
    grid.AddColumn("Complete", "", -1, ui::Alignment::Left, ui::ColumnKind::Icon);
    int check = grid.ColumnIndex("Complete");
    // The date sort above left the codes as 10, 11, 9, so the icons are 1 for 10, 0 for 11 and 1
    // for 9. Code 11 then sorts first, and 10 stays ahead of 9 only because equal icons keep their
    // earlier order. Changing the sort before this would change the expected result.
    grid.SetCellIcon(0, check, 1);
    grid.SetCellIcon(1, check, 0);
    grid.SetCellIcon(2, check, 1);
    EXPECT_EQ(sortBy("Complete", ui::SortType::Icon), (V{"11", "10", "9"})) << "stable among equal icons";
}

TEST_F(GridModel, StylesAndIconsTravelWithTheirRowWhenSorted) {
    ui::Grid& grid = g->ufgDados;
    Fill(grid);
    grid.SetCellBackColor(0, 1, ui::vbYellow);
    grid.SetCellBold(0, 1, true);
    grid.SetCellIcon(0, 0, 3);
    grid.ClearSortKeys();
    // Descending codes give 11, 10, 9, so the styled row "10" moves from row 0 to row 1. Row 0
    // then holds "11", which has no colour of its own and answers -1.
    grid.AddSortKey(grid.ColumnIndex("Codigo"), ui::SortOrder::Descending, ui::SortType::Numeric);
    grid.Sort();
    EXPECT_EQ(grid.CellText(0, "Codigo"), "11");
    EXPECT_EQ(grid.CellBackColor(1, 1), ui::vbYellow) << "row \"10\" is now row 1";
    EXPECT_TRUE(grid.CellBold(1, 1));
    EXPECT_EQ(grid.CellIcon(1, 0), 3);
    EXPECT_EQ(grid.CellBackColor(0, 1), -1);
    // After the removal "9" moves up to row 1. It must not pick up the colour that stood under
    // that number.
    grid.RemoveRow(1);
    EXPECT_EQ(grid.CellBackColor(1, 1), -1) << "the style went with its row";
}

TEST_F(GridModel, EditRequestAndAfterEditMayCancelOrChangeTheText) {
    ui::Grid& grid = g->ufgDados;
    Fill(grid);
    grid.SetEditable(true);
    // Three conditions must all hold before text is accepted: the grid is editable, the column is
    // editable, and RequestEdit does not cancel. AfterEdit comes last and may still refuse.
    grid.SetColumnEditable(0, false);
    grid.RequestEdit = [&](int, int col, bool& cancel) { cancel = grid.ColumnKey(col) == "Data"; };
    // The text is passed by reference, so what the handler leaves in it is what the cell receives:
    // "porca" is stored as "PORCA". A cancel leaves the old text in place.
    grid.AfterEdit = [](int, int, std::string& text, bool& cancel) {
        if (text.empty()) cancel = true;
        // The cast to unsigned char is needed because toupper is undefined for negative values,
        // which bytes of accented letters have where char is signed.
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    };
    EXPECT_TRUE(ui::user::EditCell(grid, 0, 1, "porca"));
    EXPECT_EQ(grid.CellText(0, 1), "PORCA");
    EXPECT_FALSE(ui::user::EditCell(grid, 0, 1, ""));
    EXPECT_EQ(grid.CellText(0, 1), "PORCA");
    EXPECT_FALSE(ui::user::EditCell(grid, 0, 3, "01/01/2024"));
    EXPECT_FALSE(ui::user::EditCell(grid, 0, 0, "99")) << "column not editable";
}

// An AfterEdit that removes another row (a screen dropping an emptied
// line) must not move the edited text onto the neighbour that took its
// number; a removed edited row takes nothing.
TEST_F(GridModel, EditedTextStaysOnItsRowWhenTheHandlerRemovesRows) {
    ui::Grid& grid = g->ufgDados;
    Fill(grid);
    grid.SetEditable(true);
    grid.AfterEdit = [&](int row, int, std::string&, bool&) {
        if (row == 1) grid.RemoveRow(0);
    };
    // Removing row 0 turns "Arruela" from row 1 into row 0. Writing the text back by the old
    // number would overwrite "broca" instead.
    EXPECT_TRUE(ui::user::EditCell(grid, 1, 1, "Arruela lisa"));
    EXPECT_EQ(Column(grid, "Descricao"), (std::vector<std::string>{"Arruela lisa", "broca"}));

    grid.AfterEdit = [&](int row, int, std::string&, bool&) { grid.RemoveRow(row); };
    // The edited row is "Arruela lisa", now row 0. The handler removes it, so the edit reports
    // false and "broca", which takes number 0, keeps its text.
    EXPECT_FALSE(ui::user::EditCell(grid, 0, 1, "sumiu"));
    EXPECT_EQ(Column(grid, "Descricao"), (std::vector<std::string>{"broca"}));
}

// The same for the Delete key: a BeforeDelete that re-sorts the grid deletes
// the row the user pressed Delete on, not the one now under its number.
TEST_F(GridModel, DeleteRemovesTheRowTheUserChoseWhenBeforeDeleteMovesRows) {
    ui::Grid& grid = g->ufgDados;
    Fill(grid);
    grid.SetAllowDelete(true);
    grid.BeforeDelete = [&](int, bool&) {
        grid.ClearSortKeys();
        grid.AddSortKey(grid.ColumnIndex("Codigo"), ui::SortOrder::Descending, ui::SortType::Numeric);
        grid.Sort();
    };
    // Starts at -1, which is no row in Data, so the check below also fails if AfterDelete does not
    // run.
    int deleted = -1;
    grid.AfterDelete = [&](int row) { deleted = row; };
    // The sort in BeforeDelete turns codes 10, 9, 11 into 11, 10, 9, so the chosen row goes from 0
    // to 1. It is removed there, and AfterDelete is told 1 and not 0.
    EXPECT_TRUE(ui::user::DeleteRow(grid, 0));  // parafuso, code 10
    EXPECT_EQ(Column(grid, "Descricao"), (std::vector<std::string>{"broca", "Arruela"}));
    EXPECT_EQ(deleted, 1) << "where the row stood when it went";
}

TEST_F(GridModel, DeleteKeyAsksBeforeDeleteAndReportsAfterDelete) {
    ui::Grid& grid = g->ufgDados;
    Fill(grid);
    grid.SetAllowDelete(true);
    std::vector<std::string> events;
    grid.BeforeDelete = [&](int row, bool& cancel) {
        events.push_back("Before " + std::to_string(row));
        cancel = grid.CellText(row, "Codigo") == "10";
    };
    grid.AfterDelete = [&](int row) { events.push_back("After " + std::to_string(row)); };
    // Row 0 holds code 10, so BeforeDelete refuses and AfterDelete stays silent. Row 1 holds code
    // 9 and goes through both.
    EXPECT_FALSE(ui::user::DeleteRow(grid, 0));
    EXPECT_TRUE(ui::user::DeleteRow(grid, 1));
    EXPECT_EQ(events, (std::vector<std::string>{"Before 0", "Before 1", "After 1"}));
    EXPECT_EQ(Column(grid, "Codigo"), (std::vector<std::string>{"10", "11"}));
}

// Only a grid that allows it deletes on the Delete key, and never after the
// screen's own KeyDown dealt with the key: a refusal keeps the row, a screen
// that removed the row and put its empty last row back keeps that row.
struct DeleteCase {
    const char* what;
    ui::GridFamily family;
    bool allow;
    // Selects which handler of the test acts: CancelBefore sets cancel in BeforeDelete, and
    // ScreenRemovesAndKeepsEmptyLast does its work in KeyDown.
    enum Handler { None, CancelBefore, ScreenRemovesAndKeepsEmptyLast, ScreenRefusesSilently } handler;
    std::vector<std::string> codes;  // what stays
    int beforeDelete;                // how many times it ran
};

class GridDeleteKey : public GridModel, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(GridDeleteKey, DeletesOnlyWhereTheGridAllowsAndTheScreenLeftTheKey) {
    const DeleteCase& t = GetParam();
    ui::Grid& grid = Of(t.family);
    Fill(grid);
    grid.SetAllowDelete(t.allow);
    int before = 0;
    grid.BeforeDelete = [&](int, bool& cancel) {
        ++before;
        cancel = t.handler == DeleteCase::CancelBefore;
    };
    // The key code is left as it is even when this handler has removed the row. The last case
    // therefore checks that a grid that allows deletion still removes nothing more and does not
    // ask BeforeDelete.
    grid.KeyDown = [&](int& key, int) {
        if (key != ui::vbKeyDelete) return;
        if (t.handler == DeleteCase::ScreenRemovesAndKeepsEmptyLast) {
            grid.RemoveRow(grid.SelectedRow());
            grid.EnsureTrailingEmptyRow();
        }
    };
    // The click selects the second data row, code 9, before the key is pressed. PressKey is given
    // the form and not a row, so the selection decides what the key acts on.
    ui::user::ClickCell(grid, grid.RowBase() + 1, grid.ColBase());
    ui::user::PressKey(*g, ui::vbKeyDelete);
    EXPECT_EQ(Column(grid, "Codigo"), t.codes) << t.what;
    EXPECT_EQ(before, t.beforeDelete) << t.what;
}

using DC = DeleteCase;
// The last number tells a refusal from a grid that never asked: a cancelled deletion counts one
// BeforeDelete, a grid without permission counts none. The empty code at the end of some lists is
// the row added by EnsureTrailingEmptyRow.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridDeleteKey,
    ::testing::Values(DC{"search grid", ui::GridFamily::List, false, DC::None, {"10", "9", "11"}, 0},
                      DC{"flex grid", ui::GridFamily::Flex, false, DC::None, {"10", "9", "11"}, 0},
                      DC{"suite grid, not allowed", ui::GridFamily::Data, false, DC::None, {"10", "9", "11"}, 0},
                      DC{"search grid allowed", ui::GridFamily::List, true, DC::None, {"10", "11"}, 1},
                      DC{"suite grid allowed", ui::GridFamily::Data, true, DC::None, {"10", "11"}, 1},
                      DC{"BeforeDelete cancels", ui::GridFamily::Data, true, DC::CancelBefore, {"10", "9", "11"}, 1},
                      DC{"screen refuses in KeyDown", ui::GridFamily::Data, false, DC::ScreenRefusesSilently,
                         {"10", "9", "11"}, 0},
                      DC{"screen removes, keeps its empty last row", ui::GridFamily::Flex, false,
                         DC::ScreenRemovesAndKeepsEmptyLast, {"10", "11", ""}, 0},
                      DC{"screen removes on a grid that allows it", ui::GridFamily::Data, true,
                         DC::ScreenRemovesAndKeepsEmptyLast, {"10", "11", ""}, 0}));

// The form's KeyDown that zeroes the key code stops the deletion too.
TEST_F(GridModel, AFormThatSwallowsDeleteKeepsTheRow) {
    ui::Grid& grid = g->ufgDados;
    Fill(grid);
    grid.SetAllowDelete(true);
    int before = 0;
    grid.BeforeDelete = [&](int, bool&) { ++before; };
    g->swallowDelete = true;
    // Key preview sends the key to Form_KeyDown first. By the time the grid's turn comes the code
    // is 0, so not even BeforeDelete is asked.
    g->SetKeyPreview(true);
    EXPECT_FALSE(ui::user::DeleteRow(grid, 0));
    EXPECT_EQ(grid.DataRowCount(), 3);
    EXPECT_EQ(before, 0);
}

// A click on a cell of an editable grid asks RequestEdit, between the
// selection and Click; the tick-mark idiom cancels it and toggles the row's
// icon. A cancel leaves the cell as it was; a granted request lets the
// typed text in through AfterEdit.
struct ClickCase {
    const char* what;
    bool editable;
    ui::ColumnKind kind;
    // The answer RequestEdit gives. It has no effect in the read-only cases, where the request is
    // not raised.
    bool cancel;
    std::vector<std::string> events;
    std::string cell;  // the clicked cell afterwards
    // Expected twice: from EditGranted after the click and as the result of committing the typed
    // text.
    bool granted;
};

class GridClickEdit : public GridModel, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(GridClickEdit, ClickRaisesTheEditRequestOnce) {
    const ClickCase& t = GetParam();
    ui::Grid& grid = g->grdLista;
    grid.AddColumn("Complete", "", 20, ui::Alignment::Left, t.kind);
    grid.AddColumn("Nome", "Nome");
    grid.AddRow({"False", "A"});
    grid.AddRow({"False", "B"});
    grid.SetEditable(t.editable);
    std::vector<std::string> events;
    // The three handlers write to one list, so the test checks the order between them and not just
    // that each one ran.
    grid.SelectionChange = [&](int r, int c) { events.push_back("Sel " + std::to_string(r) + "," + std::to_string(c)); };
    grid.RequestEdit = [&](int r, int c, bool& cancel) {
        events.push_back("RequestEdit " + std::to_string(r) + "," + std::to_string(c));
        cancel = t.cancel;
    };
    grid.Click = [&] { events.push_back("Click"); };
    ui::user::ClickCell(grid, 2, 1);
    EXPECT_EQ(events, t.events) << t.what;
    EXPECT_EQ(grid.CellText(2, 1), t.cell) << t.what;
    EXPECT_EQ(grid.EditGranted(2, 1), t.granted) << t.what;
    // A commit succeeds only where the click was granted an edit. No AfterEdit is set here, so the
    // typed text goes in unchanged.
    EXPECT_EQ(grid.UserCommitEdit(2, 1, "digitado"), t.granted) << t.what;
    EXPECT_EQ(grid.CellText(2, 1), t.granted ? "digitado" : t.cell) << t.what;
}

using CC = ClickCase;
using V = std::vector<std::string>;
// A tick column behaves differently by mode. In a read-only grid the click itself turns "False"
// into "True" without a request; in an editable grid the request comes first, and cancelling it
// leaves "False".
INSTANTIATE_TEST_SUITE_P(
    Cases, GridClickEdit,
    ::testing::Values(CC{"read-only grid", false, ui::ColumnKind::Text, false, V{"Sel 2,1", "Click"}, "False", false},
                      CC{"read-only grid, tick column", false, ui::ColumnKind::Check, false, V{"Sel 2,1", "Click"},
                         "True", false},
                      CC{"request cancelled", true, ui::ColumnKind::Icon, true,
                         V{"Sel 2,1", "RequestEdit 2,1", "Click"}, "False", false},
                      CC{"request granted", true, ui::ColumnKind::Text, false,
                         V{"Sel 2,1", "RequestEdit 2,1", "Click"}, "False", true},
                      CC{"tick column, request cancelled", true, ui::ColumnKind::Check, true,
                         V{"Sel 2,1", "RequestEdit 2,1", "Click"}, "False", false}));

// The tick-mark idiom of the search grids: every click on the mark column
// asks once, is refused and flips the icon between CHECK and UNCHECK.
TEST_F(GridModel, TickMarkIdiomTogglesTheIconOncePerClick) {
    ui::Grid& grid = g->grdLista;
    const int mark = grid.AddColumn("Complete", "", 20, ui::Alignment::Left, ui::ColumnKind::Icon);
    grid.AddColumn("Nome", "Nome");
    for (const char* n : {"A", "B"}) grid.SetCellIcon(grid.AddRow({"", n}), mark, 1);  // UNCHECK
    grid.SetEditable(true);
    int requests = 0;
    grid.RequestEdit = [&](int row, int col, bool& cancel) {
        ++requests;
        // The handler knows the mark column by its sort type, which is Icon for a column of that
        // kind. Other columns return without a cancel, so their edit is granted.
        if (grid.ColumnSortType(col) != ui::SortType::Icon) return;
        cancel = true;
        // Cancelling refuses only the text edit. The icon the handler sets here stays.
        grid.SetCellIcon(row, col, grid.CellIcon(row, col) == 0 ? 1 : 0);
    };
    // Row 1 goes from 1 to 0 with one click. Row 2 goes from 1 to 0 and back to 1 with two, which
    // makes three requests in all.
    ui::user::ClickCell(grid, 1, mark);
    ui::user::ClickCell(grid, 2, mark);
    ui::user::ClickCell(grid, 2, mark);
    EXPECT_EQ(requests, 3);
    EXPECT_EQ(grid.CellIcon(1, mark), 0) << "CHECK";
    EXPECT_EQ(grid.CellIcon(2, mark), 1) << "back to UNCHECK";
    // EditCell is refused but still runs the handler, so the icon of row 1 flips once more, from 0
    // to 1.
    EXPECT_FALSE(ui::user::EditCell(grid, 1, mark, "x"));
    EXPECT_EQ(grid.CellIcon(1, mark), 1) << "the typed path asks the same handler";
}

TEST_F(GridModel, SelectionChangeMouseUpAndDoubleClickFromTheUser) {
    ui::Grid& grid = g->grdLista;
    Fill(grid);
    std::vector<std::string> events;
    grid.SelectionChange = [&](int r, int c) { events.push_back("Sel " + std::to_string(r) + "," + std::to_string(c)); };
    grid.DblClick = [&] { events.push_back("Dbl " + std::to_string(grid.SelectedRow())); };
    grid.MouseUp = [&](int b, int, int r, int c) {
        events.push_back("Up " + std::to_string(b) + " " + std::to_string(r) + "," + std::to_string(c));
    };
    // The selection moves before DblClick is raised, so the handler already reads row 2 from
    // SelectedRow.
    ui::user::DoubleClickCell(grid, 2, 1);
    // Releasing the right button over row 3 reports that cell but does not select it: no further
    // "Sel" entry appears.
    ui::user::MouseUp(grid, ui::vbRightButton, 0, 3, 2);
    EXPECT_EQ(events, (std::vector<std::string>{"Sel 2,1", "Dbl 2", "Up 2 3,2"}));
}

TEST_F(GridModel, FlexTitleRowHeaderDefinitionAndTrailingEmptyRow) {
    ui::Grid& grid = g->grdFlex;
    // The bar separates columns, and a leading sign sets the alignment and is not part of the
    // title: ^ centres "Un", and ">Quantidade" is shown without its sign. Only the title row
    // exists afterwards.
    grid.SetHeaderDefinition("<Código|^Un|>Quantidade");
    EXPECT_EQ(grid.Cols(), 3);
    EXPECT_EQ(grid.TextMatrix(0, 2), "Quantidade");
    EXPECT_EQ(grid.ColumnAlignment(1), ui::Alignment::Center);
    EXPECT_EQ(grid.Rows(), 1);
    grid.EnsureTrailingEmptyRow();
    grid.SetTextMatrix(1, 0, "5");
    // A row is added only when the last one is in use. The first call made row 1, which now holds
    // "5", so this call adds row 2; the next finds row 2 empty and adds nothing.
    grid.EnsureTrailingEmptyRow();
    EXPECT_EQ(grid.Rows(), 3) << "title, one unit, one empty row";
    EXPECT_TRUE(grid.RowIsEmpty(2));
    grid.EnsureTrailingEmptyRow();
    EXPECT_EQ(grid.Rows(), 3);
    // Tabs separate the cells, and the second argument is the row where the item goes in.
    grid.AddItem("7\tUN\t2", 2);
    EXPECT_EQ(grid.TextMatrix(2, 1), "UN");
    // The count includes the title row, so 1 leaves the title and no data.
    grid.SetRows(1);
    EXPECT_EQ(grid.DataRowCount(), 0);
}

TEST_F(GridModel, ZeroWidthHidesAColumnAndPixelWidthsOnTheListFamily) {
    ui::Grid& grid = g->grdLista;
    int id = grid.AddColumn("ID", "ID", 0);
    int code = grid.AddColumn("Codigo", "Código");
    EXPECT_FALSE(grid.ColumnVisible(id));
    EXPECT_EQ(grid.ColumnWidth(code), 70);
    // The condition adds the column before the width is read, an order the conditional operator
    // guarantees. A column added without a width gets 1000 here, against 70 on the List grid.
    EXPECT_EQ(g->ufgDados.AddColumn("x") >= 0 ? g->ufgDados.ColumnWidth(0) : 0, 1000);
}

TEST_F(GridModel, RedrawOffReportsOneRefreshInsteadOfEveryCell) {
    struct Counter : ui::FormObserver {
        int cells = 0, refreshes = 0;
        void PropertyChanged(ui::Form&, ui::Control*, const ui::Change& c) override {
            if (c.prop == ui::Prop::GridCell) ++cells;
            // A GridRows change with row -1 stands for the whole grid, as opposed to a single row.
            if (c.prop == ui::Prop::GridRows && c.row == -1) ++refreshes;
        }
    } counter;
    g->AddObserver(&counter);
    ui::Grid& grid = g->ufgDados;
    // Fill writes twelve cells, four in each of three rows. With redraw off none of them is
    // reported, and turning it on again sends one refresh for all.
    grid.SetRedraw(false);
    Fill(grid);
    grid.SetRedraw(true);
    // The observer is a local object and the form outlives the test body, so it has to be taken
    // off before it goes out of scope.
    g->RemoveObserver(&counter);
    EXPECT_EQ(counter.cells, 0);
    EXPECT_EQ(counter.refreshes, 1);
}

TEST_F(GridModel, ClickOnATickCellTicksItAndUserResizeIsReported) {
    ui::Grid& grid = g->ufgDados;
    grid.AddColumn("Marcar", "", -1, ui::Alignment::Center, ui::ColumnKind::Check);
    grid.AddColumn("Nome", "Nome");
    grid.AddRow({"False", "A"});
    grid.AddRow({"True", "B"});
    // The grid was not made editable, so a click flips a tick cell directly: row 0 becomes "True"
    // and row 1 becomes "False".
    ui::user::ClickCell(grid, 0, 0);
    ui::user::ClickCell(grid, 1, 0);
    ui::user::ClickCell(grid, 1, 1);
    EXPECT_EQ(grid.CellText(0, 0), "True");
    EXPECT_EQ(grid.CellText(1, 0), "False");
    EXPECT_EQ(grid.CellText(1, 1), "B") << "other kinds of cell are only selected";
    grid.SetColumnEditable(0, false);
    ui::user::ClickCell(grid, 0, 0);
    EXPECT_EQ(grid.CellText(0, 0), "True") << "a locked tick column stays";
    // Starts as Code so that User can only come from the reported change.
    ui::Origin origin = ui::Origin::Code;
    grid.SetChangeHook([&](ui::Control&, const ui::Change& c) {
        if (c.prop == ui::Prop::GridStructure) origin = c.origin;
    });
    // A user dragging the width to 0 hides the column, as adding it with width 0 does, and the
    // change is marked as the user's.
    grid.UserSetColumnWidth(1, 0);
    EXPECT_FALSE(grid.ColumnVisible(1));
    EXPECT_EQ(origin, ui::Origin::User);
}

TEST_F(GridModel, GroupingAreaShownOrHidden) {
    ui::Grid& grid = g->grdLista;
    EXPECT_FALSE(grid.GroupingAreaVisible());
    grid.SetGroupingAreaVisible(true);
    EXPECT_TRUE(grid.GroupingAreaVisible());
}

} // namespace

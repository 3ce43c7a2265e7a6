// What the grids of the movement and report screens declare beyond cells:
// the suite grid's stored column definitions, its totals line and resize
// switch, grouping by columns, header and cell look.
#include <gtest/gtest.h>

#include <rt/Error.h>
#include <ui/Grid.h>
#include <ui/Input.h>
#include <ui/testing/GTestScreens.h>

namespace {

class Listagem : public ui::Form {
public:
    Listagem() : Form("listagem", "Holvex") {}
    // The two families count differently in these tests: rows and columns of this List grid start
    // at 1, those of the Data grid below start at 0. Indexes cannot be carried over from one to
    // the other.
    ui::Grid sgdProdutos{this, "sgdProdutos", ui::GridFamily::List};
    ui::Grid ufgListagem{this, "ufgListagem", ui::GridFamily::Data};
};

class GridLayout : public ::testing::Test {
protected:
    void SetUp() override {
        f = ui::New<Listagem>();
        f->Show();
    }
    // Declared before f, so that f, destroyed first, lets go of the form while the guard is still
    // there.
    ui::test::ScreensGuard screens;
    std::shared_ptr<Listagem> f;
};

using A = ui::Alignment;
using K = ui::ColumnKind;
using S = ui::SortOrder;

// A stored definition string and the column it must parse to. The expected values are given by
// position, so they have to follow the order of the fields in ColumnDefinition.
struct DefinitionCase {
    const char* stored;
    ui::ColumnDefinition expected;
};

// WithParamInterface only adds the parameter to the existing fixture. TestWithParam would bring in
// a second ::testing::Test base beside the one from GridLayout.
class ColumnDefinitions : public GridLayout, public ::testing::WithParamInterface<DefinitionCase> {};

TEST_P(ColumnDefinitions, ParsedFieldByField) {
    const DefinitionCase& t = GetParam();
    std::vector<ui::ColumnDefinition> defs = ui::ParseColumnDefinitions(t.stored);
    // ASSERT, because defs[0] is read next and an empty result would be out of range.
    ASSERT_EQ(defs.size(), 1u) << t.stored;
    const ui::ColumnDefinition& d = defs[0];
    const ui::ColumnDefinition& e = t.expected;
    EXPECT_EQ(d.caption, e.caption) << t.stored;
    EXPECT_EQ(d.width, e.width) << t.stored;
    EXPECT_EQ(d.align, e.align) << t.stored;
    EXPECT_EQ(d.kind, e.kind) << t.stored;
    EXPECT_EQ(d.format, e.format) << t.stored;
    EXPECT_EQ(d.headerAlign, e.headerAlign) << t.stored;
    EXPECT_EQ(d.sort, e.sort) << t.stored;
    EXPECT_EQ(d.visible, e.visible) << t.stored;
    EXPECT_EQ(d.editable, e.editable) << t.stored;
}

// Read by position: caption, width, alignment (4 left, 5 center, 6 right), kind (0 text, 1 number,
// 2 date, 3 check), format; then the 7th is the header alignment, the 8th the sort, and the last
// two visible and editable, with -1 for true. "465 " shows that a blank after a number is
// accepted. "Nome" alone shows the defaults: width 1000, left, text, visible and editable.
INSTANTIATE_TEST_SUITE_P(
    Stored, ColumnDefinitions,
    ::testing::Values(
        DefinitionCase{"Código;1500;6;1;;;4;0;0;-1;-1", {"Código", 1500, A::Right, K::Number, "", A::Left, S::None, true, true}},
        DefinitionCase{"Descrição;5000;4;0;;;4;0;0;-1;-1", {"Descrição", 5000, A::Left, K::Text, "", A::Left, S::None, true, true}},
        DefinitionCase{"UN;465 ;5;0;;;4;0;0;-1;-1", {"UN", 465, A::Center, K::Text, "", A::Left, S::None, true, true}},
        DefinitionCase{"Data;975;5;2;;;4;0;0;-1;-1", {"Data", 975, A::Center, K::Date, "", A::Left, S::None, true, true}},
        DefinitionCase{"Sel.;500;5;3;;;5;0;0;-1;-1", {"Sel.", 500, A::Center, K::Check, "", A::Center, S::None, true, true}},
        DefinitionCase{"Valor;1200;6;1;##,###,##0.00;;6;2;0;0;0",
                       {"Valor", 1200, A::Right, K::Number, "##,###,##0.00", A::Right, S::Descending, false, false}},
        DefinitionCase{"Nome", {"Nome", 1000, A::Left, K::Text, "", A::Left, S::None, true, true}}));

TEST_F(GridLayout, ADefinitionStringBecomesTheColumns) {
    ui::Grid& grid = f->ufgListagem;
    // A bar separates the columns and a semicolon the fields. The last field of "Estoque" is 0,
    // which makes that column alone not editable.
    grid.SetColumnDefinitions("Código;1500;6;1;;;4;0;0;-1;-1|Descrição;5000;4;0;;;4;0;0;-1;-1|"
                              "Estoque;1800;6;1;#,##0.000;;4;0;0;-1;0");
    ASSERT_EQ(grid.Cols(), 3);
    EXPECT_EQ(grid.ColumnHeader(2), "Estoque");
    // A stored definition has no separate key, so the column is found by its caption.
    EXPECT_EQ(grid.ColumnIndex("Descrição"), 1);
    EXPECT_EQ(grid.ColumnWidth(1), 5000);
    EXPECT_EQ(grid.ColumnAlignment(2), A::Right);
    EXPECT_EQ(grid.ColumnHeaderAlignment(2), A::Left) << "headers left over amounts right";
    EXPECT_EQ(grid.ColumnType(0), K::Number);
    EXPECT_EQ(grid.ColumnSortType(0), ui::SortType::Numeric);
    EXPECT_FALSE(grid.ColumnEditable(2));
    // AddRow returns the index of the new row, here 0, and the value goes into its third column.
    grid.SetCellValue(grid.AddRow(), 2, rt::Variant(1234.5));
    // The mask "#,##0.000" is written with a comma for thousands and a point for decimals, but the
    // text comes out the other way round, with three decimals as the mask asks.
    EXPECT_EQ(grid.CellText(0, 2), "1.234,500");
    // "largo" stands where the width belongs; a width that is no number is an error and is not
    // replaced by the default.
    EXPECT_THROW(grid.SetColumnDefinitions("Código;largo;6"), rt::Error);
}

// The totals line sums the Number columns of the data rows (texts that
// read as numbers count); the resize switch stops the user's drag only.
TEST_F(GridLayout, TotalsLineAndResizeSwitch) {
    ui::Grid& grid = f->ufgListagem;
    grid.SetColumnDefinitions("Produto;3000;4;0;;;4;0;0;-1;-1|Quantidade;1200;6;1;;;4;0;0;-1;-1|"
                              "Valor;1500;6;1;##,###,##0.00;;4;0;0;-1;-1");
    struct Row {
        const char* name;
        rt::Variant qty, value;
    };
    // The rows mix what a fill can deliver: real numbers, texts that read as numbers, an empty
    // value and a text that is no number.
    for (const Row& r : {Row{"Arroz", rt::Variant(2), rt::Variant(1234.5)}, Row{"Feijão", rt::Variant(std::string("3")), rt::Variant(std::string("10,25"))},
                         Row{"Sal", rt::Variant(), rt::Variant(std::string("a conferir"))}}) {
        int row = grid.AddRow({r.name});
        grid.SetCellValue(row, 1, r.qty);
        grid.SetCellValue(row, 2, r.value);
    }
    grid.SetShowTotals(true);
    // 2 plus the text "3"; the empty quantity of the third row adds nothing.
    EXPECT_DOUBLE_EQ(grid.ColumnTotal(1), 5);
    // 1234.5 plus "10,25", read with a decimal comma, gives 1244.75; "a conferir" is skipped
    // without an error.
    EXPECT_DOUBLE_EQ(grid.ColumnTotal(2), 1244.75);
    EXPECT_EQ(grid.ColumnTotalText(2), "1.244,75");
    EXPECT_EQ(grid.ColumnTotalText(0), "") << "no total under a text column";
    grid.RemoveRow(0);
    // The total follows the rows left: without "Arroz" only 10.25 remains.
    EXPECT_EQ(grid.ColumnTotalText(2), "10,25");

    grid.SetAllowColumnResize(false);
    // Goes the way of the user's drag, which the switch blocks, so the width stays at the defined
    // 3000. SetColumnWidth below does not look at the switch.
    grid.UserSetColumnWidth(0, 100);
    EXPECT_EQ(grid.ColumnWidth(0), 3000);
    grid.SetColumnWidth(0, 2000);
    EXPECT_EQ(grid.ColumnWidth(0), 2000) << "code still sets widths";
}

class Grouped : public GridLayout {
protected:
    void SetUp() override {
        // Has to come first: it creates the form whose grid is filled here.
        GridLayout::SetUp();
        ui::Grid& grid = f->sgdProdutos;
        // The icon column takes index 1, so the code is column 2, the brand 3 and the group 4 in
        // the tests below.
        grid.AddColumn("Complete", "", 20, A::Left, K::Icon);
        grid.AddColumn("Codigo", "Código");
        grid.AddColumn("Marca", "Marca");
        grid.AddColumn("Grupo", "Grupo");
        struct P {
            const char *code, *brand, *group;
        };
        for (P p : {P{"1", "Tupi", "Bebidas"}, P{"2", "Cori", "Limpeza"}, P{"3", "Tupi", "Limpeza"}, P{"4", "Cori", "Bebidas"},
                    P{"5", "Tupi", "Bebidas"}}) {
            int row = grid.AddRow({"", p.code, p.brand, p.group});
            // Every data row gets icon 0, so a row that does not report 0 can only be a group row.
            grid.SetCellIcon(row, 1, 0);  // CHECK: every row marked
        }
    }
    // Each row as the user sees it: "[group text]" or the code.
    std::vector<std::string> Shown() {
        // While the grid is grouped, DataRowCount includes the group rows, so this loop meets them
        // too and RowIsGroup has to tell them apart.
        ui::Grid& grid = f->sgdProdutos;
        std::vector<std::string> out;
        for (int r = 1; r <= grid.DataRowCount(); ++r)
            out.push_back(grid.RowIsGroup(r) ? "[" + grid.GroupRowText(r) + "]" : grid.CellText(r, 2));
        return out;
    }
};

using V = std::vector<std::string>;

TEST_F(Grouped, ByAColumnAndThenByAnother) {
    ui::Grid& grid = f->sgdProdutos;
    grid.GroupBy(4);
    // Groups come in ascending order, and rows within a group keep the order they were added in:
    // 1, 4, 5 are the drinks.
    EXPECT_EQ(Shown(), (V{"[Grupo: Bebidas]", "1", "4", "5", "[Grupo: Limpeza]", "2", "3"}));
    // 0 is the outermost level and a data row answers -1, so a level of 0 or more means a group
    // row.
    EXPECT_EQ(grid.GroupRowLevel(1), 0);
    EXPECT_EQ(grid.GroupRowLevel(2), -1);
    // Adds a second level below the first instead of replacing it, so the brands are grouped
    // within each group.
    grid.GroupBy(3);
    EXPECT_EQ(grid.GroupColumns(), (std::vector<int>{4, 3}));
    EXPECT_EQ(Shown(), (V{"[Grupo: Bebidas]", "[Marca: Cori]", "4", "[Marca: Tupi]", "1", "5", "[Grupo: Limpeza]",
                          "[Marca: Cori]", "2", "[Marca: Tupi]", "3"}));
    EXPECT_EQ(grid.GroupRowLevel(2), 1);
    // Only the group rows go; the data rows are not put back into the order of the fill.
    grid.ClearGrouping();
    EXPECT_EQ(Shown(), (V{"4", "1", "5", "2", "3"})) << "the rows stay in their grouped order";
}

// Group rows carry no code, icon or row data and cannot be picked: a walk
// over the rows for marked records finds data rows only, and a click on a
// group row selects nothing and asks no edit.
TEST_F(Grouped, PickedRowsGiveRecordsOnly) {
    ui::Grid& grid = f->sgdProdutos;
    // Editing is switched on so that a click on a data row does ask for an edit; otherwise the
    // count of requests below would prove nothing.
    grid.SetEditable(true);
    int requests = 0;
    // Counts the requests and cancels each one, so no editor opens during the test.
    grid.RequestEdit = [&](int, int, bool& cancel) {
        ++requests;
        cancel = true;
    };
    grid.GroupBy(4);
    V marked;
    for (int r = 1; r <= grid.DataRowCount(); ++r)
        if (grid.CellIcon(r, 1) == 0) marked.push_back(grid.CellText(r, 2));
    EXPECT_EQ(marked, (V{"1", "4", "5", "2", "3"}));
    EXPECT_EQ(grid.RowData(1), 0);
    // Row 1 is the group "Bebidas" and rows 2 to 4 are the codes 1, 4 and 5, so row 3 is code "4"
    // and row 5 the next group.
    ui::user::ClickCell(grid, 3, 2);  // "4"
    EXPECT_EQ(grid.SelectedRow(), 3);
    ui::user::ClickCell(grid, 5, 2);  // the group "Limpeza"
    EXPECT_EQ(grid.SelectedRow(), 3) << "a group row is no record";
    // The one request came from the click on "4"; the click on the group row raised none.
    EXPECT_EQ(requests, 1);
}

// The user drags a header to the grouping area when it is shown; sorting,
// and a fill made with drawing off, keep the groups.
TEST_F(Grouped, TheUsersDragSortsAndFillsKeepTheGroups) {
    ui::Grid& grid = f->sgdProdutos;
    // The same drag is tried before and after the area is shown; only the second one groups.
    ui::user::DragHeaderToGroupingArea(grid, 3);
    EXPECT_TRUE(grid.GroupColumns().empty()) << "no grouping area shown";
    grid.SetGroupingAreaVisible(true);
    grid.SetGroupingAreaHint("Arraste um cabeçalho de coluna aqui para agrupar por essa coluna");
    ui::user::DragHeaderToGroupingArea(grid, 3);
    EXPECT_EQ(Shown(), (V{"[Marca: Cori]", "2", "4", "[Marca: Tupi]", "1", "3", "5"}));
    grid.ClearSortKeys();
    // Sorts the codes as numbers, descending. The order applies within each brand, while the brand
    // groups themselves stay ascending.
    grid.AddSortKey(2, ui::SortOrder::Descending, ui::SortType::Numeric);
    grid.Sort();
    EXPECT_EQ(Shown(), (V{"[Marca: Cori]", "4", "2", "[Marca: Tupi]", "5", "3", "1"}));
    grid.SetRedraw(false);
    // Added with drawing off, the row is placed when drawing is switched on again: into the group
    // "Cori" and, by the sort still in force, above 4 and 2.
    grid.AddRow({"", "6", "Cori", "Limpeza"});
    grid.SetRedraw(true);
    EXPECT_EQ(Shown(), (V{"[Marca: Cori]", "6", "4", "2", "[Marca: Tupi]", "5", "3", "1"}));
}

// Columns redefined under a grouping end it: no group row stays and the
// next fill is not grouped by a column that is gone.
TEST_F(Grouped, NewColumnsEndTheGrouping) {
    ui::Grid& grid = f->sgdProdutos;
    grid.GroupBy(4);
    grid.SetHeaderDefinition("Código|Nome");
    EXPECT_TRUE(grid.GroupColumns().empty());
    // The two group rows are gone, 7 rows down to 5, and the data rows survive the change of
    // columns.
    EXPECT_EQ(grid.DataRowCount(), 5);
    grid.SetRedraw(false);
    grid.AddRow({"6", "Novo"});
    // Switching drawing on is the moment a grouped grid regroups. A grouping still set on column 4
    // would fail here, since only two columns are left.
    EXPECT_NO_THROW(grid.SetRedraw(true));
    EXPECT_EQ(grid.DataRowCount(), 6);
}

TEST_F(GridLayout, HeaderAndCellLook) {
    ui::Grid& grid = f->sgdProdutos;
    grid.AddColumn("Descricao", "Descrição", 200);
    grid.AddColumn("Valor", "Valor", 80, A::Right, K::Number);
    // Width 0 keeps the column out of sight; it only carries the text that SetRowTextColumn refers
    // to further down.
    grid.AddColumn("body", "", 0);
    grid.AddRow({"Arroz agulhinha tipo 1 pacote de cinco quilos", "", "Entregue em 02/01"});
    EXPECT_EQ(grid.ColumnHeaderAlignment(2), A::Right) << "follows the column until set";
    grid.SetColumnHeaderAlignment(2, A::Left);
    EXPECT_EQ(grid.ColumnHeaderAlignment(2), A::Left);
    EXPECT_EQ(grid.ColumnAlignment(2), A::Right);
    EXPECT_EQ(grid.CellAlignment(1, 2), A::Right);
    // The cell's own setting wins over that of its column, for this cell only.
    grid.SetCellAlignment(1, 2, A::Center);
    EXPECT_EQ(grid.CellAlignment(1, 2), A::Center);
    grid.SetCellEllipsis(1, 1, true);
    grid.SetCellFont(1, 1, "Courier New", 10, true);
    EXPECT_TRUE(grid.CellEllipsis(1, 1));
    EXPECT_EQ(grid.CellFontName(1, 1), "Courier New");
    EXPECT_DOUBLE_EQ(grid.CellFontSize(1, 1), 10);
    EXPECT_TRUE(grid.CellBold(1, 1));
    // The font was set for one cell; its neighbour in the same row reports no font of its own.
    EXPECT_EQ(grid.CellFontName(1, 2), "");
    grid.SetRowTextColumn(3);
    EXPECT_EQ(grid.RowTextColumn(), 3);
    EXPECT_EQ(grid.CellText(1, grid.RowTextColumn()), "Entregue em 02/01");
}

} // namespace

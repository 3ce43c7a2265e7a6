#pragma once
#include <cstdint>
#include <memory>
#include <tuple>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <rt/Variant.h>
#include <ui/Control.h>

namespace ui {

class ImageList;

// The three grid families the screens were written for. They differ only in
// numbering and in the "no row selected" value:
//  - List: the search grids (rows and columns from 1, none selected = 0;
//    readers treat 0 or less as none). Column widths in pixels.
//  - Flex: the flex grid (row 0 is the fixed title row, data rows from 1,
//    columns from 0, none = 0). Column widths in twips.
//  - Data: the suite's data grids (rows and columns from 0, none = -1).
//    Column widths in twips.
enum class GridFamily { List, Flex, Data };

enum class ColumnKind { Text, Number, Date, Check, Icon };
// The sort types of the columns: the numeric, date and icon types are 100,
// 200 and 300, as the shared grid procedures compare them.
enum class SortType { Text = 0, Numeric = 100, Date = 200, Icon = 300 };
enum class SortOrder { None = 0, Ascending = 1, Descending = 2 };

struct SortKey {
    int col = 0;  // in the grid's numbering
    SortOrder order = SortOrder::Ascending;
    SortType type = SortType::Text;
};

struct HeaderDef {
    std::string caption;
    int width = -1;  // -1 keeps the default
    Alignment align = Alignment::Left;
};

// One column of the suite grid's stored definition, a "|"-separated list of
// columns, each of eleven ";"-separated fields:
//   caption; width (twips, blanks ignored); cell alignment; kind; format;
//   (reserved); header alignment; sort order; (reserved); visible; editable
// Alignments are the suite's position codes 1 to 9 (top, middle and bottom
// rows of left, centre, right: 4 middle left, 5 middle centre, 6 middle
// right); kinds 0 text, 1 number, 2 date, 3 check box; sort order 0 none,
// 1 ascending, 2 descending; visible and editable -1 (true) or 0. Empty or
// missing fields keep their defaults: "Código;1500;6;1;;;4;0;0;-1;-1".
struct ColumnDefinition {
    std::string caption;
    int width = 1000;
    Alignment align = Alignment::Left;
    ColumnKind kind = ColumnKind::Text;
    std::string format;
    Alignment headerAlign = Alignment::Left;
    SortOrder sort = SortOrder::None;
    bool visible = true;
    bool editable = true;
};
// Raises 380 for a field that is not a number where one is due.
std::vector<ColumnDefinition> ParseColumnDefinitions(std::string_view stored);

// One model for every grid: columns by key, cells holding texts or values
// (numbers and dates shown through the column's format), icons, per-cell
// colours and weight, selection, sorting, editing and deleting with their
// events. Cells are kept per column; styles only for the cells that have one.
class Grid : public Control {
public:
    ~Grid() override;
    Grid(Form* form, std::string name, GridFamily family, Placement at = {});

    GridFamily Family() const noexcept { return family_; }
    int RowBase() const noexcept;  // the first data row
    int ColBase() const noexcept;  // the first column
    int NoRow() const noexcept;    // what SelectedRow answers when none

    // --- Columns ---
    // Returns the new column's number. Width -1: 1000 twips or 70 pixels.
    int AddColumn(std::string key, std::string header = {}, int width = -1, Alignment align = Alignment::Left,
                  ColumnKind kind = ColumnKind::Text);
    int Cols() const noexcept { return static_cast<int>(cols_.size()); }
    // Flex: sets the number of columns (new ones empty, keys "").
    void SetCols(int count);
    void ClearColumns();  // also removes the rows
    // The column with this key (case-insensitive); raises 9 when absent.
    int ColumnIndex(std::string_view key) const;
    bool HasColumn(std::string_view key) const noexcept;
    const std::string& ColumnKey(int col) const;
    void SetColumnKey(int col, std::string key);
    const std::string& ColumnHeader(int col) const;
    void SetColumnHeader(int col, std::string header);
    // 0 hides the column.
    int ColumnWidth(int col) const;
    void SetColumnWidth(int col, int width);
    bool ColumnVisible(int col) const;
    void SetColumnVisible(int col, bool visible);
    Alignment ColumnAlignment(int col) const;
    void SetColumnAlignment(int col, Alignment a);
    ColumnKind ColumnType(int col) const;
    // Sets the kind and the matching sort type (Number: Numeric, ...).
    void SetColumnType(int col, ColumnKind kind);
    // A mask of rt::Format for values (numbers, dates) in the column.
    const std::string& ColumnFormat(int col) const;
    void SetColumnFormat(int col, std::string mask);
    bool ColumnEditable(int col) const;
    void SetColumnEditable(int col, bool value);
    SortType ColumnSortType(int col) const;
    void SetColumnSortType(int col, SortType type);
    SortOrder ColumnSortOrder(int col) const;
    void SetColumnSortOrder(int col, SortOrder order);
    // Image index shown in the header (0: none). The shared sort procedure
    // shows 17 (ascending) and 18 (descending).
    int ColumnHeaderImage(int col) const;
    void SetColumnHeaderImage(int col, int image);
    // Keeps the header image when another column is sorted.
    bool ColumnKeepsHeaderImage(int col) const;
    void SetColumnKeepsHeaderImage(int col, bool value);
    // Columns from a definition: "|"-separated captions, each optionally led
    // by "<" (left), "^" (centre) or ">" (right), as the flex grid's format
    // string. Replaces the columns.
    void SetHeaderDefinition(std::string_view definition);
    void SetHeaderDefinition(const std::vector<HeaderDef>& columns);
    // Replaces the columns by the suite grid's stored definition (see
    // ColumnDefinition); each column's key is its caption.
    void SetColumnDefinitions(std::string_view stored);
    // The header's own alignment (headers left over amounts right); it
    // follows the column's alignment until set.
    Alignment ColumnHeaderAlignment(int col) const;
    void SetColumnHeaderAlignment(int col, Alignment a);
    // The row-text column: not shown as a column; its text is drawn as a
    // line under each row's cells (a preview of the row). -1: none.
    int RowTextColumn() const noexcept { return rowTextCol_ < 0 ? -1 : rowTextCol_ + ColBase(); }
    void SetRowTextColumn(int col);

    // --- Rows ---
    // Flex: data rows plus the title row; the other families: data rows.
    int Rows() const noexcept;
    int DataRowCount() const noexcept { return static_cast<int>(ids_.size()); }
    // Same numbering as Rows (Flex counts its title row, at least 1).
    void SetRows(int count);
    // Appends a row (empty, or with texts for the first columns); returns
    // its number.
    int AddRow();
    int AddRow(const std::vector<std::string>& texts);
    // The flex grid's AddItem: texts separated by tabs; at a row or appended.
    int AddItem(std::string_view tabSeparated, int row = -1);
    int InsertRow(int row);
    // Raises 9 for a row that is not a data row.
    void RemoveRow(int row);
    void RemoveAllRows();
    bool IsDataRow(int row) const noexcept;
    bool RowIsEmpty(int row) const;
    // The flex grids keep one empty row after the last filled one.
    void EnsureTrailingEmptyRow();
    int32_t RowData(int row) const;
    void SetRowData(int row, int32_t data);

    // --- Cells --- (Flex row 0 reads and writes the column titles)
    std::string CellText(int row, int col) const;
    // What the cell shows: its text, except that a text reading as a number
    // in a column given a number format is shown through that format, as a
    // value is (the text itself, what CellText returns, is kept as set).
    std::string ShownText(int row, int col) const;
    std::string CellText(int row, std::string_view key) const { return CellText(row, ColumnIndex(key)); }
    void SetCellText(int row, int col, std::string text);
    void SetCellText(int row, std::string_view key, std::string text) {
        Touch();  // the columns may come from Form_Load
        SetCellText(row, ColumnIndex(key), std::move(text));
    }
    std::string TextMatrix(int row, int col) const { return CellText(row, col); }
    void SetTextMatrix(int row, int col, std::string text) { SetCellText(row, col, std::move(text)); }
    // The value as stored (Empty for an untouched cell).
    const rt::Variant& CellValue(int row, int col) const;
    const rt::Variant& CellValue(int row, std::string_view key) const { return CellValue(row, ColumnIndex(key)); }
    void SetCellValue(int row, int col, rt::Variant value);
    void SetCellValue(int row, std::string_view key, rt::Variant value) {
        Touch();  // the columns may come from Form_Load
        SetCellValue(row, ColumnIndex(key), std::move(value));
    }
    // Image index from 0 (the icon's position in the image list minus one);
    // -1 when the cell shows none.
    int CellIcon(int row, int col) const;
    void SetCellIcon(int row, int col, int image);
    // -1: the grid's own colour.
    Color CellBackColor(int row, int col) const;
    void SetCellBackColor(int row, int col, Color c);
    Color CellForeColor(int row, int col) const;
    void SetCellForeColor(int row, int col, Color c);
    bool CellBold(int row, int col) const;
    void SetCellBold(int row, int col, bool bold);
    // The cell's own alignment, else the column's.
    Alignment CellAlignment(int row, int col) const;
    void SetCellAlignment(int row, int col, Alignment a);
    // A single-line cell whose text, when too long, ends in an ellipsis
    // (otherwise it is cut at the cell's edge).
    bool CellEllipsis(int row, int col) const;
    void SetCellEllipsis(int row, int col, bool value);
    // The cell's own font ("" and 0: the grid's); bold is CellBold.
    const std::string& CellFontName(int row, int col) const;
    double CellFontSize(int row, int col) const;
    void SetCellFont(int row, int col, std::string name, double size, bool bold);

    // --- Selection ---
    int SelectedRow() const noexcept;
    int SelectedCol() const noexcept;
    // NoRow clears the selection. SelectionChange fires when it moves.
    void SetSelectedRow(int row);
    void SetSelectedCell(int row, int col);

    // --- Sorting ---
    void ClearSortKeys();
    void AddSortKey(int col, SortOrder order, SortType type);
    const std::vector<SortKey>& SortKeys() const noexcept { return sortKeys_; }
    // Stable sort of the data rows by the keys; the selection stays on the
    // row it was on.
    void Sort();
    // A header click's new order for the column: ascending unless it was
    // ascending. During one header click it toggles once, however many
    // times it is asked (the built-in sort and a screen's own sort).
    SortOrder ToggleColumnSort(int col);
    // The family that sorts by itself: a header click sorts by that column
    // (toggling) before ColumnClick runs. Off unless set.
    bool BuiltInHeaderSort() const noexcept { return builtInSort_; }
    void SetBuiltInHeaderSort(bool value) noexcept { builtInSort_ = value; }

    // --- Grouping ---
    // Rows grouped by columns: the data rows sorted (stably) by the group
    // columns and, before each run of equal values, a group row showing
    // the column's caption and the value. Group rows are rows of the grid
    // (numbered with the others, as the platform's grid counted them) but
    // carry no text, icon or row data in the cells and cannot be selected:
    // what a screen picks or walks for records are data rows only. Sorting
    // keeps the groups; adding rows while grouped appends them ungrouped
    // until the next Regroup (or Redraw turned back on).
    bool GroupingAreaVisible() const noexcept { return grouping_; }
    void SetGroupingAreaVisible(bool value);
    // The text the empty grouping area shows.
    const std::string& GroupingAreaHint() const noexcept { return groupHint_; }
    void SetGroupingAreaHint(std::string text);
    // Adds a group column (its level is the order added); a column already
    // grouped stays where it is.
    void GroupBy(int col);
    void RemoveGroupColumn(int col);
    void ClearGrouping();
    // Columns in the grid's numbering, outermost first.
    std::vector<int> GroupColumns() const;
    void Regroup();
    bool RowIsGroup(int row) const;
    // "Caption: value" of a group row ("" for a data row).
    std::string GroupRowText(int row) const;
    // The group's level from 0 (outermost), -1 for a data row.
    int GroupRowLevel(int row) const;

    // --- Look and behaviour ---
    // With Redraw off changes are not reported one by one; turning it on
    // reports one refresh of all rows.
    bool Redraw() const noexcept { return redraw_; }
    void SetRedraw(bool value);
    void Refresh();
    // An editable grid raises RequestEdit when the user clicks a cell of an
    // editable column (the tick-mark idiom cancels it and toggles an icon).
    bool Editable() const noexcept { return editable_; }
    void SetEditable(bool value) noexcept { editable_ = value; }
    // Whether the Delete key removes the selected row (BeforeDelete, then
    // AfterDelete). Off unless set: the search grids and the flex grid have
    // no such switch, the suite's grid has it off until a screen allows it.
    // A screen that handles Delete in its KeyDown leaves it off.
    bool AllowDelete() const noexcept { return allowDelete_; }
    void SetAllowDelete(bool value) noexcept { allowDelete_ = value; }
    // Whether the user may drag a column's edge (on unless switched off).
    bool AllowColumnResize() const noexcept { return allowResize_; }
    void SetAllowColumnResize(bool value);
    // The totals line under the grid: the sum of every Number column's
    // data rows, shown through the column's format.
    bool ShowTotals() const noexcept { return totals_; }
    void SetShowTotals(bool value);
    // The sum of the column's numbers (texts that read as numbers count;
    // empty and other texts do not). 0 for other kinds.
    double ColumnTotal(int col) const;
    // What the totals line shows under the column ("" for other kinds, and
    // for a Number column kept out of the totals).
    std::string ColumnTotalText(int col) const;
    // Whether the totals line sums the Number column (on unless switched
    // off: a key shown as a number, whose sum means nothing).
    bool ColumnTotaled(int col) const;
    void SetColumnTotaled(int col, bool value);
    Color BackColor() const noexcept { return back_; }
    void SetBackColor(Color c);
    int RowHeight() const noexcept { return rowHeight_; }
    void SetRowHeight(int h);
    // The search grids' look: whole-row selection, grid lines and their
    // colour, the selected row's colours, the font, and the image list whose
    // pictures the cell and header icons index (from 0).
    bool FullRowSelect() const noexcept { return look_.fullRowSelect; }
    void SetFullRowSelect(bool value);
    bool GridLines() const noexcept { return look_.gridLines; }
    void SetGridLines(bool value);
    Color GridLineColor() const noexcept { return look_.lineColor; }
    void SetGridLineColor(Color c);
    Color SelectionBackColor() const noexcept { return look_.selBack; }
    Color SelectionForeColor() const noexcept { return look_.selFore; }
    void SetSelectionColors(Color back, Color fore);
    const std::string& FontName() const noexcept { return look_.fontName; }
    double FontSize() const noexcept { return look_.fontSize; }
    bool FontBold() const noexcept { return look_.fontBold; }
    void SetFont(std::string name, double size, bool bold = false);
    const ImageList* Images() const noexcept { return look_.images; }
    void SetImageList(const ImageList* images);

    // --- Events ---
    Event<int, int> SelectionChange;                 // row, col
    Event<int> ColumnClick;                          // col
    Event<int, int, bool&> RequestEdit;              // row, col, Cancel
    Event<int, int, std::string&, bool&> AfterEdit;  // row, col, new text, Cancel
    Event<int, bool&> BeforeDelete;                  // row, Cancel
    Event<int> AfterDelete;                          // row
    Event<int, int, int, int> MouseUp;               // button, shift, row, col

    // --- The user's actions (input driver, rendering) ---
    void UserSelectCell(int row, int col);
    // Selects the cell (SelectionChange); on an editable grid and column
    // raises RequestEdit; unless that cancelled, a cell of a Check column
    // ticks or unticks ("True" / "False"), as the grids' tick columns did.
    // Returns whether the edit request was granted: the cell may then be
    // edited (EditGranted, UserCommitEdit).
    bool UserClickCell(int row, int col);
    // The cell the last click was granted editing on, while nothing else
    // was clicked or selected since.
    bool EditGranted(int row, int col) const noexcept;
    // Ignored where the grid does not allow resizing.
    void UserSetColumnWidth(int col, int width);
    // The user drags a header into the grouping area (shown).
    void UserGroupBy(int col);
    void UserHeaderClick(int col);
    // RequestEdit, then AfterEdit; the cell takes the (possibly changed)
    // text unless one of them cancelled. Returns whether it did.
    bool UserEditCell(int row, int col, std::string text);
    // The text typed into a cell whose edit was already granted (by a
    // click): AfterEdit only, then the cell takes it unless cancelled.
    bool UserCommitEdit(int row, int col, std::string text);
    // The Delete key on a row of a grid that allows deleting: BeforeDelete
    // may cancel; then the row goes and AfterDelete runs. Returns whether it
    // went (never on a grid that does not allow it).
    bool UserDeleteRow(int row);
    void UserMouseUp(int button, int shift, int row, int col);

protected:
    void SaveDesign() override;
    void RestoreDesign() override;

private:
    struct Column {
        std::string key, header, format;
        int width = 0;
        bool visible = true;
        Alignment align = Alignment::Left;
        int headerAlign = -1;  // -1: the column's
        ColumnKind kind = ColumnKind::Text;
        SortType sortType = SortType::Text;
        SortOrder sortOrder = SortOrder::None;
        bool editable = true;
        bool totaled = true;
        int headerImage = 0;
        bool keepHeaderImage = false;
        std::vector<rt::Variant> values;
        std::vector<int16_t> icons;  // filled on first use
    };
    struct Style {
        Color back = -1, fore = -1;
        bool bold = false;
        int8_t align = -1;  // -1: the column's
        bool ellipsis = false;
        double fontSize = 0;
        std::string fontName;
    };
    int ColOf(int col) const;          // internal index, raises 9
    int RowOf(int row) const;          // internal data index, raises 9
    Column& NewColumn();
    void ResizeRows(size_t count);
    void InsertAt(size_t at);
    uint64_t StyleKey(size_t r, size_t c) const noexcept { return (uint64_t(ids_[r]) << 16) | c; }
    Style* FindStyle(size_t r, size_t c);
    const Style* FindStyle(size_t r, size_t c) const;
    Style& StyleAt(size_t r, size_t c);
    void Cell(int row, int col);  // notification
    void RowsChanged(int row);
    void Structure();
    void ApplySelection(int row, int col, Origin origin);
    bool IsGroupAt(size_t r) const { return !groupRows_.empty() && groupRows_.count(ids_[r]) != 0; }
    void ForgetColumnsFrom(int count);
    void DropGroupRows();
    void InsertGroupRows();
    void SortRows(const std::vector<SortKey>& keys);
    bool StoreEdit(uint32_t id, int col, std::string text);
    friend struct GridAccess;

    GridFamily family_;
    std::vector<Column> cols_;
    std::vector<uint32_t> ids_;      // stable identity of each data row
    std::vector<int32_t> rowData_;
    uint32_t nextId_ = 1;
    std::unordered_map<uint64_t, Style> styles_;
    int selRow_ = -1;  // internal, -1 none
    int selCol_ = -1;
    std::vector<SortKey> sortKeys_;
    bool builtInSort_ = false;
    bool grouping_ = false;
    bool redraw_ = true;
    bool editable_ = false;
    bool allowDelete_ = false;
    bool allowResize_ = true;
    bool totals_ = false;
    int rowTextCol_ = -1;
    std::string groupHint_;
    std::vector<int> groupCols_;  // internal column indexes, outermost first
    struct GroupRow {
        int level;
        std::string text;
    };
    std::unordered_map<uint32_t, GroupRow> groupRows_;  // by row id
    uint64_t rowsVersion_ = 0;  // bumped by every change of the row set or order
    uint32_t grantedId_ = 0;    // row id and column of the granted edit (0: none)
    int grantedCol_ = -1;
    Color back_ = vbWindowBackground;
    int rowHeight_ = 0;
    int headerClick_ = 0;    // serial of the header click being handled (0: none)
    int toggledClick_ = -1;  // serial of the click that already toggled
    int clickSerial_ = 0;
    struct Look {
        bool fullRowSelect = false, gridLines = true;
        Color lineColor = -1, selBack = -1, selFore = -1;
        std::string fontName = "MS Sans Serif";
        double fontSize = 8.25;
        bool fontBold = false;
        const ImageList* images = nullptr;
    } look_;
    void LookChanged();
    std::shared_ptr<void> design_;
    auto State() {
        return std::tie(cols_, ids_, rowData_, styles_, selRow_, selCol_, sortKeys_, builtInSort_, grouping_, redraw_,
                        editable_, allowDelete_, allowResize_, totals_, rowTextCol_, groupHint_, groupCols_,
                        groupRows_, back_, rowHeight_, look_);
    }
};

} // namespace ui

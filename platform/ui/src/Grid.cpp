/*
 * Holds a grid's cells column by column, with parallel row lists for ids, row data and, where
 * used, icons. Public row and column numbers depend on the grid family and are turned into
 * zero-based indexes by RowOf and ColOf. A row keeps its id when it moves, so styles, group rows
 * and edit grants follow it through sorting and insertion. Changes go out as notifications, and
 * those for cells, rows and structure are held back while redraw is off. The user's actions call
 * handlers that may rearrange the grid, so rows are looked up again by id afterwards.
 */
#include <ui/Grid.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/Format.h>
#include <rt/Strings.h>

#include "Internal.h"

namespace ui {
namespace {
// Shared empty results for getters that return references and have nothing stored to refer to.
const rt::Variant kEmpty;
const std::string kNoText;
} // namespace

Grid::Grid(Form* form, std::string name, GridFamily family, Placement at)
    : Control(form, std::move(name), ControlKind::Grid, at), family_(family) {
    if (family == GridFamily::Data) SetLibrary(ControlLibrary::Suite);
}

// Data grids count rows from 0; the other families start at 1, and in a Flex grid row 0 is the
// header. Columns start at 1 in List grids and at 0 elsewhere.
int Grid::RowBase() const noexcept { return family_ == GridFamily::Data ? 0 : 1; }
int Grid::ColBase() const noexcept { return family_ == GridFamily::List ? 1 : 0; }
int Grid::NoRow() const noexcept { return family_ == GridFamily::Data ? -1 : 0; }

// Turns a public column number into an index into cols_, raising when it is out of range. In a
// List grid column 1 gives 0 and column 0 raises.
int Grid::ColOf(int col) const {
    int c = col - ColBase();
    if (c < 0 || c >= Cols()) rt::Raise(rt::errnum::SubscriptOutOfRange, {}, Name());
    return c;
}

// The same for rows. Row 0 of a Flex grid is the header and raises here, so code that accepts the
// header must handle it before calling.
int Grid::RowOf(int row) const {
    int r = row - RowBase();
    if (r < 0 || r >= DataRowCount()) rt::Raise(rt::errnum::SubscriptOutOfRange, {}, Name());
    return r;
}

// Silent while redraw is off; SetRedraw(true) then reports all rows at once.
void Grid::Cell(int row, int col) {
    if (redraw_) Notify(Change{Prop::GridCell, Origin::Code, -1, row, col});
}

// A row of -1 means that no single row is meant and the whole set may have changed.
void Grid::RowsChanged(int row) {
    if (redraw_) Notify(Change{Prop::GridRows, Origin::Code, -1, row, -1});
}

void Grid::Structure() {
    if (redraw_) Notify(Change{Prop::GridStructure, Origin::Code});
}

// --- Columns ---------------------------------------------------------------

Grid::Column& Grid::NewColumn() {
    cols_.emplace_back();
    Column& c = cols_.back();
    c.width = family_ == GridFamily::List ? 70 : 1000;
    // A column must have one value per row from the start, as the row operations index the columns
    // without checking. Icons stay unallocated until the first one is set.
    c.values.resize(ids_.size());
    return c;
}

int Grid::AddColumn(std::string key, std::string header, int width, Alignment align, ColumnKind kind) {
    Touch();
    Column& c = NewColumn();
    c.key = std::move(key);
    c.header = std::move(header);
    // A negative width keeps the family's default, and a width of 0 hides the column.
    if (width >= 0) c.width = width;
    c.visible = c.width != 0;
    c.align = align;
    // Computed after the column was added: the third column of a List grid is 3 - 1 + 1 = 3.
    int col = Cols() - 1 + ColBase();
    SetColumnType(col, kind);
    Structure();
    return col;
}

void Grid::SetCols(int count) {
    Touch();
    if (count < 0) rt::Raise(380, "Valor de propriedade inválido", Name());
    while (Cols() < count) NewColumn();
    if (Cols() > count) {
        cols_.resize(count);
        // Style keys contain the column index, so shrinking drops the styles of the whole grid,
        // those of the remaining columns too.
        styles_.clear();
        ForgetColumnsFrom(count);
    }
    Structure();
}

// Grouping and the row-text column by a column that is gone end.
void Grid::ForgetColumnsFrom(int count) {
    groupCols_.erase(std::remove_if(groupCols_.begin(), groupCols_.end(), [&](int c) { return c >= count; }),
                     groupCols_.end());
    // Zero-based, like the entries of groupCols_, so both compare directly with the new column
    // count.
    if (rowTextCol_ >= count) rowTextCol_ = -1;
    if (groupCols_.empty()) DropGroupRows();
}

void Grid::ClearColumns() {
    Touch();
    cols_.clear();
    ForgetColumnsFrom(0);
    RemoveAllRows();
    Structure();
}

// The first column with this key wins when keys repeat. Raises when there is none; HasColumn
// answers the same question without raising.
int Grid::ColumnIndex(std::string_view key) const {
    for (size_t i = 0; i < cols_.size(); ++i)
        if (rt::EqualsText(cols_[i].key, key)) return static_cast<int>(i) + ColBase();
    rt::Raise(rt::errnum::SubscriptOutOfRange, "Coluna não encontrada: " + std::string(key), Name());
}

bool Grid::HasColumn(std::string_view key) const noexcept {
    return std::any_of(cols_.begin(), cols_.end(), [&](const Column& c) { return rt::EqualsText(c.key, key); });
}

const std::string& Grid::ColumnKey(int col) const { return cols_[ColOf(col)].key; }
void Grid::SetColumnKey(int col, std::string key) {
    Touch();
    cols_[ColOf(col)].key = std::move(key);
}
const std::string& Grid::ColumnHeader(int col) const { return cols_[ColOf(col)].header; }
void Grid::SetColumnHeader(int col, std::string header) {
    Touch();
    cols_[ColOf(col)].header = std::move(header);
    Structure();
}
int Grid::ColumnWidth(int col) const { return cols_[ColOf(col)].width; }
void Grid::SetColumnWidth(int col, int width) {
    Touch();
    if (width < 0) rt::Raise(380, "Valor de propriedade inválido", Name());
    Column& c = cols_[ColOf(col)];
    c.width = width;
    // Width and visibility are tied here: 0 hides the column and any other width shows it again,
    // even after SetColumnVisible(false).
    c.visible = width != 0;
    Structure();
}
bool Grid::ColumnVisible(int col) const { return cols_[ColOf(col)].visible; }
void Grid::SetColumnVisible(int col, bool visible) {
    Touch();
    cols_[ColOf(col)].visible = visible;
    Structure();
}
Alignment Grid::ColumnAlignment(int col) const { return cols_[ColOf(col)].align; }
void Grid::SetColumnAlignment(int col, Alignment a) {
    Touch();
    cols_[ColOf(col)].align = a;
    Structure();
}
ColumnKind Grid::ColumnType(int col) const { return cols_[ColOf(col)].kind; }
void Grid::SetColumnType(int col, ColumnKind kind) {
    Touch();
    Column& c = cols_[ColOf(col)];
    c.kind = kind;
    // The kind also resets the sort type, so a sort type of one's own has to be set after the
    // kind.
    switch (kind) {
    case ColumnKind::Number: c.sortType = SortType::Numeric; break;
    case ColumnKind::Date: c.sortType = SortType::Date; break;
    case ColumnKind::Icon: c.sortType = SortType::Icon; break;
    default: c.sortType = SortType::Text; break;
    }
    Structure();
}
const std::string& Grid::ColumnFormat(int col) const { return cols_[ColOf(col)].format; }
void Grid::SetColumnFormat(int col, std::string mask) {
    Touch();
    cols_[ColOf(col)].format = std::move(mask);
    // Stored values stay as they are; what changes is the text made from them, so the rows are
    // reported.
    RowsChanged(-1);
}
bool Grid::ColumnEditable(int col) const { return cols_[ColOf(col)].editable; }
void Grid::SetColumnEditable(int col, bool value) {
    Touch();
    cols_[ColOf(col)].editable = value;
}
SortType Grid::ColumnSortType(int col) const { return cols_[ColOf(col)].sortType; }
void Grid::SetColumnSortType(int col, SortType type) {
    Touch();
    cols_[ColOf(col)].sortType = type;
}
SortOrder Grid::ColumnSortOrder(int col) const { return cols_[ColOf(col)].sortOrder; }
// Records the order and reports it, but moves no rows; that takes a call to Sort.
void Grid::SetColumnSortOrder(int col, SortOrder order) {
    Touch();
    cols_[ColOf(col)].sortOrder = order;
    Notify(Change{Prop::GridSort, Origin::Code, -1, -1, col});
}
int Grid::ColumnHeaderImage(int col) const { return cols_[ColOf(col)].headerImage; }
void Grid::SetColumnHeaderImage(int col, int image) {
    Touch();
    cols_[ColOf(col)].headerImage = image;
    Structure();
}
bool Grid::ColumnKeepsHeaderImage(int col) const { return cols_[ColOf(col)].keepHeaderImage; }
void Grid::SetColumnKeepsHeaderImage(int col, bool value) {
    Touch();
    cols_[ColOf(col)].keepHeaderImage = value;
}

// Columns are separated by "|", and one leading <, ^ or > sets left, centre or right.
// "<Nome|>Valor" gives a left-aligned Nome and a right-aligned Valor.
void Grid::SetHeaderDefinition(std::string_view definition) {
    Touch();
    std::vector<HeaderDef> defs;
    for (const std::string& part : rt::Split(definition, "|")) {
        HeaderDef d;
        std::string_view p = part;
        if (!p.empty() && (p[0] == '<' || p[0] == '^' || p[0] == '>')) {
            d.align = p[0] == '<' ? Alignment::Left : p[0] == '^' ? Alignment::Center : Alignment::Right;
            p.remove_prefix(1);
        }
        d.caption = std::string(p);
        defs.push_back(std::move(d));
    }
    SetHeaderDefinition(defs);
}

Alignment Grid::ColumnHeaderAlignment(int col) const {
    const Column& c = cols_[ColOf(col)];
    // A negative value means the header has no alignment of its own and follows the column.
    return c.headerAlign < 0 ? c.align : static_cast<Alignment>(c.headerAlign);
}
void Grid::SetColumnHeaderAlignment(int col, Alignment a) {
    Touch();
    cols_[ColOf(col)].headerAlign = static_cast<int>(a);
    Structure();
}

void Grid::SetRowTextColumn(int col) {
    Touch();
    // Any number below the first column turns the feature off; otherwise the zero-based index is
    // stored.
    rowTextCol_ = col < ColBase() ? -1 : ColOf(col);
    Structure();
}

namespace {
// A missing or blank field gives the caller's default. Text that is not a number raises 380,
// naming the column's caption.
int NumberField(const std::vector<std::string>& f, size_t i, int otherwise, std::string_view name) {
    if (i >= f.size()) return otherwise;
    std::string t = rt::Trim(f[i]);
    if (t.empty()) return otherwise;
    rt::Variant v(t);
    if (!rt::IsNumeric(v)) rt::Raise(380, "Valor de propriedade inválido", std::string(name));
    return rt::CLng(v);
}

// The suite's position codes: 1-3 top, 4-6 middle, 7-9 bottom; left,
// centre, right in each.
Alignment AlignmentCode(int code) {
    if (code < 1 || code > 9) return Alignment::Left;
    // Keeps just the horizontal part: 4 gives 3 % 3 = 0, left; 5 gives 1, centre; 9 gives 8 % 3 =
    // 2, right.
    switch ((code - 1) % 3) {
    case 1: return Alignment::Center;
    case 2: return Alignment::Right;
    default: return Alignment::Left;
    }
}
} // namespace

// Columns are separated by "|" and their fields by ";". "Valor;1200;6;1;0.00" gives a numeric
// column of width 1200, aligned right because 5 % 3 = 2, with the format 0.00. The fields left out
// take their defaults, so it is visible, editable and unsorted. Blank input gives no columns.
std::vector<ColumnDefinition> ParseColumnDefinitions(std::string_view stored) {
    std::vector<ColumnDefinition> out;
    if (rt::Trim(std::string(stored)).empty()) return out;
    for (const std::string& column : rt::Split(stored, "|")) {
        std::vector<std::string> f = rt::Split(column, ";");
        ColumnDefinition d;
        d.caption = f.empty() ? std::string() : f[0];
        d.width = NumberField(f, 1, d.width, d.caption);
        d.align = AlignmentCode(NumberField(f, 2, 4, d.caption));
        switch (NumberField(f, 3, 0, d.caption)) {
        case 1: d.kind = ColumnKind::Number; break;
        case 2: d.kind = ColumnKind::Date; break;
        case 3: d.kind = ColumnKind::Check; break;
        default: d.kind = ColumnKind::Text; break;
        }
        if (f.size() > 4) d.format = f[4];
        d.headerAlign = AlignmentCode(NumberField(f, 6, 4, d.caption));
        int sort = NumberField(f, 7, 0, d.caption);
        d.sort = sort == 1 ? SortOrder::Ascending : sort == 2 ? SortOrder::Descending : SortOrder::None;
        // The default of -1 counts as true, so a column is hidden by an explicit 0.
        d.visible = NumberField(f, 9, -1, d.caption) != 0;
        d.editable = NumberField(f, 10, -1, d.caption) != 0;
        out.push_back(std::move(d));
    }
    return out;
}

void Grid::SetColumnDefinitions(std::string_view stored) {
    Touch();
    // Parsed before anything is cleared, so a bad field raises while the old columns are still in
    // place.
    std::vector<ColumnDefinition> defs = ParseColumnDefinitions(stored);
    bool redraw = redraw_;
    // AddColumn reports a structure change each time; with redraw off these stay silent and one
    // report follows at the end.
    redraw_ = false;
    cols_.clear();
    styles_.clear();
    ForgetColumnsFrom(0);
    for (const ColumnDefinition& d : defs) {
        int col = AddColumn(d.caption, d.caption, d.width, d.align, d.kind);
        // Fetched after AddColumn, because adding a column may move the others in memory.
        Column& c = cols_[ColOf(col)];
        c.format = d.format;
        c.headerAlign = static_cast<int>(d.headerAlign);
        c.sortOrder = d.sort;
        c.visible = d.visible && d.width != 0;
        c.editable = d.editable;
    }
    redraw_ = redraw;
    Structure();
}

// Existing rows stay, with their ids and row data, but their cells start empty in the new columns.
void Grid::SetHeaderDefinition(const std::vector<HeaderDef>& columns) {
    Touch();
    bool redraw = redraw_;
    redraw_ = false;
    cols_.clear();
    styles_.clear();
    ForgetColumnsFrom(0);
    for (const HeaderDef& d : columns) AddColumn(d.caption, d.caption, d.width, d.align);
    redraw_ = redraw;
    Structure();
}

// --- Rows ------------------------------------------------------------------

int Grid::Rows() const noexcept { return DataRowCount() + (family_ == GridFamily::Flex ? 1 : 0); }

// Grows or shrinks at the end of the list and keeps ids, row data and columns at the same length.
// It sends no notification; its callers do.
void Grid::ResizeRows(size_t count) {
    ++rowsVersion_;
    size_t old = ids_.size();
    if (count < old) {
        // Must run before the ids are cut, since the ids in the tail tell which styles belong to
        // vanishing rows. The bits of a key above the low 16 are the row id.
        for (auto it = styles_.begin(); it != styles_.end();) {
            uint32_t id = static_cast<uint32_t>(it->first >> 16);
            bool gone = std::find(ids_.begin() + count, ids_.end(), id) != ids_.end();
            it = gone ? styles_.erase(it) : std::next(it);
        }
        if (selRow_ >= static_cast<int>(count)) selRow_ = -1;
    }
    ids_.resize(count);
    // New rows take fresh ids from a running counter, so a new row does not pick up the styles of
    // one removed earlier.
    for (size_t i = old; i < count; ++i) ids_[i] = nextId_++;
    rowData_.resize(count);
    for (Column& c : cols_) {
        c.values.resize(count);
        if (!c.icons.empty()) c.icons.resize(count, -1);
    }
}

void Grid::SetRows(int count) {
    Touch();
    // A Flex count includes the header: 1 leaves no data rows, and 0 gives -1 and raises. Other
    // families accept 0.
    int data = family_ == GridFamily::Flex ? count - 1 : count;
    if (data < 0) rt::Raise(380, "Valor de propriedade inválido", Name());
    ResizeRows(static_cast<size_t>(data));
    RowsChanged(-1);
}

// Takes a zero-based position, and a position equal to the row count appends. Callers check the
// range and send the notification.
void Grid::InsertAt(size_t at) {
    ++rowsVersion_;
    ids_.insert(ids_.begin() + at, nextId_++);
    rowData_.insert(rowData_.begin() + at, 0);
    for (Column& c : cols_) {
        c.values.insert(c.values.begin() + at, rt::Variant());
        if (!c.icons.empty()) c.icons.insert(c.icons.begin() + at, int16_t(-1));
    }
    // The selection stays on its record: inserting at or above the selected row moves the index
    // down by one.
    if (selRow_ >= static_cast<int>(at)) ++selRow_;
}

int Grid::AddRow() {
    Touch();
    ResizeRows(ids_.size() + 1);
    int row = DataRowCount() - 1 + RowBase();
    RowsChanged(row);
    return row;
}

int Grid::AddRow(const std::vector<std::string>& texts) {
    Touch();
    ResizeRows(ids_.size() + 1);
    size_t r = ids_.size() - 1;
    // Texts beyond the last column are dropped, and columns without a text stay empty.
    for (size_t c = 0; c < texts.size() && c < cols_.size(); ++c) cols_[c].values[r] = rt::Variant(texts[c]);
    int row = static_cast<int>(r) + RowBase();
    RowsChanged(row);
    return row;
}

// A negative row appends. Otherwise the new row goes in before the given one and takes its number.
int Grid::AddItem(std::string_view tabSeparated, int row) {
    Touch();
    std::vector<std::string> texts = rt::Split(tabSeparated, "\t");
    size_t r;
    if (row < 0) {
        ResizeRows(ids_.size() + 1);
        r = ids_.size() - 1;
    } else {
        int at = row - RowBase();
        // The position just past the last row is allowed here, which RowOf would refuse; it means
        // append.
        if (at < 0 || at > DataRowCount()) rt::Raise(rt::errnum::SubscriptOutOfRange, {}, Name());
        InsertAt(static_cast<size_t>(at));
        r = static_cast<size_t>(at);
    }
    for (size_t c = 0; c < texts.size() && c < cols_.size(); ++c) cols_[c].values[r] = rt::Variant(texts[c]);
    int out = static_cast<int>(r) + RowBase();
    RowsChanged(out);
    return out;
}

int Grid::InsertRow(int row) {
    Touch();
    int at = row - RowBase();
    if (at < 0 || at > DataRowCount()) rt::Raise(rt::errnum::SubscriptOutOfRange, {}, Name());
    InsertAt(static_cast<size_t>(at));
    RowsChanged(row);
    return row;
}

// Removes the row from every parallel list and returns nothing about the selection: if the removed
// row was selected the selection ends, and if it lay above, the selected index drops by one, say
// from 5 to 4. SelectionChange is not raised for this.
void Grid::RemoveRow(int row) {
    Touch();
    size_t r = static_cast<size_t>(RowOf(row));
    ++rowsVersion_;
    uint32_t id = ids_[r];
    for (auto it = styles_.begin(); it != styles_.end();)
        it = static_cast<uint32_t>(it->first >> 16) == id ? styles_.erase(it) : std::next(it);
    ids_.erase(ids_.begin() + r);
    rowData_.erase(rowData_.begin() + r);
    for (Column& c : cols_) {
        c.values.erase(c.values.begin() + r);
        if (!c.icons.empty()) c.icons.erase(c.icons.begin() + r);
    }
    int sel = selRow_;
    if (sel == static_cast<int>(r))
        selRow_ = -1;
    else if (sel > static_cast<int>(r))
        --selRow_;
    RowsChanged(row);
}

void Grid::RemoveAllRows() {
    Touch();
    ++rowsVersion_;
    ids_.clear();
    rowData_.clear();
    styles_.clear();
    groupRows_.clear();
    for (Column& c : cols_) {
        c.values.clear();
        // Back to unallocated, the state in which a column has no icons and the row operations
        // skip them.
        c.icons.clear();
    }
    selRow_ = -1;
    RowsChanged(-1);
}

bool Grid::IsDataRow(int row) const noexcept {
    int r = row - RowBase();
    return r >= 0 && r < DataRowCount();
}

// Empty, Null and "" count as empty, while a number 0 does not. An icon makes the row non-empty;
// row data and styles are not looked at.
bool Grid::RowIsEmpty(int row) const {
    size_t r = static_cast<size_t>(RowOf(row));
    for (const Column& c : cols_) {
        const rt::Variant& v = c.values[r];
        if (!v.IsEmpty() && !v.IsNull()) {
            const std::string* s = v.TryGet<std::string>();
            if (!s || !s->empty()) return false;
        }
        if (!c.icons.empty() && c.icons[r] >= 0) return false;
    }
    return true;
}

void Grid::EnsureTrailingEmptyRow() {
    Touch();
    // A grid without rows gets its first one; otherwise a row is added when the last one has
    // content, so repeated calls do not pile up blank rows.
    if (DataRowCount() == 0 || !RowIsEmpty(DataRowCount() - 1 + RowBase())) AddRow();
}

int32_t Grid::RowData(int row) const { return rowData_[RowOf(row)]; }
void Grid::SetRowData(int row, int32_t data) {
    Touch();
    rowData_[RowOf(row)] = data;
}

// --- Cells -----------------------------------------------------------------

std::string Grid::CellText(int row, int col) const {
    int c = ColOf(col);
    // Tested before RowOf, which would raise for the header row.
    if (family_ == GridFamily::Flex && row == 0) return cols_[c].header;
    const rt::Variant& v = cols_[c].values[RowOf(row)];
    // Text is returned as stored, without the column's format; ShownText is the one that formats
    // numeric text.
    if (const std::string* s = v.TryGet<std::string>()) return *s;
    if (v.IsEmpty() || v.IsNull()) return {};
    if (!cols_[c].format.empty()) return rt::Format(v, cols_[c].format);
    return v.ToString();
}

namespace {
// A format that writes numbers ("##,###,##0.00", "0000"), not dates or texts.
bool IsNumberFormat(const std::string& f) {
    if (f.find_first_of("0#") == std::string::npos) return false;
    // Letters used by date and time masks and the text placeholders rule a mask out, even if it
    // also contains 0 or #.
    return f.find_first_of("dDmMyYhHsS@&<>!") == std::string::npos;
}
}  // namespace

// Gives what the user sees. In a column with a number format, a cell holding the text "12" under
// "0000" shows 0012, while text that is not numeric is shown unchanged. Other cases go through
// CellText.
std::string Grid::ShownText(int row, int col) const {
    const int c = ColOf(col);
    const rt::Variant& v = cols_[c].values[RowOf(row)];
    const std::string* s = v.TryGet<std::string>();
    if (!s || s->empty() || (family_ == GridFamily::Flex && row == 0) || !IsNumberFormat(cols_[c].format))
        return CellText(row, col);
    const rt::Variant t(*s);
    return rt::IsNumeric(t) ? rt::Format(rt::Variant(rt::CDbl(t)), cols_[c].format) : *s;
}

void Grid::SetCellText(int row, int col, std::string text) {
    Touch();
    int c = ColOf(col);
    if (family_ == GridFamily::Flex && row == 0) {
        cols_[c].header = std::move(text);
        // Header text belongs to the column, so this is reported as a structure change, not as a
        // cell change.
        Structure();
        return;
    }
    cols_[c].values[RowOf(row)] = rt::Variant(std::move(text));
    Cell(row, col);
}

// The reference points into the grid's storage, so it must not be kept across changes to rows,
// columns or the cell.
const rt::Variant& Grid::CellValue(int row, int col) const {
    int c = ColOf(col);
    if (family_ == GridFamily::Flex && row == 0) return kEmpty;
    return cols_[c].values[RowOf(row)];
}

void Grid::SetCellValue(int row, int col, rt::Variant value) {
    Touch();
    int c = ColOf(col);
    cols_[c].values[RowOf(row)] = std::move(value);
    Cell(row, col);
}

int Grid::CellIcon(int row, int col) const {
    const Column& c = cols_[ColOf(col)];
    // Resolved before the test for icons, so a wrong row raises even in a column that has none.
    int r = RowOf(row);
    return c.icons.empty() ? -1 : c.icons[r];
}

void Grid::SetCellIcon(int row, int col, int image) {
    Touch();
    Column& c = cols_[ColOf(col)];
    int r = RowOf(row);
    // The first icon allocates a slot for each existing row, with -1 meaning no icon.
    if (c.icons.empty()) c.icons.assign(ids_.size(), -1);
    c.icons[r] = static_cast<int16_t>(image);
    Cell(row, col);
}

// Null means the cell has no style of its own. Reading goes through here, so it creates no
// entries.
Grid::Style* Grid::FindStyle(size_t r, size_t c) {
    auto it = styles_.find(StyleKey(r, c));
    return it == styles_.end() ? nullptr : &it->second;
}
const Grid::Style* Grid::FindStyle(size_t r, size_t c) const {
    auto it = styles_.find(StyleKey(r, c));
    return it == styles_.end() ? nullptr : &it->second;
}
// Creates the entry when it is missing, so it is meant for setters.
Grid::Style& Grid::StyleAt(size_t r, size_t c) { return styles_[StyleKey(r, c)]; }

Color Grid::CellBackColor(int row, int col) const {
    const Style* s = FindStyle(RowOf(row), ColOf(col));
    // -1 stands for no colour of its own.
    return s ? s->back : -1;
}
void Grid::SetCellBackColor(int row, int col, Color color) {
    Touch();
    StyleAt(RowOf(row), ColOf(col)).back = color;
    Cell(row, col);
}
Color Grid::CellForeColor(int row, int col) const {
    const Style* s = FindStyle(RowOf(row), ColOf(col));
    return s ? s->fore : -1;
}
void Grid::SetCellForeColor(int row, int col, Color color) {
    Touch();
    StyleAt(RowOf(row), ColOf(col)).fore = color;
    Cell(row, col);
}
bool Grid::CellBold(int row, int col) const {
    const Style* s = FindStyle(RowOf(row), ColOf(col));
    return s && s->bold;
}
void Grid::SetCellBold(int row, int col, bool bold) {
    Touch();
    StyleAt(RowOf(row), ColOf(col)).bold = bold;
    Cell(row, col);
}

Alignment Grid::CellAlignment(int row, int col) const {
    const Style* s = FindStyle(RowOf(row), ColOf(col));
    // A negative stored alignment means unset, as when the style exists just for a colour; the
    // column's alignment then applies.
    return s && s->align >= 0 ? static_cast<Alignment>(s->align) : ColumnAlignment(col);
}
void Grid::SetCellAlignment(int row, int col, Alignment a) {
    Touch();
    StyleAt(RowOf(row), ColOf(col)).align = static_cast<int8_t>(a);
    Cell(row, col);
}
bool Grid::CellEllipsis(int row, int col) const {
    const Style* s = FindStyle(RowOf(row), ColOf(col));
    return s && s->ellipsis;
}
void Grid::SetCellEllipsis(int row, int col, bool value) {
    Touch();
    StyleAt(RowOf(row), ColOf(col)).ellipsis = value;
    Cell(row, col);
}
const std::string& Grid::CellFontName(int row, int col) const {
    const Style* s = FindStyle(RowOf(row), ColOf(col));
    return s ? s->fontName : kNoText;
}
double Grid::CellFontSize(int row, int col) const {
    const Style* s = FindStyle(RowOf(row), ColOf(col));
    return s ? s->fontSize : 0;
}
// Writes all three font settings, so it also replaces what SetCellBold stored before.
void Grid::SetCellFont(int row, int col, std::string name, double size, bool bold) {
    Touch();
    Style& s = StyleAt(RowOf(row), ColOf(col));
    s.fontName = std::move(name);
    s.fontSize = size;
    s.bold = bold;
    Cell(row, col);
}

// --- Selection -------------------------------------------------------------

int Grid::SelectedRow() const noexcept { return selRow_ < 0 ? NoRow() : selRow_ + RowBase(); }
// With no column selected this is one below the first: 0 in a List grid, -1 in the others.
int Grid::SelectedCol() const noexcept { return selCol_ < 0 ? ColBase() - 1 : selCol_ + ColBase(); }

// Common path for code and user selection. A row number that stands for none clears the row, a
// column below the first keeps the current one, and numbers past the end raise.
void Grid::ApplySelection(int row, int col, Origin origin) {
    Touch();
    int r = -1, c = selCol_;
    if (row - RowBase() >= 0 && !(family_ != GridFamily::Data && row <= 0)) r = RowOf(row);
    if (r >= 0 && IsGroupAt(static_cast<size_t>(r))) return;  // a group row is no record
    if (col >= ColBase()) c = ColOf(col);
    // Selecting the same cell again raises no event, and a pending edit grant is left alone here.
    if (r == selRow_ && c == selCol_) return;
    // A grant belongs to the cell that was clicked, so moving the selection ends it.
    grantedId_ = 0;
    selRow_ = r;
    selCol_ = c;
    // Observers are told before the handler runs, so they know of the new selection before any
    // further change the handler makes.
    Notify(Change{Prop::GridSelection, origin, -1, SelectedRow(), SelectedCol()});
    SelectionChange(SelectedRow(), SelectedCol());
}

void Grid::SetSelectedRow(int row) {
    Touch();
    // A column one below the first tells ApplySelection to keep the selected column.
    ApplySelection(row, ColBase() - 1, Origin::Code);
}
void Grid::SetSelectedCell(int row, int col) {
    Touch();
    ApplySelection(row, col, Origin::Code);
}

// --- Sorting ---------------------------------------------------------------

void Grid::ClearSortKeys() {
    Touch();
    sortKeys_.clear();
}

// Keys rank in the order added: the first decides and later ones break ties. Nothing moves until
// Sort.
void Grid::AddSortKey(int col, SortOrder order, SortType type) {
    Touch();
    // Called for its range check alone, so a bad column raises here and not later in Sort. The key
    // keeps the public number.
    ColOf(col);
    sortKeys_.push_back({col, order, type});
}

namespace {
// Marks cells without a usable number or date. It sorts before all real values in ascending order,
// and ColumnTotal skips it.
constexpr double kNoNumber = -std::numeric_limits<double>::infinity();

double NumberOf(const rt::Variant& v) {
    if (v.IsNumber()) return v.ToDouble();
    // Dates become their serial number, so they compare with plain numbers in the same column.
    if (const rt::Date* d = v.TryGet<rt::Date>()) return d->ToOle();
    if (const std::string* s = v.TryGet<std::string>()) {
        if (s->empty()) return kNoNumber;
        rt::Variant t(*s);
        return rt::IsNumeric(t) ? rt::CDbl(t) : kNoNumber;
    }
    return kNoNumber;
}

double DateOf(const rt::Variant& v) {
    if (const rt::Date* d = v.TryGet<rt::Date>()) return d->ToOle();
    if (const std::string* s = v.TryGet<std::string>()) {
        rt::Variant t(*s);
        return !s->empty() && rt::IsDate(t) ? rt::CDate(t).ToOle() : kNoNumber;
    }
    // A number in a date column is taken as a date serial already.
    if (v.IsNumber()) return v.ToDouble();
    return kNoNumber;
}
} // namespace

void Grid::Sort() {
    Touch();
    if (groupCols_.empty()) {
        SortRows(sortKeys_);
    } else {
        // Group rows must be gone before sorting, or they would be sorted among the records.
        // InsertGroupRows sorts by the group columns and then by the sort keys.
        DropGroupRows();
        InsertGroupRows();
    }
    RowsChanged(-1);
}

// Stable sort of the rows by the keys; the selection stays on its row.
void Grid::SortRows(const std::vector<SortKey>& sortKeys) {
    size_t n = ids_.size();
    if (n < 2 || sortKeys.empty()) return;
    // Keys are computed once per row before sorting, so comparisons do no conversion or
    // formatting. For each key one of the two vectors is filled.
    struct Keys {
        std::vector<double> num;
        std::vector<std::string> text;
        bool descending;
    };
    std::vector<Keys> keys;
    for (const SortKey& k : sortKeys) {
        Keys ks;
        ks.descending = k.order == SortOrder::Descending;
        int c = ColOf(k.col);
        const Column& col = cols_[c];
        if (k.type == SortType::Text) {
            ks.text.resize(n);
            for (size_t r = 0; r < n; ++r)
                ks.text[r] = rt::FoldCase(CellText(static_cast<int>(r) + RowBase(), k.col));
        } else {
            ks.num.resize(n);
            for (size_t r = 0; r < n; ++r) {
                if (k.type == SortType::Icon)
                    ks.num[r] = col.icons.empty() ? -1 : col.icons[r];
                else if (k.type == SortType::Date)
                    ks.num[r] = DateOf(col.values[r]);
                else
                    ks.num[r] = NumberOf(col.values[r]);
            }
        }
        keys.push_back(std::move(ks));
    }
    std::vector<size_t> perm(n);
    std::iota(perm.begin(), perm.end(), size_t(0));
    std::stable_sort(perm.begin(), perm.end(), [&](size_t a, size_t b) {
        for (const Keys& k : keys) {
            int cmp;
            // With at least two rows, a filled text vector identifies a text key; otherwise the
            // numbers are compared.
            if (!k.text.empty())
                cmp = k.text[a].compare(k.text[b]);
            else
                cmp = k.num[a] < k.num[b] ? -1 : (k.num[a] > k.num[b] ? 1 : 0);
            // Descending reverses the comparison and not the result, so equal rows keep their
            // earlier order in both directions.
            if (cmp != 0) return k.descending ? cmp > 0 : cmp < 0;
        }
        return false;
    });
    // The selection is remembered by row id, with 0 standing for none, because its index changes
    // below.
    uint32_t selectedId = selRow_ >= 0 ? ids_[selRow_] : 0;
    auto permute = [&](auto& v) {
        using V = std::decay_t<decltype(v)>;
        V out;
        out.reserve(n);
        // perm[i] is the old index of the row that ends up at i, so the order 2, 0, 1 puts the
        // former third row first.
        for (size_t i : perm) out.push_back(std::move(v[i]));
        v = std::move(out);
    };
    ++rowsVersion_;
    // The ids travel with their rows, which is why the styles, keyed by id, need no change here.
    permute(ids_);
    permute(rowData_);
    for (Column& c : cols_) {
        permute(c.values);
        if (!c.icons.empty()) permute(c.icons);
    }
    if (selectedId) selRow_ = static_cast<int>(std::find(ids_.begin(), ids_.end(), selectedId) - ids_.begin());
}

// --- Grouping --------------------------------------------------------------

void Grid::SetGroupingAreaHint(std::string text) { Assign(groupHint_, std::move(text), Prop::GroupingArea); }

void Grid::GroupBy(int col) {
    Touch();
    int c = ColOf(col);
    // A new column becomes the innermost level. One that is already grouped is not added twice,
    // but the rows are still regrouped.
    if (std::find(groupCols_.begin(), groupCols_.end(), c) == groupCols_.end()) groupCols_.push_back(c);
    Regroup();
}

void Grid::RemoveGroupColumn(int col) {
    Touch();
    int c = ColOf(col);
    groupCols_.erase(std::remove(groupCols_.begin(), groupCols_.end(), c), groupCols_.end());
    Regroup();
}

void Grid::ClearGrouping() {
    Touch();
    groupCols_.clear();
    Regroup();
}

std::vector<int> Grid::GroupColumns() const {
    std::vector<int> out;
    for (int c : groupCols_) out.push_back(c + ColBase());
    return out;
}

// Rebuilds the group rows from scratch after a change to the group columns, then reports the
// grouping area and the rows.
void Grid::Regroup() {
    Touch();
    DropGroupRows();
    if (!groupCols_.empty()) InsertGroupRows();
    Notify(Prop::GroupingArea);
    RowsChanged(-1);
}

void Grid::DropGroupRows() {
    if (groupRows_.empty()) return;
    // Runs from the bottom up, so erasing a row does not shift those still to be looked at.
    for (size_t r = ids_.size(); r-- > 0;)
        if (IsGroupAt(r)) {
            ids_.erase(ids_.begin() + r);
            rowData_.erase(rowData_.begin() + r);
            for (Column& c : cols_) {
                c.values.erase(c.values.begin() + r);
                if (!c.icons.empty()) c.icons.erase(c.icons.begin() + r);
            }
            if (selRow_ == static_cast<int>(r)) selRow_ = -1;
            else if (selRow_ > static_cast<int>(r)) --selRow_;
        }
    // Cleared after the loop, because its entries are what mark a row id as a group row.
    groupRows_.clear();
    ++rowsVersion_;
}

// Sorts by the group columns (then the sort keys) and puts a group row
// before each run of equal group values, level by level.
void Grid::InsertGroupRows() {
    std::vector<SortKey> keys;
    for (int c : groupCols_) {
        // An unsorted group column counts as ascending; the rows must be ordered by it, or equal
        // values would not lie together.
        SortOrder order = cols_[c].sortOrder == SortOrder::Descending ? SortOrder::Descending : SortOrder::Ascending;
        keys.push_back({c + ColBase(), order, cols_[c].sortType});
    }
    // A sort key on a grouped column is left out, as the group key already orders that column.
    for (const SortKey& k : sortKeys_)
        if (std::none_of(groupCols_.begin(), groupCols_.end(), [&](int c) { return c + ColBase() == k.col; }))
            keys.push_back(k);
    SortRows(keys);
    std::vector<std::string> last(groupCols_.size());
    bool first = true;
    // The size is read again on each pass because rows are inserted on the way. For one group
    // column with the values A, A, B, group rows go in at 0 and 3, and three records become five
    // rows.
    for (size_t r = 0; r < ids_.size(); ++r) {
        std::vector<std::string> now;
        for (int c : groupCols_) now.push_back(CellText(static_cast<int>(r) + RowBase(), c + ColBase()));
        // The first level whose value differs from the previous record. From there down each level
        // gets a new group row, even if a deeper value is the same as before.
        size_t from = 0;
        while (!first && from < now.size() && now[from] == last[from]) ++from;
        first = false;
        for (size_t level = from; level < now.size(); ++level) {
            InsertAt(r);
            const Column& c = cols_[groupCols_[level]];
            groupRows_[ids_[r]] = {static_cast<int>(level), (c.header.empty() ? c.key : c.header) + ": " + now[level]};
            // Steps past the new group row, so r ends on the record again and the loop goes on
            // with the next one.
            ++r;
        }
        last = std::move(now);
    }
}

bool Grid::RowIsGroup(int row) const { return IsGroupAt(static_cast<size_t>(RowOf(row))); }

std::string Grid::GroupRowText(int row) const {
    auto it = groupRows_.find(ids_[RowOf(row)]);
    return it == groupRows_.end() ? std::string() : it->second.text;
}

int Grid::GroupRowLevel(int row) const {
    // Group rows are found by row id, so -1 here means an ordinary record and 0 the outermost
    // level.
    auto it = groupRows_.find(ids_[RowOf(row)]);
    return it == groupRows_.end() ? -1 : it->second.level;
}

// --- Totals ----------------------------------------------------------------

void Grid::SetAllowColumnResize(bool value) { Assign(allowResize_, value, Prop::GridStructure); }
void Grid::SetShowTotals(bool value) { Assign(totals_, value, Prop::GridStructure); }

// Adds up the records of a numeric column and gives 0 for other kinds. Group rows and cells
// without a number are skipped, and numeric text counts. The totaled flag is not consulted;
// ColumnTotalText does that.
double Grid::ColumnTotal(int col) const {
    const Column& c = cols_[ColOf(col)];
    if (c.kind != ColumnKind::Number) return 0;
    double sum = 0;
    for (size_t r = 0; r < ids_.size(); ++r) {
        if (IsGroupAt(r)) continue;
        double v = NumberOf(c.values[r]);
        if (v != kNoNumber) sum += v;
    }
    return sum;
}

bool Grid::ColumnTotaled(int col) const { return cols_[ColOf(col)].totaled; }
void Grid::SetColumnTotaled(int col, bool value) {
    Touch();
    cols_[ColOf(col)].totaled = value;
}

std::string Grid::ColumnTotalText(int col) const {
    const Column& c = cols_[ColOf(col)];
    if (c.kind != ColumnKind::Number || !c.totaled) return {};
    rt::Variant total(ColumnTotal(col));
    return c.format.empty() ? total.ToString() : rt::Format(total, c.format);
}

SortOrder Grid::ToggleColumnSort(int col) {
    Touch();
    Column& c = cols_[ColOf(col)];
    // Within one header click the order flips once. When the built-in sort has already toggled it,
    // a ColumnClick handler that calls this gets the current order back instead of reversing it.
    if (headerClick_ != 0 && toggledClick_ == headerClick_) return c.sortOrder;
    // An unsorted or descending column becomes ascending. Rows do not move here; the caller sorts.
    c.sortOrder = c.sortOrder == SortOrder::Ascending ? SortOrder::Descending : SortOrder::Ascending;
    if (headerClick_ != 0) toggledClick_ = headerClick_;
    Notify(Change{Prop::GridSort, Origin::Code, -1, -1, col});
    return c.sortOrder;
}

// --- Look ------------------------------------------------------------------

void Grid::SetGroupingAreaVisible(bool value) { Assign(grouping_, value, Prop::GroupingArea); }

void Grid::SetRedraw(bool value) {
    Touch();
    if (redraw_ == value) return;
    redraw_ = value;
    // Sent for both directions, while the full row report below follows just when drawing comes
    // back on.
    Notify(Prop::GridRedraw);
    if (!value) return;
    // A fill made with drawing off joins its groups.
    if (!groupCols_.empty()) {
        DropGroupRows();
        InsertGroupRows();
    }
    RowsChanged(-1);
}

void Grid::Refresh() {
    Touch();
    RowsChanged(-1);
}

// Look changes are reported even while redraw is off, unlike cell and row changes.
void Grid::LookChanged() { Notify(Prop::Other); }
void Grid::SetFullRowSelect(bool value) {
    Touch();
    look_.fullRowSelect = value;
    LookChanged();
}
void Grid::SetGridLines(bool value) {
    Touch();
    look_.gridLines = value;
    LookChanged();
}
void Grid::SetGridLineColor(Color c) {
    Touch();
    look_.lineColor = c;
    LookChanged();
}
void Grid::SetSelectionColors(Color back, Color fore) {
    Touch();
    look_.selBack = back;
    look_.selFore = fore;
    LookChanged();
}
void Grid::SetFont(std::string name, double size, bool bold) {
    Touch();
    look_.fontName = std::move(name);
    look_.fontSize = size;
    look_.fontBold = bold;
    Notify(Prop::Font);
}
void Grid::SetImageList(const ImageList* images) {
    Touch();
    // Only the pointer is stored, so the image list must stay alive while the grid refers to it.
    look_.images = images;
    Notify(Prop::Images);
}
void Grid::SetBackColor(Color c) { Assign(back_, c, Prop::BackColor); }
void Grid::SetRowHeight(int h) { Assign(rowHeight_, h, Prop::Other); }

// --- The user's actions ----------------------------------------------------

void Grid::UserSelectCell(int row, int col) {
    Touch();
    ApplySelection(row, col, Origin::User);
}

// Selects the cell, asks RequestEdit and returns whether an editor may open. A granted edit is
// finished later by UserCommitEdit, and check cells are flipped right here.
bool Grid::UserClickCell(int row, int col) {
    Touch();
    ApplySelection(row, col, Origin::User);
    // Needed besides the reset in ApplySelection, which returns early when the same cell is
    // clicked again.
    grantedId_ = 0;
    if (!IsDataRow(row) || col < ColBase() || col - ColBase() >= Cols() || RowIsGroup(row)) return false;
    const int c = ColOf(col);
    // The row is remembered by id, since its number may no longer fit after RequestEdit.
    uint32_t id = ids_[RowOf(row)];
    bool granted = false;
    if (editable_ && cols_[c].editable) {
        bool cancel = false;
        RequestEdit(row, col, cancel);
        if (cancel) return false;
        granted = true;
    }
    // The handler may have moved or removed rows and columns.
    auto at = std::find(ids_.begin(), ids_.end(), id);
    if (at == ids_.end() || c >= Cols()) return false;
    const size_t r = static_cast<size_t>(at - ids_.begin());
    if (granted) {
        grantedId_ = id;
        grantedCol_ = c;
    }
    Column& column = cols_[c];
    // This tests the column's own flag, so a check cell flips even when the grid as a whole is not
    // editable; the result is then false and no editor opens.
    if (column.kind != ColumnKind::Check || !column.editable) return granted;
    rt::Variant& v = column.values[r];
    // Text counts as ticked when it equals "True"; other values are converted to a Boolean, with
    // Empty and Null as unticked. The new state is stored as text, so an empty cell becomes
    // "True".
    bool ticked = v.IsString() ? rt::EqualsText(*v.TryGet<std::string>(), "True")
                               : (!v.IsEmpty() && !v.IsNull() && rt::CBool(v));
    v = rt::Variant(std::string(ticked ? "False" : "True"));
    if (redraw_) Notify(Change{Prop::GridCell, Origin::User, -1, static_cast<int>(r) + RowBase(), col});
    return granted;
}

// Compares the row by id, so after a sort the grant holds at the row's new number and not at the
// old one. An id of 0 means there is no grant.
bool Grid::EditGranted(int row, int col) const noexcept {
    const int r = row - RowBase(), c = col - ColBase();
    return grantedId_ != 0 && r >= 0 && r < DataRowCount() && ids_[r] == grantedId_ && c == grantedCol_;
}

void Grid::UserSetColumnWidth(int col, int width) {
    Touch();
    Column& c = cols_[ColOf(col)];
    if (!allowResize_) return;
    // Dragging past the left edge gives a negative width, which becomes 0 and hides the column.
    c.width = std::max(width, 0);
    c.visible = c.width != 0;
    Notify(Change{Prop::GridStructure, Origin::User, -1, -1, col});
}

void Grid::UserGroupBy(int col) {
    Touch();
    if (!grouping_) return;
    GroupBy(col);
}

void Grid::UserHeaderClick(int col) {
    Touch();
    detail::HandlerScope scope;
    // A wrong column raises here, before a click number is given out.
    ColOf(col);
    // Saved because a handler may trigger another header click; the outer click gets its number
    // back afterwards, and outside any click the value is 0.
    int saved = headerClick_;
    headerClick_ = ++clickSerial_;
    struct Restore {
        int& slot;
        int value;
        ~Restore() { slot = value; }
    } restore{headerClick_, saved};
    if (builtInSort_) {
        SortOrder order = ToggleColumnSort(col);
        // The clicked column replaces the earlier sort keys, so the built-in sort uses one column,
        // while ties keep their present order.
        ClearSortKeys();
        AddSortKey(col, order, ColumnSortType(col));
        Sort();
    }
    // Runs last, so the handler finds the rows already sorted and the new order set.
    ColumnClick(col);
}

// Requests and stores an edit in one call, without a grant, where UserClickCell and UserCommitEdit
// split it in two.
bool Grid::UserEditCell(int row, int col, std::string text) {
    Touch();
    int c = ColOf(col);
    int r = RowOf(row);
    if (!editable_ || !cols_[c].editable) return false;
    bool cancel = false;
    // The handlers may remove, insert or sort rows: the text goes to the row
    // that was edited, wherever it is now, and nowhere when it is gone.
    const uint32_t id = ids_[r];
    RequestEdit(row, col, cancel);
    if (cancel) return false;
    auto at = std::find(ids_.begin(), ids_.end(), id);
    if (at == ids_.end() || c >= Cols()) return false;
    return StoreEdit(id, col, std::move(text));
}

bool Grid::UserCommitEdit(int row, int col, std::string text) {
    Touch();
    if (!EditGranted(row, col)) return false;
    // A grant is good for one commit. It is dropped before StoreEdit, so a handler that commits
    // again is refused.
    grantedId_ = 0;
    return StoreEdit(ids_[RowOf(row)], col, std::move(text));
}

// AfterEdit for the row with this id at its current number, then the text
// into the cell unless cancelled.
bool Grid::StoreEdit(uint32_t id, int col, std::string text) {
    const int c = ColOf(col);
    int r = static_cast<int>(std::find(ids_.begin(), ids_.end(), id) - ids_.begin());
    bool cancel = false;
    AfterEdit(r + RowBase(), col, text, cancel);
    if (cancel) return false;
    // AfterEdit may have moved or removed the row, so its position is looked up once more before
    // writing.
    auto at = std::find(ids_.begin(), ids_.end(), id);
    if (at == ids_.end() || c >= Cols()) return false;
    r = static_cast<int>(at - ids_.begin());
    // Stored as text even in a numeric column; sorting and totals convert it when they read it.
    cols_[c].values[r] = rt::Variant(std::move(text));
    if (redraw_) Notify(Change{Prop::GridCell, Origin::User, -1, r + RowBase(), col});
    return true;
}

// Returns true when the row was removed here. A false result means deleting is off, BeforeDelete
// canceled, or that handler removed the row itself.
bool Grid::UserDeleteRow(int row) {
    Touch();
    if (!allowDelete_) return false;
    const uint32_t id = ids_[RowOf(row)];
    bool cancel = false;
    BeforeDelete(row, cancel);
    if (cancel) return false;
    // The row the user deleted, wherever BeforeDelete left it; none when it
    // removed the row itself.
    auto at = std::find(ids_.begin(), ids_.end(), id);
    if (at == ids_.end()) return false;
    row = static_cast<int>(at - ids_.begin()) + RowBase();
    RemoveRow(row);
    // Gets the number the row had just before it was removed; the next row, if there is one, has
    // that number now.
    AfterDelete(row);
    return true;
}

// Form::Load asks for this on the form's first load, and Form::Unload calls RestoreDesign after
// each completed unload, so the grid starts the next load from the saved state.
void Grid::SaveDesign() {
    Control::SaveDesign();
    design_ = detail::SaveState(State());
}

void Grid::RestoreDesign() {
    Control::RestoreDesign();
    detail::RestoreState(State(), design_);
}

void Grid::UserMouseUp(int button, int shift, int row, int col) { MouseUp(button, shift, row, col); }

// Out of line: inline, a form's controls were destroyed in code of every
// unit that declares a form.
Grid::~Grid() = default;

} // namespace ui

// The grid: a QTableView over a table model that reads the model grid's
// cells when Qt paints them, never one widget item per cell. Row and
// structure changes come in floods (a screen filling ten thousand rows), so
// they only mark the table stale; one reset follows when the event loop
// runs. Single cell changes repaint that cell.
#include <QAbstractTableModel>
#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QHash>
#include <QIcon>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTableView>

#include <rt/Convert.h>
#include <rt/Error.h>
#include <ui/Controls.h>
#include <ui/Grid.h>
#include <ui/Input.h>

#include "Convert.h"
#include "FormWindow.h"
#include "Pictures.h"
#include "Views.h"

namespace uiqt {
namespace {

// The release handler passes on every mouse button, so one that is neither right nor middle, such
// as a side button, reaches the model as the left one.
int ButtonOf(Qt::MouseButton b) {
    switch (b) {
    case Qt::RightButton: return ui::vbRightButton;
    case Qt::MiddleButton: return ui::vbMiddleButton;
    default: return ui::vbLeftButton;
    }
}

// Answers Qt from the grid's cells, but with row and column counts copied at the last reset. Qt
// requires counts to change only inside a reset, while the grid may grow or shrink at any moment.
// Until the queued reset runs the two can differ, which is why the cell methods check each index
// against the grid again.
class GridTable final : public QAbstractTableModel {
public:
    explicit GridTable(ui::Grid& grid) : grid_(grid) {
        rows_ = grid.DataRowCount();
        cols_ = grid.Cols();
        // A default that can be called at once: the view attaches the table before GridView puts
        // in the real test, and an empty std::function would throw when called.
        alive = [] { return true; };
        bold_.setBold(true);
    }

    // Receives the grid's own row and column numbers, not the table's zero-based ones.
    std::function<void(int row, int col, std::string text)> onEdit;
    std::function<void()> afterReset;
    // False once the grid's form is gone (its window may still paint).
    std::function<bool()> alive;

    // The copied counts, not the grid's present ones. A valid parent has no children, since the
    // table is flat.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : cols_; }

    // The grid counts rows from RowBase and Qt from 0: with a base of 1, table row 0 is grid row
    // 1. Whatever goes to the grid passes through here or GridCol; Selection and Changed subtract
    // the base for the way back.
    int GridRow(int row) const { return grid_.RowBase() + row; }
    int GridCol(int col) const { return grid_.ColBase() + col; }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!alive()) return {};
        const int r = GridRow(index.row()), c = GridCol(index.column());
        // Qt can still ask for a row or column the grid has dropped, as long as the reset is
        // waiting in the event loop.
        if (!grid_.IsDataRow(r) || index.column() >= grid_.Cols()) return {};
        if (grid_.RowIsGroup(r)) return GroupData(r, index.column(), role);
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            // A tick column shows no text beside its box; CheckStateRole carries its state.
            if (grid_.ColumnType(c) == ui::ColumnKind::Check) return {};
            // Numbers and dates come formatted by the grid's column format;
            // an edit starts from the text as set.
            return Q(role == Qt::DisplayRole ? grid_.ShownText(r, c) : grid_.CellText(r, c));
        case Qt::CheckStateRole: {
            if (grid_.ColumnType(c) != ui::ColumnKind::Check) return {};
            bool on = false;
            try {
                // An empty value falls back to the cell's text. No text at all means unticked, and
                // text that CBool cannot convert throws rt::Error, which leaves `on` false, so a
                // bad cell shows unticked and the exception does not escape into Qt's painting.
                const rt::Variant& v = grid_.CellValue(r, c);
                on = v.IsEmpty() ? !grid_.CellText(r, c).empty() && rt::CBool(rt::Variant(grid_.CellText(r, c)))
                                 : rt::CBool(v);
            } catch (const rt::Error&) {
            }
            return on ? Qt::Checked : Qt::Unchecked;
        }
        case Qt::TextAlignmentRole: return QVariant::fromValue(AlignmentOf(grid_.CellAlignment(r, c)));
        case Qt::BackgroundRole: {
            ui::Color back = grid_.CellBackColor(r, c);
            // -1 means the cell has no colour of its own; the invalid QVariant leaves the choice
            // to the view's palette.
            if (back == -1) return {};
            return QColor(ColorOf(back, QPalette()));
        }
        case Qt::ForegroundRole: {
            ui::Color fore = grid_.CellForeColor(r, c);
            if (fore == -1) return {};
            return QColor(ColorOf(fore, QPalette()));
        }
        case Qt::FontRole: {
            const std::string& name = grid_.CellFontName(r, c);
            const double size = grid_.CellFontSize(r, c);
            // With neither name nor size set on the cell, the view's font serves and only bold
            // needs an answer. Otherwise the missing half comes from the grid: a cell with size 12
            // and no name gets the grid's font name at 12.
            if (name.empty() && size <= 0) return grid_.CellBold(r, c) ? QVariant(bold_) : QVariant();
            return FontOf(name.empty() ? grid_.FontName() : name, size > 0 ? size : grid_.FontSize(), grid_.CellBold(r, c));
        }
        case Qt::DecorationRole: {
            const int icon = grid_.CellIcon(r, c);
            return icon >= 0 ? QVariant(Picture(icon)) : QVariant();
        }
        default: return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (!alive()) return {};
        if (orientation != Qt::Horizontal || section >= grid_.Cols()) return {};
        if (role == Qt::DisplayRole) return Q(grid_.ColumnHeader(GridCol(section)));
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(AlignmentOf(grid_.ColumnHeaderAlignment(GridCol(section))));
        return {};
    }

    // The header's picture: the image list's position (from 1; 0 none).
    QIcon HeaderIcon(int section) const {
        // Uses the grid's present column count, because the header can paint a section the grid
        // has already lost.
        if (!alive() || section >= grid_.Cols()) return {};
        const int image = grid_.ColumnHeaderImage(GridCol(section));
        // Header images count from 1 and Picture from 0, so image 3 becomes Picture(2), which asks
        // the image list for position 3 again.
        return image > 0 ? Picture(image - 1) : QIcon();
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (!alive()) return f;
        // A group row can be neither selected nor edited. KeyActivated and EditIfGranted rely on
        // these flags before they open an editor.
        if (grid_.IsDataRow(GridRow(index.row())) && grid_.RowIsGroup(GridRow(index.row()))) return Qt::ItemIsEnabled;
        if (index.column() < grid_.Cols() && grid_.Editable() && grid_.ColumnEditable(GridCol(index.column())))
            f |= Qt::ItemIsEditable;
        return f;
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        // Only a finished text edit is taken; a tick set through CheckStateRole is refused here,
        // as the model toggles such cells itself.
        if (role != Qt::EditRole || !onEdit) return false;
        onEdit(GridRow(index.row()), GridCol(index.column()), U(value.toString()));
        return false;  // the grid's AfterEdit decides; its cell change repaints
    }

    // Decides between repainting one cell, repainting the header and queuing a full reset. Every
    // path only signals Qt or marks the table; none writes to the grid.
    void Changed(const ui::Change& change) {
        using P = ui::Prop;
        switch (change.prop) {
        case P::GridCell: {
            // The waiting reset reads everything again, and until then the copied counts may not
            // fit the grid.
            if (stale_) return;
            int row = change.row - grid_.RowBase(), col = change.col - grid_.ColBase();
            // A row below RowBase stands for the header: with a base of 1, a change in row 0
            // repaints the captions.
            if (change.row < grid_.RowBase()) {
                emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
            } else if (row >= 0 && row < rows_ && col >= 0 && col < cols_) {
                QModelIndex i = index(row, col);
                emit dataChanged(i, i);
            } else {
                // The cell lies outside the copied counts, so the grid has grown since the last
                // reset. Qt must not be sent an index it does not know, and only a reset brings in
                // the new size.
                MarkStale();
            }
            return;
        }
        case P::GridStructure:
            // The user dragging a column's edge: the table shows it already.
            if (change.origin == ui::Origin::User) return;
            MarkStale();
            return;
        case P::GridRows:
        case P::GridRedraw:
        case P::GridSort: MarkStale(); return;
        default: return;
        }
    }

    bool Stale() const { return stale_; }

    void SetFonts(const QFont& font) {
        // bold_ is the view's font made bold, kept ready so that painting a bold cell or a group
        // row builds no font.
        bold_ = font;
        bold_.setBold(true);
        pictures_.clear();
    }

    // The header sizes its sections anew in a reset: that is no user's drag.
    bool Resetting() const { return resetting_; }

    void Reset() {
        // Cleared first, because afterReset calls GridView::Refresh, which does nothing while the
        // table is stale. It also lets a change that comes in during the reset queue another one.
        stale_ = false;
        resetting_ = true;
        beginResetModel();
        // The counts may change only between beginResetModel and endResetModel. With the form gone
        // they drop to 0, so Qt asks for no more cells.
        rows_ = alive() ? grid_.DataRowCount() : 0;
        cols_ = alive() ? grid_.Cols() : 0;
        endResetModel();
        if (afterReset) afterReset();
        // Lowered only after afterReset, so section sizes set in there are not taken for a user's
        // drag either.
        resetting_ = false;
    }

private:
    // A group row: its text across the row (the first column spans it),
    // indented by its level, bold on the button colour.
    QVariant GroupData(int r, int column, int role) const {
        switch (role) {
        case Qt::DisplayRole:
            // Only column 0 gives text, as Spans stretches it over the row. The indent is four
            // spaces a level: level 2 puts 8 before the text.
            return column == 0 ? QString(grid_.GroupRowLevel(r) * 4, QLatin1Char(' ')) + Q(grid_.GroupRowText(r))
                               : QVariant();
        case Qt::FontRole: return bold_;
        case Qt::BackgroundRole: return QApplication::palette().color(QPalette::Button);
        case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        default: return {};
        }
    }

    void MarkStale() {
        // The first change of a burst queues the reset and the rest stop here, so ten thousand
        // added rows cost one reset.
        if (stale_) return;
        stale_ = true;
        // Queued on this object, so the call waits for the event loop and Qt drops it if the table
        // is destroyed first.
        QMetaObject::invokeMethod(this, [this] {
            if (stale_ && alive()) Reset();
        }, Qt::QueuedConnection);
    }

    // The picture of an icon index (from 0) in the grid's image list.
    QIcon Picture(int index) const {
        // The decoration is asked for at every paint of a cell, so the icon of an index is made
        // once and kept. The cache is mutable because data() is const.
        auto it = pictures_.find(index);
        if (it != pictures_.end()) return it.value();
        QIcon icon;
        const ui::ImageList* images = grid_.Images();
        if (images) icon = PictureOf(*images, index + 1);
        pictures_.insert(index, icon);
        return icon;
    }

    ui::Grid& grid_;
    // The sizes Qt has been told; written only by the constructor and Reset.
    int rows_ = 0, cols_ = 0;
    // True from the first structural change until Reset begins; a reset is then already queued.
    bool stale_ = false;
    bool resetting_ = false;
    QFont bold_;
    mutable QHash<int, QIcon> pictures_;
};

// The header draws the model's header pictures itself: a caption's sort
// arrow on its right, a picture alone (the tick column's) centred.
class ModelHeader final : public QHeaderView {
public:
    explicit ModelHeader(GridTable& table) : QHeaderView(Qt::Horizontal), table_(table) {}

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logical) const override {
        // The base class may leave its own pen or clipping on the painter; the icon is drawn with
        // the state the painter came in with.
        painter->save();
        QHeaderView::paintSection(painter, rect, logical);
        painter->restore();
        const QIcon icon = table_.HeaderIcon(logical);
        if (icon.isNull()) return;
        // At most 16 pixels, with room above and below in a low header: a height of 18 gives 14.
        const int side = std::min(16, rect.height() - 4);
        const bool alone = model()->headerData(logical, Qt::Horizontal).toString().isEmpty();
        // Beside a caption the icon keeps near the right edge: with rect.right() at 99 and a side
        // of 14 it starts at 82. A section without a caption has it in the middle.
        const int x = alone ? rect.center().x() - side / 2 : rect.right() - side - 3;
        icon.paint(painter, QRect(x, rect.center().y() - side / 2, side, side));
    }

private:
    GridTable& table_;
};

// A row's preview line (the row-text column) under its cells, and the
// elision a cell asks for.
// A double click on an open cell editor belongs to the grid, as it does
// in the headless model: the editor keeps its text and caret.
class EditorDoubleClick final : public QObject {
public:
    std::function<void()> action;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        // Other events, and double clicks with another button, go on to the editor.
        if (e->type() != QEvent::MouseButtonDblClick || static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton)
            return false;
        if (action) action();
        // Swallowed even without an action; the editor would otherwise select the word under the
        // pointer.
        return true;
    }
};

// Paints a row in two halves when the grid has a preview column: the cell itself above, its slice
// of the preview text below. It relies on GridView::Refresh doubling the row height in that case
// and on Look turning the table's own lines off.
class GridDelegate final : public QStyledItemDelegate {
public:
    GridDelegate(ui::Grid& grid, GridTable& table, QTableView& view) : grid_(grid), table_(table), view_(view) {}
    std::function<bool()> alive;
    EditorDoubleClick editorDoubleClick;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // One filter serves every editor this delegate opens. createEditor is const but
        // installEventFilter needs a plain pointer, hence the cast.
        if (editor) editor->installEventFilter(const_cast<EditorDoubleClick*>(&editorDoubleClick));
        return editor;
    }

    // With a preview line the table draws no lines (its vertical ones would
    // cross the line's text): the cells draw theirs, the vertical one over
    // the cells' half only.
    static bool DrawsOwnLines(const ui::Grid& grid) { return grid.GridLines() && grid.RowTextColumn() >= 0; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const int preview = alive() ? grid_.RowTextColumn() : -1;
        const int r = table_.GridRow(index.row());
        // Group rows have no preview text and keep the full height for their caption. They still
        // need lines drawn here, as the table draws none while a preview column is set.
        if (preview < 0 || !grid_.IsDataRow(r) || grid_.RowIsGroup(r)) {
            QStyledItemDelegate::paint(painter, option, index);
            if (preview >= 0) Lines(painter, option, option.rect.height());
            return;
        }
        QStyleOptionViewItem top(option);
        // With an odd height the lower part gets the extra pixel: 41 splits into 20 and 21.
        const int line = option.rect.height() / 2;
        top.rect.setHeight(line);
        QStyledItemDelegate::paint(painter, top, index);
        const QRect below(option.rect.left(), option.rect.top() + line, option.rect.width(), option.rect.height() - line);
        // The base class painted the selection in the upper half only, so the lower one is filled
        // here.
        if (option.state & QStyle::State_Selected) painter->fillRect(below, option.palette.brush(QPalette::Highlight));
        // One text across the row: each cell draws its own slice of it.
        painter->save();
        // Each cell draws the same string from the same origin. Without the clip the text would be
        // painted over its neighbours once for every column.
        painter->setClipRect(below);
        painter->setPen(option.state & QStyle::State_Selected ? option.palette.color(QPalette::HighlightedText)
                                                              : QColor(0, 0, 160));
        // The text scrolls with the columns: scrolled by 100 pixels it starts at 6 - 100 = -94,
        // and the width grows by 100 so that its right end still reaches the viewport's edge.
        const int offset = view_.horizontalHeader()->offset();
        painter->drawText(QRect(6 - offset, below.top(), view_.viewport()->width() + offset, below.height()),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, Q(grid_.CellText(r, preview)));
        painter->restore();
        Lines(painter, option, line);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!alive() || index.column() >= grid_.Cols()) return;
        const int r = table_.GridRow(index.row());
        if (!grid_.IsDataRow(r) || grid_.RowIsGroup(r)) return;
        // The grid decides for each cell, overriding what the base class chose: text too long is
        // either cut with dots or simply clipped.
        option->textElideMode = grid_.CellEllipsis(r, table_.GridCol(index.column())) ? Qt::ElideRight : Qt::ElideNone;
    }

private:
    // The cell's right line down to `down` pixels and its bottom line, in
    // the table's line colour (the style's, or the grid's own).
    void Lines(QPainter* painter, const QStyleOptionViewItem& option, int down) const {
        if (!DrawsOwnLines(grid_)) return;
        // Asked with the view, so a gridline-color that Look put in its style sheet is found too.
        const QRgb rgb = static_cast<QRgb>(view_.style()->styleHint(QStyle::SH_Table_GridLineColor, &option, &view_));
        painter->save();
        painter->setPen(QColor::fromRgba(rgb));
        const QRect& c = option.rect;
        // drawLine includes both ends, hence the -1: from top 0 with `down` 20 it covers pixels 0
        // to 19.
        painter->drawLine(c.right(), c.top(), c.right(), c.top() + down - 1);
        painter->drawLine(c.left(), c.bottom(), c.right(), c.bottom());
        painter->restore();
    }

    ui::Grid& grid_;
    GridTable& table_;
    QTableView& view_;
};

// The mouse handlers do not call QTableView, so Qt itself selects nothing, starts no drag
// selection and opens no editor. A click goes to the model through the callbacks, and
// GridView::Selection then shows what the model chose.
class ModelTable final : public QTableView {
public:
    std::function<void(QMouseEvent*)> onPress, onRelease, onDoubleClick;
    // state() is protected in Qt; GridView needs it to avoid opening a second editor.
    bool Editing() const { return state() == QAbstractItemView::EditingState; }

    // The grouping area above the header and the totals line below the
    // rows take room from the viewport.
    QWidget* groupArea = nullptr;
    // Both strips are children of the table placed in its margins, not in its viewport, so they do
    // not scroll with the rows and must be placed by hand.
    QWidget* totalsLine = nullptr;
    int groupHeight = 0, totalsHeight = 0;
    void SetExtras(int group, int totals) {
        // Every refresh calls this, so equal heights must not cause a new layout.
        if (group == groupHeight && totals == totalsHeight) return;
        groupHeight = group;
        totalsHeight = totals;
        updateGeometries();
    }

protected:
    void updateGeometries() override {
        // Setting the margins resizes the viewport, which lays out again:
        // that inner round would put Qt's own margins back.
        if (laying_) return;
        // The base class goes first: it sets margins for its headers alone, which are then
        // replaced. When both extras drop to 0, its margins are simply left standing.
        QTableView::updateGeometries();
        if (!groupHeight && !totalsHeight) {
            if (groupArea) groupArea->hide();
            if (totalsLine) totalsLine->hide();
            return;
        }
        laying_ = true;
        QHeaderView* header = horizontalHeader();
        // A hidden header still has a height, which must not be reserved.
        const int headerHeight = header->isHidden() ? 0 : header->height();
        // With a header of 20 and a grouping area of 30 the top margin is 50. The left margin can
        // be 0 because GridView hides the vertical header.
        setViewportMargins(0, headerHeight + groupHeight, 0, totalsHeight);
        const QRect vg = viewport()->geometry();
        // Everything is placed from the viewport's new position: the header ends where the
        // viewport starts, and the grouping area ends where the header starts.
        header->setGeometry(vg.left(), vg.top() - headerHeight, vg.width(), headerHeight);
        if (groupArea) {
            groupArea->setGeometry(vg.left(), vg.top() - headerHeight - groupHeight, vg.width(), groupHeight);
            groupArea->setVisible(groupHeight > 0);
        }
        if (totalsLine) {
            // QRect::bottom() is the last pixel row inside the viewport, so the line starts one
            // below it.
            totalsLine->setGeometry(vg.left(), vg.bottom() + 1, vg.width(), totalsHeight);
            totalsLine->setVisible(totalsHeight > 0);
        }
        laying_ = false;
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (onPress) onPress(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (onRelease) onRelease(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        if (onDoubleClick) onDoubleClick(e);
    }
    // Left empty so that moving with the button down does not select further rows.
    void mouseMoveEvent(QMouseEvent*) override {}

private:
    bool laying_ = false;
};

// The grouping area: the grouped columns' captions, or the hint when none.
class GroupArea final : public QWidget {
public:
    explicit GroupArea(ui::Grid& grid, QWidget* parent) : QWidget(parent), grid_(grid) {}
    // Must be set before the first paint: paintEvent calls it without testing for an empty
    // function.
    std::function<bool()> alive;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Dark));
        if (!alive()) return;
        const std::vector<int> cols = grid_.GroupColumns();
        if (cols.empty()) {
            p.setPen(palette().color(QPalette::Light));
            p.drawText(rect().adjusted(8, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, Q(grid_.GroupingAreaHint()));
            return;
        }
        int x = 6;
        for (int c : cols) {
            const std::string& h = grid_.ColumnHeader(c);
            // A column without a caption shows its key, so its box is never blank for want of a
            // header text.
            const QString caption = Q(h.empty() ? grid_.ColumnKey(c) : h);
            // Each box is 16 pixels wider than its caption. A caption of 50 gives a box from 6 to
            // 71, and the next one starts at 81.
            const QRect box(x, 4, fontMetrics().horizontalAdvance(caption) + 16, height() - 8);
            p.fillRect(box, palette().color(QPalette::Button));
            p.setPen(palette().color(QPalette::Shadow));
            // The pen draws a rectangle's right and bottom lines one pixel beyond its size;
            // shrinking it by one keeps the outline on the box.
            p.drawRect(box.adjusted(0, 0, -1, -1));
            p.setPen(palette().color(QPalette::ButtonText));
            p.drawText(box, Qt::AlignCenter, caption);
            x = box.right() + 10;
        }
    }

private:
    ui::Grid& grid_;
};

// The totals line: each Number column's sum under it, in its format.
class TotalsLine final : public QWidget {
public:
    TotalsLine(ui::Grid& grid, GridTable& table, QTableView& view)
        : QWidget(&view), grid_(grid), table_(table), view_(view) {}
    std::function<bool()> alive;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Button));
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(0, 0, width(), 0);
        // The background and top line need only the palette; from here on the grid is read.
        if (!alive()) return;
        QFont bold = view_.font();
        bold.setBold(true);
        p.setFont(bold);
        p.setPen(palette().color(QPalette::ButtonText));
        QHeaderView* header = view_.horizontalHeader();
        // Bounded by both counts, since the grid and the header can differ while a reset is
        // waiting.
        for (int i = 0; i < grid_.Cols() && i < header->count(); ++i) {
            if (view_.isColumnHidden(i)) continue;
            const std::string text = grid_.ColumnTotalText(table_.GridCol(i));
            if (text.empty()) continue;
            // The position already takes scrolling into account, so each sum stays under its
            // column. Three pixels are left free on either side: a section at 100 that is 80 wide
            // gives 103 and 74.
            const QRect cell(header->sectionViewportPosition(i) + 3, 0, header->sectionSize(i) - 6, height());
            p.drawText(cell, AlignmentOf(grid_.ColumnAlignment(table_.GridCol(i))), Q(text));
        }
    }

private:
    ui::Grid& grid_;
    GridTable& table_;
    QTableView& view_;
};

// Joins the grid to its Qt table. User input goes to the model through Input; what the model makes
// of it comes back through Changed, which only marks things, and Refresh then shows it. Where the
// code sets column widths itself, applyingColumns_ and table_.Resetting() keep Qt's signals from
// being taken for input.
class GridView final : public View {
public:
    GridView(FormWindow& window, ui::Grid& grid) : View(window, grid), grid_(grid), table_(grid) {
        // widget_ belongs to the base class and view_ is the same widget with its full type.
        widget_ = view_ = new ModelTable;
        header_ = new ModelHeader(table_);
        view_->setHorizontalHeader(header_);
        view_->setModel(&table_);
        delegate_ = new GridDelegate(grid_, table_, *view_);
        delegate_->setParent(view_);
        // Set before the lines below that copy it into the grouping area and the totals line; they
        // copy the function as it is at that moment.
        delegate_->alive = [this] { return window_.Form() != nullptr; };
        view_->setItemDelegate(delegate_);
        groupArea_ = new GroupArea(grid_, view_);
        groupArea_->setObjectName(QStringLiteral("areaAgrupamento"));
        groupArea_->alive = delegate_->alive;
        groupArea_->hide();
        totals_ = new TotalsLine(grid_, table_, *view_);
        totals_->setObjectName(QStringLiteral("linhaTotais"));
        totals_->alive = delegate_->alive;
        totals_->hide();
        view_->groupArea = groupArea_;
        view_->totalsLine = totals_;
        // The totals line lies outside the viewport, so scrolling or resizing columns does not
        // repaint it by itself.
        QObject::connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, totals_, [this] { totals_->update(); });
        QObject::connect(header_, &QHeaderView::sectionResized, totals_, [this] { totals_->update(); });
        // Qt delivers a header's mouse events to its viewport, so a filter on the header itself
        // would not see them.
        header_->viewport()->installEventFilter(&dragFilter_);
        dragFilter_.view = this;
        view_->setSelectionBehavior(QAbstractItemView::SelectRows);
        view_->setSelectionMode(QAbstractItemView::SingleSelection);
        // Qt never opens an editor by its own choice; it opens only through view_->edit, after the
        // checks in EditIfGranted or KeyActivated.
        view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view_->setWordWrap(false);
        view_->setCornerButtonEnabled(false);
        view_->verticalHeader()->setVisible(false);
        view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view_->verticalHeader()->setMinimumSectionSize(12);
        view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
        view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        view_->horizontalHeader()->setHighlightSections(false);
        view_->horizontalHeader()->setSectionsClickable(true);
        view_->horizontalHeader()->setStretchLastSection(false);
        view_->setContextMenuPolicy(Qt::NoContextMenu);

        table_.alive = [this] { return window_.Form() != nullptr; };
        // Group rows may stand elsewhere after a reset, so the spans are set anew before the rest
        // is refreshed.
        table_.afterReset = [this] {
            Spans();
            Refresh();
        };
        // A click already asked RequestEdit; the Enter key opens the editor
        // unasked, so its text goes through the whole edit.
        table_.onEdit = [this](int row, int col, std::string text) {
            Input([this, row, col, text] {
                if (grid_.EditGranted(row, col))
                    grid_.UserCommitEdit(row, col, text);
                else
                    ui::user::EditCell(grid_, row, col, text);
            });
        };
        view_->onPress = [this](QMouseEvent* e) {
            QModelIndex i = view_->indexAt(e->position().toPoint());
            if (e->button() != Qt::LeftButton) return;
            // A press beside the cells has no cell to click, but still gives the grid the focus if
            // it may have it.
            if (!i.isValid()) {
                Input([this] {
                    if (!grid_.HasFocus() && grid_.CanTakeFocus()) ui::user::Focus(grid_);
                });
                return;
            }
            const int r = table_.GridRow(i.row()), c = table_.GridCol(i.column());
            // The model handles the click first and may grant or refuse the edit; the editor opens
            // only when Input answers true and the grant is there.
            if (Input([this, r, c] { ui::user::ClickCell(grid_, r, c); })) EditIfGranted(i);
        };
        delegate_->editorDoubleClick.action = [this] { Input([this] { grid_.DblClick(); }); };
        view_->onDoubleClick = [this](QMouseEvent* e) {
            QModelIndex i = view_->indexAt(e->position().toPoint());
            if (!i.isValid() || e->button() != Qt::LeftButton) return;
            if (Input([this] { grid_.DblClick(); })) EditIfGranted(i);
        };
        view_->onRelease = [this](QMouseEvent* e) {
            QModelIndex i = view_->indexAt(e->position().toPoint());
            // A release outside the cells is still reported, with the grid's NoRow and its first
            // column. Unlike a press, it is passed on for every button.
            const int r = i.isValid() ? table_.GridRow(i.row()) : grid_.NoRow();
            const int c = i.isValid() ? table_.GridCol(i.column()) : grid_.ColBase();
            const int button = ButtonOf(e->button()), shift = ShiftOf(e->modifiers());
            Input([this, button, shift, r, c] { ui::user::MouseUp(grid_, button, shift, r, c); });
        };
        QObject::connect(view_->horizontalHeader(), &QHeaderView::sectionResized, [this](int section, int, int width) {
            // Qt sends this signal for any new width, not just for a drag. Widths set by Columns,
            // those of a reset and those of sections the grid no longer has must not go back to
            // the model as the user's.
            if (applyingColumns_ || table_.Resetting() || section >= grid_.Cols()) return;
            const int c = table_.GridCol(section);
            // The List family keeps its widths in pixels, the others in twips. Columns makes the
            // same distinction the other way round.
            const int w = grid_.Family() == ui::GridFamily::List ? width : width * kTwipsPerPixel;
            Input([this, c, w] { grid_.UserSetColumnWidth(c, w); });
        });
        QObject::connect(view_->horizontalHeader(), &QHeaderView::sectionClicked, [this](int section) {
            const int c = table_.GridCol(section);
            Input([this, c] { ui::user::ClickHeader(grid_, c); });
        });
        window.Watch(view_, this);
        // Applies the widths now; the count it stores also spares the first refresh from doing so
        // again unless a change marks the columns.
        Columns();
    }

    // The view outlives the table while the window tears down its children.
    ~GridView() override { view_->setModel(nullptr); }

    QSize AutoSize() const override { return {560, 200}; }
    Flow FlowKind() const override { return Flow::Block; }

    void Changed(const ui::Change& change) override {
        table_.Changed(change);
        // Only a change made by code needs the widths applied again; after a user's drag the
        // header already stands right. The work waits for Refresh.
        if (change.prop == ui::Prop::GridStructure && change.origin == ui::Origin::Code) columnsDirty_ = true;
    }

    void Refresh() override {
        if (table_.Stale()) return;  // the reset refreshes again
        if (columnsDirty_ || columns_ != grid_.Cols()) Columns();
        // A grid without a row height gets one that fits the font. A set height is kept to at
        // least 12 pixels, the same minimum the vertical header has.
        const int line = grid_.RowHeight() > 0 ? std::max(12, Px(grid_.RowHeight())) : view_->fontMetrics().height() + 6;
        // Room for the preview line: a line of 20 makes rows of 40, which the delegate splits in
        // two again.
        view_->verticalHeader()->setDefaultSectionSize(grid_.RowTextColumn() >= 0 ? 2 * line : line);
        ApplyBackColor(*view_, grid_.BackColor(), QPalette::Base);
        Look();
        Selection();
        // A height of 0 hides the strip and gives its room back to the rows.
        view_->SetExtras(grid_.GroupingAreaVisible() ? view_->fontMetrics().height() + 16 : 0,
                         grid_.ShowTotals() ? view_->fontMetrics().height() + 8 : 0);
        // Captions and sums can change without any change of size, so both are repainted at each
        // refresh.
        groupArea_->update();
        totals_->update();
    }

    // Drops of a header into the grouping area: a press on a section, a
    // release over the area (there is no drag and drop between windows).
    struct DragFilter final : QObject {
        GridView* view = nullptr;
        // The header section the left button went down on, or -1 when there is none.
        int pressed = -1;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::MouseButtonPress) {
                auto* m = static_cast<QMouseEvent*>(e);
                pressed = m->button() == Qt::LeftButton ? view->header_->logicalIndexAt(m->position().toPoint()) : -1;
            } else if (e->type() == QEvent::MouseButtonRelease && pressed >= 0) {
                auto* m = static_cast<QMouseEvent*>(e);
                const int section = pressed;
                // Cleared before the input runs, so one press leads to at most one drop.
                pressed = -1;
                const QPoint at =
                    view->groupArea_->mapFromGlobal(view->header_->viewport()->mapToGlobal(m->position().toPoint()));
                if (view->groupArea_->isVisible() && view->groupArea_->rect().contains(at)) {
                    const int c = view->table_.GridCol(section);
                    view->Input([view = view, c] { ui::user::DragHeaderToGroupingArea(view->grid_, c); });
                    return true;  // no header click
                }
            }
            return false;
        }
    };

    // The grid moves its own selection with the arrow keys: the model's
    // SelectionChange runs for every move.
    bool Navigate(int keyCode, int shift) override {
        // Without a form, focus or rows there is nothing to move, and the key counts as handled.
        // Past this check, false is returned only for keys the switch does not know.
        if (!window_.Form() || !grid_.HasFocus() || grid_.DataRowCount() == 0) return true;
        const int first = grid_.RowBase(), last = grid_.RowBase() + grid_.DataRowCount() - 1;
        // With no row selected the start is one above the first, so Down lands on the first row
        // rather than the second.
        int row = grid_.IsDataRow(grid_.SelectedRow()) ? grid_.SelectedRow() : first - 1;
        int col = grid_.SelectedCol() < grid_.ColBase() ? grid_.ColBase() : grid_.SelectedCol();
        // One row less than fits, so a row of the old page stays in sight: 200 pixels with rows of
        // 20 move by 9. At least 1, even in a very low grid.
        const int page = std::max(1, view_->viewport()->height() / std::max(1, view_->verticalHeader()->defaultSectionSize()) - 1);
        switch (keyCode) {
        case ui::vbKeyUp: row = std::max(first, row - 1); break;
        case ui::vbKeyDown: row = std::min(last, row + 1); break;
        case ui::vbKeyPageUp: row = std::max(first, row - page); break;
        case ui::vbKeyPageDown: row = std::min(last, row + page); break;
        case ui::vbKeyHome: row = first; break;
        case ui::vbKeyEnd: row = last; break;
        case ui::vbKeyLeft: col = std::max(grid_.ColBase(), col - 1); break;
        case ui::vbKeyRight: col = std::min(grid_.ColBase() + grid_.Cols() - 1, col + 1); break;
        default: return false;
        }
        // Left and Right with no row selected would still stand above the first row.
        if (row < first) row = first;
        // Group rows are passed over, in the direction of the move.
        const int step = keyCode == ui::vbKeyUp || keyCode == ui::vbKeyPageUp || keyCode == ui::vbKeyEnd ? -1 : 1;
        while (grid_.IsDataRow(row) && grid_.RowIsGroup(row)) row += step;
        // Only group rows lay in that direction, so the selection stays. With a base of 1 and a
        // group in row 1, Up from row 2 passes row 1, reaches 0 and stops here.
        if (!grid_.IsDataRow(row)) return true;
        Input([this, row, col] { grid_.UserSelectCell(row, col); });
        return true;
    }

    void KeyActivated(int keyAscii) override {
        // Only Enter opens the editor from the keyboard. No edit was requested beforehand, so
        // onEdit later sends the text through ui::user::EditCell.
        if (keyAscii != ui::vbKeyReturn || !grid_.Editable()) return;
        QModelIndex i = view_->currentIndex();
        if (i.isValid() && (table_.flags(i) & Qt::ItemIsEditable)) view_->edit(i);
    }

private:
    // The cell editor, where the click's edit request was granted on a
    // column of text (tick and icon columns are toggled by the model).
    void EditIfGranted(const QModelIndex& i) {
        // A double click can arrive when the editor from its first press is already open.
        if (view_->Editing() || !i.isValid()) return;
        const int r = table_.GridRow(i.row()), c = table_.GridCol(i.column());
        // Checked against the grid after its handlers ran, as they may have removed the row or
        // column or refused the edit.
        if (!grid_.IsDataRow(r) || i.column() >= grid_.Cols() || !grid_.EditGranted(r, c)) return;
        const ui::ColumnKind kind = grid_.ColumnType(c);
        if (kind == ui::ColumnKind::Check || kind == ui::ColumnKind::Icon) return;
        if (table_.flags(i) & Qt::ItemIsEditable) view_->edit(i);
    }

    // The search grids' look: whole-row selection, lines, selection colours,
    // font and the sorted column's mark.
    void Look() {
        view_->setSelectionBehavior(grid_.FullRowSelect() ? QAbstractItemView::SelectRows
                                                          : QAbstractItemView::SelectItems);
        // Either the table or the delegate draws the lines, never both.
        view_->setShowGrid(grid_.GridLines() && !GridDelegate::DrawsOwnLines(grid_));
        // Setting a style sheet makes Qt style the widget anew, so it is done only when the colour
        // really changes.
        if (grid_.GridLineColor() != lineColor_) {
            lineColor_ = grid_.GridLineColor();
            view_->setStyleSheet(lineColor_ == -1 ? QString()
                                                  : QStringLiteral("QTableView { gridline-color: %1; }")
                                                        .arg(ColorOf(lineColor_, view_->palette()).name()));
        }
        QPalette p = view_->palette();
        // The standard colours come from the application, not from the view's palette: that one
        // may still hold the colour set earlier, and -1 would then not bring the standard back.
        const QPalette standard = QApplication::palette(view_);
        p.setColor(QPalette::Highlight, grid_.SelectionBackColor() == -1 ? standard.color(QPalette::Highlight)
                                                                         : ColorOf(grid_.SelectionBackColor(), p));
        p.setColor(QPalette::HighlightedText, grid_.SelectionForeColor() == -1
                                                  ? standard.color(QPalette::HighlightedText)
                                                  : ColorOf(grid_.SelectionForeColor(), p));
        view_->setPalette(p);
        const QFont font = FontOf(grid_.FontName(), grid_.FontSize(), grid_.FontBold());
        if (font != view_->font()) {
            view_->setFont(font);
            // The table keeps its own bold font, which must follow the view's.
            table_.SetFonts(font);
        }
        int sorted = -1;
        ui::SortOrder order = ui::SortOrder::None;
        // Stops at the first sorted column, so `order` still holds that column's order when the
        // arrow is set below.
        for (int i = 0; i < grid_.Cols() && sorted < 0; ++i)
            if ((order = grid_.ColumnSortOrder(table_.GridCol(i))) != ui::SortOrder::None) sorted = i;
        // With an image list the header pictures are the sort arrows.
        if (grid_.Images()) sorted = -1;
        view_->horizontalHeader()->setSortIndicatorShown(sorted >= 0);
        if (sorted >= 0)
            view_->horizontalHeader()->setSortIndicator(
                sorted, order == ui::SortOrder::Ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    }

    void Columns() {
        // setColumnWidth and setColumnHidden make the header send sectionResized; the flag keeps
        // those widths from going back to the model as a user's drag.
        applyingColumns_ = true;
        columnsDirty_ = false;
        columns_ = grid_.Cols();
        for (int i = 0; i < grid_.Cols(); ++i) {
            const int c = table_.GridCol(i);
            const int width = grid_.ColumnWidth(c);
            // The preview column is hidden because the delegate shows its text under the row. A
            // hidden column gets no width, so a 0 never reaches setColumnWidth.
            const bool hidden = !grid_.ColumnVisible(c) || width == 0 || c == grid_.RowTextColumn();
            view_->setColumnHidden(i, hidden);
            if (!hidden) view_->setColumnWidth(i, grid_.Family() == ui::GridFamily::List ? width : Px(width));
        }
        header_->setSectionResizeMode(grid_.AllowColumnResize() ? QHeaderView::Interactive : QHeaderView::Fixed);
        applyingColumns_ = false;
    }

    void Selection() {
        QSignalBlocker block(view_->selectionModel());
        const int r = grid_.SelectedRow(), c = grid_.SelectedCol();
        // No data row is selected in the model, so both the selection and the current cell are
        // cleared; KeyActivated then finds no cell to edit.
        if (!grid_.IsDataRow(r)) {
            view_->selectionModel()->clear();
            return;
        }
        // Back to Qt's numbering. A selected column below the base counts as the first one, as a
        // current index needs some column.
        QModelIndex i = table_.index(r - grid_.RowBase(), std::max(0, c - grid_.ColBase()));
        // index() gives an invalid index for a cell outside the copied counts.
        if (!i.isValid()) return;
        QItemSelectionModel::SelectionFlags how = QItemSelectionModel::ClearAndSelect;
        if (grid_.FullRowSelect()) how |= QItemSelectionModel::Rows;
        view_->selectionModel()->setCurrentIndex(i, how);
        // Runs at every refresh, so the selected cell is brought back into sight even if the user
        // had scrolled away from it.
        view_->scrollTo(i);
    }

    // Group rows span the row.
    void Spans() {
        view_->clearSpans();
        // With one column there is nothing to span, and Qt warns about a span of a single cell.
        if (!window_.Form() || grid_.Cols() < 2) return;
        for (int i = 0; i < grid_.DataRowCount(); ++i)
            if (grid_.RowIsGroup(table_.GridRow(i))) view_->setSpan(i, 0, 1, grid_.Cols());
    }

    ui::Grid& grid_;
    // A member, so it is destroyed with this object while the widgets may live on; the destructor
    // detaches it from the view first.
    GridTable table_;
    // The table and the widgets below are held by Qt's parent links, with header, delegate and
    // both strips under the table; these plain pointers own nothing.
    ModelTable* view_;
    ModelHeader* header_;
    GridDelegate* delegate_;
    GroupArea* groupArea_;
    TotalsLine* totals_;
    DragFilter dragFilter_;
    bool columnsDirty_ = true;
    bool applyingColumns_ = false;
    // The column count the widths were last applied for; -1 means not yet.
    int columns_ = -1;
    // The colour the style sheet was last made for. It starts at -1, which matches a view without
    // a style sheet.
    ui::Color lineColor_ = -1;
};

} // namespace

// The cast is not checked: the caller must pass a control that really is a ui::Grid.
std::unique_ptr<View> MakeGridView(FormWindow& window, ui::Control& control) {
    return std::make_unique<GridView>(window, static_cast<ui::Grid&>(control));
}

} // namespace uiqt

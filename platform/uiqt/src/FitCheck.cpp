// Whether each caption of a shown window can be read whole, and each
// control seen whole. The sizes of the screens come from forms drawn for
// narrower fonts than the ones here, so a caption that fitted there may be
// cut here; this measures each one with the font it is drawn in, in the
// room its widget gives it. The places come from those forms too, and from
// screens moved about since: a control may stand over another, across its
// frame's border or past its container's edge, where nothing but the
// picture shows it.
#include "Convert.h"
#include "FormWindow.h"

#include <uiqt/Platform.h>

#include <ui/Form.h>

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableView>
#include <QToolBar>

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace uiqt {
namespace {

// A button's text as drawn: "&" marks the access key, "&&" is one "&".
QString WithoutAccessKey(const QString& text) {
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

// A styled delegate's options for a cell, as it paints it (its own
// initStyleOption is protected: reached through a member pointer, which
// still calls the delegate's override).
struct OpcoesDaCelula : QStyledItemDelegate {
    static void Inicia(const QStyledItemDelegate& d, QStyleOptionViewItem& option, const QModelIndex& index) {
        (d.*&OpcoesDaCelula::initStyleOption)(&option, index);
    }
};

// Room to spare for the rounding of the font's advances.
constexpr int kSlack = 1;

struct Medidor {
    std::vector<CaptionCut>& cuts;
    std::string control;
    bool grid = false;

    void Add(const QString& caption, int needed, int room, int slack = kSlack) const {
        if (needed > room + slack) cuts.push_back({control, caption.toStdString(), needed, room});
    }

    // Lines that are not wrapped: the widest against the width, all of them
    // against the height (a single line too, when `everyHeight`: a label
    // lower than its line shows the letters cut at the top and bottom).
    void Lines(const QString& text, const QFontMetrics& fm, const QRect& room, bool everyHeight = false) const {
        int wide = 0;
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (const QString& l : lines) wide = std::max(wide, fm.horizontalAdvance(l));
        Add(text, wide, room.width());
        if (lines.size() > 1 || everyHeight) Add(text, lines.size() * fm.height(), room.height());
    }

    void Label(const QLabel& l) const {
        if (l.text().isEmpty() || l.textFormat() == Qt::RichText) return;
        const QRect room = l.contentsRect().adjusted(l.margin(), l.margin(), -l.margin(), -l.margin());
        const QFontMetrics fm(l.font());
        if (!l.wordWrap()) return Lines(l.text(), fm, room, true);
        const QRect need = fm.boundingRect(QRect(0, 0, room.width(), 1 << 20),
                                           int(Qt::TextWordWrap | l.alignment()), l.text());
        Add(l.text(), need.width(), room.width());
        Add(l.text(), need.height(), room.height());
    }

    void Push(const QPushButton& b) const {
        const QString text = WithoutAccessKey(b.text());
        if (text.isEmpty()) return;
        QStyleOptionButton opt;
        opt.initFrom(&b);
        opt.text = b.text();
        opt.icon = b.icon();
        opt.iconSize = b.iconSize();
        QRect room = b.style()->subElementRect(QStyle::SE_PushButtonContents, &opt, &b);
        if (!b.icon().isNull()) room.setWidth(room.width() - b.iconSize().width() - 4);
        Lines(text, QFontMetrics(b.font()), room);
    }

    void Toggle(const QAbstractButton& b, QStyle::SubElement contents) const {
        const QString text = WithoutAccessKey(b.text());
        if (text.isEmpty()) return;
        QStyleOptionButton opt;
        opt.initFrom(&b);
        opt.text = b.text();
        const QRect room = b.style()->subElementRect(contents, &opt, &b);
        Lines(text, QFontMetrics(b.font()), room);
    }

    void Frame(const QGroupBox& g) const {
        const QString title = WithoutAccessKey(g.title());
        if (title.isEmpty()) return;
        QStyleOptionGroupBox opt;
        opt.initFrom(&g);
        opt.text = g.title();
        opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect label = g.style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, &g);
        Add(title, label.left() + QFontMetrics(g.font()).horizontalAdvance(title), g.width());
    }

    void Tabs(const QTabBar& bar) const {
        for (int i = 0; i < bar.count(); ++i) {
            if (!bar.isTabVisible(i)) continue;
            Add(bar.tabText(i), bar.tabRect(i).right() + 1, bar.width());
        }
    }

    void Grid(const QTableView& table) const {
        const QHeaderView* header = table.horizontalHeader();
        if (!header || header->isHidden() || !table.model()) return;
        const QFontMetrics fm(header->font());
        const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        const int arrow = header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header);
        for (int c = 0; c < header->count(); ++c) {
            if (header->isSectionHidden(c) || header->sectionSize(c) <= 0) continue;
            const QString title = table.model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
            if (title.isEmpty()) continue;
            int needed = fm.horizontalAdvance(title) + margin;
            if (header->isSortIndicatorShown() && header->sortIndicatorSection() == c) needed += arrow;
            Add(title, needed, header->sectionSize(c));
        }
    }

    // Every cell's text against its column, as the grid's delegate lays it
    // out (its margins, a tick or a picture beside the text): a grid cuts a
    // text too long for its column, on the left when it is aligned right.
    // A cell the grid ends in "..." on purpose, or one spanning the row (a
    // group's), is left alone.
    void Cells(const QTableView& table) const {
        const QAbstractItemModel* model = table.model();
        const QAbstractItemDelegate* delegate = table.itemDelegate();
        const QHeaderView* header = table.horizontalHeader();
        if (!model || !delegate || !header) return;
        QStyleOptionViewItem opt;
        opt.initFrom(table.viewport());
        opt.font = table.font();
        opt.fontMetrics = QFontMetrics(table.font());
        opt.textElideMode = Qt::ElideNone;
        for (int r = 0; r < model->rowCount(); ++r) {
            if (table.isRowHidden(r)) continue;
            for (int c = 0; c < model->columnCount(); ++c) {
                if (header->isSectionHidden(c) || header->sectionSize(c) <= 0 || table.columnSpan(r, c) > 1) continue;
                const QModelIndex index = model->index(r, c);
                const QString text = model->data(index, Qt::DisplayRole).toString();
                if (text.isEmpty()) continue;
                QStyleOptionViewItem cell(opt);
                if (auto* styled = qobject_cast<const QStyledItemDelegate*>(delegate))
                    OpcoesDaCelula::Inicia(*styled, cell, index);
                if (cell.textElideMode != Qt::ElideNone) continue;
                Medidor{cuts, control + " célula " + std::to_string(r + 1) + ", " + std::to_string(c + 1)}.Add(
                    text, delegate->sizeHint(opt, index).width(), header->sectionSize(c));
            }
        }
    }

    // Every item of a drop-down list against the box that shows the chosen
    // one: the list's items are its captions, and any of them may be the
    // one shown.
    void Combo(const QComboBox& box) const {
        QStyleOptionComboBox opt;
        opt.initFrom(&box);
        opt.editable = box.isEditable();
        opt.frame = box.hasFrame();
        QRect room = box.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &box);
        // The style draws a chosen item a pixel in from either side of that
        // field, and clips it there to the pixel; a line edit in it keeps
        // two. No room to spare: a text one pixel wider loses its last
        // letter's edge ("Desativo" reads "Desativc").
        room.adjust(box.isEditable() ? 2 : 1, 0, box.isEditable() ? -2 : -1, 0);
        const QFontMetrics fm(box.font());
        for (int i = 0; i < box.count(); ++i)
            Add(box.itemText(i), fm.horizontalAdvance(box.itemText(i)), room.width(), 0);
    }

    // Every item of a list against the list's inside, as its delegate lays
    // it out (a check list's box beside the text included).
    void Items(const QListWidget& list) const {
        const QAbstractItemDelegate* delegate = list.itemDelegate();
        if (!delegate || !list.model()) return;
        QStyleOptionViewItem opt;
        opt.initFrom(list.viewport());
        opt.font = list.font();
        opt.fontMetrics = QFontMetrics(list.font());
        const int room = list.viewport()->width();
        for (int i = 0; i < list.count(); ++i) {
            const QModelIndex index = list.model()->index(i, 0);
            Add(list.item(i)->text(), delegate->sizeHint(opt, index).width(), room);
        }
    }

    void Measure(const QWidget& w) const {
        if (auto* l = qobject_cast<const QLabel*>(&w)) return Label(*l);
        if (auto* b = qobject_cast<const QComboBox*>(&w)) return Combo(*b);
        if (auto* l = qobject_cast<const QListWidget*>(&w)) return Items(*l);
        if (auto* p = qobject_cast<const QPushButton*>(&w)) return Push(*p);
        if (auto* c = qobject_cast<const QCheckBox*>(&w)) return Toggle(*c, QStyle::SE_CheckBoxContents);
        if (auto* r = qobject_cast<const QRadioButton*>(&w)) return Toggle(*r, QStyle::SE_RadioButtonContents);
        if (auto* g = qobject_cast<const QGroupBox*>(&w)) return Frame(*g);
        if (auto* t = qobject_cast<const QTableView*>(&w)) return Grid(*t), Cells(*t);
        // A tab strip's bar and a grid's table sit inside the control's
        // widget (the controls on a tab page are measured on their own).
        for (const QTabBar* bar : w.findChildren<const QTabBar*>(QString(), Qt::FindDirectChildrenOnly)) Tabs(*bar);
        if (grid)
            for (const QTableView* t : w.findChildren<const QTableView*>()) Grid(*t), Cells(*t);
    }
};

// --- Overlap and clipping ----------------------------------------------------

// Whether the widget paints a background that shows: one of another colour
// than what it stands on.
bool OwnBackground(const QWidget& w) {
    if (!w.autoFillBackground()) return false;
    const QWidget* under = w.parentWidget();
    return !under || under->palette().color(under->backgroundRole()) != w.palette().color(w.backgroundRole());
}

// What a control draws, in its own coordinates. A label without a
// background or border of its own draws only its text, and a check or
// option button its box and caption: the rest of their room is empty, and
// another control standing in it hides nothing. Everything else draws its
// whole rectangle.
QRect Drawn(const QWidget& w) {
    if (auto* l = qobject_cast<const QLabel*>(&w)) {
        if (OwnBackground(w) || l->frameShape() != QFrame::NoFrame || !l->pixmap().isNull()) return w.rect();
        if (l->text().isEmpty()) return {};
        const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        const int flags = int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0);
        return QFontMetrics(l->font()).boundingRect(room, flags, l->text()) & w.rect();
    }
    const bool check = qobject_cast<const QCheckBox*>(&w) != nullptr;
    if (auto* b = qobject_cast<const QAbstractButton*>(&w); b && (check || qobject_cast<const QRadioButton*>(&w))) {
        if (OwnBackground(w)) return w.rect();
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        QRect drawn = b->style()->subElementRect(check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator,
                                                 &opt, b);
        const QString text = WithoutAccessKey(b->text());
        if (!text.isEmpty()) {
            const QRect contents = b->style()->subElementRect(
                check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt, b);
            const QFontMetrics fm(b->font());
            drawn |= QRect(contents.left(), contents.center().y() - fm.height() / 2,
                           fm.horizontalAdvance(text) + 2, fm.height());
        }
        return drawn & w.rect();
    }
    return w.rect();
}

// A rectangle of the widget's coordinates in the window's, cut to what its
// containers let show.
QRect InWindow(const QWidget& w, QRect r, const QWidget& window) {
    r.translate(w.mapTo(&window, QPoint(0, 0)));
    for (const QWidget* p = w.parentWidget(); p && p != &window; p = p->parentWidget())
        r &= QRect(p->mapTo(&window, QPoint(0, 0)), p->size());
    return r & window.rect();
}

// Whether a is drawn over b: of the two widgets under their nearest common
// ancestor that hold them, the later child is drawn over the earlier one.
bool Over(const QWidget* a, const QWidget* b) {
    std::vector<const QWidget*> ca, cb;
    for (const QWidget* w = a; w; w = w->parentWidget()) ca.insert(ca.begin(), w);
    for (const QWidget* w = b; w; w = w->parentWidget()) cb.insert(cb.begin(), w);
    size_t i = 0;
    while (i < ca.size() && i < cb.size() && ca[i] == cb[i]) ++i;
    if (i == 0 || i >= ca.size() || i >= cb.size()) return false;
    const QObjectList& kids = ca[i - 1]->children();
    return kids.indexOf(const_cast<QWidget*>(ca[i])) > kids.indexOf(const_cast<QWidget*>(cb[i]));
}

// More than the rounding of twips to pixels.
bool Overlap(const QRect& a, const QRect& b) {
    const QRect both = a & b;
    return both.width() > kSlack && both.height() > kSlack;
}
bool Inside(const QRect& inner, const QRect& outer, int slack = kSlack) {
    return inner.isEmpty() || outer.adjusted(-slack, -slack, slack, slack).contains(inner);
}

struct Shown {
    const ui::Control* control;
    const QWidget* widget;
    QRect drawn;  // in the window's coordinates, as far as it shows
};

// The row of a frame's top line, in its own coordinates: where the style
// draws it, which its rectangles do not tell (it reports the frame from the
// top of the widget and draws the line lower, under the caption when there
// is one). Found by drawing the frame alone, without its caption. -1 when
// it draws no line.
int TopLine(const QGroupBox& g) {
    QStyleOptionGroupBox opt;
    opt.initFrom(&g);
    opt.text = g.title();
    opt.lineWidth = 1;
    opt.subControls = QStyle::SC_GroupBoxFrame;
    QImage frame(g.size(), QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    {
        QPainter painter(&frame);
        g.style()->drawComplexControl(QStyle::CC_GroupBox, &opt, &painter, &g);
    }
    const int x = frame.width() / 2;
    for (int y = 0; y < frame.height(); ++y)
        if (qAlpha(frame.pixel(x, y)) > 0) return y;
    return -1;
}

// The room a container gives its controls inside its border, in its own
// coordinates, and the part of its border a control may not cover (a
// frame's caption); null when it draws no border (the window). A control
// stands below a frame's top line, never on it: `line` is that row.
struct Border {
    QRect inside;
    QRect caption;
    int line = -1;
};
std::optional<Border> BorderOf(const QWidget& container) {
    if (auto* g = qobject_cast<const QGroupBox*>(&container)) {
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        QRect frame = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxFrame, g);
        QRect caption;
        if (!g->title().isEmpty()) {
            caption = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
            caption.setWidth(std::min(caption.width(),
                                      QFontMetrics(g->font()).horizontalAdvance(WithoutAccessKey(g->title())) + 4));
        }
        const int line = TopLine(*g);
        QRect inside = frame.adjusted(1, 1, -1, -1);
        if (line >= 0) inside.setTop(std::max(inside.top(), line + 1));
        return Border{inside, caption, line};
    }
    // A tab strip's pages stand in the frame under its tabs.
    if (const QTabBar* bar = container.findChild<const QTabBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        QRect page = container.rect();
        page.setTop(bar->geometry().bottom() + 1);
        return Border{page.adjusted(1, 0, -1, -1), {}};
    }
    // A panel: its raised edge.
    if (auto* l = qobject_cast<const QLabel*>(&container); l && l->frameShape() != QFrame::NoFrame)
        return Border{l->contentsRect(), {}};
    return std::nullopt;
}

void Blanks(const ui::Control& c, const QWidget& w, std::vector<LayoutFault>& faults) {
    using K = LayoutFault::Kind;
    if (auto* b = qobject_cast<const QPushButton*>(&w)) {
        if (WithoutAccessKey(b->text()).trimmed().isEmpty() && b->icon().isNull()) faults.push_back({K::Blank, c.Name(), {}});
        return;
    }
    if (auto* bar = qobject_cast<const QToolBar*>(&w)) {
        const QList<QAction*> actions = bar->actions();
        for (qsizetype i = 0; i < actions.size(); ++i) {
            const QAction* a = actions[i];
            if (a->isSeparator() || !a->isVisible()) continue;
            if (WithoutAccessKey(a->text()).trimmed().isEmpty() && a->icon().isNull())
                faults.push_back({K::Blank, c.Name() + " botão " + std::to_string(i + 1), {}});
        }
    }
}

// The window is this much wider than its widest control (FormWindow).
constexpr int kWindowMargin = 8;

// A control that draws a band of its own: a frame, a panel, a picture box,
// or a label on a background of its own colour. One drawn from the
// window's left edge as wide as the form reads as a bar across the window,
// and a gap at its right end shows.
bool DrawsBand(const ui::Control& c, const QWidget& w) {
    switch (c.Kind()) {
    case ui::ControlKind::Frame:
    case ui::ControlKind::Panel:
    case ui::ControlKind::PictureBox:
        return true;
    case ui::ControlKind::Label:
        return OwnBackground(w);
    default:
        return false;
    }
}

} // namespace

std::vector<LayoutFault> LayoutFaults(const ui::Form& form) {
    using K = LayoutFault::Kind;
    std::vector<LayoutFault> faults;
    const QWidget* window = WindowOf(form);
    if (!window) return faults;
    std::vector<Shown> shown;
    std::unordered_map<const QWidget*, const ui::Control*> controlOf;
    std::unordered_map<const QWidget*, std::optional<Border>> borders;
    for (const ui::Control* c : form.Controls()) {
        const QWidget* w = WidgetOf(*c);
        if (!w || !w->isVisibleTo(window) || w->width() <= 0 || w->height() <= 0) continue;
        controlOf[w] = c;
        shown.push_back({c, w, InWindow(*w, Drawn(*w), *window)});
    }
    for (const Shown& s : shown) {
        Blanks(*s.control, *s.widget, faults);
        // Inside the container it stands in: within its border, and not past
        // its edges (the window's, for the form's own controls).
        const QWidget* parent = s.widget->parentWidget();
        if (!parent) continue;
        const QWidget* holder = parent;
        while (holder && holder != window && !controlOf.count(holder)) holder = holder->parentWidget();
        const std::string holderName = holder && controlOf.count(holder) ? controlOf[holder]->Name() : "janela";
        const QRect drawn = Drawn(*s.widget).translated(s.widget->pos());
        const int right = s.widget->geometry().right() + 1;
        const int bottom = s.widget->geometry().bottom() + 1;
        if ((s.control->SpansWidth() && right < parent->width() - kSlack) ||
            (s.control->SpansHeight() && bottom < parent->height() - kSlack))
            faults.push_back({K::Short, s.control->Name(), holderName});
        // A band of the form's width from the window's left edge that the
        // screen did not mark as a bar: it ends in the window's margin.
        else if (!s.control->SpansWidth() && !controlOf.count(holder) && s.widget->x() <= kSlack &&
                 DrawsBand(*s.control, *s.widget) && right < parent->width() - kSlack &&
                 right >= parent->width() - kWindowMargin - kSlack)
            faults.push_back({K::Short, s.control->Name(), holderName});
        // A band of its own colour across the window that ends in the
        // window's margin under the lowest control: a strip of the window
        // shows under it (the screen marks it to fill the window down). A
        // frame or panel of the window's colour keeps the margin.
        else if (!s.control->SpansHeight() && !controlOf.count(holder) && s.widget->x() <= kSlack &&
                 right >= parent->width() - kSlack && DrawsBand(*s.control, *s.widget) &&
                 OwnBackground(*s.widget) && bottom < parent->height() - kSlack &&
                 bottom >= parent->height() - kWindowMargin - kSlack)
            faults.push_back({K::Short, s.control->Name(), holderName});
        if (!Inside(drawn, parent->rect())) {
            faults.push_back({K::Clipped, s.control->Name(), holderName});
            continue;
        }
        if (holder == parent && controlOf.count(holder)) {
            // Once per container: a frame's line is found by drawing it.
            auto known = borders.find(parent);
            if (known == borders.end()) known = borders.emplace(parent, BorderOf(*parent)).first;
            if (const auto& border = known->second) {
                if (!Inside(drawn, border->inside) || Overlap(drawn, border->caption) ||
                    (!drawn.isEmpty() && drawn.top() <= border->line))
                    faults.push_back({K::CrossesBorder, s.control->Name(), holderName});
            }
        }
    }
    // Two controls drawn over each other, neither holding the other.
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const Shown& a = shown[i];
            const Shown& b = shown[j];
            if (a.widget->isAncestorOf(b.widget) || b.widget->isAncestorOf(a.widget)) continue;
            if (!Overlap(a.drawn, b.drawn)) continue;
            const bool aOver = Over(a.widget, b.widget);
            faults.push_back({K::Covered, (aOver ? b : a).control->Name(), (aOver ? a : b).control->Name()});
        }
    return faults;
}

std::vector<CaptionCut> CaptionsCut(const ui::Form& form) {
    std::vector<CaptionCut> cuts;
    QWidget* window = WindowOf(form);
    if (!window) return cuts;
    for (const ui::Control* c : form.Controls()) {
        const QWidget* w = WidgetOf(*c);
        if (!w || !w->isVisibleTo(window)) continue;
        Medidor{cuts, c->Name(), c->Kind() == ui::ControlKind::Grid}.Measure(*w);
    }
    return cuts;
}

} // namespace uiqt

// Whether each caption of a shown window can be read whole. The sizes of
// the screens come from forms drawn for narrower fonts than the ones here,
// so a caption that fitted there may be cut here; this measures each one
// with the font it is drawn in, in the room its widget gives it.
#include "Convert.h"
#include "FormWindow.h"

#include <uiqt/Platform.h>

#include <ui/Form.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTableView>

#include <functional>
#include <string>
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

// Room to spare for the rounding of the font's advances.
constexpr int kSlack = 1;

struct Medidor {
    std::vector<CaptionCut>& cuts;
    std::string control;
    bool grid = false;

    void Add(const QString& caption, int needed, int room) const {
        if (needed > room + kSlack) cuts.push_back({control, caption.toStdString(), needed, room});
    }

    // Lines that are not wrapped: the widest against the width, all of them
    // against the height.
    void Lines(const QString& text, const QFontMetrics& fm, const QRect& room) const {
        int wide = 0;
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (const QString& l : lines) wide = std::max(wide, fm.horizontalAdvance(l));
        Add(text, wide, room.width());
        if (lines.size() > 1) Add(text, lines.size() * fm.height(), room.height());
    }

    void Label(const QLabel& l) const {
        if (l.text().isEmpty() || l.textFormat() == Qt::RichText) return;
        const QRect room = l.contentsRect().adjusted(l.margin(), l.margin(), -l.margin(), -l.margin());
        const QFontMetrics fm(l.font());
        if (!l.wordWrap()) return Lines(l.text(), fm, room);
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

    void Measure(const QWidget& w) const {
        if (auto* l = qobject_cast<const QLabel*>(&w)) return Label(*l);
        if (auto* p = qobject_cast<const QPushButton*>(&w)) return Push(*p);
        if (auto* c = qobject_cast<const QCheckBox*>(&w)) return Toggle(*c, QStyle::SE_CheckBoxContents);
        if (auto* r = qobject_cast<const QRadioButton*>(&w)) return Toggle(*r, QStyle::SE_RadioButtonContents);
        if (auto* g = qobject_cast<const QGroupBox*>(&w)) return Frame(*g);
        if (auto* t = qobject_cast<const QTableView*>(&w)) return Grid(*t);
        // A tab strip's bar and a grid's table sit inside the control's
        // widget (the controls on a tab page are measured on their own).
        for (const QTabBar* bar : w.findChildren<const QTabBar*>(QString(), Qt::FindDirectChildrenOnly)) Tabs(*bar);
        if (grid)
            for (const QTableView* t : w.findChildren<const QTableView*>()) Grid(*t);
    }
};

} // namespace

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

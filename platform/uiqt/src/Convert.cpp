/*
 * Turns the model's colours, fonts, alignments and key modifiers into Qt's, and puts colours and
 * fonts on widgets. The two colour setters resolve a colour against the application's palette and
 * mark the widget with a dynamic property, so that a later call can tell whether there is a colour
 * of its own to take back.
 */
#include "Convert.h"

#include <ui/Keys.h>

#include <QApplication>

namespace uiqt {

QColor ColorOf(ui::Color c, const QPalette& palette) {
    if (IsSystemColor(c)) {
        // The low byte picks the system colour: 0x80000005 gives Base, and an index not listed
        // falls back to Window.
        switch (static_cast<uint32_t>(c) & 0xFFu) {
        case 0x05: return palette.color(QPalette::Base);
        case 0x08: return palette.color(QPalette::Text);
        case 0x0F: return palette.color(QPalette::Button);
        case 0x12: return palette.color(QPalette::ButtonText);
        case 0x0D: return palette.color(QPalette::Highlight);
        case 0x0E: return palette.color(QPalette::HighlightedText);
        default: return palette.color(QPalette::Window);
        }
    }
    // Red is in the low byte: 0x00336699 becomes red 0x99, green 0x66, blue 0x33.
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// A system colour other than the one the style paints there (a box drawn
// in vbHighlight) is the palette's colour of that name.
void ApplyBackColor(QWidget& w, ui::Color c, QPalette::ColorRole role) {
    // Not w.palette(), which may already hold a colour set by an earlier call.
    const QPalette standard = QApplication::palette(&w);
    const QColor color = ColorOf(c, standard);
    if (IsSystemColor(c) && color == standard.color(role)) {
        if (w.property("uiqtBack").isValid()) {
            w.setPalette(QPalette());
            w.setProperty("uiqtBack", QVariant());
        }
        return;
    }
    // Starting from the widget's own palette keeps a text colour set before.
    QPalette p = w.palette();
    p.setColor(role, color);
    w.setPalette(p);
    w.setProperty("uiqtBack", c);
    if (role == QPalette::Window) w.setAutoFillBackground(true);
}

// A colour put back to the system's (a label red while in error, then
// normal again) shows the style's colour again.
void ApplyForeColor(QWidget& w, ui::Color c, QPalette::ColorRole role) {
    QPalette p = w.palette();
    const QPalette standard = QApplication::palette(&w);
    const QColor color = ColorOf(c, standard);
    if (IsSystemColor(c) && color == standard.color(role)) {
        if (!w.property("uiqtFore").isValid()) return;
        w.setProperty("uiqtFore", QVariant());
        // One role is written back instead of resetting the palette, so a background colour set on
        // the widget stays.
        p.setColor(role, standard.color(role));
    } else {
        w.setProperty("uiqtFore", c);
        p.setColor(role, color);
    }
    w.setPalette(p);
}

QFont FontOf(const std::string& name, double size, bool bold) {
    QFont font = QApplication::font();
    if (!name.empty() && name != "MS Sans Serif" && name != "Tahoma") font.setFamily(Q(name));
    // 8.25 points is the screens' default: the application's size.
    if (size > 0 && size != 8.25) font.setPointSizeF(size);
    font.setBold(bold);
    return font;
}

void ApplyFont(QWidget& w, const QFont& font) {
    if (w.font() != font) w.setFont(font);
}

Qt::Alignment AlignmentOf(ui::Alignment a) {
    switch (a) {
    case ui::Alignment::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case ui::Alignment::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

int ShiftOf(Qt::KeyboardModifiers m) {
    int shift = 0;
    if (m & Qt::ShiftModifier) shift |= ui::vbShiftMask;
    if (m & Qt::ControlModifier) shift |= ui::vbCtrlMask;
    // Masks add up, so Ctrl+Alt sets two bits; modifiers not tested here are dropped.
    if (m & Qt::AltModifier) shift |= ui::vbAltMask;
    return shift;
}

} // namespace uiqt

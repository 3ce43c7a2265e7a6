#pragma once
// Small conversions between the model's values and Qt's.
#include <string>
#include <string_view>

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <QWidget>

#include <ui/Types.h>

namespace uiqt {

inline QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string U(const QString& s) {
    QByteArray b = s.toUtf8();
    return std::string(b.constData(), static_cast<size_t>(b.size()));
}

// The model keeps positions in twips; the screens were drawn at 96 dpi.
inline constexpr int kTwipsPerPixel = 15;
inline int Px(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

inline bool IsSystemColor(ui::Color c) { return (static_cast<uint32_t>(c) & 0x80000000u) != 0; }

// A model colour (0x00BBGGRR, or a system colour) as Qt's.
QColor ColorOf(ui::Color c, const QPalette& palette);

// Sets a background or text colour on the widget unless it is the system
// colour the style paints anyway.
void ApplyBackColor(QWidget& w, ui::Color c, QPalette::ColorRole role);
void ApplyForeColor(QWidget& w, ui::Color c, QPalette::ColorRole role);

// A control's font: the screens' "MS Sans Serif" and "Tahoma" at their
// default size are the application's font.
QFont FontOf(const std::string& name, double size, bool bold);
void ApplyFont(QWidget& w, const QFont& font);

Qt::Alignment AlignmentOf(ui::Alignment a);

// The platform's Shift argument (vbShiftMask, vbCtrlMask, vbAltMask).
int ShiftOf(Qt::KeyboardModifiers modifiers);

} // namespace uiqt

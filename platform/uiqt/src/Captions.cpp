/*
 * Checks where a form's captions and its top bar really land on screen, measured in window pixels,
 * and answers with an empty string when the placement holds or a Portuguese sentence naming the
 * fault and the rectangles. The two caption checks share one lookup, which finds the visible label
 * and works out where its letters fall; its fault, if there is one, is returned before any
 * geometry is compared. The bar check works apart from that lookup and also reads pixels from a
 * picture of the window.
 */
#include <uiqt/testing/Captions.h>

#include <uiqt/Platform.h>

#include <ui/Controls.h>

#include <QColor>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QRect>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace uiqt::test {

namespace {

// A widget's rectangle in its window's coordinates.
QRect InWindow(const QWidget& w) { return QRect(w.mapTo(w.window(), QPoint(0, 0)), w.size()); }

// QRect's right and bottom are the last pixels inside, so a box 10 wide at x 5 prints as "x
// 5..14".
std::string Shown(const QRect& r) {
    std::ostringstream s;
    s << "x " << r.left() << ".." << r.right() << ", y " << r.top() << ".." << r.bottom();
    return s.str();
}

// The rectangles mean something only while `fault` is empty: Find returns early and leaves them
// null otherwise.
struct Found {
    QRect text;     // the caption's text as drawn, in window pixels
    QRect control;  // the control's widget
    std::string fault;
};

// The caption's text rectangle on the label that shows it, and the
// control's rectangle; a fault when either is not shown.
Found Find(const ui::Form& form, std::string_view caption, const ui::Control& control) {
    Found f;
    QLabel* shown = nullptr;
    for (const ui::Control* c : form.Controls()) {
        if (c->Kind() != ui::ControlKind::Label) continue;
        // The Kind test above is what makes this static_cast valid.
        if (static_cast<const ui::Label*>(c)->Caption() != caption) continue;
        auto* label = qobject_cast<QLabel*>(WidgetOf(*c));
        // A hidden label with the same caption is passed over, and the first visible one wins.
        if (label && label->isVisibleTo(label->window())) {
            shown = label;
            break;
        }
    }
    QWidget* box = WidgetOf(control);
    if (!shown) {
        f.fault = "nenhum rótulo mostra \"" + std::string(caption) + "\"";
        return f;
    }
    if (!box) {
        f.fault = control.Name() + " não tem janela";
        return f;
    }
    const QRect inner = shown->contentsRect();
    const QFontMetrics m(shown->font());
    const QString text = shown->text();
    // Text wider than the label is cut at its inner width: 120 pixels of text in a room of 80
    // count as 80.
    const int width = std::min(m.horizontalAdvance(text), inner.width());
    // The label's alignment places the text, so 40 pixels aligned right in a room of 100 start 60
    // in, not at the label's edge.
    const QRect line = QStyle::alignedRect(shown->layoutDirection(), shown->alignment(), QSize(width, m.height()), inner);
    f.text = line.translated(InWindow(*shown).topLeft());
    f.control = InWindow(*box);
    return f;
}

}  // namespace

std::string CaptionOver(const ui::Form& form, std::string_view caption, const ui::Control& control,
                        const ui::Control* next) {
    const Found f = Find(form, caption, control);
    if (!f.fault.empty()) return f.fault;
    std::string fault;
    // The text must start within the control's width but may run past its right end. The gap below
    // it must be 1 to 9: with the text's bottom at 20, a control top of 21 (touching) to 29 passes
    // and 30 fails.
    if (f.text.left() < f.control.left() || f.text.left() > f.control.right())
        fault = "começa fora de " + control.Name();
    else if (f.text.bottom() >= f.control.top() || f.control.top() - f.text.bottom() > 9)
        fault = "não fica logo acima de " + control.Name();
    // A null `next`, or one without a widget, leaves the caption's right end unchecked.
    if (fault.empty() && next)
        if (QWidget* n = WidgetOf(*next); n && f.text.right() >= InWindow(*n).left())
            fault = "passa sobre " + next->Name() + " (" + Shown(InWindow(*n)) + ")";
    if (fault.empty()) return {};
    return "\"" + std::string(caption) + "\" " + fault + ": texto " + Shown(f.text) + ", " + control.Name() + " " +
           Shown(f.control);
}

std::string CaptionUnder(const ui::Form& form, std::string_view caption, const ui::Control& control) {
    const Found f = Find(form, caption, control);
    if (!f.fault.empty()) return f.fault;
    std::string fault;
    // Here both ends must stay within the control, with the centres at most 3 pixels apart; the
    // gap rule is the one above, mirrored.
    if (f.text.left() < f.control.left() || f.text.right() > f.control.right() ||
        std::abs(f.text.center().x() - f.control.center().x()) > 3)
        fault = "não fica centrado sob " + control.Name();
    else if (f.text.top() <= f.control.bottom() || f.text.top() - f.control.bottom() > 9)
        fault = "não fica logo abaixo de " + control.Name();
    if (fault.empty()) return {};
    return "\"" + std::string(caption) + "\" " + fault + ": texto " + Shown(f.text) + ", " + control.Name() + " " +
           Shown(f.control);
}

std::string HeaderBar(const ui::Form& form, const ui::Control& bar) {
    QWidget* janela = WindowOf(form);
    const QWidget* barra = WidgetOf(bar);
    if (!janela || !barra || !barra->isVisible()) return "a barra não aparece";
    const QRect r = InWindow(*barra);
    if (r.topLeft() != QPoint(0, 0) || r.width() != janela->width())
        return "a barra fica em " + Shown(r) + " numa janela de " + std::to_string(janela->width()) + " px";
    const QImage imagem = janela->grab().toImage();
    const QColor fundo = janela->palette().color(QPalette::Window);
    // Samples sit 2 pixels in from each end at mid height: x 2 and x 397 for a bar 400 wide.
    for (const int x : {2, r.width() - 3})
        if (QColor(imagem.pixel(x, r.height() / 2)) == fundo)
            return "a ponta da barra em x " + std::to_string(x) + " tem a cor da janela";
    for (const ui::Control* c : form.Controls()) {
        // The bar itself becomes null here, so the next test skips it.
        const QWidget* w = c == &bar ? nullptr : WidgetOf(*c);
        if (!w || !w->isVisible() || w->window() != janela) continue;
        const QRect o = InWindow(*w);
        // A control placed inside the bar counts too. With the bar's bottom row at 39, a top of 39
        // is a fault and 40 is not.
        if (o.top() <= r.bottom()) return c->Name() + " fica em " + Shown(o) + ", sobre a barra em " + Shown(r);
    }
    return "";
}

}  // namespace uiqt::test

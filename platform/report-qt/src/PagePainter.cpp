#include <reportqt/Render.h>

#include <QApplication>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <cstdlib>
#include <unordered_map>

#include <report/Code128.h>
#include <uiqt/Platform.h>

#include "Painting.h"

namespace reportqt {

void EnsureApplication() {
    if (!QCoreApplication::instance()) {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
            setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 1;
        static char name[] = "report";
        static char* argv[] = {name, nullptr};
        static QApplication* app = new QApplication(argc, argv);
        (void)app;
    }
    uiqt::ConfigureFonts();
    InstallPreview();
}

namespace {

constexpr double TwipsPerPoint = 20;
constexpr double TwipsPerPixel = 15;

qreal Aligned(rpt::Alignment a, qreal left, qreal box, qreal width) {
    switch (a) {
    case rpt::Alignment::Right: return left + box - width;
    case rpt::Alignment::Center: return left + (box - width) / 2;
    default: return left;
    }
}

// The QPainter behind the preview and the printers.
class PainterSurface : public Surface {
public:
    PainterSurface(QPainter& p, std::unordered_map<int, QImage>& pictures, const rpt::Document& doc)
        : p_(p), pictures_(pictures), doc_(doc) {
        p_.setBrush(Qt::NoBrush);
        p_.setPen(QPen(Qt::black));
    }
    void Glyphs(Face& face, const QList<quint32>& glyphs, const QList<QPointF>& positions, int32_t color) override {
        QGlyphRun run;
        run.setRawFont(face.raw);
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        if (color != 0) {
            p_.save();
            p_.setPen(QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF));
        }
        p_.drawGlyphRun(QPointF(0, 0), run);
        if (color != 0) p_.restore();
    }
    void Line(QPointF from, QPointF to, qreal width) override {
        Pen(width);
        p_.drawLine(from, to);
    }
    void Outline(const QRectF& r, rpt::ShapeKind shape, qreal width) override {
        Pen(width);
        if (shape == rpt::ShapeKind::Ellipse) p_.drawEllipse(r);
        else if (shape == rpt::ShapeKind::RoundRect) p_.drawRoundedRect(r, 10, 10, Qt::RelativeSize);
        else p_.drawRect(r);
    }
    void Fill(const QRectF& r) override { p_.fillRect(r, Qt::black); }
    void Clip(const QRectF& r) override {
        p_.save();
        p_.setClipRect(r);
    }
    void Unclip() override { p_.restore(); }
    void Picture(const QRectF& r, int picture) override {
        auto found = pictures_.find(picture);
        if (found == pictures_.end()) {
            QImage image;
            const std::string& bytes = doc_.PictureData(picture);
            image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()));
            found = pictures_.emplace(picture, std::move(image)).first;
        }
        if (!found->second.isNull()) p_.drawImage(r, found->second);
    }

private:
    // The pen changes only when it must: each change is state written out
    // again on a PDF page. Clip and Unclip keep the pen they found.
    void Pen(qreal width) {
        if (width == width_) return;
        width_ = width;
        p_.setPen(QPen(Qt::black, width));
    }
    QPainter& p_;
    std::unordered_map<int, QImage>& pictures_;
    const rpt::Document& doc_;
    qreal width_ = 1;
};

// The lines of a multi-line text in a box `width` wide, in order, to `line`
// (from, to, width) until it answers false: wrapped at blanks (and at line
// breaks), a word longer than the box cut where it stops fitting.
template <class Linha>
void Wrap(Face& face, const QString& text, qreal width, Linha&& line) {
    int i = 0;
    const int n = static_cast<int>(text.size());
    while (i < n) {
        int lineEnd = i, lastBreak = -1;
        qreal w = 0, wAtBreak = 0;
        while (lineEnd < n && text[lineEnd] != QLatin1Char('\n')) {
            qreal a = face.Glyph(text[lineEnd]).second;
            if (w + a > width && lineEnd > i) break;
            if (text[lineEnd] == QLatin1Char(' ')) {
                lastBreak = lineEnd;
                wAtBreak = w;
            }
            w += a;
            ++lineEnd;
        }
        int next = lineEnd;
        if (lineEnd < n && text[lineEnd] != QLatin1Char('\n') && lastBreak > i) {
            lineEnd = lastBreak;
            w = wAtBreak;
            next = lastBreak + 1;
        } else if (lineEnd < n && text[lineEnd] == QLatin1Char('\n')) {
            next = lineEnd + 1;
            if (lineEnd > i && text[lineEnd - 1] == QLatin1Char('\r')) --lineEnd;
        }
        if (!line(i, lineEnd, w)) return;
        i = next;
    }
}

} // namespace

std::pair<quint32, qreal> Face::Glyph(QChar c) {
    auto it = glyphs.find(c.unicode());
    if (it != glyphs.end()) return it->second;
    quint32 index = 0;
    int n = 1;
    raw.glyphIndexesForChars(&c, 1, &index, &n);
    QPointF advance;
    raw.advancesForGlyphIndexes(&index, &advance, 1, QRawFont::UseDesignMetrics);
    return glyphs.emplace(c.unicode(), std::pair{index, advance.x()}).first->second;
}

qreal Face::Width(const QString& s, int from, int to) {
    qreal w = 0;
    for (int i = from; i < to; ++i) w += Glyph(s[i]).second;
    return w;
}

Face& PageLayout::FaceOf(const rpt::Font& f) {
    for (const FaceMet& m : met_)
        if (m.size == f.Size && m.bold == f.Bold && m.italic == f.Italic && m.name == f.Name) return *m.face;
    Face& face = Made(f);
    met_.push_back({f.Name, f.Size, f.Bold, f.Italic, &face});
    return face;
}

Face& PageLayout::Made(const rpt::Font& f) {
    std::string key = f.Name + '|' + std::to_string(f.Size) + (f.Bold ? "b" : "") + (f.Italic ? "i" : "");
    auto it = faces_.find(key);  // another size that prints as the same key
    if (it != faces_.end()) return it->second;
    QFont font(QString::fromStdString(f.Name == "Tahoma" ? uiqt::TahomaFamily() : f.Name));
    if (f.Name == "Tahoma" && uiqt::TahomaFamily().empty()) font.setFamily(QStringLiteral("Tahoma"));
    font.setBold(f.Bold);
    font.setItalic(f.Italic);
    font.setPixelSize(std::max(1, static_cast<int>(f.Size * TwipsPerPoint)));
    Face face;
    face.raw = QRawFont::fromFont(font);
    face.raw.setPixelSize(f.Size * TwipsPerPoint);
    face.ascent = face.raw.ascent();
    face.lineHeight = face.raw.ascent() + face.raw.descent() + face.raw.leading();
    face.bold = f.Bold;
    face.italic = f.Italic;
    return faces_.emplace(std::move(key), std::move(face)).first->second;
}

void PageLayout::Flush(Surface& s) {
    if (batchFace_ && !indexes_.isEmpty()) s.Glyphs(*batchFace_, indexes_, positions_, batchColor_);
    indexes_.resize(0);
    positions_.resize(0);
    batchFace_ = nullptr;
}

// One line of text, from..to of text, with its baseline at y; it joins the
// batch of its face (drawn by Flush).
void PageLayout::Line(Surface& s, Face& face, const QString& text, int from, int to, qreal x, qreal y, bool underline, qreal width) {
    if (from >= to) return;
    if (batchFace_ != &face || batchColor_ != color_) {
        Flush(s);
        batchFace_ = &face;
        batchColor_ = color_;
    }
    qreal at = x;
    for (int i = from; i < to; ++i) {
        auto [glyph, advance] = face.Glyph(text[i]);
        indexes_.append(glyph);
        positions_.append(QPointF(at, y));
        at += advance;
    }
    if (underline) {
        const qreal under = y + face.raw.underlinePosition();
        s.Line(QPointF(x, under), QPointF(x + width, under), 1);
    }
}

void PageLayout::Text(Surface& s, const rpt::Item& it) {
    if (it.Text.empty()) return;
    color_ = it.Font.Color;
    Face& face = FaceOf(it.Font);
    const QString text = QString::fromUtf8(it.Text.data(), static_cast<int>(it.Text.size()));
    if (!it.MultiLine || it.Height <= face.lineHeight * 1.5) {
        int end = static_cast<int>(text.size());
        int nl = text.indexOf(QLatin1Char('\n'));
        if (nl >= 0) end = nl > 0 && text[nl - 1] == QLatin1Char('\r') ? nl - 1 : nl;
        qreal w = face.Width(text, 0, end);
        bool clip = w > it.Width || face.lineHeight > it.Height;
        if (clip) {
            Flush(s);
            s.Clip(QRectF(it.Left, it.Top, it.Width, std::max<qreal>(it.Height, 1)));
        }
        Line(s, face, text, 0, end, Aligned(it.Alignment, it.Left, it.Width, w), it.Top + face.ascent, it.Font.Underline, w);
        if (clip) {
            Flush(s);
            s.Unclip();
        }
        return;
    }
    Flush(s);
    s.Clip(QRectF(it.Left, it.Top, it.Width, it.Height));
    qreal y = it.Top + face.ascent;
    Wrap(face, text, it.Width, [&](int from, int to, qreal w) {
        if (y - face.ascent >= it.Top + it.Height) return false;
        Line(s, face, text, from, to, Aligned(it.Alignment, it.Left, it.Width, w), y, it.Font.Underline, w);
        y += face.lineHeight;
        return true;
    });
    Flush(s);
    s.Unclip();
}

void PageLayout::Bars(Surface& s, const rpt::Item& it) {
    std::vector<int> widths;
    try {
        widths = rpt::Code128(it.Text);
    } catch (...) {
        return;  // no symbol for such a text: the place stays empty
    }
    const qreal module = static_cast<qreal>(it.Width) / rpt::Code128Width(widths);
    qreal barHeight = it.Height;
    Face* face = nullptr;
    color_ = 0;
    if (it.ShowCaption) {
        face = &FaceOf(it.Font);
        barHeight = std::max<qreal>(it.Height - face->lineHeight, it.Height / 2.0);
    }
    qreal x = it.Left + rpt::Code128QuietZone * module;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        if (i % 2 == 0) s.Fill(QRectF(x, it.Top, widths[i] * module, barHeight));
        x += widths[i] * module;
    }
    if (face) {
        const QString text = QString::fromStdString(it.Text);
        qreal w = face->Width(text, 0, static_cast<int>(text.size()));
        Line(s, *face, text, 0, static_cast<int>(text.size()), it.Left + (it.Width - w) / 2, it.Top + barHeight + face->ascent, false, w);
    }
}

std::vector<std::string> PageLayout::Cuts(const rpt::Page& page) {
    struct Impresso {
        const rpt::Item* it;
        QRectF onde;
    };
    std::vector<Impresso> impressos;
    std::vector<std::string> cortes;
    // A pixel's slack for the rounding of the advances.
    constexpr qreal folga = TwipsPerPixel;
    for (const rpt::Item& it : page.Items) {
        if (it.Kind != rpt::ItemKind::Text || it.Text.empty() || it.PageCount) continue;
        Face& face = FaceOf(it.Font);
        if (it.MultiLine && it.Height > face.lineHeight * 1.5) {
            // A wrapped text is cut when it needs more lines than its box
            // holds (a word longer than the box, cut where it stops fitting).
            const QString all = QString::fromUtf8(it.Text.data(), static_cast<int>(it.Text.size()));
            int lines = 0;
            bool wordCut = false;
            Wrap(face, all, it.Width, [&](int, int, qreal w) {
                ++lines;
                if (w > it.Width + folga) wordCut = true;
                return true;
            });
            const int room = static_cast<int>((it.Height + folga) / face.lineHeight);
            if (lines > room || wordCut)
                cortes.push_back(it.Control + ": \"" + it.Text + "\" precisa de " + std::to_string(lines) +
                                 " linhas, tem " + std::to_string(room));
            continue;
        }
        const QString text = QString::fromUtf8(it.Text.data(), static_cast<int>(it.Text.size())).section(QLatin1Char('\n'), 0, 0);
        const qreal w = face.Width(text, 0, static_cast<int>(text.size()));
        const std::string nome = it.Control + ": \"" + text.toStdString() + "\"";
        if (w > it.Width + folga)
            cortes.push_back(nome + " precisa de " + std::to_string(int(w / TwipsPerPixel)) + " px, tem " +
                             std::to_string(int(it.Width / TwipsPerPixel)));
        const qreal x = std::max<qreal>(Aligned(it.Alignment, it.Left, it.Width, std::min<qreal>(w, it.Width)), it.Left);
        const QRectF onde(x, it.Top, std::min<qreal>(w, it.Width), std::min<qreal>(face.lineHeight, it.Height));
        if (onde.right() > page.Width + folga || onde.bottom() > page.Height + folga)
            cortes.push_back(nome + " passa da borda da folha");
        for (const Impresso& i : impressos) {
            const QRectF comum = i.onde.intersected(onde);
            if (comum.width() > folga && comum.height() > folga)
                cortes.push_back(nome + " sobre " + i.it->Control + ": \"" + i.it->Text + "\"");
        }
        impressos.push_back({&it, onde});
    }
    return cortes;
}

void PageLayout::Paint(Surface& s, const rpt::Page& page) {
    for (const rpt::Item& it : page.Items) {
        if (it.Kind != rpt::ItemKind::Text) Flush(s);  // what follows a text lies over it
        switch (it.Kind) {
        case rpt::ItemKind::Text: Text(s, it); break;
        case rpt::ItemKind::Line:
            s.Line(QPointF(it.X1, it.Y1), QPointF(it.X2, it.Y2), std::max(1, it.LineWeight) * TwipsPerPixel);
            break;
        case rpt::ItemKind::Box: s.Outline(QRectF(it.Left, it.Top, it.Width, it.Height), it.Shape, TwipsPerPixel); break;
        case rpt::ItemKind::Picture: s.Picture(QRectF(it.Left, it.Top, it.Width, it.Height), it.Picture); break;
        case rpt::ItemKind::Barcode:
            Bars(s, it);
            Flush(s);
            break;
        }
    }
    Flush(s);
}

struct PagePainter::Impl {
    PageLayout layout;
    std::unordered_map<int, QImage> pictures;
    explicit Impl(const rpt::Document& d) : layout(d) {}
};

PagePainter::PagePainter(const rpt::Document& doc) : impl_(std::make_unique<Impl>(doc)) {}
PagePainter::~PagePainter() = default;

void PagePainter::Paint(QPainter& p, const rpt::Page& page) {
    PainterSurface surface(p, impl_->pictures, impl_->layout.Doc());
    impl_->layout.Paint(surface, page);
}

} // namespace reportqt

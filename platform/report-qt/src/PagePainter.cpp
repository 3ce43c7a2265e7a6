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

// A font at a size, with the glyph and advance of each character met so
// far.
struct Face {
    QRawFont raw;
    std::unordered_map<char16_t, std::pair<quint32, qreal>> glyphs;
    qreal ascent = 0, lineHeight = 0;

    std::pair<quint32, qreal> Glyph(QChar c) {
        auto it = glyphs.find(c.unicode());
        if (it != glyphs.end()) return it->second;
        quint32 index = 0;
        int n = 1;
        raw.glyphIndexesForChars(&c, 1, &index, &n);
        QPointF advance;
        raw.advancesForGlyphIndexes(&index, &advance, 1, QRawFont::UseDesignMetrics);
        return glyphs.emplace(c.unicode(), std::pair{index, advance.x()}).first->second;
    }
    qreal Width(const QString& s, int from, int to) {
        qreal w = 0;
        for (int i = from; i < to; ++i) w += Glyph(s[i]).second;
        return w;
    }
};

} // namespace

struct PagePainter::Impl {
    const rpt::Document& doc;
    std::unordered_map<std::string, Face> faces;
    std::unordered_map<int, QImage> pictures;
    // Glyphs of consecutive texts in one face, drawn as one run: a PDF
    // writer then states the font and position once for all of them.
    Face* batchFace = nullptr;
    int32_t batchColor = 0;  // red + 256 green + 65536 blue
    int32_t color = 0;       // of the text being laid out
    QList<quint32> indexes;
    QList<QPointF> positions;

    explicit Impl(const rpt::Document& d) : doc(d) {}

    Face& FaceOf(const rpt::Font& f) {
        std::string key = f.Name + '|' + std::to_string(f.Size) + (f.Bold ? "b" : "") + (f.Italic ? "i" : "");
        auto it = faces.find(key);
        if (it != faces.end()) return it->second;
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
        return faces.emplace(std::move(key), std::move(face)).first->second;
    }

    void Flush(QPainter& p) {
        if (batchFace && !indexes.isEmpty()) {
            QGlyphRun run;
            run.setRawFont(batchFace->raw);
            run.setGlyphIndexes(indexes);
            run.setPositions(positions);
            if (batchColor != 0) {
                p.save();
                p.setPen(QColor(batchColor & 0xFF, (batchColor >> 8) & 0xFF, (batchColor >> 16) & 0xFF));
            }
            p.drawGlyphRun(QPointF(0, 0), run);
            if (batchColor != 0) p.restore();
        }
        indexes.resize(0);
        positions.resize(0);
        batchFace = nullptr;
    }

    // One line of text, from..to of s, with its baseline at y; it joins the
    // batch of its face (drawn by Flush).
    void Line(QPainter& p, Face& face, const QString& s, int from, int to, qreal x, qreal y, bool underline, qreal width) {
        if (from >= to) return;
        if (batchFace != &face || batchColor != color) {
            Flush(p);
            batchFace = &face;
            batchColor = color;
        }
        qreal at = x;
        for (int i = from; i < to; ++i) {
            auto [glyph, advance] = face.Glyph(s[i]);
            indexes.append(glyph);
            positions.append(QPointF(at, y));
            at += advance;
        }
        if (underline) p.drawLine(QPointF(x, y + face.raw.underlinePosition()), QPointF(x + width, y + face.raw.underlinePosition()));
    }

    static qreal Aligned(rpt::Alignment a, qreal left, qreal box, qreal width) {
        switch (a) {
        case rpt::Alignment::Right: return left + box - width;
        case rpt::Alignment::Center: return left + (box - width) / 2;
        default: return left;
        }
    }

    void Text(QPainter& p, const rpt::Item& it) {
        if (it.Text.empty()) return;
        color = it.Font.Color;
        Face& face = FaceOf(it.Font);
        const QString s = QString::fromUtf8(it.Text.data(), static_cast<int>(it.Text.size()));
        if (!it.MultiLine || it.Height <= face.lineHeight * 1.5) {
            int end = static_cast<int>(s.size());
            int nl = s.indexOf(QLatin1Char('\n'));
            if (nl >= 0) end = nl > 0 && s[nl - 1] == QLatin1Char('\r') ? nl - 1 : nl;
            qreal w = face.Width(s, 0, end);
            bool clip = w > it.Width || face.lineHeight > it.Height;
            if (clip) {
                Flush(p);
                p.save();
                p.setClipRect(QRectF(it.Left, it.Top, it.Width, std::max<qreal>(it.Height, 1)));
            }
            Line(p, face, s, 0, end, Aligned(it.Alignment, it.Left, it.Width, w), it.Top + face.ascent, it.Font.Underline, w);
            if (clip) {
                Flush(p);
                p.restore();
            }
            return;
        }
        // Wrapped at blanks (and at line breaks), a word longer than the box
        // cut where it stops fitting.
        Flush(p);
        p.save();
        p.setClipRect(QRectF(it.Left, it.Top, it.Width, it.Height));
        qreal y = it.Top + face.ascent;
        int i = 0;
        const int n = static_cast<int>(s.size());
        while (i < n && y - face.ascent < it.Top + it.Height) {
            int lineEnd = i, lastBreak = -1;
            qreal w = 0, wAtBreak = 0;
            while (lineEnd < n && s[lineEnd] != QLatin1Char('\n')) {
                qreal a = face.Glyph(s[lineEnd]).second;
                if (w + a > it.Width && lineEnd > i) break;
                if (s[lineEnd] == QLatin1Char(' ')) {
                    lastBreak = lineEnd;
                    wAtBreak = w;
                }
                w += a;
                ++lineEnd;
            }
            int next = lineEnd;
            if (lineEnd < n && s[lineEnd] != QLatin1Char('\n') && lastBreak > i) {
                lineEnd = lastBreak;
                w = wAtBreak;
                next = lastBreak + 1;
            } else if (lineEnd < n && s[lineEnd] == QLatin1Char('\n')) {
                next = lineEnd + 1;
                if (lineEnd > i && s[lineEnd - 1] == QLatin1Char('\r')) --lineEnd;
            }
            Line(p, face, s, i, lineEnd, Aligned(it.Alignment, it.Left, it.Width, w), y, it.Font.Underline, w);
            y += face.lineHeight;
            i = next;
        }
        Flush(p);
        p.restore();
    }

    void Picture(QPainter& p, const rpt::Item& it) {
        auto found = pictures.find(it.Picture);
        if (found == pictures.end()) {
            QImage image;
            const std::string& bytes = doc.PictureData(it.Picture);
            image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()));
            found = pictures.emplace(it.Picture, std::move(image)).first;
        }
        if (!found->second.isNull()) p.drawImage(QRectF(it.Left, it.Top, it.Width, it.Height), found->second);
    }

    void Bars(QPainter& p, const rpt::Item& it) {
        std::vector<int> widths;
        try {
            widths = rpt::Code128(it.Text);
        } catch (...) {
            return;  // no symbol for such a text: the place stays empty
        }
        const qreal module = static_cast<qreal>(it.Width) / rpt::Code128Width(widths);
        qreal barHeight = it.Height;
        Face* face = nullptr;
        color = 0;
        if (it.ShowCaption) {
            face = &FaceOf(it.Font);
            barHeight = std::max<qreal>(it.Height - face->lineHeight, it.Height / 2.0);
        }
        qreal x = it.Left + rpt::Code128QuietZone * module;
        for (std::size_t i = 0; i < widths.size(); ++i) {
            if (i % 2 == 0) p.fillRect(QRectF(x, it.Top, widths[i] * module, barHeight), Qt::black);
            x += widths[i] * module;
        }
        if (face) {
            const QString s = QString::fromStdString(it.Text);
            qreal w = face->Width(s, 0, static_cast<int>(s.size()));
            Line(p, *face, s, 0, static_cast<int>(s.size()), it.Left + (it.Width - w) / 2, it.Top + barHeight + face->ascent, false, w);
        }
    }
};

PagePainter::PagePainter(const rpt::Document& doc) : impl_(std::make_unique<Impl>(doc)) {}
PagePainter::~PagePainter() = default;

void PagePainter::Paint(QPainter& p, const rpt::Page& page) {
    p.setBrush(Qt::NoBrush);
    // The pen changes only when it must: each change is state written out
    // again on a PDF page.
    int penWeight = -1;
    auto pen = [&](int weight) {
        if (weight == penWeight) return;
        penWeight = weight;
        p.setPen(weight ? QPen(Qt::black, weight * TwipsPerPixel) : QPen(Qt::black));
    };
    for (const rpt::Item& it : page.Items) {
        if (it.Kind != rpt::ItemKind::Text) impl_->Flush(p);  // what follows a text lies over it
        switch (it.Kind) {
        case rpt::ItemKind::Text:
            pen(0);
            impl_->Text(p, it);
            break;
        case rpt::ItemKind::Line:
            pen(std::max(1, it.LineWeight));
            p.drawLine(it.X1, it.Y1, it.X2, it.Y2);
            break;
        case rpt::ItemKind::Box: {
            pen(1);
            QRectF r(it.Left, it.Top, it.Width, it.Height);
            if (it.Shape == rpt::ShapeKind::Ellipse) p.drawEllipse(r);
            else if (it.Shape == rpt::ShapeKind::RoundRect) p.drawRoundedRect(r, 10, 10, Qt::RelativeSize);
            else p.drawRect(r);
            break;
        }
        case rpt::ItemKind::Picture: impl_->Picture(p, it); break;
        case rpt::ItemKind::Barcode:
            impl_->Bars(p, it);
            impl_->Flush(p);
            break;
        }
    }
    impl_->Flush(p);
}

} // namespace reportqt

#include <reportqt/Render.h>

#include <QApplication>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>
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

// The pitch between the lines of a text: the face's, or its em box's for a
// box that keeps its lines tight.
qreal LinePitchOf(const rpt::Item& it, const Face& face) { return it.TightLines ? face.lineHeight : face.pitch; }

// Whether a text prints wrapped: a multi-line box taller than a line and a
// half of its pitch; a lower one prints its first line.
bool Wrapped(const rpt::Item& it, const Face& face) { return it.MultiLine && it.Height > LinePitchOf(it, face) * 1.5; }

// The lines a wrapped text prints: as many as its box holds a pitch apart,
// a pixel's slack for the rounding of the heights. The page check gives the
// box the same room.
int Room(const rpt::Item& it, const Face& face) {
    return std::max(1, static_cast<int>((it.Height + TwipsPerPixel) / LinePitchOf(it, face)));
}

// Where a text in a box is clipped: at the box's sides only. Each line it
// prints is drawn whole, a capital's accent above the box's top and a
// descender below its last line as well (a line's glyphs reach less than a
// line beyond it): below its last line nothing else prints.
QRectF Column(const rpt::Item& it, const Face& face) {
    const int lines = Wrapped(it, face) ? Room(it, face) : 1;
    const qreal pitch = LinePitchOf(it, face);
    return QRectF(it.Left, it.Top - pitch, it.Width, (lines + 2) * pitch);
}

// The line height a face's hhea table gives (ascender, descender and line
// gap, in its units per em), at the face's size; 0 without the table.
qreal HheaLineHeight(const QRawFont& raw) {
    const QByteArray hhea = raw.fontTable("hhea");
    if (hhea.size() < 10 || raw.unitsPerEm() <= 0) return 0;
    const auto at = [&](int i) { return static_cast<qint16>((static_cast<uchar>(hhea[i]) << 8) | static_cast<uchar>(hhea[i + 1])); };
    const int units = at(4) - at(6) + at(8);  // the descender is negative
    return units > 0 ? units * raw.pixelSize() / raw.unitsPerEm() : 0;
}

// Where a text printed on one line ends: at its first line break.
int FirstLineEnd(const QString& text) {
    const int nl = text.indexOf(QLatin1Char('\n'));
    if (nl < 0) return static_cast<int>(text.size());
    return nl > 0 && text[nl - 1] == QLatin1Char('\r') ? nl - 1 : nl;
}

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

QRectF Face::Ink(QChar c) {
    auto it = inks.find(c.unicode());
    if (it != inks.end()) return it->second;
    return inks.emplace(c.unicode(), raw.boundingRect(Glyph(c).first)).first->second;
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
    face.pitch = HheaLineHeight(face.raw);
    if (face.pitch <= 0) face.pitch = face.lineHeight;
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
    if (!Wrapped(it, face)) {
        const int end = FirstLineEnd(text);
        qreal w = face.Width(text, 0, end);
        bool clip = w > it.Width || face.lineHeight > it.Height;
        if (clip) {
            Flush(s);
            s.Clip(Column(it, face));
        }
        Line(s, face, text, 0, end, Aligned(it.Alignment, it.Left, it.Width, w), it.Top + face.ascent, it.Font.Underline, w);
        if (clip) {
            Flush(s);
            s.Unclip();
        }
        return;
    }
    Flush(s);
    s.Clip(Column(it, face));
    const int room = Room(it, face);
    int lines = 0;
    Wrap(face, text, it.Width, [&](int from, int to, qreal w) {
        if (lines == room) return false;
        const qreal y = it.Top + face.ascent + lines++ * LinePitchOf(it, face);
        Line(s, face, text, from, to, Aligned(it.Alignment, it.Left, it.Width, w), y, it.Font.Underline, w);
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

namespace {

// How near the sheet's edge a text may print: a printer's unprintable rim
// clips whatever lies closer.
constexpr qreal Margem = 360;

// How near a wrapped line's glyphs may come to those of the line over it,
// where they share a column: a pixel of the pictures.
constexpr qreal VaoEntreLinhas = TwipsPerPixel;

bool Separador(QChar c) {
    return c == QLatin1Char(',') || c == QLatin1Char('-') || c == QLatin1Char(';') || c == QLatin1Char('/') ||
           c == QChar(0x2013) || c == QChar(0x2014);
}

// The separators a layout prints on purpose where a value is not there:
// the date slots of a stock count sheet and the acceptance date of a trade
// bill, written by hand. By layout, control (a name or, ending in "*", the
// start of the names) and the text printed.
struct SeparadorDeProposito {
    const char* layout;
    const char* control;
    const char* text;
};
constexpr SeparadorDeProposito SeparadoresDeProposito[] = {
    {"arPosicaoEstoqueLote", "Fabricacao*", "  /  /    "},
    {"arPosicaoEstoqueLote", "Vencimento*", "  /  /    "},
    {"ar_DuplicataMeiaFolha", "fdDataDoAceite", "  /   /    "},
};

bool DeProposito(const rpt::Item& it, const QString& linha) {
    const std::size_t barra = it.Chain.rfind('/');
    const std::string_view layout = std::string_view(it.Chain).substr(barra == std::string::npos ? 0 : barra + 1);
    const std::string texto = linha.toStdString();
    for (const SeparadorDeProposito& s : SeparadoresDeProposito) {
        const std::string_view control(s.control);
        const bool nome = control.ends_with('*') ? std::string_view(it.Control).starts_with(control.substr(0, control.size() - 1))
                                                 : it.Control == control;
        if (layout == s.layout && nome && texto == s.text) return true;
    }
    return false;
}

// Where a line of text prints a separator with nothing on one side of it,
// the join of parts one of which is missing: between ("CENTRO, ,SP", a
// text of only separators and blanks, a bare mask "  /  /    "), at its
// start ("- PR", ", CENTRO") or at its end ("CURITIBA -"). A minus sign
// before a figure ("-5,00") is no separator. A separator at either end
// may be met by the next text on the line ("CURITIBA," before the date).
enum Solto : unsigned { Nenhum = 0, NoMeio = 1, NoInicio = 2, NoFim = 4 };

unsigned SeparadorSolto(const QString& linha) {
    const int n = static_cast<int>(linha.size());
    unsigned solto = Nenhum;
    bool algo = false;  // a letter, figure or symbol
    for (int i = 0; i < n; ++i)
        if (linha[i] != QLatin1Char(' ') && linha[i] != QLatin1Char('.') && !Separador(linha[i])) algo = true;
    for (int i = 0; i < n; ++i) {
        if (!Separador(linha[i])) continue;
        if (linha[i] == QLatin1Char('-') && i + 1 < n && linha[i + 1].isDigit() &&
            (i == 0 || linha[i - 1] == QLatin1Char(' ') || linha[i - 1] == QLatin1Char('(')))
            continue;  // a sign
        int antes = i - 1, depois = i + 1;
        while (antes >= 0 && linha[antes] == QLatin1Char(' ')) --antes;
        while (depois < n && linha[depois] == QLatin1Char(' ')) ++depois;
        if ((antes >= 0 && Separador(linha[antes])) || (depois < n && Separador(linha[depois]))) solto |= NoMeio;
        else if (antes < 0 && depois >= n) solto |= NoMeio;  // a lone separator
        else if (antes < 0) solto |= NoInicio;
        else if (depois >= n) solto |= NoFim;
    }
    if (!algo && !linha.trimmed().isEmpty() && linha.trimmed() != QStringLiteral(".")) solto |= NoMeio;
    return solto;
}

// Whether two texts side by side read as one: a caption and the value
// after it (the caption ending in a colon or a separator), a sign and its
// figure ("R$" before it, "%" after it).
bool UmTexto(const QString& antes, const QString& depois) {
    if (antes.isEmpty() || depois.isEmpty()) return false;
    const QChar fim = antes.back();
    if (fim == QLatin1Char(':') || Separador(fim)) return true;
    static const QString sinais[] = {QStringLiteral("R$"), QStringLiteral("$"), QStringLiteral("+"), QStringLiteral("-")};
    const bool figura = depois.front().isDigit() || (depois.size() > 1 && depois[0] == QLatin1Char('-') && depois[1].isDigit());
    for (const QString& sinal : sinais)
        if (antes == sinal && figura) return true;
    return fim.isDigit() && depois == QStringLiteral("%");
}

// Whether two printed texts stand on one line: they share half the lower
// one's height or more.
bool MesmaLinha(const QRectF& a, const QRectF& b) {
    const qreal comum = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    return comum >= std::min(a.height(), b.height()) / 2;
}

} // namespace

std::vector<std::string> PageLayout::Cuts(const rpt::Page& page) {
    struct Impresso {
        const rpt::Item* it;
        QRectF onde;
        QRectF tinta;  // its inked extent
        QString texto;  // as printed, without the blanks at either end
        qreal branco;  // a blank's width in its face
        unsigned solto;  // a separator at its start or end, to be met by a neighbour
        std::string nome;
    };
    std::vector<Impresso> impressos;
    std::vector<std::string> cortes;
    // A pixel's slack for the rounding of the advances.
    constexpr qreal folga = TwipsPerPixel;
    auto borda = [&](const std::string& nome, const QRectF& tinta) {
        if (tinta.isEmpty()) return;
        if (tinta.right() > page.Width + folga || tinta.bottom() > page.Height + folga || tinta.left() < -folga ||
            tinta.top() < -folga) {
            cortes.push_back(nome + " passa da borda da folha");
            return;
        }
        const std::pair<qreal, const char*> lados[] = {{tinta.left(), "esquerda"},
                                                       {page.Width - tinta.right(), "direita"},
                                                       {tinta.top(), "de cima"},
                                                       {page.Height - tinta.bottom(), "de baixo"}};
        for (const auto& [distancia, lado] : lados)
            if (distancia < Margem - folga)
                cortes.push_back(nome + " a " + std::to_string(int(distancia)) + " twips da borda " + lado +
                                 " da folha (menos de " + std::to_string(int(Margem)) + ")");
    };
    const std::string solto = " imprime um separador sem nada de um lado";
    // A line of text against those printed before it: over one of them, or
    // on one line (sharing half the lower one's height or more) less than a
    // blank apart, the two read as one. Two columns stand two blanks apart
    // by their ink, but for a caption and the value after it, or a sign and
    // its figure, which read as one text.
    auto junto = [&](Impresso aqui) {
        for (const Impresso& i : impressos) {
            const QRectF comum = i.onde.intersected(aqui.onde);
            if (comum.width() > folga && comum.height() > folga) {
                cortes.push_back(aqui.nome + " sobre " + i.it->Control + ": \"" + i.it->Text + "\"");
                continue;
            }
            if (!MesmaLinha(i.onde, aqui.onde)) continue;
            const qreal maior = std::max(aqui.branco, i.branco);
            const qreal entre = std::max(i.onde.left(), aqui.onde.left()) - std::min(i.onde.right(), aqui.onde.right());
            if (entre < maior - 0.5) {
                cortes.push_back(aqui.nome + " junto de " + i.it->Control + ": \"" + i.it->Text + "\", sem um branco entre eles");
                continue;
            }
            const bool antes = i.tinta.left() < aqui.tinta.left();
            if (UmTexto(antes ? i.texto : aqui.texto, antes ? aqui.texto : i.texto)) continue;
            const qreal entreTintas =
                std::max(i.tinta.left(), aqui.tinta.left()) - std::min(i.tinta.right(), aqui.tinta.right());
            if (entreTintas < 2 * maior - 0.5)
                cortes.push_back(aqui.nome + " junto de " + i.it->Control + ": \"" + i.it->Text +
                                 "\", a menos de dois brancos entre eles (" + std::to_string(int(entreTintas)) +
                                 " twips, dois brancos são " + std::to_string(int(std::ceil(2 * maior))) + ")");
        }
        impressos.push_back(std::move(aqui));
    };
    for (const rpt::Item& it : page.Items) {
        if (it.Kind != rpt::ItemKind::Text || it.Text.empty() || it.PageCount) continue;
        Face& face = FaceOf(it.Font);
        if (Wrapped(it, face)) {
            // A wrapped text is cut when it needs more lines than its box
            // holds (a word longer than the box, cut where it stops fitting).
            const QString all = QString::fromUtf8(it.Text.data(), static_cast<int>(it.Text.size()));
            const int room = Room(it, face);
            int lines = 0;
            bool wordCut = false;
            QRectF impresso;
            // Its lines stand beside the texts of theirs like any other.
            std::vector<Impresso> linhas;
            // The glyphs of each line printed, to stand clear of the next.
            std::vector<std::pair<QString, std::vector<QRectF>>> glifos;
            const qreal branco = face.Glyph(QLatin1Char(' ')).second;
            const QRectF coluna = Column(it, face);
            Wrap(face, all, it.Width, [&](int from, int to, qreal w) {
                const qreal top = it.Top + lines * LinePitchOf(it, face);
                if (lines < room) {
                    const qreal x = Aligned(it.Alignment, it.Left, it.Width, w);
                    const QRectF linha = LineInk(face, all, from, to, x, top).intersected(coluna);
                    impresso |= linha;
                    if (!linha.isEmpty())
                        linhas.push_back({&it, QRectF(x, top, w, face.lineHeight).intersected(coluna), linha,
                                          all.mid(from, to - from).trimmed(), branco, Nenhum,
                                          it.Control + ": \"" + all.mid(from, to - from).toStdString() + "\""});
                    glifos.emplace_back(all.mid(from, to - from), GlyphInks(face, all, from, to, x, top, coluna));
                }
                ++lines;
                if (w > it.Width + folga) wordCut = true;
                return true;
            });
            const std::string nome = it.Control + ": \"" + it.Text + "\"";
            if (lines > room || wordCut)
                cortes.push_back(nome + " precisa de " + std::to_string(lines) + " linhas, tem " + std::to_string(room));
            // A line's marks over the next line's letters (a cedilla over an
            // apex, a slash over a circumflex) read as one of their marks:
            // where two glyphs of the two lines share a column, a pixel
            // between their inks. A box that keeps its lines tight accepts
            // them nearer.
            for (std::size_t l = 1; l < glifos.size() && !it.TightLines; ++l) {
                qreal perto = VaoEntreLinhas;
                for (const QRectF& cima : glifos[l - 1].second)
                    for (const QRectF& baixo : glifos[l].second)
                        if (std::min(cima.right(), baixo.right()) > std::max(cima.left(), baixo.left()))
                            perto = std::min(perto, baixo.top() - cima.bottom());
                if (perto < VaoEntreLinhas - 0.5)
                    cortes.push_back(it.Control + ": a linha \"" + glifos[l].first.toStdString() + "\" " +
                                     (perto > 0 ? "a " + std::to_string(int(std::ceil(perto))) + " twips da linha" : "toca a linha") +
                                     " \"" + glifos[l - 1].first.toStdString() + "\" sobre ela (menos de " +
                                     std::to_string(int(VaoEntreLinhas)) + ")");
            }
            borda(nome, impresso);
            for (const QString& linha : all.split(QLatin1Char('\n')))
                if (SeparadorSolto(linha) != Nenhum && !DeProposito(it, linha)) {
                    cortes.push_back(nome + solto);
                    break;
                }
            for (Impresso& linha : linhas) junto(std::move(linha));
            continue;
        }
        const QString text = QString::fromUtf8(it.Text.data(), static_cast<int>(it.Text.size())).section(QLatin1Char('\n'), 0, 0);
        const qreal w = face.Width(text, 0, static_cast<int>(text.size()));
        const std::string nome = it.Control + ": \"" + text.toStdString() + "\"";
        if (w > it.Width + folga)
            cortes.push_back(nome + " precisa de " + std::to_string(int(w / TwipsPerPixel)) + " px, tem " +
                             std::to_string(int(it.Width / TwipsPerPixel)));
        const qreal x = std::max<qreal>(Aligned(it.Alignment, it.Left, it.Width, std::min<qreal>(w, it.Width)), it.Left);
        const QRectF impresso = LineInk(face, text, 0, static_cast<int>(text.size()), x, it.Top).intersected(Column(it, face));
        // The line prints whole, whatever the box's height: by its ink
        // beside the others (its place when it inks nothing).
        const QRectF onde = impresso.isEmpty() ? QRectF(x, it.Top, std::min<qreal>(w, it.Width), face.lineHeight) : impresso;
        borda(nome, impresso);
        unsigned sep = DeProposito(it, text) ? Nenhum : SeparadorSolto(text);
        if (sep & NoMeio) {
            cortes.push_back(nome + solto);
            sep = Nenhum;
        }
        if (text.trimmed().isEmpty()) continue;  // prints nothing beside the others
        const qreal branco = face.Glyph(QLatin1Char(' ')).second;
        junto({&it, onde, impresso, text.trimmed(), branco, sep, nome});
    }
    // A separator at a text's start or end is met by a text printed just
    // before or after it on the same line.
    for (const Impresso& i : impressos) {
        if (i.solto == Nenhum) continue;
        const qreal perto = 4 * i.branco;
        bool antes = false, depois = false;
        for (const Impresso& j : impressos) {
            if (&j == &i || !MesmaLinha(i.onde, j.onde)) continue;
            if (j.onde.right() <= i.onde.left() + folga && j.onde.right() >= i.onde.left() - perto) antes = true;
            if (j.onde.left() >= i.onde.right() - folga && j.onde.left() <= i.onde.right() + perto) depois = true;
        }
        if (((i.solto & NoInicio) && !antes) || ((i.solto & NoFim) && !depois)) cortes.push_back(i.nome + solto);
    }
    DrawnCuts(page, cortes);
    return cortes;
}

QRectF PageLayout::LineInk(Face& face, const QString& text, int from, int to, qreal x, qreal top) {
    int a = from, b = to;
    while (a < b && text[a] == QLatin1Char(' ')) ++a;
    while (b > a && text[b - 1] == QLatin1Char(' ')) --b;
    qreal cima = 0, baixo = 0;
    bool algo = false;
    for (int i = a; i < b; ++i) {
        const QRectF r = face.Ink(text[i]);
        if (r.isEmpty()) continue;
        cima = algo ? std::min(cima, r.top()) : r.top();
        baixo = algo ? std::max(baixo, r.bottom()) : r.bottom();
        algo = true;
    }
    if (!algo) return {};
    const qreal base = top + face.ascent;
    return QRectF(x + face.Width(text, from, a), base + cima, face.Width(text, a, b), baixo - cima);
}

std::vector<QRectF> PageLayout::GlyphInks(Face& face, const QString& text, int from, int to, qreal x, qreal top, const QRectF& column) {
    std::vector<QRectF> inks;
    const qreal base = top + face.ascent;
    for (int i = from; i < to; ++i) {
        const QRectF r = face.Ink(text[i]).translated(x, base).intersected(column);
        if (!r.isEmpty()) inks.push_back(r);
        x += face.Glyph(text[i]).second;
    }
    return inks;
}

qreal PageLayout::Advance(const rpt::Font& font, const QString& text) {
    return FaceOf(font).Width(text, 0, FirstLineEnd(text));
}

QRectF PageLayout::Ink(const rpt::Item& it) {
    const QRectF caixa(it.Left, it.Top, it.Width, it.Height);
    switch (it.Kind) {
    case rpt::ItemKind::Text: {
        if (it.Text.empty()) return {};
        Face& face = FaceOf(it.Font);
        const QString text = QString::fromUtf8(it.Text.data(), static_cast<int>(it.Text.size()));
        if (!Wrapped(it, face)) {
            const int end = FirstLineEnd(text);
            const qreal w = face.Width(text, 0, end);
            const QRectF ink = LineInk(face, text, 0, end, Aligned(it.Alignment, it.Left, it.Width, w), it.Top);
            return w > it.Width ? ink.intersected(Column(it, face)) : ink;
        }
        QRectF ink;
        const int room = Room(it, face);
        int lines = 0;
        Wrap(face, text, it.Width, [&](int from, int to, qreal w) {
            if (lines == room) return false;
            ink |= LineInk(face, text, from, to, Aligned(it.Alignment, it.Left, it.Width, w), it.Top + lines++ * LinePitchOf(it, face));
            return true;
        });
        return ink.intersected(Column(it, face));
    }
    case rpt::ItemKind::Line: {
        const qreal meia = std::max(1, it.LineWeight) * TwipsPerPixel / 2;
        return QRectF(QPointF(std::min(it.X1, it.X2), std::min(it.Y1, it.Y2)), QPointF(std::max(it.X1, it.X2), std::max(it.Y1, it.Y2)))
            .adjusted(-meia, -meia, meia, meia);
    }
    case rpt::ItemKind::Box: {
        const qreal meia = TwipsPerPixel / 2;
        return caixa.adjusted(-meia, -meia, meia, meia);
    }
    case rpt::ItemKind::Picture: return caixa;
    case rpt::ItemKind::Barcode: {
        std::vector<int> widths;
        try {
            widths = rpt::Code128(it.Text);
        } catch (...) {
            return {};
        }
        const qreal module = static_cast<qreal>(it.Width) / rpt::Code128Width(widths);
        int modules = 0;
        for (int w : widths) modules += w;
        qreal barHeight = it.Height;
        QRectF legenda;
        if (it.ShowCaption) {
            Face& face = FaceOf(it.Font);
            barHeight = std::max<qreal>(it.Height - face.lineHeight, it.Height / 2.0);
            const QString text = QString::fromStdString(it.Text);
            const int n = static_cast<int>(text.size());
            legenda = LineInk(face, text, 0, n, it.Left + (it.Width - face.Width(text, 0, n)) / 2, it.Top + barHeight);
        }
        const qreal x = it.Left + rpt::Code128QuietZone * module;
        return QRectF(x, it.Top, modules * module, barHeight) | legenda;
    }
    }
    return {};
}

namespace {

// How near a drawn item may come to another band's ink.
constexpr qreal Afastamento = 40;
// How near a text's ink may come to a rule or a box's side of its own band:
// a pixel of the pictures.
constexpr qreal Vao = TwipsPerPixel;

bool Traco(const rpt::Item& it) { return it.Kind == rpt::ItemKind::Line || it.Kind == rpt::ItemKind::Box; }

// Whether two strokes' inks meet, one going on where the other stops: they
// touch or cross no more than a pen's width deep.
bool Juntos(const QRectF& a, const QRectF& b) {
    constexpr qreal pena = TwipsPerPixel + 0.5;
    const QRectF maior = a.adjusted(-0.5, -0.5, 0.5, 0.5);
    if (!maior.intersects(b)) return false;
    const QRectF junta = maior.intersected(b);
    return std::min(junta.width(), junta.height()) <= pena + 0.5;
}

// The strokes of a rule or box whose ink is `onde`: a rule's, a
// rectangle's four sides (a rounded one's straight runs taken to its
// corners); an ellipse's curve is left out.
std::vector<QRectF> Tracos(const rpt::Item& it, const QRectF& onde) {
    if (it.Kind == rpt::ItemKind::Line) return {onde};
    if (it.Shape == rpt::ShapeKind::Ellipse) return {};
    constexpr qreal pena = TwipsPerPixel;
    return {QRectF(onde.left(), onde.top(), onde.width(), pena), QRectF(onde.left(), onde.bottom() - pena, onde.width(), pena),
            QRectF(onde.left(), onde.top(), pena, onde.height()), QRectF(onde.right() - pena, onde.top(), pena, onde.height())};
}

std::string Nome(const rpt::Item& it) {
    switch (it.Kind) {
    case rpt::ItemKind::Text: return it.Control + ": \"" + it.Text.substr(0, it.Text.find('\n')) + "\"";
    case rpt::ItemKind::Line: return it.Control + " (linha)";
    case rpt::ItemKind::Box: return it.Control + " (caixa)";
    case rpt::ItemKind::Picture: return it.Control + " (figura)";
    case rpt::ItemKind::Barcode: return it.Control + " (código de barras \"" + it.Text + "\")";
    }
    return it.Control;
}

} // namespace

void PageLayout::DrawnCuts(const rpt::Page& page, std::vector<std::string>& cortes) {
    struct Tinta {
        const rpt::Item* it;
        QRectF onde;
        bool desenho;
    };
    std::vector<Tinta> tintas;
    for (const rpt::Item& it : page.Items) {
        const QRectF onde = Ink(it);
        if (!onde.isEmpty()) tintas.push_back({&it, onde, it.Kind != rpt::ItemKind::Text});
    }
    const int faixas = static_cast<int>(page.BandsPrinted.size());
    auto naFaixa = [&](const rpt::Item& it) { return it.BandIndex >= 0 && it.BandIndex < faixas; };
    constexpr qreal folga = TwipsPerPixel;
    for (std::size_t a = 0; a < tintas.size(); ++a) {
        const Tinta& d = tintas[a];
        if (!d.desenho || !naFaixa(*d.it)) continue;
        const rpt::Page::Band& faixa = page.BandsPrinted[d.it->BandIndex];
        if (faixa.Width > 0) {
            const qreal fora = std::max(faixa.Left - d.onde.left(), d.onde.right() - (faixa.Left + faixa.Width));
            if (fora > folga)
                cortes.push_back(Nome(*d.it) + " passa " + std::to_string(int(std::ceil(fora))) +
                                 " twips da largura do relatório (" + std::to_string(faixa.Width) + ")");
        }
        for (std::size_t b = 0; b < tintas.size(); ++b) {
            const Tinta& o = tintas[b];
            if (b == a || (o.desenho && b < a) || !naFaixa(*o.it) || o.it->BandIndex == d.it->BandIndex) continue;
            const qreal dx = std::max({0.0, d.onde.left() - o.onde.right(), o.onde.left() - d.onde.right()});
            const qreal dy = std::max({0.0, d.onde.top() - o.onde.bottom(), o.onde.top() - d.onde.bottom()});
            const qreal distancia = std::max(dx, dy);
            if (distancia >= Afastamento - 0.5) continue;
            // Rules and boxes of two bands that meet, one going on where the
            // other stops (a frame's side under its heading's rule), or that
            // a third one joins (the side's piece in the heading's band), are
            // one drawing.
            if (Traco(*d.it) && Traco(*o.it)) {
                if (Juntos(d.onde, o.onde)) continue;
                bool ponte = false;
                for (const Tinta& t : tintas)
                    if (&t != &d && &t != &o && Traco(*t.it) && Juntos(t.onde, d.onde) && Juntos(t.onde, o.onde)) ponte = true;
                if (ponte) continue;
            }
            cortes.push_back(Nome(*d.it) + " a " + std::to_string(int(distancia)) + " twips de " + Nome(*o.it) +
                             ", de outra faixa (menos de " + std::to_string(int(Afastamento)) + ")");
        }
    }
    // A text keeps its ink a pixel clear of its own band's rules and its
    // boxes' edges (it may stand inside a box, clear of the four sides): an
    // accent a pixel from a rule reads as touching it, on paper and in the
    // pictures.
    constexpr qreal vao = Vao - 0.5;
    for (const Tinta& t : tintas) {
        if (t.desenho || !naFaixa(*t.it)) continue;
        for (const Tinta& d : tintas) {
            if (!Traco(*d.it) || d.it->BandIndex != t.it->BandIndex) continue;
            for (const QRectF& traco : Tracos(*d.it, d.onde)) {
                if (!traco.adjusted(-vao, -vao, vao, vao).intersects(t.onde)) continue;
                const qreal dx = std::max({0.0, t.onde.left() - traco.right(), traco.left() - t.onde.right()});
                const qreal dy = std::max({0.0, t.onde.top() - traco.bottom(), traco.top() - t.onde.bottom()});
                const qreal distancia = std::max(dx, dy);
                if (distancia > 0)
                    cortes.push_back(Nome(*t.it) + " a " + std::to_string(int(distancia)) + " twips de " + Nome(*d.it) +
                                     ", da sua faixa (menos de " + std::to_string(int(Vao)) + ")");
                else
                    cortes.push_back(Nome(*t.it) + " toca " + Nome(*d.it) + ", da sua faixa");
                break;
            }
        }
    }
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

namespace {

// The measure of the items of any page: it needs no document of theirs, and
// keeps the faces met for the program's life, as the application lives.
// The layouts ask it from their run's thread while a test may measure a
// picture's items: one at a time.
std::mutex& MedidaGuard() {
    static std::mutex m;
    return m;
}

PageLayout& Medida() {
    static PageLayout* layout = new PageLayout(*new rpt::Document);
    return *layout;
}

} // namespace

InkExtent ItemInk(const rpt::Item& item) {
    std::lock_guard lock(MedidaGuard());
    const QRectF r = Medida().Ink(item);
    if (r.isEmpty()) return {};
    return {r.left(), r.top(), r.right(), r.bottom()};
}

double TextWidth(const rpt::Font& font, const std::string& text) {
    std::lock_guard lock(MedidaGuard());
    return Medida().Advance(font, QString::fromUtf8(text.data(), static_cast<int>(text.size())));
}

int WrappedLines(const rpt::Font& font, int width, const std::string& text) {
    std::lock_guard lock(MedidaGuard());
    return Medida().WrappedLines(font, width, QString::fromUtf8(text.data(), static_cast<int>(text.size())));
}

double LinePitch(const rpt::Font& font) {
    std::lock_guard lock(MedidaGuard());
    return Medida().Pitch(font);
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

int PageLayout::WrappedLines(const rpt::Font& f, qreal width, const QString& text) {
    int lines = 0;
    Wrap(FaceOf(f), text, width, [&](int, int, qreal) { return ++lines > 0; });
    return lines;
}

} // namespace reportqt

#pragma once
// What the page painter lays out and where it draws it: the same layout of
// texts, bars and shapes goes to a QPainter (preview, printers) or straight
// into a PDF page's content (the PDF writer), through one small surface.
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QRectF>
#include <string>
#include <unordered_map>
#include <vector>

#include <report/Document.h>

class QPainter;

namespace reportqt {

// A font at a size, with the glyph and advance of each character met so
// far.
struct Face {
    QRawFont raw;
    std::unordered_map<char16_t, std::pair<quint32, qreal>> glyphs;
    // The first baseline under a text's top, the face's own line (ascent,
    // descent and leading, as Qt reads it) and the pitch between the lines
    // of a wrapped text: the face's hhea line height, what a desktop prints
    // the face with (the line, when the face has no hhea table).
    qreal ascent = 0, lineHeight = 0, pitch = 0;
    bool bold = false, italic = false;  // as asked for, whatever face was found

    std::unordered_map<char16_t, QRectF> inks;

    std::pair<quint32, qreal> Glyph(QChar c);
    qreal Width(const QString& s, int from, int to);
    // What a character inks, from its origin on the baseline.
    QRectF Ink(QChar c);
};

// Where the painter draws, in page twips. Lines and outlines are black with
// square caps and bevelled joins; widths are in twips.
class Surface {
public:
    virtual ~Surface() = default;
    // Glyphs of one face with their baseline origins; color as the screens
    // give one (red + 256 green + 65536 blue).
    virtual void Glyphs(Face& face, const QList<quint32>& glyphs, const QList<QPointF>& positions, int32_t color) = 0;
    virtual void Line(QPointF from, QPointF to, qreal width) = 0;
    virtual void Outline(const QRectF& r, rpt::ShapeKind shape, qreal width) = 0;
    virtual void Fill(const QRectF& r) = 0;  // black
    // Until the matching Unclip.
    virtual void Clip(const QRectF& r) = 0;
    virtual void Unclip() = 0;
    virtual void Picture(const QRectF& r, int picture) = 0;
};

// Lays a page out on a surface; the faces met stay for the whole document.
class PageLayout {
public:
    explicit PageLayout(const rpt::Document& doc) : doc_(doc) {}
    PageLayout(const PageLayout&) = delete;  // met_ points into faces_
    PageLayout& operator=(const PageLayout&) = delete;
    void Paint(Surface& s, const rpt::Page& page);
    const rpt::Document& Doc() const { return doc_; }
    const std::unordered_map<std::string, Face>& Faces() const { return faces_; }
    // The single-line texts of the page clipped by their box, the pairs of
    // texts whose printed extents overlap or stand less than a blank apart
    // on one line (two blanks, but for a caption and its value or a sign
    // and its figure), the texts nearer the sheet's edge than 360 twips and
    // those with a lone separator; the drawn items (bar codes, boxes, rules,
    // pictures) past their layout's width or nearer another band's ink than
    // 40 twips, and the texts whose glyphs stand less than 15 twips (a
    // pixel) from a rule or a box's side of their own band, or on it, and
    // the wrapped texts two of whose lines' glyphs come within a pixel of
    // each other in a column they share; as "control: text" lines.
    std::vector<std::string> Cuts(const rpt::Page& page);
    // The lines a multi-line text prints in a box `width` wide, wrapped as
    // the text is drawn.
    int WrappedLines(const rpt::Font& f, qreal width, const QString& text);
    // The pitch between the lines of a wrapped text in the font.
    qreal Pitch(const rpt::Font& f) { return FaceOf(f).pitch; }
    // What an item inks on the page (empty when it prints nothing).
    QRectF Ink(const rpt::Item& it);
    // The advance of a text's first line in the font.
    qreal Advance(const rpt::Font& font, const QString& text);

private:
    Face& FaceOf(const rpt::Font& f);
    Face& Made(const rpt::Font& f);  // through the map, made the first time
    void Flush(Surface& s);
    void Line(Surface& s, Face& face, const QString& text, int from, int to, qreal x, qreal y, bool underline, qreal width);
    void Text(Surface& s, const rpt::Item& it);
    void Bars(Surface& s, const rpt::Item& it);
    QRectF LineInk(Face& face, const QString& text, int from, int to, qreal x, qreal top);
    // What each glyph of the line inks, within the column it prints in.
    std::vector<QRectF> GlyphInks(Face& face, const QString& text, int from, int to, qreal x, qreal top, const QRectF& column);
    // The drawn items past their band's width or near another band's ink,
    // and the texts on their own band's strokes.
    void DrawnCuts(const rpt::Page& page, std::vector<std::string>& cortes);

    const rpt::Document& doc_;
    std::unordered_map<std::string, Face> faces_;
    // The faces already met, found by the font's fields: a page asks for a
    // face on every text, and writing the map's key each time (the size
    // through printf) was a third of the painting's time.
    struct FaceMet {
        std::string name;
        double size;
        bool bold, italic;
        Face* face;
    };
    std::vector<FaceMet> met_;
    // Glyphs of consecutive texts in one face, drawn as one run: a PDF
    // page then states the font once for all of them.
    Face* batchFace_ = nullptr;
    int32_t batchColor_ = 0;
    int32_t color_ = 0;  // of the text being laid out
    QList<quint32> indexes_;
    QList<QPointF> positions_;
};

// The lines a multi-line text prints in a box `width` twips wide, wrapped
// as the painter wraps it, by the one measure that ItemInk and TextWidth
// use too (rpt::SetLineMeasure's, installed by InstallPreview).
int WrappedLines(const rpt::Font& font, int width, const std::string& text);
// The twips between two lines of a wrapped text in the font, as the painter
// spaces them (rpt::LinePitch).
double LinePitch(const rpt::Font& font);

// Writes the document as PDF straight from its pages (no paint engine), the
// pages' contents deflated and written by a second thread while the next
// page is laid out.
enum class PdfResult {
    Written,
    WriteFailed,
    FontUnsupported,  // a font it cannot embed (not TrueType outlines): nothing useful was written
};
PdfResult WriteOwnPdf(const rpt::Document& doc, const std::string& file, const std::string& title);

} // namespace reportqt

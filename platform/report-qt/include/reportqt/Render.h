#pragma once
// The Qt rendering of finished report documents: one page painter in twips
// serves the preview, the printers and the PDF files. Layouts and the
// headless run know nothing of it.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <report/Document.h>
#include <report/Printer.h>

class QPainter;

namespace reportqt {

// Makes the QApplication when there is none (off-screen when there is no
// display) and maps the fonts ("Tahoma" as the screens' binding maps it).
// Also installs the preview's page painter (InstallPreview).
void EnsureApplication();

// Lets the screens' Qt binding draw the pages of report previews
// (rpt::Viewer's page view) with the page painter, and the layouts measure
// the lines a text wraps into as the painter wraps it (rpt::WrappedLines)
// and spaces them (rpt::LinePitch). A host that makes its own uiqt::Platform calls it once.
void InstallPreview();

// Paints pages of one document. The painter's unit must be the twip (a
// device at 1440 dpi, or a painter scaled to it). Texts are shaped glyph by
// glyph from the font's own tables, with no full text layout: a one-line
// text is clipped at its box's sides only when it does not fit; a multi-line
// one wraps at blanks inside its box and prints the lines that start in it.
// A line prints whole: a capital's accent above the box and a descender
// below it are never cut. Pictures are decoded once per document.
class PagePainter {
public:
    explicit PagePainter(const rpt::Document& doc);
    ~PagePainter();
    PagePainter(const PagePainter&) = delete;
    PagePainter& operator=(const PagePainter&) = delete;

    void Paint(QPainter& painter, const rpt::Page& page);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Writes the document as PDF (fonts embedded as subsets), a page at a time,
// each page written out as it is finished, to a temporary name beside the
// file, renamed over it at the end; on a failure nothing is left and an
// existing file is kept. Raises with a Portuguese text when it cannot write.
void WritePdf(const rpt::Document& doc, const std::filesystem::path& file);
// The texts of the page (index 0 for page 1) that print clipped by their box,
// over another text, past the sheet's edge or nearer it than 360 twips, less
// than a blank from another text of their line, or with a separator that has
// nothing on one side of it (", ,", "CURITIBA -"), each as
// "control: "text" ..." (the picture tests fail on each); also two texts of one line less than two blanks apart (a caption and the
// value after it, a sign and its figure, read as one text and may stand
// nearer), and the drawn items (bar codes, boxes, rules, pictures) that run
// past the width their layout prints in or come nearer than 40 twips to the
// ink of another band; and the texts whose glyphs (a capital's accent above
// the box included) stand less than 15 twips (a pixel of the pictures) from
// a rule or a box's side of their own band, or touch or cross it, a text
// inside a box standing clear of its four sides; and the wrapped texts two
// of whose lines come within 15 twips of each other where their glyphs share
// a column. A text is measured by what it prints: a one-line text by its
// whole line's ink, whatever its box's height.
std::vector<std::string> TextsCut(const rpt::Document& doc, int page);
// The same over every page of the document, each line led by its page
// ("página 2, ..."): what a picture test checks of the document it pictures,
// whose later pages print the rows its first page does not reach.
std::vector<std::string> TextsCut(const rpt::Document& doc);
// Where an item of a page inks, in page twips, as the page painter draws it
// and TextsCut measures it: a text's glyphs line by line (a capital's accent
// above its box included), clipped at its box's sides when it does not fit;
// a rule or box with its stroke; a bar code's bars and caption; a picture's
// box. Empty when the item prints nothing. Needs the application
// (EnsureApplication). The same measure, one caller at a time, gives the
// layouts the lines a text wraps into (rpt::WrappedLines) and their pitch
// (rpt::LinePitch).
struct InkExtent {
    double Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool Empty() const { return Right <= Left || Bottom <= Top; }
};
InkExtent ItemInk(const rpt::Item& item);
// The advance of a text's first line in the font, in twips, as the page
// painter sets it.
double TextWidth(const rpt::Font& font, const std::string& text);
// Called with each document once WritePdf, or a file printer, has written it,
// and the file written (a test checks the texts of its page 1 there, where
// the boxes of the texts are still known). Returns the hook it replaces; an
// empty one calls nothing.
using PdfHook = std::function<void(const rpt::Document& doc, const std::filesystem::path& file)>;
PdfHook SetPdfHook(PdfHook hook);

// Prints through QPrinter on a printer named as the system knows it, or on
// one of the file printers given (a name that prints to a PDF file); an
// empty name is the system's default printer. An unknown name is refused;
// it never falls back to the default printer.
class QtPrinterService : public rpt::PrinterService {
public:
    explicit QtPrinterService(std::map<std::string, std::filesystem::path> filePrinters = {});
    void Print(const rpt::Document& doc, const std::string& printer) override;

private:
    std::map<std::string, std::filesystem::path> files_;
};

} // namespace reportqt

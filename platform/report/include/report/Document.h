#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <report/Report.h>

namespace rpt {

enum class ItemKind { Text, Line, Box, Picture, Barcode };

// One thing printed on a page, placed in page twips (from the sheet's
// top-left corner).
struct Item {
    ItemKind Kind = ItemKind::Text;
    std::string Control;  // the control's name
    std::string Section;  // the section it printed in
    SectionKind Band = SectionKind::Detail;  // that section's kind
    std::string Chain;    // the layouts it came from, outermost first ("arPedido/arSubItens")
    int BandIndex = -1;   // the band it printed in, in its page's BandsPrinted
    int Left = 0, Top = 0, Width = 0, Height = 0;
    // Texts: what prints, and the value and format it came from. Bar codes:
    // the text coded.
    std::string Text;
    rt::Variant Value;
    std::string Format;
    rpt::Alignment Alignment = rpt::Alignment::Left;
    bool MultiLine = false;  // wraps at word breaks inside its box
    bool TightLines = false;  // its lines an em of the face apart (TextBox::TightLines)
    rpt::Font Font;
    // Lines: the two ends; boxes: their shape.
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int LineWeight = 1;
    ShapeKind Shape = ShapeKind::Rectangle;
    // Pictures: which of the document's pictures. Bar codes: whether the
    // text prints under the bars.
    int Picture = -1;
    bool ShowCaption = true;
    // A page-count summary: its value and text are filled in when the page
    // is read, once the count is known.
    bool PageCount = false;
};

struct Page {
    int Number = 0;
    int Width = 0, Height = 0;
    std::vector<Item> Items;

    // The texts printed by the control of that name, top to bottom.
    std::vector<std::string> Texts(std::string_view control) const;
    // How many times a band of that section printed on this page.
    int Bands(std::string_view section) const;
    // Where each band of the section starts, top to bottom.
    std::vector<int> BandTops(std::string_view section) const;

    struct Band {
        std::string Section;
        int Top = 0, Height = 0;
        // The width its layout prints in, from Left: the layout's
        // PrintWidth from its left margin (without one, the sheet between
        // its margins), or for a sub-report's band its control's width.
        int Left = 0, Width = 0;
    };
    std::vector<Band> BandsPrinted;
};

// A finished run. Its pages are spooled to an unnamed temporary file as they
// are laid out and read back one at a time, so a long listing never stays in
// memory; copies share the spool.
class Document {
public:
    Document();
    std::string Name;     // the layout's document name
    std::string Caption;  // the layout's caption
    std::string Title() const;  // the document name, else the caption, else the layout's name
    std::string LayoutName;
    rpt::PageSettings Settings;  // the layout's paper and margins

    int PageCount() const noexcept;
    // The page at index (0 for page 1), read from the spool with the page
    // count filled in; raises 9 out of range.
    rpt::Page Page(int index) const;
    // The same into a page read before, reusing its room (what renderers
    // walking many pages do).
    void Read(int index, rpt::Page& page) const;
    // Every page in order, each read when reached: for (const auto& p : doc.Pages()).
    struct PageRange {
        const Document* doc;
        struct iterator {
            const Document* doc;
            int index;
            rpt::Page operator*() const { return doc->Page(index); }
            iterator& operator++() {
                ++index;
                return *this;
            }
            bool operator!=(const iterator& o) const { return index != o.index; }
        };
        iterator begin() const { return {doc, 0}; }
        iterator end() const { return {doc, doc->PageCount()}; }
    };
    PageRange Pages() const { return {this}; }
    // The pictures printed, each kept once (Item::Picture indexes them).
    const std::string& PictureData(int index) const;
    int PictureCount() const noexcept;

private:
    friend class Spooler;
    struct Spool;
    std::shared_ptr<Spool> spool_;
};

// Runs the layout's stages and lays its bands out on pages.
Document Run(Report& layout);

// The text a summary value prints as under a format (what TextBox::Text
// gives for it).
std::string FormatValue(const rt::Variant& value, std::string_view format);

} // namespace rpt

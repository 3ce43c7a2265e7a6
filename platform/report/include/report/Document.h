#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <report/Report.h>

namespace rpt {

enum class ItemKind { Text, Line, Box };

// One thing printed on a page, placed in page twips (from the sheet's
// top-left corner).
struct Item {
    ItemKind Kind = ItemKind::Text;
    std::string Control;  // the control's name
    std::string Section;  // the section it printed in
    std::string Chain;    // the layout it came from (its name)
    int Left = 0, Top = 0, Width = 0, Height = 0;
    // Texts: what prints, and the value and format it came from.
    std::string Text;
    rt::Variant Value;
    std::string Format;
    rpt::Alignment Alignment = rpt::Alignment::Left;
    // Lines: the two ends; boxes: their shape.
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    ShapeKind Shape = ShapeKind::Rectangle;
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
    };
    std::vector<Band> BandsPrinted;
};

class Document {
public:
    std::string Name;
    std::vector<Page> Pages;
    int PageCount() const noexcept { return static_cast<int>(Pages.size()); }
};

// Runs the layout's stages and lays its bands out on pages.
Document Run(Report& layout);

} // namespace rpt

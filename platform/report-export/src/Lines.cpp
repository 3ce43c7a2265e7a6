/*
 * Turns the freely placed texts of a page into rows by sorting on the top edge, cutting into lines
 * and sorting each line on the left edge. The lines hold pointers into the page's items, so they
 * are valid only while that page is unchanged.
 */
#include "Lines.h"

#include <algorithm>

namespace rpt::exporta {

void LinesOf(const Page& page, const std::function<bool(const Item&)>& keep, std::vector<Line>& lines) {
    lines.clear();
    std::vector<const Item*> texts;
    for (const Item& it : page.Items)
        if ((it.Kind == ItemKind::Text || it.Kind == ItemKind::Barcode) && keep(it)) texts.push_back(&it);
    std::stable_sort(texts.begin(), texts.end(), [](const Item* a, const Item* b) { return a->Top < b->Top; });
    int reach = 0;  // the first top that starts a new line
    for (const Item* it : texts) {
        if (lines.empty() || it->Top >= reach) {
            lines.push_back({it->Top, {}});
            // The limit comes from the line's first text alone, so a line cannot creep downwards.
            // A text at 1000 with height 240 gives 1120: one at 1100 joins it, one at 1120 starts
            // a new line.
            reach = it->Top + std::max(it->Height / 2, 30);
        }
        lines.back().items.push_back(it);
    }
    for (Line& l : lines)
        std::stable_sort(l.items.begin(), l.items.end(), [](const Item* a, const Item* b) { return a->Left < b->Left; });
}

std::vector<std::string> TextLines(const std::string& text) {
    // Starts with one line, so an empty text gives one empty line; trailing empty lines are
    // dropped below.
    std::vector<std::string> out(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    while (out.size() > 1 && out.back().empty()) out.pop_back();
    return out;
}

} // namespace rpt::exporta

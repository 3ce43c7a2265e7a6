#pragma once
// The printed lines of a page, as the row-based exports (spreadsheet, RTF,
// text) lay them out: the texts whose tops lie within half a text's height
// of the line's first one, left to right.
#include <functional>
#include <string>
#include <vector>

#include <report/Document.h>

namespace rpt::exporta {

struct Line {
    int top = 0;
    std::vector<const Item*> items;  // left to right
};

// The kept texts of the page (bar codes count as their text), in lines top
// to bottom; lines reuses its room.
void LinesOf(const Page& page, const std::function<bool(const Item&)>& keep, std::vector<Line>& lines);

// What the page's texts print as: a text's lines, CR LF or LF apart.
std::vector<std::string> TextLines(const std::string& text);

} // namespace rpt::exporta

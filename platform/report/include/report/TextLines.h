#pragma once
// How many lines a text prints in a multi-line box, as the page painter
// wraps it: a layout asks before its run, to size a box that grows with its
// text. The rendering installs its measure (report_qt, with the faces it
// draws with); without one a text's lines are those its line breaks end.
#include <functional>
#include <string>

#include <report/Report.h>

namespace rpt {

struct LineMeasure {
    // The lines a text wraps into in a box `width` twips wide.
    std::function<int(const Font& font, int width, const std::string& text)> lines;
    // The twips between two lines of a wrapped text in the font.
    std::function<double(const Font& font)> pitch;
};

// Installs the measure; returns the one it replaces (empty: none).
LineMeasure SetLineMeasure(LineMeasure measure);

// The lines `text` prints in a multi-line box `width` twips wide in the
// font: wrapped at blanks and at its line breaks, a word wider than the box
// cut where it stops fitting; 0 for an empty text.
int WrappedLines(const Font& font, int width, const std::string& text);

// The twips between the lines of a wrapped text in the font, as the page
// painter spaces them (the face's own line height); without a rendering a
// line and a half of the font's size, the layouts' one-line box at 8 pt.
double LinePitch(const Font& font);

// The lines of a text as its line breaks (LF or CR LF) end them, a last one
// without a break counted too; 0 for an empty text.
int BrokenLines(const std::string& text);

// The lines `text` prints in the box: wrapped in its width and font when it
// is multi-line, else as its line breaks end them.
int PrintedLines(const TextBox& box, const std::string& text);

} // namespace rpt

// The RTF export: the paper and margins of the layout, a paragraph per
// printed line with a tab stop per text (right-aligned texts on a right
// tab at their right edge), a page break per page; code page 1252 with
// \u escapes for everything past ASCII.
#include <reportexport/Export.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include <report/Files.h>

#include "Lines.h"
#include "Utf8.h"

namespace rpt {

namespace {

// The Windows-1252 byte of a code point, '?' when it has none.
char Cp1252(uint32_t cp) {
    if (cp >= 0xA0 && cp <= 0xFF) return static_cast<char>(cp);
    static const uint32_t high[32] = {0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                      0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013,
                                      0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
    for (int i = 0; i < 32; ++i)
        if (high[i] == cp && cp) return static_cast<char>(0x80 + i);
    return '?';
}

void EscapeRtf(std::ostream& out, std::string_view text) {
    exporta::ForEachCodePoint(text, [&](uint32_t cp, std::string_view) {
        if (cp == '\\' || cp == '{' || cp == '}') {
            out << '\\' << static_cast<char>(cp);
        } else if (cp == '\t') {
            out << "\\tab ";
        } else if (cp < 0x20) {
            // line breaks are handled by the caller; other controls drop
        } else if (cp < 0x80) {
            out << static_cast<char>(cp);
        } else {
            // \uN takes a signed 16-bit number, then the 1252 fallback.
            auto emit = [&](uint32_t u) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(Cp1252(cp)));
                out << "\\u" << static_cast<int16_t>(u) << "\\'" << hex;
            };
            if (cp > 0xFFFF) {  // a surrogate pair
                const uint32_t v = cp - 0x10000;
                emit(0xD800 + (v >> 10));
                emit(0xDC00 + (v & 0x3FF));
            } else {
                emit(cp);
            }
        }
    });
}

} // namespace

void ExportaRtf(const Document& doc, const std::filesystem::path& arquivo) {
    WriteReplacing(arquivo, [&](const std::filesystem::path& temporary) {
        std::ofstream out(temporary, std::ios::binary);
        if (!out) return false;
        const PageSettings& ps = doc.Settings;
        out << "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fswiss\\fcharset0 Tahoma;}}\r\n";
        out << "{\\info{\\title ";
        EscapeRtf(out, doc.Title());
        out << "}}\r\n";
        out << "\\paperw" << ps.PageWidth() << "\\paperh" << ps.PageHeight() << "\\margl" << ps.LeftMargin << "\\margr"
            << ps.RightMargin << "\\margt" << ps.TopMargin << "\\margb" << ps.BottomMargin;
        if (ps.Orientation == Orientation::Landscape) out << "\\landscape";
        out << "\\f0\\fs16\r\n";
        Page page;
        std::vector<exporta::Line> lines;
        for (int i = 0; i < doc.PageCount(); ++i) {
            doc.Read(i, page);
            if (i > 0) out << "\\page\r\n";
            exporta::LinesOf(page, [](const Item&) { return true; }, lines);
            for (const auto& line : lines) {
                out << "\\pard\\plain\\f0\\fs" << static_cast<int>(line.items.front()->Font.Size * 2);
                // A text's tab stop: its left edge, or its right edge when
                // it is right-aligned; measured from the left margin.
                for (const Item* it : line.items) {
                    const bool right = it->Alignment == Alignment::Right;
                    const int at = std::max(1, (right ? it->Left + it->Width : it->Left) - ps.LeftMargin);
                    out << (right ? "\\tqr" : "") << "\\tx" << at;
                }
                out << ' ';
                for (const Item* it : line.items) {
                    out << "\\tab ";
                    if (it->Font.Bold) out << "{\\b ";
                    const auto parts = exporta::TextLines(it->Text);
                    for (std::size_t k = 0; k < parts.size(); ++k) {
                        if (k) out << "\\line\\tab ";
                        EscapeRtf(out, parts[k]);
                    }
                    if (it->Font.Bold) out << '}';
                }
                out << "\\par\r\n";
            }
        }
        out << "}\r\n";
        out.close();
        return static_cast<bool>(out);
    });
}

} // namespace rpt

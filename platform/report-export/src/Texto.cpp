// The text export: UTF-8 with CR LF, each printed line on a grid of one
// character per twipsPorColuna from the sheet's left edge (a right-aligned
// text ends where its box ends), a form feed between pages.
#include <reportexport/Export.h>

#include <fstream>

#include <report/Files.h>
#include <rt/Error.h>

#include "Lines.h"
#include "Utf8.h"

namespace rpt {

void ExportaTexto(const Document& doc, const std::filesystem::path& arquivo, int twipsPorColuna) {
    if (twipsPorColuna <= 0) rt::Raise(5);
    WriteReplacing(arquivo, [&](const std::filesystem::path& temporary) {
        std::ofstream out(temporary, std::ios::binary);
        if (!out) return false;
        Page page;
        std::vector<exporta::Line> lines;
        std::vector<std::string> rows;  // one printed line may take several (multi-line texts)
        std::vector<std::size_t> widths;
        for (int i = 0; i < doc.PageCount(); ++i) {
            doc.Read(i, page);
            if (i > 0) out << '\f';
            exporta::LinesOf(page, [](const Item&) { return true; }, lines);
            for (const auto& line : lines) {
                rows.assign(1, std::string());
                widths.assign(1, 0);
                for (const Item* it : line.items) {
                    const auto parts = exporta::TextLines(it->Text);
                    for (std::size_t k = 0; k < parts.size(); ++k) {
                        if (k >= rows.size()) {
                            rows.emplace_back();
                            widths.push_back(0);
                        }
                        const std::size_t n = exporta::CodePoints(parts[k]);
                        const int edge = it->Alignment == Alignment::Right ? it->Left + it->Width : it->Left;
                        long column = (edge + twipsPorColuna / 2) / twipsPorColuna;
                        if (it->Alignment == Alignment::Right) column -= static_cast<long>(n);
                        if (it->Alignment == Alignment::Center)
                            column = (it->Left + it->Width / 2) / twipsPorColuna - static_cast<long>(n / 2);
                        // Never over the text before it: one blank apart at least.
                        const std::size_t at = widths[k] == 0 ? std::max(0L, column)
                                                              : std::max<std::size_t>(widths[k] + 1, std::max(0L, column));
                        rows[k].append(at - widths[k], ' ');
                        rows[k] += parts[k];
                        widths[k] = at + n;
                    }
                }
                for (const auto& r : rows) out << r << "\r\n";
            }
        }
        out.close();
        return static_cast<bool>(out);
    });
}

} // namespace rpt

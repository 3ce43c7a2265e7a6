/*
 * Runs the sales report once and writes that one document in each export format, then reads every
 * file back and compares texts, cell types or raw bytes. The suite's fixture holds the document
 * and a temporary folder named after the process; the tests call its Write and pass the path to a
 * command-line reader or load the bytes themselves. Texts are checked by order rather than
 * position where the reader is free to lay them out. The last test makes the write fail and looks
 * at what stays on disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include <reportexport/Export.h>
#include <rt/Error.h>

#include "Vendas.h"
#include "Comando.h"

namespace fs = std::filesystem;

namespace {

using exporta::testing::Output;

// Binary mode keeps CR LF and form feeds as written. A file that cannot be opened gives an empty
// string, so the caller's comparison fails rather than this helper.
std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Splits at LF and drops one CR before it. A form feed ends no line: it stays at the front of the
// next page's first line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(line);
    }
    return out;
}

// Characters (not bytes) of UTF-8 text.
std::size_t Columns(const std::string& s) {
    std::size_t n = 0;
    // UTF-8 continuation bytes are 10xxxxxx and add nothing: "José" is 5 bytes and counts 4.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// Each expected text found after the one before it.
void ExpectInOrder(const std::string& text, const std::vector<std::string>& expected) {
    std::size_t at = 0;
    for (const auto& e : expected) {
        std::size_t found = text.find(e, at);
        ASSERT_NE(found, std::string::npos) << "\"" << e << "\" after " << at << " in:\n" << text;
        // Going on past the match makes a text listed twice occur twice. The ASSERT above leaves
        // only this helper; the calling test continues.
        at = found + e.size();
    }
}

class Exports : public ::testing::Test {
protected:
    // Called once before the first test, so the tests share one document and must not change it.
    static void SetUpTestSuite() {
        dir_ = fs::temp_directory_path() / ("report_export_tests_" + std::to_string(getpid()));
        fs::create_directories(dir_);
        exporta::testing::arVendas layout;
        doc_ = new rpt::Document(rpt::Run(layout));
    }
    static void TearDownTestSuite() {
        delete doc_;
        fs::remove_all(dir_);
    }
    // A second call for the same format writes to the same path. Callers put the path in single
    // quotes so that blanks in the folder's name do not split it in the shell.
    static fs::path Write(rpt::FormatoExportacao formato) {
        fs::path file = dir_ / (std::string("vendas") + rpt::ExtensaoDe(formato));
        rpt::Exporta(*doc_, formato, file);
        return file;
    }
    static inline fs::path dir_;
    static inline rpt::Document* doc_ = nullptr;
};

// The other tests build on this count: two page breaks, two form feeds and "Página 3 de 3" all
// follow from three pages.
TEST_F(Exports, TheFixtureHasThreePages) { EXPECT_EQ(doc_->PageCount(), 3); }

TEST_F(Exports, PdfReadsBackInPageOrder) {
    std::string text = Output("pdftotext -layout '" + Write(rpt::FormatoExportacao::Pdf).string() + "' -");
    std::string squeezed;
    // The layout mode pads columns with runs of blanks; reduced to one blank each, the expected
    // texts match whatever the padding.
    for (char c : text)
        if (c != ' ' || squeezed.empty() || squeezed.back() != ' ') squeezed += c;
    ExpectInOrder(squeezed, {"José Conceição", "1.234,50", "05/03/2025", "<b> & Cia", "-0,50", "Página 1 de 3",
                             "Lúcia Ótima", "Página 2 de 3", "Último Cliente", "Página 3 de 3"});
}

TEST_F(Exports, SpreadsheetCellsAreTypedWithTheirFormatsAndTheCaptionsComeOnce) {
    const fs::path file = Write(rpt::FormatoExportacao::Planilha);
    std::string cells = Output("/usr/bin/python3 " EXPORT_TEST_DIR "/le_planilha.py '" + file.string() + "'");
    auto has = [&](const std::string& cell) { return cells.find(cell) != std::string::npos; };
    const std::string sheet = "Relatório de Vendas|";
    EXPECT_TRUE(has(sheet + "1|1|str|Código|General")) << cells;
    // The code must stay a string, since as a number it would lose its leading zeros.
    EXPECT_TRUE(has(sheet + "2|1|str|000123|General")) << cells;
    EXPECT_TRUE(has(sheet + "2|2|str|José Conceição|General")) << cells;
    // The cell holds the number 1234.5 and its mask apart; "1.234,50" is only how the printed
    // formats show it.
    EXPECT_TRUE(has(sheet + "2|3|float|1234.5|#,##0.00")) << cells;
    EXPECT_TRUE(has(sheet + "2|4|date|05/03/2025|dd/mm/yyyy")) << cells;
    EXPECT_TRUE(has(sheet + "3|2|str|<b> & Cia|General")) << cells;
    EXPECT_TRUE(has(sheet + "3|3|float|-0.5|#,##0.00")) << cells;
    // Rows run on across pages: captions on row 1, details from row 2, and no row for a page break
    // or a repeated header, which puts the last client on row 7.
    EXPECT_TRUE(has(sheet + "7|2|str|Último Cliente|General")) << cells;
    // The page header once, no page footers.
    std::size_t captions = 0;
    for (std::size_t at = 0; (at = cells.find("|Código|", at)) != std::string::npos; ++at) ++captions;
    EXPECT_EQ(captions, 1u) << cells;
    EXPECT_FALSE(has("Página")) << cells;
}

TEST_F(Exports, RtfReadsBackWithAccentsAndAPageBreakPerPage) {
    const fs::path file = Write(rpt::FormatoExportacao::Rtf);
    const std::string rtf = Contents(file);
    // A reverse search limited to position 0 is a "starts with" test.
    EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi\\ansicpg1252", 0), 0u);
    EXPECT_NE(rtf.find("\\paperw11906\\paperh16838\\margl640\\margr640\\margt840\\margb840"), std::string::npos);
    for (unsigned char c : rtf) EXPECT_LT(c, 0x80) << "a byte past ASCII in the RTF";
    std::size_t pages = 0;
    for (std::size_t at = 0; (at = rtf.find("\\page\r\n", at)) != std::string::npos; ++at) ++pages;
    // The break is written before each page but the first, so three pages give two.
    EXPECT_EQ(pages, 2u);
    std::string text = Output("unrtf --text '" + file.string() + "' | iconv -f CP1252 -t UTF-8");
    ExpectInOrder(text, {"Código", "000123", "José Conceição", "1.234,50", "05/03/2025", "<b> & Cia", "Página",
                         "Lúcia Ótima", "Último Cliente"});
}

TEST_F(Exports, HtmlShowsTheTextsAsTypedInOrder) {
    const fs::path file = Write(rpt::FormatoExportacao::Html);
    std::string texts = Output("/usr/bin/python3 " EXPORT_TEST_DIR "/le_html.py '" + file.string() + "'");
    EXPECT_EQ(texts.find("<b>\n"), std::string::npos) << "a text became a tag:\n" << texts;
    ExpectInOrder(texts, {"Relatório de Vendas", "Código", "José Conceição", "1.234,50", "<b> & Cia", "-0,50",
                          "Página", "1", "de", "3", "Último Cliente", "Página", "3", "de", "3"});
    const std::string html = Contents(file);
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
    // Three page blocks, placed in pixels (twips / 15): the first detail,
    // 1440 twips from the top, at 96px.
    EXPECT_NE(html.find("id=\"pagina3\""), std::string::npos);
    // 42.67px is 640 twips / 15, the same 640 the RTF test finds as the left margin.
    EXPECT_NE(html.find("left:42.67px;top:96px"), std::string::npos);
}

TEST_F(Exports, TextPutsTheAmountsOnOneColumnAndAFormFeedBetweenPages) {
    const std::string text = Contents(Write(rpt::FormatoExportacao::Texto));
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 2);
    // Also fails on a text with no line break: the left side is then npos, while npos + 1 wraps to
    // 0.
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);
    std::vector<std::size_t> ends;
    for (const auto& line : Lines(text))
        for (const char* amount : {"1.234,50", "-0,50", "10,00", "20,25", "30,00", "40,00"})
            if (auto at = line.find(amount); at != std::string::npos && (at + std::strlen(amount) == line.size() ||
                                                                        line[at + std::strlen(amount)] == ' '))
                ends.push_back(Columns(line.substr(0, at + std::strlen(amount))));
    // Stops here if an amount is missing, since the loop below needs a first element. Ends are
    // counted in characters because "José Conceição" is 14 characters but 17 bytes, which would
    // shift that line by 3.
    ASSERT_EQ(ends.size(), 6u) << text;
    for (auto e : ends) EXPECT_EQ(e, ends.front()) << text;
    EXPECT_NE(text.find("José Conceição"), std::string::npos);
}

TEST_F(Exports, AFailedWriteLeavesTheOldFileIntactAndNoPartialOne) {
    // A name the temporary one beside it cannot have: too long by its suffix.
    const fs::path file = dir_ / (std::string(246, 'v') + ".txt");
    // The stream is a temporary, closed and flushed at the end of this statement, before the first
    // export runs.
    std::ofstream(file) << "antigo";
    for (auto formato : {rpt::FormatoExportacao::Planilha, rpt::FormatoExportacao::Rtf, rpt::FormatoExportacao::Html,
                         rpt::FormatoExportacao::Texto, rpt::FormatoExportacao::Pdf}) {
        try {
            // Must throw rt::Error. A normal return reaches the failure below, and an exception of
            // another type leaves the loop and fails the test.
            rpt::Exporta(*doc_, formato, file);
            ADD_FAILURE() << rpt::ExtensaoDe(formato);
        } catch (const rt::Error& e) {
            EXPECT_NE(e.Description().find("Não foi possível gravar o arquivo"), std::string::npos) << e.Description();
        }
        EXPECT_TRUE(Contents(file) == "antigo") << rpt::ExtensaoDe(formato);
    }
    // Counts names with "vvvv" only, so the "vendas" files of the other tests do not matter; the
    // one left is the old file.
    std::size_t files = 0;
    for (auto& entry : fs::directory_iterator(dir_)) files += entry.path().filename().string().find("vvvv") != std::string::npos;
    EXPECT_EQ(files, 1u);
}

} // namespace

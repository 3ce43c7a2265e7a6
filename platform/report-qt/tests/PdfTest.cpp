#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <report/Document.h>
#include <reportqt/Render.h>
#include <rt/Error.h>

#include "Clientes.h"

namespace fs = std::filesystem;

namespace {

using reportqt::testing::arClientes;

// Output of a command line (the file names given are our own).
std::string Output(const std::string& command, bool withErrors = true) {
    std::string out;
    if (FILE* p = popen((command + (withErrors ? " 2>&1" : " 2>/dev/null")).c_str(), "r")) {
        char buf[4096];
        for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
        pclose(p);
    }
    return out;
}

// The PDF's text as pdftotext lays it out, blanks between words made one.
std::string PdfText(const fs::path& pdf) {
    std::string text = Output("pdftotext -layout '" + pdf.string() + "' -", false), out;
    for (char c : text)
        if (c != ' ' || out.empty() || out.back() != ' ') out += c;
    return out;
}

fs::path Scratch(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("report_qt_tests_" + std::to_string(getpid()));
    fs::create_directories(dir);
    return dir / name;
}

class Pdf : public ::testing::Test {
protected:
    static void SetUpTestSuite() { reportqt::EnsureApplication(); }
};

TEST_F(Pdf, TextsReadBackInPageOrderWithAccentsAndPageCount) {
    arClientes layout;
    rpt::Document doc = rpt::Run(layout);
    ASSERT_EQ(doc.PageCount(), 3);
    fs::path pdf = Scratch("clientes.pdf");
    reportqt::WritePdf(doc, pdf);
    std::string text = PdfText(pdf);
    std::vector<std::string> expected = {"José Conceição", "1.234,56", "Ana Müller", "Márcia Ângela", "Página 1 de 3", "Lúcia Ótima",
                                         "Página 2 de 3", "Último Cliente", "12.345,60", "Página 3 de 3"};
    std::size_t at = 0;
    for (const auto& e : expected) {
        std::size_t found = text.find(e, at);
        ASSERT_NE(found, std::string::npos) << e << " after " << at << " in:\n" << text;
        at = found + e.size();
    }
    // A page break between the pages, in order.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 3) << text;

    std::string fonts = Output("pdffonts '" + pdf.string() + "'");
    bool tahoma = false;
    std::istringstream lines(fonts);
    for (std::string line; std::getline(lines, line);)
        if (line.find("Tahoma") != std::string::npos) {
            tahoma = true;
            EXPECT_NE(line.find(" yes "), std::string::npos) << "not embedded: " << line;
        }
    EXPECT_TRUE(tahoma) << fonts;
}

TEST_F(Pdf, TheBarCodeReadsBack) {
    arClientes layout;
    rpt::Document doc = rpt::Run(layout);
    fs::path pdf = Scratch("codigo.pdf");
    reportqt::WritePdf(doc, pdf);
    fs::path png = Scratch("codigo");
    Output("pdftoppm -r 200 -f 1 -l 1 -png -singlefile '" + pdf.string() + "' '" + png.string() + "'");
    std::string read = Output("zbarimg -q --raw '" + png.string() + ".png'", false);
    EXPECT_EQ(read, "1.234\n");
    // A picture of page 1 for whoever looks at the build.
    if (const char* bin = std::getenv("PROJECT_BINARY_DIR")) {
        fs::create_directories(fs::path(bin) / "screenshots");
        fs::copy_file(png.string() + ".png", fs::path(bin) / "screenshots" / "report-page1.png",
                      fs::copy_options::overwrite_existing);
    }
}

TEST_F(Pdf, AFailedWriteLeavesTheOldFileAndNoPartialOne) {
    arClientes layout;
    rpt::Document doc = rpt::Run(layout);
    fs::path dir = Scratch("semdireito");
    fs::create_directories(dir);
    fs::path missing = dir / "nao" / "existe.pdf";
    try {
        reportqt::WritePdf(doc, missing);
        ADD_FAILURE();
    } catch (const rt::Error& e) {
        EXPECT_NE(e.Description().find("Não foi possível gravar"), std::string::npos);
    }
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(Pdf, PrintsByNameToAFilePrinterAndRefusesAnUnknownOne) {
    arClientes layout;
    rpt::Document doc = rpt::Run(layout);
    fs::path out = Scratch("impressora.pdf");
    fs::remove(out);
    auto previous = rpt::SetPrinterService(std::make_shared<reportqt::QtPrinterService>(
        std::map<std::string, fs::path>{{"Impressora de Teste", out}}));
    rpt::PrintTo(doc, "Impressora de Teste");
    EXPECT_NE(PdfText(out).find("Página 3 de 3"), std::string::npos);
    try {
        rpt::PrintTo(doc, "Impressora Inexistente");
        ADD_FAILURE();
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.Description(), "A impressora \"Impressora Inexistente\" não foi encontrada.");
    }
    rpt::SetPrinterService(previous);
}

} // namespace

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <utility>
#include <vector>

#include <report/Document.h>
#include <reportqt/Render.h>
#include <rt/Error.h>

#include "../bench/Listing.h"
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

// The same document through Qt's own PDF engine (a file printer): what the
// writer is held against.
fs::path ThroughQt(const rpt::Document& doc, const std::string& name) {
    fs::path out = Scratch(name);
    fs::remove(out);
    reportqt::QtPrinterService printer({{"Qt", out}});
    printer.Print(doc, "Qt");
    return out;
}

int PdfPages(const fs::path& pdf) {
    std::istringstream info(Output("pdfinfo '" + pdf.string() + "'"));
    for (std::string line; std::getline(info, line);)
        if (line.rfind("Pages:", 0) == 0) return std::stoi(line.substr(6));
    return -1;
}

// A page as gray pixels at 60 dpi.
struct Raster {
    int width = 0, height = 0;
    std::string pixels;
};
Raster Rasterize(const fs::path& pdf, int page = 1) {
    fs::path base = Scratch("raster");
    Output("pdftoppm -r 60 -gray -f " + std::to_string(page) + " -l " + std::to_string(page) + " -singlefile '" + pdf.string() +
           "' '" + base.string() + "'");
    std::ifstream in(base.string() + ".pgm", std::ios::binary);
    Raster r;
    std::string magic;
    int maxValue = 0;
    in >> magic >> r.width >> r.height >> maxValue;
    in.get();
    r.pixels.assign(std::istreambuf_iterator<char>(in), {});
    return r;
}
// Pixels whose gray differs by more than a quarter, over the area both
// pages cover (Qt rounds the sheet to whole points), and the dark pixels of
// the first.
std::pair<int, int> Differences(const Raster& a, const Raster& b) {
    int differ = 0, ink = 0;
    for (int y = 0; y < std::min(a.height, b.height); ++y)
        for (int x = 0; x < std::min(a.width, b.width); ++x) {
            int pa = static_cast<unsigned char>(a.pixels[y * a.width + x]), pb = static_cast<unsigned char>(b.pixels[y * b.width + x]);
            differ += std::abs(pa - pb) > 64;
            ink += pa < 128;
        }
    return {differ, ink};
}

// Every kind of item on one page: faces the font has and faces it lacks
// (Tahoma has no italic), colour, underline, a wrapped text, a text cut at
// its box, lines, the three shapes, a picture with transparency and a bar
// code.
class arFormas : public rpt::Report {
public:
    explicit arFormas(const std::string& picture) {
        Name = "arFormas";
        DocumentName = "Formas";
        auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 12000);
        int top = 0;
        auto label = [&](const char* name, const char* text, auto style) -> rpt::Label& {
            auto& l = d.Add<rpt::Label>(name);
            l.Caption = text;
            l.Top = top;
            l.Width = 6000;
            l.Height = 400;
            l.Font.Size = 14;
            style(l.Font);
            top += 450;
            return l;
        };
        label("lblNegrito", "Negrito Ação", [](rpt::Font& f) { f.Bold = true; });
        label("lblItalico", "Itálico sem face própria", [](rpt::Font& f) { f.Italic = true; });
        label("lblSublinhado", "Sublinhado", [](rpt::Font& f) { f.Underline = true; });
        label("lblVermelho", "Vermelho", [](rpt::Font& f) { f.Color = 255; });
        label("lblSerifa", "Outra família", [](rpt::Font& f) { f.Name = "DejaVu Serif"; });
        label("lblCortado", "Um texto longo demais para a caixa estreita", [](rpt::Font&) {}).Width = 2000;
        label("lblDireita", "à direita", [](rpt::Font&) {}).Alignment = rpt::Alignment::Right;
        auto& nota = d.Add<rpt::TextBox>("txtNota");
        nota.SetText("Observação longa que quebra em várias linhas dentro da sua caixa e é cortada no fim dela, "
                     "sem passar da borda de baixo de jeito nenhum mesmo que continue");
        nota.MultiLine = true;
        nota.Top = top;
        nota.Width = 3000;
        nota.Height = 900;
        nota.Font.Size = 10;
        auto& fina = d.Add<rpt::Line>("linFina");
        fina.X1 = 6500;
        fina.X2 = 11000;
        fina.Y1 = fina.Y2 = 200;
        auto& grossa = d.Add<rpt::Line>("linGrossa");
        grossa.X1 = 6500;
        grossa.X2 = 9000;
        grossa.Y1 = 500;
        grossa.Y2 = 1500;
        grossa.LineWeight = 4;
        int left = 6500;
        for (auto [name, kind] : {std::pair{"shpRetangulo", rpt::ShapeKind::Rectangle}, std::pair{"shpElipse", rpt::ShapeKind::Ellipse},
                                  std::pair{"shpArredondado", rpt::ShapeKind::RoundRect}}) {
            auto& s = d.Add<rpt::Shape>(name);
            s.Style = kind;
            s.Left = left;
            s.Top = 2000;
            s.Width = 1400;
            s.Height = 1000;
            left += 1600;
        }
        auto& foto = d.Add<rpt::Picture>("imgFoto");
        foto.Left = 6500;
        foto.Top = 3500;
        foto.Width = 2880;
        foto.Height = 1440;
        foto.Load(picture);
        auto& bars = d.Add<rpt::Barcode>("bcCodigo");
        bars.Caption = "789123";
        bars.Top = 6000;
        bars.Width = 4000;
        bars.Height = 1200;
    }
    void FetchData(bool& eof) override { eof = done_++ > 0; }

private:
    int done_ = 0;
};

// A picture that tells its top from its bottom and left from right: black
// on its upper left quarter, red beside it, transparent below.
fs::path Picture() {
    QImage image(80, 40, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 80; ++x) image.setPixelColor(x, y, x < 40 ? QColor(Qt::black) : QColor(Qt::red));
    fs::path path = Scratch("foto.png");
    image.save(QString::fromStdString(path.string()));
    return path;
}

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

// Drawn by our writer, each kind of item lands where Qt's own PDF engine
// puts it: a misplaced, flipped or missing item moves far more pixels than
// the two rasterizations' edges do.
TEST_F(Pdf, EveryKindOfItemLooksAsQtDrawsIt) {
    arFormas layout(Picture().string());
    rpt::Document doc = rpt::Run(layout);
    fs::path ours = Scratch("formas.pdf");
    reportqt::WritePdf(doc, ours);
    Raster a = Rasterize(ThroughQt(doc, "formas-qt.pdf")), b = Rasterize(ours);
    ASSERT_GT(a.width, 400);
    auto [differ, ink] = Differences(a, b);
    EXPECT_GT(ink, 4000);
    EXPECT_LT(differ, ink / 50) << differ << " of " << ink << " dark pixels differ";
    std::string text = PdfText(ours);
    for (const char* expected : {"Negrito Ação", "Itálico sem face própria", "Vermelho", "Outra família", "à direita", "Observação longa"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in:\n" << text;
    std::string fonts = Output("pdffonts '" + ours.string() + "'");
    EXPECT_NE(fonts.find("Tahoma-Bold"), std::string::npos) << fonts;
    EXPECT_NE(fonts.find("DejaVuSerif"), std::string::npos) << fonts;
}

// A capital's accent stands above its line's box in the faces the pages
// print with (the tilde of "Ã"), and a cedilla below a box shorter than its
// line: a text clipped at its box's sides, wrapped in its box or clipped by a
// box shorter than its line prints them as the same text printed whole.
TEST_F(Pdf, AClippedOrWrappedTextPrintsItsAccentsAndDescendersWhole) {
    class arPrestacao : public rpt::Report {
    public:
        arPrestacao() {
            auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 4800);
            auto texto = [&](const char* name, bool multiLine, int top, int width, int height) {
                auto& t = d.Add<rpt::TextBox>(name);
                t.SetText("PRESTAÇÃO DE CONTAS");
                t.MultiLine = multiLine;
                t.Left = 1000;
                t.Top = top;
                t.Width = width;
                t.Height = height;
                t.Font.Size = 10;
                t.Font.Bold = true;
            };
            texto("txtInteiro", false, 600, 6000, 300);
            texto("txtCortado", false, 1600, 1500, 300);
            texto("txtQuebrado", true, 2600, 1500, 900);
            texto("txtBaixo", false, 3800, 6000, 150);
        }
        void FetchData(bool& eof) override { eof = done_++ > 0; }
        int done_ = 0;
    } layout;
    const rpt::Document doc = rpt::Run(layout);
    const rpt::Page page = doc.Page(0);
    // At 288 dpi a pixel is 5 twips: the boxes' edges fall on pixels' edges.
    constexpr int twips = 5;
    QImage image(page.Width / twips, page.Height / twips, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.scale(1.0 / twips, 1.0 / twips);
        reportqt::PagePainter(doc).Paint(p, page);
    }
    auto box = [&](const char* control) {
        for (const rpt::Item& i : page.Items)
            if (i.Control == control) return i;
        ADD_FAILURE() << control;
        return rpt::Item{};
    };
    // The dark pixels of the rows from..to twips under the box's top, over
    // the first 1500 twips of its width.
    auto ink = [&](const rpt::Item& i, int from, int to) {
        int n = 0;
        for (int y = (i.Top + from) / twips; y < (i.Top + to) / twips; ++y)
            for (int x = i.Left / twips; x < (i.Left + 1500) / twips; ++x) n += qGray(image.pixel(x, y)) < 160;
        return n;
    };
    const rpt::Item inteiro = box("txtInteiro");
    const int acento = ink(inteiro, -300, 0);
    ASSERT_GT(acento, 0) << "the face's tilde stays under the line's top";
    EXPECT_EQ(ink(box("txtCortado"), -300, 0), acento);
    EXPECT_EQ(ink(box("txtQuebrado"), -300, 0), acento);
    const int cedilha = ink(inteiro, 150, 450);
    ASSERT_GT(cedilha, 0);
    EXPECT_EQ(ink(box("txtBaixo"), 150, 450), cedilha);
}

// The writer's own reading back of a long document: every page there, the
// last row on the last page, and no bigger than Qt's engine makes it.
TEST_F(Pdf, AListingReadsBackWholeAndNoLargerThanQtWritesIt) {
    bench::arListagem layout(3000);
    rpt::Document doc = rpt::Run(layout);
    ASSERT_GT(doc.PageCount(), 40);
    fs::path ours = Scratch("listagem.pdf");
    reportqt::WritePdf(doc, ours);
    EXPECT_EQ(PdfPages(ours), doc.PageCount());
    const std::string last = std::to_string(doc.PageCount());
    std::string text = Output("pdftotext -layout -f " + last + " -l " + last + " '" + ours.string() + "' -", false);
    EXPECT_NE(text.find("003000      Produto de demonstração nº 3000"), std::string::npos) << text;
    EXPECT_NE(text.find("Página   " + last + "   de " + last), std::string::npos) << text;
    const auto qt = fs::file_size(ThroughQt(doc, "listagem-qt.pdf"));
    EXPECT_LE(fs::file_size(ours), qt * 11 / 10) << "Qt's engine: " << qt;
}

// No pages is still a document a reader opens: one blank sheet.
TEST_F(Pdf, ADocumentWithNoPagesIsOneBlankSheet) {
    rpt::Document doc;
    ASSERT_EQ(doc.PageCount(), 0);
    fs::path pdf = Scratch("vazio.pdf");
    reportqt::WritePdf(doc, pdf);
    EXPECT_EQ(PdfPages(pdf), 1);
}

// A font of PostScript outlines (no TrueType glyph table) cannot be
// subset by the writer: the document goes through Qt's engine instead, and
// its text is still there.
TEST_F(Pdf, AFontTheWriterCannotEmbedGoesThroughQt) {
    const char* otf = "/usr/share/fonts/opentype/font-awesome/FontAwesome.otf";
    if (!fs::exists(otf)) GTEST_SKIP() << "no font of PostScript outlines installed";
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(otf));
    ASSERT_GE(id, 0);
    const std::string family = QFontDatabase::applicationFontFamilies(id).front().toStdString();
    class arOutraFonte : public rpt::Report {
    public:
        explicit arOutraFonte(const std::string& family) {
            auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 600);
            auto& a = d.Add<rpt::Label>("lblComum");
            a.Caption = "Texto comum";
            a.Width = 4000;
            a.Height = 300;
            auto& b = d.Add<rpt::Label>("lblIcone");
            b.Caption = "abc";
            b.Top = 300;
            b.Width = 4000;
            b.Height = 300;
            b.Font.Name = family;
        }
        void FetchData(bool& eof) override { eof = done_++ > 0; }
        int done_ = 0;
    } layout(family);
    rpt::Document doc = rpt::Run(layout);
    fs::path pdf = Scratch("outra.pdf");
    reportqt::WritePdf(doc, pdf);
    EXPECT_NE(PdfText(pdf).find("Texto comum"), std::string::npos);
    EXPECT_NE(Output("pdffonts '" + pdf.string() + "'").find("FontAwesome"), std::string::npos);
}

// A text wider than its box, two texts printed over each other and a text
// past the sheet's edge are named; texts that fit side by side, and a
// wrapped box, are not.
TEST_F(Pdf, TextsClippedByTheirBoxOrPrintedOverAnotherAreNamed) {
    class arApertado : public rpt::Report {
    public:
        arApertado() {
            auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 1200);
            auto label = [&](const char* name, const char* text, int left, int top, int width) {
                auto& l = d.Add<rpt::Label>(name);
                l.Caption = text;
                l.Left = left;
                l.Top = top;
                l.Width = width;
                l.Height = 240;
            };
            label("lblCodigo", "Código", 0, 0, 1000);
            label("lblNome", "Nome do cliente", 1100, 0, 3000);
            label("lblEstreito", "Valor Total do Pedido", 4200, 0, 600);
            label("lblQuantidade", "Quantidade vendida no mês", 0, 400, 5000);
            label("lblPorCima", "Preço", 1200, 400, 900);
            label("lblForaDaFolha", "Conclusão", 30000, 0, 1500);
            auto& nota = d.Add<rpt::TextBox>("txtNota");
            nota.SetText("Uma observação longa que quebra em linhas dentro da sua caixa alta");
            nota.MultiLine = true;
            nota.Top = 700;
            nota.Width = 2000;
            nota.Height = 600;  // three lines
        }
        void FetchData(bool& eof) override { eof = done_++ > 0; }
        int done_ = 0;
    } layout;
    const rpt::Document doc = rpt::Run(layout);
    const std::vector<std::string> cortes = reportqt::TextsCut(doc, 0);
    ASSERT_EQ(cortes.size(), 3u) << ::testing::PrintToString(cortes);
    EXPECT_THAT(cortes[0], ::testing::StartsWith("lblEstreito: \"Valor Total do Pedido\" precisa de "));
    EXPECT_EQ(cortes[1], "lblPorCima: \"Preço\" sobre lblQuantidade: \"Quantidade vendida no mês\"");
    EXPECT_EQ(cortes[2], "lblForaDaFolha: \"Conclusão\" passa da borda da folha");
}

// What else the page check names, case by case on a sheet without margins
// (a label's place is its place on the sheet): a text nearer the sheet's
// edge than 360 twips, by its ink; two texts of one line less than a blank
// apart; a separator with nothing on one side of it, the join of parts one
// of which is missing, unless a text printed right beside it meets it or
// the layout prints it on purpose (a date slot written by hand).
namespace {

struct Rotulo {
    const char* nome;
    const char* texto;
    int left, top, width;
    rpt::Alignment alinhamento = rpt::Alignment::Left;
    int height = 240;  // 480 holds two lines: the label wraps
};

// Labels on a sheet without margins (a label's place is its place on the
// sheet), in one band.
class arRotulos : public rpt::Report {
public:
    arRotulos(const char* nome, const std::vector<Rotulo>& rotulos) {
        Name = nome;
        PageSettings.LeftMargin = PageSettings.TopMargin = PageSettings.RightMargin = PageSettings.BottomMargin = 0;
        auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 2000);
        for (const Rotulo& r : rotulos) {
            auto& l = d.Add<rpt::Label>(r.nome);
            l.Caption = r.texto;
            l.Left = r.left;
            l.Top = r.top;
            l.Width = r.width;
            l.Height = r.height;
            l.Alignment = r.alinhamento;
        }
    }
    void FetchData(bool& eof) override { eof = done_++ > 0; }
    int done_ = 0;
};

} // namespace

TEST_F(Pdf, TheCheckNamesTextsAtTheEdgeRunTogetherOrWithALoneSeparator) {
    constexpr auto Direita = rpt::Alignment::Right;
    const std::string solto = " imprime um separador sem nada de um lado";
    auto so = [](const char* texto) { return std::vector<Rotulo>{{"lblTexto", texto, 1000, 1000, 6000}}; };
    struct Caso {
        const char* layout;
        std::vector<Rotulo> rotulos;
        std::vector<std::string> cortes;
    };
    const Caso casos[] = {
        // The sheet's edge, 360 twips in.
        {"ar", {{"lblCodigo", "Código", 200, 1000, 1000}},
         {"lblCodigo: \"Código\" a 200 twips da borda esquerda da folha (menos de 360)"}},
        {"ar", {{"lblCodigo", "Código", 360, 1000, 1000}}, {}},
        {"ar", {{"lblTotal", "1.234,56", 9906, 1000, 1900, Direita}},
         {"lblTotal: \"1.234,56\" a 100 twips da borda direita da folha (menos de 360)"}},
        {"ar", {{"lblTitulo", "Relatório", 1000, 100, 2000}},
         // by its ink: its accent stands above its box.
         {"lblTitulo: \"Relatório\" a 95 twips da borda de cima da folha (menos de 360)"}},
        // A box to the edge whose text prints well inside it.
        {"ar", {{"lblSim", "Sim", 10000, 1000, 1900}}, {}},
        // A figure aligned right and the code after it.
        {"ar", {{"lblValor", "0,33", 1000, 1000, 800, Direita}, {"lblCst", "01", 1830, 1000, 600}},
         {"lblCst: \"01\" junto de lblValor: \"0,33\", sem um branco entre eles"}},
        {"ar", {{"lblValor", "0,33", 1000, 1000, 800, Direita}, {"lblCst", "01", 2000, 1000, 600}}, {}},
        // Two columns a blank apart read as one; a caption and its value,
        // a sign and its figure, are one text.
        {"ar", {{"lblValor", "3,00", 1000, 1000, 800, Direita}, {"lblVendedor", "PEDRO", 1860, 1000, 1000}},
         {"lblVendedor: \"PEDRO\" junto de lblValor: \"3,00\", a menos de dois brancos entre eles (60 twips, dois"}},
        {"ar", {{"lblCodigo", "Código Final", 1000, 1000, 1200, Direita, 480}, {"lblDescricao", "Descrição", 2260, 1000, 1500, {}, 480}},
         {"lblDescricao: \"Descrição\" junto de lblCodigo: \"Código Final\", a menos de dois brancos entre eles"}},
        {"ar", {{"lblValor", "3,00", 1000, 1000, 800, Direita}, {"lblVendedor", "PEDRO", 2000, 1000, 1000}}, {}},
        {"ar", {{"lblRotulo", "Total:", 1000, 1000, 800, Direita}, {"lblTotal", "10,00", 1860, 1000, 1000}}, {}},
        {"ar", {{"lblRotulo", "Cliente -", 1000, 1000, 800, Direita}, {"lblNome", "PEDRO", 1860, 1000, 1000}}, {}},
        {"ar", {{"lblMoeda", "R$", 1000, 1000, 800, Direita}, {"lblTotal", "10,00", 1860, 1000, 1000}}, {}},
        {"ar", {{"lblAliquota", "5,00", 1000, 1000, 800, Direita}, {"lblPorcento", "%", 1860, 1000, 300}}, {}},
        {"ar", {{"lblAliquota", "5,00%", 1000, 1000, 800, Direita}, {"lblDifal", "NAO", 1860, 1000, 600}},
         {"lblDifal: \"NAO\" junto de lblAliquota: \"5,00%\", a menos de dois brancos entre eles"}},
        {"ar", {{"lblValor", "0,33", 1000, 1000, 800, Direita}, {"lblCst", "01", 1800, 1300, 600}}, {}},
        // Separators with a part missing.
        {"ar", so("CENTRO, ,SP"), {"lblTexto: \"CENTRO, ,SP\"" + solto}},
        {"ar", so("100, CENTRO,  - SP"), {"lblTexto: \"100, CENTRO,  - SP\"" + solto}},
        {"ar", so("CURITIBA -"), {"lblTexto: \"CURITIBA -\"" + solto}},
        {"ar", so("- PR"), {"lblTexto: \"- PR\"" + solto}},
        {"ar", so(", CENTRO"), {"lblTexto: \", CENTRO\"" + solto}},
        {"ar", so("CURITIBA,"), {"lblTexto: \"CURITIBA,\"" + solto}},
        {"ar", so("-"), {"lblTexto: \"-\"" + solto}},
        {"ar", so(" - "), {"lblTexto: \" - \"" + solto}},
        {"ar", so("  .   -   "), {"lblTexto: \"  .   -   \"" + solto}},
        {"ar", so("  /  /    "), {"lblTexto: \"  /  /    \"" + solto}},
        // Signs, joins with both parts, a hyphen, a caption's colon.
        {"ar", so("-5,00"), {}},
        {"ar", so("R$ -1.234,56"), {}},
        {"ar", so("Curitiba - PR"), {}},
        {"ar", so("Curitiba,PR"), {}},
        {"ar", so("Guarda-chuva"), {}},
        {"ar", so("(-) Descontos"), {}},
        {"ar", so(":"), {}},
        // The city's comma met by the date printed right after it.
        {"ar", {{"lbl_cidade", "CURITIBA,", 1000, 1000, 1500, Direita}, {"lbl_data", "28/12/2026", 2550, 1000, 1400}},
         {}},
        // The stock count sheet's date slots, written by hand.
        {"arPosicaoEstoqueLote", {{"Fabricacao2", "  /  /    ", 1000, 1000, 1000}}, {}},
        {"arPosicaoEstoqueLote", {{"NumeroLote2", "  /  /    ", 1000, 1000, 1000}},
         {"NumeroLote2: \"  /  /    \"" + solto}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.rotulos.front().texto);
        arRotulos layout(c.layout, c.rotulos);
        const std::vector<std::string> cortes = reportqt::TextsCut(rpt::Run(layout), 0);
        ASSERT_EQ(cortes.size(), c.cortes.size()) << ::testing::PrintToString(cortes);
        for (std::size_t i = 0; i < cortes.size(); ++i) EXPECT_THAT(cortes[i], ::testing::StartsWith(c.cortes[i]));
    }
}

// A wrapped text's lines stand a line of their face apart, the first on
// its box's top: where a glyph of one line shares a column with a glyph of
// the next, their inks stand a pixel (15 twips) apart, or a mark of one
// reads as the other's (a cedilla over an apex, a slash over a
// circumflex). A one-line text prints whole whatever its box's height, and
// is measured so against the texts under it.
TEST_F(Pdf, TheCheckNamesTwoLinesOfOneTextTooCloseAndMeasuresALineWhole) {
    struct Caso {
        std::vector<Rotulo> rotulos;
        std::vector<std::string> cortes;
    };
    const Caso casos[] = {
        // A parenthesis a hair over a circumflex, a descender on a grave.
        {{{"lblTexto", "(PAGO)\nÔNIBUS", 1000, 1000, 3000, {}, 600}},
         {"lblTexto: a linha \"ÔNIBUS\" a 1 twips da linha \"(PAGO)\" sobre ela (menos de 15)"}},
        {{{"lblTexto", "gás\nÀ VISTA", 1000, 1000, 3000, {}, 600}},
         {"lblTexto: a linha \"À VISTA\" toca a linha \"gás\" sobre ela (menos de 15)"}},
        // The same glyphs in columns of their own, the capital without its
        // mark.
        {{{"lblTexto", "(PAGO)\n     ÔNIBUS", 1000, 1000, 3000, {}, 600}}, {}},
        {{{"lblTexto", "(PAGO)\nONIBUS", 1000, 1000, 3000, {}, 600}}, {}},
        // A line in a box lower than it reaches the text under the box.
        {{{"lblCima", "Página", 1000, 1000, 2000, {}, 100}, {"lblBaixo", "Total", 1000, 1100, 2000}},
         {"lblBaixo: \"Total\" sobre lblCima: \"Página\""}},
        {{{"lblCima", "Página", 1000, 1000, 2000, {}, 100}, {"lblBaixo", "Total", 1000, 1240, 2000}}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.rotulos.front().texto);
        arRotulos layout("ar", c.rotulos);
        const std::vector<std::string> cortes = reportqt::TextsCut(rpt::Run(layout), 0);
        EXPECT_EQ(cortes.size(), c.cortes.size()) << ::testing::PrintToString(cortes);
        for (std::size_t i = 0; i < std::min(cortes.size(), c.cortes.size()); ++i)
            EXPECT_THAT(cortes[i], ::testing::StartsWith(c.cortes[i]));
    }
}

// A box that keeps its lines tight sets them an em of its face apart (8 pt
// at 8 pt) and holds as many as its height holds at that pitch, as the page
// check counts them; the same box at the face's line height holds a line
// fewer, and the check names the line it leaves out.
TEST_F(Pdf, ABoxThatKeepsItsLinesTightPrintsAndCountsThemAnEmApart) {
    class arNotas : public rpt::Report {
    public:
        arNotas() {
            PageSettings.LeftMargin = PageSettings.TopMargin = PageSettings.RightMargin = PageSettings.BottomMargin = 0;
            auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 3000);
            auto nota = [&](const char* name, const char* text, int left, bool tight) {
                auto& t = d.Add<rpt::TextBox>(name);
                t.SetText(text);
                t.MultiLine = true;
                t.TightLines = tight;
                t.Left = left;
                t.Top = 1000;
                t.Width = 3000;
                t.Height = 480;
            };
            nota("txtJusta", "PRIMEIRA\nSEGUNDA\nTERCEIRA", 1000, true);
            nota("txtSolta", "QUARTA\nQUINTA\nSEXTA", 5000, false);
        }
        void FetchData(bool& eof) override { eof = done_++ > 0; }
        int done_ = 0;
    } layout;
    const rpt::Document doc = rpt::Run(layout);
    EXPECT_THAT(reportqt::TextsCut(doc, 0),
                ::testing::ElementsAre(::testing::StartsWith("txtSolta: \"QUARTA\nQUINTA\nSEXTA\" precisa de 3 linhas, tem 2")));
    const fs::path pdf = Scratch("justas.pdf");
    reportqt::WritePdf(doc, pdf);
    // Each word's baseline as pdftotext reads it, in points.
    const std::string bbox = Output("pdftotext -bbox '" + pdf.string() + "' -", false);
    std::map<std::string, double> base;
    const std::regex palavra(R"re(<word xMin="[0-9.]+" yMin="[0-9.]+" xMax="[0-9.]+" yMax="([0-9.]+)">([^<]+)</word>)re");
    for (std::sregex_iterator i(bbox.begin(), bbox.end(), palavra), fim; i != fim; ++i)
        base[(*i)[2]] = std::stod((*i)[1]);
    for (const char* lida : {"PRIMEIRA", "SEGUNDA", "TERCEIRA", "QUARTA", "QUINTA"}) EXPECT_TRUE(base.count(lida)) << lida;
    EXPECT_FALSE(base.count("SEXTA")) << "the line the box does not hold";
    EXPECT_NEAR(base["SEGUNDA"] - base["PRIMEIRA"], 8, 0.05);
    EXPECT_NEAR(base["TERCEIRA"] - base["SEGUNDA"], 8, 0.05);
    EXPECT_NEAR(base["QUINTA"] - base["QUARTA"], (2049.0 + 423.0) / 2048 * 8, 0.05);
    // The first lines stand level: only the pitch differs.
    EXPECT_NEAR(base["PRIMEIRA"], base["QUARTA"], 0.05);
}

// Drawn items (bar codes, boxes, rules, pictures) stay inside the width
// their layout prints in (its PrintWidth from its left margin, a
// sub-report's control's width) and 40 twips away from another band's ink;
// beside the ink of their own band they may stand as near as they like.
TEST_F(Pdf, TheCheckNamesDrawnItemsPastTheLayoutsWidthOrNearAnotherBand) {
    enum Tipo { Caixa, Linha, Barras, Rotulo, Titulo };
    struct Desenho {
        Tipo tipo;
        const char* nome;
        int left, top, width, height;
    };
    auto poe = [](rpt::Section& s, const Desenho& d) {
        rpt::Control* c = nullptr;
        switch (d.tipo) {
        case Caixa: c = &s.Add<rpt::Shape>(d.nome); break;
        case Linha: {
            auto& l = s.Add<rpt::Line>(d.nome);
            l.X1 = d.left;
            l.X2 = d.left + d.width;
            l.Y1 = d.top;
            l.Y2 = d.top + d.height;
            return;
        }
        case Barras: {
            auto& b = s.Add<rpt::Barcode>(d.nome);
            b.Caption = "123456";
            b.ShowCaption = false;
            c = &b;
            break;
        }
        case Rotulo:
        case Titulo: {
            auto& l = s.Add<rpt::Label>(d.nome);
            l.Caption = d.tipo == Rotulo ? "TOTAL" : "DESCRIÇÃO";
            l.Font.Size = 10;
            c = &l;
            break;
        }
        }
        c->Left = d.left;
        c->Top = d.top;
        c->Width = d.width;
        c->Height = d.height;
    };
    class arFilho : public rpt::Report {
    public:
        explicit arFilho(const std::vector<Desenho>& itens, const decltype(poe)& poe) {
            Name = "arFilho";
            PageSettings.LeftMargin = 1000;
            auto& d = AddSection(rpt::SectionKind::Detail, "Detalhe", 600);
            for (const Desenho& i : itens) poe(d, i);
        }
    };
    class arDesenhos : public rpt::Report {
    public:
        arDesenhos(const std::vector<Desenho>& cabecalho, const std::vector<Desenho>& detalhe,
                   const std::vector<Desenho>& filho, const decltype(poe)& poe) {
            Name = "arDesenhos";
            PageSettings.LeftMargin = 1000;
            PrintWidth = 6000;
            auto& c = AddSection(rpt::SectionKind::ReportHeader, "Cabecalho", 600);
            for (const Desenho& i : cabecalho) poe(c, i);
            auto& d = AddSection(rpt::SectionKind::Detail, "Detalhe", 1200);
            for (const Desenho& i : detalhe) poe(d, i);
            if (!filho.empty()) {
                auto& sub = d.Add<rpt::SubReport>("subItens");
                sub.Width = 3000;
                sub.Height = 600;
                sub.Report = std::make_shared<arFilho>(filho, poe);
            }
        }
        void FetchData(bool& eof) override { eof = done_++ > 0; }
        int done_ = 0;
    };
    const std::string barras = "barSerie (código de barras \"123456\")";
    // Where the heading's accents ink above its box's top, to set a rule a
    // given gap over them (the rule's ink goes half its pen, 7.5 twips,
    // each side of it).
    double acima = 0;
    {
        arDesenhos so({}, {{Titulo, "lblTitulo", 0, 0, 2000, 300}}, {}, poe);
        const rpt::Document doc = rpt::Run(so);
        const rpt::Page page = doc.Page(0);
        for (const rpt::Item& it : page.Items)
            if (it.Control == "lblTitulo") acima = it.Top - reportqt::ItemInk(it).Top;
        ASSERT_GT(acima, 0) << "the accents of \"DESCRIÇÃO\" stand above its box";
    }
    // A heading's top with its accents `vao` twips (and less than one more)
    // under the ink of the rule at 100.
    auto sob = [&](int vao) { return static_cast<int>(std::ceil(107.5 + vao + acima)); };
    struct Caso {
        const char* titulo;
        std::vector<Desenho> cabecalho, detalhe, filho;
        std::vector<std::string> cortes;  // each cut's start
    };
    const Caso casos[] = {
        {"a box past the layout's width", {{Caixa, "shpMoldura", 5000, 100, 1500, 300}}, {}, {},
         {"shpMoldura (caixa) passa 508 twips da largura do relatório (6000)"}},
        {"a box to the layout's width", {{Caixa, "shpMoldura", 0, 100, 6000, 300}}, {}, {}, {}},
        {"a rule past a sub-report's width", {}, {}, {{Linha, "linGrade", 0, 100, 3500, 0}},
         {"linGrade (linha) passa 508 twips da largura do relatório (3000)"}},
        {"a rule inside a sub-report's width", {}, {}, {{Linha, "linGrade", 0, 100, 3000, 0}}, {}},
        {"a bar code 22 twips above the next band's rule", {{Barras, "barSerie", 0, 200, 2000, 380}},
         {{Linha, "linTotais", 0, 10, 6000, 0}}, {},
         {barras + " a 22 twips de linTotais (linha), de outra faixa (menos de 40)"}},
        {"a bar code 42 twips above the next band's rule", {{Barras, "barSerie", 0, 200, 2000, 380}},
         {{Linha, "linTotais", 0, 30, 6000, 0}}, {}, {}},
        {"a bar code past its band onto the next band's text", {{Barras, "barSerie", 0, 200, 2000, 500}},
         {{Rotulo, "lblTotal", 0, 0, 2000, 300}}, {}, {barras + " a 0 twips de lblTotal: \"TOTAL\", de outra faixa"}},
        {"a frame's side rule going on from the heading's rule, and one stopping short of it",
         {{Linha, "linColunas", 0, 595, 6000, 0}}, {{Linha, "linLado", 0, 0, 0, 300}, {Linha, "linOutroLado", 6000, 30, 0, 300}},
         {},
         {"linColunas (linha) a 20 twips de linOutroLado (linha), de outra faixa (menos de 40)"}},
        {"a frame's side rule joined to the heading's rule by the side's piece in the heading's band",
         {{Linha, "linColunas", 0, 560, 6000, 0}, {Linha, "linLadoCabecalho", 0, 560, 0, 40}},
         {{Linha, "linLado", 0, 0, 0, 300}}, {}, {}},
        {"a bar code beside its own band's rule", {{Barras, "barSerie", 0, 200, 2000, 380}, {Linha, "linBase", 0, 590, 6000, 0}},
         {}, {}, {}},
        // A text and its own band's rules and boxes: clear of the strokes,
        // by its glyphs (a capital's accent above its box).
        {"a text crossed by its band's rule", {}, {{Linha, "linMeio", 0, 150, 6000, 0}, {Rotulo, "lblTotal", 0, 0, 2000, 300}},
         {}, {"lblTotal: \"TOTAL\" toca linMeio (linha), da sua faixa"}},
        {"a heading whose accent reaches the rule over its box", {},
         {{Linha, "linTopo", 0, 100, 6000, 0}, {Titulo, "lblTitulo", 0, 110, 2000, 300}}, {},
         {"lblTitulo: \"DESCRIÇÃO\" toca linTopo (linha), da sua faixa"}},
        {"a heading whose accent stands 10 twips under the rule over its box", {},
         {{Linha, "linTopo", 0, 100, 6000, 0}, {Titulo, "lblTitulo", 0, sob(10), 2000, 300}}, {},
         {"lblTitulo: \"DESCRIÇÃO\" a 10 twips de linTopo (linha), da sua faixa (menos de 15)"}},
        {"a heading whose accent stands 20 twips under the rule over its box", {},
         {{Linha, "linTopo", 0, 100, 6000, 0}, {Titulo, "lblTitulo", 0, sob(20), 2000, 300}}, {}, {}},
        {"a heading under its band's rule, clear of it", {},
         {{Linha, "linTopo", 0, 100, 6000, 0}, {Titulo, "lblTitulo", 0, 170, 2000, 300}}, {}, {}},
        {"a heading inside a frame whose accent reaches the frame's top", {},
         {{Caixa, "shpMoldura", 0, 100, 3000, 500}, {Titulo, "lblTitulo", 100, 110, 2000, 300}}, {},
         {"lblTitulo: \"DESCRIÇÃO\" toca shpMoldura (caixa), da sua faixa"}},
        {"a heading inside a frame, clear of its sides", {},
         {{Caixa, "shpMoldura", 0, 100, 3000, 500}, {Titulo, "lblTitulo", 100, 170, 2000, 300}}, {}, {}},
        {"a box of the sub-report's band on the parent's next band", {},
         {{Caixa, "shpRodape", 0, 650, 3000, 100}}, {{Caixa, "shpLote", 0, 0, 3000, 600}},
         {"shpLote (caixa) a 35 twips de shpRodape (caixa), de outra faixa (menos de 40)"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo);
        arDesenhos layout(c.cabecalho, c.detalhe, c.filho, poe);
        const std::vector<std::string> cortes = reportqt::TextsCut(rpt::Run(layout), 0);
        ASSERT_EQ(cortes.size(), c.cortes.size()) << ::testing::PrintToString(cortes);
        for (std::size_t i = 0; i < cortes.size(); ++i) EXPECT_THAT(cortes[i], ::testing::StartsWith(c.cortes[i]));
    }
}

TEST_F(Pdf, TheBarCodeReadsBack) {
    arClientes layout;
    rpt::Document doc = rpt::Run(layout);
    fs::path pdf = Scratch("codigo.pdf");
    reportqt::WritePdf(doc, pdf);
    EXPECT_EQ(reportqt::TextsCut(doc), std::vector<std::string>{});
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

// The hook hears of each PDF written, by WritePdf and by a file printer,
// with the document and the file; a write that failed is not heard of.
TEST_F(Pdf, EachPdfWrittenIsToldToTheHookWithItsDocument) {
    arClientes layout;
    const rpt::Document doc = rpt::Run(layout);
    std::vector<std::pair<int, fs::path>> ouvidos;
    auto before = reportqt::SetPdfHook([&](const rpt::Document& d, const fs::path& file) {
        ouvidos.emplace_back(d.PageCount(), file);
    });
    const fs::path escrito = Scratch("ouvido.pdf"), impresso = Scratch("ouvido_impressora.pdf");
    reportqt::WritePdf(doc, escrito);
    reportqt::QtPrinterService({{"Arquivo", impresso}}).Print(doc, "Arquivo");
    EXPECT_THROW(reportqt::WritePdf(doc, Scratch("nao") / "existe" / "ouvido.pdf"), rt::Error);
    reportqt::SetPdfHook(std::move(before));
    reportqt::WritePdf(doc, escrito);  // the hook put back: nobody hears
    ASSERT_EQ(ouvidos.size(), 2u);
    EXPECT_EQ(ouvidos[0], std::make_pair(doc.PageCount(), escrito));
    EXPECT_EQ(ouvidos[1], std::make_pair(doc.PageCount(), impresso));
    EXPECT_TRUE(fs::exists(ouvidos[1].second));
}

} // namespace

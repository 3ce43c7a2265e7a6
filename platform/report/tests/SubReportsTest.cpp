/*
 * Checks reports nested in other reports, and pictures. arItens prints one detail per item and,
 * while that detail is formatted, hangs a new arLinhas with the item's lots on its sub-report
 * control; arLinhas can do the same for a further level. The tests read back the positions, texts,
 * chains and band widths of the printed items to see that each child lands under its own row and
 * pushes down what follows. The picture tests check that a repeated logo is stored once and that a
 * failed load raises.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <report/Document.h>
#include <rt/Error.h>

namespace {

// A child listing the lines it is given, one detail each.
class arLinhas : public rpt::Report {
public:
    // neto is a factory that gets a line's text and returns the report to print under that line.
    // Without one the detail has no sub-report control and the nesting ends here.
    explicit arLinhas(std::vector<std::string> linhas, std::function<std::shared_ptr<rpt::Report>(const std::string&)> neto = {})
        : linhas_(std::move(linhas)), neto_(std::move(neto)) {
        Name = "arLinhas";
        auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 240);
        d.Add<rpt::TextBox>("txtLinha").DataField = "Linha";
        if (neto_) {
            auto& sub = d.Add<rpt::SubReport>("subNeto");
            sub.Top = 240;
            sub.Height = 100;
            // The control starts at 240, where the detail ended until now; the new height takes in
            // its 100 twips.
            d.Height = 340;
        }
        // A child's page header and footer never print.
        AddSection(rpt::SectionKind::PageHeader, "PageHeader", 300).Add<rpt::Label>("lblFilho").Caption = "filho";
    }
    void DataInitialize() override { Fields.Add("Linha"); }
    void FetchData(bool& eof) override {
        // The position is not set back, so one object serves one run. That is why the parents make
        // a new child for each detail.
        if (next_ >= linhas_.size()) return;
        Fields["Linha"].Value = linhas_[next_++];
        eof = false;
    }
    void Format(rpt::Section& s) override {
        // By the time Format runs the fetch has filled "Linha", so the grandchild is made for the
        // line about to print.
        if (s.Name == "Detail" && neto_)
            static_cast<rpt::SubReport&>(s.Controls("subNeto")).Report = neto_(Fields["Linha"].Value.ToString());
    }

private:
    std::vector<std::string> linhas_;
    std::function<std::shared_ptr<rpt::Report>(const std::string&)> neto_;
    std::size_t next_ = 0;
};

// Items, each with a child of its own lots made when its detail is
// formatted; below the child, a closing label moved down by the child.
class arItens : public rpt::Report {
public:
    arItens(std::vector<std::pair<std::string, int>> itens, int depth) : itens_(std::move(itens)), depth_(depth) {
        Name = "arItens";
        PageSettings.TopMargin = PageSettings.BottomMargin = 840;
        AddSection(rpt::SectionKind::PageHeader, "PageHeader", 315).Add<rpt::Label>("lblTitulo").Caption = "Itens";
        auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 600);
        d.Add<rpt::TextBox>("txtItem").DataField = "Item";
        auto& sub = d.Add<rpt::SubReport>("subLotes");
        sub.Top = 240;
        sub.Height = 120;
        // The label lies 40 below the sub-report control, which ends at 240 + 120 = 360. A test
        // below checks that this gap survives when the child grows.
        auto& fim = d.Add<rpt::Label>("lblFim");
        fim.Top = 400;
        fim.Caption = "fim";
        auto& pf = AddSection(rpt::SectionKind::PageFooter, "PageFooter", 300);
        pf.Add<rpt::TextBox>("txtPaginaNumero").Summary = rpt::SummaryType::PageNumber;
        pf.Add<rpt::TextBox>("txtPaginaTotal").Summary = rpt::SummaryType::PageCount;
        auto& rf = AddSection(rpt::SectionKind::ReportFooter, "ReportFooter", 300);
        rf.Add<rpt::SubReport>("subResumo").Height = 300;
    }
    void DataInitialize() override { Fields.Add("Item"); }
    void FetchData(bool& eof) override {
        if (next_ >= itens_.size()) return;
        Fields["Item"].Value = itens_[next_].first;
        // Keeps the items as they are fetched; the report footer, formatted after the last fetch,
        // lists them.
        visto_.push_back(itens_[next_].first);
        ++next_;
        eof = false;
    }
    void Format(rpt::Section& s) override {
        if (s.Name == "Detail") {
            auto& sub = static_cast<rpt::SubReport&>(s.Controls("subLotes"));
            // The fetch has already moved next_ on, so the current item is one back. This holds as
            // long as each detail is formatted after its own fetch and before the next.
            const auto& [item, lotes] = itens_[next_ - 1];
            std::vector<std::string> linhas;
            for (int i = 1; i <= lotes; ++i) linhas.push_back(item + "-" + std::to_string(i));
            // The control is the same object for every detail. Without the nullptr an item with no
            // lots would still hold the child of the item before it.
            sub.Report = lotes ? Child(linhas, depth_ - 1) : nullptr;
        }
        if (s.Name == "ReportFooter")
            static_cast<rpt::SubReport&>(s.Controls("subResumo")).Report = std::make_shared<arLinhas>(visto_);
    }

private:
    // Builds a child whose lines each get a child of their own until depth runs down to 1. A depth
    // of 4 in arItens calls this with 3, then 2, then 1, so "A-1" leads to "A-1.a" and "A-1.a.a".
    // The lambda takes depth by value because it is called during the run, long after this
    // function has returned.
    static std::shared_ptr<rpt::Report> Child(std::vector<std::string> linhas, int depth) {
        if (depth <= 1) return std::make_shared<arLinhas>(std::move(linhas));
        return std::make_shared<arLinhas>(std::move(linhas), [depth](const std::string& linha) {
            return Child({linha + ".a"}, depth - 1);
        });
    }
    std::vector<std::pair<std::string, int>> itens_;
    int depth_;
    std::size_t next_ = 0;
    std::vector<std::string> visto_;
};

std::vector<std::string> AllTexts(const rpt::Document& doc, const std::string& control) {
    std::vector<std::string> out;
    for (const auto& p : doc.Pages())
        for (auto& t : p.Texts(control)) out.push_back(t);
    return out;
}

TEST(SubReports, EachItemShowsOnlyItsOwnLotsAndWhatLiesBelowMovesDown) {
    arItens layout({{"A", 2}, {"B", 0}, {"C", 1}}, 1);
    rpt::Document doc = rpt::Run(layout);
    ASSERT_EQ(doc.PageCount(), 1);
    const rpt::Page p = doc.Page(0);
    std::vector<std::pair<int, std::string>> order;
    for (const auto& it : p.Items)
        if (it.Kind == rpt::ItemKind::Text && (it.Control == "txtItem" || it.Control == "txtLinha" || it.Control == "lblFim"))
            order.push_back({it.Top, it.Text});
    // Sorting by top gives the reading order whatever order parent and child were written in; the
    // stable sort keeps items of equal height as they were.
    std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<std::string> texts;
    for (auto& [top, t] : order) texts.push_back(t);
    // The report footer's child lists the items the fetches saw.
    EXPECT_EQ(texts, (std::vector<std::string>{"A", "A-1", "A-2", "fim", "B", "fim", "C", "C-1", "fim", "A", "B", "C"}));
    EXPECT_TRUE(p.Texts("lblFilho").empty());
    // The chain names the layouts from the outermost inwards. The footer's lines come from an
    // arLinhas too and carry the same chain.
    for (const auto& it : p.Items)
        if (it.Control == "txtLinha") EXPECT_EQ(it.Chain, "arItens/arLinhas");
    // Item A: its lots from 240 on; "fim", 40 below the sub-report's bottom
    // edge in the design, lands 40 below the child's last line.
    int aTop = 840 + 315;
    for (const auto& it : p.Items)
        if (it.Control == "lblFim") {
            // Only the first "fim", item A's, is measured: 1155 + 240 + 480 for two lots + 40 =
            // 1915.
            EXPECT_EQ(it.Top, aTop + 240 + 2 * 240 + 40);
            break;
        }
}

// The 200 lines of 240 need 48000 twips and a page offers 16838 - 1680 - 315 - 300 = 14543, so a
// single detail has to break over several pages.
TEST(SubReports, ALongChildSpansPagesUnderTheParentsHeader) {
    arItens layout({{"X", 200}}, 1);
    rpt::Document doc = rpt::Run(layout);
    ASSERT_GT(doc.PageCount(), 2);
    EXPECT_EQ(AllTexts(doc, "txtLinha").size(), 201u);  // and the footer's "X"
    for (const auto& p : doc.Pages()) {
        EXPECT_EQ(p.Texts("lblTitulo"), (std::vector<std::string>{"Itens"})) << p.Number;
        EXPECT_EQ(p.Texts("txtPaginaNumero"), (std::vector<std::string>{std::to_string(p.Number)}));
        // The total must be right on page 1 as well, although the number of pages is known only
        // once the run has ended.
        EXPECT_EQ(p.Texts("txtPaginaTotal"), (std::vector<std::string>{std::to_string(doc.PageCount())}));
        for (const auto& it : p.Items)
            if (it.Control == "txtLinha") EXPECT_LE(it.Top + 240, p.Height - 840 - 300) << it.Text;
    }
}

// Each item says the band it printed in, and each band the width its layout
// prints in: the layout's PrintWidth from its left margin, the sheet between
// the margins when it sets none, a sub-report's control's width for the
// child's bands (its parent's when the control has none).
TEST(SubReports, EachBandSaysTheWidthItsLayoutPrintsIn) {
    struct Caso {
        // A 0 leaves the width unset, and all three kinds of band then get 11906 - 2880 = 9026. In
        // the second case the lots take the parent's 8000, since their control sets no width, and
        // the summary takes its control's 5000.
        int printWidth, resumo;  // the layout's and the summary control's width
        int itens, lotes, linhasDoResumo;
    } casos[] = {{0, 0, 11906 - 2 * 1440, 11906 - 2 * 1440, 11906 - 2 * 1440}, {8000, 5000, 8000, 8000, 5000}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.printWidth);
        arItens layout({{"A", 2}}, 1);
        layout.PrintWidth = c.printWidth;
        static_cast<rpt::SubReport&>(layout.Sections("ReportFooter").Controls("subResumo")).Width = c.resumo;
        // The page is held by value because the document that Run returns is gone at the end of
        // this statement.
        const rpt::Page p = rpt::Run(layout).Page(0);
        std::set<int> larguras[3];
        for (const auto& it : p.Items) {
            // These two checks stop the test at once, since the index is used to reach into
            // BandsPrinted just below.
            ASSERT_GE(it.BandIndex, 0) << it.Control;
            ASSERT_LT(it.BandIndex, static_cast<int>(p.BandsPrinted.size())) << it.Control;
            const rpt::Page::Band& faixa = p.BandsPrinted[it.BandIndex];
            EXPECT_EQ(faixa.Section, it.Section) << it.Control;
            EXPECT_GE(it.Top, faixa.Top) << it.Control;
            // A band of height 0 is counted as 1, so that an item lying exactly at its top still
            // passes.
            EXPECT_LT(it.Top, faixa.Top + std::max(faixa.Height, 1)) << it.Control;
            EXPECT_EQ(faixa.Left, 1440) << it.Control;
            // Sorts the items by origin: 0 for the parent's own, 1 for lots, known by the hyphen
            // as in "A-1", and 2 for the summary's lines, which hold the bare item name.
            const int qual = it.Chain == "arItens" ? 0 : it.Text.find('-') != std::string::npos ? 1 : 2;
            larguras[qual].insert(faixa.Width);
        }
        EXPECT_EQ(larguras[0], std::set<int>{c.itens});
        EXPECT_EQ(larguras[1], std::set<int>{c.lotes});
        EXPECT_EQ(larguras[2], std::set<int>{c.linhasDoResumo});
    }
}

TEST(SubReports, FourDeepEachLevelUnderItsOwnRow) {
    arItens layout({{"A", 1}, {"B", 1}}, 4);
    rpt::Document doc = rpt::Run(layout);
    EXPECT_EQ(AllTexts(doc, "txtLinha"),
              (std::vector<std::string>{"A-1", "A-1.a", "A-1.a.a", "B-1", "B-1.a", "B-1.a.a", "A", "B"}));
    std::set<std::string> chains;
    for (const auto& p : doc.Pages())
        for (const auto& it : p.Items) chains.insert(it.Chain);
    // Three arLinhas under arItens make the four levels; the texts above show that each row's
    // descendants follow it before the next row starts.
    EXPECT_TRUE(chains.count("arItens/arLinhas/arLinhas/arLinhas"));
}

// Pictures: read from a file when loaded, kept once however often printed.
class arLogo : public rpt::Report {
public:
    explicit arLogo(const std::string& path) {
        PageSettings.TopMargin = PageSettings.BottomMargin = 840;
        auto& ph = AddSection(rpt::SectionKind::PageHeader, "PageHeader", 600);
        auto& logo = ph.Add<rpt::Picture>("imgLogo");
        logo.Width = logo.Height = 600;
        // The file is read here, so it must exist before the layout is constructed.
        logo.Load(path);
        AddSection(rpt::SectionKind::Detail, "Detail", 5000);
    }
    // Six details of 5000 under a header of 600 go two to a page, which makes three pages.
    void FetchData(bool& eof) override { eof = rows_-- <= 0; }
    int rows_ = 6;
};

TEST(Pictures, ALogoOnEveryPageIsKeptOnce) {
    auto path = std::filesystem::temp_directory_path() / "rpt_logo_test.png";
    // The stream is a temporary and closes at the end of the statement, so the bytes are on disk
    // before the layout loads them.
    std::ofstream(path, std::ios::binary) << "not really a picture";
    arLogo layout(path.string());
    rpt::Document doc = rpt::Run(layout);
    ASSERT_GT(doc.PageCount(), 2);
    EXPECT_EQ(doc.PictureCount(), 1);
    for (const auto& p : doc.Pages()) {
        int pictures = 0;
        // Counts the pictures that refer to stored picture 0; a second stored copy would have
        // another index and leave a page's count at 0.
        for (const auto& it : p.Items) pictures += it.Kind == rpt::ItemKind::Picture && it.Picture == 0;
        EXPECT_EQ(pictures, 1);
    }
    EXPECT_EQ(doc.PictureData(0), "not really a picture");
    std::filesystem::remove(path);
}

TEST(Pictures, AMissingPictureRaises) {
    auto dir = std::filesystem::temp_directory_path();
    struct Case {
        std::string path;
        // The number tells the causes apart: 53 when the folder is there but the file is not, 76
        // when the folder itself is missing.
        int number;
    } cases[] = {{(dir / "rpt_nao_existe.png").string(), 53}, {(dir / "rpt_sem_pasta" / "logo.png").string(), 76}, {"", 52}};
    for (const auto& c : cases) {
        rpt::Picture p("imgLogo");
        try {
            p.Load(c.path);
            ADD_FAILURE() << c.path;
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.Number(), c.number) << c.path;
        }
        // A load that fails must leave the control without picture data.
        EXPECT_FALSE(p.Data);
    }
}

} // namespace

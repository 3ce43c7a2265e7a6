/*
 * Runs small report layouts through rpt::Run and compares the text of the finished pages with
 * expected strings. One layout takes its rows from a vector and places counts, sums and a ratio in
 * detail, group and report footers; a fixed-data test and a parameterized one share it. A second
 * layout only produces enough tall rows to fill several pages, for the page number and page count.
 * Amounts go in as invariant text or as Variants and come out in the regional format, with a
 * decimal comma.
 */
#include <gtest/gtest.h>

#include <report/Document.h>

namespace {

struct Row {
    rt::Variant key, venda, comissao;
};

// Sales grouped by key, with the group's count, a running count on each
// row, the commission ratio per group and the grand totals.
class Comissoes : public rpt::Report {
public:
    explicit Comissoes(std::vector<Row> rows) : rows_(std::move(rows)) {
        Name = "arComissoes";
        auto& gh = AddGroup("ghGrupo", "gfGrupo", "Grupo");
        gh.Height = 300;
        auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 300);
        // Naming the group makes the count start again with each group, while txtLinhaGeral below
        // runs on through the report: for keys A, A, B they show 1, 2, 1 and 1, 2, 3.
        Summary(d, "txtLinha", "Venda", rpt::SummaryType::Count).SummaryGroup = "ghGrupo";
        Summary(d, "txtLinhaGeral", "Venda", rpt::SummaryType::Count).SummaryRunning = rpt::SummaryRunning::All;
        // AddGroup created this footer together with the header, so it is looked up by name rather
        // than added.
        auto& gf = Sections("gfGrupo");
        gf.Height = 300;
        gf.Add<rpt::TextBox>("txtChave").DataField = "Grupo";
        Summary(gf, "txtQtd", "Venda", rpt::SummaryType::Count);
        // The ratio is shown as a percentage: commission 20 over sales 500 prints "4,00".
        Summary(gf, "txtPercentual", "Comissao", rpt::SummaryType::Ratio, "#,##0.00").RatioDivisor = "Venda";
        Summary(gf, "txtVenda", "Venda", rpt::SummaryType::Sum, "#,##0.00");
        auto& rf = AddSection(rpt::SectionKind::ReportFooter, "ReportFooter", 300);
        Summary(rf, "txtTotal", "Venda", rpt::SummaryType::Sum, "#,##0.00");
        Summary(rf, "txtQtdGeral", "Comissao", rpt::SummaryType::Count);
    }
    static rpt::TextBox& Summary(rpt::Section& s, const char* name, const char* field, rpt::SummaryType type,
                                 const char* format = "") {
        auto& t = s.Add<rpt::TextBox>(name);
        t.DataField = field;
        t.Summary = type;
        t.OutputFormat = format;
        return t;
    }
    void DataInitialize() override {
        for (const char* f : {"Grupo", "Venda", "Comissao"}) Fields.Add(f);
    }
    void FetchData(bool& eof) override {
        // Leaving eof untouched is what ends the data, so it has to arrive as true; each delivered
        // row sets it to false. next_ is not rewound, so one object supplies its rows for a single
        // run.
        if (next_ >= rows_.size()) return;
        const Row& r = rows_[next_++];
        Fields["Grupo"].Value = r.key;
        Fields["Venda"].Value = r.venda;
        Fields["Comissao"].Value = r.comissao;
        eof = false;
    }

private:
    std::vector<Row> rows_;
    std::size_t next_ = 0;
};

// Takes a point as the decimal separator, unlike the plain strings in the cases below, which are
// read in the regional format.
rt::Variant D(const char* invariant) { return rt::Variant(rt::Decimal::Parse(invariant)); }

TEST(Summaries, PerGroupRunningAndForTheReport) {
    Comissoes layout({{"A", D("200.00"), D("5.00")}, {"A", D("300.00"), D("15.00")}, {"B", D("-200.00"), D("0.00")}});
    rpt::Document doc = rpt::Run(layout);
    ASSERT_EQ(doc.PageCount(), 1);
    const rpt::Page p = doc.Page(0);
    // The ratio of the sums (20 / 500), not the mean of each row's ratio.
    EXPECT_EQ(p.Texts("txtPercentual"), (std::vector<std::string>{"4,00", "0,00"}));
    EXPECT_EQ(p.Texts("txtQtd"), (std::vector<std::string>{"2", "1"}));
    EXPECT_EQ(p.Texts("txtLinha"), (std::vector<std::string>{"1", "2", "1"}));
    EXPECT_EQ(p.Texts("txtLinhaGeral"), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(p.Texts("txtChave"), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(p.Texts("txtVenda"), (std::vector<std::string>{"500,00", "-200,00"}));
    EXPECT_EQ(p.Texts("txtTotal"), (std::vector<std::string>{"300,00"}));
}

struct SumCase {
    std::vector<rt::Variant> values;
    std::string sum, count;
};

class SumOfValues : public ::testing::TestWithParam<SumCase> {};

// Numeric text in the regional form is read exactly; other text counts as
// 0; Null is no value to count.
TEST_P(SumOfValues, ReadsNumbersAndRegionalText) {
    const auto& c = GetParam();
    std::vector<Row> rows;
    // The value goes into both fields because txtTotal sums Venda while txtQtdGeral counts
    // Comissao. The constant key keeps all rows in one group.
    for (const auto& v : c.values) rows.push_back({"A", v, v});
    Comissoes layout(rows);
    rpt::Document doc = rpt::Run(layout);
    const rpt::Page p = doc.Page(0);
    EXPECT_EQ(p.Texts("txtTotal"), (std::vector<std::string>{c.sum}));
    EXPECT_EQ(p.Texts("txtQtdGeral"), (std::vector<std::string>{c.count}));
}

// "abc" adds nothing to the sum yet is counted, so the count is 2; Null is left out of both. With
// no rows at all the report footer still prints, with zeros.
INSTANTIATE_TEST_SUITE_P(
    Cases, SumOfValues,
    ::testing::Values(SumCase{{"1.234,56", " 12,5"}, "1.247,06", "2"},
                      SumCase{{0.1, 0.2, rt::Variant(int32_t{3})}, "3,30", "3"},
                      SumCase{{"abc", D("1.5")}, "1,50", "2"},
                      SumCase{{rt::Variant::Null(), D("2")}, "2,00", "1"},
                      SumCase{{}, "0,00", "0"}));

// Page number and page count, the count known only when the page is read.
class Listagem : public rpt::Report {
public:
    explicit Listagem(int rows) : rows_(rows) {
        // An A4 page is 16838 twips high; less 1680 of margins and 300 of footer, 14858 remain.
        // Two details of 5000 fit and a third does not, so five rows give pages of 2, 2 and 1.
        PageSettings.TopMargin = PageSettings.BottomMargin = 840;
        AddSection(rpt::SectionKind::Detail, "Detail", 5000);
        auto& pf = AddSection(rpt::SectionKind::PageFooter, "PageFooter", 300);
        pf.Add<rpt::TextBox>("txtPaginaNumero").Summary = rpt::SummaryType::PageNumber;
        auto& total = pf.Add<rpt::TextBox>("txtPaginaTotal");
        total.Summary = rpt::SummaryType::PageCount;
        total.OutputFormat = "00";
    }
    // Tests before decrementing: with 5 rows, five calls deliver one and the sixth reports the
    // end. The counter is used up by the run.
    void FetchData(bool& eof) override { eof = rows_-- <= 0; }
    int rows_;
};

TEST(Summaries, PageNumberAndPageCount) {
    Listagem layout(5);
    rpt::Document doc = rpt::Run(layout);
    ASSERT_EQ(doc.PageCount(), 3);
    std::vector<std::string> numbers, counts;
    for (const auto& p : doc.Pages()) {
        for (auto& t : p.Texts("txtPaginaNumero")) numbers.push_back(t);
        for (auto& t : p.Texts("txtPaginaTotal")) counts.push_back(t);
    }
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(counts, (std::vector<std::string>{"03", "03", "03"}));
}

} // namespace

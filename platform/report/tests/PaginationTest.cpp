/*
 * Runs small layouts through rpt::Run and checks on which page, and at what height, their sections
 * land. The table-driven test gives section heights and a row count and compares the details
 * counted on each page; the single tests after it look at band tops, clipping, hidden sections,
 * control positions and landscape. Heights are in twips and a band's top is measured from the
 * sheet's edge, so the first band of a page starts at the 840 margin. Each run needs a fresh Bands
 * layout, because its fetch counter is not set back.
 */
#include <gtest/gtest.h>

#include <report/Document.h>

namespace {

// A layout of plain bands: n rows, each section at the height the case
// gives (0: the section is not there).
struct Heights {
    int reportHeader = 0, pageHeader = 0, detail = 0, pageFooter = 0, reportFooter = 0;
};

class Bands : public rpt::Report {
public:
    Bands(const Heights& h, int rows) : rows_(rows) {
        Name = "arBands";
        PageSettings.TopMargin = 840;
        PageSettings.BottomMargin = 840;
        auto add = [&](rpt::SectionKind kind, const char* name, int height) {
            // The label's name is built from the section's, so "Detail" holds "lblDetail"; the
            // tests below look the controls up by these names.
            if (height > 0) AddSection(kind, name, height).Add<rpt::Label>("lbl" + std::string(name));
        };
        add(rpt::SectionKind::ReportHeader, "ReportHeader", h.reportHeader);
        add(rpt::SectionKind::PageHeader, "PageHeader", h.pageHeader);
        add(rpt::SectionKind::Detail, "Detail", h.detail);
        add(rpt::SectionKind::PageFooter, "PageFooter", h.pageFooter);
        add(rpt::SectionKind::ReportFooter, "ReportFooter", h.reportFooter);
    }
    // The flag is true on the first fetch past the last row: with 3 rows, fetches 1 to 3 give
    // false and the fourth gives true.
    void FetchData(bool& eof) override { eof = fetched_++ >= rows_; }

private:
    int rows_;
    int fetched_ = 0;
};

// A page without a detail still adds its 0, so the vector's length is also the page count: {33, 0}
// means two pages, the second with no detail.
std::vector<int> DetailsPerPage(const rpt::Document& doc) {
    std::vector<int> out;
    for (const auto& p : doc.Pages()) out.push_back(p.Bands("Detail"));
    return out;
}

// Gives the first page that holds the section. Page numbers start at 1, so the 0 for a section
// that printed nowhere cannot match an expected page.
int PageOf(const rpt::Document& doc, const char* section) {
    for (const auto& p : doc.Pages())
        if (p.Bands(section) > 0) return p.Number;
    return 0;
}

struct PaginationCase {
    const char* what;
    Heights heights;
    int rows;
    std::vector<int> detailsPerPage;
    int reportFooterPage;  // 0: no report footer in the case
};

// The table's cases run under the name A4/Pagination and the plain tests below under Pagination,
// so a test filter for one does not pick up the other.
class Pagination : public ::testing::TestWithParam<PaginationCase> {};

TEST_P(Pagination, BandsGoWhereThePageHasRoom) {
    const auto& c = GetParam();
    Bands layout(c.heights, c.rows);
    rpt::Document doc = rpt::Run(layout);
    EXPECT_EQ(DetailsPerPage(doc), c.detailsPerPage);
    if (c.reportFooterPage) {
        EXPECT_EQ(PageOf(doc, "ReportFooter"), c.reportFooterPage);
    }
    // The page header heads every page, the report header only the first.
    for (const auto& p : doc.Pages()) {
        if (c.heights.pageHeader) {
            EXPECT_EQ(p.Bands("PageHeader"), 1) << "page " << p.Number;
        }
        // A band too tall for the room left does not take the report header along: with a header
        // of 300 and details of 20000, page 1 keeps the header alone and the details go to pages 2
        // and 3.
        if (c.heights.reportHeader) {
            EXPECT_EQ(p.Bands("ReportHeader"), p.Number == 1 ? 1 : 0);
        }
    }
}

// A4 is 16838 twips high; with 840 at top and bottom 15158 remain.
INSTANTIATE_TEST_SUITE_P(
    A4, Pagination,
    ::testing::Values(
        PaginationCase{"three of 7515: the third does not fit", {0, 0, 7515, 0, 0}, 3, {2, 1}, 0},
        PaginationCase{"three of 5175", {0, 0, 5175, 0, 0}, 3, {2, 1}, 0},
        PaginationCase{"two of 7579 fill the page exactly", {0, 0, 7579, 0, 0}, 2, {2}, 0},
        PaginationCase{"two of 7580 overflow by two twips", {0, 0, 7580, 0, 0}, 2, {1, 1}, 0},
        PaginationCase{"32 items keep the report footer on page 1", {4455, 315, 300, 0, 525}, 32, {32}, 1},
        PaginationCase{"33 items move the footer alone to page 2", {4455, 315, 300, 0, 525}, 33, {33, 0}, 2},
        PaginationCase{"35 items put one on page 2", {4455, 315, 300, 0, 525}, 35, {34, 1}, 2},
        PaginationCase{"a page footer takes its room off every page", {0, 0, 7515, 200, 0}, 2, {1, 1}, 0},
        PaginationCase{"a band taller than a page prints alone", {300, 0, 20000, 0, 0}, 2, {0, 1, 1}, 0}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The headers and 33 details take 4455 + 315 + 33 * 300 = 14670 of the 15158 twips, which leaves
// 488, too little for the footer's 525. With 32 details 788 would be left and the footer would
// stay on page 1.
TEST(Pagination, TheFooterMovedToPage2LiesUnderThePageHeader) {
    Bands layout({4455, 315, 300, 0, 525}, 33);
    rpt::Document doc = rpt::Run(layout);
    ASSERT_EQ(doc.PageCount(), 2);
    EXPECT_EQ(doc.Page(0).BandTops("ReportHeader"), std::vector<int>{840});
    EXPECT_EQ(doc.Page(0).BandTops("PageHeader"), std::vector<int>{840 + 4455});
    EXPECT_EQ(doc.Page(1).BandTops("PageHeader"), std::vector<int>{840});
    // The report header is not repeated, so on page 2 only the page header's 315 lies between the
    // margin and the footer.
    EXPECT_EQ(doc.Page(1).BandTops("ReportFooter"), std::vector<int>{840 + 315});
}

TEST(Pagination, TheClippedBandLeavesOutWhatLiesBelowThePage) {
    Bands layout({0, 0, 20000, 0, 0}, 1);
    auto& deep = layout.Sections("Detail").Add<rpt::Label>("lblDeep");
    // The band starts at 840, so this label would start at 16840, past the sheet's 16838. The
    // label made by the constructor keeps its default position and still prints.
    deep.Top = 16000;
    rpt::Document doc = rpt::Run(layout);
    ASSERT_EQ(doc.PageCount(), 1);
    EXPECT_EQ(doc.Page(0).Texts("lblDetail").size(), 1u);
    EXPECT_TRUE(doc.Page(0).Texts("lblDeep").empty());
}

// Hidden and zero-height sections take no room: two details of 7579 still
// share the page.
class HiddenBand : public Bands {
public:
    // Two details of 7579 take exactly 15158, so any room given to the header's 2000 would push
    // the second detail to page 2.
    HiddenBand(bool hideInFormat) : Bands({0, 2000, 7579, 0, 0}, 2), hideInFormat_(hideInFormat) {
        AddSection(rpt::SectionKind::PageFooter, "PageFooter", 0).Add<rpt::Label>("lblFrame");
        if (!hideInFormat) Sections("PageHeader").Visible = false;
    }
    // The height is set to 0 while the run is under way, so the room a section takes has to be
    // worked out after its Format, not before.
    void Format(rpt::Section& s) override {
        if (hideInFormat_ && s.Name == "PageHeader") s.Height = 0;
    }

private:
    bool hideInFormat_;
};

TEST(Pagination, HiddenOrZeroHeightSectionsTakeNoRoom) {
    for (bool inFormat : {false, true}) {
        HiddenBand layout(inFormat);
        rpt::Document doc = rpt::Run(layout);
        ASSERT_EQ(doc.PageCount(), 1) << inFormat;
        // The inner parentheses keep the macro from splitting the braced list at its comma.
        EXPECT_EQ(doc.Page(0).BandTops("Detail"), (std::vector<int>{840, 840 + 7579}));
        EXPECT_TRUE(doc.Page(0).Texts("lblPageHeader").empty());
        EXPECT_TRUE(doc.Page(0).Texts("lblFrame").empty());
    }
}

// A header of 300 twips whose frame controls were left below its height.
class Frame : public rpt::Report {
public:
    Frame() {
        PageSettings.LeftMargin = 840;
        PageSettings.TopMargin = 840;
        auto& h = AddSection(rpt::SectionKind::PageHeader, "PageHeader", 300);
        auto at = [&](const char* name, int top) -> rpt::Label& {
            auto& l = h.Add<rpt::Label>(name);
            l.Caption = name;
            l.Left = 100;
            l.Top = top;
            l.Height = 200;
            return l;
        };
        at("lblInside", 0);
        // The edge cases sit around the header's height of 300: a top of 299 still prints although
        // most of the label hangs below, while a top of 300 already counts as below.
        at("lblAcrossTheEdge", 299);
        at("lblAtTheEdge", 300);
        at("lblBelow", 1000);
        at("lblHidden", 50).Visible = false;
        auto& rule = h.Add<rpt::Line>("lnBelow");
        // Both ends lie at 400, so the whole line is under the section.
        rule.Y1 = rule.Y2 = 400;
        rule.X2 = 5000;
        auto& top = h.Add<rpt::Line>("lnTop");
        top.X2 = 5000;
        auto& box = h.Add<rpt::Shape>("shpBox");
        box.Top = 10;
        box.Width = box.Height = 100;
        AddSection(rpt::SectionKind::Detail, "Detail", 0);
    }
};

TEST(Pagination, ControlsWhollyBelowTheirSectionDoNotPrint) {
    Frame layout;
    rpt::Document doc = rpt::Run(layout);
    ASSERT_EQ(doc.PageCount(), 1);
    std::vector<std::string> printed;
    for (const auto& it : doc.Page(0).Items) printed.push_back(it.Control);
    // Items come in the order the controls were added, which the indexes 0 and 3 below rely on.
    EXPECT_EQ(printed, (std::vector<std::string>{"lblInside", "lblAcrossTheEdge", "lnTop", "shpBox"}));
    const auto& inside = doc.Page(0).Items[0];
    // Positions on the page include the margins: 840 + 100 from the left, 840 + 0 from the top.
    EXPECT_EQ(inside.Left, 940);
    EXPECT_EQ(inside.Top, 840);
    EXPECT_EQ(doc.Page(0).Items[3].Kind, rpt::ItemKind::Box);
}

TEST(Pagination, LandscapeTurnsTheSheet) {
    Bands layout({0, 0, 5000, 0, 0}, 3);
    layout.PageSettings.Orientation = rpt::Orientation::Landscape;
    rpt::Document doc = rpt::Run(layout);
    // 11906 - 1680 leaves room for two bands of 5000.
    EXPECT_EQ(DetailsPerPage(doc), (std::vector<int>{2, 1}));
    EXPECT_EQ(doc.Page(0).Width, 16838);
    EXPECT_EQ(doc.Page(0).Height, 11906);
}

} // namespace

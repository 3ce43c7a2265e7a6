#include <gtest/gtest.h>

#include <report/Document.h>

namespace {

// Rows of one key each, under an outer group that is keyed or not.
class Grouped : public rpt::Report {
public:
    Grouped(std::vector<int> keys, bool keyed) : keys_(std::move(keys)) {
        auto& h = AddGroup("ghGrupo", "gfGrupo", keyed ? "Grupo" : "");
        h.Height = 300;
        h.Add<rpt::TextBox>("txtCabecalho").DataField = "Grupo";
        auto& f = Sections("gfGrupo");
        f.Height = 300;
        f.Add<rpt::TextBox>("txtRodape").DataField = "Grupo";
        AddSection(rpt::SectionKind::Detail, "Detail", 300).Add<rpt::TextBox>("txtLinha").DataField = "Grupo";
    }
    void DataInitialize() override { Fields.Add("Grupo"); }
    void FetchData(bool& eof) override {
        if (next_ >= keys_.size()) return;
        Fields["Grupo"].Value = keys_[next_++];
        eof = false;
    }

private:
    std::vector<int> keys_;
    std::size_t next_ = 0;
};

struct GroupCase {
    std::vector<int> keys;
    bool keyed;
    std::vector<std::string> headers, footers;
};

class Groups : public ::testing::TestWithParam<GroupCase> {};

// A keyed group starts whenever its key's text changes (rows are not
// sorted); its footer shows the fields of the last band printed.
TEST_P(Groups, StartWhenTheKeyChanges) {
    const auto& c = GetParam();
    Grouped layout(c.keys, c.keyed);
    rpt::Document doc = rpt::Run(layout);
    ASSERT_EQ(doc.PageCount(), 1);
    EXPECT_EQ(doc.Page(0).Texts("txtCabecalho"), c.headers);
    EXPECT_EQ(doc.Page(0).Texts("txtRodape"), c.footers);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Groups,
    ::testing::Values(GroupCase{{6, 9, 6}, true, {"6", "9", "6"}, {"6", "9", "6"}},
                      GroupCase{{6, 6, 9}, true, {"6", "9"}, {"6", "9"}},
                      GroupCase{{}, true, {}, {}},
                      GroupCase{{6, 9}, false, {"6"}, {"9"}},
                      GroupCase{{}, false, {""}, {""}}));

} // namespace

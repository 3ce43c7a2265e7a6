/*
 * Follows a report through its stages and checks their order, what happens when one of them fails,
 * and how field values reach the text boxes. The test layouts override the stage methods, and
 * rpt::Run calls these; the tests then read a log, the reported errors or the printed texts. One
 * rule runs through the layouts here: a FetchData that leaves the eof flag alone ends the data,
 * and one that sets it to false delivers a row. The last tests leave the run out and try the field
 * list and the output formats directly.
 */
#include <gtest/gtest.h>
#include <algorithm>

#include <report/Document.h>
#include <rt/Date.h>
#include <rt/Error.h>

namespace {

// Logs every stage it is asked to run; its rows are names.
class Logged : public rpt::Report {
public:
    // The log belongs to the caller and is written to until Terminate, so it must outlive the
    // layout.
    explicit Logged(std::vector<std::string> rows, std::vector<std::string>* log)
        : rows_(std::move(rows)), log_(log) {
        Name = "arLogged";
        AddSection(rpt::SectionKind::ReportHeader, "ReportHeader", 300);
        AddSection(rpt::SectionKind::PageHeader, "PageHeader", 300);
        auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 300);
        d.Add<rpt::TextBox>("txtNome").DataField = "Nome";
        AddSection(rpt::SectionKind::PageFooter, "PageFooter", 300);
        AddSection(rpt::SectionKind::ReportFooter, "ReportFooter", 300);
    }
    void Initialize() override { log_->push_back("Initialize"); }
    void DataInitialize() override {
        log_->push_back("DataInitialize");
        Fields.Add("Nome");
        // Starting the cursor here, and not in the constructor, lets the same object deliver its
        // rows again on a second run.
        cursor_ = 1;
    }
    void ReportStart() override { log_->push_back("ReportStart"); }
    void FetchData(bool& eof) override {
        log_->push_back("FetchData");
        // Rows count from 1. With two rows the third fetch finds the cursor at 3 and returns with
        // the flag untouched.
        if (cursor_ > static_cast<int>(rows_.size())) return;
        Fields["Nome"].Value = rows_[cursor_ - 1];
        eof = false;
        ++cursor_;
    }
    void Format(rpt::Section& s) override { log_->push_back("Format " + s.Name); }
    void ReportEnd() override { log_->push_back("ReportEnd"); }
    void Terminate() override { log_->push_back("Terminate"); }

private:
    std::vector<std::string> rows_;
    std::vector<std::string>* log_;
    int cursor_ = 0;
};

TEST(Stages, RunInOrderWithOneFetchMoreThanRows) {
    // The log stands outside the block because Terminate is written only when the layout is
    // released at the block's end; the comparison has to come after that.
    std::vector<std::string> log;
    {
        auto layout = rpt::New<Logged>(std::vector<std::string>{"Ana", "Bia"}, &log);
        rpt::Document doc = rpt::Run(*layout);
        EXPECT_EQ(doc.Page(0).Texts("txtNome"), (std::vector<std::string>{"Ana", "Bia"}));
    }
    // The report and page headers are formatted before the first fetch, so no row's values are
    // there for them yet. The page footer comes after the report footer, when the page is closed.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "Initialize", "DataInitialize", "ReportStart", "Format ReportHeader", "Format PageHeader",
                       "FetchData", "Format Detail", "FetchData", "Format Detail", "FetchData",
                       "Format ReportFooter", "Format PageFooter", "ReportEnd", "Terminate"}));
}

// Two runs of one object repeat the data stages but not Initialize. The explicit Release followed
// by the reset must still give a single Terminate.
TEST(Stages, InitializeRunsOncePerObjectAndTerminateOnceOnRelease) {
    std::vector<std::string> log;
    auto layout = rpt::New<Logged>(std::vector<std::string>{}, &log);
    rpt::Run(*layout);
    rpt::Run(*layout);
    layout->Release();
    layout.reset();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Initialize"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Terminate"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "DataInitialize"), 2);
}

TEST(Stages, AnEmptyCollectionPrintsHeadersAndFootersWithNoDetail) {
    std::vector<std::string> log;
    Logged layout({}, &log);
    rpt::Document doc = rpt::Run(layout);
    ASSERT_EQ(doc.PageCount(), 1);
    const auto& p = doc.Page(0);
    EXPECT_EQ(p.Bands("Detail"), 0);
    for (const char* s : {"ReportHeader", "PageHeader", "PageFooter", "ReportFooter"}) EXPECT_EQ(p.Bands(s), 1) << s;
}

// A layout that answers no fetch prints its detail once; one that reports
// the end at once prints none.
class NoFetch : public rpt::Report {
public:
    // FetchData is not overridden here, which is a different case from an override that does
    // nothing: the first prints one detail, the second none.
    NoFetch() { AddSection(rpt::SectionKind::Detail, "Detail", 300); }
};
class EndsAtOnce : public NoFetch {
public:
    void FetchData(bool&) override {}
};

TEST(Stages, DetailPrintsOnceWithoutAFetchOfItsOwnAndNotAtAnImmediateEnd) {
    NoFetch once;
    EXPECT_EQ(rpt::Run(once).Page(0).Bands("Detail"), 1);
    EndsAtOnce none;
    EXPECT_EQ(rpt::Run(none).Page(0).Bands("Detail"), 0);
}

// Fetches that fail: the flag counts as it stood when the handler failed.
class Failing : public rpt::Report {
public:
    // The first fetch delivers row 1 and the second raises. markFirst decides whether the second
    // has set its value and cleared the flag before it raises; failFormatOf names the section
    // whose Format raises as well.
    Failing(bool markFirst, const char* failFormatOf) : markFirst_(markFirst), failFormatOf_(failFormatOf) {
        Name = "arFalha";
        AddSection(rpt::SectionKind::Detail, "Detail", 300).Add<rpt::TextBox>("txtLinha").DataField = "Linha";
        AddSection(rpt::SectionKind::ReportFooter, "ReportFooter", 300);
        Fields.Add("Linha");
    }
    void FetchData(bool& eof) override {
        ++fetches_;
        if (fetches_ == 1) {
            Fields["Linha"].Value = 1;
            eof = false;
            return;
        }
        if (fetches_ == 2) {
            // With markFirst the row counts in spite of the error, so "1" and "2" print and a
            // third fetch ends the data. Without it the flag is as it came in, and the data ends
            // after "1".
            if (markFirst_) {
                Fields["Linha"].Value = 2;
                eof = false;
            }
            rt::Raise(rt::errnum::DivisionByZero);
        }
    }
    void Format(rpt::Section& s) override {
        // This raises on every Format of the named section, yet the section still prints: the case
        // that fails "Detail" expects the line "1".
        if (s.Name == failFormatOf_) rt::Raise(rt::errnum::TypeMismatch);
    }

    int fetches_ = 0;

private:
    bool markFirst_;
    std::string failFormatOf_;
};

struct FailureCase {
    bool markFirst;
    const char* failFormatOf;
    std::vector<std::string> lines;
    std::vector<std::string> origins;
};

class StageFailures : public ::testing::TestWithParam<FailureCase> {
protected:
    void SetUp() override {
        // The reporter is shared by all runs and this one holds a pointer to the fixture, so
        // TearDown has to take it out before the fixture is destroyed. It keeps origin and number,
        // as in "arFalha - Detail_Format 13", and drops the message.
        rpt::SetErrorReporter([this](const std::string& origin, int number, const std::string&) {
            origins.push_back(origin + " " + std::to_string(number));
        });
    }
    void TearDown() override { rpt::SetErrorReporter(nullptr); }
    std::vector<std::string> origins;
};

TEST_P(StageFailures, AreReportedAndTheRunGoesOn) {
    const auto& c = GetParam();
    Failing layout(c.markFirst, c.failFormatOf);
    rpt::Document doc = rpt::Run(layout);
    EXPECT_EQ(doc.Page(0).Texts("txtLinha"), c.lines);
    // The report footer shows that the run reached its end after the errors instead of stopping at
    // them.
    EXPECT_EQ(doc.Page(0).Bands("ReportFooter"), 1);
    EXPECT_EQ(origins, c.origins);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StageFailures,
    ::testing::Values(
        FailureCase{true, "", {"1", "2"}, {"arFalha - ActiveReport_FetchData 11"}},
        FailureCase{false, "", {"1"}, {"arFalha - ActiveReport_FetchData 11"}},
        FailureCase{false, "Detail", {"1"},
                    {"arFalha - Detail_Format 13", "arFalha - ActiveReport_FetchData 11"}}));

// Unbound fields.
class Bound : public rpt::Report {
public:
    Bound() {
        auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 300);
        // The letter case differs on purpose between the declaration, the binding here and the
        // assignment in FetchData; all three must meet in one field.
        d.Add<rpt::TextBox>("txtFornecedor").DataField = "Nomefornecedor";
        d.Add<rpt::TextBox>("txtCidade").DataField = "CidadeFor";
        // No field of this name is declared. A binding to it does not stop the run, while asking
        // the field list for an unknown name raises.
        d.Add<rpt::TextBox>("txtSemCampo").DataField = "NaoDeclarado";
    }
    void DataInitialize() override {
        Fields.Add("NomeFornecedor");
        Fields.Add("CidadeFor");
    }
    void FetchData(bool& eof) override {
        if (++row_ > 3) return;
        Fields["NOMEFORNECEDOR"].Value = "Fornecedor " + std::to_string(row_);
        // Only row 1 sets the city. Rows 2 and 3 print "Curitiba" again because a fetch does not
        // clear the fields.
        if (row_ == 1) Fields["cidadefor"].Value = "Curitiba";
        eof = false;
    }

private:
    int row_ = 0;
};

TEST(Fields, AreFoundByAnyCaseAndKeepTheirValueUntilSetAgain) {
    Bound layout;
    rpt::Document doc = rpt::Run(layout);
    const auto& p = doc.Page(0);
    EXPECT_EQ(p.Texts("txtFornecedor"),
              (std::vector<std::string>{"Fornecedor 1", "Fornecedor 2", "Fornecedor 3"}));
    EXPECT_EQ(p.Texts("txtCidade"), (std::vector<std::string>{"Curitiba", "Curitiba", "Curitiba"}));
    EXPECT_EQ(p.Texts("txtSemCampo"), (std::vector<std::string>{"", "", ""}));
}

TEST(Fields, AnUndeclaredNameRaises9AndDeclaringAgainKeepsTheValue) {
    rpt::FieldList fields;
    fields.Add("Quantidade").Value = 5;
    // Declaring the name again in another case must neither add a second field nor reset the 5.
    fields.Add("QUANTIDADE");
    EXPECT_EQ(fields.Count(), 1u);
    EXPECT_EQ(fields["quantidade"].Value.ToString(), "5");
    try {
        fields["Quantia"];
        ADD_FAILURE() << "no error raised";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.Number(), rt::errnum::SubscriptOutOfRange);
    }
}

struct FormatCase {
    rt::Variant value;
    const char* format;
    const char* printed;
};

class OutputFormat : public ::testing::TestWithParam<FormatCase> {};

// Number formats print with a point for thousands and a comma for decimals: 1234567.891 gives
// 1.234.567,89. Text that only looks like a number, such as "1.234,56", passes a number format
// unchanged. An @ mask is filled from the right, so seven digits in eight places leave a leading
// space: " 1.234-567".
TEST_P(OutputFormat, ShapesNumbersAndMasksTextOnly) {
    rpt::TextBox t("txt");
    t.Value = GetParam().value;
    t.OutputFormat = GetParam().format;
    EXPECT_EQ(t.Text(), GetParam().printed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutputFormat,
    ::testing::Values(FormatCase{1234567.891, "##,###,##0.00", "1.234.567,89"},
                      FormatCase{0.125, "0.00%", "12,50%"}, FormatCase{42, "000000", "000042"},
                      FormatCase{rt::Variant("1.234,56"), "##,###,##0.00", "1.234,56"},
                      FormatCase{rt::Variant("12345678000199"), "@@.@@@.@@@/@@@@-@@", "12.345.678/0001-99"},
                      FormatCase{rt::Variant::Null(), "##0.00", ""}, FormatCase{7, "", "7"},
                      FormatCase{rt::DateSerial(2025, 3, 5), "dd/mm/yyyy", "05/03/2025"},
                      FormatCase{rt::DateSerial(2025, 3, 5), "mmmm", "março"},
                      FormatCase{rt::Variant("88010000"), "@@.@@@-@@@", "88.010-000"},
                      FormatCase{rt::Variant("1234567"), "@@.@@@-@@@", " 1.234-567"},
                      FormatCase{rt::Variant("abc"), "0.00", "abc"}));

} // namespace

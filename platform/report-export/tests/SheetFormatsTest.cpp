// The report's number formats as the spreadsheet writes them, by their parts:
// each case is one printed value, written to a workbook and read back by
// openpyxl, and the same document exported as text shows what the report
// printed; the cell holds that value under the sheet's form of the format.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include <report/Report.h>
#include <reportexport/Export.h>
#include <rt/Date.h>
#include <rt/Decimal.h>

#include "Comando.h"

namespace fs = std::filesystem;

namespace {

// The cases below fill these fields by position, so a new field or another order must be followed
// there. The name serves twice, as the file name of both exports and as the test's name, so it has
// to be unique and made of letters, digits and underscores only.
struct FormatCase {
    const char* name;
    const char* format;        // the layout's OutputFormat
    rt::Variant value;
    const char* shown;         // what the printed page (and the text export) shows
    // A whole number is expected back as int and one with decimals as float: -2 gives "int|-2",
    // 0.25 gives "float|0.25".
    const char* cell;          // openpyxl's "type|value"
    const char* sheetFormat;   // the cell's number format
};

// One detail line: the value in a box of the case's format.
class arFormato : public rpt::Report {
public:
    explicit arFormato(const FormatCase& c) : case_(c) {
        Name = "arFormato";
        Caption = "Formatos";
        auto& d = AddSection(rpt::SectionKind::Detail, "Detail", 300);
        auto& t = d.Add<rpt::TextBox>("txtValor");
        t.DataField = "Valor";
        t.Width = 3000;
        t.Height = 250;
        t.OutputFormat = c.format;
    }
    // Fields must hold "Valor" before FetchData looks it up, and done_ is cleared so that a layout
    // run again delivers its row again.
    void DataInitialize() override {
        Fields.Add("Valor");
        done_ = false;
    }
    // Delivers one row. The first call clears eof; the second returns with eof as the caller set
    // it, which ends the data.
    void FetchData(bool& eof) override {
        if (done_) return;
        done_ = true;
        Fields["Valor"].Value = case_.value;
        eof = false;
    }

private:
    // A reference, not a copy: the case must outlive the layout, as the test's parameter does.
    const FormatCase& case_;
    bool done_ = false;
};

using exporta::testing::Output;

// Only the ends are stripped: "  25%\r\n" has its first kept character at 2 and its last at 4, so
// three characters, "25%", remain. Text of nothing but these characters gives an empty string. A
// case therefore cannot check blanks at the ends of a value.
std::string Trimmed(std::string s) {
    const auto first = s.find_first_not_of(" \r\n\f");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \r\n\f") - first + 1);
}

// GoogleTest finds this by the argument's namespace, so it must stay in the one that holds
// FormatCase; a parameter is then shown by its format instead of its raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << '"' << c.format << '"'; }

// Parsing decimal text keeps figures such as 1234567.891 from passing through a binary double
// first.
rt::Variant Number(const char* text) { return rt::Variant(rt::Decimal::Parse(text)); }

class SheetFormats : public ::testing::TestWithParam<FormatCase> {
protected:
    static void SetUpTestSuite() {
        // The process id keeps test processes that run at the same time out of each other's files.
        dir_ = fs::temp_directory_path() / ("report_export_formats_" + std::to_string(getpid()));
        fs::create_directories(dir_);
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }
    static inline fs::path dir_;
};

TEST_P(SheetFormats, TheCellKeepsTheValueUnderTheSheetsFormOfTheFormat) {
    const FormatCase& c = GetParam();
    arFormato layout(c);
    const rpt::Document doc = rpt::Run(layout);
    const fs::path sheet = dir_ / (std::string(c.name) + ".xlsx"), text = dir_ / (std::string(c.name) + ".txt");
    // Both exports come from the one document, so a difference between text and cell cannot come
    // from two runs.
    rpt::Exporta(doc, rpt::FormatoExportacao::Planilha, sheet);
    rpt::Exporta(doc, rpt::FormatoExportacao::Texto, text);

    std::ifstream in(text, std::ios::binary);
    std::stringstream printed;
    printed << in.rdbuf();
    // EXPECT, not ASSERT, so the cell is still checked when the printed text is wrong.
    EXPECT_EQ(Trimmed(printed.str()), c.shown);

    const std::string cells =
        Trimmed(Output("/usr/bin/python3 " EXPORT_TEST_DIR "/le_planilha.py '" + sheet.string() + "'"));
    // The script's whole trimmed output is compared, so anything it prints beyond this one cell
    // fails the case as well.
    EXPECT_EQ(cells, std::string("Formatos|1|1|") + c.cell + "|" + c.sheetFormat);
}

// Where the format rounds, shown is rounded but the cell keeps every digit: 3.14159 under "0.000"
// prints 3,142 and is stored as 3.14159. An empty negative section is expected in the sheet as the
// first section with a minus sign, as "#,##0.00;;" becoming "#,##0.00;-#,##0.00;" shows.
INSTANTIATE_TEST_SUITE_P(
    Formats, SheetFormats,
    ::testing::Values(
        FormatCase{"moeda", "R$ #,##0.00", Number("1234.5"), "R$ 1.234,50", "float|1234.5", "\"R$ \"#,##0.00"},
        FormatCase{"milhar", "#,##0.00", Number("1234567.891"), "1.234.567,89", "float|1234567.891", "#,##0.00"},
        FormatCase{"milhar_longo", "##,###,##0.00", Number("-0.5"), "-0,50", "float|-0.5", "#,##0.00"},
        FormatCase{"tres_casas", "0.000", Number("3.14159"), "3,142", "float|3.14159", "0.000"},
        FormatCase{"negativo", "#,##0.00;-#,##0.00", Number("-1234.5"), "-1.234,50", "float|-1234.5",
                   "#,##0.00;-#,##0.00"},
        FormatCase{"negativo_parenteses", "R$ #,##0.00;(R$ #,##0.00)", Number("-2"), "(R$ 2,00)", "int|-2",
                   "\"R$ \"#,##0.00;\"(R$ \"#,##0.00)"},
        FormatCase{"secao_vazia", "#,##0.00;;\"zero\"", Number("0"), "zero", "int|0", "#,##0.00;-#,##0.00;\"zero\""},
        FormatCase{"percentual", "0%", Number("0.25"), "25%", "float|0.25", "0%"},
        FormatCase{"sufixo", "#,##0.000 \"kg\"", Number("12.5"), "12,500 kg", "float|12.5", "#,##0.000\" kg\""},
        FormatCase{"sem_inteiros", "#.00", Number("0.5"), ",50", "float|0.5", "#.00"},
        FormatCase{"nomeado", "Standard", Number("1234.5"), "1.234,50", "float|1234.5", "#,##0.00"},
        FormatCase{"data", "dd/mm/yyyy", rt::Variant(rt::DateSerial(2025, 3, 5)), "05/03/2025",
                   "date|05/03/2025", "dd/mm/yyyy"},
        FormatCase{"zeros", "000000", Number("123"), "000123", "int|123", "000000"},
        FormatCase{"texto", "", rt::Variant(std::string("000123 Açaí")), "000123 Açaí", "str|000123 Açaí", "General"}),
    [](const ::testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

} // namespace

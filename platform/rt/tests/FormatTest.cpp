/*
 * Checks how a value and a mask become text, mainly through three tables that share one
 * parameterized test. A row holds the value, the mask, the regional setting and the expected text;
 * the test installs the setting, formats and compares. The separate tests after the tables cover
 * what a row cannot express: very long output, raised errors, appending to a string and reading a
 * formatted amount back. Those tests install no regional setting and expect the Brazilian
 * separators, so they depend on the default one.
 */
#include <rt/Convert.h>
#include <rt/Format.h>
#include <rt/Locale.h>

#include <rt/testing/ErrorNumber.h>

#include <limits>

#include <gtest/gtest.h>

using rt::Currency;
using rt::Variant;

namespace {

// A plain tag for the tables; the test body turns it into a real locale while it runs.
enum class Region { PtBR, EnUS };

// One row of a table. The mask and the text are bare pointers, so they must point to string
// literals or to something else that outlives the test run.
struct FormatCase {
    Variant value;
    const char* mask;
    Region region;
    const char* text;
};

// GoogleTest finds this by argument lookup and prints the row with it; otherwise a failing case
// would be shown as raw bytes.
std::ostream& operator<<(std::ostream& os, const FormatCase& c) {
    return os << '"' << c.mask << "\" -> \"" << c.text << '"';
}

class FormatMask : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatMask, GivesTheText) {
    const auto& c = GetParam();
    // The setting has to be in place before Format runs, and it ends with the test body, so a row
    // does not pass its region on to the next.
    rt::ScopedLocale locale(c.region == Region::PtBR ? rt::Locale::PtBR() : rt::Locale::EnUS());
    EXPECT_EQ(rt::Format(c.value, c.mask), c.text);
}

constexpr auto BR = Region::PtBR;
constexpr auto US = Region::EnUS;

// Rounding follows the decimal digits a number shows, half away from zero: 2.675 gives 2,68
// although the double lies just below it. The sign is settled before rounding, so -0.004 gives
// -0,00, or (0,00) when the mask has a negative section. A comma after the last digit place
// divides by a thousand: 1234567 gives 1.235. Null without a section of its own gives empty text,
// while an empty Variant counts as 0. Text is read as a number where possible, as 1.234,5 is, and
// otherwise passes through, as abc does.
INSTANTIATE_TEST_SUITE_P(
    Numbers, FormatMask,
    ::testing::Values(
        FormatCase{Variant(1234567.891), "##,###,##0.00", BR, "1.234.567,89"},
        FormatCase{Variant(1234567.891), "##,###,##0.00", US, "1,234,567.89"},
        FormatCase{Variant(0.5), "##,###,##0.00", BR, "0,50"},
        FormatCase{Variant(-1234.5), "##,###,##0.00", BR, "-1.234,50"},
        FormatCase{Variant(2.675), "##,###,##0.00", BR, "2,68"},
        FormatCase{Variant(999.995), "##,###,##0.00", BR, "1.000,00"},
        FormatCase{Variant(-0.004), "##,###,##0.00", BR, "-0,00"},
        FormatCase{Variant(-0.004), "#,##0.00;(#,##0.00)", BR, "(0,00)"},
        FormatCase{Variant(0.125), "##,###,##0.00", BR, "0,13"},
        FormatCase{Variant(-0.125), "##,###,##0.00", BR, "-0,13"},
        FormatCase{Variant(2.1235), "##,###,##0.000", BR, "2,124"},
        FormatCase{Variant(1.99951), "##,###,##0.000", BR, "2,000"},
        FormatCase{Variant(Currency::FromRaw(123456789)), "##,###,##0.0000", BR, "12.345,6789"},
        FormatCase{Variant(Currency::FromRaw(-5)), "##,###,##0.000", BR, "-0,001"},
        FormatCase{Variant(1234567.4), "###,##0", BR, "1.234.567"},
        FormatCase{Variant(0.4), "###,##0", BR, "0"},
        FormatCase{Variant(2.5), "###,##0", BR, "3"},
        FormatCase{Variant(1234.5), "#######0.0000000", BR, "1234,5000000"},
        FormatCase{Variant(1234.5), "#######0.0000000", US, "1234.5000000"},
        FormatCase{Variant(-0.1), "#######0.0000000", BR, "-0,1000000"},
        FormatCase{Variant(123456789012.5), "#######0.0000000", BR, "123456789012,5000000"},
        FormatCase{Variant(int32_t{123}), "0000000000", BR, "0000000123"},
        FormatCase{Variant(int32_t{-1}), "00#", BR, "-001"},
        FormatCase{Variant(int32_t{7}), "00#", BR, "007"},
        FormatCase{Variant(int32_t{12345}), "00#", BR, "12345"},
        FormatCase{Variant(1234.5678), "#,###0.000;(#,###0.000)", BR, "1.234,568"},
        FormatCase{Variant(-1234.5678), "#,###0.000;(#,###0.000)", BR, "(1.234,568)"},
        FormatCase{Variant(0.0), "#,##0.00;(#,##0.00);\"zero\"", BR, "zero"},
        FormatCase{Variant::Null(), "#,##0.00;(#,##0.00);0;\"nulo\"", BR, "nulo"},
        FormatCase{Variant::Null(), "##,###,##0.00", BR, ""},
        FormatCase{Variant(), "##,###,##0.00", BR, "0,00"},
        FormatCase{Variant("1.234,5"), "##,###,##0.00", BR, "1.234,50"},
        FormatCase{Variant("abc"), "##,###,##0.00", BR, "abc"},
        FormatCase{Variant(0.256), "0.0%", BR, "25,6%"},
        FormatCase{Variant(0.0), "0.00%", BR, "0,00%"},
        FormatCase{Variant(0.0), "#,##0.0%", BR, "0,0%"},
        FormatCase{Variant(5.0), "#.##", BR, "5,"},
        FormatCase{Variant(0.5), "#.##", BR, ",5"},
        FormatCase{Variant(1.5), "0.0#", BR, "1,5"},
        FormatCase{Variant(1.256), "0.0#", BR, "1,26"},
        FormatCase{Variant(1234.5), "R$ #,##0.00", BR, "R$ 1.234,50"},
        FormatCase{Variant(1234.5), "0.00E+00", BR, "1,23E+03"},
        FormatCase{Variant(0.000123), "0.00E+00", BR, "1,23E-04"},
        FormatCase{Variant(1234567.0), "#,##0,", BR, "1.235"},
        FormatCase{Variant(rt::Decimal::Parse("12345678901234567.125")), "#,##0.00", BR, "12.345.678.901.234.567,13"},
        FormatCase{Variant(true), "0", BR, "-1"},
        FormatCase{Variant(12345678901.0), "000\\.000\\.000-00", BR, "123.456.789-01"},
        FormatCase{Variant("191"), "000\\.000\\.000-00", BR, "000.000.001-91"},
        FormatCase{Variant(int32_t{42}), "######000000", BR, "000042"},
        FormatCase{Variant(12345678.0), "######000000", BR, "12345678"},
        FormatCase{Variant(1234.5), "0.00", BR, "1234,50"},
        FormatCase{Variant(1234.5), "Standard", BR, "1.234,50"},
        FormatCase{Variant(1234.5), "Fixed", US, "1234.50"},
        FormatCase{Variant(0.5), "Percent", BR, "50,00%"}));

// Day, month, hour, minute and second all differ, so mixed-up fields show. Four of them have one
// digit, which tells padded masks from unpadded ones: 05/03 against 5/3.
const rt::Date kMoment = rt::DateFromParts(2024, 3, 5, 14, 7, 9);

// The same mm means the month beside dd or yyyy and the minutes after hh, so "dd/mm/yyyy hh:mm"
// gives 03 and then 07. The mask sets the order of the fields and the region supplies the names.
// AM/PM turns 14 into 2. Text that is a date is read first, and text that is not, such as
// 31/02/2024, comes back unchanged. A plain number is taken as a day count.
INSTANTIATE_TEST_SUITE_P(
    Dates, FormatMask,
    ::testing::Values(FormatCase{Variant(kMoment), "dd/mm/yyyy", BR, "05/03/2024"},
                      FormatCase{Variant(kMoment), "dd/MM/yyyy", BR, "05/03/2024"},
                      FormatCase{Variant(kMoment), "yyyy-mm-dd", BR, "2024-03-05"},
                      FormatCase{Variant(kMoment), "yyyymmdd", BR, "20240305"},
                      FormatCase{Variant(kMoment), "mm/yyyy", BR, "03/2024"},
                      FormatCase{Variant(kMoment), "mmmm", BR, "março"},
                      FormatCase{Variant(kMoment), "mmmm", US, "March"},
                      FormatCase{Variant(kMoment), "mmm", BR, "mar"},
                      FormatCase{Variant(kMoment), "hh:mm:ss", BR, "14:07:09"},
                      FormatCase{Variant(kMoment), "hh:mm", BR, "14:07"},
                      FormatCase{Variant(kMoment), "dd/mm/yyyy hh:mm", BR, "05/03/2024 14:07"},
                      FormatCase{Variant(kMoment), "h:mm AM/PM", BR, "2:07 PM"},
                      FormatCase{Variant(kMoment), "dddd", BR, "terça-feira"},
                      FormatCase{Variant(kMoment), "d/m/yy", BR, "5/3/24"},
                      FormatCase{Variant(kMoment), "dd/mm/yyyy", US, "05/03/2024"},
                      FormatCase{Variant(kMoment), "Long Date", BR, "terça-feira, 5 de março de 2024"},
                      FormatCase{Variant(kMoment), "Short Date", BR, "05/03/2024"},
                      FormatCase{Variant("05/03/2024"), "yyyy-mm-dd", BR, "2024-03-05"},
                      FormatCase{Variant("31/02/2024"), "yyyy-mm-dd", BR, "31/02/2024"},
                      FormatCase{Variant("00:00:00"), "dd/mm/yyyy", BR, "30/12/1899"},
                      FormatCase{Variant(rt::Date(0.0)), "hh:mm:ss", BR, "00:00:00"},
                      FormatCase{Variant::Null(), "dd/mm/yyyy", BR, ""},
                      FormatCase{Variant(45356.0), "dd/mm/yyyy", BR, "05/03/2024"}));

// Places are filled from the right, so 11 characters in 12 places leave a blank at the left; a
// leading ! fills from the left instead. Surplus characters are kept and go to the end where
// filling stops: 12345 under @-@ gives 1234-5, and under !@-@ gives 1-2345. An unused @ leaves a
// space, an unused & leaves nothing. Width is counted in characters, not bytes: ação takes six
// bytes in UTF-8 but still gets two spaces in six places.
INSTANTIATE_TEST_SUITE_P(
    Texts, FormatMask,
    ::testing::Values(FormatCase{Variant("12345678901"), "(@@@)@@@@@-@@@@", BR, "( 12)34567-8901"},
                      FormatCase{Variant("012345678901"), "(@@@)@@@@@-@@@@", BR, "(012)34567-8901"},
                      FormatCase{Variant("1234567890"), "(@@@)@@@-@@@@", BR, "(123)456-7890"},
                      FormatCase{Variant("123"), "@@@@@", BR, "  123"},
                      FormatCase{Variant("123"), "!@@@@@", BR, "123  "},
                      FormatCase{Variant("1101         "), "!@.@.@@.@@@@", BR, "1.1.01.         "},
                      FormatCase{Variant("12345"), "@@@", BR, "12345"},
                      FormatCase{Variant("12345"), "(@@@)", BR, "(12345)"},
                      FormatCase{Variant("12345"), "!(@@@)", BR, "(12345)"},
                      FormatCase{Variant("12345"), "!@-@", BR, "1-2345"},
                      FormatCase{Variant("12345"), "@-@", BR, "1234-5"},
                      FormatCase{Variant("ação"), "@@@@@@", BR, "  ação"},
                      FormatCase{Variant("ação"), ">", BR, "AÇÃO"},
                      FormatCase{Variant("AÇÃO"), "<@@@@", BR, "ação"},
                      FormatCase{Variant("12"), "&&&&", BR, "12"},
                      FormatCase{Variant("12345678901"), "!(@@@)@@@@@-@@@@", BR, "(123)45678-901 "},
                      FormatCase{Variant("12345678901"), "@@@.@@@.@@@-@@", BR, "123.456.789-01"},
                      FormatCase{Variant(""), "@@@", BR, "   "},
                      FormatCase{Variant::Null(), "@@@", BR, ""},
                      FormatCase{Variant(int32_t{42}), "@@@@", BR, "  42"}));

TEST(Format, DigitsBeyondAnyFixedBufferArePrinted) {
    // A double near the top of its range has over 300 integer digits.
    std::string big = rt::Format(Variant(1e300), "##,###,##0.00");
    // The grouping dots are taken out so that the expected text can be written as a simple run of
    // zeros.
    std::erase(big, '.');
    EXPECT_EQ(big, "1" + std::string(300, '0') + ",00");
    // The percent sign multiplies by 100, which turns 70 zeros into 72.
    EXPECT_EQ(rt::Format(Variant(1e70), "0%"), "1" + std::string(72, '0') + "%");
    EXPECT_EQ(rt::Format(Variant(0.5), "0." + std::string(100, '0')), "0,5" + std::string(99, '0'));
    EXPECT_EQ(rt::FormatNumber(Variant(1.5), 99), "1,5" + std::string(98, '0'));
    // Literal text in a mask costs no placeholder room, quoted or not.
    const std::string label(300, 'x');
    // The 300 letters are longer than the number itself, so room must be reckoned from the whole
    // mask and not from its digit places.
    EXPECT_EQ(rt::Format(Variant(1234.5), label + " #,##0.00"), label + " 1.234,50");
    EXPECT_EQ(rt::Format(Variant(1234.5), "\\T\\o\\t\\a\\l: #,##0.00 \\r\\e\\a\\i\\s"), "Total: 1.234,50 reais");
}

TEST(Format, NumericTextOutsideTheDateRangeUnderADateMaskRaises6) {
    EXPECT_EQ(rt::test::ErrorNumberOf([] { rt::Format(Variant("1e300"), "dd/mm/yyyy"); }), rt::errnum::Overflow);
    // A number has to be converted to a date first, and that conversion checks the range. A value
    // that already is a Date is not refused but shown at the nearest limit, as the date tests
    // expect.
    EXPECT_EQ(rt::test::ErrorNumberOf([] { rt::Format(Variant(1e300), "dd/mm/yyyy"); }), rt::errnum::Overflow);
    EXPECT_EQ(rt::Format(Variant("45356"), "dd/mm/yyyy"), "05/03/2024");
}

TEST(Format, NaNAndInfinitiesUnderANumericMaskRaise6) {
    // Printed as 0 they would reach reports and SQL as a plausible amount.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Floats are included because they enter a Variant by their own type, and the masks cover
    // plain, grouped, percent, named and scientific output, so that none of these paths lets such
    // a value through.
    for (const Variant& v : {Variant(nan), Variant(inf), Variant(-inf), Variant(static_cast<float>(inf)),
                             Variant(static_cast<float>(nan))})
        for (const char* mask : {"#######0.0000000", "##,###,##0.00", "0%", "Fixed", "Currency", "0.00E+00"})
            EXPECT_EQ(rt::test::ErrorNumberOf([&] { rt::Format(v, mask); }), rt::errnum::Overflow) << mask;
}

TEST(Format, EmptyMaskIsTheTextOfTheValue) {
    EXPECT_EQ(rt::Format(Variant(12.5)), "12,5");
    // Null gives empty text here, whereas FormatNumber raises an error for it.
    EXPECT_EQ(rt::Format(Variant::Null()), "");
    EXPECT_EQ(rt::Format(Variant(true)), "True");
}

TEST(Format, FormatToAppends) {
    std::string out = "Total: ";
    // Raw 1234500 is 123.45 in ten-thousandths. The text already in the string must stay in front.
    rt::FormatTo(out, Variant(Currency::FromRaw(1234500)), "##,###,##0.00");
    EXPECT_EQ(out, "Total: 123,45");
}

TEST(Format, FormatAndReadBackRoundsHalfAwayFromZero) {
    // Amounts kept to a fixed number of decimals are formatted and read back.
    for (double v : {2.1235, -2.1235, 1.0005, 2.675}) {
        Currency read = rt::CCur(Variant(rt::Format(Variant(v), "##,###,##0.000")));
        // Both sides become Currency, so whole ten-thousandths are compared and not doubles. For
        // 2.1235 the text is 2,124 and both sides hold 21240.
        EXPECT_EQ(read, Currency::FromDouble(rt::RoundHalfAway(v, 3))) << v;
    }
}

TEST(Format, NamedNumberFormats) {
    EXPECT_EQ(rt::FormatNumber(Variant(1234.567)), "1.234,57");
    // With both flags set a negative amount is put in parentheses in place of the minus sign.
    EXPECT_EQ(rt::FormatNumber(Variant(-1234.567), 1, true, true), "(1.234,6)");
    // The minus sign goes before the currency symbol, not between it and the digits.
    EXPECT_EQ(rt::FormatCurrency(Variant(-5.5)), "-R$ 5,50");
    EXPECT_EQ(rt::FormatPercent(Variant(0.1234)), "12,34%");
    EXPECT_EQ(rt::test::ErrorNumberOf([] { rt::FormatNumber(Variant::Null()); }), rt::errnum::InvalidUseOfNull);
}

} // namespace

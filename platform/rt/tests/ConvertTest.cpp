/*
 * Pins down how values convert between types: rounding, ranges, regional text and the error raised
 * for each refusal. Tables drive the integer, Val and date tests, where one input per row goes
 * through a shared body; the remaining tests group single checks by target type. Unless a test
 * sets a ScopedLocale, texts are read with a decimal comma, grouping points and the day before the
 * month. Error cases compare the number returned by ErrorNumberOf.
 */
#include <rt/Convert.h>
#include <rt/Format.h>
#include <rt/Locale.h>

#include <rt/testing/ErrorNumber.h>

#include <gtest/gtest.h>

using rt::Variant;
namespace errnum = rt::errnum;

namespace {

// What each integer target gives for one input, or the error it raises.
struct IntCase {
    Variant in;
    int64_t lng;  // CLng, or the error number when err is set
    // Zero means success. Otherwise this error is expected and the value beside it is not looked
    // at.
    int32_t lngErr;
    // Kept apart from lng because CInt has the narrower range and can fail where CLng succeeds.
    int64_t integer;
    int32_t intErr;
};

class IntegerConversion : public ::testing::TestWithParam<IntCase> {};

// Sends one input through both targets, choosing the value or the error check for each on its own.
TEST_P(IntegerConversion, CLngAndCInt) {
    const auto& c = GetParam();
    if (c.lngErr) EXPECT_EQ(rt::test::ErrorNumberOf([&] { rt::CLng(c.in); }), c.lngErr);
    else EXPECT_EQ(rt::CLng(c.in), c.lng);
    if (c.intErr) EXPECT_EQ(rt::test::ErrorNumberOf([&] { rt::CInt(c.in); }), c.intErr);
    else EXPECT_EQ(rt::CInt(c.in), c.integer);
}

// Halves go to the even neighbour: "2,5" gives 2, "3,5" gives 4, and a Currency with raw 15000,
// that is 1.5, gives 2. 40000 fits CLng but exceeds 32767, so only CInt overflows. Empty converts
// to 0, whereas an empty text is a type mismatch.
INSTANTIATE_TEST_SUITE_P(
    PtBR, IntegerConversion,
    ::testing::Values(IntCase{Variant("0012"), 12, 0, 12, 0}, IntCase{Variant("12,5"), 12, 0, 12, 0},
                      IntCase{Variant("2,5"), 2, 0, 2, 0}, IntCase{Variant("3,5"), 4, 0, 4, 0},
                      IntCase{Variant("-2,5"), -2, 0, -2, 0}, IntCase{Variant("1.234,56"), 1235, 0, 1235, 0},
                      IntCase{Variant(" 7 "), 7, 0, 7, 0}, IntCase{Variant("abc"), 0, errnum::TypeMismatch, 0, errnum::TypeMismatch},
                      IntCase{Variant(""), 0, errnum::TypeMismatch, 0, errnum::TypeMismatch},
                      IntCase{Variant(int32_t{40000}), 40000, 0, 0, errnum::Overflow},
                      IntCase{Variant(2.5), 2, 0, 2, 0}, IntCase{Variant(-3.5), -4, 0, -4, 0},
                      IntCase{Variant(rt::Currency::FromRaw(15000)), 2, 0, 2, 0},
                      IntCase{Variant::Null(), 0, errnum::InvalidUseOfNull, 0, errnum::InvalidUseOfNull},
                      IntCase{Variant(), 0, 0, 0, 0}, IntCase{Variant(true), -1, 0, -1, 0},
                      IntCase{Variant(3e9), 0, errnum::Overflow, 0, errnum::Overflow},
                      IntCase{Variant("&HFF"), 255, 0, 255, 0}));

// The range applies after rounding: 255.4 becomes 255 and passes, while 255.5 goes to the even 256
// and overflows.
TEST(Conversion, ByteRangeAndHalves) {
    EXPECT_EQ(rt::CByte(Variant("254,5")), 254);
    EXPECT_EQ(rt::CByte(Variant(255.4)), 255);
    EXPECT_EQ(rt::test::ErrorNumberOf([] { rt::CByte(Variant(-1)); }), errnum::Overflow);
    EXPECT_EQ(rt::test::ErrorNumberOf([] { rt::CByte(Variant(255.5)); }), errnum::Overflow);
}

TEST(Conversion, CurrencyAndDoubleFromRegionalText) {
    // Raw counts ten-thousandths, so 1234.56 is 12345600.
    EXPECT_EQ(rt::CCur(Variant("1.234,56")).Raw(), 12345600);
    EXPECT_EQ(rt::CCur(Variant("R$ 10,00")).Raw(), 100000);
    // Parentheses mark a negative amount, as in bookkeeping.
    EXPECT_EQ(rt::CCur(Variant("(5,25)")).Raw(), -52500);
    // 0.00005 is half a raw unit and goes to the even 0; the next text is 1.5 units and goes to 2.
    // The sign does not matter: -1234.5 units give -1234.
    EXPECT_EQ(rt::CCur(Variant("0,00005")).Raw(), 0);   // half to even
    EXPECT_EQ(rt::CCur(Variant("0,00015")).Raw(), 2);
    EXPECT_EQ(rt::CCur(Variant("-0,12345")).Raw(), -1234);
    EXPECT_DOUBLE_EQ(rt::CDbl(Variant("1.234,56")), 1234.56);
    EXPECT_DOUBLE_EQ(rt::CDbl(Variant("12,5")), 12.5);
    EXPECT_DOUBLE_EQ(rt::CDbl(Variant("-5")), -5);
    // A minus sign after the digits is accepted too.
    EXPECT_DOUBLE_EQ(rt::CDbl(Variant("5-")), -5);
    EXPECT_DOUBLE_EQ(rt::CDbl(Variant("1E3")), 1000);
    // After the decimal comma a point is no longer grouping: not a number.
    EXPECT_EQ(rt::test::ErrorNumberOf([] { rt::CDbl(Variant("1,234.56")); }), errnum::TypeMismatch);
    EXPECT_EQ(rt::test::ErrorNumberOf([] { rt::CCur(Variant("12a")); }), errnum::TypeMismatch);
    EXPECT_EQ(rt::test::ErrorNumberOf([] { rt::CDbl(Variant::Null()); }), errnum::InvalidUseOfNull);
    // A number too large for the type is an overflow, unlike unreadable text, which is a type
    // mismatch.
    EXPECT_EQ(rt::test::ErrorNumberOf([] { rt::CCur(Variant(1e20)); }), errnum::Overflow);
}

// Digits too far out to be stored must still count for rounding; dropping them would turn a value
// just above the half into an exact tie.
TEST(Conversion, DigitsTypedPastTheCapacityStillBreakAHalf) {
    // 0,00005 followed by 70 zeros and a 1 is above the half: it rounds up.
    const std::string above = "0,00005" + std::string(70, '0') + "1";
    EXPECT_EQ(rt::CCur(Variant(above)).Raw(), 1);
    EXPECT_EQ(rt::CLng(Variant("2,5" + std::string(70, '0') + "1")), 3);
    // The control case: without the final 1 it is a true tie, which goes to the even 2.
    EXPECT_EQ(rt::CLng(Variant("2,5" + std::string(70, '0'))), 2);
}

// The same rules with the two marks swapped, for reading and for writing. The setting lasts as
// long as the ScopedLocale object, so other tests are not affected.
TEST(Conversion, UnderEnglishSettingsThePointIsDecimal) {
    rt::ScopedLocale en(rt::Locale::EnUS());
    EXPECT_DOUBLE_EQ(rt::CDbl(Variant("1,234.56")), 1234.56);
    EXPECT_EQ(rt::CStr(Variant(12.5)), "12.5");
    EXPECT_EQ(rt::CLng(Variant("2.5")), 2);
}

// The text has 28 significant digits, far more than a double holds, so a detour through double
// would show here. Decimal's own ToString writes a point whatever the regional settings.
TEST(Conversion, DecimalKeepsEveryDigit) {
    EXPECT_EQ(rt::CDec(Variant("123456789012345678,1234567890")).ToString(), "123456789012345678.1234567890");
    EXPECT_EQ(rt::CDec(Variant(rt::Currency::FromRaw(5))).ToString(), "0.0005");
}

// One text per stored type, in the regional form.
TEST(Conversion, CStrOfEachSubtype) {
    EXPECT_EQ(rt::CStr(Variant(true)), "True");
    EXPECT_EQ(rt::CStr(Variant(false)), "False");
    EXPECT_EQ(rt::CStr(Variant(12.5)), "12,5");
    // The sum is not exactly -0.3 in binary. The output is cut to the digits a Double holds
    // reliably, which hides the error.
    EXPECT_EQ(rt::CStr(Variant(-0.1 - 0.2)), "-0,3");
    // Sixteen integer digits switch to the exponent form; the next check shows that fifteen are
    // still written out.
    EXPECT_EQ(rt::CStr(Variant(1e15)), "1E+15");
    EXPECT_EQ(rt::CStr(Variant(123456789012345.0)), "123456789012345");
    // A Single shows seven digits, fewer than a Double.
    EXPECT_EQ(rt::CStr(Variant(1.0f / 3)), "0,3333333");
    EXPECT_EQ(rt::CStr(Variant(rt::Currency::FromRaw(12345000))), "1234,5");
    EXPECT_EQ(rt::CStr(Variant(rt::Decimal::Parse("1.50"))), "1,5");
    EXPECT_EQ(rt::CStr(Variant(int16_t{-7})), "-7");
    EXPECT_EQ(rt::CStr(Variant()), "");
    // Day 0 at midnight is written as a time alone. Other days at midnight show only the date, and
    // both parts appear when the time is not midnight.
    EXPECT_EQ(rt::CStr(Variant(rt::Date(0.0))), "00:00:00");
    EXPECT_EQ(rt::CStr(Variant(rt::DateSerial(2024, 3, 5))), "05/03/2024");
    EXPECT_EQ(rt::CStr(Variant(rt::DateFromParts(2024, 3, 5, 14, 7, 9))), "05/03/2024 14:07:09");
    EXPECT_EQ(rt::test::ErrorNumberOf([] { rt::CStr(Variant::Null()); }), errnum::InvalidUseOfNull);
}

// Takes the English words in any case, or a value that reads as a number, where anything but zero
// is true. "0,5" is therefore true, so it is not rounded to an integer first.
TEST(Conversion, CBool) {
    EXPECT_TRUE(rt::CBool(Variant("true")));
    EXPECT_FALSE(rt::CBool(Variant("False")));
    EXPECT_TRUE(rt::CBool(Variant("0,5")));
    EXPECT_FALSE(rt::CBool(Variant(0.0)));
    EXPECT_TRUE(rt::CBool(Variant(-1)));
    // "sim" is neither an accepted word nor a number; the words do not follow the regional
    // language.
    EXPECT_EQ(rt::test::ErrorNumberOf([] { rt::CBool(Variant("sim")); }), errnum::TypeMismatch);
}

struct ValCase {
    const char* text;
    double value;
};

class ValRule : public ::testing::TestWithParam<ValCase> {};

// Val reads as far as it can and does not reject the rest, unlike CDbl, which raises for text such
// as "12a".
TEST_P(ValRule, PointOnlyBlanksSkippedStopsAtOtherCharacter) {
    EXPECT_DOUBLE_EQ(rt::Val(std::string_view(GetParam().text)), GetParam().value) << GetParam().text;
}

// The decimal mark is the point alone, so "12,5" stops at the comma and gives 12. Blanks between
// digits are skipped, making "  1 2 3" 123. A second point ends the number, and a text with no
// number at its start gives 0.
INSTANTIATE_TEST_SUITE_P(Table, ValRule,
                         ::testing::Values(ValCase{"12.5", 12.5}, ValCase{"12,5", 12}, ValCase{"  1 2 3", 123},
                                           ValCase{"-5.5abc", -5.5}, ValCase{"", 0}, ValCase{"abc", 0},
                                           ValCase{"1.2.3", 1.2}, ValCase{"&HFF", 255}, ValCase{"1e2x", 100},
                                           ValCase{"\t7\n", 7}, ValCase{"R$ 10", 0}));

// A std::string, a literal and a Variant holding text must each be read by the same rule,
// whichever overload is chosen.
TEST(Conversion, ValTakesTextsOfEveryKindAsText) {
    const std::string texto = "12.5 kg";
    EXPECT_DOUBLE_EQ(rt::Val(texto), 12.5);
    EXPECT_DOUBLE_EQ(rt::Val("3.25"), 3.25);
    EXPECT_DOUBLE_EQ(rt::Val(Variant(std::string("7.5"))), 7.5);
}

// Too large raises, with either sign, while too small to represent quietly becomes 0.
TEST(Conversion, ValOfANumberBeyondTheDoubleRangeRaises6) {
    EXPECT_EQ(rt::test::ErrorNumberOf([] { rt::Val(std::string_view("1e999")); }), errnum::Overflow);
    EXPECT_EQ(rt::test::ErrorNumberOf([] { rt::Val(std::string_view("-1e99999")); }), errnum::Overflow);
    EXPECT_EQ(rt::Val(std::string_view("1e-999")), 0.0);
    // CDbl reports the same overflow: the text is a number, so this is no type mismatch.
    EXPECT_EQ(rt::test::ErrorNumberOf([] { rt::CDbl(Variant("1E999")); }), errnum::Overflow);
}

// The second ScopedLocale takes over from the first within the same scope, so the text is read
// under both settings and must give the same value.
TEST(Conversion, ValIgnoresRegionalSettingsAndTakesNumbersAsTheyAre) {
    rt::ScopedLocale en(rt::Locale::EnUS());
    EXPECT_DOUBLE_EQ(rt::Val(std::string_view("3.25")), 3.25);
    rt::ScopedLocale br(rt::Locale::PtBR());
    EXPECT_DOUBLE_EQ(rt::Val(std::string_view("3.25")), 3.25);
    EXPECT_DOUBLE_EQ(rt::Val(Variant(12.5)), 12.5);
}

// Tells whether a value counts as numeric without raising, even for Null. Empty and Boolean count
// and a Date does not. "1E999" is well formed but beyond the range of a double, so it is refused
// as well.
TEST(Conversion, IsNumeric) {
    struct Case {
        Variant v;
        bool numeric;
    };
    const Case cases[] = {{Variant("12,5"), true},   {Variant("1.234,56"), true}, {Variant(" -3 "), true},
                          {Variant("R$ 5,00"), true}, {Variant("12a"), false},     {Variant(""), false},
                          {Variant(), true},          {Variant::Null(), false},    {Variant(rt::Date(1.0)), false},
                          {Variant(true), true},      {Variant("&H1F"), true},     {Variant("--1"), false},
                          {Variant("1E999"), false}};
    for (const auto& c : cases) EXPECT_EQ(rt::IsNumeric(c.v), c.numeric) << rt::Format(c.v);
}

struct DateTextCase {
    const char* text;
    bool valid;
    // Rows with an invalid text leave these out; they become zero and are not read.
    int y, m, d, hh, mi, ss;
};

class DateText : public ::testing::TestWithParam<DateTextCase> {};

// Checks that IsDate and CDate agree: a text is either accepted by both or refused by IsDate and a
// type mismatch in CDate.
TEST_P(DateText, IsDateAndCDate) {
    // Fixes the current date, because a text without a year takes the current one: "05/03" is
    // expected in 2026 whenever the test runs.
    rt::ScopedClock clock(rt::DateFromParts(2026, 7, 1, 9, 0, 0));
    const auto& c = GetParam();
    EXPECT_EQ(rt::IsDate(Variant(c.text)), c.valid) << c.text;
    if (c.valid) {
        rt::Date d = rt::CDate(Variant(c.text));
        EXPECT_EQ(d, rt::DateFromParts(c.y, c.m, c.d, c.hh, c.mi, c.ss)) << c.text;
    } else {
        EXPECT_EQ(rt::test::ErrorNumberOf([&] { rt::CDate(Variant(c.text)); }), errnum::TypeMismatch) << c.text;
    }
}

// The order is day, then month, and is not swapped to rescue a text: "12/25/2024" fails because
// there is no month 25. Two-digit years fall in either century, 24 in 2024 and 45 in 1945. A time
// alone belongs to day zero, 30 December 1899. Day 29 of February is accepted in 2024 but not in
// 2023.
INSTANTIATE_TEST_SUITE_P(
    PtBR, DateText,
    ::testing::Values(DateTextCase{"31/02/2024", false}, DateTextCase{"05/03/", false},
                      DateTextCase{"__/__/____", false}, DateTextCase{"", false}, DateTextCase{"32/01/2024", false},
                      DateTextCase{"29/02/2023", false}, DateTextCase{"12/25/2024", false},
                      DateTextCase{"10:61", false}, DateTextCase{"05/03/2024x", false},
                      DateTextCase{"00:00:00", true, 1899, 12, 30, 0, 0, 0},
                      DateTextCase{"29/02/2024", true, 2024, 2, 29, 0, 0, 0},
                      DateTextCase{"05/03/2024", true, 2024, 3, 5, 0, 0, 0},
                      DateTextCase{"5/3/24", true, 2024, 3, 5, 0, 0, 0},
                      DateTextCase{"05/03/45", true, 1945, 3, 5, 0, 0, 0},
                      DateTextCase{"05/03", true, 2026, 3, 5, 0, 0, 0},
                      DateTextCase{"2024-03-05", true, 2024, 3, 5, 0, 0, 0},
                      DateTextCase{"2024-03-05 14:30:15", true, 2024, 3, 5, 14, 30, 15},
                      DateTextCase{"05/03/2024 08:15", true, 2024, 3, 5, 8, 15, 0},
                      DateTextCase{"5 de março de 2024", true, 2024, 3, 5, 0, 0, 0},
                      DateTextCase{"23:59:59", true, 1899, 12, 30, 23, 59, 59}));

// The whole part counts days from 30 December 1899 and the fraction is the time, so 45356.5 is
// noon on 5 March 2024.
TEST(Conversion, CDateOfNumbersIsADayCount) {
    EXPECT_EQ(rt::CDate(Variant(45356.5)), rt::DateFromParts(2024, 3, 5, 12, 0, 0));
    EXPECT_EQ(rt::test::ErrorNumberOf([] { rt::CDate(Variant(1e9)); }), errnum::Overflow);
    // IsDate refuses a number even though CDate converts it.
    EXPECT_FALSE(rt::IsDate(Variant(45356.0)));
}

} // namespace

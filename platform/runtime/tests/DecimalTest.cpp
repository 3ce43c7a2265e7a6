/*
 * Checks that Decimal keeps the digits and trailing zeros of the text it is given, rounds ties to
 * even when converted, and computes and compares at the limits of its 38 digits. Most results are
 * compared as text, because equality by value would not notice a changed number of decimals.
 */
#include <rt/Currency.h>
#include <rt/Decimal.h>

#include "RaisesError.h"

using rt::Decimal;

namespace {

TEST(Decimal, KeepsEveryDigitOfNumericText) {
    // Each text must come back unchanged, including the zeros at its end and the last entry, which
    // uses all 38 digits.
    for (const char* text : {"-123.4567890", "0.0000000001", "99999999999999999999999999.99", "1.50", "0", "-0.5",
                             "12345678901234567890123456789012345678"}) {
        EXPECT_EQ(Decimal::Parse(text).ToString(), text);
    }
    // These are accepted but printed in plain form, without blanks, plus sign or exponent and with
    // a digit before the point.
    EXPECT_EQ(Decimal::Parse("  +5 ").ToString(), "5");
    EXPECT_EQ(Decimal::Parse(".5").ToString(), "0.5");
    EXPECT_EQ(Decimal::Parse("1e3").ToString(), "1000");
    EXPECT_EQ(Decimal::Parse("0.050").ToString(), "0.050");
    // Leading zeros do not count toward the digit limit.
    EXPECT_EQ(Decimal::Parse("-000000000000000000000000000000000000000000000000000000000000000000012.5").ToString(),
              "-12.5");
    EXPECT_EQ(Decimal::Parse("0.0").ToString(), "0.0");
    EXPECT_EQ(RaisedNumber([] { Decimal::Parse("12x"); }), rt::errnum::TypeMismatch);
    // One digit more than fits in front of the point, so nothing can be rounded away and the
    // number is refused.
    EXPECT_EQ(RaisedNumber([] { Decimal::Parse("123456789012345678901234567890123456789"); }), rt::errnum::Overflow);
}

TEST(Decimal, ConversionsRoundHalfToEven) {
    // As ten-thousandths these are 12344.5 and 12345.5, and both go to the even neighbour.
    EXPECT_EQ(Decimal::Parse("1.23445").ToCurrency().Raw(), 12344);
    EXPECT_EQ(Decimal::Parse("1.23455").ToCurrency().Raw(), 12346);
    EXPECT_EQ(Decimal::Parse("-2.5").ToInt64(), -2);
    EXPECT_DOUBLE_EQ(Decimal::Parse("-123.4567890").ToDouble(), -123.456789);
    // 1e30 fits a Decimal with its 31 digits but is far beyond the range of Currency.
    EXPECT_EQ(RaisedNumber([] { Decimal::Parse("1e30").ToCurrency(); }), rt::errnum::Overflow);
    EXPECT_EQ(Decimal::FromDouble(0.1).ToString(), "0.1");
    EXPECT_EQ(Decimal::FromCurrency(rt::Currency::FromRaw(-5)).ToString(), "-0.0005");
}

TEST(Decimal, ArithmeticIsExact) {
    EXPECT_EQ((Decimal::Parse("0.1") + Decimal::Parse("0.2")).ToString(), "0.3");
    // A difference keeps the larger scale of its operands, while the quotient 2.5 below has its
    // trailing zeros removed.
    EXPECT_EQ((Decimal::Parse("1.10") - Decimal::Parse("0.1")).ToString(), "1.00");
    EXPECT_EQ((Decimal::Parse("1.5") * Decimal::Parse("-1.5")).ToString(), "-2.25");
    // The division stops after 28 decimals, the largest scale.
    EXPECT_EQ((Decimal::Parse("1") / Decimal::Parse("3")).ToString(), "0.3333333333333333333333333333");
    EXPECT_EQ((Decimal::Parse("10") / Decimal::Parse("4")).ToString(), "2.5");
    // A default Decimal is zero.
    EXPECT_EQ(RaisedNumber([] { (void)(Decimal::Parse("1") / Decimal()); }), rt::errnum::DivisionByZero);
    EXPECT_EQ(Decimal::Parse("2.675").Round(2).ToString(), "2.68");
    EXPECT_EQ(Decimal::Parse("2.665").Round(2).ToString(), "2.66");
    EXPECT_EQ(Decimal::Parse("2.665").RoundHalfAway(2).ToString(), "2.67");
}

TEST(Decimal, ComparesByValue) {
    EXPECT_EQ(Decimal::Parse("1.50"), Decimal::Parse("1.5"));
    EXPECT_LT(Decimal::Parse("-2"), Decimal::Parse("1.5"));
    // Bringing the 38-digit number to ten decimals would take 48 digits, so this pair and the next
    // reach the branch that decides without aligning. The negative pair checks that the order is
    // reversed there.
    EXPECT_GT(Decimal::Parse("12345678901234567890123456789012345678"), Decimal::Parse("0.0000000001"));
    EXPECT_LT(Decimal::Parse("-12345678901234567890123456789012345678"), Decimal::Parse("-0.0000000001"));
}

} // namespace

/*
 * Checks an exact decimal number of up to 38 significant digits that remembers how many decimals
 * it was written with. Text is parsed, converted or combined, and the result is mostly compared as
 * text, so that a lost digit or a changed count of trailing zeros shows up. The longer tables aim
 * at results that do not fit and must be rounded a single time, ties going to the even digit. What
 * cannot be held at all raises an overflow instead of losing integer digits.
 */
#include <rt/Currency.h>
#include <rt/Decimal.h>

#include <rt/testing/ErrorNumber.h>

#include <gtest/gtest.h>

using rt::Decimal;

namespace {

TEST(Decimal, KeepsEveryDigitOfNumericText) {
    for (const char* text : {"-123.4567890", "0.0000000001", "99999999999999999999999999.99", "1.50", "0", "-0.5",
                             "12345678901234567890123456789012345678"}) {
        // Comparing text rather than values is what proves that trailing zeros survive: 1.50 and
        // 1.5 are equal as numbers.
        EXPECT_EQ(Decimal::Parse(text).ToString(), text);
    }
    EXPECT_EQ(Decimal::Parse("  +5 ").ToString(), "5");
    EXPECT_EQ(Decimal::Parse(".5").ToString(), "0.5");
    EXPECT_EQ(Decimal::Parse("1e3").ToString(), "1000");
    EXPECT_EQ(Decimal::Parse("0.050").ToString(), "0.050");
    // Leading zeros do not count towards the 38 digits.
    EXPECT_EQ(Decimal::Parse("-000000000000000000000000000000000000000000000000000000000000000000012.5").ToString(),
              "-12.5");
    EXPECT_EQ(Decimal::Parse("0.0").ToString(), "0.0");
    EXPECT_EQ(rt::test::ErrorNumberOf([] { Decimal::Parse("12x"); }), rt::errnum::TypeMismatch);
    // These are 39 significant digits, one too many, and the integer part is not rounded to make
    // it fit.
    EXPECT_EQ(rt::test::ErrorNumberOf([] { Decimal::Parse("123456789012345678901234567890123456789"); }), rt::errnum::Overflow);
}

TEST(Decimal, ConversionsRoundHalfToEven) {
    // Raw counts ten-thousandths: 1.23445 is 12344.5 and goes to the even 12344, while 1.23455 is
    // 12345.5 and goes up to 12346.
    EXPECT_EQ(Decimal::Parse("1.23445").ToCurrency().Raw(), 12344);
    EXPECT_EQ(Decimal::Parse("1.23455").ToCurrency().Raw(), 12346);
    EXPECT_EQ(Decimal::Parse("-2.5").ToInt64(), -2);
    EXPECT_DOUBLE_EQ(Decimal::Parse("-123.4567890").ToDouble(), -123.456789);
    EXPECT_EQ(rt::test::ErrorNumberOf([] { Decimal::Parse("1e30").ToCurrency(); }), rt::errnum::Overflow);
    // The double nearest to 0.1 is slightly above it; the conversion gives the short decimal, not
    // the long binary expansion.
    EXPECT_EQ(Decimal::FromDouble(0.1).ToString(), "0.1");
    EXPECT_EQ(Decimal::FromCurrency(rt::Currency::FromRaw(-5)).ToString(), "-0.0005");
}

TEST(Decimal, ArithmeticIsExact) {
    EXPECT_EQ((Decimal::Parse("0.1") + Decimal::Parse("0.2")).ToString(), "0.3");
    EXPECT_EQ((Decimal::Parse("1.10") - Decimal::Parse("0.1")).ToString(), "1.00");
    EXPECT_EQ((Decimal::Parse("1.5") * Decimal::Parse("-1.5")).ToString(), "-2.25");
    // An endless quotient stops at 28 decimals, while 10 / 4 below comes out without padding
    // zeros.
    EXPECT_EQ((Decimal::Parse("1") / Decimal::Parse("3")).ToString(), "0.3333333333333333333333333333");
    EXPECT_EQ((Decimal::Parse("10") / Decimal::Parse("4")).ToString(), "2.5");
    EXPECT_EQ(rt::test::ErrorNumberOf([] { (void)(Decimal::Parse("1") / Decimal()); }), rt::errnum::DivisionByZero);
    EXPECT_EQ(Decimal::Parse("2.675").Round(2).ToString(), "2.68");
    EXPECT_EQ(Decimal::Parse("2.665").Round(2).ToString(), "2.66");
    // 2.665 is an exact tie here, as it would not be in a double, so the two ways of rounding
    // really differ: 2.66 to even, 2.67 away from zero.
    EXPECT_EQ(Decimal::Parse("2.665").RoundHalfAway(2).ToString(), "2.67");
}

TEST(Decimal, ProductsAndSumsAreExactThenRoundedOnce) {
    struct Case {
        const char* a;
        char op;
        const char* b;
        const char* result;
    };
    // In the first sum the exact fraction is .65107153050. The 29 integer digits leave room for 9
    // decimals, so the remaining 50 is a tie and the even 0 before it stays. The next sum has 38
    // integer digits and no room for decimals: ...994520.5 goes to the even ...994520.
    const Case cases[] = {
        // rounding a factor first went wrong from the 11th digit on
        {"4.63951277996445748709", '*', "963672603615835045.0074932645259282", "4470971360177289555.7291110667643552649"},
        {"67059649444414258.96833694932808072228", '*', "0.9456", "63411604514638123.280459419284633130988"},
        {"-1.5", '*', "1.5", "-2.25"},
        {"1.50", '*', "2.0", "3.0"},
        // the exact sum ends in a half at the last place that fits: to even
        {"80014605440217114307009165187.752573633", '+', "549195176963224285.89849789750",
         "80014605440766309483972389473.651071530"},
        {"5958.5", '+', "-40822911086941317297937429486824000479", "-40822911086941317297937429486823994520"},
        {"0.1", '-', "0.3", "-0.2"},
        {"1.10", '-', "1.1", "0.00"},
    };
    for (const auto& c : cases) {
        Decimal a = Decimal::Parse(c.a), b = Decimal::Parse(c.b);
        // Any sign other than * and + is taken as a subtraction, so a new operator in the table
        // needs its own branch here.
        Decimal r = c.op == '*' ? a * b : c.op == '+' ? a + b : a - b;
        EXPECT_EQ(r.ToString(), c.result) << c.a << ' ' << c.op << ' ' << c.b;
    }
    EXPECT_EQ(rt::test::ErrorNumberOf([] { (void)(Decimal::Parse("99999999999999999999999999999999999999") + Decimal::Parse("1")); }),
              rt::errnum::Overflow);
    EXPECT_EQ(rt::test::ErrorNumberOf([] { (void)(Decimal::Parse("1e30") * Decimal::Parse("1e10")); }), rt::errnum::Overflow);
}

TEST(Decimal, QuotientIsRoundedOnceToEveryDigitItHolds) {
    struct Case {
        const char* a;
        const char* b;
        const char* quotient;
    };
    // Two limits apply, 28 decimals and 38 significant digits, and the tighter one decides. The
    // long quotient has 29 integer digits, which leaves it 9 decimals.
    const Case cases[] = {
        // rounding at 29 places and again at 28 would end these in ...1125 and ...1482
        {"0.00010", "74205.3", "0.0000000013476126368332181125"},
        {"0.591447", "8.1", "0.0730181481481481481481481481"},
        // a long dividend over a long divisor keeps 38 significant digits
        {"152355344640516380433561841485", "6.9003305944933084679", "22079426855591668801038288456.350961319"},
        {"-2", "3", "-0.6666666666666666666666666667"},
        {"1", "-8", "-0.125"},
        {"99999999999999999999999999999999999999", "1", "99999999999999999999999999999999999999"},
    };
    for (const auto& c : cases)
        EXPECT_EQ((Decimal::Parse(c.a) / Decimal::Parse(c.b)).ToString(), c.quotient) << c.a << " / " << c.b;
    // Dividing by 0.1 multiplies by ten, and the result would need a 39th digit.
    EXPECT_EQ(rt::test::ErrorNumberOf([] { (void)(Decimal::Parse("99999999999999999999999999999999999999") / Decimal::Parse("0.1")); }),
              rt::errnum::Overflow);
}

TEST(Decimal, ComparesByValue) {
    EXPECT_EQ(Decimal::Parse("1.50"), Decimal::Parse("1.5"));
    EXPECT_LT(Decimal::Parse("-2"), Decimal::Parse("1.5"));
    // Giving both sides ten decimals would take 48 digits, more than a 128-bit integer holds, so
    // the comparison has to cope without a plain common scale.
    EXPECT_GT(Decimal::Parse("12345678901234567890123456789012345678"), Decimal::Parse("0.0000000001"));
    EXPECT_LT(Decimal::Parse("-12345678901234567890123456789012345678"), Decimal::Parse("-0.0000000001"));
}

} // namespace

/*
 * Pins down how doubles, Variants and Currency amounts are rounded, where ties go under each rule,
 * and which inputs raise an error instead. Two tables drive the parameterized tests: one feeds
 * doubles to both rounding functions, the other feeds raw ten-thousandths to the Currency
 * roundings. The expected values treat a double as the decimal text a user would read, so 2.675
 * counts as a half although its binary value lies slightly below one. The remaining tests cover
 * Currency arithmetic, where a product is computed exactly and rounded once to four decimals.
 */
#include <rt/Convert.h>
#include <rt/Currency.h>
#include <rt/Format.h>

#include <cmath>

#include <rt/testing/ErrorNumber.h>

#include <gtest/gtest.h>

using rt::Currency;

namespace {

// One input with the result expected from each rule. The two results differ only when the digit to
// be dropped is an exact half and the kept digit before it is even.
struct RoundCase {
    double value;
    int places;
    double halfEven;
    double halfAway;
};

class RoundingRule : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundingRule, HalfToEvenAndHalfAwayDifferOnlyOnHalves) {
    // The comparison is exact, with no tolerance: the rounded value must be the same double that
    // the compiler makes from the decimal literal in the table. The input is printed on failure
    // because the table rows have no names.
    const auto& c = GetParam();
    EXPECT_EQ(rt::Round(c.value, c.places), c.halfEven) << c.value;
    EXPECT_EQ(rt::RoundHalfAway(c.value, c.places), c.halfAway) << c.value;
}

// 0.125 to 2 places lies midway between 0.12 and 0.13: half-even takes 0.12 because 2 is even,
// half-away takes 0.13. For 0.135 the even neighbour is also the one further from zero, so both
// give 0.14. Negative rows mirror the positive ones, so half-away moves away from zero and not
// upwards.
INSTANTIATE_TEST_SUITE_P(Table, RoundingRule,
                         ::testing::Values(RoundCase{0.125, 2, 0.12, 0.13}, RoundCase{0.135, 2, 0.14, 0.14},
                                           RoundCase{2.5, 0, 2, 3}, RoundCase{3.5, 0, 4, 4},
                                           RoundCase{-2.5, 0, -2, -3}, RoundCase{12.345, 2, 12.34, 12.35},
                                           RoundCase{0.005, 2, 0, 0.01}, RoundCase{2.675, 2, 2.68, 2.68},
                                           RoundCase{2.665, 2, 2.66, 2.67}, RoundCase{-0.125, 2, -0.12, -0.13},
                                           // not halves: both agree
                                           RoundCase{1.2349, 2, 1.23, 1.23}, RoundCase{1.2351, 2, 1.24, 1.24},
                                           RoundCase{999.995, 2, 1000, 1000}, RoundCase{0.0004, 3, 0, 0},
                                           // the binary value is below the half, the text users see is a half
                                           RoundCase{1.005, 2, 1, 1.01}, RoundCase{10.15 * 3, 1, 30.4, 30.5},
                                           // 15 significant digits would stop before the last decimal asked for
                                           RoundCase{123456789012.3457, 4, 123456789012.3457, 123456789012.3457},
                                           RoundCase{123456789012.3457, 3, 123456789012.346, 123456789012.346}));

TEST(Rounding, LargeValuesKeepTheirIntegerDigits) {
    // At this size neighbouring doubles are 16 apart, so there are no decimals to round and the
    // value must come back unchanged.
    EXPECT_EQ(rt::Round(123456789012345678.0, 2), 123456789012345678.0);
    // Doubles near 1e15 still hold eighths, so the .5 is exact here and a true tie: 2 is even and
    // stays, while half-away goes to 3.
    EXPECT_EQ(rt::Round(1000000000000002.5, 0), 1000000000000002.0);
    EXPECT_EQ(rt::RoundHalfAway(1000000000000002.5, 0), 1000000000000003.0);
    // Far beyond the range of a 64-bit or 128-bit integer, so an implementation that goes through
    // one must leave such values alone.
    EXPECT_EQ(rt::RoundHalfAway(-1e300, 0), -1e300);
}

TEST(Rounding, NegativePlacesRaise5) {
    EXPECT_EQ(rt::test::ErrorNumberOf([] { rt::Round(1.5, -1); }), rt::errnum::InvalidProcedureCall);
}

TEST(Rounding, VariantRoundKeepsTheSubtype) {
    // Raw 25000 is 2.5, a tie that goes to the even 2 and stays Currency. Null passes through
    // without an error, and a Long comes back as Double.
    rt::Variant c = rt::Round(rt::Variant(Currency::FromRaw(25000)), 0);
    EXPECT_EQ(c.Type(), rt::VarType::Currency);
    EXPECT_EQ(*c.TryGet<Currency>(), Currency(2));
    EXPECT_TRUE(rt::Round(rt::Variant::Null(), 2).IsNull());
    EXPECT_EQ(rt::Round(rt::Variant(int32_t{7}), 0).Type(), rt::VarType::Double);
}

// Amounts are given as raw counts of 0.0001, which keeps binary fractions out of both the input
// and the expectations.
struct CurrencyRoundCase {
    int64_t raw;
    int places;
    int64_t halfEven, halfAway, truncated;
};

class CurrencyRounding : public ::testing::TestWithParam<CurrencyRoundCase> {};

TEST_P(CurrencyRounding, NamedRoundingsOnTenThousandths) {
    const auto& c = GetParam();
    Currency v = Currency::FromRaw(c.raw);
    EXPECT_EQ(v.Round(c.places).Raw(), c.halfEven);
    EXPECT_EQ(v.RoundHalfAway(c.places).Raw(), c.halfAway);
    EXPECT_EQ(v.Truncate(c.places).Raw(), c.truncated);
}

// Raw 1250 to 2 places is 12.5 steps of 100: half-even gives 12 steps (1200), half-away 13 (1300),
// truncation 12. Truncation goes toward zero, so -25000 becomes -20000 and not -30000. With 4
// places nothing can be dropped and the raw value is unchanged.
INSTANTIATE_TEST_SUITE_P(Table, CurrencyRounding,
                         ::testing::Values(CurrencyRoundCase{1250, 2, 1200, 1300, 1200},     // 0,125
                                           CurrencyRoundCase{1350, 2, 1400, 1400, 1300},     // 0,135
                                           CurrencyRoundCase{-25000, 0, -20000, -30000, -20000},
                                           CurrencyRoundCase{21235, 3, 21240, 21240, 21230},  // 2,1235
                                           CurrencyRoundCase{21225, 3, 21220, 21230, 21220},
                                           CurrencyRoundCase{123456, 4, 123456, 123456, 123456}));

TEST(CurrencyArithmetic, ProductOfAmountsIsRoundedOnceHalfToEven) {
    struct Case {
        const char* a;
        const char* b;
        const char* product;
    };
    // The raw factors multiply to a count of 0.00000001, which is then divided by 10000 once. For
    // 0.0005 x 0.5 that is 5 x 5000 = 25000, or 2.5 steps, which goes to the even 2 and prints as
    // 0.0002. The printed products carry no trailing zeros.
    const Case cases[] = {
        {"0.0005", "0.5", "0.0002"},    // 0,00025 -> even
        {"0.0015", "0.5", "0.0008"},    // 0,00075 -> even (up)
        {"1.2345", "1.2345", "1.524"},  // 1,52399025 -> 1,5240
        {"-0.0005", "0.5", "-0.0002"},
        {"3.3333", "3", "9.9999"},
        // rounding each factor first (to 0,0001 and 0,0001) would give another result than the exact product once
        {"0.0001", "0.0001", "0"},
        {"100000", "0.0001", "10"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ((Currency::Parse(c.a) * Currency::Parse(c.b)).ToString(), c.product) << c.a << " x " << c.b;
    }
}

TEST(CurrencyArithmetic, FromDoubleRoundsHalfToEvenOnTheShownDigits) {
    // In raw steps these are 0.5, 1.5 and -12345.5, all ties that go to the even neighbour: 0, 2
    // and -12346.
    EXPECT_EQ(Currency::FromDouble(0.00005).Raw(), 0);
    EXPECT_EQ(Currency::FromDouble(0.00015).Raw(), 2);
    EXPECT_EQ(Currency::FromDouble(-1.23455).Raw(), -12346);
    // The sum is 0.30000000000000004 in binary, and the excess vanishes in the fourth decimal.
    EXPECT_EQ(Currency::FromDouble(0.1 + 0.2).Raw(), 3000);
    EXPECT_EQ(Currency::FromDouble(922337203685477.0).Raw(), 9223372036854770000);
}

TEST(CurrencyArithmetic, FromDoubleKeepsTheFourDecimalsOfLargeAmounts) {
    // Fifteen significant digits of these stop before the fourth decimal.
    struct Case {
        double value;
        int64_t raw;
    };
    // 123456789012.3457 needs 16 significant digits. Cut to 15 it would read 123456789012.346 and
    // give raw 1234567890123460 instead of ...457.
    const Case cases[] = {{123456789012.3457, 1234567890123457},
                          {-123456789012.3457, -1234567890123457},
                          {99999999999.9999, 999999999999999},
                          {12345678901234.56, 123456789012345600},
                          {100000000000.00015, 1000000000000002}};
    for (const auto& c : cases) EXPECT_EQ(Currency::FromDouble(c.value).Raw(), c.raw) << c.value;
    EXPECT_EQ(rt::CCur(rt::Variant(123456789012.3457)).Raw(), 1234567890123457);
}

TEST(CurrencyArithmetic, OverflowRaises6) {
    // The raw value is a signed 64-bit count, so the largest amount is about 922337203685477.58
    // and 1e15 is out of range. NaN reports the same error rather than turning into some number.
    EXPECT_EQ(rt::test::ErrorNumberOf([] { Currency::FromDouble(1e15); }), rt::errnum::Overflow);
    EXPECT_EQ(rt::test::ErrorNumberOf([] { Currency::FromDouble(NAN); }), rt::errnum::Overflow);
    EXPECT_EQ(rt::test::ErrorNumberOf([] { (void)(Currency::Max() + Currency::FromRaw(1)); }), rt::errnum::Overflow);
    // Both factors fit, but the product of 1e18 would need a raw value of 1e22.
    EXPECT_EQ(rt::test::ErrorNumberOf([] { (void)(Currency(1000000000) * Currency(1000000000)); }), rt::errnum::Overflow);
    EXPECT_EQ(rt::test::ErrorNumberOf([] { (void)Currency(int64_t{1} << 62); }), rt::errnum::Overflow);
    // The lowest 64-bit value has no positive counterpart, so negating it must raise instead of
    // wrapping back to itself.
    EXPECT_EQ(rt::test::ErrorNumberOf([] { (void)-Currency::Min(); }), rt::errnum::Overflow);
}

TEST(CurrencyArithmetic, DivisionIsDoneInDouble) {
    EXPECT_DOUBLE_EQ(Currency(10) / Currency(4), 2.5);
    EXPECT_DOUBLE_EQ(Currency(1) / 3.0, 1.0 / 3.0);
    // A non-zero amount divided by zero and zero divided by zero raise different errors. Decimal
    // division makes the same distinction.
    EXPECT_EQ(rt::test::ErrorNumberOf([] { (void)(Currency(1) / Currency(0)); }), rt::errnum::DivisionByZero);
    EXPECT_EQ(rt::test::ErrorNumberOf([] { (void)(Currency(0) / Currency(0)); }), rt::errnum::Overflow);
}

TEST(CurrencyArithmetic, AmountTimesRateIsMadeCurrencyOnce) {
    // 10,15 x 3 in double is 30,449999...; the amount is the 30,45 users see.
    EXPECT_EQ((Currency::Parse("10.15") * 3.0).ToString(), "30.45");
    // The result has only three decimals, so it is exact and nothing is rounded.
    EXPECT_EQ((Currency::Parse("19.99") * 0.5).ToString(), "9.995");
    EXPECT_EQ(Currency::Parse("-1.5").ToString(), "-1.5");
    EXPECT_EQ(Currency(0).ToString(), "0");
}

} // namespace

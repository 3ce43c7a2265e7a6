/*
 * Sends pseudo-random amounts through their text and back, and compares two ways of rounding,
 * under both regional settings. Each test installs the setting chosen by its parameter before it
 * formats or parses, since both directions must use the same separators. The generators have fixed
 * seeds, so a run can be repeated.
 */
#include <rt/Convert.h>
#include <rt/Format.h>
#include <rt/Locale.h>

#include <random>

#include <gtest/gtest.h>

using rt::Currency;
using rt::Variant;

namespace {

// Values a screen shows must read back as the same value, under both
// regional settings: a sample of amounts across the whole range.
class RoundTrip : public ::testing::TestWithParam<bool> {
protected:
    rt::Locale Region() const { return GetParam() ? rt::Locale::PtBR() : rt::Locale::EnUS(); }
};

TEST_P(RoundTrip, CurrencyThroughItsFourDecimalText) {
    rt::ScopedLocale locale(Region());
    std::mt19937_64 gen(20240305);
    std::uniform_int_distribution<int64_t> any(INT64_MIN, INT64_MAX);
    std::uniform_int_distribution<int64_t> small(-100000000, 100000000);
    for (int i = 0; i < 2000; ++i) {
        // Odd rounds draw from the whole 64-bit range and even ones from -10000 to 10000, because
        // a uniform draw over the whole range would hardly ever give a small amount.
        Currency c = Currency::FromRaw(i % 2 ? any(gen) : small(gen));
        std::string shown = rt::Format(Variant(c), "##,###,##0.0000");
        ASSERT_EQ(rt::CCur(Variant(shown)), c) << shown;
        ASSERT_EQ(rt::CCur(Variant(rt::CStr(Variant(c)))), c);
        ASSERT_EQ(Currency::Parse(c.ToString()), c);
    }
}

TEST_P(RoundTrip, DoubleThroughItsText) {
    rt::ScopedLocale locale(Region());
    std::mt19937_64 gen(7);
    std::uniform_real_distribution<double> amount(-1e9, 1e9);
    for (int i = 0; i < 2000; ++i) {
        // Values with at most 15 significant digits read back exactly.
        double v = rt::Round(amount(gen), i % 7);
        ASSERT_EQ(rt::CDbl(Variant(rt::CStr(Variant(v)))), v) << v;
        ASSERT_EQ(rt::Val(std::string_view(rt::Str(Variant(v)))), v) << v;
    }
}

TEST_P(RoundTrip, RoundingToTwoPlacesAgreesWithCurrencyRounding) {
    rt::ScopedLocale locale(Region());
    std::mt19937_64 gen(99);
    std::uniform_int_distribution<int64_t> raw(-10000000000, 10000000000);
    for (int i = 0; i < 2000; ++i) {
        Currency c = Currency::FromRaw(raw(gen));
        double d = c.ToDouble();
        // A tie such as 0.125 is exact in Currency, but many ties have no exact double, so
        // rounding the double must still land where the integer rounding does.
        ASSERT_EQ(Currency::FromDouble(rt::Round(d, 2)), c.Round(2)) << c;
        ASSERT_EQ(Currency::FromDouble(rt::RoundHalfAway(d, 2)), c.RoundHalfAway(2)) << c;
        ASSERT_EQ(rt::CCur(Variant(rt::Format(Variant(d), "##,###,##0.00"))), c.RoundHalfAway(2)) << c;
    }
}

// The names replace the plain index in the test's name, so a failure tells which region it ran
// under.
INSTANTIATE_TEST_SUITE_P(Regions, RoundTrip, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? std::string("PtBR") : std::string("EnUS"); });

} // namespace

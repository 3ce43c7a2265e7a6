#pragma once
#include <iosfwd>
#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace rt {

class Decimal;

// Fixed-point money: a 64-bit count of ten-thousandths. Every operation that
// leaves the range raises error 6 (overflow).
class Currency {
public:
    static constexpr int64_t Scale = 10000;

    constexpr Currency() noexcept = default;

    // Whole units (5 is 5,0000). Not from double: use FromDouble, so the
    // rounding rule is visible where money is made from a double.
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    constexpr Currency(I units) : raw_(FromUnits(units)) {}

    static constexpr Currency FromRaw(int64_t tenThousandths) noexcept {
        Currency c;
        c.raw_ = tenThousandths;
        return c;
    }
    // Half to even on the fifth decimal; raises 6 out of range or for NaN.
    static Currency FromDouble(double value);
    static Currency FromDecimal(const Decimal& value);
    // Parses invariant text ("-1234.5678"); more than four decimals are
    // rounded half to even. Raises 13 on bad text, 6 out of range.
    static Currency Parse(std::string_view text);

    static constexpr Currency Max() noexcept { return FromRaw(INT64_MAX); }
    static constexpr Currency Min() noexcept { return FromRaw(INT64_MIN); }

    constexpr int64_t Raw() const noexcept { return raw_; }
    double ToDouble() const noexcept { return static_cast<double>(raw_) / Scale; }
    // Invariant text with a point and only the decimals needed: "1234.5", "-0.0001", "0".
    std::string ToString() const;

    // Rounding to 0..4 places, named apart.
    Currency Round(int places) const;          // half to even
    Currency RoundHalfAway(int places) const;  // half away from zero
    Currency Truncate(int places) const;       // toward zero

    Currency operator-() const;
    Currency& operator+=(Currency other);
    Currency& operator-=(Currency other);
    Currency& operator*=(Currency other);
    Currency& operator*=(int64_t factor);
    Currency& operator*=(double factor);

    friend Currency operator+(Currency a, Currency b) { return a += b; }
    friend Currency operator-(Currency a, Currency b) { return a -= b; }
    // Product of two amounts: exact, then rounded half to even once to ten-thousandths.
    friend Currency operator*(Currency a, Currency b) { return a *= b; }
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    friend Currency operator*(Currency a, I b) { return a *= static_cast<int64_t>(b); }
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    friend Currency operator*(I a, Currency b) { return b *= static_cast<int64_t>(a); }
    // Amount times a double (a rate, a quantity): computed in double, then
    // made currency half to even, as the language does.
    friend Currency operator*(Currency a, double b) { return a *= b; }
    friend Currency operator*(double a, Currency b) { return b *= a; }
    // Divisions are done in double.
    friend double operator/(Currency a, Currency b);
    friend double operator/(Currency a, double b);

    friend constexpr bool operator==(Currency a, Currency b) noexcept = default;
    friend constexpr auto operator<=>(Currency a, Currency b) noexcept = default;

private:
    [[noreturn]] static void RaiseOverflow();
    template <class I>
    static constexpr int64_t FromUnits(I units) {
        if constexpr (std::is_signed_v<I>) {
            if (static_cast<int64_t>(units) > INT64_MAX / Scale || static_cast<int64_t>(units) < INT64_MIN / Scale)
                RaiseOverflow();
        } else {
            if (static_cast<uint64_t>(units) > static_cast<uint64_t>(INT64_MAX / Scale)) RaiseOverflow();
        }
        return static_cast<int64_t>(units) * Scale;
    }

    int64_t raw_ = 0;
};

// Invariant text ("1234.5"), for test messages and logs.
std::ostream& operator<<(std::ostream& os, const Currency& c);

} // namespace rt

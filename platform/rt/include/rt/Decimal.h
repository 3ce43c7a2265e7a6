#pragma once
#include <iosfwd>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

class Currency;

// Exact decimal: a signed 128-bit mantissa and a scale of 0..28 decimal
// places. It is what numeric database columns read as, so every digit of the
// text is kept (trailing zeros included); operations that cannot fit raise 6.
class Decimal {
public:
    static constexpr int MaxScale = 28;

    constexpr Decimal() noexcept = default;
    static Decimal FromInt64(int64_t value) noexcept;
    static Decimal FromCurrency(const Currency& value) noexcept;
    // From the shortest text that reads back as the same double, capped at
    // 15 significant digits as the language converts a double; raises 6 for
    // NaN/inf or out of range.
    static Decimal FromDouble(double value);
    // From invariant text: "-123.4567890", "+5", ".5", "1e3"; surrounding
    // blanks allowed. Raises 13 on bad text, 6 when it cannot be held.
    static Decimal Parse(std::string_view text);
    static bool TryParse(std::string_view text, Decimal& out) noexcept;
    // Raw parts: value = mantissa / 10^scale.
    static Decimal FromParts(__int128 mantissa, int scale);

    __int128 Mantissa() const noexcept { return mantissa_; }
    int Scale() const noexcept { return scale_; }
    bool IsZero() const noexcept { return mantissa_ == 0; }
    bool IsNegative() const noexcept { return mantissa_ < 0; }

    // Invariant text with every stored digit: "-123.4567890".
    std::string ToString() const;
    double ToDouble() const noexcept;
    // Half to even to four places; raises 6 out of range.
    Currency ToCurrency() const;
    // Raises 6 when out of the int64 range; half to even.
    int64_t ToInt64() const;

    // Rounded to places (0..28), half to even or half away from zero.
    Decimal Round(int places) const;
    Decimal RoundHalfAway(int places) const;
    // Same value without trailing zeros in the decimals.
    Decimal Normalized() const noexcept;

    Decimal operator-() const;
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    // Quotient to as many places as fit (at most 28), half to even; raises 11 for a zero divisor.
    friend Decimal operator/(const Decimal& a, const Decimal& b);

    // By value: 1.50 equals 1.5.
    friend bool operator==(const Decimal& a, const Decimal& b) noexcept;
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) noexcept;

private:
    __int128 mantissa_ = 0;
    int32_t scale_ = 0;
};

std::ostream& operator<<(std::ostream& os, const Decimal& d);

} // namespace rt

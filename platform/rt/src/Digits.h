#pragma once
// Decimal digit strings shared by rounding, conversion and Format: every
// value (double, currency, decimal, parsed text) becomes one of these before
// it is rounded or printed, so the rules live in one place.
#include <cstdint>
#include <string>
#include <string_view>

namespace rt::detail {

// value = (neg ? -1 : 1) * 0.d[0] d[1] ... d[n-1] * 10^exp, with no leading
// or trailing zero digits; zero is n == 0.
struct Digits {
    static constexpr int Capacity = 64;
    bool neg = false;
    int n = 0;
    int exp = 0;
    int fracDigits = 0;  // decimals as written in parsed text (trailing zeros counted)
    // Parsed text had nonzero digits past the capacity: the value is a little
    // more than the digits say, so a half in them is not a tie.
    bool inexact = false;
    char d[Capacity];

    bool IsZero() const noexcept { return n == 0; }
    void Trim() noexcept;  // drops leading/trailing zeros
    // Digit at decimal position: pos 1 is the first decimal, 0 the units,
    // -1 the tens... ('0' outside the digits).
    char At(int pos) const noexcept {
        int i = exp - 1 + pos;
        return (i >= 0 && i < n) ? d[i] : '0';
    }
};

enum class RoundMode { HalfEven, HalfAway, TowardZero, Floor };

// The double as the language shows it: the shortest text that reads back as
// the same double, or 15 significant digits when that text is longer.
Digits FromDouble(double v, int significant = 15) noexcept;
// The same, for rounding to 'places' decimals: where 15 significant digits
// stop short of that decimal (amounts from 1E11 up to four places) as many
// as reach it, at most the 17 that identify the double, so no digit of the
// value is replaced by an invented zero.
Digits FromDoubleForPlaces(double v, int places) noexcept;
Digits FromInt128(__int128 mantissa, int scale) noexcept;
// Rounds to 'places' decimals (places may be negative: tens, hundreds).
void RoundAt(Digits& x, int places, RoundMode mode) noexcept;
// Back to binary (correctly rounded).
double ToDouble(const Digits& x) noexcept;
// mantissa * 10^-scale exactly when it fits in 128 bits (after rounding to
// scale places by the caller); false on overflow.
bool ToInt128(const Digits& x, int scale, __int128& out) noexcept;
// Invariant text with a point: "-1234.5", "0.001", "120".
std::string ToPlainText(const Digits& x, char point = '.');
// Appends the unsigned plain text.
void AppendPlain(std::string& out, const Digits& x, std::string_view point);

// Parses a number in the language's lenient way for the given separators:
// blanks around, a leading or trailing sign or parentheses, the currency
// symbol, grouping separators in the integer part, an exponent, "&H"/"&O".
// Returns false when the text is not a number.
bool ParseNumber(std::string_view text, std::string_view decimalSep, std::string_view groupSep,
                 std::string_view currencySymbol, Digits& out) noexcept;

} // namespace rt::detail

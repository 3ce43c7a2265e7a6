/*
 * Implements a decimal number as a signed 128-bit mantissa of at most 38 digits and a scale that
 * says how many of them are decimals. Text and doubles arrive as a digit string and pass through
 * FromDigits, and most results are checked against both limits in FromParts. When an exact result
 * has too many digits, arithmetic gives up decimals, rounding half to even, and raises Overflow
 * only when no decimal is left to give up. Normalized strips trailing zeros so that they do not
 * use up digits in products and quotients.
 */
#include <rt/Currency.h>
#include <rt/Decimal.h>
#include <rt/Error.h>

#include <cmath>

#include "Digits.h"

namespace rt {

namespace {
using detail::Digits;
using detail::RoundMode;
using i128 = __int128;
using u128 = unsigned __int128;

// 10^38 is the largest power of ten below 2^127.
constexpr int kMaxDigits = 38;

// k must not exceed 38, or the product overflows; DivPow10 returns before calling it with more.
i128 Pow10(int k) {
    i128 p = 1;
    for (int i = 0; i < k; ++i) p *= 10;
    return p;
}

// The cast comes before the negation because negating the lowest signed value would overflow,
// while unsigned negation is well defined.
u128 Abs(i128 v) { return v < 0 ? -static_cast<u128>(v) : static_cast<u128>(v); }

// Zero has no digits by this count, which suits the limit checks.
int DigitCount(u128 v) {
    int n = 0;
    while (v) {
        v /= 10;
        ++n;
    }
    return n;
}

// m / 10^k rounded by mode.
i128 DivPow10(i128 m, int k, RoundMode mode) {
    if (k <= 0) return m;
    // A mantissa within 38 digits divided by 10^39 or more is below a tenth, so rounding to
    // nearest gives zero.
    if (k > kMaxDigits) return 0;
    i128 unit = Pow10(k);
    // Division truncates toward zero, so q is already the result for TowardZero and the remainder
    // carries the sign of m. The modes only decide whether q moves one step further from zero.
    i128 q = m / unit, r = m % unit;
    if (r == 0) return q;
    // Comparing twice the remainder with the unit finds the half without fractions. For 2.665 to 2
    // places, 2665 / 10 leaves 266 and 5; 10 equals the unit, so HalfEven keeps the even 266 and
    // HalfAway goes to 267.
    u128 twice = 2 * Abs(r);
    bool away = false;
    switch (mode) {
    case RoundMode::HalfEven: away = twice > static_cast<u128>(unit) || (twice == static_cast<u128>(unit) && (q % 2 != 0)); break;
    case RoundMode::HalfAway: away = twice >= static_cast<u128>(unit); break;
    case RoundMode::TowardZero: break;
    case RoundMode::Floor: away = m < 0; break;
    }
    if (away) q += m < 0 ? -1 : 1;
    return q;
}

// Returns false on overflow, and out is then meaningless and must not be used.
bool MulPow10(i128 m, int k, i128& out) {
    out = m;
    for (int i = 0; i < k; ++i)
        if (__builtin_mul_overflow(out, static_cast<i128>(10), &out)) return false;
    return true;
}

Decimal FromDigits(Digits x) {
    // Keep every digit the text had, up to 28 decimals.
    int scale = x.n - x.exp;
    // A number such as 1e3 has fewer digits than places before the point, which makes the
    // difference negative. The scale stays at 0 and the missing zeros go into the mantissa.
    if (scale < 0) scale = 0;
    if (scale > Decimal::MaxScale) {
        detail::RoundAt(x, Decimal::MaxScale, RoundMode::HalfEven);
        scale = Decimal::MaxScale;
    }
    i128 m;
    // The digit count is tested separately because 128 bits also hold some 39-digit values, which
    // are not allowed here.
    if (!detail::ToInt128(x, scale, m) || DigitCount(Abs(m)) > kMaxDigits) Raise(errnum::Overflow);
    return Decimal::FromParts(m, scale);
}

// Brings both to the same scale; false when that cannot fit (then the
// operation reduces the finer one).
bool Align(const Decimal& a, const Decimal& b, i128& ma, i128& mb, int& scale) {
    scale = std::max(a.Scale(), b.Scale());
    // Only the operand with the smaller scale is multiplied, as the other gets a factor of 1. A
    // failure therefore always means that the coarser operand did not fit, and the comparison
    // operator relies on this.
    return MulPow10(a.Mantissa(), scale - a.Scale(), ma) && MulPow10(b.Mantissa(), scale - b.Scale(), mb);
}

Decimal AddSub(const Decimal& a, const Decimal& b, bool sub) {
    i128 ma, mb, r;
    int scale;
    if (!Align(a, b, ma, mb, scale)) {
        // The coarser value is huge: round the finer one to its scale.
        scale = std::min(a.Scale(), b.Scale());
        ma = DivPow10(a.Mantissa(), a.Scale() - scale, RoundMode::HalfEven);
        mb = DivPow10(b.Mantissa(), b.Scale() - scale, RoundMode::HalfEven);
    }
    bool ovf = sub ? __builtin_sub_overflow(ma, mb, &r) : __builtin_add_overflow(ma, mb, &r);
    // The sum may need one digit more than the operands. Each retry lowers the scale by one, so
    // the recursion ends at scale 0 at the latest.
    if (ovf || DigitCount(Abs(r)) > kMaxDigits) {
        if (scale == 0) Raise(errnum::Overflow);
        // Drop one decimal and retry.
        return AddSub(Decimal::FromParts(DivPow10(ma, 1, RoundMode::HalfEven), scale - 1),
                      Decimal::FromParts(DivPow10(mb, 1, RoundMode::HalfEven), scale - 1), sub);
    }
    // The larger scale is kept, trailing zeros included: 1.10 - 0.1 is 110 - 10 = 100 at scale 2,
    // which prints as 1.00.
    return Decimal::FromParts(r, scale);
}
} // namespace

Decimal Decimal::FromParts(__int128 mantissa, int scale) {
    if (scale < 0 || scale > MaxScale || DigitCount(Abs(mantissa)) > kMaxDigits) Raise(errnum::Overflow);
    Decimal d;
    d.mantissa_ = mantissa;
    d.scale_ = scale;
    return d;
}

// No limit check is needed, since a 64-bit integer has at most 19 digits.
Decimal Decimal::FromInt64(int64_t value) noexcept {
    Decimal d;
    d.mantissa_ = value;
    return d;
}

Decimal Decimal::FromCurrency(const Currency& value) noexcept {
    Decimal d;
    d.mantissa_ = value.Raw();
    // Raw Currency counts ten-thousandths, so it is already a mantissa at scale 4: raw -5 is
    // -0.0005.
    d.scale_ = 4;
    return d;
}

Decimal Decimal::FromDouble(double value) {
    // NaN and the infinities have no digits to convert.
    if (!std::isfinite(value)) Raise(errnum::Overflow);
    return FromDigits(detail::FromDouble(value));
}

Decimal Decimal::Parse(std::string_view text) {
    Digits x;
    if (!detail::ParseNumber(text, ".", "", "", x)) Raise(errnum::TypeMismatch);
    Decimal d = FromDigits(x);
    // Keep the trailing zeros of the text ("1.50" keeps scale 2).
    int textScale = std::min(x.fracDigits, MaxScale);
    // Widening changes only the scale, not the value: 15 at scale 1 becomes 150 at scale 2. If the
    // longer mantissa does not fit, the shorter form stays, because the zeros are not worth an
    // error.
    if (textScale > d.scale_) {
        i128 m;
        if (MulPow10(d.mantissa_, textScale - d.scale_, m) && DigitCount(Abs(m)) <= kMaxDigits) {
            d.mantissa_ = m;
            d.scale_ = textScale;
        }
    }
    return d;
}

bool Decimal::TryParse(std::string_view text, Decimal& out) noexcept {
    try {
        // out is assigned only after Parse has succeeded, so it keeps its old value when the text
        // is refused.
        out = Parse(text);
        return true;
    } catch (const Error&) {
        return false;
    }
}

std::string Decimal::ToString() const {
    std::string s;
    u128 a = Abs(mantissa_);
    // Digits are collected lowest first and written out backwards. Zeros are added until there is
    // one digit before the point: mantissa -5 at scale 4 is filled up to 00005 and prints as
    // -0.0005. At most 38 digits are needed, so the buffer is large enough.
    char tmp[48];
    int k = 0;
    do {
        tmp[k++] = static_cast<char>('0' + static_cast<int>(a % 10));
        a /= 10;
    } while (a);
    while (k <= scale_) tmp[k++] = '0';
    if (mantissa_ < 0) s += '-';
    for (int i = k - 1; i >= 0; --i) {
        s += tmp[i];
        if (i == scale_ && scale_ > 0) s += '.';
    }
    return s;
}

double Decimal::ToDouble() const noexcept { return detail::ToDouble(detail::FromInt128(mantissa_, scale_)); }

Currency Decimal::ToCurrency() const {
    i128 m;
    // Up to four decimals the conversion is exact and can only overflow. Beyond that the extra
    // decimals are rounded: 1.23445 is 12344.5 steps and becomes 12344.
    if (scale_ <= 4) {
        if (!MulPow10(mantissa_, 4 - scale_, m)) Raise(errnum::Overflow);
    } else {
        m = DivPow10(mantissa_, scale_ - 4, RoundMode::HalfEven);
    }
    if (m > INT64_MAX || m < INT64_MIN) Raise(errnum::Overflow);
    return Currency::FromRaw(static_cast<int64_t>(m));
}

int64_t Decimal::ToInt64() const {
    i128 m = DivPow10(mantissa_, scale_, RoundMode::HalfEven);
    if (m > INT64_MAX || m < INT64_MIN) Raise(errnum::Overflow);
    return static_cast<int64_t>(m);
}

Decimal Decimal::Round(int places) const {
    if (places < 0) Raise(errnum::InvalidProcedureCall);
    // Asking for more places than there are does not pad with zeros: 1.5 rounded to 3 places stays
    // 1.5.
    if (places >= scale_) return *this;
    return FromParts(DivPow10(mantissa_, scale_ - places, RoundMode::HalfEven), places);
}

Decimal Decimal::RoundHalfAway(int places) const {
    if (places < 0) Raise(errnum::InvalidProcedureCall);
    if (places >= scale_) return *this;
    return FromParts(DivPow10(mantissa_, scale_ - places, RoundMode::HalfAway), places);
}

// Stops at scale 0, so the zeros of a whole number such as 100 stay in the mantissa.
Decimal Decimal::Normalized() const noexcept {
    Decimal d = *this;
    while (d.scale_ > 0 && d.mantissa_ % 10 == 0) {
        d.mantissa_ /= 10;
        --d.scale_;
    }
    if (d.mantissa_ == 0) d.scale_ = 0;
    return d;
}

Decimal Decimal::operator-() const {
    Decimal d = *this;
    // Cannot overflow, because a mantissa of 38 digits is well inside the signed range.
    d.mantissa_ = -mantissa_;
    return d;
}

Decimal operator+(const Decimal& a, const Decimal& b) { return AddSub(a, b, false); }
Decimal operator-(const Decimal& a, const Decimal& b) { return AddSub(a, b, true); }

Decimal operator*(const Decimal& a, const Decimal& b) {
    // Trailing zeros are removed first so that they do not push the product over the limit and
    // cost real decimals.
    Decimal x = a.Normalized(), y = b.Normalized();
    for (;;) {
        i128 p;
        int scale = x.scale_ + y.scale_;
        if (!__builtin_mul_overflow(x.mantissa_, y.mantissa_, &p) && DigitCount(Abs(p)) <= kMaxDigits) {
            if (scale > Decimal::MaxScale) {
                p = DivPow10(p, scale - Decimal::MaxScale, RoundMode::HalfEven);
                scale = Decimal::MaxScale;
            }
            return Decimal::FromParts(p, scale);
        }
        // Too many digits: give up a decimal of the finer factor.
        Decimal& finer = x.scale_ >= y.scale_ ? x : y;
        // The finer factor having no decimals means that neither has any, so the whole part itself
        // does not fit.
        if (finer.scale_ == 0) Raise(errnum::Overflow);
        finer.mantissa_ = DivPow10(finer.mantissa_, 1, RoundMode::HalfEven);
        --finer.scale_;
    }
}

Decimal operator/(const Decimal& a, const Decimal& b) {
    if (b.mantissa_ == 0) Raise(a.mantissa_ == 0 ? errnum::Overflow : errnum::DivisionByZero);
    Decimal x = a.Normalized(), y = b.Normalized();
    const bool neg = (x.mantissa_ < 0) != (y.mantissa_ < 0);
    const u128 den = Abs(y.mantissa_);
    // Negative when the divisor has more decimals than the dividend. The loop then goes on even
    // without a remainder, to bring the quotient up to whole units: 10 / 0.25 starts as 10 / 25 at
    // scale -2 and passes 0 and 4 to reach 40.
    int scale = x.scale_ - y.scale_;
    // Long division, one decimal digit at a time, for as many digits as the
    // result holds (38, at most 28 of them decimals); then rounded once, half
    // to even. Scaling the dividend up front would leave a quotient of a
    // long dividend by a long divisor with only a few significant digits.
    u128 q = Abs(x.mantissa_) / den, r = Abs(x.mantissa_) % den;
    // A quotient of 10^37 or more already has 38 digits, so it cannot take another one.
    const u128 room = static_cast<u128>(Pow10(kMaxDigits - 1));
    while (scale < Decimal::MaxScale && (r != 0 || scale < 0)) {
        if (q >= room) {
            if (scale < 0) Raise(errnum::Overflow);  // more integer digits than fit
            break;
        }
        // 10r / den without forming 10r, which may not fit: r < den < 2^127.
        u128 acc = 0;
        unsigned digit = 0;
        // Adds r ten times and counts how often den is taken out. Both acc and r are below den, so
        // each sum stays under 2^128 and one subtraction is enough. For 1 / 3 this gives digit 3
        // and remainder 1 again.
        for (int k = 0; k < 10; ++k) {
            acc += r;
            if (acc >= den) {
                acc -= den;
                ++digit;
            }
        }
        q = q * 10 + digit;
        r = acc;
        ++scale;
    }
    // The remainder stands for all digits not produced, so this is the only rounding. In 2 / 3 the
    // last 6 has remainder 2, and 4 > 3 turns it into 7.
    if (r != 0) {
        u128 twice = 2 * r;
        if (twice > den || (twice == den && q % 2 != 0)) ++q;
    }
    if (DigitCount(q) > kMaxDigits) {  // 99..9 rounded up
        if (scale == 0) Raise(errnum::Overflow);
        // The quotient is exactly 10^38 here, so dropping its last zero loses nothing.
        q /= 10;
        --scale;
    }
    i128 m = static_cast<i128>(q);
    return Decimal::FromParts(neg ? -m : m, scale).Normalized();
}

// Goes through the ordering so that 1.50 and 1.5 are equal although their mantissas and scales
// differ.
bool operator==(const Decimal& a, const Decimal& b) noexcept { return (a <=> b) == std::strong_ordering::equal; }

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) noexcept {
    int sa = (a.mantissa_ > 0) - (a.mantissa_ < 0), sb = (b.mantissa_ > 0) - (b.mantissa_ < 0);
    // Different signs settle the order. From here on both are zero or both have the same sign, and
    // zeros can always be aligned.
    if (sa != sb) return sa <=> sb;
    i128 ma, mb;
    int scale;
    if (Align(a, b, ma, mb, scale)) return ma <=> mb;
    // Aligning overflowed: the one that had to be scaled up is the larger in magnitude.
    bool aBigger = a.Scale() < b.Scale();
    // The value that overflowed exceeds 2^127 at the common scale, while the other has at most 38
    // digits there. For negative numbers the larger magnitude is the smaller value, hence the
    // reversed results.
    if (sa > 0) return aBigger ? std::strong_ordering::greater : std::strong_ordering::less;
    return aBigger ? std::strong_ordering::less : std::strong_ordering::greater;
}

} // namespace rt

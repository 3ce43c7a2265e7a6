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

i128 Pow10(int k) {
    i128 p = 1;
    for (int i = 0; i < k; ++i) p *= 10;
    return p;
}

u128 Abs(i128 v) { return v < 0 ? -static_cast<u128>(v) : static_cast<u128>(v); }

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
    if (k > kMaxDigits) return 0;
    i128 unit = Pow10(k);
    i128 q = m / unit, r = m % unit;
    if (r == 0) return q;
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

bool MulPow10(i128 m, int k, i128& out) {
    out = m;
    for (int i = 0; i < k; ++i)
        if (__builtin_mul_overflow(out, static_cast<i128>(10), &out)) return false;
    return true;
}

Decimal FromDigits(Digits x) {
    // Keep every digit the text had, up to 28 decimals.
    int scale = x.n - x.exp;
    if (scale < 0) scale = 0;
    if (scale > Decimal::MaxScale) {
        detail::RoundAt(x, Decimal::MaxScale, RoundMode::HalfEven);
        scale = Decimal::MaxScale;
    }
    i128 m;
    if (!detail::ToInt128(x, scale, m) || DigitCount(Abs(m)) > kMaxDigits) Raise(errnum::Overflow);
    return Decimal::FromParts(m, scale);
}

// Brings both to the same scale; false when that cannot fit (then the
// operation reduces the finer one).
bool Align(const Decimal& a, const Decimal& b, i128& ma, i128& mb, int& scale) {
    scale = std::max(a.Scale(), b.Scale());
    return MulPow10(a.Mantissa(), scale - a.Scale(), ma) && MulPow10(b.Mantissa(), scale - b.Scale(), mb);
}

// An unsigned 256-bit magnitude: room for the exact sum or product of two
// 38-digit mantissas before the result is rounded once to what fits.
struct Wide {
    uint64_t w[4] = {0, 0, 0, 0};  // least significant first

    static Wide Product(u128 a, u128 b) {
        const uint64_t a0 = static_cast<uint64_t>(a), a1 = static_cast<uint64_t>(a >> 64);
        const uint64_t b0 = static_cast<uint64_t>(b), b1 = static_cast<uint64_t>(b >> 64);
        Wide r;
        auto addAt = [&r](int i, u128 v) {
            for (; v && i < 4; ++i) {
                u128 t = static_cast<u128>(r.w[i]) + static_cast<uint64_t>(v);
                r.w[i] = static_cast<uint64_t>(t);
                v = (v >> 64) + (t >> 64);
            }
        };
        addAt(0, static_cast<u128>(a0) * b0);
        addAt(1, static_cast<u128>(a0) * b1);
        addAt(1, static_cast<u128>(a1) * b0);
        addAt(2, static_cast<u128>(a1) * b1);
        return r;
    }
    friend Wide operator+(const Wide& a, const Wide& b) {
        Wide r;
        u128 carry = 0;
        for (int i = 0; i < 4; ++i) {
            u128 t = static_cast<u128>(a.w[i]) + b.w[i] + carry;
            r.w[i] = static_cast<uint64_t>(t);
            carry = t >> 64;
        }
        return r;
    }
    // a - b for a >= b.
    friend Wide operator-(const Wide& a, const Wide& b) {
        Wide r;
        uint64_t borrow = 0;
        for (int i = 0; i < 4; ++i) {
            uint64_t t = a.w[i] - b.w[i] - borrow;
            borrow = (a.w[i] < b.w[i] || (a.w[i] == b.w[i] && borrow)) ? 1 : 0;
            r.w[i] = t;
        }
        return r;
    }
    friend bool operator<(const Wide& a, const Wide& b) {
        for (int i = 3; i >= 0; --i)
            if (a.w[i] != b.w[i]) return a.w[i] < b.w[i];
        return false;
    }
    bool Below(u128 limit) const { return w[2] == 0 && w[3] == 0 && Low() < limit; }
    u128 Low() const { return (static_cast<u128>(w[1]) << 64) | w[0]; }
    // Divides by 10 in place; returns the remainder digit.
    unsigned DivideBy10() {
        u128 rem = 0;
        for (int i = 3; i >= 0; --i) {
            u128 cur = (rem << 64) | w[i];
            w[i] = static_cast<uint64_t>(cur / 10);
            rem = cur % 10;
        }
        return static_cast<unsigned>(rem);
    }
};

// The exact magnitude at the scale given, rounded once half to even to at
// most 38 digits and 28 decimals; 6 when the integer part alone is too long.
Decimal FromWide(bool neg, Wide mag, int scale) {
    const u128 limit = static_cast<u128>(Pow10(kMaxDigits));
    unsigned first = 0;   // the most significant digit dropped
    bool sticky = false;  // any digit dropped below it
    while (scale > Decimal::MaxScale || !mag.Below(limit)) {
        if (scale == 0) Raise(errnum::Overflow);
        sticky = sticky || first != 0;
        first = mag.DivideBy10();
        --scale;
    }
    u128 q = mag.Low();
    if (first > 5 || (first == 5 && (sticky || q % 2 != 0))) {
        ++q;
        if (q == limit) {  // 99..9 rounded up to a 39th digit
            if (scale == 0) Raise(errnum::Overflow);
            q /= 10;
            --scale;
        }
    }
    i128 m = static_cast<i128>(q);
    return Decimal::FromParts(neg ? -m : m, scale);
}

Decimal AddSub(const Decimal& a, const Decimal& b, bool sub) {
    const int scale = std::max(a.Scale(), b.Scale());
    const Wide wa = Wide::Product(Abs(a.Mantissa()), static_cast<u128>(Pow10(scale - a.Scale())));
    const Wide wb = Wide::Product(Abs(b.Mantissa()), static_cast<u128>(Pow10(scale - b.Scale())));
    const bool na = a.IsNegative(), nb = b.IsNegative() != sub;
    if (na == nb) return FromWide(na, wa + wb, scale);
    if (wa < wb) return FromWide(nb, wb - wa, scale);
    return FromWide(na, wa - wb, scale);
}
} // namespace

Decimal Decimal::FromParts(__int128 mantissa, int scale) {
    if (scale < 0 || scale > MaxScale || DigitCount(Abs(mantissa)) > kMaxDigits) Raise(errnum::Overflow);
    Decimal d;
    d.mantissa_ = mantissa;
    d.scale_ = scale;
    return d;
}

Decimal Decimal::FromInt64(int64_t value) noexcept {
    Decimal d;
    d.mantissa_ = value;
    return d;
}

Decimal Decimal::FromCurrency(const Currency& value) noexcept {
    Decimal d;
    d.mantissa_ = value.Raw();
    d.scale_ = 4;
    return d;
}

Decimal Decimal::FromDouble(double value) {
    if (!std::isfinite(value)) Raise(errnum::Overflow);
    return FromDigits(detail::FromDouble(value));
}

Decimal Decimal::Parse(std::string_view text) {
    Digits x;
    if (!detail::ParseNumber(text, ".", "", "", x)) Raise(errnum::TypeMismatch);
    Decimal d = FromDigits(x);
    // Keep the trailing zeros of the text ("1.50" keeps scale 2).
    int textScale = std::min(x.fracDigits, MaxScale);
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
        out = Parse(text);
        return true;
    } catch (const Error&) {
        return false;
    }
}

std::string Decimal::ToString() const {
    std::string s;
    u128 a = Abs(mantissa_);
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
    if (places >= scale_) return *this;
    return FromParts(DivPow10(mantissa_, scale_ - places, RoundMode::HalfEven), places);
}

Decimal Decimal::RoundHalfAway(int places) const {
    if (places < 0) Raise(errnum::InvalidProcedureCall);
    if (places >= scale_) return *this;
    return FromParts(DivPow10(mantissa_, scale_ - places, RoundMode::HalfAway), places);
}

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
    d.mantissa_ = -mantissa_;
    return d;
}

Decimal operator+(const Decimal& a, const Decimal& b) { return AddSub(a, b, false); }
Decimal operator-(const Decimal& a, const Decimal& b) { return AddSub(a, b, true); }

Decimal operator*(const Decimal& a, const Decimal& b) {
    // Trailing zeros of the factors do not lengthen the product's decimals.
    const Decimal x = a.Normalized(), y = b.Normalized();
    return FromWide(x.IsNegative() != y.IsNegative(), Wide::Product(Abs(x.mantissa_), Abs(y.mantissa_)),
                    x.scale_ + y.scale_);
}

Decimal operator/(const Decimal& a, const Decimal& b) {
    if (b.mantissa_ == 0) Raise(a.mantissa_ == 0 ? errnum::Overflow : errnum::DivisionByZero);
    Decimal x = a.Normalized(), y = b.Normalized();
    const bool neg = (x.mantissa_ < 0) != (y.mantissa_ < 0);
    const u128 den = Abs(y.mantissa_);
    int scale = x.scale_ - y.scale_;
    // Long division, one decimal digit at a time, for as many digits as the
    // result holds (38, at most 28 of them decimals); then rounded once, half
    // to even. Scaling the dividend up front would leave a quotient of a
    // long dividend by a long divisor with only a few significant digits.
    u128 q = Abs(x.mantissa_) / den, r = Abs(x.mantissa_) % den;
    const u128 room = static_cast<u128>(Pow10(kMaxDigits - 1));
    while (scale < Decimal::MaxScale && (r != 0 || scale < 0)) {
        if (q >= room) {
            if (scale < 0) Raise(errnum::Overflow);  // more integer digits than fit
            break;
        }
        // 10r / den without forming 10r, which may not fit: r < den < 2^127.
        u128 acc = 0;
        unsigned digit = 0;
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
    if (r != 0) {
        u128 twice = 2 * r;
        if (twice > den || (twice == den && q % 2 != 0)) ++q;
    }
    if (DigitCount(q) > kMaxDigits) {  // 99..9 rounded up
        if (scale == 0) Raise(errnum::Overflow);
        q /= 10;
        --scale;
    }
    i128 m = static_cast<i128>(q);
    return Decimal::FromParts(neg ? -m : m, scale).Normalized();
}

bool operator==(const Decimal& a, const Decimal& b) noexcept { return (a <=> b) == std::strong_ordering::equal; }

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) noexcept {
    int sa = (a.mantissa_ > 0) - (a.mantissa_ < 0), sb = (b.mantissa_ > 0) - (b.mantissa_ < 0);
    if (sa != sb) return sa <=> sb;
    i128 ma, mb;
    int scale;
    if (Align(a, b, ma, mb, scale)) return ma <=> mb;
    // Aligning overflowed: the one that had to be scaled up is the larger in magnitude.
    bool aBigger = a.Scale() < b.Scale();
    if (sa > 0) return aBigger ? std::strong_ordering::greater : std::strong_ordering::less;
    return aBigger ? std::strong_ordering::less : std::strong_ordering::greater;
}

} // namespace rt

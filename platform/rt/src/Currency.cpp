/*
 * Stores a money amount as a 64-bit count of ten-thousandths, so 1.25 is held as 12500, and does
 * its arithmetic on that integer. Doubles and text first become decimal digits, which FromDigits
 * rounds half to even at the fourth place; the rounding methods skip the digits and share
 * RoundRaw. Steps that may outgrow 64 bits run in __int128 or through overflow builtins, so a
 * result out of range raises Overflow instead of wrapping.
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

Currency FromDigits(Digits x, RoundMode mode) {
    detail::RoundAt(x, 4, mode);
    __int128 m;
    if (!detail::ToInt128(x, 4, m) || m > INT64_MAX || m < INT64_MIN) Raise(errnum::Overflow);
    return Currency::FromRaw(static_cast<int64_t>(m));
}

constexpr int64_t kPow10[] = {1, 10, 100, 1000, 10000};

int64_t Checked(__int128 v) {
    if (v > INT64_MAX || v < INT64_MIN) Raise(errnum::Overflow);
    return static_cast<int64_t>(v);
}

// raw rounded to a multiple of 10^(4 - places).
int64_t RoundRaw(int64_t raw, int places, RoundMode mode) {
    if (places < 0) Raise(errnum::InvalidProcedureCall);
    if (places >= 4) return raw;
    int64_t unit = kPow10[4 - places];
    int64_t q = raw / unit, r = raw % unit;  // r has raw's sign
    if (r == 0) return raw;
    // Comparing twice the remainder with the unit finds a tie without fractions. Raw 12350 at 2
    // places has unit 100, q 123 and r 50: a tie, and as q is odd HalfEven gives 12400, while
    // 12250 gives 12200.
    int64_t twice = 2 * (r < 0 ? -r : r);
    bool away = false;
    switch (mode) {
    case RoundMode::HalfEven: away = twice > unit || (twice == unit && (q % 2 != 0)); break;
    case RoundMode::HalfAway: away = twice >= unit; break;
    case RoundMode::TowardZero: away = false; break;
    case RoundMode::Floor: away = raw < 0; break;
    }
    // Stepping away from zero can leave the 64-bit range: INT64_MAX at 0 places has remainder 5807
    // of 10000 and rounds up past the limit, hence the wide type and the check.
    __int128 res = static_cast<__int128>(q) * unit;
    if (away) res += raw < 0 ? -unit : unit;
    return Checked(res);
}
} // namespace

void Currency::RaiseOverflow() { Raise(errnum::Overflow); }

Currency Currency::FromDouble(double value) {
    if (!std::isfinite(value)) Raise(errnum::Overflow);
    // Quick reject before digit work: the range is about ±9,22e14.
    if (std::fabs(value) > 9.3e14) Raise(errnum::Overflow);
    return FromDigits(detail::FromDoubleForPlaces(value, 4), RoundMode::HalfEven);
}

Currency Currency::FromDecimal(const Decimal& value) { return value.ToCurrency(); }

Currency Currency::Parse(std::string_view text) {
    Digits x;
    if (!detail::ParseNumber(text, ".", "", "", x)) Raise(errnum::TypeMismatch);
    return FromDigits(x, RoundMode::HalfEven);
}

std::string Currency::ToString() const { return detail::ToPlainText(detail::FromInt128(raw_, 4)); }

Currency Currency::Round(int places) const { return FromRaw(RoundRaw(raw_, places, RoundMode::HalfEven)); }
Currency Currency::RoundHalfAway(int places) const { return FromRaw(RoundRaw(raw_, places, RoundMode::HalfAway)); }
Currency Currency::Truncate(int places) const { return FromRaw(RoundRaw(raw_, places, RoundMode::TowardZero)); }

Currency Currency::operator-() const {
    // The lowest value has no positive counterpart in 64 bits.
    if (raw_ == INT64_MIN) Raise(errnum::Overflow);
    return FromRaw(-raw_);
}

Currency& Currency::operator+=(Currency other) {
    int64_t r;
    // The sum goes to a local first, so raw_ keeps its old value when this raises.
    if (__builtin_add_overflow(raw_, other.raw_, &r)) Raise(errnum::Overflow);
    raw_ = r;
    return *this;
}

Currency& Currency::operator-=(Currency other) {
    int64_t r;
    if (__builtin_sub_overflow(raw_, other.raw_, &r)) Raise(errnum::Overflow);
    raw_ = r;
    return *this;
}

Currency& Currency::operator*=(Currency other) {
    // Exact product in ten-thousandths squared, rounded once half to even.
    __int128 p = static_cast<__int128>(raw_) * other.raw_;
    __int128 q = p / Scale, r = p % Scale;
    if (r != 0) {
        __int128 twice = 2 * (r < 0 ? -r : r);
        // 0.0003 * 0.5 is 3 * 5000 = 15000, so q is 1 with a tie; q is odd and becomes 2, giving
        // 0.0002.
        if (twice > Scale || (twice == Scale && (q % 2 != 0))) q += p < 0 ? -1 : 1;
    }
    raw_ = Checked(q);
    return *this;
}

Currency& Currency::operator*=(int64_t factor) {
    int64_t r;
    if (__builtin_mul_overflow(raw_, factor, &r)) Raise(errnum::Overflow);
    raw_ = r;
    return *this;
}

Currency& Currency::operator*=(double factor) {
    *this = FromDouble(ToDouble() * factor);
    return *this;
}

double operator/(Currency a, Currency b) {
    if (b.raw_ == 0) Raise(a.raw_ == 0 ? errnum::Overflow : errnum::DivisionByZero);
    // Both operands carry the same scale, which cancels out in the quotient.
    return static_cast<double>(a.raw_) / static_cast<double>(b.raw_);
}

double operator/(Currency a, double b) {
    if (b == 0.0) Raise(a.raw_ == 0 ? errnum::Overflow : errnum::DivisionByZero);
    return a.ToDouble() / b;
}

} // namespace rt

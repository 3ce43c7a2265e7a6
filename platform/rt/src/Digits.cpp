/*
 * Turns doubles, scaled 128-bit integers and number text into one decimal digit string, rounds it
 * there, and turns it back into a double, a scaled integer or plain text. The producers end with
 * Trim, so a nonzero value starts and ends with a nonzero digit; RoundAt relies on that. RoundAt
 * works in place and has to run before ToInt128 when rounding is wanted, because ToInt128 just
 * cuts digits beyond the scale. No state is kept between calls.
 */
#include "Digits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace rt::detail {

// Restores the normal form without changing the value: "0120" with exp 3 becomes "12" with exp 2,
// still 12. A value that is all zeros ends as n == 0; neg and fracDigits are left alone.
void Digits::Trim() noexcept {
    int lead = 0;
    while (lead < n && d[lead] == '0') ++lead;
    if (lead == n) {
        n = 0;
        exp = 0;
        return;
    }
    if (lead) {
        std::memmove(d, d + lead, n - lead);
        n -= lead;
        exp -= lead;
    }
    while (n > 0 && d[n - 1] == '0') --n;
}

namespace {
// Reads "d.dddde[+-]xx" as produced by to_chars in scientific form.
void FromScientific(const char* p, const char* end, Digits& x) {
    // FromDouble may call this twice on the same object, so the digits of the first pass are
    // dropped here. "1.25e+02" gives the digits 125, pointExp 1 and e 2, hence exp 3: 0.125 *
    // 10^3.
    x.n = 0;
    int pointExp = 0;
    bool seenPoint = false;
    for (; p < end && *p != 'e'; ++p) {
        if (*p == '.') {
            seenPoint = true;
            continue;
        }
        if (*p == '-') continue;
        x.d[x.n++] = *p;
        if (!seenPoint) ++pointExp;
    }
    int e = 0;
    // from_chars accepts a minus but no plus, so a '+' has to be stepped over.
    if (p < end && *p == 'e') std::from_chars(p + 1 + (p[1] == '+'), end, e);
    x.exp = pointExp + e;
    x.Trim();
}
} // namespace

Digits FromDouble(double v, int significant) noexcept {
    Digits x;
    // NaN and the infinities come back as zero digits too; a caller that must tell them apart
    // tests before calling.
    if (!std::isfinite(v) || v == 0.0) return x;
    x.neg = v < 0;
    double a = std::fabs(v);
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
    FromScientific(buf, r.ptr, x);
    if (x.n > significant) {
        // The precision counts digits after the point, hence one less. 0.1 + 0.2 has the 17-digit
        // text 0.30000000000000004; at 15 digits it is 0.300000000000000, which Trim cuts to "3".
        r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, significant - 1);
        FromScientific(buf, r.ptr, x);
    }
    x.neg = v < 0;
    return x;
}

// 123456789012.3456 has exp 12, so four places need 16 digits and the value is converted again
// with 16 instead of 15.
Digits FromDoubleForPlaces(double v, int places) noexcept {
    Digits x = FromDouble(v);
    // x.exp is the count of integer digits.
    if (!x.IsZero() && x.exp + places > 15) x = FromDouble(v, std::min(17, x.exp + places));
    return x;
}

Digits FromInt128(__int128 mantissa, int scale) noexcept {
    Digits x;
    if (mantissa == 0) return x;
    x.neg = mantissa < 0;
    // Negating after the cast to unsigned keeps -2^127 defined, whose magnitude has no signed
    // counterpart.
    unsigned __int128 m = x.neg ? -static_cast<unsigned __int128>(mantissa) : static_cast<unsigned __int128>(mantissa);
    char tmp[48];
    int k = 0;
    // Takes low digits off with 128-bit division until the rest fits in 64 bits. tmp fills from
    // the last digit to the first and is reversed below; 2^127 has 39 digits, so 48 is enough.
    while (m > UINT64_MAX) {
        tmp[k++] = static_cast<char>('0' + static_cast<int>(m % 10));
        m /= 10;
    }
    // The common case (every currency) stays in 64-bit division.
    for (uint64_t s = static_cast<uint64_t>(m); s; s /= 10) tmp[k++] = static_cast<char>('0' + s % 10);
    for (int i = 0; i < k; ++i) x.d[i] = tmp[k - 1 - i];
    x.n = k;
    // Mantissa 12345 with scale 4 has k = 5 and exp = 1: 0.12345 * 10 = 1.2345.
    x.exp = k - scale;
    x.Trim();
    return x;
}

// Expects trimmed digits: then a dropped tail is never all zeros, and Floor can move every
// negative value that loses digits without looking at them.
void RoundAt(Digits& x, int places, RoundMode mode) noexcept {
    if (x.IsZero()) return;
    int keep = x.exp + places;  // digits that stay
    if (keep >= x.n) return;
    bool up = false;
    // The value is below a tenth of the last kept unit, as 0.004 at one place (exp -2, keep -1),
    // so no half can arise.
    if (keep < 0) {
        // Below half of the last kept position at best.
        up = (mode == RoundMode::Floor && x.neg);
    } else {
        char first = x.d[keep];
        bool restZero = !x.inexact;
        for (int i = keep + 1; i < x.n; ++i)
            if (x.d[i] != '0') restZero = false;
        switch (mode) {
        case RoundMode::HalfEven:
            // Ties go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. With keep == 0 the
            // kept digit is an implied 0, which is even, so 0.5 becomes 0.
            if (first > '5' || (first == '5' && !restZero)) up = true;
            else if (first == '5') up = keep > 0 && ((x.d[keep - 1] - '0') % 2 == 1);
            break;
        case RoundMode::HalfAway: up = first >= '5'; break;
        case RoundMode::TowardZero: up = false; break;
        case RoundMode::Floor: up = x.neg; break;
        }
    }
    x.inexact = false;  // what is left is the rounded value itself
    // No digit survives, so rounding up leaves a single 1 at the last kept place: two places give
    // exp -1, which is 0.01.
    if (keep <= 0) {
        if (up) {
            x.d[0] = '1';
            x.n = 1;
            x.exp = -places + 1;
        } else {
            x.n = 0;
            x.exp = 0;
        }
        return;
    }
    x.n = keep;
    if (up) {
        // Carries through trailing nines. 9.99 at one place keeps "99", which turns into "00"; a 1
        // goes in front and exp grows, giving 10. There is room for it because keep was below the
        // old n.
        int i = keep - 1;
        while (i >= 0 && x.d[i] == '9') {
            x.d[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++x.d[i];
        } else {
            std::memmove(x.d + 1, x.d, x.n);
            x.d[0] = '1';
            ++x.n;
            ++x.exp;
        }
    }
    x.Trim();
}

double ToDouble(const Digits& x) noexcept {
    if (x.IsZero()) return 0.0;
    // Holds "0.", up to 64 digits, 'e' and the exponent; from_chars then does the correct rounding
    // to binary.
    char buf[Digits::Capacity + 16];
    int k = 0;
    buf[k++] = '0';
    buf[k++] = '.';
    std::memcpy(buf + k, x.d, x.n);
    k += x.n;
    buf[k++] = 'e';
    auto r = std::to_chars(buf + k, buf + sizeof buf, x.exp);
    double v = 0;
    if (std::from_chars(buf, r.ptr, v).ec == std::errc::result_out_of_range)
        // from_chars leaves v alone: a huge exponent is an infinity (the
        // caller's overflow), a tiny one zero.
        v = x.exp > 0 ? HUGE_VAL : 0.0;
    return x.neg ? -v : v;
}

// With scale 4, 1.2345 (exp 1) has total 5 and gives 12345. Missing digits count as zeros. out is
// 0 whenever the result is false.
bool ToInt128(const Digits& x, int scale, __int128& out) noexcept {
    out = 0;
    if (x.IsZero()) return true;
    int total = x.exp + scale;  // digits of the integer mantissa
    if (total > 39) return false;
    unsigned __int128 m = 0;
    // The magnitude 2^127 is allowed for negative values alone, so the loop admits it and the test
    // after the loop sorts out the sign.
    const unsigned __int128 limit = static_cast<unsigned __int128>(1) << 127;
    for (int i = 0; i < total; ++i) {
        int dg = i < x.n ? x.d[i] - '0' : 0;
        // Tested before multiplying, so m * 10 + dg cannot pass the limit.
        if (m > (limit - dg) / 10) return false;
        m = m * 10 + dg;
    }
    if (m > limit || (m == limit && !x.neg)) return false;
    out = x.neg ? static_cast<__int128>(-m) : static_cast<__int128>(m);
    return true;
}

void AppendPlain(std::string& out, const Digits& x, std::string_view point) {
    if (x.IsZero()) {
        out += '0';
        return;
    }
    // 0.00123 has exp -2: two zeros go between the point and the digits.
    if (x.exp <= 0) {
        out += '0';
        out += point;
        out.append(static_cast<size_t>(-x.exp), '0');
        out.append(x.d, x.n);
        return;
    }
    // "12" with exp 4 is 1200: the zeros removed by Trim are put back and no point is written.
    if (x.exp >= x.n) {
        out.append(x.d, x.n);
        out.append(static_cast<size_t>(x.exp - x.n), '0');
        return;
    }
    out.append(x.d, x.exp);
    out += point;
    out.append(x.d + x.exp, x.n - x.exp);
}

std::string ToPlainText(const Digits& x, char point) {
    std::string s;
    if (x.neg && !x.IsZero()) s += '-';
    AppendPlain(s, x, std::string_view(&point, 1));
    return s;
}

namespace {
bool StartsWith(std::string_view s, size_t i, std::string_view w) {
    // An empty word must not match: an empty group separator would keep the digit loop of
    // ParseNumber from advancing.
    return !w.empty() && s.substr(i, w.size()) == w;
}
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }
// U+00A0 (no-break space) shows up as the grouping of some regional settings.
bool IsNbsp(std::string_view s, size_t i) { return s.substr(i, 2) == "\xC2\xA0"; }

bool ParseRadix(std::string_view s, int radix, Digits& out) {
    if (s.empty()) return false;
    uint64_t v = 0;
    for (char c : s) {
        int dg;
        if (c >= '0' && c <= '9') dg = c - '0';
        else if (radix == 16 && c >= 'a' && c <= 'f') dg = c - 'a' + 10;
        else if (radix == 16 && c >= 'A' && c <= 'F') dg = c - 'A' + 10;
        else return false;
        if (dg >= radix) return false;
        // v is at most 32 bits wide before each step, so the 64-bit product cannot wrap.
        v = v * radix + dg;
        if (v > 0xFFFFFFFFull) return false;
    }
    // The language reads &HFFFF as an Integer -1 and longer ones as a Long.
    int64_t sv;
    // The length of the text decides, not the value: "FFFF" is -1 but "0FFFF" is 65535.
    if (s.size() <= 4 && radix == 16) sv = static_cast<int16_t>(static_cast<uint16_t>(v));
    else sv = static_cast<int32_t>(static_cast<uint32_t>(v));
    out = FromInt128(sv, 0);
    return true;
}
} // namespace

bool ParseNumber(std::string_view s, std::string_view dec, std::string_view grp, std::string_view cur,
                 Digits& out) noexcept {
    // Cleared first, so every failing path leaves zero in out.
    out = Digits{};
    size_t i = 0, e = s.size();
    auto skipBlanks = [&] {
        while (i < e) {
            if (IsBlank(s[i])) ++i;
            else if (IsNbsp(s, i)) i += 2;
            else break;
        }
    };
    while (e > 0 && IsBlank(s[e - 1])) --e;
    skipBlanks();
    if (i >= e) return false;
    if (s[i] == '&' && i + 1 < e) {
        char k = s[i + 1];
        if (k == 'H' || k == 'h') return ParseRadix(s.substr(i + 2, e - i - 2), 16, out);
        if (k == 'O' || k == 'o') return ParseRadix(s.substr(i + 2, e - i - 2), 8, out);
        return false;
    }
    bool neg = false, sign = false, paren = false, seenCur = false;
    // Sign and currency symbol may come in either order, each once. An opening parenthesis counts
    // as the sign, so "(-5)" is refused.
    auto takeSignOrCur = [&] {
        for (;;) {
            skipBlanks();
            if (i >= e) return;
            if (!sign && (s[i] == '-' || s[i] == '+')) {
                neg = s[i] == '-';
                sign = true;
                ++i;
            } else if (!sign && !paren && s[i] == '(') {
                paren = true;
                sign = true;
                neg = true;
                ++i;
            } else if (!seenCur && StartsWith(s, i, cur)) {
                seenCur = true;
                i += cur.size();
            } else {
                return;
            }
        }
    };
    takeSignOrCur();
    Digits x;
    // Becomes negative for zeros right after the point: "0.005" ends with -2 and one digit, which
    // is 0.5 * 10^-2.
    int intDigits = 0;
    bool any = false, point = false;
    while (i < e) {
        char c = s[i];
        if (c >= '0' && c <= '9') {
            any = true;
            if (c == '0' && x.n == 0) {
                // Leading zeros only move the decimal position.
                if (point) --intDigits;
                ++i;
                continue;
            }
            if (x.n < Digits::Capacity - 1) {
                x.d[x.n++] = c;
                if (!point) ++intDigits;
            } else if (!point) {
                return false;  // more digits than any target can hold
            } else if (c != '0') {
                x.inexact = true;
            }
            ++i;
        } else if (!point && StartsWith(s, i, dec)) {
            point = true;
            i += dec.size();
        } else if (!point && any && StartsWith(s, i, grp)) {
            i += grp.size();
        } else if (!point && any && grp == "\xC2\xA0" && c == ' ') {
            ++i;
        } else {
            break;
        }
    }
    if (!any) return false;
    int exp10 = 0;
    if (i < e && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        size_t j = i + 1;
        bool eneg = false;
        if (j < e && (s[j] == '+' || s[j] == '-')) eneg = s[j++] == '-';
        if (j >= e || s[j] < '0' || s[j] > '9') return false;
        int v = 0;
        while (j < e && s[j] >= '0' && s[j] <= '9') {
            // Stops growing at six digits, so int cannot overflow; further digits are still
            // consumed.
            if (v < 100000) v = v * 10 + (s[j] - '0');
            ++j;
        }
        exp10 = eneg ? -v : v;
        i = j;
    }
    // Trailing sign, currency symbol, closing parenthesis.
    for (;;) {
        skipBlanks();
        if (i >= e) break;
        if (!sign && (s[i] == '-' || s[i] == '+')) {
            neg = s[i] == '-';
            sign = true;
            ++i;
        } else if (paren && s[i] == ')') {
            paren = false;
            ++i;
        } else if (!seenCur && StartsWith(s, i, cur)) {
            seenCur = true;
            i += cur.size();
        } else {
            return false;
        }
    }
    if (paren) return false;
    x.exp = intDigits + exp10;
    // Has to come before Trim, which shortens n: "12.50" has n 4 and intDigits 2, so 2 decimals
    // are recorded.
    x.fracDigits = std::max(0, x.n - intDigits - exp10);
    x.Trim();
    // "-0" comes out as plain zero, without a sign.
    x.neg = neg && !x.IsZero();
    out = x;
    return true;
}

} // namespace rt::detail

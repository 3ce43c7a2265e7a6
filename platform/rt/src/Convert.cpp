/*
 * Converts a Variant to the basic types and to text by the language's rules. Whole-number,
 * Currency and Decimal targets mostly go through NumberDigits, which gives exact decimal digits
 * that are then rounded and checked against the target's range, so no binary rounding creeps in
 * between. Regional text is read and written with the separators of CurrentLocale(), whereas Val
 * reads and Str writes a decimal point. Failures are raised, not returned: 94 for Null, 13 for
 * text or objects that do not convert, 6 for values out of range.
 */
#include <rt/Convert.h>
#include <rt/Locale.h>
#include <rt/Strings.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "DateParts.h"
#include "Digits.h"
#include "ParseDate.h"

namespace rt {

namespace {
using detail::Digits;
using detail::RoundMode;

[[noreturn]] void Mismatch() { Raise(errnum::TypeMismatch); }
[[noreturn]] void Overflow() { Raise(errnum::Overflow); }
[[noreturn]] void NullUse() { Raise(errnum::InvalidUseOfNull); }

bool ParseLocaleNumber(std::string_view s, Digits& out) {
    const Locale& l = CurrentLocale();
    return detail::ParseNumber(s, l.decimalSeparator, l.thousandSeparator, l.currencySymbol, out);
}

// Accepts the English and the Portuguese words under any locale, ignoring case and outer blanks.
// When it returns false, out is not written.
bool ParseBoolText(std::string_view s, bool& out) {
    std::string t = Trim(s);
    if (EqualsText(t, "True") || EqualsText(t, "Verdadeiro")) {
        out = true;
        return true;
    }
    if (EqualsText(t, "False") || EqualsText(t, "Falso")) {
        out = false;
        return true;
    }
    return false;
}

// Any value as exact decimal digits for the integer and currency targets.
Digits NumberDigits(const Variant& v) {
    const auto& raw = v.Raw();
    switch (v.Type()) {
    case VarType::Empty: return Digits{};
    // NullUse does not return, so this case cannot run on into the Boolean one.
    case VarType::Null: NullUse();
    // True counts as -1, so CLng(True) is -1 and CByte(True) raises 6.
    case VarType::Boolean: return detail::FromInt128(std::get<bool>(raw) ? -1 : 0, 0);
    case VarType::Byte: return detail::FromInt128(std::get<uint8_t>(raw), 0);
    case VarType::Integer: return detail::FromInt128(std::get<int16_t>(raw), 0);
    case VarType::Long: return detail::FromInt128(std::get<int32_t>(raw), 0);
    case VarType::Single: {
        float f = std::get<float>(raw);
        if (!std::isfinite(f)) Overflow();
        // Limited to 7 significant digits, about what a float holds; more would bring out binary
        // noise, such as 0.100000001490116 for 0.1.
        return detail::FromDouble(f, 7);
    }
    case VarType::Double: {
        double d = std::get<double>(raw);
        if (!std::isfinite(d)) Overflow();
        return detail::FromDouble(d);
    }
    // Raw() counts ten-thousandths, so a raw 12345 with scale 4 is 1.2345.
    case VarType::Currency: return detail::FromInt128(std::get<Currency>(raw).Raw(), 4);
    case VarType::Decimal: {
        const Decimal& d = std::get<Decimal>(raw);
        return detail::FromInt128(d.Mantissa(), d.Scale());
    }
    case VarType::Date: return detail::FromDouble(std::get<Date>(raw).ToOle());
    case VarType::String: {
        const std::string& s = std::get<std::string>(raw);
        Digits x;
        // Numbers are tried before the True/False words; text that is neither raises 13.
        if (ParseLocaleNumber(s, x)) return x;
        bool b;
        if (ParseBoolText(s, b)) return detail::FromInt128(b ? -1 : 0, 0);
        Mismatch();
    }
    default: Mismatch();
    }
}

// Shared by CLng, CInt and CByte. Both bounds are inclusive and checked after rounding, so the
// callers' narrowing casts cannot cut the value.
int64_t ToInteger(const Variant& v, int64_t lo, int64_t hi) {
    // Fast paths: no digit work for values already whole.
    if (auto p = v.TryGet<int32_t>()) {
        if (*p < lo || *p > hi) Overflow();
        return *p;
    }
    if (auto p = v.TryGet<int16_t>()) {
        if (*p < lo || *p > hi) Overflow();
        return *p;
    }
    Digits x = NumberDigits(v);
    // A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    detail::RoundAt(x, 0, RoundMode::HalfEven);
    __int128 m;
    if (!detail::ToInt128(x, 0, m) || m < lo || m > hi) Overflow();
    return static_cast<int64_t>(m);
}

// Needs at least one digit, so callers deal with zero first. The digits read as 0.ddd times ten to
// exp, which makes the exponent after the leading digit exp - 1: digits 15 with exp 21 give
// 1.5E+20 when sep is a point. The exponent is padded to two digits, as in 1E-05.
std::string ExponentText(const Digits& x, std::string_view sep) {
    std::string s;
    if (x.neg) s += '-';
    s += x.d[0];
    if (x.n > 1) {
        s += sep;
        s.append(x.d + 1, x.n - 1);
    }
    int e = x.exp - 1;
    s += e < 0 ? "E-" : "E+";
    int a = e < 0 ? -e : e;
    if (a < 10) s += '0';
    s += std::to_string(a);
    return s;
}

std::string DigitsText(const Digits& x, std::string_view sep) {
    std::string s;
    // A negative value that ended up as zero is written without its minus.
    if (x.neg && !x.IsZero()) s += '-';
    detail::AppendPlain(s, x, sep);
    return s;
}

std::string DateText(Date d) {
    const Locale& l = CurrentLocale();
    auto p = detail::Split(d);
    auto two = [](std::string& s, int v) {
        s += static_cast<char>('0' + v / 10);
        s += static_cast<char>('0' + v % 10);
    };
    std::string date, time;
    if (p.dayNumber != 0) {
        // The short date of the regional settings, in its order.
        int parts[3];
        switch (l.dateOrder) {
        case Locale::DateOrder::DMY: parts[0] = p.day, parts[1] = p.month, parts[2] = p.year; break;
        case Locale::DateOrder::MDY: parts[0] = p.month, parts[1] = p.day, parts[2] = p.year; break;
        case Locale::DateOrder::YMD: parts[0] = p.year, parts[1] = p.month, parts[2] = p.day; break;
        }
        for (int i = 0; i < 3; ++i) {
            if (i) date += l.dateSeparator;
            // Days and months stay below 100, so a part this large is the year. It is padded to
            // four digits: year 150 becomes 0150.
            if (parts[i] >= 100) {
                std::string y = std::to_string(parts[i]);
                date.append(4 - std::min<size_t>(4, y.size()), '0');
                date += y;
            } else if (l.dateOrder == Locale::DateOrder::DMY || l.dateOrder == Locale::DateOrder::YMD) {
                two(date, parts[i]);
            } else {
                // Month-first order writes day and month without a leading zero, as in 3/5/2024.
                date += std::to_string(parts[i]);
            }
        }
    }
    if (p.secondsOfDay != 0 || p.dayNumber == 0) {
        int h = p.hour;
        if (l.hour24) {
            two(time, h);
        } else {
            // On the 12-hour clock hours 0 and 12 both show as 12, and 13 shows as 1.
            int h12 = h % 12 == 0 ? 12 : h % 12;
            time += std::to_string(h12);
        }
        time += l.timeSeparator;
        two(time, p.minute);
        time += l.timeSeparator;
        two(time, p.second);
        if (!l.hour24) time += h < 12 ? " " + l.am : " " + l.pm;
    }
    if (date.empty()) return time;
    if (time.empty()) return date;
    return date + " " + time;
}
} // namespace

std::string DoubleToText(double v, std::string_view sep) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-1,#INF" : "1,#INF";
    Digits x = detail::FromDouble(v);
    if (x.IsZero()) return "0";
    int e = x.exp - 1;
    // Plain digits serve from 1E-15 up to just below 1E15. 1E14 has e = 14 and is written out in
    // full; 1E15 has e = 15 and becomes 1E+15.
    if (e >= 15 || e < -15) return ExponentText(x, sep);
    return DigitsText(x, sep);
}

namespace {
std::string SingleToText(float f, std::string_view sep) {
    if (!std::isfinite(f)) return DoubleToText(f, sep);
    Digits x = detail::FromDouble(f, 7);
    if (x.IsZero()) return "0";
    int e = x.exp - 1;
    // Same rule as for a Double with the limit at 7: 1234567 stays plain, 10000000 becomes 1E+07.
    if (e >= 7 || e < -7) return ExponentText(x, sep);
    return DigitsText(x, sep);
}
} // namespace

std::string CStr(const Variant& v) {
    const auto& raw = v.Raw();
    const std::string& sep = CurrentLocale().decimalSeparator;
    switch (v.Type()) {
    case VarType::Empty: return {};
    case VarType::Null: NullUse();
    // These words do not follow the locale; ParseBoolText reads them back under any of them.
    case VarType::Boolean: return std::get<bool>(raw) ? "True" : "False";
    case VarType::Byte: return std::to_string(std::get<uint8_t>(raw));
    case VarType::Integer: return std::to_string(std::get<int16_t>(raw));
    case VarType::Long: return std::to_string(std::get<int32_t>(raw));
    case VarType::Single: return SingleToText(std::get<float>(raw), sep);
    case VarType::Double: return DoubleToText(std::get<double>(raw), sep);
    case VarType::Currency: return DigitsText(detail::FromInt128(std::get<Currency>(raw).Raw(), 4), sep);
    case VarType::Decimal: {
        const Decimal& d = std::get<Decimal>(raw);
        return DigitsText(detail::FromInt128(d.Mantissa(), d.Scale()), sep);
    }
    case VarType::Date: return DateText(std::get<Date>(raw));
    case VarType::String: return std::get<std::string>(raw);
    default: Mismatch();
    }
}

int32_t CLng(const Variant& v) { return static_cast<int32_t>(ToInteger(v, INT32_MIN, INT32_MAX)); }
int16_t CInt(const Variant& v) { return static_cast<int16_t>(ToInteger(v, INT16_MIN, INT16_MAX)); }
uint8_t CByte(const Variant& v) { return static_cast<uint8_t>(ToInteger(v, 0, 255)); }

Currency CCur(const Variant& v) {
    if (auto p = v.TryGet<Currency>()) return *p;
    // A Double takes Currency's own conversion; other subtypes go through the decimal digits
    // below.
    if (auto p = v.TryGet<double>()) return Currency::FromDouble(*p);
    Digits x = NumberDigits(v);
    detail::RoundAt(x, 4, RoundMode::HalfEven);
    __int128 m;
    // m is the value times 10000, so the int64 limits here stand for about 922 trillion either
    // way. m is read only after ToInt128 has succeeded.
    if (!detail::ToInt128(x, 4, m) || m > INT64_MAX || m < INT64_MIN) Overflow();
    return Currency::FromRaw(static_cast<int64_t>(m));
}

// Numeric subtypes and dates convert directly. The default branch serves Empty, Boolean and text,
// and lets NumberDigits raise the error for Null and objects.
double CDbl(const Variant& v) {
    const auto& raw = v.Raw();
    switch (v.Type()) {
    case VarType::Double: return std::get<double>(raw);
    case VarType::Single: return std::get<float>(raw);
    case VarType::Integer: return std::get<int16_t>(raw);
    case VarType::Long: return std::get<int32_t>(raw);
    case VarType::Byte: return std::get<uint8_t>(raw);
    case VarType::Currency: return std::get<Currency>(raw).ToDouble();
    case VarType::Decimal: return std::get<Decimal>(raw).ToDouble();
    case VarType::Date: return std::get<Date>(raw).ToOle();
    default: {
        Digits x = NumberDigits(v);
        // Stops huge exponents before the conversion. The largest double, about 1.8E308, itself
        // has exp 309, so values with that exponent must pass and be judged by isfinite.
        if (x.exp > 309) Overflow();
        double d = detail::ToDouble(x);
        if (!std::isfinite(d)) Overflow();
        return d;
    }
    }
}

float CSng(const Variant& v) {
    double d = CDbl(v);
    // Checked before the cast, because converting a double beyond the float range is undefined.
    // Infinity raises 6 here too.
    if (std::fabs(d) > FLT_MAX) Overflow();
    return static_cast<float>(d);
}

Decimal CDec(const Variant& v) {
    if (auto p = v.TryGet<Decimal>()) return *p;
    // The decimals needed are n - exp: 1.25 has digits 125 and exp 1, so two places. For whole
    // numbers ending in zeros the difference can be negative, hence the floor at 0.
    Digits x = NumberDigits(v);
    // Text keeps the decimals it was written with ("1,50" has two).
    int scale = std::max(0, x.n - x.exp);
    if (v.IsString()) scale = std::max(scale, x.fracDigits);
    if (x.IsZero() && scale == 0) return Decimal{};
    // Places beyond the 28th are rounded half to even, not refused.
    if (scale > Decimal::MaxScale) {
        detail::RoundAt(x, Decimal::MaxScale, RoundMode::HalfEven);
        scale = Decimal::MaxScale;
    }
    __int128 m;
    if (!detail::ToInt128(x, scale, m)) Overflow();
    return Decimal::FromParts(m, scale);
}

Date CDate(const Variant& v) {
    const auto& raw = v.Raw();
    switch (v.Type()) {
    case VarType::Date: return std::get<Date>(raw);
    case VarType::Null: NullUse();
    case VarType::String: {
        Date d;
        // Date text is tried first, so text that could be read both ways is taken as a date and
        // not as a day count.
        if (detail::ParseDateText(std::get<std::string>(raw), d)) return d;
        // A number in text is a day count, as the language reads it.
        Digits x;
        if (ParseLocaleNumber(std::get<std::string>(raw), x)) {
            double n = detail::ToDouble(x);
            if (n >= MinOleDate && n < MaxOleDate + 1) return Date(n);
            Overflow();
        }
        Mismatch();
    }
    case VarType::Object: Mismatch();
    default: {
        double n = CDbl(v);
        // Written as a negated range test so that NaN, which fails both comparisons, also raises
        // 6.
        if (!(n >= MinOleDate && n < MaxOleDate + 1)) Overflow();
        return Date(n);
    }
    }
}

bool CBool(const Variant& v) {
    const auto& raw = v.Raw();
    switch (v.Type()) {
    case VarType::Boolean: return std::get<bool>(raw);
    case VarType::Null: NullUse();
    case VarType::String: {
        bool b;
        if (ParseBoolText(std::get<std::string>(raw), b)) return b;
        Digits x;
        // Nothing is rounded first, so 0.1 is True although CLng gives 0 for it.
        if (ParseLocaleNumber(std::get<std::string>(raw), x)) return !x.IsZero();
        Mismatch();
    }
    default: return !NumberDigits(v).IsZero();
    }
}

// Reads the number at the start of the text and ignores what follows: "12abc" gives 12 and "abc"
// gives 0. Only a point counts as the decimal separator, so "12,5" gives 12 in any locale.
double Val(std::string_view s) {
    // Blanks are skipped anywhere, so "1 2 3" is 123.
    std::string t;
    t.reserve(s.size());
    for (char c : s)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') t += c;
    if (t.size() >= 2 && t[0] == '&') {
        int radix = (t[1] == 'H' || t[1] == 'h') ? 16 : (t[1] == 'O' || t[1] == 'o') ? 8 : 0;
        if (radix) {
            size_t i = 2;
            uint64_t v = 0;
            while (i < t.size()) {
                char c = t[i];
                int dg = (c >= '0' && c <= '9')   ? c - '0'
                         : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                         : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                                  : 99;
                if (dg >= radix) break;
                v = v * radix + dg;
                if (v > 0xFFFFFFFFull) break;
                ++i;
            }
            // i - 2 is the count of digits read. Up to four hex digits form a signed 16-bit value,
            // more a signed 32-bit one: "&HFFFF" is -1, but "&H0FFFF" is 65535.
            if (i - 2 <= 4 && radix == 16) return static_cast<int16_t>(static_cast<uint16_t>(v));
            return static_cast<int32_t>(static_cast<uint32_t>(v));
        }
    }
    size_t i = 0;
    std::string num;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) num += t[i++];
    bool point = false, any = false;
    while (i < t.size()) {
        char c = t[i];
        if (c >= '0' && c <= '9') {
            num += c;
            any = true;
        } else if (c == '.' && !point) {
            num += c;
            point = true;
        } else {
            break;
        }
        ++i;
    }
    // A sign or a point with no digit is not a number and gives 0.
    if (!any) return 0.0;
    // E and D both mark an exponent and are rewritten as e for ParseNumber, so "1D3" is 1000. It
    // counts only when digits follow: "1E+" stays 1.
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
        size_t j = i + 1;
        std::string e = "e";
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) e += t[j++];
        size_t k = j;
        while (k < t.size() && t[k] >= '0' && t[k] <= '9') e += t[k++];
        if (k > j) num += e;
    }
    Digits x;
    if (!detail::ParseNumber(num, ".", "", "", x)) return 0.0;
    double d = detail::ToDouble(x);
    // A well-formed number too large for a double, such as "1E999", raises 6 instead of giving 0.
    if (!std::isfinite(d)) Overflow();
    return d;
}

double Val(const Variant& v) {
    // A number is taken as it is: reading its regional text back with a
    // point would turn 12,5 into 12.
    if (v.IsNumber()) return CDbl(v);
    if (v.IsNull()) NullUse();
    if (auto s = v.TryGet<std::string>()) return Val(std::string_view(*s));
    // Other subtypes are read from their CStr text: True gives 0, and 25/12/2024 gives 25 in the
    // default locale.
    return Val(std::string_view(CStr(v)));
}

// Narrower than what CDbl accepts: a Date and the text "True" convert, yet both answer false here.
bool IsNumeric(const Variant& v) {
    if (v.IsNumber() || v.IsEmpty() || v.Type() == VarType::Boolean) return true;
    if (const std::string* s = v.TryGet<std::string>()) {
        // "1E999" has the shape of a number but CDbl overflows on it.
        Digits x;
        return ParseLocaleNumber(*s, x) && std::isfinite(detail::ToDouble(x));
    }
    return false;
}

// A number answers false even though CDate would take it as a day count.
bool IsDate(const Variant& v) {
    if (v.Type() == VarType::Date) return true;
    if (auto s = v.TryGet<std::string>()) {
        Date d;
        return detail::ParseDateText(*s, d);
    }
    return false;
}

std::string Str(const Variant& v) {
    if (v.IsNull()) NullUse();
    if (v.IsString()) {
        // Stops text such as "True", which CDbl would turn into -1.
        if (!IsNumeric(v)) Mismatch();
    }
    double d = CDbl(v);
    std::string s;
    // Currency is written from its exact raw value, since a double cannot hold every digit of a
    // large amount.
    if (auto c = v.TryGet<Currency>()) s = DigitsText(detail::FromInt128(c->Raw(), 4), ".");
    else s = DoubleToText(d, ".");
    // The blank holds the place of the sign: 5 gives " 5" and -5 gives "-5".
    return d >= 0 ? " " + s : s;
}

std::string Hex(const Variant& v) {
    if (v.IsNull()) NullUse();
    int64_t n;
    // An Integer keeps its 16-bit width, so -1 gives FFFF; through the other branch a Long -1
    // gives FFFFFFFF.
    if (auto p = v.TryGet<int16_t>()) n = static_cast<uint16_t>(*p);
    else {
        Digits x = NumberDigits(v);
        detail::RoundAt(x, 0, RoundMode::HalfEven);
        __int128 m;
        if (!detail::ToInt128(x, 0, m) || m < INT32_MIN || m > INT32_MAX) Overflow();
        // Negatives pass through uint32_t to get their two's complement bits. n must not be
        // negative, or n % 16 would index before the start of kHex.
        n = m < 0 ? static_cast<int64_t>(static_cast<uint32_t>(static_cast<int32_t>(m))) : static_cast<int64_t>(m);
    }
    static const char* kHex = "0123456789ABCDEF";
    std::string s;
    // Digits come out lowest first and go in at the front; testing at the end lets zero yield "0".
    do {
        s.insert(s.begin(), kHex[n % 16]);
        n /= 16;
    } while (n);
    return s;
}

// Int goes down and Fix goes toward zero: for -2.5 they give -3 and -2.
double Int(double x) noexcept { return std::floor(x); }
double Fix(double x) noexcept { return std::trunc(x); }
// Both comparisons are false for NaN, which therefore gives 0.
int Sgn(double x) noexcept { return (x > 0) - (x < 0); }

} // namespace rt

/*
 * Formats a variant by a mask and rounds numbers, appending the text to the caller's string.
 * FormatTo tries the named formats first, then lets the first mask section decide whether the
 * number, text or date formatter gets the whole mask. Numbers become decimal digits before they
 * are rounded and laid out, so the binary form of a double does not show in the result.
 * FormatNumber, FormatCurrency and FormatPercent build masks and go through the same path.
 * Separators, names and date patterns come from the current locale.
 */
#include <rt/Convert.h>
#include <rt/Format.h>
#include <rt/Locale.h>
#include <rt/Strings.h>

#include <array>
#include <iterator>
#include <new>
#include <cmath>
#include <vector>

#include "DateParts.h"
#include "Digits.h"
#include "ParseDate.h"

namespace rt {

namespace {
using detail::Digits;
using detail::RoundMode;

// ---- mask sections -------------------------------------------------------

// Splits at ';' outside quotes and escapes; at most four sections.
int SplitSections(std::string_view mask, std::array<std::string_view, 4>& out) {
    // The sections are views into mask, which must outlive them. The result is at least 1, and
    // entries past it are not written. After three splits a further ';' stays in the fourth
    // section.
    int n = 0;
    size_t start = 0;
    bool quoted = false;
    for (size_t i = 0; i < mask.size(); ++i) {
        char c = mask[i];
        // Inside quotes a backslash is an ordinary character; outside, it hides the next one, so
        // neither form can split the mask.
        if (c == '"') quoted = !quoted;
        else if (c == '\\' && !quoted) ++i;
        else if (c == ';' && !quoted && n < 3) {
            out[n++] = mask.substr(start, i - start);
            start = i + 1;
        }
    }
    out[n++] = mask.substr(start);
    return n;
}

// Literal means no placeholder at all; FormatTo sends it down the number path, where the choice of
// section still applies.
enum class MaskKind { Number, Date, Text, Literal };

MaskKind Classify(std::string_view m) {
    bool number = false, date = false, text = false;
    for (size_t i = 0; i < m.size(); ++i) {
        char c = m[i];
        if (c == '"') {
            size_t q = m.find('"', i + 1);
            // An unclosed quote runs to the end of the mask, as it does in AppendLiteral.
            i = q == std::string_view::npos ? m.size() : q;
            continue;
        }
        if (c == '\\') {
            ++i;
            continue;
        }
        switch (c) {
        case '0':
        case '#':
        case '%': number = true; break;
        case '@':
        case '&':
        case '<':
        case '>':
        case '!': text = true; break;
        case 'd': case 'D': case 'm': case 'M': case 'y': case 'Y': case 'h': case 'H':
        case 'n': case 'N': case 's': case 'S': case 'w': case 'W': case 'q': case 'Q':
        case 'c': case 'C': case 't': case 'T': date = true; break;
        case 'A':
        case 'a':
            // A lone 'a' is plain text; it marks a date just as part of one of these three
            // markers.
            if (EqualsText(m.substr(i, 5), "AM/PM") || EqualsText(m.substr(i, 3), "A/P") ||
                EqualsText(m.substr(i, 4), "AMPM"))
                date = true;
            break;
        default: break;
        }
    }
    // The order matters: "0 dias" holds the date letters d and s, but its '0' makes it a number
    // mask in which the letters are literals. Text placeholders likewise win over date letters.
    if (number) return MaskKind::Number;
    if (text) return MaskKind::Text;
    if (date) return MaskKind::Date;
    return MaskKind::Literal;
}

// Appends the literal at m[i] (a quoted run, an escaped character, or one
// UTF-8 character) and advances i.
void AppendLiteral(std::string& out, std::string_view m, size_t& i) {
    char c = m[i];
    if (c == '"') {
        size_t q = m.find('"', i + 1);
        // Without a closing quote i ends one past the size, so callers must loop on i < size and
        // not on inequality.
        if (q == std::string_view::npos) q = m.size();
        out.append(m.substr(i + 1, q - i - 1));
        i = q + 1;
        return;
    }
    if (c == '\\') {
        ++i;
        // A backslash at the very end of the mask prints nothing.
        if (i < m.size()) {
            size_t b = i;
            utf8::Next(m, i);
            out.append(m.substr(b, i - b));
        }
        return;
    }
    size_t b = i;
    utf8::Next(m, i);
    out.append(m.substr(b, i - b));
}

// ---- numeric masks -------------------------------------------------------

struct NumToken {
    enum Kind : uint8_t { Zero, Hash, Point, Literal, Percent, Exponent } kind;
    // Set for tokens after the decimal point. The same placeholder kind is handled differently on
    // the two sides, and the scans in FormatNumberSection tell them apart by this.
    bool inDecimals = false;
    uint16_t begin = 0, end = 0;  // literal: the mask bytes to copy (as literals)
    // Exponent: sign shown always ('+') or only for negatives ('-'), digits.
    char expSign = '+';
    // Least number of exponent digits; shorter exponents are padded with zeros.
    uint8_t expDigits = 0;
    bool expUpper = true;
};

// Tokens of one section, on the stack: Format runs in every report line.
struct NumTokens {
    static constexpr size_t Capacity = 128;
    // Raw storage: constructing 128 tokens per call would cost more than the formatting.
    alignas(NumToken) unsigned char storage[sizeof(NumToken) * Capacity];
    size_t count = 0;
    void clear() { count = 0; }
    void push_back(const NumToken& t) {
        if (t.kind == NumToken::Literal && count > 0) {
            // A run of literal text is one token, so only placeholders count
            // against the capacity.
            NumToken& last = *std::launder(reinterpret_cast<NumToken*>(storage + sizeof(NumToken) * (count - 1)));
            // The ranges must touch. A comma between two literals is consumed without a token, and
            // joining across it would copy the comma to the output.
            if (last.kind == NumToken::Literal && last.end == t.begin && last.inDecimals == t.inDecimals) {
                last.end = t.end;
                return;
            }
        }
        if (count == Capacity) Raise(errnum::InvalidProcedureCall, "Formato longo demais");
        // Built in place in the raw bytes. NumToken has just trivial members, so no destructor has
        // to run when the list is cleared or goes away.
        new (storage + sizeof(NumToken) * count++) NumToken(t);
    }
    const NumToken* begin() const { return std::launder(reinterpret_cast<const NumToken*>(storage)); }
    const NumToken* end() const { return begin() + count; }
    // The right-to-left scans of FormatNumberSection need these, since placeholders line up with
    // digits from the units leftwards.
    std::reverse_iterator<const NumToken*> rbegin() const { return std::reverse_iterator<const NumToken*>(end()); }
    std::reverse_iterator<const NumToken*> rend() const { return std::reverse_iterator<const NumToken*>(begin()); }
};

struct NumMask {
    // Not owned; the caller points it at its token list before ParseNumMask runs.
    NumTokens* tokens;
    int intPlaceholders = 0;
    int decPlaceholders = 0;
    bool grouping = false;
    // Number of scaling commas, each dividing the value by 1000.
    int scaleThousands = 0;
    bool percent = false;
    bool exponent = false;
    bool hasPoint = false;
};

void ParseNumMask(std::string_view m, NumMask& nm) {
    // Token positions are 16-bit.
    if (m.size() > UINT16_MAX) Raise(errnum::InvalidProcedureCall, "Formato longo demais");
    // The token list is cleared here but the counters and flags in nm are only added to, so nm
    // must be freshly constructed.
    auto& tk = *nm.tokens;
    tk.clear();
    bool dec = false;
    int pendingCommas = 0;  // commas after the last integer placeholder
    // What a comma means depends on what follows it. In "#,##0" another placeholder follows, so
    // digits are grouped; in "0,," none does, so the value is divided by 1000 twice. Commas before
    // the first integer placeholder have no effect.
    auto flushCommas = [&](bool beforePlaceholder) {
        if (pendingCommas) {
            if (beforePlaceholder && nm.intPlaceholders > 0) nm.grouping = true;
            else if (!beforePlaceholder && nm.intPlaceholders > 0) nm.scaleThousands += pendingCommas;
            pendingCommas = 0;
        }
    };
    for (size_t i = 0; i < m.size();) {
        char c = m[i];
        NumToken t{};
        t.inDecimals = dec;
        if (c == '0' || c == '#') {
            t.kind = c == '0' ? NumToken::Zero : NumToken::Hash;
            if (dec) {
                ++nm.decPlaceholders;
            } else {
                // Must run before the count goes up, or a comma ahead of the first placeholder
                // would switch grouping on.
                flushCommas(true);
                ++nm.intPlaceholders;
            }
            tk.push_back(t);
            ++i;
        } else if (c == '.' && !dec && !nm.exponent) {
            // Commas right before the point scale: "0.0" shows 1234 as is, "0,.0" shows it as 1.2.
            // Later points are literals because dec stays set.
            flushCommas(false);
            dec = nm.hasPoint = true;
            t.kind = NumToken::Point;
            tk.push_back(t);
            ++i;
        } else if (c == ',' && !dec) {
            ++pendingCommas;
            ++i;
        } else if (c == '%') {
            nm.percent = true;
            t.kind = NumToken::Percent;
            tk.push_back(t);
            ++i;
        } else if ((c == 'E' || c == 'e') && i + 1 < m.size() && (m[i + 1] == '+' || m[i + 1] == '-') &&
                   !nm.exponent) {
            flushCommas(false);
            t.kind = NumToken::Exponent;
            t.expUpper = c == 'E';
            t.expSign = m[i + 1];
            i += 2;
            // These digits belong to the exponent token and are not counted as placeholders. An E
            // with no sign after it is a literal.
            while (i < m.size() && (m[i] == '0' || m[i] == '#')) {
                ++t.expDigits;
                ++i;
            }
            nm.exponent = true;
            tk.push_back(t);
        } else {
            // A literal also ends a run of commas: "0,\k" scales once, so 1234567 prints as 1235k.
            if (!dec) flushCommas(false);
            t.kind = NumToken::Literal;
            t.begin = static_cast<uint16_t>(i);
            size_t j = i;
            // Finds the end of the literal by the same rules as AppendLiteral. Quotes and
            // backslashes stay in the range and are removed when it is printed.
            if (c == '"') {
                size_t q = m.find('"', i + 1);
                j = q == std::string_view::npos ? m.size() : q + 1;
            } else if (c == '\\') {
                j = i + 1;
                if (j < m.size()) utf8::Next(m, j);
            } else {
                utf8::Next(m, j);
            }
            t.end = static_cast<uint16_t>(j);
            tk.push_back(t);
            i = j;
        }
    }
    flushCommas(false);
}

void AppendLiteralRange(std::string& out, std::string_view m, const NumToken& t) {
    // A joined range can hold several quoted runs, escapes and plain characters, so it is walked
    // piece by piece.
    for (size_t i = t.begin; i < t.end;) AppendLiteral(out, m, i);
}

// Writes |x| into the mask (the sign is the caller's).
void FormatNumberSection(std::string& out, std::string_view m, Digits x, bool showMinus) {
    NumTokens tokens;
    NumMask nm;
    nm.tokens = &tokens;
    ParseNumMask(m, nm);
    const Locale& loc = CurrentLocale();

    // Moving the decimal exponent multiplies exactly and must come before rounding: 0.125 under
    // "0%" becomes 12.5 and prints as 13%. Zero is skipped because its exponent stays 0.
    if (nm.percent && !x.IsZero()) x.exp += 2;
    if (nm.scaleThousands && !x.IsZero()) x.exp -= 3 * nm.scaleThousands;

    int expValue = 0;
    if (nm.exponent && !x.IsZero()) {
        // The '0' placeholders before the point set how many integer digits the mantissa shows, at
        // least one; '#' does not count. For 12345 under "0.00E+00" lead is 1, expValue is 5 - 1 =
        // 4 and the mantissa 1.2345 rounds to 1.23, giving 1.23E+04.
        int zerosInt = 0;
        for (const auto& t : tokens)
            if (!t.inDecimals && t.kind == NumToken::Zero) ++zerosInt;
        int lead = std::max(1, zerosInt);
        expValue = x.exp - lead;
        x.exp = lead;
        detail::RoundAt(x, nm.decPlaceholders, RoundMode::HalfAway);
        if (x.exp > lead) {  // 9.99 rounded up to 10.0
            ++expValue;
            x.exp = lead;
        }
    } else {
        detail::RoundAt(x, nm.decPlaceholders, RoundMode::HalfAway);
    }

    if (showMinus) out += '-';

    // Integer digits of the value (none when below 1), read straight from the
    // digits: a double near 1E308 has over 300 of them.
    const int intLen = x.exp > 0 ? x.exp : 0;
    // At counts from the units, so with three integer digits k = 0 asks for position -2, the
    // hundreds.
    auto intDigit = [&](int k) { return x.At(k - intLen + 1); };  // k from the left

    // How many integer digits are printed in all (placeholders filled with
    // digits or zeros, plus the extra digits at the leftmost placeholder).
    int zeroFill = 0;
    {
        int r = 0;
        for (auto it = tokens.rbegin(); it != tokens.rend(); ++it) {
            if (it->inDecimals || (it->kind != NumToken::Zero && it->kind != NumToken::Hash)) continue;
            // r is the distance from the units. The leftmost '0' beyond the value's own digits
            // decides: 5 under "0##" has its '0' at r = 2, so zeroFill is 3 and the '#' places
            // print zeros as well, giving 005.
            if (r >= intLen && it->kind == NumToken::Zero) zeroFill = r + 1;
            ++r;
        }
    }
    // Must equal the number of emitIntDigit calls still to come, since the group separators are
    // placed by counting down from it.
    int printed = std::max(intLen, zeroFill);

    // Decimal digits: trailing zeros are dropped where the placeholder is '#'.
    auto decDigit = [&](int k) { return x.At(k + 1); };  // k from the point
    int decLen = nm.decPlaceholders;
    {
        // Goes from the right and stops at the first '0' placeholder or nonzero digit. 1.5 under
        // "0.0##" starts with decLen 3, loses two '#' places and ends with 1. The point is a token
        // of its own and prints even when decLen drops to 0.
        int k = decLen - 1;
        for (auto it = tokens.rbegin(); it != tokens.rend() && k >= 0; ++it) {
            if (!it->inDecimals || (it->kind != NumToken::Zero && it->kind != NumToken::Hash)) continue;
            if (it->kind == NumToken::Hash && decDigit(k) == '0' && k == decLen - 1) {
                --decLen;
                --k;
            } else {
                break;
            }
        }
    }

    int intPlaceholderIndex = 0;  // from the left
    int emitted = 0;              // integer digits printed so far
    int decIndex = 0;
    auto emitIntDigit = [&](char d) {
        out += d;
        ++emitted;
        // Digits still to come: after the first of 1234567 there are six, so a separator follows,
        // and again after the fourth. None follows the last digit.
        int fromRight = printed - emitted;
        if (nm.grouping && fromRight > 0 && fromRight % 3 == 0) out += loc.thousandSeparator;
    };
    for (const auto& t : tokens) {
        switch (t.kind) {
        case NumToken::Zero:
        case NumToken::Hash:
            if (!t.inDecimals) {
                int r = nm.intPlaceholders - 1 - intPlaceholderIndex;  // from the right
                // 1234 under "00" has two digits too many: 1 and 2 are printed here, then 3 and 4
                // take the two placeholders.
                if (intPlaceholderIndex == 0) {
                    // The leftmost placeholder takes every digit that has no place of its own.
                    for (int k = 0; k < intLen - nm.intPlaceholders; ++k) emitIntDigit(intDigit(k));
                }
                if (r < intLen) emitIntDigit(intDigit(intLen - 1 - r));
                else if (t.kind == NumToken::Zero || r < zeroFill) emitIntDigit('0');
                ++intPlaceholderIndex;
            } else {
                if (decIndex < decLen) out += decDigit(decIndex);
                ++decIndex;
            }
            break;
        case NumToken::Point:
            // A mask such as ".00" has no integer placeholder to carry the digits, so 12.5 prints
            // its 12 here, just ahead of the point.
            if (nm.intPlaceholders == 0)
                for (int k = 0; k < intLen; ++k) emitIntDigit(intDigit(k));
            out += loc.decimalSeparator;
            break;
        case NumToken::Literal: AppendLiteralRange(out, m, t); break;
        case NumToken::Percent: out += '%'; break;
        case NumToken::Exponent: {
            out += t.expUpper ? 'E' : 'e';
            if (expValue < 0) out += '-';
            else if (t.expSign == '+') out += '+';
            std::string e = std::to_string(expValue < 0 ? -expValue : expValue);
            if (static_cast<int>(e.size()) < t.expDigits) out.append(t.expDigits - e.size(), '0');
            out += e;
            break;
        }
        }
    }
    // A mask with no placeholders at all prints no digits; one with only
    // decimal placeholders and no point is not possible.
}

// The value as exact digits for a numeric mask; false when it is text that
// is no number (then the text is printed as it is).
bool NumericDigits(const Variant& v, Digits& x) {
    // The result is false for strings alone, so a caller may then read the value as a string. Null
    // ends in the type mismatch, so callers deal with it first.
    switch (v.Type()) {
    case VarType::Empty: x = Digits{}; return true;
    // True counts as -1, so it takes the negative section of a mask.
    case VarType::Boolean: x = detail::FromInt128(*v.TryGet<bool>() ? -1 : 0, 0); return true;
    case VarType::Byte: x = detail::FromInt128(*v.TryGet<uint8_t>(), 0); return true;
    case VarType::Integer: x = detail::FromInt128(*v.TryGet<int16_t>(), 0); return true;
    case VarType::Long: x = detail::FromInt128(*v.TryGet<int32_t>(), 0); return true;
    // NaN and the infinities have no digits: printing them as 0 would turn
    // a failed calculation into a plausible amount.
    case VarType::Single:
        if (!std::isfinite(*v.TryGet<float>())) Raise(errnum::Overflow);
        // Seven digits hide the tail that widening adds: 0.1 as a float is 0.10000000149... as a
        // double, and prints as 0.1.
        x = detail::FromDouble(*v.TryGet<float>(), 7);
        return true;
    case VarType::Double:
        if (!std::isfinite(*v.TryGet<double>())) Raise(errnum::Overflow);
        x = detail::FromDouble(*v.TryGet<double>());
        return true;
    // The raw integer counts ten-thousandths: 12345 is 1.2345.
    case VarType::Currency: x = detail::FromInt128(v.TryGet<Currency>()->Raw(), 4); return true;
    case VarType::Decimal: {
        const Decimal& d = *v.TryGet<Decimal>();
        x = detail::FromInt128(d.Mantissa(), d.Scale());
        return true;
    }
    case VarType::Date: x = detail::FromDouble(v.TryGet<Date>()->ToOle()); return true;
    case VarType::String: {
        const Locale& l = CurrentLocale();
        return detail::ParseNumber(*v.TryGet<std::string>(), l.decimalSeparator, l.thousandSeparator,
                                   l.currencySymbol, x);
    }
    default: Raise(errnum::TypeMismatch);
    }
}

void FormatNumberMask(std::string& out, const Variant& v, std::string_view mask) {
    std::array<std::string_view, 4> sec;
    int n = SplitSections(mask, sec);
    // Null prints nothing unless the mask has a fourth section.
    if (v.IsNull()) {
        if (n >= 4) FormatNumberSection(out, sec[3], Digits{}, false);
        return;
    }
    Digits x;
    if (!NumericDigits(v, x)) {
        out += *v.TryGet<std::string>();
        return;
    }
    // Chosen by the value before rounding: 0.001 under "0.00;;" plus a third section still uses
    // the first and prints 0.00. An empty third section falls back to the first as well.
    if (x.IsZero() && n >= 3 && !sec[2].empty()) {
        FormatNumberSection(out, sec[2], x, false);
        return;
    }
    // The section supplies its own sign, so the value goes in positive: -5 under "0;(0)" prints
    // (5). An empty second section leaves the value to the first, with a minus.
    if (x.neg && n >= 2 && !sec[1].empty()) {
        x.neg = false;
        FormatNumberSection(out, sec[1], x, false);
        return;
    }
    // The sign travels separately from here. Clearing it does not alter the rounding, because half
    // away from zero treats both signs alike.
    bool neg = x.neg;
    x.neg = false;
    FormatNumberSection(out, sec[0], x, neg);
}

// ---- text masks ----------------------------------------------------------

void FormatTextSection(std::string& out, std::string_view m, std::string_view text) {
    // First pass: the placeholders must be counted before anything is printed, since right
    // alignment depends on their total. Quoted and escaped characters are skipped so that they do
    // not count.
    bool lower = false, upper = false, fromLeft = false;
    int placeholders = 0;
    for (size_t i = 0; i < m.size(); ++i) {
        char c = m[i];
        if (c == '"') {
            size_t q = m.find('"', i + 1);
            i = q == std::string_view::npos ? m.size() : q;
        } else if (c == '\\') {
            ++i;
        } else if (c == '@' || c == '&') {
            ++placeholders;
        } else if (c == '<') {
            // The last of '<' and '>' in the section wins for the whole text.
            lower = true, upper = false;
        } else if (c == '>') {
            upper = true, lower = false;
        } else if (c == '!') {
            fromLeft = true;
        }
    }
    // Owns the converted text while the view points into it, so it has to stay in scope until the
    // end.
    std::string cased;
    if (lower) cased = LCase(text), text = cased;
    if (upper) cased = UCase(text), text = cased;
    // Character boundaries of the text.
    thread_local std::vector<uint32_t> starts;
    // Keeps the byte offset of each character, so that placeholders count characters and not
    // bytes. The vector is reused by later calls on the thread, which saves allocations.
    starts.clear();
    for (size_t i = 0; i < text.size();) {
        starts.push_back(static_cast<uint32_t>(i));
        if (static_cast<unsigned char>(text[i]) < 0x80) ++i;
        else utf8::Next(text, i);
    }
    int chars = static_cast<int>(starts.size());
    auto charAt = [&](int k) {
        size_t b = starts[k];
        size_t e = k + 1 < chars ? starts[k + 1] : text.size();
        return text.substr(b, e - b);
    };
    auto range = [&](int from, int to) {  // [from, to)
        if (from >= to) return;
        size_t b = starts[from];
        size_t e = to < chars ? starts[to] : text.size();
        out.append(text.substr(b, e - b));
    };
    // Negative when the text is shorter than the mask: "ab" under "@@@@" gives -2, so the first
    // two placeholders print blanks and the result is "  ab". '&' prints nothing in such a place.
    // With '!' the text starts at the first placeholder and the blanks come last.
    int offset = fromLeft ? 0 : chars - placeholders;  // char index of placeholder 0
    int k = 0;
    for (size_t i = 0; i < m.size();) {
        char c = m[i];
        if (c == '@' || c == '&') {
            // Text longer than the mask is not cut: "abcd" under "@@" prints "ab" here, then c and
            // d in their places.
            if (k == 0 && offset > 0) range(0, offset);
            int ci = k + offset;
            if (ci >= 0 && ci < chars) out.append(charAt(ci));
            else if (c == '@') out += ' ';
            ++k;
            // With '!' the surplus characters follow the last placeholder instead.
            if (k == placeholders && fromLeft) range(placeholders, chars);
            ++i;
        } else if (c == '<' || c == '>' || c == '!') {
            ++i;
        } else {
            AppendLiteral(out, m, i);
        }
    }
    // Without placeholders the text follows whatever literals the section had, so ">" alone prints
    // it in upper case.
    if (placeholders == 0) out.append(text);
}

void FormatTextMask(std::string& out, const Variant& v, std::string_view mask) {
    std::array<std::string_view, 4> sec;
    int n = SplitSections(mask, sec);
    // With a single section, Null prints nothing, while empty text still runs through it and each
    // '@' gives a blank.
    if (v.IsNull() || (v.IsString() && v.TryGet<std::string>()->empty()) || v.IsEmpty()) {
        // The second section is for Null and empty text.
        if (n >= 2) FormatTextSection(out, sec[1], "");
        else if (!v.IsNull()) FormatTextSection(out, sec[0], "");
        return;
    }
    FormatTextSection(out, sec[0], CStr(v));
}

// ---- date masks ----------------------------------------------------------

void Two(std::string& out, int v) {
    // Writes the last two decimal digits of a value that is not negative: 5 gives 05.
    out += static_cast<char>('0' + (v / 10) % 10);
    out += static_cast<char>('0' + v % 10);
}

// Declared ahead because the two functions call each other: runs such as "ddddd" expand to a whole
// pattern. The locale patterns must not hold the run they stand for, or the recursion would not
// end.
void FormatDateSection(std::string& out, std::string_view m, Date d);

void AppendNamedDate(std::string& out, std::string_view pattern, Date d) { FormatDateSection(out, pattern, d); }

// Holds for ASCII letters, where upper case lies 32 below lower case.
bool IsLetter(char c, char lower) { return c == lower || c == lower - 32; }

void FormatDateSection(std::string& out, std::string_view m, Date d) {
    const Locale& loc = CurrentLocale();
    auto p = detail::Split(d);
    // Whether an 'm' run at i is minutes: right after an hour (literals in
    // between) or right before seconds.
    auto minuteContext = [&](size_t i, size_t runEnd) {
        // Looks left for the nearest date letter: in "hh:mm" it is h, so mm is minutes; in "dd/mm"
        // it is d, which settles nothing and leaves the search to the right.
        for (size_t j = i; j-- > 0;) {
            char c = m[j];
            if (IsLetter(c, 'h')) return true;
            if (IsLetter(c, 'd') || IsLetter(c, 'y') || IsLetter(c, 'm') || IsLetter(c, 's') || IsLetter(c, 'n') ||
                IsLetter(c, 'w') || IsLetter(c, 'q'))
                break;
        }
        // "mm:ss" is minutes because s comes next, while "dd/mm hh" meets h first and stays a
        // month.
        for (size_t j = runEnd; j < m.size(); ++j) {
            char c = m[j];
            if (IsLetter(c, 's')) return true;
            if (IsLetter(c, 'd') || IsLetter(c, 'y') || IsLetter(c, 'm') || IsLetter(c, 'h') || IsLetter(c, 'n') ||
                IsLetter(c, 'w') || IsLetter(c, 'q'))
                break;
        }
        return false;
    };
    // Settled before any output, because the marker usually stands after the hour it affects.
    bool twelve = false;
    // Written as a sum so that a mask shorter than two characters cannot wrap the unsigned size.
    for (size_t i = 0; i + 2 < m.size() + 1; ++i)
        if (EqualsText(m.substr(i, 5), "AM/PM") || EqualsText(m.substr(i, 3), "A/P") || EqualsText(m.substr(i, 4), "AMPM"))
            twelve = true;
    for (size_t i = 0; i < m.size();) {
        char c = m[i];
        size_t run = 1;
        auto countRun = [&](char lower) {
            size_t j = i;
            while (j < m.size() && IsLetter(m[j], lower)) ++j;
            return j - i;
        };
        if (IsLetter(c, 'd')) {
            run = countRun('d');
            if (run == 1) out += std::to_string(p.day);
            else if (run == 2) Two(out, p.day);
            else if (run == 3) out += loc.dayAbbrev[Weekday(d) - 1];
            else if (run == 4) out += loc.dayNames[Weekday(d) - 1];
            else if (run == 5) AppendNamedDate(out, loc.shortDate, d);
            else AppendNamedDate(out, "dddd, d \"de\" mmmm \"de\" yyyy", d);
        } else if (IsLetter(c, 'm')) {
            run = countRun('m');
            // Runs of three or more name the month whatever stands next to them.
            if (run <= 2 && minuteContext(i, i + run)) {
                if (run == 1) out += std::to_string(p.minute);
                else Two(out, p.minute);
            } else if (run == 1) {
                out += std::to_string(p.month);
            } else if (run == 2) {
                Two(out, p.month);
            } else if (run == 3) {
                out += loc.monthAbbrev[p.month - 1];
            } else {
                out += loc.monthNames[p.month - 1];
            }
        } else if (IsLetter(c, 'y')) {
            run = countRun('y');
            if (run >= 3 && run != 4 && run < 5) {
                // "yyy" is "yy" then "y".
                Two(out, p.year % 100);
                // Day of the year: 1 February is 31 days after 1 January, which gives 32.
                out += std::to_string(p.dayNumber - detail::DaysFromCivil(p.year, 1, 1) + 1);
            } else if (run >= 4) {
                std::string y = std::to_string(p.year);
                if (y.size() < 4) out.append(4 - y.size(), '0');
                out += y;
            } else if (run == 2) {
                Two(out, p.year % 100);
            } else {
                out += std::to_string(p.dayNumber - detail::DaysFromCivil(p.year, 1, 1) + 1);
            }
        } else if (IsLetter(c, 'h')) {
            run = countRun('h');
            int h = p.hour;
            // Midnight and noon both show as 12, and 13 shows as 1.
            if (twelve) h = h % 12 == 0 ? 12 : h % 12;
            if (run == 1) out += std::to_string(h);
            else Two(out, h);
        } else if (IsLetter(c, 'n')) {
            run = countRun('n');
            if (run == 1) out += std::to_string(p.minute);
            else Two(out, p.minute);
        } else if (IsLetter(c, 's')) {
            run = countRun('s');
            if (run == 1) out += std::to_string(p.second);
            else Two(out, p.second);
        } else if (IsLetter(c, 'w')) {
            run = countRun('w');
            if (run == 1) {
                out += std::to_string(Weekday(d));
            } else {
                // Counts the week steps since 1 January and adds 1, so 1 January itself lies in
                // week 1.
                int64_t jan1 = detail::DaysFromCivil(p.year, 1, 1);
                out += std::to_string(DateDiff("ww", Date(static_cast<double>(jan1)), Date(static_cast<double>(p.dayNumber))) + 1);
            }
        } else if (IsLetter(c, 'q')) {
            // May gives (5 - 1) / 3 + 1 = 2. run stays 1, so each q in the mask prints the quarter
            // again.
            out += std::to_string((p.month - 1) / 3 + 1);
        } else if (IsLetter(c, 'c')) {
            out += CStr(Variant(d));
        } else if (IsLetter(c, 't') && EqualsText(m.substr(i, 5), "ttttt")) {
            run = 5;
            AppendNamedDate(out, loc.longTime, d);
        } else if ((c == 'A' || c == 'a') && EqualsText(m.substr(i, 5), "AM/PM")) {
            run = 5;
            // The case of the first letter in the mask sets the case of the marker; AMPM takes the
            // locale's texts instead.
            bool upper = m[i] == 'A';
            out += p.hour < 12 ? (upper ? "AM" : "am") : (upper ? "PM" : "pm");
        } else if ((c == 'A' || c == 'a') && EqualsText(m.substr(i, 4), "AMPM")) {
            run = 4;
            out += p.hour < 12 ? loc.am : loc.pm;
        } else if ((c == 'A' || c == 'a') && EqualsText(m.substr(i, 3), "A/P")) {
            run = 3;
            bool upper = m[i] == 'A';
            out += p.hour < 12 ? (upper ? "A" : "a") : (upper ? "P" : "p");
        } else if (c == '/') {
            out += loc.dateSeparator;
        } else if (c == ':') {
            out += loc.timeSeparator;
        } else {
            // AppendLiteral moves i by itself, so the step at the bottom of the loop must be
            // skipped.
            AppendLiteral(out, m, i);
            continue;
        }
        i += run;
    }
}

void FormatDateMask(std::string& out, const Variant& v, std::string_view mask) {
    std::array<std::string_view, 4> sec;
    // Dates use the first section alone; any others are ignored.
    SplitSections(mask, sec);
    Date d;
    switch (v.Type()) {
    case VarType::Null: return;
    case VarType::Date: d = *v.TryGet<Date>(); break;
    case VarType::String: {
        const std::string& s = *v.TryGet<std::string>();
        // Date text is tried before number text, so a string that could be read both ways is a
        // date.
        if (!detail::ParseDateText(s, d)) {
            Digits x;
            const Locale& l = CurrentLocale();
            if (!detail::ParseNumber(s, l.decimalSeparator, l.thousandSeparator, l.currencySymbol, x)) {
                // Text that is no date prints as it is.
                out += s;
                return;
            }
            d = CDate(Variant(detail::ToDouble(x)));  // a day count, in range or 6
        }
        break;
    }
    default: d = CDate(v); break;
    }
    FormatDateSection(out, sec[0], d);
}

// ---- named formats -------------------------------------------------------

bool FormatNamed(std::string& out, const Variant& v, std::string_view mask) {
    // Named formats are words; masks of placeholders never match one.
    if (mask.size() < 5 || mask.size() > 14) return false;
    auto is = [&](std::string_view name) { return mask.size() == name.size() && EqualsText(mask, name); };
    const Locale& loc = CurrentLocale();
    if (is("General Number")) {
        // True means the name was recognised, even if nothing is printed; false would send the
        // name on as a mask.
        if (v.IsNull()) return true;
        Digits x;
        if (!NumericDigits(v, x)) out += *v.TryGet<std::string>();
        else out += CStr(Variant(CDbl(v.IsString() ? Variant(detail::ToDouble(x)) : v)));
        return true;
    }
    if (is("Currency")) {
        // FormatCurrency raises on Null, so Null is held back here and prints nothing.
        if (!v.IsNull()) out += FormatCurrency(v);
        return true;
    }
    if (is("Fixed")) return FormatNumberMask(out, v, "0.00"), true;
    if (is("Standard")) return FormatNumberMask(out, v, "#,##0.00"), true;
    if (is("Percent")) return FormatNumberMask(out, v, "0.00%"), true;
    if (is("Scientific")) return FormatNumberMask(out, v, "0.00E+00"), true;
    auto boolText = [&](const char* yes, const char* no) {
        // Null prints nothing and text that is no number prints unchanged; of the rest, zero gives
        // the second word and any other value the first.
        if (v.IsNull()) return;
        Digits x;
        if (!NumericDigits(v, x)) out += *v.TryGet<std::string>();
        else out += x.IsZero() ? no : yes;
    };
    if (is("Yes/No")) return boolText("Sim", "Não"), true;
    if (is("True/False")) return boolText("Verdadeiro", "Falso"), true;
    if (is("On/Off")) return boolText("Ativado", "Desativado"), true;
    if (is("General Date")) {
        if (!v.IsNull()) out += CStr(Variant(CDate(v)));
        return true;
    }
    if (is("Long Date")) return FormatDateMask(out, v, "dddd, d \"de\" mmmm \"de\" yyyy"), true;
    if (is("Medium Date")) return FormatDateMask(out, v, "dd-mmm-yy"), true;
    if (is("Short Date")) return FormatDateMask(out, v, loc.shortDate), true;
    if (is("Long Time")) return FormatDateMask(out, v, loc.longTime), true;
    if (is("Medium Time")) return FormatDateMask(out, v, "hh:mm AM/PM"), true;
    if (is("Short Time")) return FormatDateMask(out, v, "hh:mm"), true;
    return false;
}

double RoundDouble(double value, int places, RoundMode mode) {
    if (places < 0) Raise(errnum::InvalidProcedureCall);
    // NaN and the infinities must leave here, since FromDouble would give them no digits and the
    // result would be 0.
    if (!std::isfinite(value) || value == 0.0) return value;
    // From 1E15 up a double has no decimals worth the name, and its 15-digit
    // text would drop integer digits: round the binary value itself.
    if (std::fabs(value) >= 1e15) {
        if (places > 0) return value;
        // nearbyint follows the current floating-point rounding mode, which is ties to even unless
        // the program changes it.
        return mode == RoundMode::HalfEven ? std::nearbyint(value) : std::round(value);
    }
    // Rounds the decimal text of the value: 1.005 is stored slightly below that, but its digits
    // 1005 form a real tie, so half away from zero gives 1.01 at two places.
    Digits x = detail::FromDoubleForPlaces(value, places);
    detail::RoundAt(x, places, mode);
    return detail::ToDouble(x);
}
} // namespace

void FormatTo(std::string& out, const Variant& value, std::string_view mask) {
    if (mask.empty()) {
        if (!value.IsNull()) out += CStr(value);
        return;
    }
    // Comes before Classify, which would take the letters of "Standard" for a date mask.
    if (FormatNamed(out, value, mask)) return;
    std::array<std::string_view, 4> sec;
    SplitSections(mask, sec);
    // The first section decides for the whole mask, which is then passed on unsplit because each
    // formatter picks its own section.
    switch (Classify(sec[0])) {
    case MaskKind::Number:
    case MaskKind::Literal: FormatNumberMask(out, value, mask); break;
    case MaskKind::Text: FormatTextMask(out, value, mask); break;
    case MaskKind::Date: {
        // A number or numeric text under a date mask is a day count; a
        // text that is no date is printed unchanged.
        FormatDateMask(out, value, mask);
        break;
    }
    }
}

std::string Format(const Variant& value, std::string_view mask) {
    std::string out;
    FormatTo(out, value, mask);
    return out;
}

std::string FormatNumber(const Variant& value, int decimals, bool leadingDigit, bool parensForNegative,
                         bool groupDigits) {
    if (value.IsNull()) Raise(errnum::InvalidUseOfNull);
    if (decimals < -1 || decimals > 99) Raise(errnum::InvalidProcedureCall);
    // -1 asks for the default of two decimals.
    if (decimals == -1) decimals = 2;
    // Gives "#,##0" or, without the leading digit, "#,###", under which 0.5 at two decimals starts
    // with the point.
    std::string mask = groupDigits ? "#,##" : "";
    mask += leadingDigit ? "0" : "#";
    if (decimals > 0) mask += "." + std::string(static_cast<size_t>(decimals), '0');
    // The right side is built before the append, so both sections hold the same positive mask:
    // "0.00;(0.00)".
    if (parensForNegative) mask += ";(" + mask + ")";
    // Text is converted up front, so the print-as-is case of FormatNumberMask is not reached from
    // here.
    Variant v = value.IsString() ? Variant(CDbl(value)) : value;
    return Format(v, mask);
}

std::string FormatCurrency(const Variant& value, int decimals) {
    std::string n = FormatNumber(value, decimals);
    const std::string& sym = CurrentLocale().currencySymbol;
    // Moves the minus ahead of the symbol: with "$" as symbol, "-1.50" becomes "-$ 1.50".
    if (!n.empty() && n[0] == '-') return "-" + sym + " " + n.substr(1);
    return sym + " " + n;
}

std::string FormatPercent(const Variant& value, int decimals) {
    if (value.IsNull()) Raise(errnum::InvalidUseOfNull);
    if (decimals == -1) decimals = 2;
    std::string mask = "#,##0";
    if (decimals > 0) mask += "." + std::string(static_cast<size_t>(decimals), '0');
    // The '%' makes the mask multiply by 100: 0.256 at two decimals shows 25.60 and the sign.
    return Format(value.IsString() ? Variant(CDbl(value)) : value, mask + "%");
}

std::string FormatDateTime(const Variant& value, int namedFormat) {
    if (value.IsNull()) Raise(errnum::InvalidUseOfNull);
    Date d = CDate(value);
    switch (namedFormat) {
    case 0: return CStr(Variant(d));
    case 1: return Format(d, "Long Date");
    case 2: return Format(d, "Short Date");
    case 3: return Format(d, "Long Time");
    case 4: return Format(d, "hh:mm");
    default: Raise(errnum::InvalidProcedureCall);
    }
}

// Ties go to the even digit here, so 2.5 gives 2; RoundHalfAway gives 3.
double Round(double value, int places) { return RoundDouble(value, places, RoundMode::HalfEven); }
double RoundHalfAway(double value, int places) { return RoundDouble(value, places, RoundMode::HalfAway); }

Currency Round(Currency value, int places) { return value.Round(places); }
Currency RoundHalfAway(Currency value, int places) { return value.RoundHalfAway(places); }
Decimal Round(const Decimal& value, int places) { return value.Round(places); }

// Null, Currency, Decimal and Single keep their type; everything else is converted by CDbl and
// comes back as a Double.
Variant Round(const Variant& value, int places) {
    switch (value.Type()) {
    case VarType::Null: return value;
    case VarType::Currency: return Variant(value.TryGet<Currency>()->Round(places));
    case VarType::Decimal: return Variant(value.TryGet<Decimal>()->Round(places));
    case VarType::Single: return Variant(static_cast<float>(Round(static_cast<double>(*value.TryGet<float>()), places)));
    default: return Variant(Round(CDbl(value), places));
    }
}

} // namespace rt

#pragma once
// Character-counted editing of UTF-8 texts, shared by the text kinds.
#include <string>
#include <string_view>

#include <rt/Strings.h>

namespace ui::text {

inline int Length(std::string_view s) { return static_cast<int>(rt::Len(s)); }

// Replaces `count` characters from `start` (both clamped) with `with`.
inline std::string Splice(std::string_view s, int start, int count, std::string_view with) {
    int n = Length(s);
    if (start < 0) start = 0;
    if (start > n) start = n;
    if (count < 0) count = 0;
    if (start + count > n) count = n - start;
    size_t a = rt::utf8::Offset(s, start), b = rt::utf8::Offset(s, start + count);
    std::string out(s.substr(0, a));
    out += with;
    out += s.substr(b);
    return out;
}

inline std::string Sub(std::string_view s, int start, int count) {
    int n = Length(s);
    if (start < 0) start = 0;
    if (start > n) start = n;
    if (count < 0 || start + count > n) count = n - start;
    size_t a = rt::utf8::Offset(s, start), b = rt::utf8::Offset(s, start + count);
    return std::string(s.substr(a, b - a));
}

inline std::string FromCode(int code) {
    std::string out;
    rt::utf8::Append(out, static_cast<char32_t>(code));
    return out;
}

// Typing one character into a plain text at the caret: Backspace removes
// the selection or the character before the caret, a printable character
// replaces the selection (not beyond maxLength characters, 0: no limit).
// Returns the new text; the caret moves, the selection goes.
inline std::string Typed(std::string_view s, int& selStart, int& selLength, int keyAscii, int maxLength = 0) {
    std::string out(s);
    if (keyAscii == 8) {
        if (selLength > 0)
            out = Splice(s, selStart, selLength, "");
        else if (selStart > 0)
            out = Splice(s, --selStart, 1, "");
    } else if (keyAscii >= 32) {
        if (maxLength > 0 && Length(s) - selLength >= maxLength) return out;
        out = Splice(s, selStart, selLength, FromCode(keyAscii));
        ++selStart;
    }
    selLength = 0;
    return out;
}

inline bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
inline bool IsLetter(char32_t c) { return rt::utf8::Upper(c) != rt::utf8::Lower(c); }

} // namespace ui::text

/*
 * Implements one-based, character-counted text functions over UTF-8 bytes. Callers give positions
 * and lengths in characters; utf8::Offset turns them into byte offsets for slicing, and Len turns
 * a byte prefix back into a position. Text comparison and text search fold both sides with
 * utf8::Upper, so they share one notion of equality, while Binary works on the raw bytes. Nothing
 * is kept between calls, and arguments out of range raise InvalidProcedureCall through
 * BadArgument.
 */
#include <rt/Error.h>
#include <rt/Base64.h>
#include <rt/Strings.h>

#include <algorithm>

namespace rt {

namespace utf8 {

// Decodes the character at byte i and moves i past it. i must be below s.size(), as the first byte
// is read unchecked. Bad input gives U+FFFD and moves i by one byte only, so a loop over the text
// always advances and can pick up again at the next valid lead byte.
char32_t Next(std::string_view s, size_t& i) noexcept {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
        ++i;
        return c;
    }
    // Bytes 0x80 to 0xC1 cannot start a character: they are continuation bytes or leads of
    // overlong two-byte forms, so they get length 0.
    int len = (c >= 0xF0 && c < 0xF8) ? 4 : (c >= 0xE0) ? 3 : (c >= 0xC2 && c < 0xE0) ? 2 : 0;
    // The length test comes before the continuation bytes are read, so a sequence cut off at the
    // end of the text is not read past its end.
    if (len == 0 || i + len > s.size()) {
        ++i;
        return 0xFFFD;
    }
    // Keeps the payload bits of the lead byte; each continuation byte then adds six. For C3 A7,
    // 0xC3 & 0x1F is 3, and 3 << 6 | 0x27 gives 0xE7.
    char32_t cp = c & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
    for (int k = 1; k < len; ++k) {
        unsigned char cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += len;
    return cp;
}

// Encodes in the shortest form, the inverse of Next for valid code points. 0x20AC takes the
// three-byte branch and becomes E2 82 AC.
void Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Byte offset of the character with zero-based index charIndex. An index past the end gives
// s.size() and a negative one gives 0, so the result is always a valid argument for substr.
size_t Offset(std::string_view s, int64_t charIndex) noexcept {
    size_t i = 0;
    // ASCII runs are the common case: skip them byte by byte without decoding.
    while (charIndex > 0 && i < s.size()) {
        if (static_cast<unsigned char>(s[i]) < 0x80) ++i;
        else Next(s, i);
        --charIndex;
    }
    return i;
}

// Maps one code point to one code point, covering ASCII, Latin-1, Latin Extended-A, Greek and
// Cyrillic; others come back unchanged. "ß" has no single capital in these ranges and stays as it
// is.
char32_t Upper(char32_t c) noexcept {
    if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 32 : c;
    // The micro sign shares its capital, U+039C, with the Greek letter mu.
    if (c == 0xB5) return 0x39C;
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
    if (c == 0xFF) return 0x178;
    // Capitals mostly sit on even code points here, so 0x101 becomes 0x100. In the two shifted
    // runs they sit on odd ones, so 0x13A becomes 0x139.
    if (c >= 0x100 && c <= 0x17F) {
        // Latin Extended-A: pairs upper/lower, with a few odd-aligned runs.
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 0) ? c - 1 : c;
        if (c == 0x131) return 'I';
        if (c == 0x17F) return 'S';
        if (c == 0x138 || c == 0x149) return c;
        return (c % 2 == 1) ? c - 1 : c;
    }
    // Final sigma, 0x3C2, is left out because subtracting 32 would give 0x3A2, which is not a
    // letter.
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;
    if (c >= 0x430 && c <= 0x44F) return c - 32;
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    return c;
}

// Mirrors Upper without being its exact inverse: 0xB5 goes up to 0x39C, which comes down as 0x3BC.
char32_t Lower(char32_t c) noexcept {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c == 0x178) return 0xFF;
    if (c >= 0x100 && c <= 0x17F) {
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 1) ? c + 1 : c;
        if (c == 0x130) return 'i';
        if (c == 0x138 || c == 0x149) return c;
        return (c % 2 == 0) ? c + 1 : c;
    }
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    return c;
}

} // namespace utf8

namespace {
[[noreturn]] void BadArgument() { Raise(errnum::InvalidProcedureCall); }

// Applies f to each character. The ASCII branch skips decoding and stores the result as one byte,
// so f must map ASCII to ASCII, as Upper and Lower do.
template <class F>
std::string MapChars(std::string_view s, F f) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            out += static_cast<char>(f(c));
            ++i;
        } else {
            utf8::Append(out, f(utf8::Next(s, i)));
        }
    }
    return out;
}

// Byte position of 'what' in s from byte 'from', or npos, under the compare method.
size_t FindBytes(std::string_view s, std::string_view what, size_t from, CompareMethod cmp) {
    if (cmp == CompareMethod::Binary) return s.find(what, from);
    // Both sides are folded and the search runs on the folded copy, so p counts folded bytes from
    // 'from'. 'from' must not exceed s.size(), or substr throws.
    std::string fs = FoldCase(s.substr(from)), fw = FoldCase(what);
    // Folding can change byte lengths (ÿ/Ÿ), so map back by characters.
    size_t p = fs.find(fw);
    if (p == std::string::npos) return p;
    int64_t chars = Len(std::string_view(fs).substr(0, p));
    // Folding maps character to character, so the count before the match also holds in the
    // original, where it is turned back into bytes. U+017F shows why p itself will not do: it
    // takes two bytes and folds to the single byte S.
    return from + utf8::Offset(s.substr(from), chars);
}
} // namespace

// Counts the bytes that are not continuation bytes, which is one per character in well-formed
// UTF-8; there it agrees with the steps of Offset.
int64_t Len(std::string_view s) noexcept {
    int64_t n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

std::string Left(std::string_view s, int64_t length) {
    if (length < 0) BadArgument();
    return std::string(s.substr(0, utf8::Offset(s, length)));
}

// Takes the tail by skipping n - length characters. For "ação" and 2, Offset skips two characters,
// three bytes, and "ão" remains.
std::string Right(std::string_view s, int64_t length) {
    if (length < 0) BadArgument();
    int64_t n = Len(s);
    if (length >= n) return std::string(s);
    return std::string(s.substr(utf8::Offset(s, n - length)));
}

// A start past the end gives an empty text, not an error, because Offset stops at s.size().
std::string Mid(std::string_view s, int64_t start) {
    if (start < 1) BadArgument();
    return std::string(s.substr(utf8::Offset(s, start - 1)));
}

// The length is measured from the start of the remainder, so one that runs past the end just takes
// what is left.
std::string Mid(std::string_view s, int64_t start, int64_t length) {
    if (start < 1 || length < 0) BadArgument();
    size_t b = utf8::Offset(s, start - 1);
    std::string_view rest = s.substr(b);
    return std::string(rest.substr(0, utf8::Offset(rest, length)));
}

int64_t InStr(std::string_view s, std::string_view what, CompareMethod compare) { return InStr(1, s, what, compare); }

// Returns a one-based character position in the whole text, not relative to start, or 0 when
// nothing is found. The length test precedes the empty-needle test, so an empty needle in an empty
// text gives 0, not 1.
int64_t InStr(int64_t start, std::string_view s, std::string_view what, CompareMethod compare) {
    if (start < 1) BadArgument();
    int64_t n = Len(s);
    if (start > n) return 0;
    if (what.empty()) return start;
    size_t from = utf8::Offset(s, start - 1);
    size_t p = FindBytes(s, what, from, compare);
    if (p == std::string::npos) return 0;
    return Len(s.substr(0, p)) + 1;
}

// Finds the last match that ends by character 'start'; -1 stands for the end of the text.
int64_t InStrRev(std::string_view s, std::string_view what, int64_t start, CompareMethod compare) {
    if (start == 0 || start < -1) BadArgument();
    int64_t n = Len(s);
    if (start == -1) start = n;
    if (start > n) return 0;
    if (what.empty()) return start;
    std::string hay = compare == CompareMethod::Text ? FoldCase(s) : std::string(s);
    std::string needle = compare == CompareMethod::Text ? FoldCase(what) : std::string(what);
    // The match must end at or before character 'start'.
    size_t limit = utf8::Offset(hay, start);
    if (needle.size() > limit) return 0;
    // rfind limits where a match begins, so the needle's size is taken off; the test above keeps
    // that subtraction from wrapping. For "abcabc", "bc" and start 5 the limit is 3, which rules
    // out the match at byte 4 and returns position 2.
    size_t p = hay.rfind(needle, limit - needle.size());
    if (p == std::string::npos) return 0;
    return Len(std::string_view(hay).substr(0, p)) + 1;
}

// The trim functions remove the space character alone; tabs and line breaks stay.
std::string LTrim(std::string_view s) {
    size_t b = s.find_first_not_of(' ');
    return b == std::string_view::npos ? std::string() : std::string(s.substr(b));
}

std::string RTrim(std::string_view s) {
    size_t e = s.find_last_not_of(' ');
    return e == std::string_view::npos ? std::string() : std::string(s.substr(0, e + 1));
}

std::string Trim(std::string_view s) {
    size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(' ');
    return std::string(s.substr(b, e - b + 1));
}

std::string UCase(std::string_view s) { return MapChars(s, utf8::Upper); }
std::string LCase(std::string_view s) { return MapChars(s, utf8::Lower); }
std::string FoldCase(std::string_view s) {
    // Folding to upper case keeps "ß" and the dotless i apart as the
    // language's text comparison does; ÿ folds with Ÿ.
    return MapChars(s, utf8::Upper);
}

// Compares bytes as unsigned values, which orders UTF-8 by code point, and reduces the result to
// -1, 0 or 1. Accents and local alphabets play no part in the order.
int StrComp(std::string_view a, std::string_view b, CompareMethod compare) {
    int r;
    if (compare == CompareMethod::Text) {
        std::string fa = FoldCase(a), fb = FoldCase(b);
        r = fa.compare(fb);
    } else {
        r = a.compare(b);
    }
    return r < 0 ? -1 : r > 0 ? 1 : 0;
}

bool EqualsText(std::string_view a, std::string_view b) {
    // Fast path for ASCII, which is what codes, keys and mask words mostly are.
    auto ascii = [](std::string_view s) {
        for (char c : s)
            if (static_cast<unsigned char>(c) & 0x80) return false;
        return true;
    };
    // Both sides must be ASCII for the byte loop and its length test to hold: U+017F folds to S,
    // so texts of different byte lengths can still be equal.
    if (ascii(a) && ascii(b)) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (utf8::Upper(static_cast<unsigned char>(a[i])) != utf8::Upper(static_cast<unsigned char>(b[i])))
                return false;
        return true;
    }
    return FoldCase(a) == FoldCase(b);
}

// The result begins at character 'start' and what precedes it is dropped: replacing "a" by "x" in
// "abcabc" from 4 gives "xbc". A count of -1 replaces every match.
std::string Replace(std::string_view s, std::string_view find, std::string_view with, int64_t start, int64_t count,
                    CompareMethod compare) {
    if (start < 1 || count < -1) BadArgument();
    std::string_view src = s.substr(utf8::Offset(s, start - 1));
    // An empty 'find' must leave here, since it would match at each position without moving pos
    // and the loop would not end.
    if (find.empty() || count == 0) return std::string(src);
    std::string out;
    out.reserve(src.size());
    size_t pos = 0;
    int64_t done = 0;
    while (count == -1 || done < count) {
        size_t p = FindBytes(src, find, pos, compare);
        if (p == std::string::npos) break;
        out.append(src.substr(pos, p - pos));
        out.append(with);
        // With Text comparison the match may differ in bytes from 'find'.
        size_t matchLen = find.size();
        if (compare == CompareMethod::Text) matchLen = utf8::Offset(src.substr(p), Len(find));
        // The search resumes after the matched source text, so inserted text is not searched
        // again.
        pos = p + matchLen;
        ++done;
    }
    out.append(src.substr(pos));
    return out;
}

std::string Space(int64_t n) {
    if (n < 0) BadArgument();
    return std::string(static_cast<size_t>(n), ' ');
}

// Repeats only the first character of ch, with all its bytes. An empty ch raises even when n is 0.
std::string String(int64_t n, std::string_view ch) {
    if (n < 0 || ch.empty()) BadArgument();
    size_t i = 0;
    utf8::Next(ch, i);
    std::string_view one = ch.substr(0, i);
    std::string out;
    out.reserve(one.size() * static_cast<size_t>(n));
    for (int64_t k = 0; k < n; ++k) out.append(one);
    return out;
}

// Reverses whole characters. Each slice keeps its own byte order, since reversing single bytes
// would break multi-byte characters.
std::string StrReverse(std::string_view s) {
    std::vector<std::string_view> chars;
    size_t i = 0;
    while (i < s.size()) {
        size_t b = i;
        utf8::Next(s, i);
        chars.push_back(s.substr(b, i - b));
    }
    std::string out;
    out.reserve(s.size());
    for (auto it = chars.rbegin(); it != chars.rend(); ++it) out.append(*it);
    return out;
}

// Gives the code point of the first character, or 0xFFFD when the text starts with a malformed
// sequence.
int32_t AscW(std::string_view s) {
    if (s.empty()) BadArgument();
    size_t i = 0;
    return static_cast<int32_t>(utf8::Next(s, i));
}

std::string ChrW(int32_t codePoint) {
    if (codePoint < 0 || codePoint > 0x10FFFF) BadArgument();
    std::string out;
    utf8::Append(out, static_cast<char32_t>(codePoint));
    return out;
}

namespace {
// Windows-1252 bytes 0x80..0x9F.
constexpr char32_t kCp1252High[32] = {0x20AC, 0x81,   0x201A, 0x192,  0x201E, 0x2026, 0x2020, 0x2021,
                                      0x2C6,  0x2030, 0x160,  0x2039, 0x152,  0x8D,   0x17D,  0x8F,
                                      0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x2DC,  0x2122, 0x161,  0x203A, 0x153,  0x9D,   0x17E,  0x178};
} // namespace

// Gives the Windows-1252 code of the first character, or that of '?' when the code page lacks it.
// Codes outside 0x80 to 0x9F equal the code point, so only that range needs the table: 0x20AC is
// entry 0 and gives 128.
int32_t Asc(std::string_view s) {
    char32_t cp = static_cast<char32_t>(AscW(s));
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int32_t>(cp);
    for (int k = 0; k < 32; ++k)
        if (kCp1252High[k] == cp) return 0x80 + k;
    return '?';
}

std::string Chr(int32_t code) {
    if (code < 0 || code > 255) BadArgument();
    // The reverse lookup of Asc, so code 128 gives U+20AC; the other codes are code points
    // already.
    if (code >= 0x80 && code < 0xA0) return ChrW(static_cast<int32_t>(kCp1252High[code - 0x80]));
    return ChrW(code);
}

// Cuts at exact, case-sensitive matches. An empty text gives no parts at all, while a trailing
// delimiter gives an empty last part.
std::vector<std::string> Split(std::string_view s, std::string_view delimiter, int64_t limit) {
    std::vector<std::string> parts;
    if (limit < -1) BadArgument();
    if (s.empty() || limit == 0) return parts;
    if (delimiter.empty()) {
        parts.emplace_back(s);
        return parts;
    }
    size_t pos = 0;
    for (;;) {
        // Stops one part short of the limit, so the last part takes the rest with its delimiters:
        // "a;b;c" with limit 2 gives "a" and "b;c".
        if (limit != -1 && static_cast<int64_t>(parts.size()) == limit - 1) break;
        size_t p = s.find(delimiter, pos);
        if (p == std::string_view::npos) break;
        parts.emplace_back(s.substr(pos, p - pos));
        pos = p + delimiter.size();
    }
    parts.emplace_back(s.substr(pos));
    return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view delimiter) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out.append(delimiter);
        out.append(parts[i]);
    }
    return out;
}

// Encodes raw bytes, three at a time, into four digits. A short last group is filled with zero
// bits and marked with '=': "Ma" makes n 0x4D6100 and gives "TWE=".
std::string Base64(std::string_view bytes) {
    static constexpr char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t n = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 2]);
        out += digits[(n >> 18) & 63];
        out += digits[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? digits[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? digits[n & 63] : '=';
    }
    return out;
}

} // namespace rt

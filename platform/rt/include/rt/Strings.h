#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Text functions of the language on UTF-8 text. Positions and lengths count
// characters (code points), not bytes, and are 1-based as in the language.
// A negative length or a start below 1 raises 5.
enum class CompareMethod { Binary = 0, Text = 1 };

int64_t Len(std::string_view s) noexcept;
std::string Left(std::string_view s, int64_t length);
std::string Right(std::string_view s, int64_t length);
// From start (1-based) to the end, or length characters.
std::string Mid(std::string_view s, int64_t start);
std::string Mid(std::string_view s, int64_t start, int64_t length);

// Position (1-based, in characters) of what in s from start, 0 when absent;
// an empty what gives start.
int64_t InStr(std::string_view s, std::string_view what, CompareMethod compare = CompareMethod::Binary);
int64_t InStr(int64_t start, std::string_view s, std::string_view what,
              CompareMethod compare = CompareMethod::Binary);
// Last position of what starting at start (-1 = the end) and searching back.
int64_t InStrRev(std::string_view s, std::string_view what, int64_t start = -1,
                 CompareMethod compare = CompareMethod::Binary);

// Only the blank (U+0020) is trimmed, as the language does.
std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);

// Upper/lower case including accented Latin letters ("ação" -> "AÇÃO").
std::string UCase(std::string_view s);
std::string LCase(std::string_view s);
// The form keys are compared in: case folded, accents kept ("Ação" and
// "AÇÃO" give the same key; "Acao" another).
std::string FoldCase(std::string_view s);
// -1, 0, 1.
int StrComp(std::string_view a, std::string_view b, CompareMethod compare = CompareMethod::Binary);
bool EqualsText(std::string_view a, std::string_view b);  // case-insensitive

// Every occurrence from start (characters before start are dropped, as in
// the language), at most count replacements (-1 all).
std::string Replace(std::string_view s, std::string_view find, std::string_view with, int64_t start = 1,
                    int64_t count = -1, CompareMethod compare = CompareMethod::Binary);
std::string Space(int64_t n);
// The language's String(n, char): the first character of ch repeated n times.
std::string String(int64_t n, std::string_view ch);
std::string StrReverse(std::string_view s);

// Code point of the first character (5 for empty text) and back.
int32_t AscW(std::string_view s);
std::string ChrW(int32_t codePoint);
// Asc/Chr in the Windows-1252 code page the original ran under (for codes 0..255).
int32_t Asc(std::string_view s);
std::string Chr(int32_t code);

std::vector<std::string> Split(std::string_view s, std::string_view delimiter = " ", int64_t limit = -1);
std::string Join(const std::vector<std::string>& parts, std::string_view delimiter = " ");

// UTF-8 helpers shared by the runtime.
namespace utf8 {
// Decodes the code point at s[i] and advances i (bad bytes read as U+FFFD, one byte).
char32_t Next(std::string_view s, size_t& i) noexcept;
void Append(std::string& out, char32_t cp);
// Byte offset of the character index (0-based); s.size() when beyond.
size_t Offset(std::string_view s, int64_t charIndex) noexcept;
char32_t Upper(char32_t cp) noexcept;
char32_t Lower(char32_t cp) noexcept;
} // namespace utf8

} // namespace rt

#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include <rt/Variant.h>

namespace rt {

// Conversions as the language does them, under the current regional
// settings (rt/Locale.h). Common rules:
//  - Null raises 94 (CStr too); Empty is 0, "" or False.
//  - Text is read as a number in the regional format ("1.234,56"; a
//    leading/trailing sign, blanks around, "R$" allowed), else 13.
//  - Integer targets round halves to even ("2,5" gives 2, "3,5" gives 4)
//    and raise 6 out of range.
//  - Booleans are -1 (True) and 0 as numbers, and "True"/"False" as text.
std::string CStr(const Variant& v);
int32_t CLng(const Variant& v);
int16_t CInt(const Variant& v);
uint8_t CByte(const Variant& v);
Currency CCur(const Variant& v);
double CDbl(const Variant& v);
float CSng(const Variant& v);
Decimal CDec(const Variant& v);
// Text is read in the regional date order ("dd/mm/yyyy", with an optional
// time); numbers are day counts. Raises 13 for text that is no date.
Date CDate(const Variant& v);
// Numbers: nonzero is True; text "True"/"False" (any case) or a number.
bool CBool(const Variant& v);
// A Variant of the subtype a language's CVar would give (the value itself).
inline Variant CVar(const Variant& v) { return v; }

// Val: the leading number of a text, always with a point as the decimal
// separator whatever the regional settings; blanks, tabs and line feeds are
// skipped anywhere; it stops at the first other character ("12,5" is 12);
// "&H"/"&O" prefixes read hexadecimal/octal. Never raises for text, except
// 6 for a number beyond the range of a Double ("1E999").
double Val(std::string_view text);
double Val(const Variant& v);
// A text argument is read as text (it would otherwise fit both overloads).
inline double Val(const std::string& text) { return Val(std::string_view(text)); }
inline double Val(const char* text) { return Val(std::string_view(text)); }

// True when CDbl would succeed (Empty is numeric, Null is not, nor is "").
bool IsNumeric(const Variant& v);
// True when CDate would succeed on the value: a Date, or text that is a
// valid date and/or time in the regional order ("31/02/2024" is false,
// "00:00:00" is true).
bool IsDate(const Variant& v);
inline bool IsNull(const Variant& v) noexcept { return v.IsNull(); }
inline bool IsEmpty(const Variant& v) noexcept { return v.IsEmpty(); }
inline bool IsObject(const Variant& v) noexcept { return v.IsObject(); }

// Str: a number as text with a point and a leading blank for positives.
std::string Str(const Variant& v);
// Hex digits of the integer part (rounded to even), uppercase.
std::string Hex(const Variant& v);

// Int: the largest integer not above x; Fix: x without its decimals.
double Int(double x) noexcept;
double Fix(double x) noexcept;
int Sgn(double x) noexcept;

// Text of a double as the language shows it: up to 15 significant digits,
// no exponent between 1E-15 and 1E15, the given decimal separator.
std::string DoubleToText(double v, std::string_view decimalSeparator);

} // namespace rt

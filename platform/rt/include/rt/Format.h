#pragma once
#include <string>
#include <string_view>

#include <rt/Variant.h>

namespace rt {

// The language's Format with the numeric, date/time and text masks, under
// the current regional settings. In a mask "." is the decimal place and ","
// the grouping; the output uses the regional separators ("1.234,50").
//  - Numeric: "0" digit or zero, "#" digit or nothing, "%" percent,
//    "E+"/"e-" exponent, literal text in quotes or after "\", up to four
//    sections "positive;negative;zero;null". The value is rounded half away
//    from zero to the mask's decimals; a negative that rounds to zero keeps
//    its sign ("-0,00"), as the language prints it.
//  - Named: "General Number", "Currency", "Fixed", "Standard", "Percent",
//    "Scientific", "Yes/No", "True/False", "On/Off", "General Date",
//    "Long Date", "Medium Date", "Short Date", "Long Time", "Medium Time",
//    "Short Time".
//  - Date: d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss AM/PM "/" ":"
//    (month and day names from the regional settings, Portuguese by
//    default); "m"/"mm" right after "h"/"hh" or before "s" are minutes;
//    "M" is read as "m".
//  - Text: "@" a character or a blank, "&" a character or nothing, filled
//    from the right (the text's last characters go into the last
//    placeholders); "!" fills from the left; "<"/">" lower/upper case.
//    Text longer than the placeholders is kept whole: the characters that
//    do not fit come before the mask's first placeholder (fill from the
//    right) or after its last one (with "!").
//  - An empty mask gives CStr's text (Null gives "").
std::string Format(const Variant& value, std::string_view mask = {});
// The same, appending to out (for hot loops that reuse one buffer).
void FormatTo(std::string& out, const Variant& value, std::string_view mask);

// FormatNumber/FormatCurrency/FormatPercent with the regional settings:
// -1 decimals means two; groupDigits inserts the grouping separator.
std::string FormatNumber(const Variant& value, int decimals = -1, bool leadingDigit = true,
                         bool parensForNegative = false, bool groupDigits = true);
std::string FormatCurrency(const Variant& value, int decimals = -1);
std::string FormatPercent(const Variant& value, int decimals = -1);
// 0 general, 1 long date, 2 short date, 3 long time, 4 short time.
std::string FormatDateTime(const Variant& value, int namedFormat = 0);

// Rounding of a double to places, named apart. A half is judged on the
// shortest decimal text that reads back as the same double, so 2.675 is a
// half (2,675 on screen), not 2.67499999.
//  Round: half to even (the language's Round): 2.5 -> 2, 0.125 -> 0.12.
//  RoundHalfAway: half away from zero, what formatting with a fixed pattern
//  and reading the text back gives: 2.5 -> 3, -2.5 -> -3, 0.125 -> 0.13.
double Round(double value, int places = 0);
double RoundHalfAway(double value, int places = 0);
Currency Round(Currency value, int places);
Currency RoundHalfAway(Currency value, int places);
Decimal Round(const Decimal& value, int places);
// The Variant Round keeps the subtype (Currency stays Currency, a Decimal
// stays Decimal, others become Double); Null stays Null.
Variant Round(const Variant& value, int places);

} // namespace rt

/*
 * Parses typed or database-style text into a Date. ParseDateText cuts the text into a date and a
 * time, ParseDatePart turns the first into a day number, ParseTime turns the second into seconds,
 * and Compose joins them. Day and month order and month names follow the current locale, and a
 * missing year comes from today. A false result leaves the caller's output untouched.
 */
#include "ParseDate.h"

#include <rt/Locale.h>
#include <rt/Strings.h>

#include <cmath>
#include <string>
#include <vector>

#include "DateParts.h"

namespace rt::detail {

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The digit count is kept because the value loses leading zeros: "0024" has value 24 but four
// digits, which marks it as a year.
struct Part {
    int value = 0;
    int digits = 0;     // 0 for a month name
    bool month = false;  // a month name
};

// Tries the current locale first, then English, so "March" works under any locale. Returns 1 to
// 12, or 0 for an unknown word, which the caller rejects.
int MonthByName(std::string_view word) {
    const Locale& l = CurrentLocale();
    for (const Locale& names : {l, Locale::EnUS()}) {
        for (int i = 0; i < 12; ++i) {
            if (EqualsText(word, names.monthNames[i]) || EqualsText(word, names.monthAbbrev[i])) return i + 1;
        }
    }
    return 0;
}

// One- and two-digit years pivot at 30: 29 becomes 2029 and 30 becomes 1930. Longer numbers are
// taken literally.
int FullYear(const Part& p) {
    if (p.digits <= 2) return p.value < 30 ? 2000 + p.value : 1900 + p.value;
    return p.value;
}

bool ParseTime(std::string_view s, double& seconds) {
    // h[:mm[:ss[.fff]]] [AM|PM]
    std::string t = Trim(s);
    bool am = false, pm = false;
    auto endsWith = [&](std::string_view w) {
        return t.size() >= w.size() && EqualsText(std::string_view(t).substr(t.size() - w.size()), w);
    };
    if (endsWith("AM") || endsWith("PM")) {
        pm = endsWith("PM");
        am = !pm;
        t = Trim(t.substr(0, t.size() - 2));
    } else if (endsWith("A") || endsWith("P")) {
        pm = endsWith("P");
        am = !pm;
        t = Trim(t.substr(0, t.size() - 1));
    }
    int parts[3] = {0, 0, 0};
    int count = 0;
    size_t i = 0;
    double frac = 0;
    while (i < t.size()) {
        if (count == 3) return false;
        size_t b = i;
        // Reading stops after four digits, which keeps v small; a fifth digit matches no separator
        // below and fails the parse.
        int v = 0;
        while (i < t.size() && IsDigit(t[i]) && i - b < 4) v = v * 10 + (t[i++] - '0');
        if (i == b) return false;
        parts[count++] = v;
        if (i == t.size()) break;
        if (t[i] == ':') {
            ++i;
            if (i == t.size()) return false;
            continue;
        }
        // A fraction is accepted only after seconds, so "10:30:15.25" yields 0.25 while "10:30.5"
        // fails.
        if ((t[i] == '.' || t[i] == ',') && count == 3) {
            // Fractions of a second as databases write them.
            size_t fb = ++i;
            double scale = 0.1;
            while (i < t.size() && IsDigit(t[i])) {
                frac += (t[i++] - '0') * scale;
                scale /= 10;
            }
            if (i == fb || i != t.size()) return false;
            break;
        }
        return false;
    }
    // A lone number counts as a time only with a marker: "10 PM" passes, "10" does not.
    if (count < 2 && !(count == 1 && (am || pm))) return false;
    int h = parts[0], m = parts[1], sec = parts[2];
    if (am || pm) {
        if (h < 1 || h > 12) return false;
        // Twelve is the special hour: 12 AM becomes 0, 12 PM stays 12, and 3 PM becomes 15.
        if (am && h == 12) h = 0;
        if (pm && h != 12) h += 12;
    }
    if (h > 23 || m > 59 || sec > 59) return false;
    seconds = h * 3600.0 + m * 60.0 + sec + frac;
    return true;
}

bool ParseDatePart(std::string_view s, int64_t& dayNumber) {
    std::vector<Part> parts;
    // Parts must be separated, and no separator may dangle ("05/03/").
    bool pendingSep = false, afterPart = false;
    auto push = [&](const Part& p) {
        if (afterPart) return false;  // "05mar" or "0503 2024" glued parts
        parts.push_back(p);
        afterPart = true;
        pendingSep = false;
        return true;
    };
    auto isLetter = [](char ch) {
        // Bytes from 0x80 up count as letters so that a UTF-8 word such as "março" stays in one
        // piece.
        return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || static_cast<unsigned char>(ch) >= 0x80;
    };
    size_t i = 0;
    while (i < s.size()) {
        char c = s[i];
        if (IsDigit(c)) {
            Part p;
            size_t b = i;
            while (i < s.size() && IsDigit(s[i])) {
                // A fifth digit fails, so unseparated dates such as "05032024" are refused.
                if (i - b >= 4) return false;
                p.value = p.value * 10 + (s[i++] - '0');
            }
            p.digits = static_cast<int>(i - b);
            if (!push(p)) return false;
        } else if (isLetter(c)) {
            size_t b = i;
            while (i < s.size() && isLetter(s[i])) ++i;
            std::string_view word = s.substr(b, i - b);
            // "de" joins the parts of "5 de março de 2024".
            if (EqualsText(word, "de")) {
                if (parts.empty()) return false;
                // Clearing afterPart lets the next part follow; the pending separator makes a
                // trailing "de" fail after the loop.
                afterPart = false;
                pendingSep = true;
                continue;
            }
            Part p;
            p.value = MonthByName(word);
            p.month = true;
            if (!p.value || !push(p)) return false;
        } else if (c == '/' || c == '-' || c == '.' || c == ',' || c == ' ') {
            if (parts.empty()) return false;
            if (c != ' ') {
                // Looking back one character is in bounds because a part has already been read. A
                // preceding space is exempt, so "5 - 3 - 2024" passes.
                if (pendingSep && !afterPart && s[i - 1] != ' ') return false;  // "05//03"
                pendingSep = true;
            } else if (afterPart) {
                pendingSep = true;
            }
            afterPart = false;
            ++i;
        } else {
            return false;
        }
    }
    if (pendingSep && !s.empty() && s.back() != ' ') return false;
    if (parts.size() < 2 || parts.size() > 3) return false;
    int y = 0, m = 0, d = 0;
    int named = -1;
    for (size_t k = 0; k < parts.size(); ++k)
        if (parts[k].month) {
            if (named >= 0) return false;
            named = static_cast<int>(k);
        }
    const Locale& l = CurrentLocale();
    Date today = Today();
    if (parts.size() == 3) {
        if (named >= 0) {
            // Day and year around a month name: "5-mar-2024", "mar 5 2024".
            const Part& a = parts[named == 0 ? 1 : 0];
            const Part& b = parts[named == 2 ? 1 : 2];
            m = parts[named].value;
            // Four digits in a mean the year comes first, as in "2024-mar-5".
            if (a.digits == 4) {
                y = a.value;
                d = b.value;
            } else {
                d = a.value;
                y = FullYear(b);
            }
        } else if (parts[0].digits >= 3) {
            // A leading number of three or more digits is the year whatever the locale says, so
            // "2024-03-05" is always 5 March.
            y = parts[0].value;
            m = parts[1].value;
            d = parts[2].value;
        } else {
            // Short numbers are ambiguous, so the locale decides: "05/03/24" is 5 March 2024 under
            // DMY, 3 May 2024 under MDY and 24 March 2005 under YMD.
            switch (l.dateOrder) {
            case Locale::DateOrder::DMY: d = parts[0].value, m = parts[1].value, y = FullYear(parts[2]); break;
            case Locale::DateOrder::MDY: m = parts[0].value, d = parts[1].value, y = FullYear(parts[2]); break;
            case Locale::DateOrder::YMD: y = FullYear(parts[0]), m = parts[1].value, d = parts[2].value; break;
            }
        }
    } else {
        const Part& a = parts[0];
        const Part& b = parts[1];
        if (named >= 0) {
            const Part& n = parts[named == 0 ? 1 : 0];
            m = parts[named].value;
            // A number that cannot be a day is the year: "mar 45" is 1 March 1945, while "mar 24"
            // is the 24th of March this year.
            if (n.digits >= 3 || n.value > 31) {
                y = FullYear(n);
                d = 1;
            } else {
                d = n.value;
                y = Year(today);
            }
        } else if (b.digits >= 3 || (b.value > 31 && b.digits == 2 && a.value <= 12)) {
            // Month and year: "03/2024" is 01/03/2024.
            m = a.value;
            // "03/45" gives March 1945, but in "03/24" the second number could be a day, so it
            // falls through to the day-and-month case.
            y = FullYear(b);
            d = 1;
        } else if (a.digits >= 3) {
            y = a.value;
            m = b.value;
            d = 1;
        } else {
            y = Year(today);
            if (l.dateOrder == Locale::DateOrder::MDY) m = a.value, d = b.value;
            else d = a.value, m = b.value;
        }
    }
    // Day and month ranges are checked only here, ahead of the unsigned casts.
    if (!ValidDate(y, m, d)) return false;
    dayNumber = DaysFromCivil(y, static_cast<unsigned>(m), static_cast<unsigned>(d));
    return true;
}
} // namespace

bool ParseDateText(std::string_view text, Date& out) {
    std::string t = Trim(text);
    if (t.empty()) return false;
    // The time starts at the number before the first ':' (or an ISO "T").
    size_t colon = t.find(':');
    // Both views point into t, so t must stay alive and unmodified until parsing ends.
    std::string_view datePart = t, timePart;
    if (colon != std::string::npos) {
        // Walks back over the hour digits: in "05/03/2024 10:30" the colon is at 13 and b stops at
        // 11.
        size_t b = colon;
        while (b > 0 && IsDigit(t[b - 1])) --b;
        if (b == colon) return false;
        datePart = std::string_view(t).substr(0, b);
        timePart = std::string_view(t).substr(b);
        while (!datePart.empty() && (datePart.back() == ' ' || datePart.back() == 'T')) {
            // A T is dropped as the ISO mark only after a digit or when it stands alone; after
            // anything else the parse fails.
            if (datePart.back() == 'T' && datePart.size() >= 2 && !IsDigit(datePart[datePart.size() - 2])) return false;
            datePart.remove_suffix(1);
        }
    } else {
        // "10 PM" with no colon is a time too.
        std::string up = UCase(t);
        if (up.size() > 2 && (up.ends_with(" AM") || up.ends_with(" PM"))) {
            datePart = {};
            // The whole text becomes the time here, so a date placed before a colon-less "10 PM"
            // makes ParseTime fail.
            timePart = t;
        }
    }
    double seconds = 0;
    if (!timePart.empty() && !ParseTime(timePart, seconds)) return false;
    // Defaults cover the absent half: a time alone lands on day number 0, and a date alone gets
    // zero seconds, which is midnight.
    int64_t day = 0;
    if (!datePart.empty() && !ParseDatePart(datePart, day)) return false;
    if (datePart.empty() && timePart.empty()) return false;
    out = Compose(day, seconds);
    return true;
}

} // namespace rt::detail

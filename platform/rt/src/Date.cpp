/*
 * Converts between calendar fields and a day count held in a double, and builds the date functions
 * and a replaceable clock on top. The whole part of the value is the day and the size of the
 * fraction is the time, also for negative values, so raw values do not run in time order within a
 * day before the zero date. Calendar work therefore goes through Split, which yields a linear day
 * number and seconds, and Compose turns such a pair back into a value. Now, Today, Time and Timer
 * read one process-wide clock guarded by a mutex.
 */
#include <rt/Date.h>
#include <rt/Error.h>
#include <rt/Strings.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>

#include "DateParts.h"

namespace rt {

namespace detail {

// Days between 01/01/1970 and 30/12/1899.
constexpr int64_t kUnixToOle = 25569;

int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) noexcept {
    // Years are counted from March, which puts the leap day at the end of the year, so January and
    // February belong to the year before. 01/01/1900 becomes year 1899, day 306 of it, and the
    // result is 2.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first to get the floor; yoe
    // then stays within 0 to 399. One era of 400 years has 146097 days.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468 + kUnixToOle;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) noexcept {
    z -= kUnixToOle;
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365, so that the last day of a leap year does not
    // spill into the next year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp counts months from March as 0; 10 and 11 are January and February, which the next line
    // moves into the following calendar year.
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

bool IsLeap(int y) noexcept { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

bool ValidDate(int y, int m, int d) noexcept {
    // The month test must come before DaysInMonth, which raises on a bad month; an exception
    // leaving this noexcept function would end the program.
    return y >= 100 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= DaysInMonth(y, m);
}

DateParts Split(Date date) noexcept {
    DateParts p;
    // A day count from outside the language's range (a raw double, a
    // database "infinity") has the parts of the nearest limit rather than
    // overflowing the calendar arithmetic.
    double v = date.ToOle();
    // NaN has to go before the clamp, which cannot order it, and before the integer conversion.
    if (std::isnan(v)) v = 0.0;
    v = std::clamp(v, MinOleDate, MaxOleDate);
    // Truncation, not floor, matches the encoding: -1.25 is day -1 (29/12/1899) at 06:00.
    double whole = std::trunc(v);
    double frac = std::fabs(v - whole);
    int64_t day = static_cast<int64_t>(whole);
    int64_t secs = std::llround(frac * 86400.0);
    if (secs >= 86400) {
        // 23:59:59.6 shows as the next midnight; before the zero date the
        // next day is one step toward it.
        secs -= 86400;
        day += v < 0 ? -1 : 1;
    }
    p.dayNumber = day;
    p.secondsOfDay = static_cast<int>(secs);
    CivilFromDays(day, p.year, p.month, p.day);
    p.hour = static_cast<int>(secs / 3600);
    p.minute = static_cast<int>(secs / 60 % 60);
    p.second = static_cast<int>(secs % 60);
    return p;
}

Date Compose(int64_t dayNumber, double secondsOfDay) noexcept {
    double frac = secondsOfDay / 86400.0;
    double d = static_cast<double>(dayNumber);
    // Below zero the time is subtracted, to move away from zero: day -1 with 21600 seconds gives
    // -1.25.
    return Date(dayNumber < 0 ? d - frac : d + frac);
}

} // namespace detail

using detail::Compose;
using detail::Split;

Date Date::DatePart() const noexcept {
    double whole = std::trunc(v_);
    return Date(whole == 0.0 ? 0.0 : whole);  // no "-0" day for times before the zero date
}
Date Date::TimePart() const noexcept { return Date(std::fabs(v_ - std::trunc(v_))); }

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) Raise(errnum::InvalidProcedureCall);
    return month == 2 && detail::IsLeap(year) ? 29 : kDays[month - 1];
}

namespace {
// Quotient rounded down, where plain division truncates: FloorDiv(-1, 12) is -1, so month 0 falls
// in the previous year.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

Date FromYmdRolled(int64_t year, int64_t month, int64_t day) {
    int64_t m0 = month - 1;
    year += FloorDiv(m0, 12);
    m0 -= FloorDiv(m0, 12) * 12;
    if (year < 100 || year > 9999) Raise(errnum::InvalidProcedureCall);
    // Counts from the first of the month, so any day number rolls over: day 0 of March 2024 is
    // 29/02/2024. The year is tested before this step and the resulting day after it.
    int64_t n = detail::DaysFromCivil(year, static_cast<unsigned>(m0 + 1), 1) + (day - 1);
    if (n < MinOleDate || n > MaxOleDate) Raise(errnum::InvalidProcedureCall);
    return Date(static_cast<double>(n));
}
} // namespace

Date DateSerial(int year, int month, int day) {
    // The two-digit window is applied before the months roll, so year 29 with month 13 gives
    // January 2030. DateFromParts has no such window.
    if (year >= 0 && year < 30) year += 2000;
    else if (year >= 30 && year < 100) year += 1900;
    return FromYmdRolled(year, month, day);
}

Date TimeSerial(int hour, int minute, int second) {
    int64_t total = int64_t{hour} * 3600 + int64_t{minute} * 60 + second;
    int64_t day = FloorDiv(total, 86400);
    int64_t rest = total - day * 86400;
    if (day < MinOleDate || day > MaxOleDate) Raise(errnum::InvalidProcedureCall);
    // 25 hours give day 1 plus 3600 seconds. For -6 hours the return below gives -0.25, where
    // Compose on day -1 would give -1.75.
    if (day >= 0) return Date(static_cast<double>(day) + static_cast<double>(rest) / 86400.0);
    // Before the zero date: the language gives the time as a negative fraction.
    return Date(static_cast<double>(total) / 86400.0);
}

Date DateFromParts(int year, int month, int day, int hour, int minute, int second) {
    Date d = FromYmdRolled(year, month, day);
    return Compose(static_cast<int64_t>(d.ToOle()), int64_t{hour} * 3600.0 + minute * 60.0 + second);
}

int Year(Date d) { return Split(d).year; }
int Month(Date d) { return Split(d).month; }
int Day(Date d) { return Split(d).day; }
int Hour(Date d) { return Split(d).hour; }
int Minute(Date d) { return Split(d).minute; }
int Second(Date d) { return Split(d).second; }

int Weekday(Date d, int firstDayOfWeek) {
    if (firstDayOfWeek == 0) firstDayOfWeek = 1;  // vbUseSystemDayOfWeek: Sunday here
    if (firstDayOfWeek < 1 || firstDayOfWeek > 7) Raise(errnum::InvalidProcedureCall);
    int64_t n = Split(d).dayNumber;
    // Day 0 (30/12/1899) was a Saturday.
    int sunday1 = static_cast<int>(((n % 7 + 7) % 7 + 6) % 7) + 1;
    // Day 2 (01/01/1900) has sunday1 = 2, a Monday; with firstDayOfWeek 2 it becomes 1.
    return (sunday1 - firstDayOfWeek + 7) % 7 + 1;
}

namespace {
enum class Unit { Year, Quarter, Month, DayOfYear, Day, Weekday, Week, Hour, Minute, Second };

Unit ParseInterval(std::string_view s) {
    std::string i = LCase(s);
    if (i == "yyyy") return Unit::Year;
    if (i == "q") return Unit::Quarter;
    if (i == "m") return Unit::Month;
    if (i == "y") return Unit::DayOfYear;
    if (i == "d") return Unit::Day;
    if (i == "w") return Unit::Weekday;
    if (i == "ww") return Unit::Week;
    if (i == "h") return Unit::Hour;
    if (i == "n") return Unit::Minute;
    if (i == "s") return Unit::Second;
    Raise(errnum::InvalidProcedureCall);
}

Date AddMonths(Date d, int64_t months) {
    auto p = Split(d);
    int64_t m0 = p.month - 1 + months;
    int64_t y = p.year + FloorDiv(m0, 12);
    m0 -= FloorDiv(m0, 12) * 12;
    if (y < 100 || y > 9999) Raise(errnum::InvalidProcedureCall);
    // A day the target month lacks is cut to its last day instead of rolling on: 31/01/2024 plus
    // one month is 29/02/2024.
    int dd = std::min(p.day, DaysInMonth(static_cast<int>(y), static_cast<int>(m0 + 1)));
    int64_t n = detail::DaysFromCivil(y, static_cast<unsigned>(m0 + 1), static_cast<unsigned>(dd));
    return Compose(n, p.secondsOfDay);
}

Date AddSeconds(Date d, double seconds) {
    auto p = Split(d);
    // Adds on the linear scale. -1.75 is 29/12/1899 18:00; 12 hours more make 21600 seconds, thus
    // day 0 at 06:00. Adding 0.5 to the raw value would give -1.25, which is earlier on the same
    // day.
    double total = static_cast<double>(p.dayNumber) * 86400.0 + p.secondsOfDay + seconds;
    double day = std::floor(total / 86400.0);
    double rest = total - day * 86400.0;
    Date r = Compose(static_cast<int64_t>(day), rest);
    if (r.ToOle() < MinOleDate || r.ToOle() > MaxOleDate + 1) Raise(errnum::InvalidProcedureCall);
    return r;
}

// Whole seconds since the zero date, in calendar terms (for DateDiff).
int64_t CalendarSeconds(Date d) {
    auto p = Split(d);
    return p.dayNumber * 86400 + p.secondsOfDay;
}
} // namespace

Date DateAdd(std::string_view interval, double number, Date d) {
    Unit u = ParseInterval(interval);
    if (!std::isfinite(number)) Raise(errnum::InvalidProcedureCall);
    int64_t n = static_cast<int64_t>(std::nearbyint(number));  // the language rounds the count
    switch (u) {
    case Unit::Year: return AddMonths(d, n * 12);
    case Unit::Quarter: return AddMonths(d, n * 3);
    case Unit::Month: return AddMonths(d, n);
    case Unit::DayOfYear:
    case Unit::Day:
    case Unit::Weekday: return AddSeconds(d, static_cast<double>(n) * 86400.0);
    case Unit::Week: return AddSeconds(d, static_cast<double>(n) * 7 * 86400.0);
    case Unit::Hour: return AddSeconds(d, static_cast<double>(n) * 3600.0);
    case Unit::Minute: return AddSeconds(d, static_cast<double>(n) * 60.0);
    case Unit::Second: return AddSeconds(d, static_cast<double>(n));
    }
    return d;
}

int64_t DateDiff(std::string_view interval, Date d1, Date d2, int firstDayOfWeek) {
    Unit u = ParseInterval(interval);
    auto a = Split(d1), b = Split(d2);
    switch (u) {
    // Most units count boundaries crossed, not time elapsed: 31/12/2023 to 01/01/2024 is one year.
    case Unit::Year: return b.year - a.year;
    case Unit::Quarter: return (int64_t{b.year} * 4 + (b.month - 1) / 3) - (int64_t{a.year} * 4 + (a.month - 1) / 3);
    case Unit::Month: return (int64_t{b.year} * 12 + b.month) - (int64_t{a.year} * 12 + a.month);
    case Unit::DayOfYear:
    case Unit::Day: return b.dayNumber - a.dayNumber;
    // Unlike "ww", this counts full spans of seven days, truncated toward zero: 13 days give 1.
    case Unit::Weekday: return (b.dayNumber - a.dayNumber) / 7;
    case Unit::Week: {
        // Number of first days of the week between them (d1 excluded, d2 included).
        if (firstDayOfWeek == 0) firstDayOfWeek = 1;
        auto startOfWeek = [&](int64_t n) {
            int sunday0 = static_cast<int>(((n % 7 + 7) % 7 + 6) % 7);  // 0 = Sunday
            int back = (sunday0 - (firstDayOfWeek - 1) + 7) % 7;
            return n - back;
        };
        // Both operands are week starts, so the difference is a multiple of 7. From day 0
        // (Saturday) to day 1 (Sunday), with weeks starting on Sunday, the starts are -6 and 1,
        // which gives 1.
        return FloorDiv(startOfWeek(b.dayNumber) - startOfWeek(a.dayNumber), 7);
    }
    // 10:59 to 11:01 counts as one hour. FloorDiv keeps the hour buckets equal in size across the
    // zero date.
    case Unit::Hour: return FloorDiv(CalendarSeconds(d2), 3600) - FloorDiv(CalendarSeconds(d1), 3600);
    case Unit::Minute: return FloorDiv(CalendarSeconds(d2), 60) - FloorDiv(CalendarSeconds(d1), 60);
    case Unit::Second: return CalendarSeconds(d2) - CalendarSeconds(d1);
    }
    return 0;
}

namespace {
std::mutex& ClockMutex() {
    static std::mutex m;
    return m;
}
Clock& CurrentClock() {
    // Starts empty, which Now takes to mean the system clock. Hold ClockMutex while using the
    // reference.
    static Clock c;
    return c;
}
} // namespace

Date SystemNow() {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    return DateFromParts(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
}

void SetClock(Clock clock) {
    std::lock_guard lock(ClockMutex());
    CurrentClock() = std::move(clock);
}

Date Now() {
    Clock c;
    {
        std::lock_guard lock(ClockMutex());
        // The clock is copied under the lock but called outside it, so a clock function that
        // itself calls Now or SetClock does not deadlock on the mutex.
        c = CurrentClock();
    }
    return c ? c() : SystemNow();
}

// Today and Time each read the clock anew, so a pair of calls may straddle midnight; take both
// parts from one Now value when they must agree.
Date Today() { return Now().DatePart(); }
Date Time() { return Now().TimePart(); }
double Timer() { return Split(Now()).secondsOfDay; }

ScopedClock::ScopedClock(Date fixed) : ScopedClock(Clock([fixed] { return fixed; })) {}

ScopedClock::ScopedClock(Clock clock) {
    std::lock_guard lock(ClockMutex());
    // Saving and replacing happen under one lock, so no other thread can change the clock in
    // between. The replacement is seen by all threads.
    previous_ = std::move(CurrentClock());
    CurrentClock() = std::move(clock);
}

ScopedClock::~ScopedClock() {
    std::lock_guard lock(ClockMutex());
    // Nested scopes must end in reverse order of creation, or an outer clock is put back while an
    // inner one should still apply.
    CurrentClock() = std::move(previous_);
}

} // namespace rt

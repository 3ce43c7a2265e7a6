#pragma once
#include <iosfwd>
#include <compare>
#include <cstdint>
#include <functional>
#include <string_view>

namespace rt {

// A date and time as the OLE day count: whole days since 30/12/1899 00:00
// plus the fraction of the day. Before the zero date the whole part is
// negative and the fraction still counts forward ( -1.25 is 29/12/1899 06:00).
class Date {
public:
    constexpr Date() noexcept = default;
    constexpr explicit Date(double oleDays) noexcept : v_(oleDays) {}
    static constexpr Date FromOle(double oleDays) noexcept { return Date(oleDays); }

    constexpr double ToOle() const noexcept { return v_; }
    constexpr double ToDouble() const noexcept { return v_; }
    // Midnight of the same day / the time alone on the zero date.
    Date DatePart() const noexcept;
    Date TimePart() const noexcept;
    bool IsZero() const noexcept { return v_ == 0.0; }

    friend constexpr bool operator==(Date a, Date b) noexcept = default;
    friend constexpr auto operator<=>(Date a, Date b) noexcept = default;

private:
    double v_ = 0.0;
};

// Lowest and highest dates the language accepts: 01/01/100 and 31/12/9999.
inline constexpr double MinOleDate = -657434.0;
inline constexpr double MaxOleDate = 2958465.999988426;

// Month and day out of range roll over (DateSerial(2024, 13, 1) is
// 01/01/2025, day 0 is the last day of the previous month); a year 0..29 is
// 2000..2029 and 30..99 is 1930..1999. Raises 5 outside 100..9999.
Date DateSerial(int year, int month, int day);
// Hours, minutes and seconds roll over too; the result is a time on the zero date
// (negative totals give a time before it). Raises 5 when the total leaves
// the date range.
Date TimeSerial(int hour, int minute, int second);
// From parts without the two-digit-year rule (for the day count itself).
Date DateFromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

int Year(Date d);
int Month(Date d);
int Day(Date d);
int Hour(Date d);
int Minute(Date d);
int Second(Date d);
// 1 = Sunday .. 7 = Saturday when firstDayOfWeek is 1 (Sunday, the default).
int Weekday(Date d, int firstDayOfWeek = 1);

// Intervals of DateAdd/DateDiff: "yyyy" year, "q" quarter, "m" month,
// "y" day of year, "d" day, "w" weekday, "ww" week, "h" hour, "n" minute,
// "s" second. An unknown interval raises 5.
Date DateAdd(std::string_view interval, double number, Date d);
int64_t DateDiff(std::string_view interval, Date d1, Date d2, int firstDayOfWeek = 1);
// Number of days of the month (28..31).
int DaysInMonth(int year, int month);

// The injectable clock. Nobody calls the system clock directly: everything
// asks rt::Now(), so tests fix the time with a ScopedClock.
using Clock = std::function<Date()>;
void SetClock(Clock clock);  // an empty function restores the system clock
Date SystemNow();            // the machine's local time, to the second
Date Now();
Date Today();  // the language's Date: today at midnight
Date Time();   // the time of day alone
double Timer(); // seconds since midnight

class ScopedClock {
public:
    explicit ScopedClock(Date fixed);
    explicit ScopedClock(Clock clock);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    Clock previous_;
};

// "yyyy-mm-dd hh:mm:ss" (and the day count), for test messages and logs.
std::ostream& operator<<(std::ostream& os, Date d);

} // namespace rt

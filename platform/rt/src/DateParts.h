#pragma once
// Calendar arithmetic of the OLE day count, shared by Date, Convert and Format.
#include <cstdint>

#include <rt/Date.h>

namespace rt::detail {

struct DateParts {
    int year = 1899, month = 12, day = 30;
    int hour = 0, minute = 0, second = 0;
    int64_t dayNumber = 0;  // whole days since the zero date (the calendar day)
    int secondsOfDay = 0;
};

int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) noexcept;  // days since 30/12/1899
void CivilFromDays(int64_t z, int& y, int& m, int& d) noexcept;
bool IsLeap(int y) noexcept;
// Splits the day count, rounding the time to the nearest second.
DateParts Split(Date d) noexcept;
// From a calendar day and seconds of the day (negative days count the time forward).
Date Compose(int64_t dayNumber, double secondsOfDay) noexcept;
bool ValidDate(int y, int m, int d) noexcept;

} // namespace rt::detail

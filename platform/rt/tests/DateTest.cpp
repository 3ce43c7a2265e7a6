/*
 * Checks a date value that converts to and from a count of days since 30/12/1899, with the time of
 * day as the fraction. Parts are turned into day counts and read back, first for known dates and
 * then at the edges of the calendar, where a value is either held at the limit or refused with an
 * error number. Month steps, interval counts and weekdays are compared with results worked out by
 * hand. The last test pins the clock with a scoped object, so that the current time can be
 * compared exactly.
 */
#include <rt/Convert.h>
#include <rt/Date.h>
#include <rt/Format.h>

#include <limits>

#include <rt/testing/ErrorNumber.h>

#include <gtest/gtest.h>

using rt::Date;

namespace {

TEST(Date, ZeroDateRoundTrip) {
    Date zero = rt::DateSerial(1899, 12, 30);
    EXPECT_EQ(zero.ToOle(), 0.0);
    EXPECT_EQ(rt::Year(Date(0.0)), 1899);
    EXPECT_EQ(rt::Month(Date(0.0)), 12);
    EXPECT_EQ(rt::Day(Date(0.0)), 30);
    // Through its text and back, as screens and the SQL helpers move it.
    EXPECT_EQ(rt::CStr(rt::Variant(zero)), "00:00:00");
    // A text with a time and no date reads back as day zero, which is what lets the zero date
    // survive being shown as a bare time.
    EXPECT_EQ(rt::CDate(rt::Variant(rt::CStr(rt::Variant(zero)))), zero);
    EXPECT_EQ(rt::CDate(rt::Variant(rt::Format(rt::Variant(zero), "dd/mm/yyyy"))), zero);
}

TEST(Date, DayCountsOfKnownDates) {
    struct Case {
        int y, m, d;
        double ole;
    };
    // 1900 is not a leap year: 1 January is 2, 1 February is 33, and 28 days later 1 March is 61.
    // The last two rows are the ends of the calendar.
    const Case cases[] = {{1900, 1, 1, 2},     {1900, 3, 1, 61},   {2000, 1, 1, 36526},
                          {2024, 3, 5, 45356}, {1899, 12, 29, -1}, {9999, 12, 31, 2958465},
                          {100, 1, 1, -657434}};
    for (const auto& c : cases) {
        EXPECT_EQ(rt::DateFromParts(c.y, c.m, c.d).ToOle(), c.ole) << c.y << "-" << c.m << "-" << c.d;
        Date d(c.ole);
        EXPECT_EQ(rt::Year(d), c.y);
        EXPECT_EQ(rt::Month(d), c.m);
        EXPECT_EQ(rt::Day(d), c.d);
    }
}

// The whole part picks the day and the size of the fraction picks the time, so below zero the two
// are not simply added: -1 + 0.25 = -0.75 would be 18:00 on day zero.
TEST(Date, TimeBeforeTheZeroDateCountsForward) {
    // -1,25 is 29/12/1899 06:00, not 18:00.
    Date d(-1.25);
    EXPECT_EQ(rt::Day(d), 29);
    EXPECT_EQ(rt::Hour(d), 6);
    EXPECT_EQ(rt::DateFromParts(1899, 12, 29, 6, 0, 0).ToOle(), -1.25);
}

TEST(Date, DateSerialRollsOverAndReadsTwoDigitYears) {
    EXPECT_EQ(rt::DateSerial(2024, 13, 1), rt::DateFromParts(2025, 1, 1));
    // Day 0 is the day before the 1st, here 29 February because 2024 is a leap year.
    EXPECT_EQ(rt::DateSerial(2024, 3, 0), rt::DateFromParts(2024, 2, 29));
    EXPECT_EQ(rt::DateSerial(2024, 1, 32), rt::DateFromParts(2024, 2, 1));
    EXPECT_EQ(rt::DateSerial(2024, 0, 1), rt::DateFromParts(2023, 12, 1));
    // 24 lands in the 2000s and 45 in the 1900s, so the turning point lies somewhere between them.
    EXPECT_EQ(rt::DateSerial(24, 3, 5), rt::DateFromParts(2024, 3, 5));
    EXPECT_EQ(rt::DateSerial(45, 3, 5), rt::DateFromParts(1945, 3, 5));
    EXPECT_EQ(rt::test::ErrorNumberOf([] { rt::DateSerial(10000, 1, 1); }), rt::errnum::InvalidProcedureCall);
}

TEST(Date, TimeSerialAndParts) {
    Date t = rt::TimeSerial(14, 7, 9);
    EXPECT_EQ(rt::Hour(t), 14);
    EXPECT_EQ(rt::Minute(t), 7);
    EXPECT_EQ(rt::Second(t), 9);
    EXPECT_EQ(rt::TimeSerial(0, 90, 0), rt::TimeSerial(1, 30, 0));
    Date moment = rt::DateFromParts(2024, 3, 5, 23, 59, 59);
    EXPECT_EQ(moment.DatePart(), rt::DateFromParts(2024, 3, 5));
    // Taking 45356 days off leaves a fraction with its lowest bits lost, so the second has to be
    // rounded; cutting it off could give 58.
    EXPECT_EQ(rt::Second(moment.TimePart()), 59);
    // 23:59:59,7 shows as the next midnight, not as second 60.
    Date almost(45356.0 + 86399.7 / 86400.0);
    // 86399.7 seconds round to 86400, a whole day, and the carry must reach the date as well: the
    // 5th becomes the 6th.
    EXPECT_EQ(rt::Day(almost), 6);
    EXPECT_EQ(rt::Hour(almost), 0);
}

TEST(Date, DayCountsOutsideTheRangeHaveThePartsOfTheNearestLimit) {
    // Raw doubles (a database "infinity") must not overflow the calendar.
    struct Case {
        double ole;
        const char* shown;
    };
    // -700000 is an ordinary number but lies below the first day, -657434. NaN has no nearest
    // limit and shows as day zero.
    const Case cases[] = {{1e300, "31/12/9999"},
                          {std::numeric_limits<double>::infinity(), "31/12/9999"},
                          {-1e300, "01/01/0100"},
                          {-700000.0, "01/01/0100"},
                          {std::numeric_limits<double>::quiet_NaN(), "30/12/1899"}};
    for (const auto& c : cases) {
        EXPECT_EQ(rt::Format(rt::Variant(Date(c.ole)), "dd/mm/yyyy"), c.shown) << c.ole;
        EXPECT_GE(rt::Year(Date(c.ole)), 100) << c.ole;
        EXPECT_LE(rt::Year(Date(c.ole)), 9999) << c.ole;
    }
}

TEST(Date, TimeSerialOutsideTheDateRangeRaises5) {
    // Two billion hours are 7.2e12 seconds, too many for 32 bits, so the total must be formed in a
    // wider type before its range is checked.
    EXPECT_EQ(rt::test::ErrorNumberOf([] { rt::TimeSerial(2000000000, 2000000000, 0); }), rt::errnum::InvalidProcedureCall);
    EXPECT_EQ(rt::test::ErrorNumberOf([] { rt::TimeSerial(-2000000000, -2000000000, 0); }), rt::errnum::InvalidProcedureCall);
    // More than a day of hours is accepted and carries into whole days.
    EXPECT_EQ(rt::TimeSerial(48, 0, 0), Date(2.0));
}

TEST(Date, Weekday) {
    Date tuesday = rt::DateFromParts(2024, 3, 5);
    EXPECT_EQ(rt::Weekday(tuesday), 3);
    EXPECT_EQ(rt::Weekday(tuesday, 2), 2);  // weeks from Monday
    EXPECT_EQ(rt::Weekday(Date(0.0)), 7);   // the zero date was a Saturday
    // Day -1 is the Friday before. In C++ the remainder of a negative number is not positive, so
    // the week has to wrap correctly below zero.
    EXPECT_EQ(rt::Weekday(Date(-1.0)), 6);
}

TEST(Date, DateAdd) {
    Date jan31 = rt::DateFromParts(2024, 1, 31, 10, 0, 0);
    // Month steps keep the day where it exists and otherwise take the last day of the target
    // month; the time of day is untouched.
    EXPECT_EQ(rt::DateAdd("m", 1, jan31), rt::DateFromParts(2024, 2, 29, 10, 0, 0));
    EXPECT_EQ(rt::DateAdd("m", -2, jan31), rt::DateFromParts(2023, 11, 30, 10, 0, 0));
    EXPECT_EQ(rt::DateAdd("yyyy", 1, rt::DateFromParts(2024, 2, 29)), rt::DateFromParts(2025, 2, 28));
    EXPECT_EQ(rt::DateAdd("d", 30, jan31), rt::DateFromParts(2024, 3, 1, 10, 0, 0));
    EXPECT_EQ(rt::DateAdd("ww", 1, jan31), rt::DateFromParts(2024, 2, 7, 10, 0, 0));
    EXPECT_EQ(rt::DateAdd("h", 15, jan31), rt::DateFromParts(2024, 2, 1, 1, 0, 0));
    // "n" stands for minutes because "m" is taken by months.
    EXPECT_EQ(rt::DateAdd("n", -61, jan31), rt::DateFromParts(2024, 1, 31, 8, 59, 0));
    EXPECT_EQ(rt::DateAdd("q", 1, jan31), rt::DateFromParts(2024, 4, 30, 10, 0, 0));
    EXPECT_EQ(rt::DateAdd("d", -1, Date(0.0)), Date(-1.0));
    EXPECT_EQ(rt::test::ErrorNumberOf([&] { rt::DateAdd("x", 1, jan31); }), rt::errnum::InvalidProcedureCall);
}

TEST(Date, DateDiffCountsBoundaries) {
    Date a = rt::DateFromParts(2023, 12, 31, 23, 59, 0);
    Date b = rt::DateFromParts(2024, 1, 1, 0, 1, 0);
    EXPECT_EQ(rt::DateDiff("yyyy", a, b), 1);
    EXPECT_EQ(rt::DateDiff("m", a, b), 1);
    EXPECT_EQ(rt::DateDiff("d", a, b), 1);
    EXPECT_EQ(rt::DateDiff("h", a, b), 1);
    // Minutes are crossed at 00:00 and at 00:01, hence 2, while the year, month, day and hour
    // change once in the same two minutes.
    EXPECT_EQ(rt::DateDiff("n", a, b), 2);
    EXPECT_EQ(rt::DateDiff("s", a, b), 120);
    EXPECT_EQ(rt::DateDiff("d", b, a), -1);
    // From Sunday 03/03/2024 to Sunday 17/03/2024: two Sundays crossed.
    EXPECT_EQ(rt::DateDiff("ww", rt::DateFromParts(2024, 3, 3), rt::DateFromParts(2024, 3, 17)), 2);
    EXPECT_EQ(rt::DateDiff("ww", rt::DateFromParts(2024, 3, 2), rt::DateFromParts(2024, 3, 3)), 1);
    // "w" counts whole spans of seven days: 13 days hold one. "ww" would give 2 here, for the
    // Sundays on the 3rd and the 10th.
    EXPECT_EQ(rt::DateDiff("w", rt::DateFromParts(2024, 3, 1), rt::DateFromParts(2024, 3, 14)), 1);
}

TEST(Clock, ScopedClockFixesNowTodayAndTime) {
    Date fixed = rt::DateFromParts(2024, 3, 5, 14, 7, 9);
    {
        rt::ScopedClock clock(fixed);
        EXPECT_EQ(rt::Now(), fixed);
        EXPECT_EQ(rt::Today(), rt::DateFromParts(2024, 3, 5));
        EXPECT_EQ(rt::Second(rt::Time()), 9);
        EXPECT_EQ(rt::Time().DatePart(), Date(0.0));
        EXPECT_EQ(rt::Timer(), 14 * 3600 + 7 * 60 + 9);
        {
            rt::ScopedClock inner(rt::DateFromParts(2030, 1, 1));
            EXPECT_EQ(rt::Year(rt::Now()), 2030);
        }
        // The inner clock gives back the one it replaced, not the machine's, so scoped clocks must
        // end in the reverse order of their creation, as nested blocks ensure.
        EXPECT_EQ(rt::Now(), fixed);
    }
    // Back on the machine's clock.
    EXPECT_GT(rt::Year(rt::Now()), 2020);
}

} // namespace

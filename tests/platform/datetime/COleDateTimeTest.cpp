/*
 * Pins down how a date and time map to the day count in m_dt, and how spans, comparison and
 * formatting behave on top of it. The tests mostly walk tables of literal cases, many of them near
 * the zero date 1899-12-30 or at the limits of years 100 and 9999. Status runs alongside the
 * value: a failed set or an out-of-range sum shows up there, and Show turns it into a word the
 * tables can expect.
 */
#include "platform/datetime/COleDateTime.h"

#include <gtest/gtest.h>

#include "platform/datetime/Clock.h"

namespace {

// Format yields an empty string for an invalid value, so the status is tested first to give tables
// a distinct, readable result.
CString Show(const COleDateTime& dt) {
    if (dt.GetStatus() != COleDateTime::valid)
        return "invalid";
    return dt.Format("%Y-%m-%d %H:%M:%S");
}

TEST(COleDateTime, DateScaleAndNegativeConvention) {
    struct Case {
        int y, mo, d, h, mi, s;
        double dt;
    };
    // The whole part counts days from 1899-12-30 with its sign, while the fraction is the time of
    // day and always runs forward. So -1.25 is one day back, then 6 hours on: 1899-12-29 06:00.
    // Likewise -2.75 is 1899-12-28 18:00.
    const Case cases[] = {
        {1899, 12, 30, 0, 0, 0, 0.0},    {1899, 12, 30, 12, 0, 0, 0.5},
        {1899, 12, 31, 0, 0, 0, 1.0},    {1899, 12, 29, 6, 0, 0, -1.25},
        {1899, 12, 29, 0, 0, 0, -1.0},   {1899, 12, 28, 18, 0, 0, -2.75},
        {1900, 1, 1, 0, 0, 0, 2.0},      {2002, 12, 25, 0, 0, 0, 37615.0},
        {100, 1, 1, 0, 0, 0, -657434.0}, {9999, 12, 31, 0, 0, 0, 2958465.0},
    };
    for (const Case& c : cases) {
        const COleDateTime value(c.y, c.mo, c.d, c.h, c.mi, c.s);
        ASSERT_EQ(value.GetStatus(), COleDateTime::valid) << c.dt;
        EXPECT_DOUBLE_EQ(value.m_dt, c.dt);
        const COleDateTime back(c.dt);
        EXPECT_EQ(back.GetYear(), c.y);
        EXPECT_EQ(back.GetMonth(), c.mo);
        EXPECT_EQ(back.GetDay(), c.d);
        EXPECT_EQ(back.GetHour(), c.h);
        EXPECT_EQ(back.GetMinute(), c.mi);
    }
}

TEST(COleDateTime, SetDateTimeRejectsWhatDoesNotExist) {
    struct Case {
        int y, mo, d, h, mi, s;
        bool valid;
    };
    // Most bad rows break one field by the smallest step: second 60, hour 24, day 0, year 99 or
    // 10000. 1900 and 2000 separate the century rule from the 400-year rule for leap days.
    const Case cases[] = {
        {2003, 2, 29, 0, 0, 0, false}, {2004, 2, 29, 0, 0, 0, true},
        {1900, 2, 29, 0, 0, 0, false}, {2000, 2, 29, 0, 0, 0, true},
        {10000, 1, 1, 0, 0, 0, false}, {99, 12, 31, 0, 0, 0, false},
        {100, 1, 1, 0, 0, 0, true},    {9999, 12, 31, 23, 59, 59, true},
        {2002, 13, 1, 0, 0, 0, false}, {2002, 0, 1, 0, 0, 0, false},
        {2002, 4, 31, 0, 0, 0, false}, {2002, 4, 0, 0, 0, 0, false},
        {2002, 4, 1, 24, 0, 0, false}, {2002, 4, 1, 0, 60, 0, false},
        {2002, 4, 1, 0, 0, 60, false}, {2002, 4, 1, -1, 0, 0, false},
    };
    for (const Case& c : cases) {
        COleDateTime value;
        const int result = value.SetDateTime(c.y, c.mo, c.d, c.h, c.mi, c.s);
        // The return code and the stored status must tell the same story; zero means the value was
        // accepted.
        EXPECT_EQ(result == 0, c.valid) << c.y << "-" << c.mo << "-" << c.d << " " << c.h;
        EXPECT_EQ(value.GetStatus() == COleDateTime::valid, c.valid);
    }
}

TEST(COleDateTime, InvalidValueGivesErrorComponents) {
    COleDateTime value;
    value.SetDateTime(2003, 2, 29, 0, 0, 0);
    EXPECT_EQ(value.GetYear(), COleDateTime::kError);
    EXPECT_EQ(value.GetMonth(), COleDateTime::kError);
    EXPECT_EQ(value.GetDay(), COleDateTime::kError);
    EXPECT_EQ(value.GetHour(), COleDateTime::kError);
    EXPECT_EQ(value.GetDayOfWeek(), COleDateTime::kError);
    EXPECT_EQ(value.Format("%Y"), "");
    // A DATE outside the range is not a value either.
    EXPECT_EQ(COleDateTime(2958466.0).GetStatus(), COleDateTime::invalid);
    // One day before 0100-01-01, which is -657434; 2958466 above is likewise one day after
    // 9999-12-31.
    EXPECT_EQ(COleDateTime(-657435.0).GetStatus(), COleDateTime::invalid);
}

TEST(COleDateTime, DayOfWeekAndDayOfYear) {
    struct Case {
        int y, mo, d, weekday, dayOfYear;
    };
    // Weekdays here run from 1 for Sunday to 7 for Saturday, and the day of the year starts at 1,
    // so a leap year ends on 366.
    const Case cases[] = {
        {1899, 12, 30, 7, 364}, {1899, 12, 29, 6, 363}, {2002, 12, 18, 4, 352},
        {2004, 12, 31, 6, 366}, {100, 1, 1, 6, 1},      {9999, 12, 31, 6, 365},
    };
    for (const Case& c : cases) {
        const COleDateTime value(c.y, c.mo, c.d, 0, 0, 0);
        EXPECT_EQ(value.GetDayOfWeek(), c.weekday) << c.y << "-" << c.mo << "-" << c.d;
        EXPECT_EQ(value.GetDayOfYear(), c.dayOfYear);
    }
}

TEST(COleDateTime, SpanArithmeticIsExactToTheSecond) {
    struct Case {
        COleDateTime from;
        COleDateTimeSpan span;
        const char* expected;
    };
    // Adding raw day counts fails below zero. 1899-12-31 01:00 is about 1.0417; minus 3 gives
    // -1.9583, which reads as 1899-12-29 23:00 instead of 1899-12-28 01:00. The sum must therefore
    // be made on a continuous time line and converted back. The last rows step past either end of
    // the range, or far beyond it, and must turn invalid rather than wrap.
    const Case cases[] = {
        {COleDateTime(1899, 12, 30, 0, 0, 0), COleDateTimeSpan(0, 0, -10, 0),
         "1899-12-29 23:50:00"},
        {COleDateTime(1899, 12, 29, 23, 50, 0), COleDateTimeSpan(0, 0, 20, 0),
         "1899-12-30 00:10:00"},
        {COleDateTime(1899, 12, 31, 1, 0, 0), COleDateTimeSpan(-3, 0, 0, 0), "1899-12-28 01:00:00"},
        {COleDateTime(2002, 12, 31, 23, 59, 59), COleDateTimeSpan(0, 0, 0, 1),
         "2003-01-01 00:00:00"},
        {COleDateTime(2002, 3, 14, 9, 59, 0), COleDateTimeSpan(0, 0, 1, 0), "2002-03-14 10:00:00"},
        {COleDateTime(2002, 3, 14, 10, 0, 0), COleDateTimeSpan(14, 0, 0, 0), "2002-03-28 10:00:00"},
        {COleDateTime(9999, 12, 31, 23, 0, 0), COleDateTimeSpan(0, 1, 0, 0), "invalid"},
        {COleDateTime(100, 1, 1, 0, 0, 0), COleDateTimeSpan(0, 0, 0, -1), "invalid"},
        {COleDateTime(2002, 1, 1, 0, 0, 0), COleDateTimeSpan(2147483647L * 7, 0, 0, 0), "invalid"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Show(c.from + c.span), c.expected) << c.expected;
}

TEST(COleDateTime, ManySmallStepsDoNotDrift) {
    COleDateTime value(2002, 3, 14, 0, 0, 0);
    // A second is 1/86400 of a day and has no exact binary form, so errors could pile up over
    // 36000 additions. That many seconds make 10 hours, which the 600 one-minute steps below take
    // back.
    for (int i = 0; i < 36000; ++i)
        value += COleDateTimeSpan(0, 0, 0, 1);
    EXPECT_EQ(Show(value), "2002-03-14 10:00:00");
    for (int i = 0; i < 600; ++i)
        value -= COleDateTimeSpan(0, 0, 1, 0);
    EXPECT_EQ(Show(value), "2002-03-14 00:00:00");
}

TEST(COleDateTime, InvalidOperandsGiveInvalidResults) {
    COleDateTime bad;
    // Only the status changes while the day count stays usable, so the invalid results must come
    // from the status check.
    bad.SetStatus(COleDateTime::invalid);
    EXPECT_EQ((bad + COleDateTimeSpan(1, 0, 0, 0)).GetStatus(), COleDateTime::invalid);
    COleDateTimeSpan badSpan;
    badSpan.SetStatus(COleDateTimeSpan::invalid);
    EXPECT_EQ((COleDateTime(2002, 1, 1, 0, 0, 0) + badSpan).GetStatus(), COleDateTime::invalid);
    EXPECT_EQ((bad - COleDateTime(2002, 1, 1, 0, 0, 0)).GetStatus(), COleDateTimeSpan::invalid);
}

TEST(COleDateTime, DifferenceAndOrderAcrossTheZeroDate) {
    const COleDateTime earlyMorning(1899, 12, 29, 6, 0, 0);  // -1.25
    const COleDateTime midnight(1899, 12, 29, 0, 0, 0);      // -1.0
    const COleDateTime zero(1899, 12, 30, 0, 0, 0);
    // As raw numbers -1.25 is less than -1.0, yet 06:00 comes after midnight, so comparing m_dt
    // directly would reverse this order.
    EXPECT_LT(midnight, earlyMorning);
    EXPECT_LT(earlyMorning, zero);
    EXPECT_GT(zero, earlyMorning);
    EXPECT_LE(earlyMorning, earlyMorning);
    EXPECT_GE(zero, midnight);
    EXPECT_EQ(earlyMorning, COleDateTime(-1.25));
    // Subtracting the raw counts would give 1.25 days; the true distance from 06:00 to the next
    // midnight is 0.75, or 18 hours.
    const COleDateTimeSpan gap = zero - earlyMorning;
    EXPECT_DOUBLE_EQ(gap.GetTotalDays(), 0.75);
    EXPECT_EQ(gap.GetHours(), 18);
    const COleDateTimeSpan back = midnight - zero;
    EXPECT_EQ(back.GetDays(), -1);
    EXPECT_EQ(Show(zero - gap), "1899-12-29 06:00:00");
}

TEST(COleDateTime, FormatCodes) {
    struct Case {
        COleDateTime value;
        const char* format;
        const char* expected;
    };
    const COleDateTime morning(2003, 1, 5, 0, 30, 7);
    const COleDateTime afternoon(2002, 12, 18, 15, 4, 0);
    // Hour 0 and hour 12 both print as 12 under %I, # drops leading zeros, and an unknown code
    // such as %q passes through unchanged. %w counts Sunday as 0, unlike GetDayOfWeek. In the last
    // row 0.999999999 is under a millisecond short of midnight, so rounding must carry into the
    // date as well as the time.
    const Case cases[] = {
        {morning, "%m/%d/%Y", "01/05/2003"},
        {morning, "%I:%M %p", "12:30 AM"},
        {COleDateTime(2003, 1, 5, 12, 0, 0), "%I:%M %p", "12:00 PM"},
        {afternoon, "%H:%M:%S %I %p", "15:04:00 03 PM"},
        {afternoon, "%A %a %B %b", "Wednesday Wed December Dec"},
        {morning, "%y %j %w %S", "03 005 0 07"},
        {morning, "%#m/%#d/%Y %#I", "1/5/2003 12"},
        {morning, "100%% %q", "100% %q"},
        {COleDateTime(100, 1, 1, 0, 0, 0), "%Y %y", "0100 00"},
        {COleDateTime(0.999999999), "%Y-%m-%d %H:%M:%S", "1899-12-31 00:00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value.Format(c.format), c.expected) << c.format;
}

TEST(COleDateTime, DefaultFormatLeavesOutWhatIsNotThere) {
    EXPECT_EQ(COleDateTime(2003, 1, 5, 0, 0, 0).Format(), "1/5/2003");
    // A value on the zero date counts as a time alone, just as midnight in the row above counts as
    // a date alone.
    EXPECT_EQ(COleDateTime(1899, 12, 30, 19, 5, 0).Format(), "7:05:00 PM");
    EXPECT_EQ(COleDateTime(2003, 1, 5, 19, 5, 9).Format(), "1/5/2003 7:05:09 PM");
    EXPECT_EQ(COleDateTime(2003, 1, 5, 19, 5, 9).Format(VAR_DATEVALUEONLY), "1/5/2003");
    EXPECT_EQ(COleDateTime(2003, 1, 5, 19, 5, 9).Format(VAR_TIMEVALUEONLY), "7:05:09 PM");
}

TEST(COleDateTime, CurrentTimeComesFromTheClockToTheSecond) {
    // The 999 milliseconds are dropped, not rounded up, so the second stays 30.
    vantrell::ScopedClock clock({2002, 12, 18, 10, 15, 30, 999});
    const COleDateTime now = COleDateTime::GetCurrentTime();
    EXPECT_EQ(Show(now), "2002-12-18 10:15:30");
    EXPECT_EQ(now, COleDateTime(2002, 12, 18, 10, 15, 30));
}

TEST(COleDateTimeSpan, ComponentsAndTotals) {
    COleDateTimeSpan span;
    span.SetDateTimeSpan(1, 2, 3, 4);
    EXPECT_EQ(span.GetDays(), 1);
    EXPECT_EQ(span.GetHours(), 2);
    EXPECT_EQ(span.GetMinutes(), 3);
    EXPECT_EQ(span.GetSeconds(), 4);
    // 86400 + 7200 + 180 + 4 seconds.
    EXPECT_DOUBLE_EQ(span.GetTotalSeconds(), 93784.0);
    span.SetDateTimeSpan(0, 0, 90, 0);
    EXPECT_EQ(span.GetHours(), 1);
    EXPECT_EQ(span.GetMinutes(), 30);
    EXPECT_EQ((span + span).GetTotalMinutes(), 180.0);
    // Components carry the sign of the span: -90 minutes splits into -1 hour and -30 minutes.
    EXPECT_EQ((-span).GetMinutes(), -30);
    span.SetDateTimeSpan(2000000000L * 1000, 0, 0, 0);
    EXPECT_EQ(span.GetStatus(), COleDateTimeSpan::invalid);
}

}  // namespace

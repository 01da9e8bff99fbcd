// Calendar month arithmetic: the closed-form steps agree with the month-by-month definition.

#include <cstdint>

#include "tests/core/grammar/PhraseTable.h"

namespace vantrell::test {
namespace {

// Tests the month arithmetic of CNaturalDateTime against a slow model that moves a plain year,
// month and day one month at a time. LengthOf gives the month lengths to both stepwise functions,
// and Text prints their results in the form Outcome uses, so the two sides compare as strings. The
// sweep over month ends relies on this model; the fixed tables pin leap days, the first and last
// years and invalid input independently of it.
struct Ymd {
    int y, m, d;
};

// The month must be 1 to 12 because it indexes the table unchecked; both stepwise functions wrap
// the year before they call this.
int LengthOf(int m, int y) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
    return m == 2 && leap ? 29 : kDays[m - 1];
}

// The definitions, one single-month step at a time.
Ymd AddStepwise(Ymd v, int n) {
    for (int i = 0; i < n; ++i) {
        if (++v.m > 12)
            v = {v.y + 1, 1, v.d};
        // A day the month lacks spills forward, and later steps go on from the smaller day: 31
        // January 2002 plus one month gives 31 - 28 = 3 March, plus two gives 3 April.
        if (v.d > LengthOf(v.m, v.y)) {
            v.d -= LengthOf(v.m, v.y);
            if (++v.m > 12)
                v = {v.y + 1, 1, v.d};
        }
    }
    return v;
}

Ymd SubtractStepwise(Ymd v, int n) {
    for (int i = 0; i < n; ++i) {
        if (--v.m < 1)
            v = {v.y - 1, 12, v.d};
        // Going back keeps the day and skips the month that lacks it, so 31 March 2002 minus one
        // month is 31 January. One extra step is enough, as no two neighbouring months lack the
        // same day.
        if (v.d > LengthOf(v.m, v.y)) {
            if (--v.m < 1)
                v = {v.y - 1, 12, v.d};
        }
    }
    return v;
}

std::string Text(Ymd v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d 00:00:00", v.y, v.m, v.d);
    return buffer;
}

TEST(MonthArithmetic, DaysInMonth) {
    CNaturalDateTime calendar;
    const struct {
        int month, year, days;
    } cases[] = {
        {1, 2002, 31}, {2, 2002, 28}, {2, 2004, 29}, {2, 1900, 28},  {2, 2000, 29},
        {4, 2002, 30}, {6, 2002, 30}, {9, 2002, 30}, {11, 2002, 30}, {12, 2002, 31},
        {0, 2002, 0},  {13, 2002, 0}, {-1, 2002, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(calendar.DaysInMonth(c.month, c.year), c.days) << c.month << "/" << c.year;
    }
}

TEST(MonthArithmetic, AgreesWithSingleStepsAtMonthEnds) {
    CNaturalDateTime calendar;
    for (int year : {1999, 2000, 2003, 2004, 2099, 2100}) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 27; day <= LengthOf(month, year); ++day) {
                COleDateTime from;
                from.SetDateTime(year, month, day, 15, 30, 0);
                // Counts run singly up to 30, then by sevens up to 394. As 7 shares no factor with
                // 12, the longer spans still reach every calendar month.
                for (int n = 0; n <= 400; n += (n < 30 ? 1 : 7)) {
                    const Ymd start{year, month, day};
                    ASSERT_EQ(Outcome(calendar.AddMonths(n, from)), Text(AddStepwise(start, n)))
                        << Text(start) << " + " << n;
                    ASSERT_EQ(Outcome(calendar.SubtractMonths(n, from)),
                              Text(SubtractStepwise(start, n)))
                        << Text(start) << " - " << n;
                }
            }
        }
    }
}

TEST(MonthArithmetic, MonthEndsAndLeapDays) {
    CNaturalDateTime calendar;
    // The last two rows step out of the years 100 to 9999, which must give an invalid value and
    // not a wrapped date.
    const struct {
        Ymd from;
        int n;
        const char* added;
        const char* subtracted;
    } cases[] = {
        {{2002, 1, 31}, 1, "2002-03-03 00:00:00", "2001-12-31 00:00:00"},
        {{2002, 1, 31}, 2, "2002-04-03 00:00:00", "2001-10-31 00:00:00"},
        {{2004, 1, 31}, 1, "2004-03-02 00:00:00", "2003-12-31 00:00:00"},
        {{2002, 3, 31}, 1, "2002-05-01 00:00:00", "2002-01-31 00:00:00"},
        {{2002, 5, 31}, 2, "2002-08-01 00:00:00", "2002-01-31 00:00:00"},
        {{2004, 3, 30}, 1, "2004-04-30 00:00:00", "2004-01-30 00:00:00"},
        {{2004, 3, 29}, 1, "2004-04-29 00:00:00", "2004-02-29 00:00:00"},
        {{2004, 2, 29}, 12, "2005-03-01 00:00:00", "2003-01-29 00:00:00"},
        // Back over common years, each February without a 29th is stepped over.
        {{2004, 2, 29}, 48, "2008-03-01 00:00:00", "1999-11-29 00:00:00"},
        {{9999, 12, 1}, 1, "invalid", "9999-11-01 00:00:00"},
        {{100, 1, 31}, 1, "0100-03-03 00:00:00", "invalid"},
    };
    for (const auto& c : cases) {
        COleDateTime from;
        from.SetDateTime(c.from.y, c.from.m, c.from.d, 9, 15, 0);
        EXPECT_EQ(Outcome(calendar.AddMonths(c.n, from)), c.added) << Text(c.from) << " + " << c.n;
        EXPECT_EQ(Outcome(calendar.SubtractMonths(c.n, from)), c.subtracted)
            << Text(c.from) << " - " << c.n;
    }
    // An invalid start must stay invalid in both directions.
    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    EXPECT_EQ(Outcome(calendar.AddMonths(1, invalid)), "invalid");
    EXPECT_EQ(Outcome(calendar.SubtractMonths(1, invalid)), "invalid");
}

}  // namespace
}  // namespace vantrell::test

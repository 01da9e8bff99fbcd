#include "ui/calendar/MonthPage.h"

#include <gtest/gtest.h>

using vantrell::DayGrid;
using vantrell::MonthYear;

namespace {

struct Ymd {
    int y, m, d;
};

void ExpectDay(const COleDateTime& dt, Ymd want, const char* what) {
    ASSERT_EQ(dt.GetStatus(), COleDateTime::valid) << what;
    EXPECT_EQ(dt.GetYear(), want.y) << what;
    EXPECT_EQ(dt.GetMonth(), want.m) << what;
    EXPECT_EQ(dt.GetDay(), want.d) << what;
    EXPECT_EQ(dt.GetHour(), 0) << what;
}

}  // namespace

TEST(MonthYear, CountsMonthsWithTheYearWrap) {
    struct Case {
        MonthYear from;
        long long months;
        MonthYear want;
    };
    const Case cases[] = {
        {{1, 2002}, 0, {1, 2002}},       {{1, 2002}, 3, {4, 2002}},   {{11, 2002}, 2, {1, 2003}},
        {{12, 2002}, 1, {1, 2003}},      {{1, 2002}, -1, {12, 2001}}, {{3, 2003}, -15, {12, 2001}},
        {{6, 2002}, 12 * 99, {6, 2101}}, {{1, 2002}, -24, {1, 2000}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.from.Plus(c.months), c.want)
            << c.from.month << "/" << c.from.year << " + " << c.months;
    }
}

// Paging past either end of the displayable years stops at that end.
TEST(MonthYear, ClampedPagingStopsAtYears100And9999) {
    struct Case {
        MonthYear from;
        long long months;
        MonthYear want;
    };
    const Case cases[] = {
        {{3, 100}, -1, {2, 100}},           {{1, 100}, -1, {1, 100}},
        {{3, 100}, -12, {1, 100}},          {{12, 9999}, 1, {12, 9999}},
        {{6, 9999}, 12, {12, 9999}},        {{11, 9999}, 1, {12, 9999}},
        {{5, 2000}, 1LL << 62, {12, 9999}}, {{5, 2000}, -(1LL << 62), {1, 100}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.from.PlusClamped(c.months), c.want)
            << c.from.month << "/" << c.from.year << " + " << c.months;
    }
}

TEST(DayGrid, StartsOnTheSundayOnOrBeforeTheFirst) {
    struct Case {
        MonthYear month;
        int leading;
        Ymd first;  // date at position 0
        Ymd last;   // date at position 41
    };
    const Case cases[] = {
        // 1 June 2003 is a Sunday: no leading days.
        {{6, 2003}, 0, {2003, 6, 1}, {2003, 7, 12}},
        // 1 March 2003 is a Saturday: six leading days.
        {{3, 2003}, 6, {2003, 2, 23}, {2003, 4, 5}},
        // February 2009: 28 days from a Sunday, exactly four weeks, then 14 trailing days.
        {{2, 2009}, 0, {2009, 2, 1}, {2009, 3, 14}},
        // Leap February from a Friday.
        {{2, 2008}, 5, {2008, 1, 27}, {2008, 3, 8}},
        {{12, 2002}, 0, {2002, 12, 1}, {2003, 1, 11}},
    };
    for (const Case& c : cases) {
        const DayGrid grid(c.month);
        EXPECT_EQ(grid.LeadingDays(), c.leading) << c.month.month << "/" << c.month.year;
        ExpectDay(grid.DateAt(0), c.first, "position 0");
        ExpectDay(grid.DateAt(41), c.last, "position 41");
        ExpectDay(grid.DateAt(c.leading), {c.month.year, c.month.month, 1}, "the 1st");
        EXPECT_EQ(grid.DateAt(0).GetDayOfWeek(), 1);
    }
}

TEST(DayGrid, DrawnPositionsDependOnThePlaceOfTheBlock) {
    struct Case {
        MonthYear month;
        bool first, last;
        int drawn;       // positions drawn
        int firstDrawn;  // lowest drawn index
        int lastDrawn;   // highest drawn index
    };
    const Case cases[] = {
        // One block is both first and last: all 42.
        {{2, 2009}, true, true, 42, 0, 41},
        {{3, 2003}, true, true, 42, 0, 41},
        // Middle block: only the month's own days.
        {{3, 2003}, false, false, 31, 6, 36},
        // First block of several: leading days, no trailing ones.
        {{3, 2003}, true, false, 37, 0, 36},
        // Last block of several: trailing days, no leading ones.
        {{3, 2003}, false, true, 36, 6, 41},
        {{2, 2009}, false, false, 28, 0, 27},
    };
    for (const Case& c : cases) {
        const DayGrid grid(c.month);
        int drawn = 0, lo = 99, hi = -1;
        for (int i = 0; i < DayGrid::kPositions; ++i) {
            if (!grid.IsDrawn(i, c.first, c.last))
                continue;
            ++drawn;
            lo = std::min(lo, i);
            hi = std::max(hi, i);
        }
        EXPECT_EQ(drawn, c.drawn) << c.month.month << "/" << c.month.year << " " << c.first
                                  << c.last;
        EXPECT_EQ(lo, c.firstDrawn);
        EXPECT_EQ(hi, c.lastDrawn);
    }
}

// 1 January 100 is a Friday and 31 December 9999 a Friday: the days before and after the
// representable range are neither dated nor drawn, and the rest of the grid is intact.
TEST(DayGrid, EdgesOfTheDisplayableRange) {
    const DayGrid first({1, 100});
    EXPECT_EQ(first.LeadingDays(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(first.IsDrawn(i, true, true)) << i;
        EXPECT_NE(first.DateAt(i).GetStatus(), COleDateTime::valid) << i;
    }
    EXPECT_TRUE(first.IsDrawn(5, true, true));
    ExpectDay(first.DateAt(5), {100, 1, 1}, "1 January 100");
    ExpectDay(first.DateAt(41), {100, 2, 6}, "end of the first grid");

    const DayGrid last({12, 9999});
    EXPECT_EQ(last.LeadingDays(), 3);
    ExpectDay(last.DateAt(33), {9999, 12, 31}, "31 December 9999");
    EXPECT_TRUE(last.IsDrawn(33, true, true));
    for (int i = 34; i < DayGrid::kPositions; ++i) {
        EXPECT_FALSE(last.IsDrawn(i, true, true)) << i;
        EXPECT_NE(last.DateAt(i).GetStatus(), COleDateTime::valid) << i;
    }

    for (const MonthYear outside : {MonthYear{12, 99}, MonthYear{1, 10000}, MonthYear{13, 2000}}) {
        const DayGrid grid(outside);
        for (int i = 0; i < DayGrid::kPositions; ++i) {
            EXPECT_FALSE(grid.IsDrawn(i, true, true));
        }
    }
}

// The n-th weekday of a named month: this year's until it has passed, then next year's.

#include "tests/core/grammar/PhraseTable.h"

namespace vantrell::test {
namespace {

// Checks how the n-th weekday of a month is found, first through whole phrases and then through
// direct calls that take numbers. Weekdays count from Sunday as 1, so 2 is Monday and 5 is
// Thursday. Failure looks different at each level: a phrase is unrecognized, GetUpcomingNthWeekday
// returns an invalid value, MonthFromName returns 0, and SetToNthWeekday still returns TRUE but
// leaves its target alone. The dates found lie at midnight, whatever the time of the reference
// moment.
TEST(NthWeekday, PicksThisYearsUntilItHasPassed) {
    const PhraseCase cases[] = {
        {"2002-11-10 10:00:00", "4th thursday in nov", "2002-11-28 00:00:00"},
        {"2002-12-01 10:00:00", "3rd thursday in november", "2003-11-20 00:00:00"},
        // The day itself counts as passed.
        {"2002-11-21 10:00:00", "3rd thursday in november", "2003-11-20 00:00:00"},
        {"2002-11-21 00:00:00", "3rd thursday in november", "2003-11-20 00:00:00"},
        {"2002-11-20 23:59:59", "third thursday in november", "2002-11-21 00:00:00"},
        {"2002-01-10 10:00:00", "forth monday in may", "2002-05-27 00:00:00"},
        {"2002-01-10 10:00:00", "4 monday in may", "2002-05-27 00:00:00"},
        {"2002-01-10 10:00:00", "FOURTH MONDAY IN MAY", "2002-05-27 00:00:00"},
        {"2002-01-10 10:00:00", "first monday in sep", "2002-09-02 00:00:00"},
        {"2002-01-10 10:00:00", "1st Monday in September", "2002-09-02 00:00:00"},
        {"2002-12-18 10:00:00", "5 saturday in march", "2003-03-29 00:00:00"},
        {"2002-02-18 10:00:00", "fifth saturday in mar", "2002-03-30 00:00:00"},
        {"2002-12-18 10:00:00", "2nd wednesday in jan", "2003-01-08 00:00:00"},
        {"2002-12-18 10:00:00", "second wednesday in january", "2003-01-08 00:00:00"},
        {"2002-12-18 10:00:00", "1 sunday in may", "2003-05-04 00:00:00"},
        {"2002-12-18 10:00:00", "5th sunday in june", "2003-06-29 00:00:00"},
        // Only the last word names the month.
        {"2002-11-10 10:00:00", "3rd thursday in late november", "2002-11-21 00:00:00"},
    };
    ExpectPhrases(cases);
    // The same table runs again with flags 0, because these phrases must read alike with and
    // without the date-only mode.
    ExpectPhrases(cases, 0);
}

TEST(NthWeekday, FailsWhenTheMonthLacksTheDayOrIsNoMonth) {
    // February 2002 has four Fridays; March is never taken instead.
    const char* const inJanuary[] = {"5th friday in february"};
    ExpectUnrecognized("2002-01-15 10:00:00", inJanuary);
    // The 2002 one (29 January) has passed and January 2003 has four Tuesdays.
    const char* const inFebruary[] = {"5th tuesday in january"};
    ExpectUnrecognized("2002-02-15 10:00:00", inFebruary);
    // These fail whatever the date. The month is read from the last word, so a trailing 2005
    // leaves no month name, and "sept" is neither the full name nor the three-letter form.
    const char* const anyTime[] = {
        "1st sunday in",
        "1st sunday in sept",
        "2nd tuesday in sept",
        "3rd thursday in november 2005",
        "6th monday in may",
        "3rd thursday of november",
        "3rd thursdays in november",
    };
    ExpectUnrecognized("2002-12-18 10:00:00", anyTime);
}

TEST(NthWeekday, MonthNames) {
    CNaturalDateTime value;
    // A full name or its three-letter form matches in upper or lower case, but SEPT and MAYO show
    // that sharing the first letters is not enough. A blank may follow the name but not precede
    // it.
    const struct {
        const char* name;
        int month;
    } cases[] = {
        {"JANUARY", 1},   {"jan", 1},  {"February", 2}, {"FEB", 2},       {"MAR", 3},  {"april", 4},
        {"may", 5},       {"MAY ", 5}, {"JUNE", 6},     {"JUL", 7},       {"AUG", 8},  {"SEP", 9},
        {"september", 9}, {"OCT", 10}, {"NOV", 11},     {"December", 12}, {"SEPT", 0}, {"MAYO", 0},
        {"", 0},          {" MAY", 0}, {"13", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(value.MonthFromName(c.name), c.month) << '"' << c.name << '"';
    }
}

TEST(NthWeekday, SetToNthWeekdayLeavesTheTargetAloneWithoutAnAnswer) {
    CNaturalDateTime target;
    // The invalid status serves as a marker: it is still there after the first call only if that
    // call left the target's status untouched.
    target.SetStatus(COleDateTime::invalid);
    // The first Monday of May 2009 is the 4th, so a fifth would be day 4 + 28 = 32, past the end
    // of the month. In May 2010 the first is the 3rd, and the fifth falls on the 31st.
    EXPECT_TRUE(target.SetToNthWeekday(5, 2, 5, 2009));  // May 2009 has four Mondays
    EXPECT_EQ(target.GetStatus(), COleDateTime::invalid);
    EXPECT_TRUE(target.SetToNthWeekday(4, 2, 5, 2009));
    EXPECT_EQ(Outcome(target), "2009-05-25 00:00:00");
    EXPECT_TRUE(target.SetToNthWeekday(5, 2, 5, 2010));
    EXPECT_EQ(Outcome(target), "2010-05-31 00:00:00");
    // No answer keeps the previous value, status included.
    EXPECT_TRUE(target.SetToNthWeekday(6, 2, 5, 2010));
    EXPECT_EQ(Outcome(target), "2010-05-31 00:00:00");
    for (int bad : {0, -1, 13}) {
        EXPECT_TRUE(target.SetToNthWeekday(1, 2, bad, 2010));
        EXPECT_EQ(Outcome(target), "2010-05-31 00:00:00");
    }
    EXPECT_TRUE(target.SetToNthWeekday(1, 2, 5, 10000));
    EXPECT_EQ(Outcome(target), "2010-05-31 00:00:00");
}

TEST(NthWeekday, UpcomingNthWeekdayNeverLooksPastNextYear) {
    // This year's month decides first: in January 2009 a fifth Monday in May has no answer,
    // although May 2010 has one. Next year is tried once this year's date has passed, as from June
    // 2010 to 30 May 2011.
    const struct {
        const char* now;
        int n, weekday, month;
        const char* expected;
    } cases[] = {
        {"2002-11-10 10:00:00", 4, 5, 11, "2002-11-28 00:00:00"},
        {"2002-11-29 10:00:00", 4, 5, 11, "2003-11-27 00:00:00"},
        {"2009-01-10 10:00:00", 5, 2, 5, "invalid"},  // May 2009: four Mondays
        {"2010-06-01 10:00:00", 5, 2, 5, "2011-05-30 00:00:00"},
        {"2009-06-01 10:00:00", 4, 2, 5, "2010-05-24 00:00:00"},
        {"2002-12-18 10:00:00", 6, 2, 5, "invalid"},
        {"2002-12-18 10:00:00", 0, 2, 5, "invalid"},
        {"2002-12-18 10:00:00", 1, 2, 0, "invalid"},
        {"9999-12-01 10:00:00", 1, 2, 11, "invalid"},  // would need the year 10000
    };
    for (const auto& c : cases) {
        // The call takes no reference date, so the clock must stay fixed until it has returned.
        ScopedClock clock(Moment(c.now));
        CNaturalDateTime value;
        EXPECT_EQ(Outcome(value.GetUpcomingNthWeekday(c.n, c.weekday, c.month)), c.expected)
            << c.n << "/" << c.weekday << "/" << c.month << " at " << c.now;
    }
}

}  // namespace
}  // namespace vantrell::test

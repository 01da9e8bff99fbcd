/*
 * Pins down CNaturalDateTime apart from parsing: its settings, copying, calendar predicates, day
 * filters and shortcut codes. Most tests set a date or an invalid status and then ask the value
 * questions. The shortcut tests read a static map shared by all objects, so they construct an
 * object before they touch it.
 */
#include "core/NaturalDateTime.h"

#include <gtest/gtest.h>

#include "core/Shortcuts.h"

namespace {

TEST(NaturalDateTime, DefaultsAndSettingsIgnoreOutOfRange) {
    CNaturalDateTime value;
    // Day count 0.0 is midnight on 30 December 1899, a valid value and not an empty one.
    EXPECT_EQ(value.m_dt, 0.0);
    EXPECT_TRUE(value.IsValid());
    EXPECT_EQ(value.GetHourRule(), 0);
    EXPECT_EQ(value.GetMorningStartHour(), 7);

    struct Case {
        int argument;
        int rule;  // after SetHourRule
        int hour;  // after SetMorningStartHour
    };
    // One object goes through all rows, so each expectation builds on the row before and the order
    // matters. With 4 the hour rule refuses and keeps 3 while the morning hour becomes 4; with 0
    // the rule is taken and the hour stays 4. The rule accepts 0 to 3; the hour accepts 11 but
    // neither 0 nor 12.
    const Case cases[] = {{3, 3, 3},  {4, 3, 4},   {-1, 3, 4}, {0, 0, 4},
                          {12, 0, 4}, {11, 0, 11}, {1, 1, 1},  {2, 2, 2}};
    for (const Case& c : cases) {
        value.SetHourRule(c.argument);
        value.SetMorningStartHour(c.argument);
        EXPECT_EQ(value.GetHourRule(), c.rule) << c.argument;
        EXPECT_EQ(value.GetMorningStartHour(), c.hour) << c.argument;
    }
}

TEST(NaturalDateTime, CopyTakesTheValueAssignTakesTheSettingsToo) {
    CNaturalDateTime source;
    source.SetDateTime(2002, 12, 25, 10, 0, 0);
    source.SetHourRule(2);
    source.SetMorningStartHour(9);

    // The copy constructor leaves the settings behind: the copy has the defaults 0 and 7, not 2
    // and 9. Code that needs them carried over has to call Assign.
    const CNaturalDateTime copy(source);
    EXPECT_EQ(copy.m_dt, source.m_dt);
    EXPECT_EQ(copy.GetHourRule(), 0);
    EXPECT_EQ(copy.GetMorningStartHour(), 7);

    CNaturalDateTime assigned;
    assigned.Assign(source);
    EXPECT_EQ(assigned.m_dt, source.m_dt);
    EXPECT_EQ(assigned.GetHourRule(), 2);
    EXPECT_EQ(assigned.GetMorningStartHour(), 9);

    // A plain COleDateTime has no settings to give, so Assign takes over its invalid status and
    // leaves the hour rule at 3.
    CNaturalDateTime fromPlain;
    fromPlain.SetHourRule(3);
    COleDateTime bad;
    bad.SetStatus(COleDateTime::invalid);
    fromPlain.Assign(bad);
    EXPECT_FALSE(fromPlain.IsValid());
    EXPECT_EQ(fromPlain.GetHourRule(), 3);
}

TEST(NaturalDateTime, LeapYears) {
    const CNaturalDateTime value;
    struct Case {
        int year;
        BOOL leap;
    };
    // Century years are leap only when 400 divides them: 1900 and 2100 are not, 1600 and 2000 are.
    // Year 0 counts as leap, and a negative year gets an answer too.
    const Case cases[] = {{1900, FALSE}, {2100, FALSE}, {2000, TRUE}, {2004, TRUE},
                          {2003, FALSE}, {-1, FALSE},   {0, TRUE},    {1600, TRUE}};
    for (const Case& c : cases)
        EXPECT_EQ(value.IsLeapYear(c.year), c.leap) << c.year;

    // The overload without an argument takes the year from the value itself, so an invalid status
    // makes it FALSE even though 2004 was set.
    CNaturalDateTime leapDay;
    leapDay.SetDateTime(2004, 2, 29, 0, 0, 0);
    EXPECT_TRUE(leapDay.IsLeapYear());
    leapDay.SetStatus(COleDateTime::invalid);
    EXPECT_FALSE(leapDay.IsLeapYear());
}

TEST(NaturalDateTime, DayAndMonthPredicatesAndFilters) {
    // 14 December 2002 was a Saturday, 16 December a Monday, 15 December a Sunday.
    struct Case {
        int day;
        BOOL weekend;
        // Filters 3 to 9 stand for Sunday to Saturday, so Wednesday 18 December matches 6.
        int trueFilter;  // the one day filter 3..9 that holds
    };
    const Case cases[] = {
        {14, TRUE, 9}, {15, TRUE, 3}, {16, FALSE, 4}, {18, FALSE, 6}, {20, FALSE, 8}};
    for (const Case& c : cases) {
        CNaturalDateTime value;
        value.SetDateTime(2002, 12, c.day, 12, 0, 0);
        EXPECT_EQ(value.IsWeekend(), c.weekend) << c.day;
        // The comparison is with a bool, so the predicate must return exactly 1 for true; another
        // nonzero value would fail.
        EXPECT_EQ(value.IsWeekday(), !c.weekend) << c.day;
        EXPECT_TRUE(value.IsDecember());
        EXPECT_FALSE(value.IsNovember());
        // 0 accepts every day, 1 weekdays and 2 weekends; numbers outside 0 to 9 match nothing.
        EXPECT_TRUE(value.MatchesDayFilter(0));
        EXPECT_EQ(value.MatchesDayFilter(1), !c.weekend);
        EXPECT_EQ(value.MatchesDayFilter(2), c.weekend);
        for (int filter = 3; filter <= 9; ++filter)
            EXPECT_EQ(value.MatchesDayFilter(filter), filter == c.trueFilter ? TRUE : FALSE)
                << c.day << " " << filter;
        EXPECT_FALSE(value.MatchesDayFilter(10));
        EXPECT_FALSE(value.MatchesDayFilter(-1));
    }

    using Predicate = BOOL (*)(const CNaturalDateTime&);
    const Predicate months[] = {
        [](const CNaturalDateTime& v) { return v.IsJanuary(); },
        [](const CNaturalDateTime& v) { return v.IsFebruary(); },
        [](const CNaturalDateTime& v) { return v.IsMarch(); },
        [](const CNaturalDateTime& v) { return v.IsApril(); },
        [](const CNaturalDateTime& v) { return v.IsMay(); },
        [](const CNaturalDateTime& v) { return v.IsJune(); },
        [](const CNaturalDateTime& v) { return v.IsJuly(); },
        [](const CNaturalDateTime& v) { return v.IsAugust(); },
        [](const CNaturalDateTime& v) { return v.IsSeptember(); },
        [](const CNaturalDateTime& v) { return v.IsOctober(); },
        [](const CNaturalDateTime& v) { return v.IsNovember(); },
        [](const CNaturalDateTime& v) { return v.IsDecember(); },
    };
    // Runs all 144 pairs of month and predicate. Index k belongs to month k + 1, so exactly one
    // predicate may hold for each month.
    for (int m = 1; m <= 12; ++m) {
        CNaturalDateTime value;
        value.SetDateTime(2002, m, 1, 0, 0, 0);
        for (int k = 0; k < 12; ++k)
            EXPECT_EQ(months[k](value), k + 1 == m) << m << " " << k;
    }
}

TEST(NaturalDateTime, InvalidValueAnswersNoPredicate) {
    CNaturalDateTime value;
    value.SetStatus(COleDateTime::invalid);
    EXPECT_FALSE(value.IsValid());
    EXPECT_FALSE(value.IsWeekend());
    // IsWeekday stays the opposite of IsWeekend, so an invalid value counts as a weekday and
    // passes filter 1 below. Callers that care must ask IsValid first.
    EXPECT_TRUE(value.IsWeekday());
    EXPECT_FALSE(value.IsSunday());
    EXPECT_FALSE(value.IsSaturday());
    EXPECT_FALSE(value.IsJanuary());
    EXPECT_FALSE(value.IsDecember());
    EXPECT_TRUE(value.MatchesDayFilter(0));
    EXPECT_TRUE(value.MatchesDayFilter(1));
    for (int filter = 2; filter <= 10; ++filter)
        EXPECT_FALSE(value.MatchesDayFilter(filter));
}

// A subclass sees the predicates reach one another through the virtual table.
class AlwaysSaturday : public CNaturalDateTime {
public:
    BOOL IsSaturday() const override { return TRUE; }
    using CNaturalDateTime::IsLeapYear;
    // Overriding this overload alone would hide the one without an argument; the using declaration
    // above keeps value.IsLeapYear() callable.
    BOOL IsLeapYear(int) const override { return TRUE; }
};

TEST(NaturalDateTime, PredicatesDispatchVirtually) {
    AlwaysSaturday value;
    // Neither a weekend nor in a leap year, so the answers below can come only from the overrides.
    value.SetDateTime(2002, 12, 18, 0, 0, 0);  // a Wednesday
    EXPECT_TRUE(value.IsWeekend());
    EXPECT_FALSE(value.IsWeekday());
    EXPECT_TRUE(value.MatchesDayFilter(9));
    EXPECT_TRUE(value.MatchesDayFilter(2));
    EXPECT_TRUE(value.IsLeapYear());
}

TEST(NaturalDateTime, ShortcutMapIsFilledOnceWithAllEntries) {
    const CNaturalDateTime first;
    EXPECT_EQ(CNaturalDateTime::s_bShortcutsBuilt, 1);
    EXPECT_EQ(CNaturalDateTime::s_mapShortcuts.GetCount(), 39);
    // Every round constructs two objects, one of them by copying, and the map must still hold 39
    // entries afterwards.
    for (int i = 0; i < 100; ++i) {
        CNaturalDateTime another;
        const CNaturalDateTime copy(another);
    }
    EXPECT_EQ(CNaturalDateTime::s_mapShortcuts.GetCount(), 39);
    CString phrase;
    ASSERT_TRUE(CNaturalDateTime::s_mapShortcuts.Lookup("PD", phrase));
    EXPECT_EQ(phrase, "PRESIDENTS DAY");
}

// The map that callers read holds the codes in the order they were listed; the table that the
// parse reads gives the same phrase for each, and nothing for any other word, whatever its case
// or length.
TEST(NaturalDateTime, ShortcutMapAndTableAgree) {
    const CNaturalDateTime value;
    constexpr const char* kCodesInOrder[] = {
        "T",  "N",  "Y",  "TM", "NW", "NM",  "N1", "N2", "N3", "N4", "N5", "N6", "N7",
        "LW", "LM", "L1", "L2", "L3", "L4",  "L5", "L6", "L7", "DY", "DT", "X",  "XE",
        "E",  "GF", "AW", "H",  "NY", "NYE", "J4", "MD", "LD", "VD", "CD", "TH", "PD"};
    // GetNextAssoc moves the position on and sets it to null after the last entry. The 39 codes
    // are matched one by one, so a missing entry stops the loop at the ASSERT and an extra one
    // leaves the position non-null at the end.
    POSITION position = CNaturalDateTime::s_mapShortcuts.GetStartPosition();
    for (const char* expectedCode : kCodesInOrder) {
        ASSERT_NE(position, nullptr);
        CString code;
        CString phrase;
        CNaturalDateTime::s_mapShortcuts.GetNextAssoc(position, code, phrase);
        EXPECT_EQ(code, expectedCode);
        EXPECT_EQ(vantrell::core::ShortcutPhrase(code.View()), phrase.View()) << code;
        EXPECT_EQ(value.ExpandShortcut(code), phrase);
    }
    EXPECT_EQ(position, nullptr);
    for (const char* word :
         {"t", "Tm", "nye", "NYEE", "N8", "L0", "XX", "TODAY", "", " T", "T ", "NY\xc9", "\xc9"})
        EXPECT_EQ(vantrell::core::ShortcutPhrase(word), "") << '"' << word << '"';
}

}  // namespace

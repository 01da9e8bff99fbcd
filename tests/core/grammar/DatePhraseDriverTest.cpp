/*
 * Checks how date phrases turn into a timestamp, an "invalid" value (recognized but not
 * representable) or "FALSE" (not recognized). Rows of the phrase tables pass through Check, which
 * hands the row's own current moment and text to Outcome and compares the resulting string. The
 * last two tests skip that route and call CNaturalDateTime directly, one for ParseDatePhrase and
 * one for the helpers that look for numbers at either end of a phrase.
 */
#include <gtest/gtest.h>

#include "core/ParseTestSupport.h"

namespace {

using testing_support::Outcome;

struct Case {
    vantrell::LocalDateTime now;
    const char* text;
    const char* expected;
};

// Wednesday 18 December 2002, 15:30.
constexpr vantrell::LocalDateTime kNow{2002, 12, 18, 15, 30, 0};

void Check(const Case& c) {
    // A mismatch does not stop the loop, so later rows still run. The message has to name the
    // phrase and day because the tables share this one line.
    EXPECT_EQ(Outcome(c.now, c.text, VAR_DATEVALUEONLY), c.expected)
        << '"' << c.text << "\" on " << c.now.year << "-" << c.now.month << "-" << c.now.day;
}

// Steps move whole days across month and year ends: 2002-12-31 23:59:59 plus one day is 2003-01-01
// 23:59:59. COleDateTime covers years 100 to 9999, so a step past either end is "invalid", not
// "FALSE".
TEST(DatePhraseDriver, FixedDayWordsKeepTheTimeOfDay) {
    const Case cases[] = {
        {kNow, "today", "2002-12-18 15:30:00"},
        {kNow, "  Today ", "2002-12-18 15:30:00"},
        {kNow, "TODAY\t", "2002-12-18 15:30:00"},
        {kNow, "now", "2002-12-18 15:30:00"},
        {kNow, "yesterday", "2002-12-17 15:30:00"},
        {kNow, "day before yesterday", "2002-12-16 15:30:00"},
        {kNow, "tomorrow", "2002-12-19 15:30:00"},
        {kNow, "day after tomorrow", "2002-12-20 15:30:00"},
        {kNow, "next week", "2002-12-25 15:30:00"},
        {kNow, "last week", "2002-12-11 15:30:00"},
        {{2002, 12, 31, 23, 59, 59}, "tomorrow", "2003-01-01 23:59:59"},
        {{9999, 12, 31, 12, 0, 0}, "tomorrow", "invalid"},
        {{100, 1, 1, 12, 0, 0}, "yesterday", "invalid"},
        {kNow, "tomorrows", "FALSE"},
        {kNow, "to day", "FALSE"},
    };
    for (const Case& c : cases)
        Check(c);
}

// Only the year changes; month and day stay. 29 February 2004 has no counterpart in 2005, so the
// result is invalid and is not moved to a neighbouring day.
TEST(DatePhraseDriver, YearWordsAreAtMidnight) {
    const Case cases[] = {
        {{2002, 3, 15, 9, 0, 0}, "NEXT YEAR", "2003-03-15 00:00:00"},
        {{2002, 3, 15, 9, 0, 0}, "this next year", "2003-03-15 00:00:00"},
        {{2002, 3, 15, 9, 0, 0}, "PAST YEAR", "2001-03-15 00:00:00"},
        {{2002, 3, 15, 9, 0, 0}, "THIS PAST YEAR", "2001-03-15 00:00:00"},
        {{2002, 3, 15, 9, 0, 0}, "LAST YEAR", "2001-03-15 00:00:00"},
        {{2002, 3, 15, 9, 0, 0}, "THIS LAST YEAR", "2001-03-15 00:00:00"},
        {{2004, 2, 29, 9, 0, 0}, "NEXT YEAR", "invalid"},
        {{9999, 6, 1, 9, 0, 0}, "NEXT YEAR", "invalid"},
        // Not a year word: a trailing unit whose count word (NEXT) counts nothing.
        {{2002, 3, 15, 9, 0, 0}, "NEXT YEARS", "2002-03-15 00:00:00"},
    };
    for (const Case& c : cases)
        Check(c);
}

// A day missing from the target month is not clamped to the month's end: 31 January 2002 plus one
// month overshoots the 28 days of February by 3 and gives 3 March.
TEST(DatePhraseDriver, MonthWordsAreCalendarStepsAtMidnight) {
    const Case cases[] = {
        {kNow, "next month", "2003-01-18 00:00:00"},
        {kNow, "LAST MONTH", "2002-11-18 00:00:00"},
        {kNow, "nm", "2003-01-18 00:00:00"},
        {kNow, "lm", "2002-11-18 00:00:00"},
        {{2002, 3, 31, 9, 0, 0}, "last month", "2002-01-31 00:00:00"},
        {{2002, 1, 31, 9, 0, 0}, "next month", "2002-03-03 00:00:00"},
        {{9999, 12, 5, 9, 0, 0}, "next month", "invalid"},
        {kNow, "next months", "2002-12-18 00:00:00"},  // a trailing unit counted 0
        {kNow, "this next month", "FALSE"},
    };
    for (const Case& c : cases)
        Check(c);
}

// Six digits read as month, day and two-digit year, eight as month, day and full year; five or
// seven are refused. Year 18 becomes 2018 but 30 becomes 1930. In the last row 1 and 25 are both
// subtracted from the zero date, 1899-12-30, which leaves 4 December.
TEST(DatePhraseDriver, CompactNumericDates) {
    const Case cases[] = {
        {kNow, "122502", "2002-12-25 00:00:00"},
        {kNow, "12252002", "2002-12-25 00:00:00"},
        {kNow, "010130", "1930-01-01 00:00:00"},
        {kNow, "123456", "FALSE"},
        {kNow, "1225200", "FALSE"},
        {kNow, "12250", "FALSE"},
        {kNow, "123018", "2018-12-30 00:00:00"},
        {kNow, "12301899", "FALSE"},  // the zero date is no date
        {kNow, "02292003", "FALSE"},
        {kNow, "12-25-02", "2002-12-25 00:00:00"},  // the standard parser's own notation
        // Not a compact date: subtractions down to the clock time 02- (12:02).
        {kNow, "1-25-02-", "1899-12-04 12:02:00"},
    };
    for (const Case& c : cases)
        Check(c);
}

TEST(DatePhraseDriver, CompactDateDirectlyOnTheGrammar) {
    vantrell::ScopedClock clock(kNow);
    CNaturalDateTime value;
    COleDateTime out;
    // Fatal on failure, because the next check reads the value this call fills in.
    ASSERT_TRUE(value.ParseDatePhrase("122502", out));
    EXPECT_EQ(testing_support::Show(out), "2002-12-25 00:00:00");
    EXPECT_FALSE(value.ParseDatePhrase("123456", out));
    EXPECT_FALSE(value.ParseDatePhrase("", out));
}

// A number counts as first or last word only beside another word, so "2005" alone is neither. A
// count of 0 also stands for no leading number, and too large a number is held at 2147483647.
TEST(DatePhraseDriver, WordTests) {
    const CNaturalDateTime ops;
    struct WordCase {
        const char* text;
        BOOL first;
        BOOL last;
        int count;
    };
    const WordCase cases[] = {
        {"3 DAYS", TRUE, FALSE, 3},
        {"-2 DAYS", TRUE, FALSE, -2},
        {"3DAYS", FALSE, FALSE, 0},
        {"THREE DAYS", FALSE, FALSE, 0},
        {"EASTER 2005", FALSE, TRUE, 0},
        {"2005", FALSE, FALSE, 0},
        {"A WEEK AGO", FALSE, FALSE, 0},
        {"12 DAYS AGO", TRUE, FALSE, 12},
        {"DAYS", FALSE, FALSE, 0},
        {"1 2", TRUE, TRUE, 1},
        {"99999999999 DAYS", TRUE, FALSE, 2147483647},
    };
    for (const WordCase& c : cases) {
        EXPECT_EQ(ops.FirstWordIsNumeric(c.text), c.first) << c.text;
        EXPECT_EQ(ops.LastWordIsNumeric(c.text), c.last) << c.text;
        EXPECT_EQ(ops.CountWord(c.text), c.count) << c.text;
    }
}

}  // namespace

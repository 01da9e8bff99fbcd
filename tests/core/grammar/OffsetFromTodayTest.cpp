// Offsets from today: one-unit and counted phrases, trailing units, and the month words.

#include "tests/core/grammar/PhraseTable.h"

namespace vantrell::test {
namespace {

// Checks phrases that move today by a number of units, each parsed on a fresh value with the clock
// fixed at the moment its case names. Days and weeks shift that moment and keep its time of day,
// while months and years step through the calendar and end at midnight. A count that leads out of
// the calendar is still recognized but yields an invalid value; wording outside the grammar is
// unrecognized. Most cases start from kWed, a Wednesday shortly before the year ends, so many
// results cross into 2003.
constexpr const char* kWed = "2002-12-18 10:00:00";

TEST(OffsetFromToday, DaysAndWeeksKeepTheTimeOfDay) {
    // Days and weeks read a missing count differently: "DAYS AGO" and "a day ago" move one day,
    // while "week from now" and "a week ago" count as zero weeks and stay on today.
    const PhraseCase cases[] = {
        {kWed, "DAYS AGO", "2002-12-17 10:00:00"},
        {kWed, "1 day ago", "2002-12-17 10:00:00"},
        {kWed, "a day ago", "2002-12-17 10:00:00"},
        {kWed, "one days ago", "2002-12-17 10:00:00"},
        {kWed, "12 days ago", "2002-12-06 10:00:00"},
        {kWed, "day from now", "2002-12-19 10:00:00"},
        {kWed, "3 days from now", "2002-12-21 10:00:00"},
        {kWed, "1 DAY FROM NOW", "2002-12-19 10:00:00"},
        {kWed, "2 weeks from now", "2003-01-01 10:00:00"},
        {"2002-12-18 09:15:00", "2 weeks from now", "2003-01-01 09:15:00"},
        {kWed, "3 week ago", "2002-11-27 10:00:00"},
        // The week suffixes carry no leading blank, so a glued count still reads.
        {kWed, "2WEEKS AGO", "2002-12-04 10:00:00"},
        // A count word that is no number counts as nothing.
        {kWed, "a few days ago", "2002-12-18 10:00:00"},
        {kWed, "a week ago", "2002-12-18 10:00:00"},
        {kWed, "week from now", "2002-12-18 10:00:00"},
        // Negative counts turn around.
        {kWed, "-3 days ago", "2002-12-21 10:00:00"},
        {kWed, "-1 weeks from now", "2002-12-11 10:00:00"},
        {"2000-03-01 23:59:59", "1 day ago", "2000-02-29 23:59:59"},
        {"2002-12-31 12:00:00", "1 day from now", "2003-01-01 12:00:00"},
    };
    ExpectPhrases(cases);
    ExpectPhrases(cases, 0);
}

TEST(OffsetFromToday, MonthsAndYearsAreCalendarStepsAtMidnight) {
    // A year is twelve month steps, not a change of the year number. From 29 February 2004 the
    // twelfth step back meets February 2003, which has no 29th, and goes on to 29 January. The
    // last two rows reach the ends of the calendar: 2002 + 7997 = 9999 and 2002 - 1902 = 100.
    const PhraseCase cases[] = {
        {"2002-08-15 09:15:00", "6 months ago", "2002-02-15 00:00:00"},
        {"2002-03-31 10:00:00", "ONE MONTH AGO", "2002-01-31 00:00:00"},
        {"2002-03-30 10:00:00", "ONE MONTH AGO", "2002-01-30 00:00:00"},
        {"2002-03-29 10:00:00", "ONE MONTH AGO", "2002-01-29 00:00:00"},
        {"2004-03-29 10:00:00", "ONE MONTH AGO", "2004-02-29 00:00:00"},
        {"2002-05-31 10:00:00", "2 months ago", "2002-01-31 00:00:00"},
        {"2002-01-15 10:00:00", "2 month ago", "2001-11-15 00:00:00"},
        {"2002-01-15 10:00:00", "3 year from now", "2005-01-15 00:00:00"},
        {"2002-06-10 10:00:00", "YEARS FROM NOW", "2003-06-10 00:00:00"},
        {"2002-06-10 10:00:00", "a year ago", "2001-06-10 00:00:00"},
        {"2002-06-10 10:00:00", "months from now", "2002-07-10 00:00:00"},
        // A day the month reached lacks spills over into the next month.
        {"2002-01-31 10:00:00", "1 month from now", "2002-03-03 00:00:00"},
        {"2002-01-31 10:00:00", "2 months from now", "2002-04-03 00:00:00"},
        {"2004-01-31 10:00:00", "a month from now", "2004-03-02 00:00:00"},
        {"2002-03-31 10:00:00", "1 months from now", "2002-05-01 00:00:00"},
        {"2004-02-29 10:00:00", "a year from now", "2005-03-01 00:00:00"},
        {"2004-02-29 10:00:00", "a year ago", "2003-01-29 00:00:00"},
        // Once spilled over, later steps go on from the new day.
        {"2004-02-29 10:00:00", "4 years from now", "2008-03-01 00:00:00"},
        // Counts of nothing, or below it, stay on today at midnight.
        {kWed, "0 months ago", "2002-12-18 00:00:00"},
        {kWed, "-2 months ago", "2002-12-18 00:00:00"},
        {kWed, "-5 years from now", "2002-12-18 00:00:00"},
        {kWed, "1000 years from now", "3002-12-18 00:00:00"},
        {kWed, "7997 years from now", "9999-12-18 00:00:00"},
        {kWed, "1902 years ago", "0100-12-18 00:00:00"},
    };
    ExpectPhrases(cases);
}

TEST(OffsetFromToday, TrailingUnitsCountForwardInThePlural) {
    // The leading "in" is optional, and the plural is needed even for a count of one. Months
    // counted this way spill over like the others, so one month from 31 January 2002 is 3 March.
    const PhraseCase cases[] = {
        {kWed, "in 3 days", "2002-12-21 10:00:00"},
        {kWed, "3 days", "2002-12-21 10:00:00"},
        {kWed, "in 2 weeks", "2003-01-01 10:00:00"},
        {kWed, "in 6 months", "2003-06-18 00:00:00"},
        {kWed, "in 1 years", "2003-12-18 00:00:00"},
        {kWed, "2 years", "2004-12-18 00:00:00"},
        {"2002-01-31 08:00:00", "in 1 months", "2002-03-03 00:00:00"},
    };
    ExpectPhrases(cases);
    ExpectPhrases(cases, 0);
}

TEST(OffsetFromToday, MonthWordsStepOneCalendarMonth) {
    // The words and their two-letter forms follow the rules of a counted single month, so "last
    // month" on 31 March skips February and gives 31 January.
    const PhraseCase cases[] = {
        {kWed, "next month", "2003-01-18 00:00:00"},
        {kWed, "last month", "2002-11-18 00:00:00"},
        {kWed, "NM", "2003-01-18 00:00:00"},
        {kWed, "lm", "2002-11-18 00:00:00"},
        {"2002-01-31 10:00:00", "next month", "2002-03-03 00:00:00"},
        {"2002-03-31 10:00:00", "last month", "2002-01-31 00:00:00"},
    };
    ExpectPhrases(cases);
    ExpectPhrases(cases, 0);
}

TEST(OffsetFromToday, HugeCountsGiveAnInvalidValueAtOnce) {
    // Some counts lie just past the calendar: 2002 + 7998 is 10000 and 2002 - 1903 is 99. Others
    // break 32-bit arithmetic: 999999999 years are 11999999988 months, and -2147483648 cannot be
    // negated in 32 bits. The sums need a wider type or a range check first, and stepping month by
    // month would take far too long.
    const PhraseCase cases[] = {
        {kWed, "999999999 years from now", "invalid"},
        {kWed, "999999999 years ago", "invalid"},
        {kWed, "2147483647 months from now", "invalid"},
        {kWed, "99999999999 months ago", "invalid"},
        {kWed, "-2147483648 days ago", "invalid"},
        {kWed, "2147483647 weeks from now", "invalid"},
        {kWed, "99999999999 days from now", "invalid"},
        {kWed, "7998 years from now", "invalid"},
        {kWed, "1903 years ago", "invalid"},
        {kWed, "in 999999999 years", "invalid"},
        {kWed, "in 2147483647 weeks", "invalid"},
    };
    ExpectPhrases(cases);
}

TEST(OffsetFromToday, RejectsWhatTheFamiliesDoNotSay) {
    // The families differ in strictness: "2WEEKS AGO" and "a few days ago" are read, but a glued
    // day count and "few months ago" are not. Months do accept "a" and "one" as a count.
    const char* const phrases[] = {
        "2DAYS AGO",       // the day suffixes need the blank
        "few months ago",  // month and year counts must be numbers
        "in 1 year",       // trailing units need the plural
        "days",           "in 3 fortnights", "1 month",
    };
    ExpectUnrecognized(kWed, phrases);
}

}  // namespace
}  // namespace vantrell::test

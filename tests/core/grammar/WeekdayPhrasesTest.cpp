// Weekday phrases: the fixed words and the counted weekdays before and after today.

#include "tests/core/grammar/PhraseTable.h"

namespace vantrell::test {
namespace {

constexpr const char* kWed = "2002-12-18 10:00:00";

TEST(WeekdayPhrases, FixedWordsNeverMeanToday) {
    const PhraseCase cases[] = {
        {kWed, "last friday", "2002-12-13 10:00:00"},
        {kWed, "this past wednesday", "2002-12-11 10:00:00"},
        {kWed, "last wednesday", "2002-12-11 10:00:00"},
        {kWed, "last thursday", "2002-12-12 10:00:00"},
        {kWed, "last sunday", "2002-12-15 10:00:00"},
        {kWed, "past saturday", "2002-12-14 10:00:00"},
        {kWed, "friday", "2002-12-20 10:00:00"},
        {kWed, "next friday", "2002-12-20 10:00:00"},
        {kWed, "wednesday", "2002-12-25 10:00:00"},
        {kWed, "next wednesday", "2002-12-25 10:00:00"},
        {kWed, "thursday", "2002-12-19 10:00:00"},
        {kWed, "Sunday", "2002-12-22 10:00:00"},
        {kWed, "  next   TUESDAY ", "2002-12-24 10:00:00"},
        {kWed, "N1", "2002-12-22 10:00:00"},
        {kWed, "L4", "2002-12-11 10:00:00"},
        {kWed, "l7", "2002-12-14 10:00:00"},
        {"2003-01-03 23:00:00", "last friday", "2002-12-27 23:00:00"},
        {"2003-01-03 23:00:00", "next saturday", "2003-01-04 23:00:00"},
        {"2003-01-04 08:00:00", "saturday", "2003-01-11 08:00:00"},
    };
    ExpectPhrases(cases);
    ExpectPhrases(cases, 0);
}

TEST(WeekdayPhrases, CountedWeekdaysWithinTwoHundredDays) {
    const PhraseCase cases[] = {
        {kWed, "2 fridays ago", "2002-12-06 10:00:00"},
        {kWed, "1 wednesdays ago", "2002-12-11 10:00:00"},
        {kWed, "1 sundays ago", "2002-12-15 10:00:00"},
        {kWed, "3 mondays from today", "2003-01-06 10:00:00"},
        {kWed, "2 sundays from now", "2002-12-29 10:00:00"},
        {kWed, "1 thursdays from now", "2002-12-19 10:00:00"},
        // A count of nothing is the neighbouring day, whatever its weekday.
        {kWed, "0 mondays ago", "2002-12-17 10:00:00"},
        {kWed, "0 mondays from now", "2002-12-19 10:00:00"},
        // Words between the count and the weekday are not read.
        {kWed, "2 more fridays ago", "2002-12-06 10:00:00"},
        // Yesterday is a Tuesday: Tuesday back to Saturday fit 29 times into the window.
        {kWed, "28 sundays ago", "2002-06-09 10:00:00"},
        {kWed, "29 sundays ago", "2002-06-02 10:00:00"},
        // Tomorrow is a Thursday: Thursday to Sunday fit 29 times.
        {kWed, "28 sundays from now", "2003-06-29 10:00:00"},
        {kWed, "29 sundays from today", "2003-07-06 10:00:00"},
    };
    ExpectPhrases(cases);
    ExpectPhrases(cases, 0);
}

TEST(WeekdayPhrases, CountsOutsideTheWindowAreTurnedDown) {
    const char* const phrases[] = {
        "29 wednesdays ago",  // the 29th lies 202 days back
        "29 mondays from now",
        "30 sundays ago",
        "-1 sundays ago",
        "-1 fridays from now",
        "99999999999 mondays ago",
        "-2147483648 tuesdays from today",
        "2 sunday ago",  // singular
        "sundays ago",   // no count
        "2 sundays",
        "this sunday",
    };
    ExpectUnrecognized(kWed, phrases);
}

}  // namespace
}  // namespace vantrell::test

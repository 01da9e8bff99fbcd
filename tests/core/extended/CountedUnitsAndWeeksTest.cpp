// Counted units written the ways other parsers' users write them ("2 days later", "15 minute
// ago", "a decade ago"), a weekday of a named week ("friday of next week"), and dates that open
// with their year ("2012/8/10"): each defined by an exact-grammar phrase answers as that phrase,
// and each reading of its own is worked out from the calendar.

#include <gtest/gtest.h>

#include <string>

#include "tests/core/extended/ExtendedProbe.h"

namespace vantrell::test {
namespace {

// A Wednesday; a Sunday at the end of a 31-day month; a leap day, a Sunday; a Saturday; a
// Thursday near the end of the range.
constexpr const char* kMoments[] = {"2002-12-18 10:00:00", "2003-08-31 23:30:00",
                                    "2004-02-29 07:15:00", "2022-08-06 12:00:00",
                                    "9999-12-30 22:00:00"};

void ExpectAnswersOfTheSeedPhrases(std::span<const Same> cases) {
    for (const Same& c : cases) {
        bool known = false;  // the comparison means something only if the exact grammar knows it
        for (const char* now : kMoments) {
            for (const DWORD flags : kModes) {
                const std::string seed = Answer(now, c.seed, flags, {core::Grammar::Seed});
                known = known || seed != "unrecognized";
                EXPECT_EQ(Answer(now, c.extended, flags), seed)
                    << '"' << c.extended << "\" at " << now << " in mode " << flags;
            }
        }
        EXPECT_TRUE(known) << '"' << c.seed << "\" is no phrase of the exact grammar";
        EXPECT_EQ(Answer(kMoments[0], c.extended, kBoth, {core::Grammar::Seed}), "unrecognized")
            << '"' << c.extended << "\" is read by the exact grammar itself";
    }
}

TEST(CountedUnits, LaterAndEarlierCountFromNow) {
    const Same cases[] = {
        {"2 days later", "2 days from now"},       {"5 minutes later", "5 minutes from now"},
        {"3 months later", "3 months from now"},   {"a week later", "1 weeks from now"},
        {"three hours later", "3 hours from now"}, {"1 year later", "1 years from now"},
        {"15 minutes earlier", "15 minutes ago"},  {"2 weeks earlier", "2 weeks ago"},
        {"an hour earlier", "1 hours ago"},
    };
    ExpectAnswersOfTheSeedPhrases(cases);
}

TEST(CountedUnits, InAboutAndInUnitsTime) {
    const Same cases[] = {
        {"in about an hour", "1 hours from now"},
        {"in about 23 hours", "23 hours from now"},
        {"in approximately 10 minutes", "10 minutes from now"},
        {"in three weeks time", "in 3 weeks"},
        {"in 3 weeks' time", "in 3 weeks"},
        {"in a month's time", "in 1 months"},
        {"in around 2 weeks time", "in 2 weeks"},
    };
    ExpectAnswersOfTheSeedPhrases(cases);
}

TEST(CountedUnits, ACountRunIntoItsUnit) {
    const Same cases[] = {
        {"1hr ago", "1 hours ago"},
        {"5mins ago", "5 minutes ago"},
        {"now + 40minutes", "40 minutes from now"},
        {"in 10min", "10 minutes from now"},
        {"in 3days", "in 3 days"},
        {"2wks ago", "2 weeks ago"},
        {"2days after christmas", "2 days after christmas"},
    };
    ExpectAnswersOfTheSeedPhrases(cases);
    // A unit of one letter is no unit run into a count; nor are the designators and ordinals.
    const Reading kept[] = {
        {"2012-08-10 12:14:00", "1h ago", kBoth, "unrecognized"},
        {"2012-08-10 12:14:00", "3m later", kBoth, "unrecognized"},
        {"2012-08-10 12:14:00", "30secs ago", kBoth, "2012-08-10 12:13:30"},
        {"2012-08-10 12:14:00", "3pm", kBoth, "1899-12-30 15:00:00"},
        {"2012-08-10 12:14:00", "the 14th", kBoth, "2012-08-14 00:00:00"},
        {"2012-08-10 12:14:00", "3daysx ago", kBoth, "unrecognized"},
    };
    ExpectReadings(kept);
}

TEST(CountedUnits, ASingularUnitAfterACountOtherThanOneTakesThePlural) {
    const Same cases[] = {
        {"15 minute ago", "15 minutes ago"},
        {"3 hour from now", "3 hours from now"},
        {"2 day after tomorrow", "2 days after tomorrow"},
        {"2 day before yesterday", "2 days before yesterday"},
        {"15 minute from now", "15 minutes from now"},
        {"3 week later", "3 weeks from now"},
        {"in 10 day", "in 10 days"},
    };
    ExpectAnswersOfTheSeedPhrases(cases);
}

TEST(CountedUnits, ADecadeIsTenYears) {
    const Same cases[] = {
        {"a decade ago", "10 years ago"},
        {"in a decade", "in 10 years"},
        {"2 decades from now", "20 years from now"},
        {"2 decades", "20 years"},
        {"1 decade later", "10 years from now"},
        {"3 decades before christmas", "30 years before christmas"},
    };
    ExpectAnswersOfTheSeedPhrases(cases);
}

TEST(CountedUnits, DatesOpeningWithTheirYear) {
    const Same cases[] = {
        {"2012/8/10", "2012-8-10"},    {"2015/05/25", "2015-05-25"},
        {"2015.05.25", "2015-05-25"},  {"2012/aug/10", "2012-8-10"},
        {"2014/Dec/28", "2014-12-28"}, {"2012/8/10 at 3pm", "8/10/2012 3pm"},
    };
    ExpectAnswersOfTheSeedPhrases(cases);
}

TEST(CountedUnits, MonthDatesPartedByHyphensOrSlashes) {
    const Same cases[] = {
        {"10-aug-2012", "10 august 2012"},
        {"10-August-2012", "10 august 2012"},
        {"10/august/2012", "10 august 2012"},
        {"aug-10-2012", "august 10 2012"},
        {"August/10/2012", "august 10 2012"},
        {"August-10, 2012", "august 10 2012"},
        {"10-August 2012", "10 august 2012"},
        {"12-jun-13", "12 june 13"},
        {"sept-14", "september 14"},
        {"14-mar", "14 march"},
        {"10-aug-2012 at 3pm", "8/10/2012 3pm"},
    };
    ExpectAnswersOfTheSeedPhrases(cases);
    // As an anchor with its year; without a year an anchor is no such date, as the exact
    // grammar's arithmetic cuts "10-aug-12" into "10-aug" less 12 days.
    const Reading anchored[] = {
        {"2002-12-18 10:00:00", "3 days after 10-aug-2012", kBoth, "2012-08-13 00:00:00"},
        {"2002-12-18 10:00:00", "10-aug-12", kBoth, "2012-08-10 00:00:00"},
        {"2002-12-18 10:00:00", "aug-10-12", kBoth, "2012-08-10 00:00:00"},
        {"2002-12-18 10:00:00", "aug-10 - 3 days", kBoth, "2002-08-07 00:00:00"},
    };
    ExpectReadings(anchored);
}

// The year written after the time, as the C library writes a date, goes back to its day.
TEST(CountedUnits, AYearAfterTheTime) {
    const Reading cases[] = {
        {"2012-11-13 00:00:00", "Wed Aug 05 12:00:00 2015", kBoth, "2015-08-05 12:00:00"},
        {"2012-11-13 00:00:00", "Wed Aug 05 12:00:00 2015", kDate, "2015-08-05 00:00:00"},
        {"2012-11-13 00:00:00", "aug 5 12:00 2015", kBoth, "2015-08-05 12:00:00"},
        {"2012-11-13 00:00:00", "aug 5 12:00 2015", kTime, "1899-12-30 12:00:00"},
        {"2012-11-13 00:00:00", "Wed Aug 05 12:00:00 2015", kTime, "1899-12-30 12:00:00"},
        {"2012-11-13 00:00:00", "Sat Jan 01 00:00:01 2000", kBoth, "2000-01-01 00:00:01"},
        // The weekday must agree, and the year have four digits.
        {"2012-11-13 00:00:00", "Thu Aug 05 12:00:00 2015", kBoth, "unrecognized"},
        {"2012-11-13 00:00:00", "Wed Aug 05 12:00:00 15", kBoth, "unrecognized"},
        {"2012-11-13 00:00:00", "Aug 05 12 2015", kBoth, "unrecognized"},
    };
    ExpectReadings(cases);
}

// Weeks run Sunday to Saturday, as the exact grammar numbers weekdays and the week edges read
// them; the day keeps the reference time of day, as the weekday words do.
TEST(CountedUnits, AWeekdayOfANamedWeek) {
    const Reading cases[] = {
        // Tuesday 2 August 2022: its week runs from Sunday 31 July to Saturday 6 August.
        {"2022-08-02 09:30:00", "tuesday of next week", kBoth, "2022-08-09 09:30:00"},
        {"2022-08-02 09:30:00", "friday of next week", kBoth, "2022-08-12 09:30:00"},
        {"2022-08-02 09:30:00", "monday of next week", kBoth, "2022-08-08 09:30:00"},
        {"2022-08-02 09:30:00", "sunday of next week", kBoth, "2022-08-07 09:30:00"},
        {"2022-08-02 09:30:00", "saturday of next week", kBoth, "2022-08-13 09:30:00"},
        {"2022-08-02 09:30:00", "tuesday of last week", kBoth, "2022-07-26 09:30:00"},
        {"2022-08-02 09:30:00", "friday of last week", kBoth, "2022-07-29 09:30:00"},
        {"2022-08-02 09:30:00", "wednesday of this week", kBoth, "2022-08-03 09:30:00"},
        {"2022-08-02 09:30:00", "tuesday of this week", kBoth, "2022-08-02 09:30:00"},
        {"2022-08-02 09:30:00", "sunday of this week", kBoth, "2022-07-31 09:30:00"},
        {"2022-08-02 09:30:00", "friday next week", kBoth, "2022-08-12 09:30:00"},
        {"2022-08-02 09:30:00", "fri of next week", kBoth, "2022-08-12 09:30:00"},
        {"2022-08-02 09:30:00", "on tuesday, next week", kBoth, "2022-08-09 09:30:00"},
        {"2022-08-02 09:30:00", "friday of the next week", kBoth, "unrecognized"},
        {"2022-08-02 09:30:00", "next week monday", kBoth, "2022-08-08 09:30:00"},
        {"2022-08-02 09:30:00", "last week friday", kBoth, "2022-07-29 09:30:00"},
        {"2022-08-02 09:30:00", "this week sunday", kBoth, "2022-07-31 09:30:00"},
        {"2022-08-02 09:30:00", "next week of monday", kBoth, "unrecognized"},
        // On a Saturday the next week opens the day after; across a month and a year end.
        {"2022-08-06 12:00:00", "sunday of next week", kBoth, "2022-08-07 12:00:00"},
        {"2022-08-06 12:00:00", "saturday of last week", kBoth, "2022-07-30 12:00:00"},
        {"2002-12-29 10:00:00", "thursday of next week", kBoth, "2003-01-09 10:00:00"},
        {"2004-02-29 07:15:00", "friday of last week", kBoth, "2004-02-27 07:15:00"},
        // In date mode too the day keeps the time of day, and time mode reads no day, as for the
        // weekday words.
        {"2022-08-02 09:30:00", "friday of next week", kDate, "2022-08-12 09:30:00"},
        {"2022-08-02 09:30:00", "friday of next week", kTime, "unrecognized"},
        // With a time, as any date phrase.
        {"2022-08-02 09:30:00", "friday of next week at 9am", kBoth, "2022-08-12 09:00:00"},
        // Beyond the last day of the range the day does not exist, as for "next monday".
        {"9999-12-30 22:00:00", "monday of next week", kBoth, "invalid"},
        {"9999-12-30 22:00:00", "friday of this week", kBoth, "9999-12-31 22:00:00"},
    };
    ExpectReadings(cases);
}

// Seconds move the present as the exact grammar's minutes and hours do: in mode both and in
// time mode, with the day; date mode reads no such offset.
TEST(CountedUnits, SecondsFromThePresent) {
    const Reading cases[] = {
        {"2012-08-10 12:14:00", "12 seconds ago", kBoth, "2012-08-10 12:13:48"},
        {"2012-08-10 12:14:00", "12 seconds from now", kBoth, "2012-08-10 12:14:12"},
        {"2012-08-10 12:14:00", "three seconds ago", kBoth, "2012-08-10 12:13:57"},
        {"2012-08-10 12:14:00", "a second ago", kBoth, "2012-08-10 12:13:59"},
        {"2012-08-10 12:14:00", "1 second from now", kBoth, "2012-08-10 12:14:01"},
        {"2012-08-10 12:14:00", "5 seconds later", kBoth, "2012-08-10 12:14:05"},
        {"2012-08-10 12:14:00", "10 seconds earlier", kBoth, "2012-08-10 12:13:50"},
        {"2012-08-10 12:14:00", "in 3 sec", kBoth, "2012-08-10 12:14:03"},
        {"2012-08-10 12:14:00", "90 secs ago", kBoth, "2012-08-10 12:12:30"},
        {"2012-08-10 12:14:00", "in 30 seconds", kTime, "2012-08-10 12:14:30"},
        {"2012-08-10 12:14:00", "in 30 seconds", kDate, "unrecognized"},
        // Across midnight and a year end, and past the last moment of the range.
        {"2002-12-31 23:59:30", "45 seconds from now", kBoth, "2003-01-01 00:00:15"},
        {"2003-01-01 00:00:10", "20 seconds ago", kBoth, "2002-12-31 23:59:50"},
        {"9999-12-31 23:59:50", "20 seconds from now", kBoth, "invalid"},
        // SECOND is an ordinal where no count goes before it.
        {"2002-12-18 10:00:00", "second monday in may", kBoth, "2003-05-12 00:00:00"},
        {"2002-12-18 10:00:00", "3 seconds", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "seconds ago", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "a few seconds ago", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "in 3 seconds ago", kBoth, "unrecognized"},
    };
    ExpectReadings(cases);
}

// A weekday in front of a date of numbers names the date's day: read when they agree.
TEST(CountedUnits, AWeekdayInFrontOfADateOfNumbers) {
    const Reading cases[] = {
        {"2012-08-09 10:00:00", "sunday 12/7/2014", kBoth, "2014-12-07 00:00:00"},
        {"2012-08-09 10:00:00", "tuesday, 11/3/2015", kBoth, "2015-11-03 00:00:00"},
        {"2012-08-09 10:00:00", "fri 12-30-16", kBoth, "2016-12-30 00:00:00"},
        {"2012-08-09 10:00:00", "friday 8/10", kBoth, "2012-08-10 00:00:00"},
        {"2012-08-09 10:00:00", "friday 2012-08-10", kDate, "2012-08-10 00:00:00"},
        {"2012-08-09 10:00:00", "sun 12/7/2014 3pm", kBoth, "2014-12-07 15:00:00"},
        {"2012-08-09 10:00:00", "friday 8/10 at noon", kBoth, "2012-08-10 12:00:00"},
        {"2012-08-09 10:00:00", "friday 8/10 at noon", kTime, "1899-12-30 12:00:00"},
        // A weekday the date does not fall on, no date, or no weekday.
        {"2012-08-09 10:00:00", "saturday 12/7/2014", kBoth, "unrecognized"},
        {"2012-08-09 10:00:00", "friday 8/10", kTime, "unrecognized"},
        {"2012-08-09 10:00:00", "friday 13/45/2012", kBoth, "unrecognized"},
        {"2012-08-09 10:00:00", "friday 2/30/2012", kBoth, "unrecognized"},
        {"2012-08-09 10:00:00", "friday 3-2", kBoth, "unrecognized"},
        {"2012-08-09 10:00:00", "friday friday 8/10", kBoth, "unrecognized"},
    };
    ExpectReadings(cases);
}

// The day of the current month with its weekday in front, which must agree, or of a month
// named by its step from this one.
TEST(CountedUnits, TheDayOfAMonthWithItsWeekdayOrItsMonth) {
    const Reading cases[] = {
        {"2002-12-18 10:00:00", "friday the 20th", kBoth, "2002-12-20 00:00:00"},
        {"2002-12-18 10:00:00", "monday the 23rd", kDate, "2002-12-23 00:00:00"},
        {"2002-12-18 10:00:00", "fri 20th", kBoth, "2002-12-20 00:00:00"},
        {"2002-12-18 10:00:00", "on friday the 20th at 5pm", kBoth, "2002-12-20 17:00:00"},
        {"2004-02-29 07:15:00", "sunday the 29th", kBoth, "2004-02-29 00:00:00"},
        {"2002-12-18 10:00:00", "thursday the 20th", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "friday the 32nd", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "friday a 20th", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "friday the 20th", kTime, "unrecognized"},
        // The day of this, next or last calendar month.
        {"2002-12-18 10:00:00", "the 15th of next month", kBoth, "2003-01-15 00:00:00"},
        {"2002-12-18 10:00:00", "3rd of last month", kBoth, "2002-11-03 00:00:00"},
        {"2002-12-18 10:00:00", "20th of this month", kDate, "2002-12-20 00:00:00"},
        {"2004-01-31 10:00:00", "29th of next month", kBoth, "2004-02-29 00:00:00"},
        {"2004-01-31 10:00:00", "30th of next month", kBoth, "unrecognized"},
        {"9999-12-18 10:00:00", "15th of next month", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "15th of the month", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "15th of next week", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "15th of next month", kTime, "unrecognized"},
    };
    ExpectReadings(cases);
}

// A day written as an ordinal word next to its month reads as the day in digits.
TEST(CountedUnits, ADayAsAnOrdinalWord) {
    const Reading cases[] = {
        {"2012-08-10 00:00:00", "May eighth, 2010", kBoth, "2010-05-08 00:00:00"},
        {"2012-08-10 00:00:00", "may twenty-fourth", kBoth, "2012-05-24 00:00:00"},
        {"2012-08-10 00:00:00", "twenty-fourth of may", kBoth, "2012-05-24 00:00:00"},
        {"2012-08-10 00:00:00", "the twenty-first of june", kBoth, "2012-06-21 00:00:00"},
        {"2012-08-10 00:00:00", "thirtieth of april 2003", kBoth, "2003-04-30 00:00:00"},
        {"2012-08-10 00:00:00", "thirty-first of may", kBoth, "2012-05-31 00:00:00"},
        {"2012-08-10 00:00:00", "eleventh of november", kBoth, "2012-11-11 00:00:00"},
        {"2012-08-10 00:00:00", "march first", kBoth, "2012-03-01 00:00:00"},
        {"2012-08-10 00:00:00", "second of may", kDate, "2012-05-02 00:00:00"},
        {"2012-08-10 00:00:00", "twenty-ninth of february 2004", kBoth, "2004-02-29 00:00:00"},
        // FIRST OF a month is the month edge's, next year's once passed; the n-th weekdays keep
        // their ordinals.
        {"2012-08-10 00:00:00", "first of march", kBoth, "2013-03-01 00:00:00"},
        {"2012-08-10 00:00:00", "second monday in may", kBoth, "2013-05-13 00:00:00"},
        // No such day.
        {"2012-08-10 00:00:00", "june thirty-first", kBoth, "unrecognized"},
        {"2012-08-10 00:00:00", "thirty-second of may", kBoth, "unrecognized"},
        {"2012-08-10 00:00:00", "may twenty-tenth", kBoth, "unrecognized"},
        {"2012-08-10 00:00:00", "twenty-ninth of february 2003", kBoth, "unrecognized"},
        {"2012-08-10 00:00:00", "eighth", kBoth, "unrecognized"},
    };
    ExpectReadings(cases);
}

// An hour AT NIGHT is P.M., as after NIGHT, and a time as "11 pm" is: on the zero date in mode
// both; a designator that agrees with the part of the day after it is the time alone.
TEST(CountedUnits, AnHourAtNightOrWithItsDesignator) {
    const Reading cases[] = {
        {"2016-10-01 08:00:00", "11 at night", kBoth, "1899-12-30 23:00:00"},
        {"2016-10-01 08:00:00", "10:30 at night", kBoth, "1899-12-30 22:30:00"},
        {"2016-10-01 08:00:00", "monday 11 at night", kBoth, "2016-10-03 23:00:00"},
        {"2016-10-01 08:00:00", "10 am in the morning", kBoth, "1899-12-30 10:00:00"},
        {"2016-10-01 08:00:00", "7pm in the evening", kBoth, "1899-12-30 19:00:00"},
        {"2016-10-01 08:00:00", "11 p.m. at night", kBoth, "1899-12-30 23:00:00"},
        {"2016-10-01 08:00:00", "tomorrow 10 am in the morning", kBoth, "2016-10-02 10:00:00"},
        {"2016-10-01 08:00:00", "10 pm in the morning", kBoth, "unrecognized"},
        {"2016-10-01 08:00:00", "7 am in the evening", kBoth, "unrecognized"},
        {"2016-10-01 08:00:00", "friday am in the morning", kBoth, "unrecognized"},
        {"2016-10-01 08:00:00", "6 in the morning", kTime, "1899-12-30 06:00:00"},
        {"2016-10-01 08:00:00", "11 at night", kTime, "1899-12-30 23:00:00"},
        // Which midnight or noon is meant stays unread, and so do the near misses.
        {"2016-10-01 08:00:00", "12 at night", kBoth, "unrecognized"},
        {"2016-10-01 08:00:00", "12 in the afternoon", kBoth, "unrecognized"},
        {"2016-10-01 08:00:00", "in the morning", kBoth, "unrecognized"},
        {"2016-10-01 08:00:00", "6 in morning", kBoth, "unrecognized"},
        {"2016-10-01 08:00:00", "6 at the night", kBoth, "unrecognized"},
        {"2016-10-01 08:00:00", "at night", kBoth, "unrecognized"},
    };
    ExpectReadings(cases);
}

TEST(CountedUnits, NearMissesStayUnrecognized) {
    const char* const phrases[] = {
        "later",
        "2 later",
        "days later",
        "tell them later",
        "2 days later on",
        "earlier today",
        "a few days later",
        "decade ago",
        "2012/13/10",
        "2012/8/32",
        "2012/8",
        "12/8/2012/1",
        "friday of week",
        "friday friday of next week",
        "next week friday of",
        "of next week",
        "friday of next month week",
        // A month's name with marks that make no date of it.
        "aug-2012",
        "10-aug/2012",
        "10-aug-2012-1",
        "10-aug-123",
        "aug-aug-10",
        "10-12-aug",
        "aug-100",
        "in time",
        "in about",
        "in 2 time",
        "in about time",
        "in 3 weeks time ago",
    };
    ExpectUnreadEverywhere(kMoments, phrases);
}

}  // namespace
}  // namespace vantrell::test

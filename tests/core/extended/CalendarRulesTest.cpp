// The calendar rules of the extended grammar checked against the exact grammar at awkward
// reference moments (month and year ends, leap days, holidays and the days after them, the ends
// of the supported range), in every mode and under every hour rule, and the readings of their
// own worked out from the calendar.

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "core/PhraseParser.h"
#include "platform/datetime/Clock.h"
#include "tests/core/extended/ExtendedProbe.h"
#include "tests/core/grammar/PhraseTable.h"

namespace vantrell::test {
namespace {

constexpr const char* kMoments[] = {
    "2002-12-18 10:00:00",  // a Wednesday in mid-December
    "2004-01-31 23:59:00",  // a Saturday, the last minute of January in a leap year
    "2004-02-29 12:00:00",  // a leap day, a Sunday
    "2003-01-01 00:00:00",  // the first moment of a year
    "2003-05-11 08:00:00",  // Mothers Day
    "2003-05-12 00:00:00",  // the day after it
    "2002-12-25 10:00:00",  // Christmas
    "2002-12-26 00:00:00",  // the day after it
    "2003-11-27 00:00:00",  // Thanksgiving, at its first moment
    "9999-12-30 22:00:00",  // near the end of the range, a Thursday
    "0100-01-02 06:00:00",  // near its start, a Saturday
};

void ExpectSameAnswers(std::span<const Same> cases, std::span<const int> hourRules) {
    for (const Same& c : cases) {
        bool known = false;  // the comparison means something only if the exact grammar knows it
        for (const char* now : kMoments) {
            for (const DWORD flags : kModes) {
                for (const int hourRule : hourRules) {
                    const std::string seed =
                        Answer(now, c.seed, flags, {core::Grammar::Seed, hourRule});
                    known = known || seed != "unrecognized";
                    EXPECT_EQ(Answer(now, c.extended, flags, {core::Grammar::Extended, hourRule}),
                              seed)
                        << '"' << c.extended << "\" at " << now << " in mode " << flags
                        << " under hour rule " << hourRule;
                }
            }
        }
        EXPECT_TRUE(known) << '"' << c.seed << "\" is no phrase of the exact grammar";
    }
}

constexpr int kDefaultHourRule[] = {0};
constexpr int kAllHourRules[] = {0, 1, 2, 3};

TEST(CalendarRules, FillersAndCountsAnswerAsTheExactPhrase) {
    const Same cases[] = {
        {"on the day after tomorrow", "day after tomorrow"},
        {"on 12/25/2002", "12/25/2002"},
        {"tomorrow,", "tomorrow"},
        {"next, friday", "next friday"},
        {"next,friday", "next friday"},
        {"december 25,2003", "december 25 2003"},
        {"dec 25,2003", "december 25 2003"},
        {"christmas,2005", "christmas 2005"},
        {"labor day.", "labor day"},
        {"christmas 2005 .", "christmas 2005"},
        {"next friday .", "next friday"},
        {"veteran's day", "veterans day"},
        {"the 3 days after christmas", "3 days after christmas"},
        {"on the 3rd thursday in november", "3rd thursday in november"},
        {"the next easter", "next easter"},
        {"approximately 2 weeks from now", "2 weeks from now"},
        // Numeric dates the exact grammar's arithmetic could cut at their hyphens.
        {"12-25-2002.", "12-25-2002"},
        {"12-25-2002,", "12-25-2002"},
        {"on 12-25-2002", "12-25-2002"},
        {"the 3-14-2002", "3-14-2002"},
        {"2002-12-25.", "2002-12-25"},
        {"12-25.", "12-25"},
        {"2002-03-14 08:00:00.", "2002-03-14 08:00:00"},
        {"about a week ago", "7 days ago"},
        {"in 1 day", "in 1 days"},
        {"1 friday from now", "1 fridays from now"},
        {"in a fortnight", "in 2 weeks"},
        {"a fortnight from now", "2 weeks from now"},
        {"a fortnight from friday", "2 weeks from friday"},
        {"2 fortnights ago", "4 weeks ago"},
        {"a week hence", "1 weeks from now"},
        {"now plus 3 days", "3 days from now"},
        {"now minus 3 days", "3 days ago"},
        {"now +2 weeks", "2 weeks from now"},
        {"1 yr ago", "1 year ago"},
        {"3 yrs from now", "3 years from now"},
        {"2 wks from now", "2 weeks from now"},
        {"2 yrs after christmas", "2 years after christmas"},
        {"a week from today", "7 days from today"},
        {"a month from tomorrow", "1 months from tomorrow"},
        {"a year from christmas", "1 years from christmas"},
        {"forty five days from now", "45 days from now"},
        {"twelve weeks ago", "12 weeks ago"},
        {"in fifty-nine days", "in 59 days"},
    };
    ExpectSameAnswers(cases, kDefaultHourRule);
}

// A signed count of 1 is a count of 1 too, also joined to the word before it by its sign.
TEST(CalendarRules, ASignedCountOfOneTakesThePluralUnit) {
    const Same cases[] = {
        {"-1 day", "-1 days"},
        {"+1 day", "+1 days"},
        {"+1 week", "+1 weeks"},
        {"-1 week", "-1 weeks"},
        {"+1 year", "+1 years"},
        {"-1 month", "-1 months"},
        {"today +1 week", "today +1 weeks"},
        {"today -1 day", "today -1 days"},
        {"christmas -1 day", "christmas -1 days"},
        {"christmas +1 week", "christmas +1 weeks"},
        {"today+1 week", "today+1 weeks"},
        {"christmas-1 day", "christmas-1 days"},
        {"tomorrow - 1 day", "tomorrow - 1 days"},
    };
    ExpectSameAnswers(cases, kDefaultHourRule);
    EXPECT_EQ(Read("2002-12-18 10:00:00", "-1 day"), "2002-12-17 10:00:00");
    EXPECT_EQ(Read("2002-12-18 10:00:00", "today +1 week"), "2002-12-25 10:00:00");
    EXPECT_EQ(Read("2002-12-18 10:00:00", "christmas -1 day"), "2002-12-24 00:00:00");
    EXPECT_EQ(Read("2002-12-18 10:00:00", "now -1 hour"), "2002-12-18 09:00:00");
}

// An at sign opening the text is a filler; between a date and a time it stands for AT, which
// the pair of a date and a time takes.
TEST(CalendarRules, AnAtSignBetweenADateAndATimeReadsAsAt) {
    const Same cases[] = {
        {"tomorrow @ 3pm", "tomorrow at 3pm"},      {"friday @ noon", "friday at noon"},
        {"tomorrow @3pm", "tomorrow at 3pm"},       {"christmas @ 7:30 pm", "christmas at 7:30 pm"},
        {"next fri @ 9am", "next fri at 9am"},      {"tonight @ 8", "tonight at 8"},
        {"@ noon tomorrow", "noon tomorrow"},       {"tomorrow @", "tomorrow at"},
        {"tomorrow @ @ 3pm", "tomorrow at at 3pm"},
    };
    for (const Same& c : cases) {
        for (const char* now : kMoments) {
            for (const DWORD flags : kModes) {
                for (const int hourRule : kAllHourRules) {
                    EXPECT_EQ(Answer(now, c.extended, flags, {core::Grammar::Extended, hourRule}),
                              Answer(now, c.seed, flags, {core::Grammar::Extended, hourRule}))
                        << '"' << c.extended << "\" at " << now << " in mode " << flags
                        << " under hour rule " << hourRule;
                }
            }
        }
    }
    EXPECT_EQ(Read("2002-12-18 10:00:00", "tomorrow @ 3pm"), "2002-12-19 15:00:00");
    EXPECT_EQ(Read("2002-12-18 10:00:00", "friday @ noon"), "2002-12-20 12:00:00");
}

TEST(CalendarRules, TimeCountsAnswerAsTheExactPhraseUnderEveryHourRule) {
    const Same cases[] = {
        {"at 3pm", "3pm"},
        {"@noon", "noon"},
        {"@ 7:30", "7:30"},
        {"around noon", "noon"},
        {"at 5", "5"},
        {"at 5 oclock", "5 oclock"},
        {"about 5 minutes from now", "5 minutes from now"},
        {"at midnight.", "midnight"},
        {"1 minute ago", "1 minutes ago"},
        {"an hour ago", "1 hours ago"},
        {"a minute from now", "1 minutes from now"},
        {"2 hours hence", "2 hours from now"},
        {"in 90 minutes", "90 minutes from now"},
        {"in 1 hour", "1 hours from now"},
        {"in one hour", "1 hours from now"},
        {"in twenty minutes", "20 minutes from now"},
        {"half an hour from now", "30 minutes from now"},
        {"a half hour ago", "30 minutes ago"},
        {"now + 1 hour", "1 hours from now"},
        {"now +1 hour", "1 hours from now"},
        {"now -1 minute", "1 minutes ago"},
        {"now plus 2 hours", "2 hours from now"},
        {"5 min ago", "5 minutes ago"},
        {"1 hr from now", "1 hours from now"},
        {"in 5 mins", "5 minutes from now"},
        // A count with its unit joined to it, alone in the text.
        {"1days", "1 days"},
        {"1week", "1 weeks"},
        {"1month", "1 months"},
        {"3days ago", "3 days ago"},
        {"5mins", "5 minutes from now"},
        {"2hrs ago", "2 hours ago"},
        // HOUR and MINUTE after a count of more than one.
        {"5 hour from now", "5 hours from now"},
        {"in five hour", "5 hours from now"},
        {"10 minute ago", "10 minutes ago"},
        // A count of hours or minutes alone is that long from now, as "6 weeks" is.
        {"5 minutes", "5 minutes from now"},
        {"90 minutes", "90 minutes from now"},
        {"an hour", "1 hours from now"},
        {"1 hr", "1 hours from now"},
        {"five min", "5 minutes from now"},
        {"24 hours", "24 hours from now"},
        {"about 2 hours", "2 hours from now"},
        {"fifty-nine minutes ago", "59 minutes ago"},
        {"ten oclock", "10 oclock"},
        {"twelve o'clock", "12 o'clock"},
        {"one oclock", "1 oclock"},
    };
    ExpectSameAnswers(cases, kAllHourRules);
}

TEST(CalendarRules, WeekdayMonthAndHolidayWordsAnswerAsTheExactPhrase) {
    const Same cases[] = {
        {"this coming monday", "next monday"},
        {"this coming sunday", "next sunday"},
        {"this coming sat.", "next saturday"},
        {"this upcoming mon", "next monday"},
        {"this upcoming thanksgiving", "next thanksgiving"},
        // A year of two digits after an apostrophe, with the standard notation's century.
        {"easter '06", "easter 2006"},
        {"christmas '29", "christmas 2029"},
        {"thanksgiving '30", "thanksgiving 1930"},
        {"labor day '00", "labor day 2000"},
        {"jan 10, '00", "january 10, 2000"},
        {"march 14 '03 3pm", "march 14 2003 3pm"},
        {"this coming christmas", "next christmas"},
        {"previous friday", "last friday"},
        {"previous year", "last year"},
        {"previous month", "last month"},
        {"previous christmas", "last christmas"},
        {"this past month", "last month"},
        {"this past sat", "this past saturday"},
        {"thurs", "thursday"},
        {"thur.", "thursday"},
        {"tue", "tuesday"},
        {"wed.", "wednesday"},
        {"sun", "sunday"},
        {"next mon", "next monday"},
        {"1 fri ago", "1 fridays ago"},
        {"2 weeks from fri", "2 weeks from friday"},
        {"3 days after next thu", "3 days after next thursday"},
        {"jan 5", "january 5"},
        {"dec. 25", "december 25"},
        {"14 sept", "14 september"},
        {"apr 2 2003", "april 2 2003"},
        {"jul 4th", "july 4th"},
        {"3rd thursday in nov", "3rd thursday in november"},
        {"3rd thursday of november", "3rd thursday in november"},
        {"the 2nd sunday of may", "2nd sunday in may"},
        {"5th monday of march", "5th monday in march"},
        {"first mon of sept", "first monday in september"},
        // A count of 1 before a weekday IN or OF a month is an ordinal, not a singular unit.
        {"the 1 monday in march", "1 monday in march"},
        {"1 friday of may", "1 friday in may"},
        {"1 tue in sept.", "1 tuesday in september"},
        // The new holidays that are n-th weekdays, and the day words of the exact grammar's.
        {"mothers day", "2nd sunday in may"},
        {"father's day", "3rd sunday in june"},
        {"mlk day", "3rd monday in january"},
        {"martin luther king day", "3rd monday in january"},
        {"3 days after mothers day", "3 days after 2nd sunday in may"},
        {"christmas day", "christmas"},
        {"xmas day", "xmas"},
        {"halloween day", "halloween"},
        {"easter day 2005", "easter 2005"},
        {"last easter day", "last easter"},
        {"this past labor day day", "this past labor day"},
        {"3 days after christmas day", "3 days after christmas"},
    };
    ExpectSameAnswers(cases, kDefaultHourRule);
}

// A text in which an exact-grammar family finds no such day, a count beyond its range or a year
// beyond 100 to 9999 stays refused, however the extension spells it.
TEST(CalendarRules, RefusalsOfTheExactGrammarStayRefusals) {
    const Same cases[] = {
        {"thirty sundays ago", "30 sundays ago"},
        {"the 30 sundays ago", "30 sundays ago"},
        {"fifty-nine to 5", "59 till 5"},
        {"59 minutes before 5", "59 minutes till 5"},
        {"5th mon of feb", "5th monday in february"},
        {"the 5th monday of february", "5th monday in february"},
        {"easter day 05", "easter 05"},
        {"9000 yrs from now", "9000 years from now"},
        {"in 99999 yrs", "in 99999 years"},
        {"twenty-nine fridays from now", "29 fridays from now"},
        {"2010/02/30", "02/30/2010"},
        {"2003.2.29", "02/29/2003"},
        {"0099/12/31", "12/31/0099"},
        {"2010/02/30 3pm", "02/30/2010 3pm"},
    };
    ExpectSameAnswers(cases, kDefaultHourRule);
}

TEST(CalendarRules, ThisWeekdayIsTheNextSuchDayTodayIncluded) {
    const Reading cases[] = {
        {"2004-02-29 12:00:00", "this sunday", kBoth, "2004-02-29 12:00:00"},
        {"2004-02-29 12:00:00", "this saturday", kDate, "2004-03-06 12:00:00"},
        {"2004-02-29 12:00:00", "this mon.", kBoth, "2004-03-01 12:00:00"},
        {"2004-01-31 23:59:00", "this sat", kBoth, "2004-01-31 23:59:00"},
        {"2004-01-31 23:59:00", "this friday", kBoth, "2004-02-06 23:59:00"},
        {"2004-01-31 23:59:00", "this sunday", kBoth, "2004-02-01 23:59:00"},
        {"9999-12-30 22:00:00", "this friday", kBoth, "9999-12-31 22:00:00"},
        {"2002-12-18 10:00:00", "this friday", kTime, "unrecognized"},
    };
    ExpectReadings(cases);
}

TEST(CalendarRules, MonthAndDayInEveryShapeAtMidnight) {
    const Reading cases[] = {
        // The current year, whether or not the day has passed.
        {"2004-01-31 23:59:00", "february 29th", kBoth, "2004-02-29 00:00:00"},
        {"2004-01-31 23:59:00", "29 feb", kDate, "2004-02-29 00:00:00"},
        {"2004-01-31 23:59:00", "the 29th of february", kBoth, "2004-02-29 00:00:00"},
        {"2004-02-29 12:00:00", "jan 31st", kBoth, "2004-01-31 00:00:00"},
        {"2003-01-01 00:00:00", "december 31st", kBoth, "2003-12-31 00:00:00"},
        {"2003-01-01 00:00:00", "31st december", kBoth, "2003-12-31 00:00:00"},
        {"2002-12-18 10:00:00", "march 2nd", kBoth, "2002-03-02 00:00:00"},
        {"2002-12-18 10:00:00", "march 22nd", kBoth, "2002-03-22 00:00:00"},
        {"2002-12-18 10:00:00", "march 23rd", kBoth, "2002-03-23 00:00:00"},
        {"2002-12-18 10:00:00", "march 11th", kBoth, "2002-03-11 00:00:00"},
        {"2002-12-18 10:00:00", "march 11st", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "march 12nd", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "march the 14th", kBoth, "2002-03-14 00:00:00"},
        {"2004-01-31 23:59:00", "feb the 29th", kDate, "2004-02-29 00:00:00"},
        {"2002-12-18 10:00:00", "march the 14", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "february the 30th", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "december the 25th at 3pm", kBoth, "2002-12-25 15:00:00"},
        // With a year.
        {"2002-12-18 10:00:00", "14th of march 2003", kBoth, "2003-03-14 00:00:00"},
        {"2002-12-18 10:00:00", "march the 14th, 2003", kBoth, "2003-03-14 00:00:00"},
        {"2002-12-18 10:00:00", "march 14th, 2003", kBoth, "2003-03-14 00:00:00"},
        {"2002-12-18 10:00:00", "the 14th of march 2003", kDate, "2003-03-14 00:00:00"},
        {"2002-12-18 10:00:00", "february 29th 2004", kBoth, "2004-02-29 00:00:00"},
        {"2002-12-18 10:00:00", "february 29th 2003", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "march 14th 9999", kBoth, "9999-03-14 00:00:00"},
        {"2002-12-18 10:00:00", "march 14th 10000", kBoth, "unrecognized"},
        {"0100-01-02 06:00:00", "march 14th", kBoth, "0100-03-14 00:00:00"},
        // That day of the current month.
        {"2004-02-29 12:00:00", "the 29th", kBoth, "2004-02-29 00:00:00"},
        {"2004-02-29 12:00:00", "30th", kBoth, "unrecognized"},
        {"2004-01-31 23:59:00", "the 1st", kBoth, "2004-01-01 00:00:00"},
        {"0100-01-02 06:00:00", "the 1st", kDate, "0100-01-01 00:00:00"},
        {"2002-12-18 10:00:00", "the 14th", kTime, "unrecognized"},
        // A weekday in front agrees with the date, or the text is not read.
        {"2004-01-31 23:59:00", "sunday, february 29th", kBoth, "2004-02-29 00:00:00"},
        {"2004-01-31 23:59:00", "monday, february 29th", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "fri., march 14th 2003", kBoth, "2003-03-14 00:00:00"},
        {"2002-12-18 10:00:00", "thursday 14 march 2003", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "wednesday, the 25th of december", kBoth, "2002-12-25 00:00:00"},
        // As anchors, with the marks of the whole text.
        {"2002-12-18 10:00:00", "3 days after the 14th.", kBoth, "2002-12-17 00:00:00"},
        {"2002-12-18 10:00:00", "2 days before 14th of march, 2003", kBoth, "2003-03-12 00:00:00"},
        {"2004-01-31 23:59:00", "a week from the 29th of february", kDate, "2004-03-07 00:00:00"},
    };
    ExpectReadings(cases);
}

TEST(CalendarRules, WeekdaysOfAMonthWithoutRollUnlessTheMonthIsNamed) {
    const Reading cases[] = {
        // The true last such day, this year's unless passed (midnight of the day counts).
        {"2002-12-18 10:00:00", "last wednesday in december", kBoth, "2002-12-25 00:00:00"},
        {"2002-12-25 10:00:00", "last wednesday of december", kBoth, "2003-12-31 00:00:00"},
        {"2003-11-27 00:00:00", "last thursday in november", kBoth, "2004-11-25 00:00:00"},
        {"2002-12-18 10:00:00", "last thursday in november", kDate, "2003-11-27 00:00:00"},
        {"2004-01-31 23:59:00", "last sunday of february", kBoth, "2004-02-29 00:00:00"},
        {"2002-12-18 10:00:00", "last monday in may 2005", kBoth, "2005-05-30 00:00:00"},
        {"2002-12-18 10:00:00", "last monday in may 1999", kBoth, "1999-05-31 00:00:00"},
        {"9999-12-30 22:00:00", "last monday in may", kBoth, "unrecognized"},
        // In the calendar month: this, next, last, the.
        {"2004-01-31 23:59:00", "last sunday of next month", kBoth, "2004-02-29 00:00:00"},
        {"2004-01-31 23:59:00", "5th sunday of next month", kBoth, "2004-02-29 00:00:00"},
        {"2004-01-31 23:59:00", "first saturday of this month", kBoth, "2004-01-03 00:00:00"},
        {"2004-01-31 23:59:00", "last saturday of the month", kBoth, "2004-01-31 00:00:00"},
        {"2003-01-01 00:00:00", "2nd friday of last month", kBoth, "2002-12-13 00:00:00"},
        {"2003-01-01 00:00:00", "first wednesday of the month", kBoth, "2003-01-01 00:00:00"},
        {"9999-12-30 22:00:00", "first friday of next month", kBoth, "unrecognized"},
        {"0100-01-02 06:00:00", "first friday of last month", kBoth, "unrecognized"},
        // An explicit year.
        {"2002-12-18 10:00:00", "1st monday of october 2003", kBoth, "2003-10-06 00:00:00"},
        {"2002-12-18 10:00:00", "2nd sunday in may 2002", kBoth, "2002-05-12 00:00:00"},
        {"2002-12-18 10:00:00", "5th sunday in february 2004", kBoth, "2004-02-29 00:00:00"},
        {"2002-12-18 10:00:00", "5th sunday in february 2003", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "first friday of next month", kTime, "unrecognized"},
    };
    ExpectReadings(cases);
}

TEST(CalendarRules, NewHolidaysInEveryFormOfTheExactGrammar) {
    const Reading cases[] = {
        // Alone: this year's, next year's once passed (at the first moment of the day).
        {"2003-02-13 23:59:00", "valentines day", kBoth, "2003-02-14 00:00:00"},
        {"2003-02-14 00:00:00", "valentines day", kBoth, "2004-02-14 00:00:00"},
        {"2003-03-18 00:00:00", "st patricks day", kDate, "2004-03-17 00:00:00"},
        {"2003-05-11 08:00:00", "mothers day", kBoth, "2004-05-09 00:00:00"},
        {"2003-05-10 08:00:00", "mother's day", kBoth, "2003-05-11 00:00:00"},
        {"2004-01-31 23:59:00", "mlk day", kBoth, "2005-01-17 00:00:00"},
        // NEXT and LAST as the exact grammar reads them for its holidays: on the day itself
        // NEXT is next year's and LAST today's.
        {"2003-05-11 08:00:00", "next mothers day", kBoth, "2004-05-09 00:00:00"},
        {"2003-05-11 08:00:00", "last mothers day", kBoth, "2003-05-11 00:00:00"},
        {"2003-05-10 08:00:00", "last mothers day", kBoth, "2002-05-12 00:00:00"},
        {"2003-05-10 08:00:00", "this next mothers day", kBoth, "2003-05-11 00:00:00"},
        {"2003-02-14 10:00:00", "this past valentine's day", kBoth, "2003-02-14 00:00:00"},
        {"2002-12-18 10:00:00", "past st. patrick's day", kBoth, "2002-03-17 00:00:00"},
        {"2002-12-18 10:00:00", "this last fathers day", kBoth, "2002-06-16 00:00:00"},
        {"2002-12-18 10:00:00", "last martin luther king day", kBoth, "2002-01-21 00:00:00"},
        // With a year.
        {"2002-12-18 10:00:00", "fathers day 2004", kBoth, "2004-06-20 00:00:00"},
        {"2002-12-18 10:00:00", "mlk day 1999", kBoth, "1999-01-18 00:00:00"},
        {"2002-12-18 10:00:00", "valentines day 9999", kBoth, "9999-02-14 00:00:00"},
        {"2002-12-18 10:00:00", "valentines day 10000", kBoth, "unrecognized"},
        {"0100-01-02 06:00:00", "last mlk day", kBoth, "unrecognized"},
        {"0100-01-02 06:00:00", "last valentines day", kBoth, "invalid"},
        // As an anchor.
        {"2003-02-14 10:00:00", "2 days before valentines day", kBoth, "2004-02-12 00:00:00"},
        {"2002-12-18 10:00:00", "a week after st patricks day", kBoth, "2003-03-24 00:00:00"},
        {"2002-12-18 10:00:00", "the day after fathers day", kBoth, "2003-06-16 00:00:00"},
        {"2002-12-18 10:00:00", "valentines day - 1", kBoth, "2003-02-13 00:00:00"},
        {"2002-12-18 10:00:00", "valentines day", kTime, "unrecognized"},
    };
    ExpectReadings(cases);
}

// A month name between the hyphens of a date, or the year first between slashes, reads as the
// standard notation's date.
TEST(CalendarRules, ADateWithAMonthNameBetweenHyphensOrTheYearFirst) {
    const Same pairs[] = {
        {"28-Feb-2010", "february 28 2010"},
        {"2006-Jun-16", "june 16 2006"},
        {"9-apr", "april 9"},
        {"05-sept-2013", "september 05 2013"},
        {"2006/08/25", "2006-08-25"},
        {"2006/8/5", "2006-08-05"},
        {"2004/02/29", "2004-02-29"},
        {"2006/08/25 3pm", "2006-08-25 3pm"},
    };
    ExpectSameAnswers(pairs, kDefaultHourRule);
    const Reading cases[] = {
        {"2002-12-18 10:00:00", "28-Feb-2010 5pm", kBoth, "2010-02-28 17:00:00"},
        {"2002-12-18 10:00:00", "3pm 28-feb-2010", kBoth, "2010-02-28 15:00:00"},
        // Counts joined to their units: one alone, never several, nor a letter for a unit.
        {"2002-12-18 10:00:00", "3years 2weeks 5days", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "5m", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "5d", kBoth, "unrecognized"},
        // No such day, no month, or a date inside another phrase.
        {"2002-12-18 10:00:00", "30-feb-2010", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "28-foo-2010", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "2006/13/25", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "2006/02/30", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "christmas 2006/08/25", kBoth, "unrecognized"},
    };
    ExpectReadings(cases);
}

// EOM and EOY are the ends of this month and year; EOD, whose hour people disagree on, is none.
TEST(CalendarRules, EomAndEoyAreTheEndsOfThisMonthAndYear) {
    const Reading cases[] = {
        {"2004-02-10 10:00:00", "eom", kBoth, "2004-02-29 00:00:00"},
        {"2002-12-18 10:00:00", "EOY", kDate, "2002-12-31 00:00:00"},
        {"2002-12-18 10:00:00", "eom", kTime, "unrecognized"},
        {"2002-12-18 10:00:00", "eod", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "eom 2003", kBoth, "unrecognized"},
    };
    ExpectReadings(cases);
}

// A weekday in front of a numeric date must be its weekday.
TEST(CalendarRules, AWeekdayInFrontOfANumericDateAgreesWithIt) {
    const Reading cases[] = {
        {"2002-12-18 10:00:00", "sun, 11/21/2010", kDate, "2010-11-21 00:00:00"},
        {"2002-12-18 10:00:00", "friday 12/20", kBoth, "2002-12-20 00:00:00"},
        {"2002-12-18 10:00:00", "friday 2002-12-20", kBoth, "2002-12-20 00:00:00"},
        {"2002-12-18 10:00:00", "fri. 12/20/2002 at 3pm", kBoth, "2002-12-20 15:00:00"},
        {"2002-12-18 10:00:00", "mon, 11/21/2010", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "friday 2/30/2002", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "friday 12/20", kTime, "unrecognized"},
    };
    ExpectReadings(cases);
}

// A day spelled as an ordinal next to its month is that day in digits; IN THE YEAR before the
// year it closes with is the year alone.
TEST(CalendarRules, ASpelledDayOfAMonthAndTheYearItIsIn) {
    const Reading cases[] = {
        {"2002-12-18 10:00:00", "october first 2010", kDate, "2010-10-01 00:00:00"},
        {"2002-12-18 10:00:00", "march twenty first", kBoth, "2002-03-21 00:00:00"},
        {"2002-12-18 10:00:00", "march twenty-first 2003", kBoth, "2003-03-21 00:00:00"},
        {"2002-12-18 10:00:00", "the second of february", kBoth, "2002-02-02 00:00:00"},
        {"2002-12-18 10:00:00", "thirty-first of december 1980", kBoth, "1980-12-31 00:00:00"},
        {"2002-12-18 10:00:00", "thursday, march fourteenth", kBoth, "2002-03-14 00:00:00"},
        {"2012-05-19 00:00:00", "3am, october first 2010", kBoth, "2010-10-01 03:00:00"},
        {"2012-05-19 00:00:00", "3am october first 2010", kTime, "1899-12-30 03:00:00"},
        // FIRST OF a month alone is its edge, next year's once passed; with a year a day.
        {"2002-12-18 10:00:00", "the first of march", kBoth, "2003-03-01 00:00:00"},
        {"2002-12-18 10:00:00", "the first of march 2002", kBoth, "2002-03-01 00:00:00"},
        {"2002-12-18 10:00:00", "the second of february in the year 1980", kDate,
         "1980-02-02 00:00:00"},
        {"2002-12-18 10:00:00", "the first of december in the year 1980", kDate,
         "1980-12-01 00:00:00"},
        {"2002-12-18 10:00:00", "christmas in the year 2005", kBoth, "2005-12-25 00:00:00"},
        {"2002-12-18 10:00:00", "1st oct in the year '89", kDate, "1989-10-01 00:00:00"},
        {"2002-12-18 10:00:00", "jan 10, '00", kDate, "2000-01-10 00:00:00"},
        {"2002-12-18 10:00:00", "2nd thursday in sept. '02", kBoth, "2002-09-12 00:00:00"},
        {"2002-12-18 10:00:00", "mlk day '15", kBoth, "2015-01-19 00:00:00"},
        {"2002-12-18 10:00:00", "'06", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "christmas '6", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "christmas '006", kBoth, "unrecognized"},
        // No such day, or no date before the year.
        {"2002-12-18 10:00:00", "february thirtieth", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "june thirty-first", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "march thirty", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "march twenty tenth", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "in the year 2005", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "october first 2010", kTime, "unrecognized"},
    };
    ExpectReadings(cases);
    EXPECT_EQ(Answer("2002-12-18 10:00:00", "february thirtieth", kBoth), "refused");
}

// A weekday of this, next or last week, the weeks running Sunday to Saturday; FINAL as the
// LAST that counts from the end of a month.
TEST(CalendarRules, AWeekdayOfAWeekAndTheFinalWeekdayOfAMonth) {
    const Reading cases[] = {
        {"2011-02-28 00:00:00", "tuesday this week", kDate, "2011-03-01 00:00:00"},
        {"2011-02-28 00:00:00", "tues next week", kDate, "2011-03-08 00:00:00"},
        {"2002-12-18 10:00:00", "monday this week", kBoth, "2002-12-16 10:00:00"},
        {"2002-12-18 10:00:00", "friday of last week", kBoth, "2002-12-13 10:00:00"},
        {"2002-12-22 18:30:00", "sunday this week", kBoth, "2002-12-22 18:30:00"},
        {"2002-12-21 18:30:00", "sunday next week", kBoth, "2002-12-22 18:30:00"},
        {"2002-12-22 18:30:00", "saturday last week", kBoth, "2002-12-21 18:30:00"},
        {"2002-12-18 10:00:00", "tuesday next week", kTime, "unrecognized"},
        {"2002-12-18 10:00:00", "tuesday the week", kBoth, "unrecognized"},
        {"2011-02-28 00:00:00", "final thursday in april", kDate, "2011-04-28 00:00:00"},
        {"2011-02-28 00:00:00", "final thurs of sep", kDate, "2011-09-29 00:00:00"},
        {"2004-01-31 23:59:00", "final day of next month", kBoth, "2004-02-29 00:00:00"},
        {"2002-12-18 10:00:00", "final friday", kBoth, "unrecognized"},
    };
    ExpectReadings(cases);
}

// The fixed days and the days that follow a weekday of November, in the same forms.
TEST(CalendarRules, HolidaysOfAFixedDayOrTheDayAfterAWeekday) {
    const Reading cases[] = {
        {"2011-11-05 00:00:00", "groundhog day", kDate, "2012-02-02 00:00:00"},
        {"2011-11-05 00:00:00", "april fool's day", kBoth, "2012-04-01 00:00:00"},
        {"2003-04-01 00:00:00", "april fools", kBoth, "2004-04-01 00:00:00"},
        {"2002-12-18 10:00:00", "earth day 2005", kBoth, "2005-04-22 00:00:00"},
        {"2002-12-18 10:00:00", "last flag day", kBoth, "2002-06-14 00:00:00"},
        {"2002-12-18 10:00:00", "patriot day", kBoth, "2003-09-11 00:00:00"},
        {"2011-11-05 00:00:00", "st patty's day", kBoth, "2012-03-17 00:00:00"},
        {"2002-12-18 10:00:00", "saint paddys day 2004", kBoth, "2004-03-17 00:00:00"},
        // Election day: the Tuesday after the first Monday of November, never the 1st.
        {"2011-11-05 00:00:00", "election day", kBoth, "2011-11-08 00:00:00"},
        {"2002-12-18 10:00:00", "election day 2015", kBoth, "2015-11-03 00:00:00"},
        {"2002-12-18 10:00:00", "election day 2016", kBoth, "2016-11-08 00:00:00"},
        // Black Friday: the day after Thanksgiving, the 29th at the latest.
        {"2011-11-05 00:00:00", "black friday", kBoth, "2011-11-25 00:00:00"},
        {"2011-11-25 10:00:00", "black friday", kBoth, "2012-11-23 00:00:00"},
        {"2011-11-25 10:00:00", "last black friday", kBoth, "2011-11-25 00:00:00"},
        {"2002-12-18 10:00:00", "black friday 2001", kBoth, "2001-11-23 00:00:00"},
        {"2002-12-18 10:00:00", "black friday 2002", kBoth, "2002-11-29 00:00:00"},
        {"2002-12-18 10:00:00", "3 days after black friday", kBoth, "2003-12-01 00:00:00"},
        {"2002-12-18 10:00:00", "black friday 10000", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "patriot day", kTime, "unrecognized"},
        // Look-alikes that name other days stay unread.
        {"2002-12-18 10:00:00", "patriots day", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "black monday", kBoth, "unrecognized"},
    };
    ExpectReadings(cases);
}

}  // namespace
}  // namespace vantrell::test

// The extended grammar: phrases defined by an exact-grammar phrase answer exactly as that phrase
// does, the new readings at several reference moments, the refusals, the two exceptions to "the
// exact grammar first", and the exact grammar left as it was.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <string>

#include "core/NaturalDateTime.h"
#include "core/PhraseParser.h"
#include "platform/datetime/Clock.h"
#include "tests/core/extended/ExtendedProbe.h"
#include "tests/core/grammar/PhraseTable.h"

namespace vantrell::test {
namespace {

std::string Extended(const char* now, const std::string& phrase, DWORD flags = kBoth) {
    return Read(now, phrase, flags);
}

std::string Seed(const char* now, const std::string& phrase, DWORD flags = kBoth) {
    return Read(now, phrase, flags, {core::Grammar::Seed});
}

// Wednesday 18 December 2002; a Sunday at the end of a 31-day month; a leap day; a Friday.
constexpr const char* kMoments[] = {"2002-12-18 10:00:00", "2003-08-31 23:30:00",
                                    "2004-02-29 07:15:00", "2002-07-05 12:00:00"};

// Each extended phrase answers as the exact grammar answers its phrase, at every moment and in
// every mode.
template <std::size_t N>
void ExpectAnswersOfTheSeedPhrases(const Same (&cases)[N]) {
    for (const char* now : kMoments) {
        for (const DWORD flags : {kBoth, kDate, kTime}) {
            for (const Same& c : cases) {
                EXPECT_EQ(Extended(now, c.extended, flags), Seed(now, c.seed, flags))
                    << '"' << c.extended << "\" at " << now << " in mode " << flags;
            }
        }
    }
}

// Every phrase defined by an exact-grammar phrase answers as that phrase does, at every moment
// and in every mode, and the exact grammar does not read the extended phrase itself.
TEST(ExtendedGrammar, PhrasesDefinedByAnExactPhraseAnswerAsThatPhrase) {
    const Same cases[] = {
        // Fillers.
        {"the day after tomorrow", "day after tomorrow"},
        {"the day after christmas", "1 days after christmas"},
        {"day before next easter", "1 days before next easter"},
        {"in a month", "in 1 months"},
        {"in a minute", "1 minutes from now"},
        {"on friday", "friday"},
        {"on the 4th of july", "4th of july"},
        {"at noon", "noon"},
        {"@ 5pm", "5pm"},
        {"around 3 days from now", "3 days from now"},
        {"about half past 7", "half past 7"},
        {"approximately noon", "noon"},
        {"tomorrow.", "tomorrow"},
        {"new year's eve", "new years eve"},
        {"presidents' day", "presidents day"},
        // Counts.
        {"a week ago", "7 days ago"},
        {"three days ago", "3 days ago"},
        {"twenty minutes ago", "20 minutes ago"},
        {"twenty-one days from now", "21 days from now"},
        {"twenty one days from now", "21 days from now"},
        {"in three days", "in 3 days"},
        {"five oclock", "5 oclock"},
        {"1 hour from now", "1 hours from now"},
        {"1 monday ago", "1 mondays ago"},
        {"1 day after christmas", "1 days after christmas"},
        {"in a week", "in 1 weeks"},
        {"in a year", "in 1 years"},
        {"a week from friday", "7 days from friday"},
        {"a fortnight ago", "2 weeks ago"},
        {"in 2 fortnights", "in 4 weeks"},
        {"3 days hence", "3 days from now"},
        {"in 2 hours", "2 hours from now"},
        {"in 45 minutes", "45 minutes from now"},
        {"in an hour", "1 hours from now"},
        {"half an hour ago", "30 minutes ago"},
        {"in half an hour", "30 minutes from now"},
        {"now + 2 hours", "2 hours from now"},
        {"now - 90 minutes", "90 minutes ago"},
        {"5 mins ago", "5 minutes ago"},
        {"2 hrs from now", "2 hours from now"},
        {"3 wks ago", "3 weeks ago"},
        {"in 2 yrs", "in 2 years"},
        // Weekdays and months.
        {"next fri", "next friday"},
        {"last tues.", "last tuesday"},
        {"sat", "saturday"},
        {"this coming friday", "next friday"},
        {"previous monday", "last monday"},
        {"this week", "today"},
        {"this month", "today"},
        {"this year", "today"},
        {"this past month", "last month"},
        {"sept 14", "september 14"},
        {"2nd tuesday in sept", "2nd tuesday in september"},
        {"first friday of march", "first friday in march"},
        // Holidays.
        {"christmas day", "christmas"},
        {"next easter day", "next easter"},
        {"halloween day 2005", "halloween 2005"},
        // Time words and offsets.
        {"right now", "now"},
        {"midday", "noon"},
        {"12 noon", "noon"},
        {"12 midnight", "midnight"},
        {"quarter to 3", "15 till 3"},
        {"a quarter past 3", "15 past 3"},
        {"quarter of 5", "15 till 5"},
        {"half past five", "half past 5"},
        {"ten to five", "10 till 5"},
        {"10 to 5", "10 till 5"},
        {"10 minutes before 5", "10 minutes till 5"},
        {"20 minutes past noon", "20 minutes past noon"},
    };
    ExpectAnswersOfTheSeedPhrases(cases);
    // The exact-grammar phrase is read by the exact grammar itself (the table compares with
    // real answers), and the extended phrase is new to it or read otherwise.
    EXPECT_EQ(Seed(kMoments[0], "a week ago"), "2002-12-18 10:00:00");  // count word A is 0
    EXPECT_EQ(Seed(kMoments[0], "7 days ago"), "2002-12-11 10:00:00");
    EXPECT_EQ(Seed(kMoments[0], "quarter to 3"), "unrecognized");
    EXPECT_EQ(Seed(kMoments[0], "15 till 3"), "1899-12-30 14:45:00");
}

// A count word of a phrase inside a phrase (the anchor of plus or minus arithmetic, at any
// depth) is read again at its own level, and the phrase around it keeps the exact grammar's
// reading of the rest.
TEST(ExtendedGrammar, ACountWordInsideAPhraseIsReadAtItsOwnLevel) {
    const Same cases[] = {
        {"a week ago - 3 days", "7 days ago - 3 days"},
        {"in three days + 1 days", "in 3 days + 1 days"},
        {"2 days after a week ago +1", "2 days after 7 days ago +1"},
    };
    ExpectAnswersOfTheSeedPhrases(cases);
    std::string rule;
    EXPECT_EQ(Read(kMoments[0], "a week ago - 3 days", kBoth, {}, &rule), "2002-12-08 10:00:00");
    EXPECT_EQ(rule, "anchor arithmetic > count word > counted offset from today");
    EXPECT_EQ(Seed(kMoments[0], "a week ago - 3 days"), "2002-12-15 10:00:00");
}

TEST(ExtendedGrammar, TheIssuesExamplesOnAWednesdayMorning) {
    // Phrases that count days keep the clock time of the moment, here 10:00, while month weekdays,
    // holidays and edges of a period fall at midnight. "a week from friday" goes to Friday the
    // 20th and then 7 days on, to the 27th. "last monday in may" has passed for 2002, so it gives
    // 2003.
    const PhraseCase cases[] = {
        {"2002-12-18 10:00:00", "the day after tomorrow", "2002-12-20 10:00:00"},
        {"2002-12-18 10:00:00", "this friday", "2002-12-20 10:00:00"},
        {"2002-12-18 10:00:00", "in a week", "2002-12-25 10:00:00"},
        {"2002-12-18 10:00:00", "a week from friday", "2002-12-27 10:00:00"},
        {"2002-12-18 10:00:00", "last monday in may", "2003-05-26 00:00:00"},
        {"2002-12-18 10:00:00", "first friday of next month", "2003-01-03 00:00:00"},
        {"2002-12-18 10:00:00", "fathers day", "2003-06-15 00:00:00"},
        {"2002-12-18 10:00:00", "end of next month", "2003-01-31 00:00:00"},
        {"2002-12-18 10:00:00", "start of next week", "2002-12-22 00:00:00"},
        {"2002-12-18 10:00:00", "tomorrow at noon", "2002-12-19 12:00:00"},
    };
    for (const PhraseCase& c : cases)
        EXPECT_EQ(Extended(c.now, c.phrase), c.expected) << c.phrase;
}

TEST(ExtendedGrammar, ThisWeekdayIncludesToday) {
    // The search starts at today and looks at most six days ahead. On Wednesday the 18th, "this
    // wednesday" is the same day, while Tuesday has gone by and gives the 24th. From Sunday 31
    // August, Saturday is 6 September, across the end of the month. The clock time is kept, and
    // time mode refuses the phrase because it names no time.
    const Reading cases[] = {
        {"2002-12-18 10:00:00", "this wednesday", kBoth, "2002-12-18 10:00:00"},
        {"2002-12-18 10:00:00", "this thursday", kBoth, "2002-12-19 10:00:00"},
        {"2002-12-18 10:00:00", "this tue", kDate, "2002-12-24 10:00:00"},
        {"2003-08-31 23:30:00", "this sunday", kBoth, "2003-08-31 23:30:00"},
        {"2003-08-31 23:30:00", "this saturday", kBoth, "2003-09-06 23:30:00"},
        {"2002-12-18 10:00:00", "this wednesday", kTime, "unrecognized"},
    };
    ExpectReadings(cases);
}

TEST(ExtendedGrammar, MonthAndDayTakeTheCurrentYearUnlessOneIsGiven) {
    // These dates never roll forward: in December 2002, "march 14th" is still March 2002, unlike a
    // holiday or a weekday of a month. A weekday in front is a check and not a search. 14 March
    // 2002 was a Thursday, so "friday, march 14" is refused even though the 14th is a Friday in
    // 2003; that year must be written. A day missing from the month is refused too, so "the 31st"
    // fails in November.
    const Reading cases[] = {
        {"2002-12-18 10:00:00", "march 14th", kDate, "2002-03-14 00:00:00"},
        {"2002-12-18 10:00:00", "14 march", kBoth, "2002-03-14 00:00:00"},
        {"2002-12-18 10:00:00", "14th march", kBoth, "2002-03-14 00:00:00"},
        {"2002-12-18 10:00:00", "14th of march", kBoth, "2002-03-14 00:00:00"},
        {"2002-12-18 10:00:00", "the 14th of march", kDate, "2002-03-14 00:00:00"},
        {"2002-12-18 10:00:00", "march 14th 2003", kBoth, "2003-03-14 00:00:00"},
        {"2002-12-18 10:00:00", "14 march 2003", kBoth, "2003-03-14 00:00:00"},
        {"2002-12-18 10:00:00", "dec 1st", kBoth, "2002-12-01 00:00:00"},
        {"2004-02-29 07:15:00", "feb 29th", kBoth, "2004-02-29 00:00:00"},
        {"2002-12-18 10:00:00", "the 14th", kBoth, "2002-12-14 00:00:00"},
        {"2003-08-31 23:30:00", "31st", kDate, "2003-08-31 00:00:00"},
        // A weekday in front must agree with the date.
        {"2002-12-18 10:00:00", "thursday, march 14", kBoth, "2002-03-14 00:00:00"},
        {"2002-12-18 10:00:00", "friday, march 14", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "friday march 14th 2003", kBoth, "2003-03-14 00:00:00"},
        // Days that do not exist, and ordinals with the wrong suffix.
        {"2002-12-18 10:00:00", "february 30", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "feb 29th", kBoth, "unrecognized"},
        {"2002-11-05 10:00:00", "the 31st", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "march 14rd", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "march 14th", kTime, "unrecognized"},
    };
    ExpectReadings(cases);
}

TEST(ExtendedGrammar, WeekdaysOfAMonth) {
    // "last" means the final such weekday, which can be the fifth: the Sundays of February 2004
    // end on the 29th. The date falls at midnight, so at 10:00 on 26 May 2003 that day already
    // counts as passed and the answer is 31 May 2004. With "this month" or "next month" the month
    // is fixed, so 2 December is returned although it is past, and a fifth Monday is refused
    // because January 2003 has only four. A written year also fixes the month.
    const Reading cases[] = {
        // The true last such day, this year's unless it has passed.
        {"2002-12-18 10:00:00", "last monday in may", kBoth, "2003-05-26 00:00:00"},
        {"2003-05-01 10:00:00", "last monday of may", kBoth, "2003-05-26 00:00:00"},
        {"2003-05-26 10:00:00", "last monday in may", kBoth, "2004-05-31 00:00:00"},
        {"2002-12-18 10:00:00", "last sunday in february 2004", kBoth, "2004-02-29 00:00:00"},
        // In the calendar month named, with no roll.
        {"2003-08-31 23:30:00", "first friday of next month", kBoth, "2003-09-05 00:00:00"},
        {"2002-12-18 10:00:00", "first monday of this month", kBoth, "2002-12-02 00:00:00"},
        {"2002-12-18 10:00:00", "last friday of the month", kBoth, "2002-12-27 00:00:00"},
        {"2002-12-18 10:00:00", "2nd tuesday of last month", kBoth, "2002-11-12 00:00:00"},
        {"2002-12-18 10:00:00", "5th monday of next month", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "1st monday in october 2003", kBoth, "2003-10-06 00:00:00"},
        {"2002-12-18 10:00:00", "3rd thursday in november 2005", kBoth, "2005-11-17 00:00:00"},
        {"2002-12-18 10:00:00", "5th monday in february 2003", kBoth, "unrecognized"},
    };
    ExpectReadings(cases);
}

TEST(ExtendedGrammar, HolidaysWithTheExactGrammarsForms) {
    // A plain holiday name gives the next one, counted from midnight of its day: at 10:00 on 14
    // February 2002 the answer is already 2003. "last" and "this past" go back instead, and a
    // four-digit year picks that year, while "05" is refused. The new names also work inside
    // offsets and sums: three days after 14 February is the 17th, and "+ 2" gives the 16th.
    const Reading cases[] = {
        {"2002-12-18 10:00:00", "valentines day", kBoth, "2003-02-14 00:00:00"},
        {"2002-01-10 10:00:00", "valentine's day", kBoth, "2002-02-14 00:00:00"},
        {"2002-02-14 10:00:00", "valentine day", kDate, "2003-02-14 00:00:00"},
        {"2002-12-18 10:00:00", "st. patrick's day", kBoth, "2003-03-17 00:00:00"},
        {"2002-12-18 10:00:00", "saint patricks day 2010", kBoth, "2010-03-17 00:00:00"},
        {"2002-12-18 10:00:00", "mothers day", kBoth, "2003-05-11 00:00:00"},
        {"2003-05-01 10:00:00", "mother's day", kBoth, "2003-05-11 00:00:00"},
        {"2002-12-18 10:00:00", "father's day", kBoth, "2003-06-15 00:00:00"},
        {"2002-12-18 10:00:00", "mlk day", kBoth, "2003-01-20 00:00:00"},
        {"2002-12-18 10:00:00", "martin luther king day 2004", kBoth, "2004-01-19 00:00:00"},
        {"2002-12-18 10:00:00", "last mothers day", kBoth, "2002-05-12 00:00:00"},
        {"2002-12-18 10:00:00", "next valentines day", kBoth, "2003-02-14 00:00:00"},
        {"2002-12-18 10:00:00", "this past fathers day", kBoth, "2002-06-16 00:00:00"},
        {"2002-12-18 10:00:00", "3 days after valentines day", kBoth, "2003-02-17 00:00:00"},
        {"2002-12-18 10:00:00", "valentines day + 2", kBoth, "2003-02-16 00:00:00"},
        {"2002-12-18 10:00:00", "mothers day 05", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "mothers day", kTime, "unrecognized"},
    };
    ExpectReadings(cases);
}

TEST(ExtendedGrammar, EdgesOfMonthsYearsAndWeeksAtMidnight) {
    // Weeks run from Sunday to Saturday, so the week of Wednesday the 18th is 15 to 21 December.
    // The target month is chosen before its last day: from 31 January, "end of next month" is 28
    // February and does not spill into March. A month given by name rolls to next year once the
    // edge has passed, so "end of march" is 2003 in December but 2002 on 10 March. The edge of
    // February follows the leap year.
    const Reading cases[] = {
        {"2002-12-18 10:00:00", "end of the month", kBoth, "2002-12-31 00:00:00"},
        {"2002-12-18 10:00:00", "end of next month", kBoth, "2003-01-31 00:00:00"},
        {"2003-01-31 10:00:00", "end of next month", kBoth, "2003-02-28 00:00:00"},
        {"2004-02-29 07:15:00", "last day of last month", kBoth, "2004-01-31 00:00:00"},
        {"2002-12-18 10:00:00", "beginning of next month", kBoth, "2003-01-01 00:00:00"},
        {"2002-12-18 10:00:00", "first day of this month", kBoth, "2002-12-01 00:00:00"},
        {"2002-12-18 10:00:00", "the first of the month", kDate, "2002-12-01 00:00:00"},
        {"2002-12-18 10:00:00", "end of the year", kBoth, "2002-12-31 00:00:00"},
        {"2002-12-18 10:00:00", "start of next year", kBoth, "2003-01-01 00:00:00"},
        {"2002-12-18 10:00:00", "last day of last year", kBoth, "2001-12-31 00:00:00"},
        {"2002-12-18 10:00:00", "the end of march", kBoth, "2003-03-31 00:00:00"},
        {"2002-03-10 10:00:00", "end of march", kBoth, "2002-03-31 00:00:00"},
        {"2003-08-31 23:30:00", "last day of february", kBoth, "2004-02-29 00:00:00"},
        {"2002-12-18 10:00:00", "first of march", kBoth, "2003-03-01 00:00:00"},
        {"2002-12-18 10:00:00", "start of this week", kBoth, "2002-12-15 00:00:00"},
        {"2002-12-18 10:00:00", "start of next week", kBoth, "2002-12-22 00:00:00"},
        {"2002-12-18 10:00:00", "end of the week", kBoth, "2002-12-21 00:00:00"},
        {"2002-12-18 10:00:00", "end of last week", kBoth, "2002-12-14 00:00:00"},
        {"2003-08-31 23:30:00", "end of this week", kBoth, "2003-09-06 00:00:00"},
        {"2002-12-18 10:00:00", "end of the month", kTime, "unrecognized"},
    };
    ExpectReadings(cases);
}

TEST(ExtendedGrammar, PartsOfTheDayInEachMode) {
    // The parts stand for fixed hours: morning 9, afternoon 15, evening 19 and night 20. Date mode
    // drops that hour and keeps the present clock time, so "tonight" gives 10:00, while time mode
    // puts the hour on the zero date. "last night" belongs to yesterday. A written hour replaces
    // the fixed one: "tomorrow morning at 6" is 06:00, although a bare 6 would be 18:00 under the
    // hour rule used here.
    const Reading cases[] = {
        {"2002-12-18 10:00:00", "this morning", kBoth, "2002-12-18 09:00:00"},
        {"2002-12-18 10:00:00", "this afternoon", kBoth, "2002-12-18 15:00:00"},
        {"2002-12-18 10:00:00", "this evening", kBoth, "2002-12-18 19:00:00"},
        {"2002-12-18 10:00:00", "tonight", kBoth, "2002-12-18 20:00:00"},
        {"2002-12-18 10:00:00", "tonight", kDate, "2002-12-18 10:00:00"},
        {"2002-12-18 10:00:00", "tonight", kTime, "1899-12-30 20:00:00"},
        {"2002-12-18 10:00:00", "tomorrow night", kBoth, "2002-12-19 20:00:00"},
        {"2002-12-18 10:00:00", "friday evening", kBoth, "2002-12-20 19:00:00"},
        {"2002-12-18 10:00:00", "last night", kBoth, "2002-12-17 20:00:00"},
        {"2002-12-18 10:00:00", "yesterday morning", kTime, "1899-12-30 09:00:00"},
        {"2003-08-31 23:30:00", "tomorrow morning", kBoth, "2003-09-01 09:00:00"},
        // A bare hour after the part of the day takes its half, whatever the hour rule.
        {"2002-12-18 10:00:00", "tonight at 8", kBoth, "2002-12-18 20:00:00"},
        {"2002-12-18 10:00:00", "8 tonight", kBoth, "2002-12-18 20:00:00"},
        {"2002-12-18 10:00:00", "tomorrow morning at 8", kBoth, "2002-12-19 08:00:00"},
        {"2002-12-18 10:00:00", "tomorrow morning at 6", kBoth, "2002-12-19 06:00:00"},
        {"2002-12-18 10:00:00", "friday evening at 7:30", kBoth, "2002-12-20 19:30:00"},
        {"2002-12-18 10:00:00", "tonight at 11pm", kBoth, "2002-12-18 23:00:00"},
        // Twelve after a part of the day is anyone's guess.
        {"2002-12-18 10:00:00", "tonight at 12", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "midnight tonight", kBoth, "unrecognized"},
    };
    ExpectReadings(cases);
}

TEST(ExtendedGrammar, HoursBeforeOrAfterATime) {
    // The offset is applied to the time on the right and keeps its date, so a count from now
    // carries the real day while one from noon stays on 1899-12-30. Two hours before noon is
    // 10:00. A count of 24 is refused instead of running into another day, and date mode refuses
    // the whole phrase.
    const Reading cases[] = {
        {"2002-12-18 10:00:00", "2 hours after midnight", kBoth, "1899-12-30 02:00:00"},
        {"2002-12-18 10:00:00", "2 hours before noon", kTime, "1899-12-30 10:00:00"},
        {"2002-12-18 10:00:00", "1 hour after 5pm", kBoth, "1899-12-30 18:00:00"},
        {"2002-12-18 10:00:00", "3 hours after now", kBoth, "2002-12-18 13:00:00"},
        {"2002-12-18 10:00:00", "24 hours after noon", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "2 hours after noon", kDate, "unrecognized"},
    };
    ExpectReadings(cases);
}

TEST(ExtendedGrammar, DateAndTimeTogether) {
    // The two parts are read separately and joined, in either order. Date mode then gives the day
    // at midnight, not at 10:00 as for "tomorrow" alone, and time mode gives the time on the zero
    // date. The form of the time decides its half of the day: "3:30" is taken as written and gives
    // 03:30, but "5 oclock" goes through the hour rule and gives 17:00. In "christmas 12" the
    // number could be something other than an hour, so the text is refused.
    const Reading cases[] = {
        {"2002-12-18 10:00:00", "tomorrow at 3pm", kBoth, "2002-12-19 15:00:00"},
        {"2002-12-18 10:00:00", "tomorrow at 3pm", kDate, "2002-12-19 00:00:00"},
        {"2002-12-18 10:00:00", "tomorrow at 3pm", kTime, "1899-12-30 15:00:00"},
        {"2002-12-18 10:00:00", "3pm tomorrow", kBoth, "2002-12-19 15:00:00"},
        {"2002-12-18 10:00:00", "noon on friday", kBoth, "2002-12-20 12:00:00"},
        {"2002-12-18 10:00:00", "next friday at 7pm", kBoth, "2002-12-20 19:00:00"},
        {"2002-12-18 10:00:00", "march 14 at 2pm", kBoth, "2002-03-14 14:00:00"},
        {"2002-12-18 10:00:00", "christmas at noon", kBoth, "2002-12-25 12:00:00"},
        {"2002-12-18 10:00:00", "12/25/2002 at 3pm", kBoth, "2002-12-25 15:00:00"},
        {"2002-12-18 10:00:00", "friday 3:30", kBoth, "2002-12-20 03:30:00"},
        {"2002-12-18 10:00:00", "tomorrow at half past 7", kBoth, "2002-12-19 07:30:00"},
        {"2002-12-18 10:00:00", "tomorrow at 5 oclock", kBoth, "2002-12-19 17:00:00"},
        {"2003-08-31 23:30:00", "tomorrow at 9:15am", kBoth, "2003-09-01 09:15:00"},
        {"2002-12-18 10:00:00", "the day after tomorrow at noon", kBoth, "2002-12-20 12:00:00"},
        // Without AT or ON the time must show it is one.
        {"2002-12-18 10:00:00", "christmas 12", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "tomorrow at blah", kBoth, "unrecognized"},
    };
    ExpectReadings(cases);
}

// The canonical pass has already turned "t" into TODAY when the rules look at the text: the
// mark it leaves on the word is what keeps a one-letter code from being the date of a pair.
TEST(ExtendedGrammar, AOneLetterCodeIsNoDateNextToATime) {
    const Reading cases[] = {
        {"2002-12-18 10:00:00", "t 3pm", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "t 3pm", kDate, "unrecognized"},
        {"2002-12-18 10:00:00", "t 3pm", kTime, "unrecognized"},
        {"2002-12-18 10:00:00", "3pm t", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "T 3:30", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "y noon", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "5pm x", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "n 3pm", kBoth, "unrecognized"},
        // Nor once a rewrite has made the time of the pair.
        {"2002-12-18 10:00:00", "11p x", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "x 730am", kTime, "unrecognized"},
        {"2002-12-18 10:00:00", "t 0600 hours", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "x 6 in the morning", kDate, "unrecognized"},
        {"2002-12-18 10:00:00", "midday x", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "t mid-night", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "t quarter past 3 pm", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "christmas 11p", kBoth, "2002-12-25 23:00:00"},
        {"2002-12-18 10:00:00", "tm midday", kBoth, "2002-12-19 12:00:00"},
        // The words the codes stand for, and codes of two letters, are dates as ever.
        {"2002-12-18 10:00:00", "today 3pm", kBoth, "2002-12-18 15:00:00"},
        {"2002-12-18 10:00:00", "today at 3pm", kBoth, "2002-12-18 15:00:00"},
        {"2002-12-18 10:00:00", "3pm today", kBoth, "2002-12-18 15:00:00"},
        {"2002-12-18 10:00:00", "christmas 5pm", kBoth, "2002-12-25 17:00:00"},
        {"2002-12-18 10:00:00", "tm 3pm", kBoth, "2002-12-19 15:00:00"},
        // With AT or ON the pair says which part is the date.
        {"2002-12-18 10:00:00", "t at 3pm", kBoth, "2002-12-18 15:00:00"},
        {"2002-12-18 10:00:00", "noon on x", kBoth, "2002-12-25 12:00:00"},
    };
    ExpectReadings(cases);
    // Alone, and inside the exact grammar's phrases, the codes read as before in both grammars.
    for (const char* phrase : {"t", "y", "x", "e", "h", "n", "3 days after x", "x + 3"}) {
        for (const DWORD flags : {kBoth, kDate, kTime}) {
            EXPECT_EQ(Extended(kMoments[0], phrase, flags), Seed(kMoments[0], phrase, flags))
                << '"' << phrase << "\" in mode " << flags;
        }
        EXPECT_NE(Seed(kMoments[0], phrase), "unrecognized") << phrase;
    }
}

TEST(ExtendedGrammar, Iso8601WithAZoneIsConvertedByTheZoneRules) {
    const char* saved = std::getenv("TZ");
    // The text is copied before setenv is called, because changing the variable may invalidate the
    // pointer from getenv. Afterwards the pointer serves only to tell whether the variable was
    // set.
    const std::string previous = saved ? saved : "";
    // The United States rules of 2002: summer time from the first Sunday in April.
    setenv("TZ", "EST5EDT,M4.1.0,M10.5.0", 1);
    // A time without a zone is taken as local and unchanged. With Z, local time is five hours
    // behind in March and four in July, so 14:30 becomes 09:30 or 10:30. An offset is removed
    // first: 01:00+0530 is 19:30 UTC on the day before, which is 14:30 local on the 14th. Date
    // mode cuts the time after the conversion, so 02:00Z on the 14th gives the 13th. Fractions of
    // a second are dropped, and hour 24 with minutes or an offset of 25 hours is refused.
    const Reading cases[] = {
        {"2002-12-18 10:00:00", "2002-03-14T14:30", kBoth, "2002-03-14 14:30:00"},
        {"2002-12-18 10:00:00", "2002-03-14T14:30:00", kBoth, "2002-03-14 14:30:00"},
        {"2002-12-18 10:00:00", "2002-03-14 14:30:00", kBoth, "2002-03-14 14:30:00"},
        {"2002-12-18 10:00:00", "2002-03-14T14:30:00Z", kBoth, "2002-03-14 09:30:00"},
        {"2002-12-18 10:00:00", "2002-07-14T14:30:00Z", kBoth, "2002-07-14 10:30:00"},
        {"2002-12-18 10:00:00", "2002-03-14T14:30:00.250Z", kBoth, "2002-03-14 09:30:00"},
        {"2002-12-18 10:00:00", "2002-03-14T14:30:00+01:00", kBoth, "2002-03-14 08:30:00"},
        {"2002-12-18 10:00:00", "2002-03-15T01:00:00+0530", kBoth, "2002-03-14 14:30:00"},
        {"2002-12-18 10:00:00", "2002-03-14T02:00:00Z", kDate, "2002-03-13 00:00:00"},
        {"2002-12-18 10:00:00", "2002-03-14T14:30:00Z", kTime, "1899-12-30 09:30:00"},
        {"2002-12-18 10:00:00", "2002-02-30T14:30", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "2002-03-14T24:30", kBoth, "unrecognized"},
        {"2002-12-18 10:00:00", "2002-03-14T14:30+25:00", kBoth, "unrecognized"},
    };
    // The readings have to run between setting and restoring the variable, since the conversion
    // takes its rules from the environment.
    ExpectReadings(cases);
    // The environment belongs to the whole process, so a zone left behind could change later
    // tests. An absent variable is removed again and not set to empty text, because the two mean
    // different things to the C library.
    if (saved)
        setenv("TZ", previous.c_str(), 1);
    else
        unsetenv("TZ");
}

TEST(ExtendedGrammar, StillRefused) {
    // Each text must be refused at every moment and in every mode, so a row fits here only if no
    // date or mode makes it readable. Rewriting must not open a way round a refusal either: "59 to
    // 5" becomes the TILL form, whose minute count stops at 58, and "the 5th tuesday in january"
    // is tried again without its article.
    const char* const phrases[] = {
        "blah",
        "tomorrow blah",
        "blah tomorrow",
        "the",
        "a",
        "3 days after",
        "half past",
        "friday friday",
        "february 30",
        "13/45/2002",
        "march",
        "on the",
        // Refusals of the exact grammar that stay refusals.
        "5th monday in february",
        "30 sundays ago",
        "59 till 5",
        "0 past 5",
        "easter 05",
        "59 to 5",
        "the 5th tuesday in january",
    };
    for (const char* now : kMoments) {
        for (const DWORD flags : {kBoth, kDate, kTime}) {
            for (const char* phrase : phrases) {
                EXPECT_EQ(Extended(now, phrase, flags), "unrecognized")
                    << '"' << phrase << "\" at " << now << " in mode " << flags;
            }
        }
    }
}

TEST(ExtendedGrammar, CountWordsThatAreNoNumberMakeTheTextUnrecognized) {
    const char* const phrases[] = {
        "few minutes from now",     "a few days ago", "several weeks ago", "couple of days ago",
        "a couple days from now",   "next 3 days",    "weeks ago",         "few days",
        "quarter past five oclock",
    };
    for (const char* phrase : phrases) {
        EXPECT_EQ(Extended(kMoments[0], phrase), "unrecognized") << phrase;
        // The exact grammar reads them as counts of 0 (or with 0 for the hour).
        EXPECT_NE(Seed(kMoments[0], phrase), "unrecognized") << phrase;
    }
    // Where the exact grammar already reads a spelled phrase as meant, its answer stands.
    for (const char* phrase : {"a day ago", "one month from now", "a year ago", "one days ago"}) {
        std::string rule;
        EXPECT_EQ(Read(kMoments[0], phrase, kBoth, {}, &rule), Seed(kMoments[0], phrase)) << phrase;
        EXPECT_EQ(rule.find("count word"), std::string::npos) << phrase;
    }
    // Arithmetic reads its own counts: no exception for "christmas + 3 days".
    EXPECT_EQ(Extended(kMoments[0], "christmas + 3 days"), Seed(kMoments[0], "christmas + 3 days"));
}

// The exact grammar's trailing units read "in 1 weeks and 1 days" as its first count of its
// last unit: a count the rules wrote into a text of two counted units would take that reading.
TEST(ExtendedGrammar, TwoCountedUnitsAreNoCountTheRulesWrite) {
    const char* const phrases[] = {
        "in a week and a day",
        "in a month or a week",
        "in 1 week and 1 day",
        "in one week and 1 day",
        "in an hour and 1 minute",
        "in 2 weeks or 1 month",
        // A count word the exact grammar reads as 0, before two joined units.
        "a week and 2 days from now",
        "a year and a day ago",
        "in three weeks and two days",
        "an hour and ten minutes ago",
        // Counted units one after the other, with no joining word.
        "15 hours 29 min ago",
        "an hour 10 minutes ago",
        "a week 2 days ago",
        "in 1 week 1 day",
    };
    for (const char* now : kMoments) {
        for (const DWORD flags : {kBoth, kDate, kTime}) {
            for (const char* phrase : phrases) {
                EXPECT_EQ(Extended(now, phrase, flags), "unrecognized")
                    << '"' << phrase << "\" at " << now << " in mode " << flags;
            }
        }
    }
    // A count with its anchor, or counts not joined as one amount, are still written.
    const Same kept[] = {
        {"a week from monday", "7 days from monday"},
        {"1 monday ago", "1 mondays ago"},
        {"a week from 2 mondays ago", "7 days from 2 mondays ago"},
    };
    ExpectAnswersOfTheSeedPhrases(kept);
}

TEST(ExtendedGrammar, ExactGrammarAnswersStandAndTheSeedGrammarIsUnchanged) {
    // Phrases the exact grammar reads: the same answer under both grammars.
    const char* const phrases[] = {
        "christmas",
        "2 weeks from now",
        "last sunday",
        "noon",
        "half past 7",
        "15 after 8",
        "799",
        "next year",
        "3 days after christmas",
        "christmas + 3",
        "3rd thursday in november",
        "in 3 days",
        "12/25/2002",
        "7 pm",
        "a day ago",
        "2 tuesdays from now",
    };
    for (const char* now : kMoments) {
        for (const DWORD flags : {kBoth, kDate, kTime}) {
            for (const char* phrase : phrases) {
                EXPECT_EQ(Extended(now, phrase, flags), Seed(now, phrase, flags))
                    << '"' << phrase << "\" at " << now << " in mode " << flags;
            }
        }
    }
    // The value parses with the exact grammar unless told otherwise, and reads no extension.
    ScopedClock clock(Moment(kMoments[0]));
    CNaturalDateTime value;
    // A caller that never chooses a grammar gets the exact one, so the extensions must be asked
    // for. The next line shows the effect: "tomorrow at noon" is refused here, although the
    // extended grammar reads it as noon on the 19th.
    EXPECT_EQ(value.GetGrammar(), vantrell::core::Grammar::Seed);
    EXPECT_FALSE(value.ParseDateTime("tomorrow at noon", 0, LANG_USER_DEFAULT));
}

TEST(ExtendedGrammar, TheRuleChainNamesEachStep) {
    struct Case {
        const char* phrase;
        const char* rule;
    };
    const Case cases[] = {
        {"this friday", "this weekday"},
        {"the 14th of march", "filler > month and day"},
        {"the day after tomorrow", "filler > day word"},
        // A rewritten text the exact grammar does not read goes on to the readers.
        {"the 14th", "filler > day of the month"},
        {"around tomorrow at 3pm", "filler > date and time > day word"},
        {"the day after christmas", "filler > day before or after > anchored offset"},
        {"in a week", "count word > singular unit"},
        {"first friday of next month", "of reads as in > weekday of a month"},
        {"valentine's day", "filler > holiday: valentines day"},
        {"end of next month", "month edge"},
        {"start of next week", "week edge"},
        {"end of this year", "year edge"},
        {"2002-03-14T14:30", "iso 8601"},
    };
    for (const Case& c : cases) {
        std::string rule;
        ASSERT_NE(Read(kMoments[0], c.phrase, kBoth, {}, &rule), "unrecognized") << c.phrase;
        EXPECT_EQ(rule.substr(0, std::string(c.rule).size()), c.rule) << c.phrase;
    }
}

TEST(ExtendedGrammar, NestedAndLongTextsEndQuickly) {
    // Texts at the length cap that nest every way the rules nest still come back (the
    // benchmark times them); each is read or refused, never looped on.
    std::string atNoon;
    // Each copy is 20 characters long, and the loop stops at 12 copies, or 240 characters, leaving
    // room for the final word.
    while (atNoon.size() + 20 < 250)
        atNoon += "tomorrow at noon on ";
    std::string days;
    // Fifteen copies of 16 characters also make 240. The longest text, ending in "a week from
    // now", has 255.
    while (days.size() + 16 < 250)
        days += "the 1 day after ";
    // The first two texts end in a phrase that can be read, the third in one that cannot, so that
    // every level of nesting is tried before the refusal.
    for (const std::string& text : {atNoon + "friday", days + "a week from now", days + "blah"}) {
        // The answers are dropped, as this part only requires that each call returns.
        for (const DWORD flags : {kBoth, kDate, kTime})
            (void)Extended(kMoments[0], text, flags);
    }
    // At 300 letters the text is longer than the nested ones above and must be refused like any
    // other unreadable text.
    EXPECT_EQ(Extended(kMoments[0], std::string(300, 'a')), "unrecognized");
}

TEST(ExtendedGrammar, CountsItsDepthLevelsAtTheBound) {
    // A phrase handed to the grammar a few levels below the depth bound: the extension's own
    // level and, in the Both mode, the Seed's are counted as deep as they go, and a level
    // beyond the bound is turned down and counted once, whichever way the entry takes there.
    constexpr int kMax = core::ParseContext::kMaxDepth;
    struct Case {
        const char* text;
        core::ParseMode mode;
        int depth;
        const char* answer;  // nullptr: not read
        int peak;
        int refusals;
    };
    const Case cases[] = {
        {"TOMORROW", core::ParseMode::Both, kMax - 2, "2002-12-19 10:00:00", kMax, 0},
        {"TOMORROW", core::ParseMode::Both, kMax - 1, nullptr, kMax + 1, 1},
        {"TOMORROW", core::ParseMode::Both, kMax, nullptr, kMax + 1, 1},
        {"TOMORROW", core::ParseMode::Date, kMax - 1, "2002-12-19 10:00:00", kMax, 0},
        {"TOMORROW", core::ParseMode::Date, kMax, nullptr, kMax + 1, 1},
        {"NOON", core::ParseMode::Time, kMax - 2, "1899-12-30 12:00:00", kMax, 0},
        {"NOON", core::ParseMode::Time, kMax - 1, nullptr, kMax + 1, 1},
        {"IN A WEEK", core::ParseMode::Both, kMax - 2, nullptr, kMax + 1, 2},
        {"IN A WEEK", core::ParseMode::Date, kMax - 2, "2002-12-25 10:00:00", kMax, 0},
        {"IN A WEEK", core::ParseMode::Time, kMax - 1, nullptr, kMax + 1, 2},
        {"3 DAYS AFTER TOMORROW", core::ParseMode::Date, kMax - 3, "2002-12-22 10:00:00", kMax, 0},
        {"3 DAYS AFTER TOMORROW", core::ParseMode::Both, kMax - 2, nullptr, kMax + 1, 2},
    };
    ScopedClock clock(Moment(kMoments[0]));
    for (const Case& c : cases) {
        core::ParseContext ctx(0, 7, core::Grammar::Extended);
        const core::PhraseTokens phrase(c.text);
        ctx.depth = c.depth;
        COleDateTime value;
        const bool read = core::ParsePhrase(ctx, phrase.View(), c.mode, value);
        const std::string where = std::string(c.text) + " at depth " + std::to_string(c.depth) +
                                  " in mode " + std::to_string(static_cast<int>(c.mode));
        EXPECT_EQ(read ? Outcome(value) : "unrecognized", c.answer ? c.answer : "unrecognized")
            << where;
        EXPECT_EQ(ctx.depthPeak, c.peak) << where;
        EXPECT_EQ(ctx.depthRefusals, c.refusals) << where;
        EXPECT_EQ(ctx.depth, c.depth) << where;
        EXPECT_FALSE(ctx.refused) << where;
    }
}

}  // namespace
}  // namespace vantrell::test

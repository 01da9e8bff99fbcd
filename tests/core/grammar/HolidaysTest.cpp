// Holidays by name alone, with a direction, and in a given year.

#include "tests/core/grammar/PhraseTable.h"

namespace vantrell::test {
namespace {

// For the holidays that move on, the calendar day decides, not the hour: Easter 2002 is 31 March,
// and midnight at its start already gives 20 April 2003. On 30 March 2002 Good Friday (29 March)
// is past, yet 2002 is still the answer because Easter is not. From 1 April the answer is 18 April
// 2003, two days before that year's Easter.
TEST(Holidays, NameAloneFollowsEachHolidaysOwnYearRule) {
    const PhraseCase cases[] = {
        // Christmas and its eve, New Year's Eve and Halloween stay in the current year.
        {"2002-12-26 10:00:00", "christmas", "2002-12-25 00:00:00"},
        {"2002-12-26 10:00:00", "X", "2002-12-25 00:00:00"},
        {"2002-12-26 10:00:00", "xmas", "2002-12-25 00:00:00"},
        {"2002-12-26 10:00:00", "XE", "2002-12-24 00:00:00"},
        {"2002-12-26 10:00:00", "xmass eve", "2002-12-24 00:00:00"},
        {"2002-11-05 10:00:00", "halloween", "2002-10-31 00:00:00"},
        {"2002-03-01 10:00:00", "new years eve", "2002-12-31 00:00:00"},
        {"2002-03-01 10:00:00", "NEW YEARS EVE DAY", "2002-12-31 00:00:00"},
        // New Year's Day is always the coming one.
        {"2002-01-01 10:00:00", "new years", "2003-01-01 00:00:00"},
        {"2002-12-31 10:00:00", "new years day", "2003-01-01 00:00:00"},
        // The others move on once passed, the day itself included.
        {"2002-07-04 10:00:00", "July 4th", "2003-07-04 00:00:00"},
        {"2002-07-04 10:00:00", "independence day", "2003-07-04 00:00:00"},
        {"2002-07-03 10:00:00", "July 4th", "2002-07-04 00:00:00"},
        // From the very first moment of the day.
        {"2002-07-04 00:00:00", "July 4th", "2003-07-04 00:00:00"},
        {"2002-07-03 23:59:59", "July 4th", "2002-07-04 00:00:00"},
        {"2002-03-31 00:00:00", "easter", "2003-04-20 00:00:00"},
        {"2002-07-03 10:00:00", "J4", "2002-07-04 00:00:00"},
        {"2002-07-03 10:00:00", "fourth of july", "2002-07-04 00:00:00"},
        {"2002-07-03 10:00:00", "July forth", "2002-07-04 00:00:00"},
        {"2002-11-12 10:00:00", "veterans day", "2003-11-11 00:00:00"},
        {"2002-11-10 10:00:00", "veteran day", "2002-11-11 00:00:00"},
        {"2002-04-01 10:00:00", "easter", "2003-04-20 00:00:00"},
        {"2002-03-30 10:00:00", "easter sunday", "2002-03-31 00:00:00"},
        // Good Friday and Ash Wednesday roll over with Easter Sunday, not on their own day.
        {"2002-03-30 10:00:00", "good friday", "2002-03-29 00:00:00"},
        {"2002-04-01 10:00:00", "GF", "2003-04-18 00:00:00"},
        {"2002-03-01 10:00:00", "ash wednesday", "2002-02-13 00:00:00"},
        {"2002-11-10 10:00:00", "thanksgiving", "2002-11-28 00:00:00"},
        {"2002-11-29 10:00:00", "thanksgiving day", "2003-11-27 00:00:00"},
        {"2002-09-03 10:00:00", "labor day", "2003-09-01 00:00:00"},
        {"2002-01-01 10:00:00", "columbus day", "2002-10-14 00:00:00"},
        {"2002-01-01 10:00:00", "presidents day", "2002-02-18 00:00:00"},
        {"2002-01-01 10:00:00", "Washington's Birthday", "2002-02-18 00:00:00"},
        {"2002-01-01 10:00:00", "president's day", "2002-02-18 00:00:00"},
    };
    ExpectPhrases(cases);
    // The same expectations must hold with 0 as the second argument as without it, so a new row
    // has to be true for both calls.
    ExpectPhrases(cases, 0);
}

// May has a fifth Monday only when its first falls on the 1st, 2nd or 3rd. In 2004 the first is
// the 3rd, and 3 + 28 = 31 still fits; in 2003 it is the 5th, and 5 + 28 = 33 does not, so the
// 26th is the last. Work this out for both the current and the following year before adding a row,
// since the outcome depends on both. With a year given, the last Monday of that May is expected.
TEST(Holidays, MemorialDayCascade) {
    const PhraseCase cases[] = {
        // May 2003 has four Mondays; the 2004 one is taken as its fourth although May 2004
        // has five.
        {"2003-06-01 10:00:00", "memorial day", "2004-05-24 00:00:00"},
        {"2003-06-01 10:00:00", "next memorial day", "2004-05-31 00:00:00"},
        {"2004-05-01 10:00:00", "memorial day", "2004-05-31 00:00:00"},
        // A passed fifth Monday goes to next year's fifth when that May has one ...
        {"2010-06-01 10:00:00", "MD", "2011-05-30 00:00:00"},
        {"2010-05-31 10:00:00", "memorial day", "2011-05-30 00:00:00"},
        // ... and to its fourth otherwise.
        {"2004-06-01 10:00:00", "memorial day", "2005-05-30 00:00:00"},
        {"2009-06-01 10:00:00", "memorial day", "2010-05-24 00:00:00"},
        {"2009-05-01 10:00:00", "memorial day", "2009-05-25 00:00:00"},
        {"2002-12-18 10:00:00", "memorial day 2009", "2009-05-25 00:00:00"},
        {"2002-12-18 10:00:00", "memorial day 2010", "2010-05-31 00:00:00"},
    };
    ExpectPhrases(cases);
}

// The holiday itself belongs to "last": on 25 December 2002, even at midnight, "last christmas" is
// that same day and "next christmas" is in 2003. One second earlier, "next christmas" is still 25
// December 2002. This differs from the bare name, which on 26 December 2002 stays on the day just
// passed, while "next" moves to 2003.
TEST(Holidays, DirectionWords) {
    const PhraseCase cases[] = {
        {"2002-12-26 10:00:00", "next christmas", "2003-12-25 00:00:00"},
        {"2002-12-18 10:00:00", "next christmas", "2002-12-25 00:00:00"},
        {"2002-03-01 10:00:00", "last easter", "2001-04-15 00:00:00"},
        {"2002-03-01 10:00:00", "this past christmas", "2001-12-25 00:00:00"},
        {"2002-12-25 10:00:00", "last christmas", "2002-12-25 00:00:00"},
        {"2002-12-24 10:00:00", "last christmas", "2001-12-25 00:00:00"},
        {"2002-12-25 00:00:00", "last christmas", "2002-12-25 00:00:00"},
        {"2002-12-25 00:00:00", "next christmas", "2003-12-25 00:00:00"},
        {"2002-12-24 23:59:59", "next christmas", "2002-12-25 00:00:00"},
        {"2002-04-01 10:00:00", "next easter", "2003-04-20 00:00:00"},
        {"2002-04-01 10:00:00", "this next good friday", "2003-04-18 00:00:00"},
        {"2002-12-18 10:00:00", "past labor day", "2002-09-02 00:00:00"},
        {"2002-12-18 10:00:00", "this last thanksgiving", "2002-11-28 00:00:00"},
        {"2002-12-31 10:00:00", "next new years eve", "2003-12-31 00:00:00"},
        {"2002-10-01 10:00:00", "next halloween", "2002-10-31 00:00:00"},
        {"2002-12-18 10:00:00", "next  new years", "2003-01-01 00:00:00"},
        {"2002-12-18 10:00:00", "last new years", "2002-01-01 00:00:00"},
    };
    ExpectPhrases(cases);
    ExpectPhrases(cases, 0);
}

// A trailing year fixes the result whatever the current date is, so no rollover applies:
// "christmas 1999" stays in the past. Holidays tied to Easter follow the Easter of the given year:
// in 2004 that is 11 April, and Ash Wednesday lies 46 days earlier, on 25 February. Years 100 and
// 9999 are the outermost ones accepted.
TEST(Holidays, GivenYear) {
    const PhraseCase cases[] = {
        {"2002-12-18 10:00:00", "easter 2005", "2005-03-27 00:00:00"},
        {"2002-12-18 10:00:00", "good friday 2003", "2003-04-18 00:00:00"},
        {"2002-12-18 10:00:00", "ash wednesday 2004", "2004-02-25 00:00:00"},
        {"2002-12-18 10:00:00", "thanksgiving 2003", "2003-11-27 00:00:00"},
        {"2002-12-18 10:00:00", "christmas 1999", "1999-12-25 00:00:00"},
        {"2002-12-18 10:00:00", "christmas 100", "0100-12-25 00:00:00"},
        {"2002-12-18 10:00:00", "new years eve 9999", "9999-12-31 00:00:00"},
        {"2002-12-18 10:00:00", "labor day 2003", "2003-09-01 00:00:00"},
        {"2002-12-18 10:00:00", "XMAS 2010", "2010-12-25 00:00:00"},
    };
    ExpectPhrases(cases);
    ExpectPhrases(cases, 0);
}

// The number 99 is not widened to 1999; it falls below the lowest year, 100, and the whole phrase
// is refused. A direction word needs a known holiday after it, and "day" is not an optional ending
// for every name: "thanksgiving day" is accepted, "christmas day" is not.
TEST(Holidays, UnknownNamesAndYearsOutOfRangeAreTurnedDown) {
    const char* const phrases[] = {
        "easter 05",  // two-digit years are taken literally
        "christmas 99",  "easter 10000", "birthday 2005", "next birthday", "next",
        "x-mas",  // the shortcut code X turns it into CHRISTMAS-MAS
        "christmas day",
    };
    ExpectUnrecognized("2002-12-18 10:00:00", phrases);
}

// Calling ParseDatePhrase directly leaves out the shortcut step that rewrites a leading X, so
// "x-mass" reaches the grammar as written.
TEST(Holidays, GrammarAcceptsTheHyphenatedFormsGivenDirectly) {
    ScopedClock clock(Moment("2002-12-18 10:00:00"));
    CNaturalDateTime value;
    const struct {
        const char* phrase;
        const char* expected;
    } cases[] = {
        {"X-MAS", "2002-12-25 00:00:00"},
        {"Xmas", "2002-12-25 00:00:00"},
        {"x mass eve", "2002-12-24 00:00:00"},
        {"x-mass", "2002-12-25 00:00:00"},
    };
    for (const auto& c : cases) {
        // Declared inside the loop so that a row whose parse fails cannot pass on the date left by
        // the row before it.
        COleDateTime out;
        EXPECT_TRUE(value.ParseDatePhrase(c.phrase, out)) << c.phrase;
        EXPECT_EQ(Outcome(out), c.expected) << c.phrase;
    }
}

// The last row adds 65536 to 2002; cut to 16 bits, 67538 becomes 2002 again and must give the same
// 31 March.
TEST(Holidays, EasterSunday) {
    const struct {
        int year;
        int month, day;
    } cases[] = {
        {2002, 3, 31}, {2003, 4, 20},         {2004, 4, 11}, {2005, 3, 27},
        {1981, 4, 26},  // without the exception rules
        {2049, 4, 25}, {2000, 4, 23},         {2008, 3, 23}, {2011, 4, 24},
        {1990, 4, 15}, {2002 + 65536, 3, 31},  // the year is read as an unsigned 16-bit number
    };
    CNaturalDateTime value;
    for (const auto& c : cases) {
        // Zero is neither a month nor a day, so a call that left these unset would fail the checks
        // below.
        WORD month = 0, day = 0;
        value.GetEasterDate(c.year, month, day);
        EXPECT_EQ(month, c.month) << c.year;
        EXPECT_EQ(day, c.day) << c.year;
    }
}

// The steps depend on their order, since target is reused and the checks after a failed call look
// at what the earlier calls left in it.
TEST(Holidays, HolidayDateInAYear) {
    ScopedClock clock(Moment("2002-12-18 10:00:00"));
    CNaturalDateTime value;
    CNaturalDateTime target;
    EXPECT_TRUE(value.GetHolidayDate(target, "Memorial Day", 2004));
    EXPECT_EQ(Outcome(target), "2004-05-31 00:00:00");
    EXPECT_TRUE(value.GetHolidayDate(target, "veteran day", 2005));
    EXPECT_EQ(Outcome(target), "2005-11-11 00:00:00");
    // A year out of range leaves the target untouched.
    EXPECT_FALSE(value.GetHolidayDate(target, "easter", 99));
    EXPECT_FALSE(value.GetHolidayDate(target, "easter", 10000));
    // Still Veterans Day from the last successful call, which shows that both refused years left
    // it alone.
    EXPECT_EQ(Outcome(target), "2005-11-11 00:00:00");
    // An unknown name leaves the current moment behind.
    EXPECT_FALSE(value.GetHolidayDate(target, "birthday", 2005));
    // Here a failed call did overwrite target, with the moment set by the clock above, so a caller
    // must go by the return value and not by whether target changed.
    EXPECT_EQ(Outcome(target), "2002-12-18 10:00:00");
}

}  // namespace
}  // namespace vantrell::test

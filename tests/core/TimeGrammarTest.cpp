/*
 * Checks how clock phrases are read in time-only mode. Each row carries a present moment, a
 * phrase, the expected text and optional hour settings; Check passes them to Outcome, which fixes
 * the clock, parses and formats. Times without a date fall on 1899-12-30, the zero date of OLE
 * time, while offsets from now keep a real date. The last test calls ParseTimePhrase directly,
 * because it inspects the output value after a failure, which Outcome reduces to FALSE.
 */
#include <gtest/gtest.h>

#include "ParseTestSupport.h"

namespace {

using testing_support::Outcome;
using testing_support::Settings;

struct Case {
    vantrell::LocalDateTime now;
    const char* text;
    const char* expected;
    // Rows that leave this out run under rule 0 with the morning starting at 7.
    Settings settings = {};
};

constexpr vantrell::LocalDateTime kMorning{2002, 12, 18, 10, 0, 0};

void Check(const Case& c) {
    EXPECT_EQ(Outcome(c.now, c.text, VAR_TIMEVALUEONLY, c.settings), c.expected)
        << '"' << c.text << "\" rule " << c.settings.hourRule << " at " << c.now.hour << ":"
        << c.now.minute;
}

TEST(TimeGrammar, WordsAndClockNumbersUnderTheFixedRule) {
    // Under rule 0 an hour below 7 moves to the afternoon, so 6 gives 18:00 and 0 gives 12:00, and
    // a leading zero does not prevent it: 0645 gives 18:45. Hours past 23 clamp to 23, but minutes
    // do not clamp: 799 has minute 99 and is invalid.
    const Case cases[] = {
        {kMorning, "now", "2002-12-18 10:00:00"},
        {kMorning, "NOW", "2002-12-18 10:00:00"},
        {kMorning, "noon", "1899-12-30 12:00:00"},
        {kMorning, "Midnight", "1899-12-30 00:00:00"},
        {kMorning, "6", "1899-12-30 18:00:00"},
        {kMorning, "7", "1899-12-30 07:00:00"},
        {kMorning, "12", "1899-12-30 12:00:00"},
        {kMorning, "0", "1899-12-30 12:00:00"},
        {kMorning, "25", "1899-12-30 23:00:00"},
        {kMorning, "730", "1899-12-30 07:30:00"},
        {kMorning, "630", "1899-12-30 18:30:00"},
        {kMorning, "0645", "1899-12-30 18:45:00"},
        {kMorning, "0030", "1899-12-30 12:30:00"},
        {kMorning, "1945", "1899-12-30 19:45:00"},
        {kMorning, "2400", "1899-12-30 23:00:00"},
        {kMorning, "799", "invalid"},
        {kMorning, "1260", "invalid"},
        {kMorning, "99999999999999", "1899-12-30 23:00:00"},
        {kMorning, "-99999999999999", "invalid"},
    };
    for (const Case& c : cases)
        Check(c);
}

TEST(TimeGrammar, OClockPhrases) {
    const Case cases[] = {
        {kMorning, "5 OCLOCK", "1899-12-30 17:00:00"},
        {kMorning, "5 O'CLOCK", "1899-12-30 17:00:00"},
        {kMorning, "10 O CLOCK", "1899-12-30 10:00:00"},
        {kMorning, "5OCLOCK", "FALSE"},
        {kMorning, "6 oclock", "1899-12-30 18:00:00", {3, 7}},  // whatever the rule
        {kMorning, "AT OCLOCK", "1899-12-30 12:00:00"},         // no number: hour 0
    };
    for (const Case& c : cases)
        Check(c);
}

TEST(TimeGrammar, OffsetsFromThePresent) {
    // Units must be plural here, and FEW counts as 0. In the last row the count clamps to
    // -2147483648, so going back by it moves 1491308 days, 2 hours and 8 minutes forward, from
    // 10:00 to 12:08.
    const Case cases[] = {
        {kMorning, "5 MINUTES FROM NOW", "2002-12-18 10:05:00"},
        {kMorning, "2 HOURS AGO", "2002-12-18 08:00:00"},
        {kMorning, "90 minutes from now", "2002-12-18 11:30:00"},
        {kMorning, "FEW MINUTES FROM NOW", "2002-12-18 10:00:00"},
        {kMorning, "11 HOURS AGO", "2002-12-17 23:00:00"},
        {{2002, 12, 18, 23, 50, 0}, "20 minutes from now", "2002-12-19 00:10:00"},
        {kMorning, "1 HOUR FROM NOW", "FALSE"},
        {kMorning, "99999999999 HOURS FROM NOW", "invalid"},
        {kMorning, "-99999999999 HOURS AGO", "invalid"},
        {kMorning, "-99999999999 MINUTES AGO", "6086-01-09 12:08:00"},
    };
    for (const Case& c : cases)
        Check(c);
}

TEST(TimeGrammar, OffsetsFromAnotherTime) {
    // The time on the right is read first, by the hour rule: 5 becomes 17:00, and 10 before it is
    // 16:50. Phrases nest, so HALF PAST 10 TILL 5 is 16:50 plus 30 minutes. Minute counts of 58
    // pass, while 0 and 59 are refused. Going back from midnight lands on 1899-12-29.
    const Case cases[] = {
        {kMorning, "15 AFTER 8", "1899-12-30 08:15:00"},
        {kMorning, "HALF PAST 7", "1899-12-30 07:30:00"},
        {kMorning, "HALF PAST 6", "1899-12-30 18:30:00"},
        {kMorning, "10 TILL 5", "1899-12-30 16:50:00"},
        {kMorning, "20 MINUTES UNTIL NOON", "1899-12-30 11:40:00"},
        {kMorning, "10 TILL MIDNIGHT", "1899-12-29 23:50:00"},
        {kMorning, "10 TIL 5", "1899-12-30 16:50:00"},
        {kMorning, "5 UNTIL 5", "1899-12-30 16:55:00"},
        {kMorning, "5 MINUTES PAST 5", "1899-12-30 17:05:00"},
        {kMorning, "5 PAST 5", "1899-12-30 17:05:00"},
        {kMorning, "5 MINUTES AFTER NOON", "1899-12-30 12:05:00"},
        {kMorning, "58 TILL 5", "1899-12-30 16:02:00"},
        {kMorning, "59 TILL 5", "FALSE"},
        {kMorning, "0 PAST 5", "FALSE"},
        {kMorning, "-5 PAST 5", "FALSE"},
        {kMorning, "5 TILLS 5", "FALSE"},
        {kMorning, "5 BEFORE 5", "FALSE"},
        {kMorning, "5 TILL BANANA", "FALSE"},
        {kMorning, "HALF PAST BANANA", "FALSE"},
        {kMorning, "10 TILL 5 MINUTES FROM NOW", "2002-12-18 10:10:00"},  // the suffix wins
        {kMorning, "10 TILL HALF PAST 5", "1899-12-30 17:20:00"},
        {kMorning, "HALF PAST 10 TILL 5", "1899-12-30 17:20:00"},
        {kMorning, "5 TILL 799", "invalid"},
    };
    for (const Case& c : cases)
        Check(c);
}

TEST(TimeGrammar, HourRules) {
    constexpr vantrell::LocalDateTime afternoon{2002, 12, 18, 15, 10, 0};
    constexpr vantrell::LocalDateTime early{2002, 12, 18, 8, 10, 0};
    // Rule 3 takes the hour as written. Rule 2 uses the given morning start, but 0830 with its
    // leading zero stays in the morning. Rule 1 compares with the present: at 08:10, 730 has
    // passed and becomes 19:30, while 830 stays. Twelve stays noon even at 15:10.
    const Case cases[] = {
        {kMorning, "6", "1899-12-30 06:00:00", {3, 7}},
        {kMorning, "0645", "1899-12-30 06:45:00", {3, 7}},
        {kMorning, "-5", "invalid", {3, 7}},
        {kMorning, "8", "1899-12-30 20:00:00", {2, 9}},
        {kMorning, "9", "1899-12-30 09:00:00", {2, 9}},
        {kMorning, "830", "1899-12-30 20:30:00", {2, 9}},
        {kMorning, "0830", "1899-12-30 08:30:00", {2, 9}},
        {afternoon, "4", "1899-12-30 16:00:00", {1, 7}},
        {afternoon, "9", "1899-12-30 21:00:00", {1, 7}},
        {afternoon, "0430", "1899-12-30 16:30:00", {1, 7}},
        {afternoon, "12", "1899-12-30 12:00:00", {1, 7}},
        {afternoon, "1230", "1899-12-30 12:30:00", {1, 7}},
        {early, "9", "1899-12-30 09:00:00", {1, 7}},
        {early, "7", "1899-12-30 19:00:00", {1, 7}},
        {early, "730", "1899-12-30 19:30:00", {1, 7}},
        {early, "830", "1899-12-30 08:30:00", {1, 7}},
    };
    for (const Case& c : cases)
        Check(c);
}

TEST(TimeGrammar, FailureLeavesThePresentInTheValue) {
    vantrell::ScopedClock clock(kMorning);
    CNaturalDateTime value;
    COleDateTime out;
    // A refused phrase still overwrites the output with the present moment, so a caller must test
    // the return value and not the date.
    EXPECT_FALSE(value.ParseTimePhrase("BANANA", out));
    EXPECT_EQ(testing_support::Show(out), "2002-12-18 10:00:00");
}

}  // namespace

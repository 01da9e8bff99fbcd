// A parse on a context: its outcome, the chain of rules that read the text, and a reference
// moment of its own that no clock reading changes.

#include <gtest/gtest.h>

#include <string>

#include "core/NaturalDateTime.h"
#include "core/PhraseParser.h"
#include "platform/datetime/Clock.h"
#include "tests/core/ParseTestSupport.h"

namespace {

using vantrell::core::Grammar;
using vantrell::core::Outcome;
using vantrell::core::ParseContext;

const char* OutcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::Valid:
            return "valid";
        case Outcome::InvalidValue:
            return "invalid value";
        case Outcome::Refused:
            return "refused";
        case Outcome::Unrecognized:
            return "unrecognized";
    }
    return "?";
}

COleDateTime At(int y, int mo, int d, int h, int mi) {
    return COleDateTime(y, mo, d, h, mi, 0);
}

struct Case {
    const char* text;
    DWORD flags;
    const char* outcome;
    const char* rule;
};

// Wednesday 18 December 2002, 10:00.
TEST(ParseContext, OutcomeAndRuleOfEachKindOfReading) {
    const Case cases[] = {
        {"christmas", VAR_DATEVALUEONLY, "valid", "holiday: christmas"},
        {"x", VAR_DATEVALUEONLY, "valid", "holiday: christmas"},
        {"next easter", VAR_DATEVALUEONLY, "valid", "next or last holiday: easter"},
        {"memorial day 2009", VAR_DATEVALUEONLY, "valid", "holiday in a year: memorial day"},
        {"3 days after christmas", VAR_DATEVALUEONLY, "valid",
         "anchored offset > holiday: christmas"},
        {"christmas + 3", 0, "valid", "anchor arithmetic > holiday: christmas"},
        {"1+1+today", 0, "valid", "anchor arithmetic > anchor arithmetic > day word"},
        {"2 weeks from next friday", 0, "valid", "anchored offset > weekday word"},
        {"3 days from 12252002", 0, "valid", "anchored offset > compact date"},
        {"2 weeks from now", 0, "valid", "counted offset from today"},
        {"a day ago", 0, "valid", "one-unit offset from today"},
        {"3rd thursday in november", 0, "valid", "n-th weekday of a month"},
        {"2 tuesdays ago", 0, "valid", "weekday ago"},
        {"3 mondays from today", 0, "valid", "weekday ahead"},
        {"in 3 days", 0, "valid", "trailing unit"},
        {"next year", 0, "valid", "year word"},
        {"NM", 0, "valid", "month word"},
        {"122502", VAR_DATEVALUEONLY, "valid", "compact date"},
        {"3/14/2002", 0, "valid", "standard notation"},
        {"7 p.m.", VAR_TIMEVALUEONLY, "valid", "standard notation"},
        {"noon", 0, "valid", "time word"},
        {"1945", VAR_TIMEVALUEONLY, "valid", "clock number"},
        {"5 oclock", VAR_TIMEVALUEONLY, "valid", "o'clock"},
        {"5 minutes from now", VAR_TIMEVALUEONLY, "valid", "time offset from now"},
        {"10 till 5", VAR_TIMEVALUEONLY, "valid", "minutes before or after a time > clock number"},
        {"half past 10 till 5", VAR_TIMEVALUEONLY, "valid",
         "half past > minutes before or after a time > clock number"},
        // Read, but the value does not exist.
        {"799", VAR_TIMEVALUEONLY, "invalid value", "clock number"},
        {"999999999 years from now", 0, "invalid value", "counted offset from today"},
        // The shape is known and turned down.
        {"february 30", VAR_DATEVALUEONLY, "refused", ""},
        {"13/45/2002", 0, "refused", ""},
        {"123456", VAR_DATEVALUEONLY, "refused", ""},
        {"5th friday in february", 0, "refused", ""},
        {"30 sundays ago", 0, "refused", ""},
        {"-1 sundays from now", 0, "refused", ""},
        {"59 till 5", VAR_TIMEVALUEONLY, "refused", ""},
        {"easter 05", 0, "refused", ""},
        {"3 days after 5th friday in february", 0, "refused", ""},
        // Nothing reads these.
        {"blah", 0, "unrecognized", ""},
        {"1st sunday in sept", 0, "unrecognized", ""},
        {"birthday 2005", 0, "unrecognized", ""},
        {"100 foo", VAR_TIMEVALUEONLY, "unrecognized", ""},
        {"", 0, "unrecognized", ""},
    };
    for (const Case& c : cases) {
        ParseContext ctx(At(2002, 12, 18, 10, 0), 0, 7);
        COleDateTime out;
        vantrell::core::ParseText(ctx, c.text, c.flags, out);
        EXPECT_STREQ(OutcomeName(ctx.outcome), c.outcome) << '"' << c.text << '"';
        EXPECT_EQ(ctx.RuleText(), c.rule) << '"' << c.text << '"';
    }
}

// "next year" on 29 February names a day that does not exist.
TEST(ParseContext, ReadButNonexistentIsAnInvalidValue) {
    ParseContext ctx(At(2004, 2, 29, 9, 0), 0, 7);
    COleDateTime out;
    EXPECT_TRUE(vantrell::core::ParseText(ctx, "next year", VAR_DATEVALUEONLY, out));
    EXPECT_EQ(ctx.outcome, Outcome::InvalidValue);
    EXPECT_EQ(out.GetStatus(), COleDateTime::invalid);
}

// A context with a moment of its own reads no clock: the clock's moment changes nothing, even
// for the current year of a month and day without one.
TEST(ParseContext, GivenMomentIsTheOnlyReferenceMoment) {
    vantrell::ScopedClock clock({1999, 6, 1, 8, 0, 0, 0});
    const struct {
        const char* text;
        DWORD flags;
        int hourRule;
        const char* expected;
    } cases[] = {
        {"tomorrow", 0, 0, "2002-12-19 10:00:00"},
        {"march 14", VAR_DATEVALUEONLY, 0, "2002-03-14 00:00:00"},
        {"3/14", VAR_DATEVALUEONLY, 0, "2002-03-14 00:00:00"},
        {"christmas", VAR_DATEVALUEONLY, 0, "2002-12-25 00:00:00"},
        {"5 minutes from now", VAR_TIMEVALUEONLY, 0, "2002-12-18 10:05:00"},
        // The upcoming hour rule reads the current hour from the context too: 9 has passed at
        // 10:00, so it is the evening.
        {"9", VAR_TIMEVALUEONLY, 1, "1899-12-30 21:00:00"},
    };
    for (const auto& c : cases) {
        ParseContext ctx(At(2002, 12, 18, 10, 0), c.hourRule, 7);
        COleDateTime out;
        ASSERT_TRUE(vantrell::core::ParseText(ctx, c.text, c.flags, out)) << c.text;
        EXPECT_EQ(testing_support::Show(out), c.expected) << c.text;
    }
}

// A context without a moment reads the clock once, when a rule first needs it.
TEST(ParseContext, MomentFromTheClockWhenNoneIsGiven) {
    vantrell::ScopedClock clock({2002, 12, 18, 10, 0, 0, 0});
    ParseContext ctx;
    COleDateTime out;
    ASSERT_TRUE(vantrell::core::ParseText(ctx, "tomorrow", 0, out));
    EXPECT_EQ(testing_support::Show(out), "2002-12-19 10:00:00");
}

TEST(ParseContext, OutOfRangeSettingsReadAsTheDefaults) {
    const ParseContext ctx(At(2002, 12, 18, 10, 0), 7, 0);
    EXPECT_EQ(ctx.HourRule(), 0);
    EXPECT_EQ(ctx.MorningStart(), 7);
}

// The grammar is a setting of the value like the hour rule.
TEST(ParseContext, GrammarSettingOfTheDateValue) {
    CNaturalDateTime value;
    EXPECT_EQ(value.GetGrammar(), Grammar::Seed);
    value.SetGrammar(Grammar::Extended);
    CNaturalDateTime assigned;
    assigned.Assign(value);
    EXPECT_EQ(assigned.GetGrammar(), Grammar::Extended);
    const CNaturalDateTime copy(value);
    EXPECT_EQ(copy.GetGrammar(), Grammar::Seed);
}

}  // namespace

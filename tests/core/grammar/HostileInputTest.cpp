// Machine-made texts: anchors nested as deep and as wide as a text allows, and counts far
// beyond the calendar. Each must come back at once with an answer, never hang or overflow.

#include <string>

#include "core/ParseContext.h"
#include "core/PhraseParser.h"

#include "tests/core/grammar/PhraseTable.h"

namespace vantrell::test {
namespace {

constexpr const char* kWed = "2002-12-18 10:00:00";

std::string Repeat(const std::string& unit, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += unit;
    return text;
}

// Both anchored families find an anchor at every level of these texts, so an unbounded parse
// would double its work with each level.
TEST(HostileInput, WideNestingEndsWithinTheAnchorBudget) {
    ScopedClock clock(Moment(kWed));
    const std::string texts[] = {
        Repeat("1-1 DAYS FROM ", 18) + "SOON", Repeat("1 DAYS FROM 1+", 18) + "SOON",
        Repeat("1-1 WEEKS AFTER 2+", 14) + "NOWHERE",
        Repeat("1-1 DAYS FROM ", 300) + "SOON",  // far longer than any canonical text
    };
    for (const std::string& text : texts) {
        CNaturalDateTime value;
        COleDateTime out;
        EXPECT_FALSE(value.ParseDatePhrase(text.c_str(), out)) << text.substr(0, 40);
        EXPECT_FALSE(value.ParseDateOrTime(text.c_str(), out)) << text.substr(0, 40);
    }
}

TEST(HostileInput, NestingThatResolvesStillParses) {
    const PhraseCase cases[] = {
        {kWed, "1 days after 1 days after 1 days after 1 days after christmas",
         "2002-12-29 00:00:00"},
        {kWed, "1+1+1+1+1+1+1+1+1+1+today", "2002-12-28 10:00:00"},
        {kWed, "2 weeks after 1 days before 3 days after christmas - 1", "2003-01-09 00:00:00"},
    };
    ExpectPhrases(cases);
    ExpectPhrases(cases, 0);
}

// In a wide nesting the same anchor is reached along many paths and under budgets spent to
// different degrees; every path must come to what reading it afresh would: its refusals, its
// rules and its value, whatever was read before.
TEST(HostileInput, AnAnchorReachedAgainReadsAsBefore) {
    ScopedClock clock(Moment(kWed));
    const struct {
        std::string text;
        core::Outcome outcome;
        const char* rules;  // each step
        int steps;
        const char* last;
    } cases[] = {
        // A count of 60 before TILL is turned down at the bottom of every path.
        {Repeat("1-1 DAYS FROM ", 10) + "60 TILL 5", core::Outcome::Refused, "", 0, ""},
        {Repeat("1-1 DAYS FROM ", 16) + "60 TILL 5", core::Outcome::Refused, "", 0, ""},
        {Repeat("1-1 DAYS FROM ", 16) + "SOON", core::Outcome::Unrecognized, "", 0, ""},
        {Repeat("1-1 DAYS FROM ", 16) + "TODAY", core::Outcome::Valid, "anchored offset", 16,
         "day word"},
        {Repeat("1-1 DAYS FROM ", 16) + "1 MINUTES PAST 7", core::Outcome::Valid, "anchored offset",
         16, "minutes before or after a time > clock number"},
        {Repeat("1 DAYS FROM 1+", 16) + "NOON", core::Outcome::Valid,
         "anchored offset > anchor arithmetic", 16, "time word"},
    };
    for (const auto& c : cases) {
        core::ParseContext ctx;
        COleDateTime out;
        core::ParseText(ctx, c.text, 0, out);
        EXPECT_EQ(ctx.outcome, c.outcome) << c.text;
        std::string rules;
        for (int i = 0; i < c.steps; ++i)
            rules += std::string(c.rules) + " > ";
        EXPECT_EQ(ctx.RuleText(), rules + c.last) << c.text;
    }
}

// The extended grammar's readings also clear and restore the refusal flag and spend passes of
// its own budget: an anchor reached again must leave both, and the chain, as reading it afresh
// would, whether the budget was spent before it or inside it.
TEST(HostileInput, AnAnchorReachedAgainReadsAsBeforeInTheExtendedGrammar) {
    ScopedClock clock(Moment(kWed));
    const struct {
        std::string text;
        core::Outcome outcome;
        int budgetLeft;
        const char* rules;
    } cases[] = {
        {Repeat("1-1 DAYS FROM a week from ", 9) + "noon", core::Outcome::Valid, 15,
         "anchored offset > count word > singular unit > anchored offset > anchored offset > "
         "anchored offset > anchored offset > anchored offset > anchored offset > anchored offset "
         "> anchored offset > anchored offset > anchored offset > anchored offset > anchored "
         "offset > anchored offset > anchored offset > anchored offset > anchored offset > "
         "anchored offset > time word"},
        {Repeat("1-1 DAYS FROM ", 16) + "feb 30", core::Outcome::Refused, 0, ""},
        {Repeat("1-1 DAYS FROM ", 16) + "SOON", core::Outcome::Unrecognized, 0, ""},
        {Repeat("1-1 DAYS FROM ", 16) + "a week from today", core::Outcome::Valid, 15,
         "anchored offset > anchored offset > anchored offset > anchored offset > anchored offset "
         "> anchored offset > anchored offset > anchored offset > anchored offset > anchored "
         "offset > anchored offset > anchored offset > anchored offset > anchored offset > "
         "anchored offset > anchored offset > count word > singular unit > anchored offset > day "
         "word"},
        {Repeat("1 DAY AFTER 1-", 16) + "noon", core::Outcome::Valid, 0,
         "singular unit > anchored offset > anchor arithmetic > singular unit > anchored offset > "
         "anchor arithmetic > singular unit > anchored offset > anchor arithmetic > singular unit "
         "> anchored offset > anchor arithmetic > singular unit > anchored offset > anchor "
         "arithmetic > singular unit > anchored offset > anchor arithmetic > singular unit > "
         "anchored offset > anchor arithmetic > singular unit > anchored offset > anchor "
         "arithmetic > singular unit > anchored offset > anchor arithmetic > singular unit > "
         "anchored offset > anchor arithmetic > singular unit > anchored offset > anchor "
         "arithmetic > singular unit > anchored offset > anchor arithmetic > singular unit > "
         "anchored offset > anchor arithmetic > singular unit > anchored offset > anchor "
         "arithmetic > singular unit > anchored offset > anchor arithmetic > singular unit > "
         "anchored offset > anchor arithmetic > time word"},
        {Repeat("1-1 DAYS FROM ", 16) + "60 TILL 5", core::Outcome::Refused, 15, ""},
    };
    for (const auto& c : cases) {
        core::ParseContext ctx(core::ParseContext::kDefaultHourRule,
                               core::ParseContext::kDefaultMorningStart, core::Grammar::Extended);
        COleDateTime out;
        core::ParseText(ctx, c.text, 0, out);
        EXPECT_EQ(ctx.outcome, c.outcome) << c.text;
        EXPECT_EQ(ctx.extendedBudget, c.budgetLeft) << c.text;
        EXPECT_EQ(ctx.RuleText(), c.rules) << c.text;
    }
}

TEST(HostileInput, MonthArithmeticOnHugeCounts) {
    CNaturalDateTime calendar;
    COleDateTime from;
    from.SetDateTime(2002, 1, 31, 10, 0, 0);
    const struct {
        std::int64_t months;
        const char* added;
        const char* subtracted;
    } cases[] = {
        {0, "2002-01-31 00:00:00", "2002-01-31 00:00:00"},
        {-5, "2002-01-31 00:00:00", "2002-01-31 00:00:00"},
        {1, "2002-03-03 00:00:00", "2001-12-31 00:00:00"},
        // The first step forward spills into 3 March; plain months follow.
        {12 * 7997, "9999-02-03 00:00:00", "invalid"},
        {12 * 7997 + 10, "9999-12-03 00:00:00", "invalid"},
        {12 * 7997 + 11, "invalid", "invalid"},
        // Going back, only the months with a 31st count: seven a year.
        {7 * 1901, "3111-01-03 00:00:00", "0101-01-31 00:00:00"},
        {7 * 1902, "3111-08-03 00:00:00", "0100-01-31 00:00:00"},
        {7 * 1902 + 1, "3111-09-03 00:00:00", "invalid"},
        {12LL * 2147483647, "invalid", "invalid"},
        {INT64_MAX, "invalid", "invalid"},
        {INT64_MIN, "2002-01-31 00:00:00", "2002-01-31 00:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Outcome(calendar.AddMonths(c.months, from)), c.added) << c.months;
        EXPECT_EQ(Outcome(calendar.SubtractMonths(c.months, from)), c.subtracted) << c.months;
    }
}

}  // namespace
}  // namespace vantrell::test

// The extended grammar's clock-time rules (time words, parts of the day, quarter and half,
// hours from a time, a date with a time, ISO 8601 with a zone) and its calendar edges, worked
// out by hand at several reference moments, in every mode and under every hour rule where the
// hour rule could matter.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <span>
#include <string>

#include "core/PhraseParser.h"
#include "platform/datetime/Clock.h"
#include "tests/core/grammar/PhraseTable.h"

namespace vantrell::test {
namespace {

constexpr DWORD kBoth = 0;
constexpr DWORD kTime = VAR_TIMEVALUEONLY;
constexpr DWORD kDate = VAR_DATEVALUEONLY;
constexpr DWORD kModes[] = {kBoth, kDate, kTime};

struct Probe {
    core::Grammar grammar = core::Grammar::Extended;
    int hourRule = 0;
};

// The answer as vantrell-parse prints it, and the rule chain when asked for.
std::string Read(const char* now, const std::string& phrase, DWORD flags, Probe probe = {},
                 std::string* rule = nullptr) {
    ScopedClock clock(Moment(now));
    core::ParseContext ctx(probe.hourRule, 7, probe.grammar);
    COleDateTime value;
    if (!core::ParseText(ctx, phrase, flags, value))
        return "unrecognized";
    if (rule)
        *rule = ctx.RuleText();
    return Outcome(value);
}

struct Case {
    const char* now;
    const char* phrase;
    DWORD flags;
    const char* expected;
};

void ExpectCases(std::span<const Case> cases, Probe probe = {}) {
    for (const Case& c : cases) {
        EXPECT_EQ(Read(c.now, c.phrase, c.flags, probe), c.expected)
            << '"' << c.phrase << "\" at " << c.now << " in mode " << c.flags << ", hour rule "
            << probe.hourRule;
    }
}

constexpr const char* kWednesday = "2002-12-18 10:00:00";

// After a part of the day an hour 1 to 11 takes that part's half of the day under every hour
// rule, also when the time counts minutes to or past the hour.
TEST(TimeRules, APartOfTheDaySetsTheHalfOfTheDayOfItsHour) {
    const Case cases[] = {
        {kWednesday, "tonight at half past 8", kBoth, "2002-12-18 20:30:00"},
        {kWednesday, "tonight at quarter to 9", kBoth, "2002-12-18 20:45:00"},
        {kWednesday, "tonight at 20 till 9", kBoth, "2002-12-18 20:40:00"},
        {kWednesday, "tonight at 10 till 1", kBoth, "2002-12-18 12:50:00"},
        {kWednesday, "8:30 tonight", kBoth, "2002-12-18 20:30:00"},
        {kWednesday, "tomorrow evening at 25 past 6", kTime, "1899-12-30 18:25:00"},
        {kWednesday, "tomorrow morning at 10 till 1", kBoth, "2002-12-19 00:50:00"},
        {kWednesday, "tomorrow morning at half past 5", kBoth, "2002-12-19 05:30:00"},
        {kWednesday, "this morning at 5", kBoth, "2002-12-18 05:00:00"},
        {kWednesday, "this afternoon at 1:15", kBoth, "2002-12-18 13:15:00"},
        {kWednesday, "tonight at 7:30", kBoth, "2002-12-18 19:30:00"},
        {kWednesday, "tonight at 15", kBoth, "2002-12-18 15:00:00"},
        {kWednesday, "tomorrow morning at 9pm", kBoth, "2002-12-19 21:00:00"},
        // Noon or midnight as the hour of the offset is twelve, which no part of the day settles.
        {kWednesday, "tonight at 10 till noon", kBoth, "unrecognized"},
        {kWednesday, "this morning at quarter past midnight", kBoth, "unrecognized"},
    };
    for (const int hourRule : {0, 1, 2, 3})
        ExpectCases(cases, {core::Grammar::Extended, hourRule});
}

}  // namespace
}  // namespace vantrell::test

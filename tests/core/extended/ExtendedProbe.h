#pragma once
// What the extended grammar's tests ask of one parse: its answer as vantrell-parse prints it, at
// a reference moment, under a grammar and an hour rule; and the shapes of their tables.

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "core/PhraseParser.h"
#include "platform/datetime/Clock.h"
#include "tests/core/grammar/PhraseTable.h"

namespace vantrell::test {

inline constexpr DWORD kBoth = 0;
inline constexpr DWORD kDate = VAR_DATEVALUEONLY;
inline constexpr DWORD kTime = VAR_TIMEVALUEONLY;
inline constexpr DWORD kModes[] = {kBoth, kDate, kTime};

struct Probe {
    core::Grammar grammar = core::Grammar::Extended;
    int hourRule = 0;
};

// The outcome of a parse, telling a text a rule turned down ("refused") from one no rule knew
// ("unrecognized"): where the exact grammar refuses, the extended grammar must refuse too.
inline std::string Answer(const char* now, const std::string& phrase, DWORD flags, Probe probe = {},
                          std::string* rule = nullptr) {
    ScopedClock clock(Moment(now));
    core::ParseContext ctx(probe.hourRule, 7, probe.grammar);
    COleDateTime value;
    if (!core::ParseText(ctx, phrase, flags, value))
        return ctx.refused ? "refused" : "unrecognized";
    if (rule)
        *rule = ctx.RuleText();
    return Outcome(value);
}

// The answer as a user sees it: a refused text and an unknown one alike.
inline std::string Read(const char* now, const std::string& phrase, DWORD flags = kBoth,
                        Probe probe = {}, std::string* rule = nullptr) {
    const std::string answer = Answer(now, phrase, flags, probe, rule);
    return answer == "refused" ? "unrecognized" : answer;
}

struct Reading {
    const char* now;
    const char* phrase;
    DWORD flags;
    const char* expected;
};

inline void ExpectReadings(std::span<const Reading> cases, Probe probe = {}) {
    for (const Reading& c : cases) {
        EXPECT_EQ(Read(c.now, c.phrase, c.flags, probe), c.expected)
            << '"' << c.phrase << "\" at " << c.now << " in mode " << c.flags << ", hour rule "
            << probe.hourRule;
    }
}

// Every phrase unread at every moment in every mode.
inline void ExpectUnreadEverywhere(std::span<const char* const> moments,
                                   std::span<const char* const> phrases) {
    for (const char* now : moments) {
        for (const DWORD flags : kModes) {
            for (const char* phrase : phrases) {
                EXPECT_EQ(Read(now, phrase, flags), "unrecognized")
                    << '"' << phrase << "\" at " << now << " in mode " << flags;
            }
        }
    }
}

// An extended phrase and the exact-grammar phrase it means.
struct Same {
    const char* extended;
    const char* seed;
};

}  // namespace vantrell::test

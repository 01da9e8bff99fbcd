#pragma once
// Phrase tables for the date grammar: every case names its reference moment, the phrase and
// the outcome of a full ParseDateTime, written as one comparable text.

#include <gtest/gtest.h>

#include <cstdio>
#include <span>
#include <string>

#include "core/NaturalDateTime.h"
#include "platform/datetime/Clock.h"

namespace vantrell::test {

// "YYYY-MM-DD HH:MM:SS"; a bare date means midnight.
inline LocalDateTime Moment(const char* text) {
    LocalDateTime m;
    m.hour = m.minute = m.second = 0;
    std::sscanf(text, "%d-%d-%d %d:%d:%d", &m.year, &m.month, &m.day, &m.hour, &m.minute,
                &m.second);
    return m;
}

inline std::string Outcome(const COleDateTime& value) {
    if (value.GetStatus() != COleDateTime::valid)
        return "invalid";
    return std::string(value.Format("%Y-%m-%d %H:%M:%S").View());
}

// The value formatted, "invalid" for TRUE with an invalid value, "unrecognized" for FALSE.
inline std::string ParseAt(const char* now, const std::string& phrase,
                           DWORD flags = VAR_DATEVALUEONLY) {
    ScopedClock clock(Moment(now));
    CNaturalDateTime value;
    if (!value.ParseDateTime(phrase.c_str(), flags, LANG_USER_DEFAULT))
        return "unrecognized";
    return Outcome(value);
}

struct PhraseCase {
    const char* now;
    const char* phrase;
    const char* expected;
};

inline void ExpectPhrases(std::span<const PhraseCase> cases, DWORD flags = VAR_DATEVALUEONLY) {
    for (const PhraseCase& c : cases) {
        EXPECT_EQ(ParseAt(c.now, c.phrase, flags), c.expected)
            << '"' << c.phrase << "\" at " << c.now << " in mode " << flags;
    }
}

// Phrases that every mode must turn down.
inline void ExpectUnrecognized(const char* now, std::span<const char* const> phrases) {
    for (const char* phrase : phrases) {
        for (DWORD flags : {DWORD{0}, VAR_DATEVALUEONLY}) {
            EXPECT_EQ(ParseAt(now, phrase, flags), "unrecognized")
                << '"' << phrase << "\" at " << now << " in mode " << flags;
        }
    }
}

}  // namespace vantrell::test

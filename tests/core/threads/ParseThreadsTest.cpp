// Parsing from several threads at once, each with its own values: every answer must be the one
// a single thread gives, and (under ThreadSanitizer, tools/test.sh) no two threads may touch the
// same memory unsynchronised. This program holds nothing else, so that the first value of the
// process is constructed by the racing threads themselves.

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "bench/ParseCorpus.h"
#include "core/NaturalDateTime.h"
#include "platform/datetime/Clock.h"
#include "platform/datetime/LocalZone.h"

namespace {

constexpr int kThreads = 8;

// The benchmark's corpus and phrases built from the words of every family.
std::vector<std::string> Phrases() {
    std::vector<std::string> phrases(std::begin(vantrell::bench::kParseCorpus),
                                     std::end(vantrell::bench::kParseCorpus));
    const char* counts[] = {"1", "2", "3", "10", "a", "-1", "799"};
    const char* units[] = {"days",    "weeks",   "months",  "years",
                           "mondays", "fridays", "minutes", "hours"};
    const char* anchors[] = {"from now",   "ago",      "after christmas",  "before easter",
                             "from today", "after NY", "before 3/14/2002", "later",
                             "from noon",  "after N1", "before TH",        ""};
    for (const char* count : counts) {
        for (const char* unit : units) {
            for (const char* anchor : anchors)
                phrases.push_back(std::string(count) + " " + unit + " " + anchor);
        }
    }
    const char* ordinals[] = {"first", "2nd", "third", "last", "5th"};
    const char* weekdays[] = {"sunday", "tuesday", "saturday"};
    const char* months[] = {"january", "may", "september", "december"};
    for (const char* ordinal : ordinals) {
        for (const char* weekday : weekdays) {
            for (const char* month : months)
                phrases.push_back(std::string(ordinal) + " " + weekday + " in " + month);
        }
    }
    for (int hour = 0; hour <= 13; ++hour) {
        const std::string h = std::to_string(hour);
        for (const char* form : {"", " am", " p.m.", ":30", " o'clock", "15"})
            phrases.push_back(h + form);
        phrases.push_back("half past " + h);
        phrases.push_back("15 after " + h);
        phrases.push_back("quarter till " + h);
    }
    return phrases;
}

struct Answer {
    BOOL parsed = FALSE;
    COleDateTime::DateTimeStatus status = COleDateTime::valid;
    DATE value = 0.0;
    std::string text;  // the value formatted, zone codes included

    bool operator==(const Answer&) const = default;
};

constexpr DWORD kModes[] = {0, VAR_TIMEVALUEONLY, VAR_DATEVALUEONLY};
constexpr int kHourRules[] = {0, 1, 2, 3};

// Every phrase in every mode and under every hour rule, each parse on a fresh value as the
// entry field makes them.
std::vector<Answer> ParseAll(const std::vector<std::string>& phrases) {
    std::vector<Answer> answers;
    answers.reserve(phrases.size() * std::size(kModes) * std::size(kHourRules));
    for (const std::string& phrase : phrases) {
        for (const DWORD mode : kModes) {
            for (const int rule : kHourRules) {
                CNaturalDateTime value;
                value.SetHourRule(rule);
                value.SetMorningStartHour(9);
                Answer a;
                a.parsed = value.ParseDateTime(phrase.c_str(), mode, LANG_USER_DEFAULT);
                a.status = value.GetStatus();
                a.value = value.m_dt;
                a.text = value.Format("%A %F %T %s %z %Z %j %#I %p").Str();
                answers.push_back(std::move(a));
            }
        }
    }
    return answers;
}

TEST(ParseThreads, EightThreadsGiveTheAnswersOfOne) {
    // Only the first run in the process races the first construction of a value.
    static bool firstRun = true;
    if (firstRun) {
        EXPECT_EQ(CNaturalDateTime::s_bShortcutsBuilt, 0) << "a value was made before the race";
    }
    firstRun = false;

    const std::vector<std::string> phrases = Phrases();
    const vantrell::ScopedClock clock({2002, 12, 18, 10, 0, 0});
    std::vector<std::vector<Answer>> results(kThreads);
    {
        std::latch start(kThreads);
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                start.arrive_and_wait();
                results[static_cast<std::size_t>(t)] = ParseAll(phrases);
            });
        }
        for (std::thread& thread : threads)
            thread.join();
    }
    EXPECT_EQ(CNaturalDateTime::s_bShortcutsBuilt, 1);
    EXPECT_EQ(CNaturalDateTime::s_mapShortcuts.GetCount(), 39);

    const std::vector<Answer> expected = ParseAll(phrases);
    int recognized = 0;
    for (const Answer& a : expected)
        recognized += a.parsed ? 1 : 0;
    EXPECT_GT(recognized, static_cast<int>(expected.size()) / 4) << "a corpus mostly unread";
    for (int t = 0; t < kThreads; ++t) {
        const std::vector<Answer>& got = results[static_cast<std::size_t>(t)];
        ASSERT_EQ(got.size(), expected.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            const std::size_t perPhrase = std::size(kModes) * std::size(kHourRules);
            ASSERT_EQ(got[i], expected[i])
                << "thread " << t << ": \"" << phrases[i / perPhrase] << "\" -> " << got[i].text
                << " instead of " << expected[i].text;
        }
    }
}

// The local time of the system clock to the second, converted afresh.
COleDateTime SystemNow() {
    // Through the parser's own conversion, which serialises the C library's zone data the way
    // the race detector sees.
    // clock_gettime, as the clock reads it: time() may lag it by a tick at a change of second.
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    std::tm tm{};
    vantrell::ToLocalTime(ts.tv_sec, tm);
    return COleDateTime(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                        tm.tm_sec);
}

// With the real clock every thread keeps its own reading of the current second.
TEST(ParseThreads, RealClockFromEightThreads) {
    vantrell::Clock::UseReal();
    std::vector<int> wrong(kThreads, 0);
    std::latch start(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            for (int i = 0; i < 300; ++i) {
                const COleDateTime before = SystemNow();
                CNaturalDateTime today;
                const BOOL parsed = today.ParseDateTime("today", VAR_DATEVALUEONLY, 0);
                CNaturalDateTime now;
                now.ParseDateTime("now", 0, 0);
                const COleDateTime after = SystemNow();
                const bool ok = parsed && today >= before && today <= after && now.IsValid() &&
                                now >= before && now <= after;
                wrong[static_cast<std::size_t>(t)] += ok ? 0 : 1;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(wrong[static_cast<std::size_t>(t)], 0) << "thread " << t;
}

}  // namespace

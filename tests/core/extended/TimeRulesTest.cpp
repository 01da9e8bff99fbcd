// The extended grammar's clock-time rules (time words, parts of the day, quarter and half,
// hours from a time, a date with a time, ISO 8601 with a zone) and its calendar edges, worked
// out by hand at several reference moments, in every mode and under every hour rule where the
// hour rule could matter.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <string>

#include "core/ExtendedGrammar.h"
#include "core/PhraseParser.h"
#include "core/RuleNames.h"
#include "platform/datetime/Clock.h"
#include "tests/core/extended/ExtendedProbe.h"
#include "tests/core/grammar/PhraseTable.h"

namespace vantrell::test {
namespace {

constexpr const char* kWednesday = "2002-12-18 10:00:00";

// A Wednesday in December; the last minute of January in a leap year; a leap day; New Year's
// midnight; a Sunday; a holiday and the day after it; the ends of the years the parser allows.
constexpr const char* kMoments[] = {
    kWednesday,
    "2004-01-31 23:59:00",
    "2004-02-29 12:00:00",
    "2003-01-01 00:00:00",
    "2002-12-22 18:30:00",
    "2002-12-25 08:00:00",
    "2002-12-26 21:00:00",
    "9999-12-31 23:00:00",
    "0100-01-01 01:00:00",
};

// Each phrase answers as the exact-grammar phrase it means, at every moment, in every mode,
// under every hour rule.
void ExpectSameAsSeed(std::span<const Same> pairs) {
    for (const int hourRule : {0, 1, 2, 3}) {
        for (const char* now : kMoments) {
            for (const DWORD flags : kModes) {
                for (const Same& p : pairs) {
                    EXPECT_EQ(Read(now, p.extended, flags, {core::Grammar::Extended, hourRule}),
                              Read(now, p.seed, flags, {core::Grammar::Seed, hourRule}))
                        << '"' << p.extended << "\" at " << now << " in mode " << flags
                        << ", hour rule " << hourRule;
                }
            }
        }
    }
}

TEST(TimeRules, AQuarterOrAHalfCountsMinutesToAnHourThatClosesTheTime) {
    for (const DWORD flags : kModes) {
        for (const char* phrase :
             {"quarter of an hour ago", "a quarter of an hour from now", "half of an hour ago",
              "half past 7 in 3 days", "quarter past 3 in 2 weeks", "quarter to 3 in 1 year"})
            EXPECT_EQ(Read(kWednesday, phrase, flags), "unrecognized") << phrase;
    }
    const Reading cases[] = {
        {kWednesday, "quarter to 3 on tomorrow", kBoth, "2002-12-19 14:45:00"},
        {kWednesday, "quarter past noon on friday", kBoth, "2002-12-20 12:15:00"},
        {kWednesday, "quarter to 9 tonight", kBoth, "2002-12-18 20:45:00"},
        {kWednesday, "10 minutes to 5 on friday", kBoth, "2002-12-20 16:50:00"},
        {kWednesday, "10 minutes before noon on christmas", kBoth, "2002-12-25 11:50:00"},
        {kWednesday, "ten to five on friday", kTime, "1899-12-30 16:50:00"},
        {kWednesday, "tonight at quarter to 9", kBoth, "2002-12-18 20:45:00"},
    };
    ExpectReadings(cases);
    EXPECT_EQ(Read(kWednesday, "20 minutes till half past 7", kTime),
              Read(kWednesday, "20 minutes till half past 7", kTime, {core::Grammar::Seed}));
}

TEST(TimeRules, QuarterHalfToOfPastAndBeforeReadAsTheExactOffsets) {
    const Same pairs[] = {
        {"quarter till 3", "15 till 3"},
        {"quarter after 3", "15 after 3"},
        {"a quarter of 5", "15 till 5"},
        {"quarter before 3", "15 minutes till 3"},
        {"a quarter before noon", "15 minutes till noon"},
        {"half past twelve", "half past 12"},
        {"a half past 3", "half past 3"},
        {"quarter to noon", "15 till noon"},
        {"quarter past midnight", "15 past midnight"},
        {"quarter to midnight", "15 till midnight"},
        {"10 minutes to 5", "10 minutes till 5"},
        {"10 minutes of 5", "10 minutes till 5"},
        {"10 of 5", "10 till 5"},
        {"twenty to five", "20 till 5"},
        {"1 minute to 3", "1 minutes till 3"},
        {"58 to 5", "58 till 5"},
        {"58 minutes before 5", "58 minutes till 5"},
        // The exact grammar's range of minutes, refusals included.
        {"59 minutes to 5", "59 minutes till 5"},
        {"0 minutes before 5", "0 minutes till 5"},
    };
    ExpectSameAsSeed(pairs);
}

// A clock written short reads as the standard notation it stands for: a designator of one
// letter, the hour and minutes run together before a designator, the military way.
TEST(TimeRules, AClockWrittenShortReadsAsItsStandardNotation) {
    const Same pairs[] = {
        {"11p", "11 pm"},
        {"6a", "6 am"},
        {"12a", "12 am"},
        {"12p", "12 pm"},
        {"11:30p", "11:30 pm"},
        {"730am", "7:30 am"},
        {"0730 p.m.", "07:30 p.m."},
        {"1130pm", "11:30 pm"},
        {"0600h", "06:00"},
        {"2359h", "23:59"},
        {"13:00h", "13:00"},
        {"0600 hours", "06:00"},
        {"06:00 hours", "06:00"},
    };
    ExpectSameAsSeed(pairs);
    // Inside a phrase of other rules, as the clock written out.
    const Same inside[] = {
        {"tomorrow 5p", "tomorrow 5pm"},
        {"6a on friday", "6am on friday"},
        {"quarter past 11p", "quarter past 11 pm"},
        {"christmas at 0730am", "christmas at 7:30am"},
        {"10 till 5p", "10 till 5pm"},
    };
    for (const char* now : kMoments) {
        for (const DWORD flags : kModes) {
            for (const Same& p : inside) {
                EXPECT_EQ(Read(now, p.extended, flags), Read(now, p.seed, flags))
                    << '"' << p.extended << "\" at " << now << " in mode " << flags;
            }
        }
    }
    // No clock: an hour past 12 or 23, minutes past 59, a count of hours that may be one.
    for (const char* phrase : {"13p", "0a", "1330pm", "0030am", "760am", "2400h", "0660h", "100h",
                               "1300 hours", "1:30 hours", "11 p", "1p1", "-5p", "5 p.m.m"}) {
        for (const DWORD flags : kModes)
            EXPECT_EQ(Read(kWednesday, phrase, flags), "unrecognized") << phrase;
    }
}

// After a part of the day an hour 1 to 11 takes that part's half of the day under every hour
// rule, also when the time counts minutes to or past the hour.
TEST(TimeRules, APartOfTheDaySetsTheHalfOfTheDayOfItsHour) {
    const Reading cases[] = {
        {kWednesday, "tonight at half past 8", kBoth, "2002-12-18 20:30:00"},
        {kWednesday, "tonight at quarter to 9", kBoth, "2002-12-18 20:45:00"},
        {kWednesday, "tonight at 20 till 9", kBoth, "2002-12-18 20:40:00"},
        {kWednesday, "tonight at 10 till 1", kBoth, "2002-12-18 12:50:00"},
        {kWednesday, "8:30 tonight", kBoth, "2002-12-18 20:30:00"},
        // A clock time in front of a date with a part of the day goes with both.
        {kWednesday, "8:00 tomorrow morning", kBoth, "2002-12-19 08:00:00"},
        {kWednesday, "7:30 tomorrow evening", kBoth, "2002-12-19 19:30:00"},
        {kWednesday, "2:30pm friday afternoon", kBoth, "2002-12-20 14:30:00"},
        {kWednesday, "7:30 tomorrow evening", kDate, "2002-12-19 00:00:00"},
        {kWednesday, "tomorrow evening at 25 past 6", kTime, "1899-12-30 18:25:00"},
        {kWednesday, "tomorrow morning at 10 till 1", kBoth, "2002-12-19 00:50:00"},
        {kWednesday, "tomorrow morning at half past 5", kBoth, "2002-12-19 05:30:00"},
        // The hour in words is the hour as typed too.
        {kWednesday, "a quarter to three on tomorrow morning", kBoth, "2002-12-19 02:45:00"},
        {kWednesday, "ten till five on tomorrow morning", kBoth, "2002-12-19 04:50:00"},
        {kWednesday, "twenty to five on friday evening", kBoth, "2002-12-20 16:40:00"},
        {kWednesday, "half past eight tonight", kBoth, "2002-12-18 20:30:00"},
        {kWednesday, "this morning at 5", kBoth, "2002-12-18 05:00:00"},
        {kWednesday, "this afternoon at 1:15", kBoth, "2002-12-18 13:15:00"},
        {kWednesday, "tonight at 7:30", kBoth, "2002-12-18 19:30:00"},
        {kWednesday, "tonight at 15", kBoth, "2002-12-18 15:00:00"},
        {kWednesday, "tomorrow morning at 9pm", kBoth, "2002-12-19 21:00:00"},
        // Noon borders the morning and the afternoon; otherwise noon or midnight as the hour of
        // the offset is twelve, which no part of the day settles.
        {kWednesday, "tomorrow morning at 10 till noon", kBoth, "2002-12-19 11:50:00"},
        {kWednesday, "this afternoon at quarter past noon", kBoth, "2002-12-18 12:15:00"},
        {kWednesday, "this morning at noon", kBoth, "unrecognized"},
        {kWednesday, "tonight at 10 till noon", kBoth, "unrecognized"},
        {kWednesday, "this morning at quarter past midnight", kBoth, "unrecognized"},
    };
    for (const int hourRule : {0, 1, 2, 3})
        ExpectReadings(cases, {core::Grammar::Extended, hourRule});
}

// The date of a pair is read by the whole pipeline in date mode, standard notations included;
// the result is that day at the time's clock, the day alone in date mode, the time alone in
// time mode.
TEST(TimeRules, ADateWithATimeInEveryShape) {
    const Reading cases[] = {
        {kWednesday, "2002-12-25 at 3pm", kBoth, "2002-12-25 15:00:00"},
        {kWednesday, "2002-12-25 at 3pm", kDate, "2002-12-25 00:00:00"},
        {kWednesday, "2002-12-25 at 3pm", kTime, "1899-12-30 15:00:00"},
        {kWednesday, "2002-12-25 at noon", kBoth, "2002-12-25 12:00:00"},
        {kWednesday, "2002-12-25 noon", kBoth, "2002-12-25 12:00:00"},
        // Rewritten first, then read as a pair.
        {kWednesday, "2002-12-25 at noon.", kBoth, "2002-12-25 12:00:00"},
        {kWednesday, "2002-12-25, at 12 noon", kBoth, "2002-12-25 12:00:00"},
        {kWednesday, "3pm on 2002-12-25", kBoth, "2002-12-25 15:00:00"},
        {kWednesday, "12/25/02 at 3pm", kBoth, "2002-12-25 15:00:00"},
        {kWednesday, "3pm 12/25", kBoth, "2002-12-25 15:00:00"},
        {kWednesday, "december 25th 3pm", kBoth, "2002-12-25 15:00:00"},
        {kWednesday, "the 25th at 3pm", kBoth, "2002-12-25 15:00:00"},
        {kWednesday, "end of next month 5pm", kBoth, "2003-01-31 17:00:00"},
        {kWednesday, "last monday in may at 9am", kBoth, "2003-05-26 09:00:00"},
        {kWednesday, "1 sunday in january at noon", kBoth, "2003-01-05 12:00:00"},
        {kWednesday, "2pm on 1 monday of june", kBoth, "2003-06-02 14:00:00"},
        {kWednesday, "valentines day 7pm", kDate, "2003-02-14 00:00:00"},
        {kWednesday, "in a week at noon", kBoth, "2002-12-25 12:00:00"},
        // The time goes with the whole offset, month offsets (which give midnight) included.
        {kWednesday, "a month from now at noon", kBoth, "2003-01-18 12:00:00"},
        {kWednesday, "6 months from now at 9am", kBoth, "2003-06-18 09:00:00"},
        {kWednesday, "2 months after christmas at noon", kBoth, "2003-02-25 12:00:00"},
        {kWednesday, "a week from tomorrow at noon", kBoth, "2002-12-26 12:00:00"},
        {kWednesday, "3 days after christmas at noon", kDate, "2002-12-28 00:00:00"},
        {kWednesday, "tomorrow, 3pm", kBoth, "2002-12-19 15:00:00"},
        {kWednesday, "tomorrow,3pm", kBoth, "2002-12-19 15:00:00"},
        {kWednesday, "3:30 friday", kTime, "1899-12-30 03:30:00"},
        {kWednesday, "tomorrow at 12 midnight", kBoth, "2002-12-19 00:00:00"},
        {"2004-02-28 22:00:00", "tomorrow at 7:15am", kBoth, "2004-02-29 07:15:00"},
        {"2002-12-31 23:59:00", "noon tomorrow", kBoth, "2003-01-01 12:00:00"},
        {"2002-12-22 18:30:00", "3pm sunday", kBoth, "2002-12-29 15:00:00"},
        // Without AT or ON a bare number is no time, and a one-letter code no date.
        {kWednesday, "friday 7", kBoth, "unrecognized"},
        {kWednesday, "tomorrow 1530", kBoth, "unrecognized"},
        {kWednesday, "x noon", kBoth, "unrecognized"},
        {kWednesday, "noon x", kDate, "unrecognized"},
        {kWednesday, "e 5pm", kTime, "unrecognized"},
        {kWednesday, "noon on t", kBoth, "2002-12-18 12:00:00"},
        // One date and one time: a second AT or ON is one too many.
        {kWednesday, "tomorrow at 3pm on friday", kBoth, "unrecognized"},
        {kWednesday, "3pm on friday at 4pm", kBoth, "unrecognized"},
        // A result outside the years the parser allows is none; the first and last days of
        // those years take a time like any other.
        {"9999-12-31 23:00:00", "tomorrow at noon", kBoth, "unrecognized"},
        {"9999-12-30 10:00:00", "tomorrow at 11:59pm", kBoth, "9999-12-31 23:59:00"},
        {"9999-12-30 10:00:00", "11:59pm tomorrow", kTime, "1899-12-30 23:59:00"},
        {"0100-01-02 10:00:00", "yesterday at 1am", kBoth, "0100-01-01 01:00:00"},
        {"0100-01-02 10:00:00", "1am yesterday", kDate, "0100-01-01 00:00:00"},
    };
    ExpectReadings(cases);
}

// Sets TZ for as long as it lives, and has it as it was afterwards.
class ScopedZone {
public:
    explicit ScopedZone(const char* zone) {
        const char* was = std::getenv("TZ");
        if (was)
            m_was = was;
        setenv("TZ", zone, 1);
    }
    ~ScopedZone() {
        if (m_was)
            setenv("TZ", m_was->c_str(), 1);
        else
            unsetenv("TZ");
    }
    ScopedZone(const ScopedZone&) = delete;
    ScopedZone& operator=(const ScopedZone&) = delete;

private:
    std::optional<std::string> m_was;
};

struct Zoned {
    const char* zone;
    const char* phrase;
    DWORD flags;
    const char* expected;
};

// A time with Z or an offset is the instant it names, shown in the machine's zone; one without
// is local time as written, in every zone.
TEST(TimeRules, Iso8601InstantsAreShownInTheMachinesZone) {
    for (const char* file : {"America/New_York", "Asia/Kolkata", "UTC"}) {
        if (!std::filesystem::exists(std::filesystem::path("/usr/share/zoneinfo") / file))
            GTEST_SKIP() << "no zone rules for " << file;
    }
    const Zoned cases[] = {
        // New York in 2002: summer time from 07:00Z on 7 April to 06:00Z on 27 October.
        {"America/New_York", "2002-04-07T06:59:00Z", kBoth, "2002-04-07 01:59:00"},
        {"America/New_York", "2002-04-07T07:00:00Z", kBoth, "2002-04-07 03:00:00"},
        {"America/New_York", "2002-10-27T05:30:00Z", kBoth, "2002-10-27 01:30:00"},
        {"America/New_York", "2002-10-27T06:30:00Z", kBoth, "2002-10-27 01:30:00"},
        {"America/New_York", "2002-07-04T12:00:00-07:00", kBoth, "2002-07-04 15:00:00"},
        {"America/New_York", "2003-01-01 03:00Z", kBoth, "2002-12-31 22:00:00"},
        {"America/New_York", "2003-01-01T03:00:00Z", kDate, "2002-12-31 00:00:00"},
        {"America/New_York", "2002-04-07 02:30", kBoth, "2002-04-07 02:30:00"},
        // Kolkata: 05:30 ahead all year.
        {"Asia/Kolkata", "2002-03-14T14:30:00Z", kBoth, "2002-03-14 20:00:00"},
        {"Asia/Kolkata", "2002-03-14T20:00:00Z", kBoth, "2002-03-15 01:30:00"},
        {"Asia/Kolkata", "2002-03-14T14:30:00+05:30", kBoth, "2002-03-14 14:30:00"},
        {"Asia/Kolkata", "2002-03-14T14:30-0800", kBoth, "2002-03-15 04:00:00"},
        {"Asia/Kolkata", "2002-03-14T14:30:00", kBoth, "2002-03-14 14:30:00"},
        {"UTC", "2002-03-14T14:30:00+05:30", kBoth, "2002-03-14 09:00:00"},
        {"UTC", "2002-03-14T23:30:00-01:00", kBoth, "2002-03-15 00:30:00"},
        {"UTC", "2002-03-14T23:30:00-01:00", kTime, "1899-12-30 00:30:00"},
        {"UTC", "2002-03-14 14:30:45", kBoth, "2002-03-14 14:30:45"},
        {"UTC", "2002-03-14T14:30:60Z", kBoth, "unrecognized"},
        {"UTC", "2002-03-14T14", kBoth, "unrecognized"},
    };
    for (const Zoned& c : cases) {
        const ScopedZone zone(c.zone);
        EXPECT_EQ(Read(kWednesday, c.phrase, c.flags), c.expected)
            << '"' << c.phrase << "\" in " << c.zone << " in mode " << c.flags;
    }
}

// What the command-line tool prints, in its default format or as ISO 8601, reads back as the
// same value.
TEST(TimeRules, AnAnswerPrintedReadsBackAsItself) {
    const char* const phrases[] = {
        "tomorrow at 3pm", "end of next month", "tonight", "2002-03-14T14:30:00+05:30", "noon",
        "christmas"};
    for (const char* zone : {"America/New_York", "UTC"}) {
        const ScopedZone scoped(zone);
        for (const char* phrase : phrases) {
            const std::string answer = Read(kWednesday, phrase, kBoth);
            ASSERT_NE(answer, "unrecognized") << phrase;
            EXPECT_EQ(Read(kWednesday, answer, kBoth), answer) << phrase;
            std::string iso = answer;
            iso[10] = 'T';
            EXPECT_EQ(Read(kWednesday, iso, kBoth), answer) << phrase;
        }
    }
}

// The day of what the date reads in date mode, at the clock of what the time reads in time mode,
// each read alone by the whole pipeline.
std::string Combined(const char* now, const char* date, const char* time, DWORD flags,
                     int hourRule) {
    const Probe alone{core::Grammar::Extended, hourRule};
    const std::string day = Read(now, date, kDate, alone);
    const std::string clock = Read(now, time, kTime, alone);
    if (flags == kDate)
        return day.substr(0, 10) + " 00:00:00";
    if (flags == kTime)
        return clock;
    return day.substr(0, 10) + clock.substr(10);
}

TEST(TimeRules, ADateWithATimeIsTheDatesDayAtTheTimesClock) {
    // Not "3 days from now" nor "5 oclock": the exact grammar reads "14:30 3 days from now" as
    // 14 days from now, and "12/25/2002 at 5 oclock" as 12 o'clock, and those answers stand.
    const char* const dates[] = {
        "tomorrow",           "next friday",          "christmas",  "12/25/2002",
        "last monday",        "easter 2005",          "2002-12-25", "december 25",
        "day after tomorrow", "day before yesterday", "the 14th"};
    // Each shows it is a time, as a time next to a date without AT or ON must.
    const char* const times[] = {"3pm", "noon", "midnight", "7:45", "14:30", "11:15 am", "12 noon"};
    for (const char* now : {kWednesday, "2004-02-28 23:59:00", "2002-12-22 18:30:00"}) {
        for (const int hourRule : {0, 3}) {
            for (const DWORD flags : kModes) {
                for (const char* date : dates) {
                    for (const char* time : times) {
                        const std::string expected = Combined(now, date, time, flags, hourRule);
                        const std::string d = date, t = time;
                        for (const std::string& text :
                             {d + " at " + t, t + " on " + d, d + " " + t, t + " " + d}) {
                            EXPECT_EQ(Read(now, text, flags, {core::Grammar::Extended, hourRule}),
                                      expected)
                                << '"' << text << "\" at " << now << " in mode " << flags
                                << ", hour rule " << hourRule;
                        }
                    }
                }
            }
        }
    }
}

// The exact grammar's minutes before or after an hour, and its half past, read their hour in
// time mode: a date with the hour ("7 on friday") would leave only its clock, on the zero date.
// The offset is the time of the pair instead, and the date goes with the whole of it.
TEST(TimeRules, AnOffsetFromAnHourWithADateIsThatDayAtTheOffset) {
    const char* const dates[] = {"friday", "tomorrow", "christmas", "next monday"};
    const char* const times[] = {"half past 7", "10 till 5", "15 after 8", "20 past 11",
                                 "half past noon"};
    for (const char* now : {kWednesday, "2004-02-28 23:59:00", "2002-12-22 18:30:00"}) {
        for (const int hourRule : {0, 1, 3}) {
            for (const DWORD flags : kModes) {
                for (const char* date : dates) {
                    for (const char* time : times) {
                        const std::string text = std::string(time) + " on " + date;
                        EXPECT_EQ(Read(now, text, flags, {core::Grammar::Extended, hourRule}),
                                  Combined(now, date, time, flags, hourRule))
                            << '"' << text << "\" at " << now << " in mode " << flags
                            << ", hour rule " << hourRule;
                    }
                }
            }
        }
    }
    const Reading byDefault[] = {
        {kWednesday, "half past 7 on friday", kBoth, "2002-12-20 07:30:00"},
        {kWednesday, "10 till 5 on tomorrow", kBoth, "2002-12-19 16:50:00"},
    };
    ExpectReadings(byDefault);
    // After a part of the day the hour takes that part's half of the day, whatever the rule.
    const Reading cases[] = {
        {kWednesday, "half past 8 tonight", kBoth, "2002-12-18 20:30:00"},
        {kWednesday, "half past 8 tonight", kDate, "2002-12-18 00:00:00"},
        {kWednesday, "half past 8 tonight", kTime, "1899-12-30 20:30:00"},
        {kWednesday, "20 till 9 tonight", kBoth, "2002-12-18 20:40:00"},
        {kWednesday, "10 till 11 tomorrow morning", kBoth, "2002-12-19 10:50:00"},
        {kWednesday, "half past 5 friday evening", kBoth, "2002-12-20 17:30:00"},
        {"2002-12-31 23:59:00", "15 after 8 tomorrow night", kBoth, "2003-01-01 20:15:00"},
    };
    for (const int hourRule : {0, 1, 2, 3})
        ExpectReadings(cases, {core::Grammar::Extended, hourRule});
}

// The hour of minutes before or after a time, and of half past, may carry A.M. or P.M. as the
// standard notation writes it; the designator settles the half of the day under every hour
// rule, and the exact grammar's range of minutes still holds.
TEST(TimeRules, AnOffsetFromAnHourWithAOrPmIsThatClockMoved) {
    const Reading cases[] = {
        {kWednesday, "half past 7 pm", kBoth, "1899-12-30 19:30:00"},
        {kWednesday, "half past 7 p.m.", kBoth, "1899-12-30 19:30:00"},
        {kWednesday, "10 till 5pm", kBoth, "1899-12-30 16:50:00"},
        {kWednesday, "quarter to 3pm", kTime, "1899-12-30 14:45:00"},
        {kWednesday, "10 after 5 pm", kBoth, "1899-12-30 17:10:00"},
        {kWednesday, "10 minutes to 5 pm", kBoth, "1899-12-30 16:50:00"},
        {kWednesday, "a quarter of 9 a.m.", kTime, "1899-12-30 08:45:00"},
        {kWednesday, "quarter past 11 am", kBoth, "1899-12-30 11:15:00"},
        {kWednesday, "20 minutes till 7:30 pm", kTime, "1899-12-30 19:10:00"},
        {kWednesday, "10 till 12 pm", kBoth, "1899-12-30 11:50:00"},
        {kWednesday, "10 till 12 am", kBoth, "1899-12-29 23:50:00"},
        {kWednesday, "10 till half past 7 pm", kBoth, "1899-12-30 19:20:00"},
        {kWednesday, "half past 7 pm", kDate, "unrecognized"},
        // With a date, that day at the offset.
        {kWednesday, "10 till 5pm on friday", kBoth, "2002-12-20 16:50:00"},
        {kWednesday, "half past 7pm tomorrow", kBoth, "2002-12-19 19:30:00"},
        {kWednesday, "tomorrow at half past 7 pm", kBoth, "2002-12-19 19:30:00"},
        {kWednesday, "10 to 5 pm on friday", kBoth, "2002-12-20 16:50:00"},
        {kWednesday, "half past 7 pm tomorrow", kBoth, "2002-12-19 19:30:00"},
        {kWednesday, "christmas quarter past 11 am", kBoth, "2002-12-25 11:15:00"},
        {kWednesday, "friday, 10 till 5 p.m.", kBoth, "2002-12-20 16:50:00"},
        {kWednesday, "half past 7 pm tomorrow", kDate, "2002-12-19 00:00:00"},
        {kWednesday, "tomorrow at quarter to 3pm", kBoth, "2002-12-19 14:45:00"},
        {kWednesday, "tomorrow at quarter to 3pm", kDate, "2002-12-19 00:00:00"},
        // The minutes the exact grammar refuses, and designators on no clock time.
        {kWednesday, "59 till 5pm", kBoth, "unrecognized"},
        {kWednesday, "0 after 5 pm", kTime, "unrecognized"},
        {kWednesday, "10 till pm", kBoth, "unrecognized"},
        {kWednesday, "10 till 5pm tomorrow pm", kBoth, "unrecognized"},
    };
    for (const int hourRule : {0, 1, 2, 3})
        ExpectReadings(cases, {core::Grammar::Extended, hourRule});
}

// Phrases that several rules read in turn (fillers, counts in words, quarters, offsets from a
// time, parts of the day, a date with a time) are read whole, and the hour of a time linked to
// a date with a part of the day takes that part's half of the day with its minutes.
TEST(TimeRules, PhrasesOfSeveralRulesAreReadWhole) {
    const Reading cases[] = {
        {kWednesday, "2 hours after half past 8 tomorrow night", kBoth, "2002-12-19 22:30:00"},
        {kWednesday, "2 hours after half past 8 tomorrow night", kTime, "1899-12-30 22:30:00"},
        {kWednesday, "an hour before quarter to 9 tomorrow night", kBoth, "2002-12-19 19:45:00"},
        {kWednesday, "2 hours after ten till five tomorrow night", kBoth, "2002-12-19 18:50:00"},
        {kWednesday, "three hours before fifteen after eight tomorrow night", kBoth,
         "2002-12-19 17:15:00"},
        // Numeric dates, which the exact grammar's arithmetic cuts at their hyphens first.
        {kWednesday, "about 2 hours after half past 11 a.m. on 2002-12-25", kBoth,
         "2002-12-25 13:30:00"},
        {kWednesday, "an hour before 20 till 9 on 12-25-2002", kBoth, "2002-12-25 07:40:00"},
        {kWednesday, "on the 2 hours after 20 till 9 on 12-25-2002", kTime, "1899-12-30 10:40:00"},
        {kWednesday, "three hours before 20 till 9 tonight", kBoth, "2002-12-18 17:40:00"},
        {kWednesday, "2 hours before half past 8 on the day after tomorrow", kBoth,
         "2002-12-20 06:30:00"},
        {kWednesday, "around 3 hours after quarter past 5 on next fri", kBoth,
         "2002-12-20 20:15:00"},
        {kWednesday, "20 past 7 on friday evening", kBoth, "2002-12-20 19:20:00"},
        {kWednesday, "20 past 7 on friday evening", kDate, "2002-12-20 00:00:00"},
        {kWednesday, "20 past 7 on friday evening", kTime, "1899-12-30 19:20:00"},
        {kWednesday, "about twenty past seven on friday evening", kBoth, "2002-12-20 19:20:00"},
        {kWednesday, "10 till 5 on friday afternoon", kBoth, "2002-12-20 16:50:00"},
        {kWednesday, "7 on friday evening", kBoth, "2002-12-20 19:00:00"},
        {kWednesday, "10 till noon tomorrow morning", kBoth, "2002-12-19 11:50:00"},
        {kWednesday, "on christmas eve at ten minutes to midnight.", kBoth, "2002-12-24 23:50:00"},
        {kWednesday, "next fri @ quarter to 3pm", kBoth, "2002-12-20 14:45:00"},
        {kWednesday, "on the 14th of march at a quarter past 11 am", kBoth, "2002-03-14 11:15:00"},
        {"2004-02-28 21:00:00", "an hour before half past 8 tomorrow night", kBoth,
         "2004-02-29 19:30:00"},
    };
    ExpectReadings(cases);
}

std::string Clock(const char* day, int hour) {
    char text[24];
    std::snprintf(text, sizeof text, "%s %02d:00:00", day, hour);
    return text;
}

TEST(TimeRules, HoursBeforeOrAfterATimeMoveItByWholeHours) {
    for (int n = 1; n <= 23; ++n) {
        const std::string count = std::to_string(n);
        const std::string before =
            n <= 12 ? Clock("1899-12-30", 12 - n) : Clock("1899-12-29", 36 - n);
        for (const DWORD flags : {kBoth, kTime}) {
            EXPECT_EQ(Read(kWednesday, count + " hours after midnight", flags),
                      Clock("1899-12-30", n))
                << n;
            EXPECT_EQ(Read(kWednesday, count + " hours before noon", flags), before) << n;
        }
        EXPECT_EQ(Read(kWednesday, count + " hours after midnight", kDate), "unrecognized") << n;
    }
    const Reading cases[] = {
        {kWednesday, "0 hours after noon", kBoth, "unrecognized"},
        {kWednesday, "24 hours before noon", kTime, "unrecognized"},
        {kWednesday, "an hour before midnight", kBoth, "1899-12-29 23:00:00"},
        // A time read with its day keeps the day where the mode has days.
        {kWednesday, "2 hours after 3pm tomorrow", kBoth, "2002-12-19 17:00:00"},
        {kWednesday, "2 hours after 3pm tomorrow", kTime, "1899-12-30 17:00:00"},
        {kWednesday, "3 hours after tonight", kBoth, "2002-12-18 23:00:00"},
        {kWednesday, "an hour before tomorrow at noon", kBoth, "2002-12-19 11:00:00"},
        {"2002-12-31 22:00:00", "3 hours after now", kBoth, "2003-01-01 01:00:00"},
        // A day alone is no time.
        {kWednesday, "2 hours after christmas", kBoth, "unrecognized"},
    };
    ExpectReadings(cases);
}

struct Part {
    const char* word;
    int hour;
};

constexpr Part kParts[] = {{"morning", 9}, {"afternoon", 15}, {"evening", 19}, {"night", 20}};

// After a date phrase a part of the day is that date's day at its hour; in date mode the date
// as the phrase alone gives it, in time mode the hour alone.
TEST(TimeRules, APartOfTheDayAfterADatePhrase) {
    const char* const dates[] = {"tomorrow",   "friday",   "christmas", "next monday",
                                 "12/25/2002", "the 14th", "in 3 days", "yesterday"};
    for (const char* now : {kWednesday, "2004-02-29 23:30:00", "2003-01-01 00:00:00"}) {
        for (const char* date : dates) {
            const std::string day = Read(now, date, kDate);
            ASSERT_NE(day, "unrecognized") << date;
            for (const Part& part : kParts) {
                const std::string text = std::string(date) + " " + part.word;
                EXPECT_EQ(Read(now, text, kBoth), Clock(day.substr(0, 10).c_str(), part.hour))
                    << '"' << text << "\" at " << now;
                EXPECT_EQ(Read(now, text, kDate), day) << '"' << text << "\" at " << now;
                EXPECT_EQ(Read(now, text, kTime), Clock("1899-12-30", part.hour))
                    << '"' << text << "\" at " << now;
            }
        }
    }
}

// "IN THE MORNING" after an hour makes it A.M., after a day that day's morning.
TEST(TimeRules, AnHourOrADayInThePartOfTheDay) {
    const char* thursday = "2011-02-24 00:00:00";
    const Reading cases[] = {
        {thursday, "6 in the morning", kTime, "1899-12-30 06:00:00"},
        {thursday, "4 in the afternoon", kBoth, "1899-12-30 16:00:00"},
        {thursday, "9:45 in the evening", kTime, "1899-12-30 21:45:00"},
        {thursday, "at 11 in the morning", kTime, "1899-12-30 11:00:00"},
        {thursday, "monday 6 in the morning", kBoth, "2011-02-28 06:00:00"},
        {thursday, "monday 9 in the evening", kDate, "2011-02-28 00:00:00"},
        {thursday, "tomorrow at 4 in the afternoon", kBoth, "2011-02-25 16:00:00"},
        {thursday, "friday in the evening", kBoth, "2011-02-25 19:00:00"},
        {thursday, "tomorrow in the morning", kTime, "1899-12-30 09:00:00"},
        // Which morning, or which half of the day, is not told.
        {thursday, "in the morning", kBoth, "unrecognized"},
        {thursday, "12 in the morning", kBoth, "unrecognized"},
        {thursday, "12 in the afternoon", kBoth, "unrecognized"},
        {thursday, "13 in the evening", kBoth, "unrecognized"},
        {thursday, "6:60 in the morning", kBoth, "unrecognized"},
        {thursday, "6 in the night", kBoth, "unrecognized"},
    };
    ExpectReadings(cases);
}

// Seconds move the present as the exact grammar's minutes do; MID-NIGHT is MIDNIGHT.
TEST(TimeRules, SecondsFromNowAndMidNight) {
    const Reading cases[] = {
        {"2002-12-18 12:00:00", "in 5 seconds", kTime, "2002-12-18 12:00:05"},
        {"2002-12-18 12:00:00", "4 seconds from now", kBoth, "2002-12-18 12:00:04"},
        {"2002-12-18 12:00:00", "90 seconds hence", kBoth, "2002-12-18 12:01:30"},
        {"2003-01-01 00:00:00", "30 seconds ago", kBoth, "2002-12-31 23:59:30"},
        {"2002-12-18 12:00:00", "in 5 seconds", kDate, "unrecognized"},
        {"2002-12-18 12:00:00", "5 seconds before", kBoth, "unrecognized"},
        {"2002-12-18 12:00:00", "in five seconds from now", kBoth, "unrecognized"},
        {"9999-12-31 23:00:00", "in 999999999 seconds", kBoth, "invalid"},
        {"2002-12-18 12:00:00", "mid-night", kTime, "1899-12-30 00:00:00"},
        {"2002-12-18 12:00:00", "tomorrow at mid-night", kBoth, "2002-12-19 00:00:00"},
    };
    ExpectReadings(cases);
}

TEST(TimeRules, APartOfTheDayAlone) {
    const Reading cases[] = {
        {"2004-02-29 23:30:00", "this morning", kBoth, "2004-02-29 09:00:00"},
        {"2004-02-29 23:30:00", "this afternoon", kBoth, "2004-02-29 15:00:00"},
        {"2004-02-29 23:30:00", "this evening", kTime, "1899-12-30 19:00:00"},
        {"2004-02-29 23:30:00", "tonight", kBoth, "2004-02-29 20:00:00"},
        {"2004-02-29 23:30:00", "tonight", kDate, "2004-02-29 23:30:00"},
        {"2004-02-29 23:30:00", "tonight", kTime, "1899-12-30 20:00:00"},
        {"2003-01-01 00:00:00", "last night", kBoth, "2002-12-31 20:00:00"},
        {"2003-01-01 00:00:00", "last night", kDate, "2002-12-31 00:00:00"},
        {"2003-01-01 00:00:00", "new years eve night", kBoth, "2003-12-31 20:00:00"},
        {"0100-01-01 01:00:00", "this morning", kBoth, "0100-01-01 09:00:00"},
        {"0100-01-01 01:00:00", "last night", kBoth, "unrecognized"},
        // Which part of which day these mean, people do not agree on.
        {kWednesday, "morning", kBoth, "unrecognized"},
        {kWednesday, "this night", kBoth, "unrecognized"},
        {kWednesday, "tomorrow tonight", kBoth, "unrecognized"},
    };
    ExpectReadings(cases);
}

// Month, year and week edges at midnight, the neighbouring calendar months and weeks from
// Sunday to Saturday, at the edges of months, years and the range.
TEST(TimeRules, EdgesAtTheEdgesOfTheCalendar) {
    const Reading cases[] = {
        // Saturday 31 January of a leap year, a minute before midnight.
        {"2004-01-31 23:59:00", "end of next month", kBoth, "2004-02-29 00:00:00"},
        {"2004-01-31 23:59:00", "end of last month", kDate, "2003-12-31 00:00:00"},
        {"2004-01-31 23:59:00", "start of next month", kBoth, "2004-02-01 00:00:00"},
        {"2004-01-31 23:59:00", "end of this week", kBoth, "2004-01-31 00:00:00"},
        {"2004-01-31 23:59:00", "start of this week", kBoth, "2004-01-25 00:00:00"},
        {"2004-01-31 23:59:00", "start of next week", kBoth, "2004-02-01 00:00:00"},
        {"2004-01-31 23:59:00", "end of last week", kBoth, "2004-01-24 00:00:00"},
        {"2004-01-31 23:59:00", "last day of february", kBoth, "2004-02-29 00:00:00"},
        {"2004-01-31 23:59:00", "first of january", kBoth, "2005-01-01 00:00:00"},
        // Sunday 29 February: the week starts today.
        {"2004-02-29 12:00:00", "start of the week", kBoth, "2004-02-29 00:00:00"},
        {"2004-02-29 12:00:00", "end of the week", kBoth, "2004-03-06 00:00:00"},
        {"2004-02-29 12:00:00", "end of next month", kBoth, "2004-03-31 00:00:00"},
        // New Year's midnight, a Wednesday.
        {"2003-01-01 00:00:00", "end of last month", kBoth, "2002-12-31 00:00:00"},
        {"2003-01-01 00:00:00", "beginning of last year", kBoth, "2002-01-01 00:00:00"},
        {"2003-01-01 00:00:00", "start of this week", kBoth, "2002-12-29 00:00:00"},
        {"2003-01-01 00:00:00", "end of this week", kDate, "2003-01-04 00:00:00"},
        // New Year's Eve.
        {"2002-12-31 12:00:00", "end of next month", kBoth, "2003-01-31 00:00:00"},
        {"2002-12-31 12:00:00", "start of next year", kBoth, "2003-01-01 00:00:00"},
        {"2002-12-31 12:00:00", "end of next week", kBoth, "2003-01-11 00:00:00"},
        // The ends of the range.
        {"9999-12-31 23:00:00", "end of this month", kBoth, "9999-12-31 00:00:00"},
        {"9999-12-31 23:00:00", "end of next month", kBoth, "unrecognized"},
        {"0100-01-01 01:00:00", "end of this month", kBoth, "0100-01-31 00:00:00"},
        {"0100-01-01 01:00:00", "start of last month", kBoth, "unrecognized"},
        // Dates, so none in time mode.
        {kWednesday, "end of next week", kTime, "unrecognized"},
        {kWednesday, "first of march", kTime, "unrecognized"},
    };
    ExpectReadings(cases);
}

TEST(TimeRules, TheExplanationNamesEachReadingInTurn) {
    struct Chain {
        const char* phrase;
        DWORD flags;
        const char* rule;
    };
    const Chain cases[] = {
        {"tonight", kBoth, "part of the day"},
        {"tomorrow night", kDate, "part of the day > day word"},
        {"christmas morning", kBoth, "part of the day > holiday: christmas"},
        {"tonight at 8", kBoth, "date and time > part of the day"},
        {"2002-12-25 at 3pm", kBoth, "date and time > standard notation"},
        {"end of the month at 5pm", kTime, "date and time > month edge"},
        {"2 hours before noon", kBoth, "hours from a time > time word"},
        {"quarter to 3", kTime,
         "quarter and half > to reads as till > minutes before or after a time > clock number"},
        {"midday", kBoth, "time words > time word"},
        {"end of last week", kBoth, "week edge"},
        {"2002-03-14T14:30:00", kDate, "iso 8601"},
    };
    for (const Chain& c : cases) {
        std::string rule;
        ASSERT_NE(Read(kWednesday, c.phrase, c.flags, {}, &rule), "unrecognized") << c.phrase;
        EXPECT_EQ(rule, c.rule) << c.phrase;
    }
}

// Every name the explanation can print is one the users' documentation lists.
TEST(TimeRules, EveryRuleNameIsInTheUsersDocumentation) {
    const char* root = std::getenv("VANTRELL_SOURCE_DIR");
    if (!root)
        GTEST_SKIP() << "VANTRELL_SOURCE_DIR is not set";
    std::ifstream file(std::filesystem::path(root) / "docs" / "phrases.md");
    ASSERT_TRUE(file) << "no docs/phrases.md under " << root;
    const std::string doc((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto listed = [&](std::string_view name) {
        std::string quoted(1, '`');
        quoted.append(name);
        return doc.find(quoted) != std::string::npos;
    };
    const auto first = static_cast<std::uint8_t>(core::Rule::FirstExtended);
    for (std::uint8_t r = 1; r < first; ++r)
        EXPECT_TRUE(listed(core::RuleName(static_cast<core::Rule>(r)))) << int{r};
    for (std::uint8_t h = 0; h <= static_cast<std::uint8_t>(core::HolidayId::PresidentsDay); ++h)
        EXPECT_TRUE(listed(core::HolidayName(static_cast<core::HolidayId>(h)))) << int{h};
    for (std::uint8_t r = first; !core::ExtendedRuleName(r, 0).empty(); ++r) {
        for (std::uint8_t detail = 0; detail < 16; ++detail) {
            const std::string_view name = core::ExtendedRuleName(r, detail);
            EXPECT_TRUE(listed(name)) << name;
        }
    }
}

// Near misses of the clock-time and edge rules: a word no rule knows, or a part left out.
// The standard notation reads a date with a clock ("12/25 3pm") in time mode as the clock
// alone: as the time of a pair its day would give way to the other date without a word.
TEST(TimeRules, ATimeHoldingADayOfItsOwnIsNoTimeOfAPair) {
    const char* const phrases[] = {
        "tomorrow 12/25 3pm",
        "thursday 12/20/2002 3pm",
        "thu 12/20 3pm",
        "friday at 12/25/2002 3pm",
        "12/20 3pm on friday",
        "thursday 20 dec 3pm",
        "friday 3pm 12/20",
        "christmas 12/20 3pm",
        "tomorrow 2002-12-25 3pm",
        "tomorrow at 2002-12-25T15:00",
        // Nor is such a text the hour of an offset, which keeps only its clock.
        "10 till 12/25 5pm",
        "half past 12/25 7pm",
    };
    constexpr const char* kAt[] = {kWednesday, "2004-02-29 12:00:00"};
    ExpectUnreadEverywhere(kAt, phrases);
    // A date that is the whole of the day still takes a time.
    const Reading kept[] = {
        {kWednesday, "friday dec 20 at 3pm", kBoth, "2002-12-20 15:00:00"},
        {kWednesday, "12/25 at 3pm", kBoth, "2002-12-25 15:00:00"},
        {kWednesday, "3pm on 12/25/2002", kBoth, "2002-12-25 15:00:00"},
    };
    ExpectReadings(kept);
}

TEST(TimeRules, NearMissesStayUnrecognized) {
    const char* const phrases[] = {
        "tonight blah",
        "blah at 3pm",
        "tomorrow at",
        "3pm blah",
        "blah tonight",
        "at",
        "on",
        "end of",
        "end of blah",
        "start of the",
        "2 hours after",
        "quarter to",
        "morning",
        "tomorrow tonight",
        "noon noon",
        "3pm 4pm",
        "friday friday at 3pm",
        "2002-03-14T25:00",
        "2002-13-14T10:00",
    };
    ExpectUnreadEverywhere(kMoments, phrases);
}

}  // namespace
}  // namespace vantrell::test

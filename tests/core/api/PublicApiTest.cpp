// The public entry point, through its own header only.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "vantrell/vantrell.h"

namespace {

using vantrell::DateTime;
using vantrell::Mode;
using vantrell::Options;
using vantrell::ParseStatus;

// Wednesday 18 December 2002, 10:00.
constexpr DateTime kReference{2002, 12, 18, 10, 0, 0};

// Sets only the mode and the moment, so the hour rule and morning start keep the defaults of
// Options unless a test changes them.
Options At(const DateTime& now, Mode mode = Mode::Both) {
    Options options;
    options.mode = mode;
    options.now = now;
    return options;
}

struct Case {
    std::string_view text;
    Mode mode;
    ParseStatus status;
    DateTime value;  // for Valid only
};

TEST(PublicApi, ReadsPhrasesAtTheGivenMoment) {
    // Day words and week counts keep the 10:00 of the reference moment, while holidays and written
    // dates fall at midnight. The third Thursday of November 2002 was the 21st, already past, so
    // the answer rolls to 20 November 2003. A time alone carries 1899-12-30 even in Both mode.
    const Case cases[] = {
        {"christmas", Mode::Date, ParseStatus::Valid, {2002, 12, 25, 0, 0, 0}},
        {"christmas", Mode::Both, ParseStatus::Valid, {2002, 12, 25, 0, 0, 0}},
        {"2 weeks from now", Mode::Both, ParseStatus::Valid, {2003, 1, 1, 10, 0, 0}},
        {"tomorrow", Mode::Date, ParseStatus::Valid, {2002, 12, 19, 10, 0, 0}},
        {"last sunday", Mode::Date, ParseStatus::Valid, {2002, 12, 15, 10, 0, 0}},
        {"3rd thursday in november", Mode::Date, ParseStatus::Valid, {2003, 11, 20, 0, 0, 0}},
        {"half past 7", Mode::Time, ParseStatus::Valid, {1899, 12, 30, 7, 30, 0}},
        {"noon", Mode::Both, ParseStatus::Valid, {1899, 12, 30, 12, 0, 0}},
        {"3/14/2002", Mode::Date, ParseStatus::Valid, {2002, 3, 14, 0, 0, 0}},
        {"  2   WEEKS from   now ", Mode::Date, ParseStatus::Valid, {2003, 1, 1, 10, 0, 0}},
        {"799", Mode::Time, ParseStatus::Invalid, {}},
        {"blah", Mode::Both, ParseStatus::Unrecognized, {}},
        {"", Mode::Both, ParseStatus::Unrecognized, {}},
        {"   ", Mode::Date, ParseStatus::Unrecognized, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        const vantrell::Result r = vantrell::parse(c.text, At(kReference, c.mode));
        EXPECT_EQ(r.status, c.status);
        // A Result converts to true for Valid only; a phrase that was read but gave an invalid
        // value converts to false like an unrecognized one.
        EXPECT_EQ(static_cast<bool>(r), c.status == ParseStatus::Valid);
        if (c.status == ParseStatus::Valid) {
            EXPECT_EQ(r.value, c.value);
        }
    }
}

TEST(PublicApi, ReferenceMomentIsPerCallAndThreadsDoNotShareIt) {
    // Each thread counts from its own moment; any leak of one call's moment into another's
    // shows as a wrong day.
    constexpr int kThreads = 8;
    constexpr int kRounds = 2000;
    // Each thread writes only its own element, which needs no lock, and the counts are read after
    // the joins.
    std::vector<int> wrong(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The index is captured by value because the loop changes it while threads run. The vector
        // is captured by reference and must outlive them, which the joins below ensure.
        threads.emplace_back([t, &wrong] {
            // With 8 threads the days run from 1 to 8 March and the answers from 2 to 9, so no two
            // threads expect the same date.
            const DateTime now{2010, 3, 1 + t, 9, 15, 0};
            for (int i = 0; i < kRounds; ++i) {
                const vantrell::Result r = vantrell::parse("tomorrow", At(now, Mode::Date));
                if (!r || r.value != DateTime{2010, 3, 2 + t, 9, 15, 0})
                    ++wrong[t];
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(wrong[t], 0) << "thread " << t;
}

TEST(PublicApi, NamesTheRulesThatReadTheText) {
    struct RuleCase {
        std::string_view text;
        ParseStatus status;
        std::string_view rule;
    };
    // The chain lists the outer rule first and the rule that read the inner phrase last. An
    // unrecognized text leaves it empty.
    const RuleCase cases[] = {
        {"christmas", ParseStatus::Valid, "holiday: christmas"},
        {"3 days after christmas", ParseStatus::Valid, "anchored offset > holiday: christmas"},
        {"12/25/2002", ParseStatus::Valid, "standard notation"},
        {"799", ParseStatus::Invalid, "clock number"},  // read, so the rule is known
        {"february 30", ParseStatus::Unrecognized, ""},
        {"blah", ParseStatus::Unrecognized, ""},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        const vantrell::Result r = vantrell::parse(c.text, At(kReference));
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.rule, c.rule);
    }
}

TEST(PublicApi, AMomentThatDoesNotExistCountsAsNone) {
    // 30 February makes the reference moment unusable, so phrases that count from it are refused,
    // even a holiday, which needs a current year. A full date needs no reference and still parses.
    const Options options = At(DateTime{2003, 2, 30, 10, 0, 0});
    EXPECT_FALSE(vantrell::parse("tomorrow", options));
    EXPECT_FALSE(vantrell::parse("christmas", options));
    const vantrell::Result absolute = vantrell::parse("12/25/2002", options);
    // ASSERT stops the test here on failure, so the value is not compared after a refused parse.
    ASSERT_TRUE(absolute);
    EXPECT_EQ(absolute.value, (DateTime{2002, 12, 25, 0, 0, 0}));
}

TEST(PublicApi, HourRuleAndMorningStartReachTheTimeGrammar) {
    Options options = At(kReference, Mode::Time);
    EXPECT_EQ(vantrell::parse("5", options).value.hour, 17);  // fixed: below 7 is afternoon
    options.hour_rule = vantrell::HourRule::Literal;
    EXPECT_EQ(vantrell::parse("5", options).value.hour, 5);
    options.hour_rule = vantrell::HourRule::Custom;
    options.morning_start = 4;
    // The literal rule is replaced by a morning start of 4, and 5 is not below 4, so it stays 5.
    // With a start of 9, the hour 8 is below it and becomes 20.
    EXPECT_EQ(vantrell::parse("5", options).value.hour, 5);
    options.morning_start = 9;
    EXPECT_EQ(vantrell::parse("8", options).value.hour, 20);
    // An hour outside 1 to 11 is ignored as the date value's setter ignores it: the default 7.
    options.morning_start = 0;
    EXPECT_EQ(vantrell::parse("6", options).value.hour, 18);
    EXPECT_EQ(vantrell::parse("8", options).value.hour, 8);
}

TEST(PublicApi, TextIsTakenWhole) {
    // The view need not end in a NUL, and a NUL inside it never cuts the phrase short.
    const std::string buffer = "christmasXYZ";
    // The view covers the nine letters of christmas while XYZ follows directly in memory, so
    // reading past its end would spoil the phrase.
    EXPECT_TRUE(vantrell::parse(std::string_view(buffer).substr(0, 9), At(kReference)));
    using namespace std::string_view_literals;
    EXPECT_EQ(vantrell::parse("christmas\0junk"sv, At(kReference)).status,
              ParseStatus::Unrecognized);
    // A long text (beyond any stack copy) with the phrase inside white space still parses.
    const std::string padded = std::string(5000, ' ') + "christmas" + std::string(5000, '\t');
    const vantrell::Result r = vantrell::parse(padded, At(kReference, Mode::Date));
    ASSERT_TRUE(r);
    EXPECT_EQ(r.value, (DateTime{2002, 12, 25, 0, 0, 0}));
}

TEST(PublicApi, HasDateTellsAClockTimeFromADate) {
    EXPECT_TRUE(vantrell::parse("christmas", At(kReference)).has_date());
    EXPECT_FALSE(vantrell::parse("noon", At(kReference)).has_date());
    EXPECT_FALSE(vantrell::parse("half past 7", At(kReference, Mode::Time)).has_date());
    EXPECT_FALSE(vantrell::parse("blah", At(kReference)).has_date());
}

// Builds a result by hand, so that format can be given values such as 30 February that are not
// real moments.
vantrell::Result Valid(const DateTime& value) {
    vantrell::Result r;
    r.status = ParseStatus::Valid;
    r.value = value;
    return r;
}

TEST(PublicApi, FormatsValidResultsOnly) {
    const vantrell::Result christmas = Valid({2002, 12, 25, 0, 0, 0});
    EXPECT_EQ(vantrell::format(christmas, "%A %d %B %Y"), "Wednesday 25 December 2002");
    EXPECT_EQ(vantrell::format(christmas, "%m/%d/%Y %H:%M:%S 100%%"), "12/25/2002 00:00:00 100%");
    EXPECT_EQ(vantrell::format(vantrell::parse("half past 7", At(kReference)), "%I:%M %p"),
              "07:30 AM");
    EXPECT_EQ(vantrell::format(vantrell::parse("blah", At(kReference)), "%Y"), "");
    EXPECT_EQ(vantrell::format(vantrell::parse("799", At(kReference, Mode::Time)), "%H"), "");
    // The value is still a good date here; the status alone must be enough to give empty text.
    vantrell::Result invalid = christmas;
    invalid.status = ParseStatus::Invalid;
    EXPECT_EQ(vantrell::format(invalid, "%Y"), "");
    // A value that names no moment formats as nothing, whatever its status says.
    EXPECT_EQ(vantrell::format(Valid({2003, 2, 30, 0, 0, 0}), "%Y"), "");
    EXPECT_EQ(vantrell::format(Valid({2003, 2, 1, 24, 0, 0}), "%Y"), "");
}

TEST(PublicApi, FormatKeepsANulOfTheFormat) {
    using namespace std::string_view_literals;
    // The expected text is two literals because "\012" in one would be read as a single octal
    // escape. The sv suffix keeps the length, so the NUL is compared too.
    EXPECT_EQ(vantrell::format(Valid({2002, 12, 25, 0, 0, 0}), "%Y\0%m"sv),
              "2002\0"
              "12"sv);
}

TEST(PublicApi, VersionIsTheProjectsVersion) {
    // The expected text is written out, so a change of the project's version has to be made here
    // as well.
    EXPECT_EQ(vantrell::version(), "1.0.0.1");
}

}  // namespace

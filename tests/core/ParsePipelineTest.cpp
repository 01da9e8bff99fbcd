#include <gtest/gtest.h>

#include "ParseTestSupport.h"

namespace {

using testing_support::Outcome;

// Wednesday 18 December 2002, 10:00.
const vantrell::LocalDateTime kNow{2002, 12, 18, 10, 0, 0};

TEST(ParsePipeline, ModesStandardNotationsAndFallback) {
    struct Case {
        const char* text;
        DWORD flags;
        const char* expected;
    };
    const Case cases[] = {
        // The standard parser's notations stand as it reads them.
        {"3/14/2002", 0, "2002-03-14 00:00:00"},
        {"3/14/2002", VAR_DATEVALUEONLY, "2002-03-14 00:00:00"},
        {"14:30", VAR_TIMEVALUEONLY, "1899-12-30 14:30:00"},
        {"14:30", 0, "1899-12-30 14:30:00"},
        {"3/14/2002 7:30 PM", 0, "2002-03-14 19:30:00"},
        // The A.M./P.M. step runs for time and both, not for dates.
        {"7 p.m.", VAR_TIMEVALUEONLY, "1899-12-30 19:00:00"},
        {"7 p.m.", 0, "1899-12-30 19:00:00"},
        {"10:30 P.M", 0, "1899-12-30 22:30:00"},
        {"5 p.m.", VAR_DATEVALUEONLY, "FALSE"},
        // A date-only parse that found only a time is handed to the date grammar.
        {"3:00 PM", VAR_DATEVALUEONLY, "FALSE"},
        {"12/30/1899", VAR_DATEVALUEONLY, "FALSE"},
        {"12/30/1899", 0, "1899-12-30 00:00:00"},
        // Canonical text: trimmed, upper case, single blanks, shortcuts expanded.
        {"  tOdAy \t", VAR_DATEVALUEONLY, "2002-12-18 10:00:00"},
        {"   day   after    tomorrow  ", VAR_DATEVALUEONLY, "2002-12-20 10:00:00"},
        {"dt", VAR_DATEVALUEONLY, "2002-12-20 10:00:00"},
        {"y", 0, "2002-12-17 10:00:00"},
        {"n", VAR_TIMEVALUEONLY, "2002-12-18 10:00:00"},
        // Both: the date grammar first, the time grammar only when it fails.
        {"now", 0, "2002-12-18 10:00:00"},
        {"noon", 0, "1899-12-30 12:00:00"},
        {"noon", VAR_DATEVALUEONLY, "FALSE"},
        {"tomorrow", VAR_TIMEVALUEONLY, "FALSE"},
        {"122502", 0, "2002-12-25 00:00:00"},
        {"122502", VAR_TIMEVALUEONLY, "1899-12-30 23:00:00"},
        {"799", VAR_TIMEVALUEONLY, "invalid"},
        {"799", 0, "invalid"},
        // Flags other than 0, 1 and 2 take the both branch without the A.M./P.M. step.
        {"tomorrow", 4, "2002-12-19 10:00:00"},
        {"7 p.m.", 4, "FALSE"},
        // Nothing to read.
        {"", 0, "FALSE"},
        {"   ", VAR_DATEVALUEONLY, "FALSE"},
        {"", VAR_TIMEVALUEONLY, "FALSE"},
        {"gibberish", 0, "FALSE"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Outcome(kNow, c.text, c.flags), c.expected) << '"' << c.text << "\" " << c.flags;
}

TEST(ParsePipeline, FailureKeepsTheDayCountAndMarksInvalid) {
    vantrell::ScopedClock clock(kNow);
    CNaturalDateTime value;
    value.SetDateTime(2002, 1, 1, 0, 0, 0);
    const DATE before = value.m_dt;
    EXPECT_FALSE(value.ParseDateTime("not a date", VAR_DATEVALUEONLY, LANG_USER_DEFAULT));
    EXPECT_FALSE(value.IsValid());
    EXPECT_EQ(value.m_dt, before);
    // A later success replaces both.
    EXPECT_TRUE(value.ParseDateTime("tomorrow", VAR_DATEVALUEONLY, LANG_USER_DEFAULT));
    EXPECT_TRUE(value.IsValid());
    EXPECT_EQ(testing_support::Show(value), "2002-12-19 10:00:00");
}

TEST(ParsePipeline, SettingsAreReadNotChanged) {
    vantrell::ScopedClock clock(kNow);
    CNaturalDateTime value;
    value.SetHourRule(3);
    value.SetMorningStartHour(9);
    EXPECT_TRUE(value.ParseDateTime("6", VAR_TIMEVALUEONLY, LANG_USER_DEFAULT));
    EXPECT_EQ(testing_support::Show(value), "1899-12-30 06:00:00");
    EXPECT_EQ(value.GetHourRule(), 3);
    EXPECT_EQ(value.GetMorningStartHour(), 9);
}

TEST(ParsePipeline, ZeroDateTest) {
    const CNaturalDateTime value;
    EXPECT_TRUE(value.IsZeroDate(COleDateTime(0.75)));
    EXPECT_TRUE(value.IsZeroDate(COleDateTime(-0.5)));
    EXPECT_FALSE(value.IsZeroDate(COleDateTime(-1.25)));
    EXPECT_FALSE(value.IsZeroDate(COleDateTime(1.0)));
    COleDateTime bad;
    bad.SetStatus(COleDateTime::invalid);
    EXPECT_FALSE(value.IsZeroDate(bad));
}

TEST(ParsePipeline, DeeplyNestedInputFailsInsteadOfExhaustingTheStack) {
    std::string text;
    for (int i = 0; i < 20000; ++i)
        text += "1 TILL ";
    text += "NOON";
    EXPECT_EQ(Outcome(kNow, text.c_str(), VAR_TIMEVALUEONLY), "FALSE");
    // A few levels are fine.
    EXPECT_EQ(Outcome(kNow, "1 TILL 1 TILL 1 TILL NOON", VAR_TIMEVALUEONLY), "1899-12-30 11:57:00");
}

std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

TEST(ParsePipeline, LongTextsAreReadOrRefusedWhole) {
    constexpr std::size_t kMiB = 1 << 20;
    const std::string blanks(kMiB, ' ');
    std::string mixed;
    while (mixed.size() < kMiB)
        mixed += " \t\r\n";
    struct Case {
        std::string text;
        DWORD flags;
        const char* expected;
    };
    const Case cases[] = {
        // Padding of any length is white space and nothing more.
        {blanks + "tomorrow" + blanks, VAR_DATEVALUEONLY, "2002-12-19 10:00:00"},
        {"2" + blanks + "weeks" + blanks + "from now", VAR_DATEVALUEONLY, "2003-01-01 10:00:00"},
        {"7" + mixed + "p.m.", VAR_TIMEVALUEONLY, "1899-12-30 19:00:00"},
        {blanks + "3/14/2002" + mixed, 0, "2002-03-14 00:00:00"},
        {blanks + "5 minutes from now", VAR_TIMEVALUEONLY, "2002-12-18 10:05:00"},
        // The grammars read canonical texts of up to 255 characters.
        {std::string("5 ").append(236, 'X') + " MINUTES FROM NOW", VAR_TIMEVALUEONLY,
         "2002-12-18 10:05:00"},
        {std::string("5 ").append(237, 'X') + " MINUTES FROM NOW", VAR_TIMEVALUEONLY, "FALSE"},
        {std::string("5 ").append(236, 'X') + "   MINUTES FROM NOW", VAR_TIMEVALUEONLY,
         "2002-12-18 10:05:00"},
        // Tabs are not blanks: each counts.
        {std::string("5").append(200, '\t') + " MINUTES FROM NOW", VAR_TIMEVALUEONLY,
         "2002-12-18 10:05:00"},
        {std::string("5").append(240, '\t') + " MINUTES FROM NOW", VAR_TIMEVALUEONLY, "FALSE"},
        {std::string("tomorrow").append(kMiB, '\t'), VAR_DATEVALUEONLY, "2002-12-19 10:00:00"},
        {std::string("tomorrow").append(kMiB, '\t') + "x", VAR_DATEVALUEONLY, "FALSE"},
        // Shortcut codes count as the phrases they expand to.
        {"5 " + Repeat("T ", 60) + "MINUTES FROM NOW", VAR_TIMEVALUEONLY, "FALSE"},
        {"5 " + Repeat("Q ", 60) + "MINUTES FROM NOW", VAR_TIMEVALUEONLY, "2002-12-18 10:05:00"},
        // Dense texts of any content.
        {std::string(kMiB, 'A'), 0, "FALSE"},
        {std::string(kMiB, '7'), VAR_TIMEVALUEONLY, "FALSE"},
        {std::string(300, '7'), VAR_TIMEVALUEONLY, "FALSE"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Outcome(kNow, c.text.c_str(), c.flags), c.expected) << c.text.substr(0, 60);
}

}  // namespace

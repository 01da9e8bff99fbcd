/*
 * Checks which texts COleDateTime::ParseDateTime accepts and which moment it makes of them. The
 * tests hand their table rows to Parse, which turns the outcome into one string, either the
 * formatted moment or "FALSE", so a row needs just a text and an expected string. Accepted
 * notations, refused texts and the effect of the flags have a table each. Parse also checks the
 * status of the value on both paths.
 */
#include <gtest/gtest.h>

#include "platform/datetime/COleDateTime.h"
#include "platform/datetime/Clock.h"

namespace {

// The reference year for texts without one.
const vantrell::LocalDateTime kNow{2002, 12, 18, 10, 0, 0};

CString Parse(const char* text, DWORD flags = 0) {
    // Must be in place before the parse: "3/14" is expected as 2002-03-14, which would otherwise
    // depend on the day the test runs.
    vantrell::ScopedClock clock(kNow);
    // Starts as a valid moment that no table expects, so a parse that reports success without
    // storing anything, or fails without changing the status, shows up.
    COleDateTime value(2001, 1, 1, 0, 0, 0);
    const BOOL parsed = value.ParseDateTime(text, flags, LANG_USER_DEFAULT);
    if (!parsed) {
        EXPECT_EQ(value.GetStatus(), COleDateTime::invalid) << text;
        // No formatted moment can equal this word, so a table can expect a refusal in the same
        // column as a date.
        return "FALSE";
    }
    EXPECT_EQ(value.GetStatus(), COleDateTime::valid) << text;
    return value.Format("%Y-%m-%d %H:%M:%S");
}

TEST(StandardDateParser, AcceptsTheNotationsOfTheLocale) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Two-digit years split between 29 and 30: "1/1/29" is 2029, "1/1/30" is 1930. A time without
    // a date falls on 1899-12-30, day zero of the DATE count, so "0:00" and "12/30/1899" give the
    // same string. In "dec 25 10 pm" the 10 is an hour, while in "DECEMBER 25, 02" the 02 is a
    // year.
    const Case cases[] = {
        {"3/14/2002", "2002-03-14 00:00:00"},
        {"3-14-2002", "2002-03-14 00:00:00"},
        {"3.14.2002", "2002-03-14 00:00:00"},
        {"03/04/2002", "2002-03-04 00:00:00"},
        {"12/25/02", "2002-12-25 00:00:00"},
        {"1/1/29", "2029-01-01 00:00:00"},
        {"1/1/30", "1930-01-01 00:00:00"},
        {"1/1/99", "1999-01-01 00:00:00"},
        {"12/25/2002", "2002-12-25 00:00:00"},
        {"3/14", "2002-03-14 00:00:00"},
        {"2002-03-14", "2002-03-14 00:00:00"},
        {"March 14, 2002", "2002-03-14 00:00:00"},
        {"march 14 2002", "2002-03-14 00:00:00"},
        {"14 Mar 2002", "2002-03-14 00:00:00"},
        {"7 Apr", "2002-04-07 00:00:00"},
        {"3 JUNE, 2002", "2002-06-03 00:00:00"},
        {"dec 25", "2002-12-25 00:00:00"},
        {"DECEMBER 25, 02", "2002-12-25 00:00:00"},
        {"  Sep 9  ", "2002-09-09 00:00:00"},
        {"14:30", "1899-12-30 14:30:00"},
        {"7:05", "1899-12-30 07:05:00"},
        {"0:00", "1899-12-30 00:00:00"},
        {"23:59:59", "1899-12-30 23:59:59"},
        {"7 PM", "1899-12-30 19:00:00"},
        {"7pm", "1899-12-30 19:00:00"},
        {"7:30pm", "1899-12-30 19:30:00"},
        {"7:30 am", "1899-12-30 07:30:00"},
        {"12:00 AM", "1899-12-30 00:00:00"},
        {"12:00 PM", "1899-12-30 12:00:00"},
        {"12 am", "1899-12-30 00:00:00"},
        {"7 PM ", "1899-12-30 19:00:00"},
        {"10:30 PM ", "1899-12-30 22:30:00"},
        {"3/14/2002 7:30 PM", "2002-03-14 19:30:00"},
        {"3/14/2002, 7:30 PM", "2002-03-14 19:30:00"},
        {"2002-03-14 14:30:15", "2002-03-14 14:30:15"},
        {"March 14, 2002 7pm", "2002-03-14 19:00:00"},
        {"dec 25 10 pm", "2002-12-25 22:00:00"},
        {"dec 25 10:30", "2002-12-25 10:30:00"},
        {"12/30/1899", "1899-12-30 00:00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Parse(c.text), c.expected) << c.text;
}

TEST(StandardDateParser, RejectsEverythingElse) {
    // Many rows are near misses of accepted texts: "3/14" may drop its year but "3-14" may not,
    // and "7pm" must follow the date. The twenty-digit month is too large for a 64-bit integer and
    // must still be refused.
    const char* const cases[] = {
        "",
        "   ",
        "7",
        "730",
        "1945",
        "122502",
        "12252002",
        "2002",
        "4th",
        "July 4th",
        "dec 25th",
        "may",
        "March",
        "March 2002",
        "thursday",
        "Thursday, March 14",
        "2 weeks from now",
        "now",
        "noon",
        "tomorrow",
        "christmas",
        "x",
        "7 p.m.",
        "7 a m",
        "7 a",
        "7 at",
        "7 pn",
        "PM 7",
        "AM 7",
        "7:30 PMX",
        "Marching 14",
        "decade 25",
        "Sept 3",
        "march 14 at 2pm",
        "3/14/2002/1",
        "3/14-2002",
        "3-14",
        "3.14",
        "3/14/002",
        "3/14/2",
        "123/4/2002",
        "2002/03/14",
        "2002-03",
        "7:5",
        "7:300",
        "7:30:5",
        "7:30:00:00",
        "7 30",
        "7:30 XM",
        "14:30 PM",
        "13 PM",
        "0 AM",
        "24:00",
        "7:60",
        "7:30:60",
        "2/30/2002",
        "2/29/2003",
        "13/1/2002",
        "0/1/2002",
        "1/1/0099",
        "12/25/2002 7",
        "12/25/2002 noon",
        "7pm 3/14/2002",
        "3 days from 12/25/2002",
        "12252002 7pm",
        "99999999999999999999/1/2002",
        "3//14",
        "dec25",
        "25dec",
        "14 Mar 2002 x",
        "1:00 - 2:00",
        "$5",
        "3/14/2002\x80",
    };
    // The quotes keep the empty and the blank text visible in a failure message.
    for (const char* text : cases)
        EXPECT_EQ(Parse(text), "FALSE") << '"' << text << '"';
}

TEST(StandardDateParser, FlagsSelectTheParts) {
    struct Case {
        const char* text;
        DWORD flags;
        const char* expected;
    };
    // A part that is left out or missing becomes zero: midnight, or 1899-12-30. The last row shows
    // that a date the flag discards must still exist, as February 30 fails the whole text.
    const Case cases[] = {
        {"3/14/2002 7:30 PM", VAR_TIMEVALUEONLY, "1899-12-30 19:30:00"},
        {"3/14/2002 7:30 PM", VAR_DATEVALUEONLY, "2002-03-14 00:00:00"},
        {"3/14/2002", VAR_TIMEVALUEONLY, "1899-12-30 00:00:00"},
        {"7:30 PM", VAR_DATEVALUEONLY, "1899-12-30 00:00:00"},
        {"7:30 PM", 0, "1899-12-30 19:30:00"},
        {"2/30/2002 7:30 PM", VAR_TIMEVALUEONLY, "FALSE"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Parse(c.text, c.flags), c.expected) << c.text;
}

}  // namespace

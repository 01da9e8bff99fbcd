/*
 * Pins the exact results of the string helpers that CNaturalDateTime offers, and of the free
 * functions that find and rewrite A.M./P.M. forms. Most checks run through tables that pair an
 * input with its result and print the input on failure. The helpers are called one at a time on a
 * shared constant object, so no test depends on another having run.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/AmPmForms.h"
#include "core/NaturalDateTime.h"

namespace {

const CNaturalDateTime ops;

// Trimming removes blanks, tabs and line ends at both ends, while collapsing shortens only runs of
// blanks. A tab breaks a run, so the single blanks around it stay, and a text of blanks alone
// shrinks to one blank, not to nothing.
TEST(TextOperations, TrimAndCollapse) {
    EXPECT_EQ(ops.TrimText(" \t today \r\n", TRUE), "TODAY");
    EXPECT_EQ(ops.TrimText("  Mixed Case\t", FALSE), "Mixed Case");
    EXPECT_EQ(ops.TrimText("\xe9t\xe9", TRUE), "\xe9T\xe9");  // ASCII letters only
    EXPECT_EQ(ops.TrimText(nullptr, TRUE), "");
    EXPECT_EQ(ops.CollapseBlanks("P  Q   R"), "P Q R");
    EXPECT_EQ(ops.CollapseBlanks("P\tQ \t R"), "P\tQ \t R");
    EXPECT_EQ(ops.CollapseBlanks("   "), " ");
}

TEST(TextOperations, ExpandShortcuts) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // A code expands only as a whole upper-case word: XMAS and N1X stay, but a hyphen, a plus sign
    // or a non-ASCII byte ends a word. The expected text with \xe9 is split into two literals
    // because the C of CHRISTMAS is a hex digit and would join the escape.
    const Case cases[] = {
        {"N1", "NEXT SUNDAY"},
        {"DT", "DAY AFTER TOMORROW"},
        {"3 H", "3 HALLOWEEN"},
        {"X-MAS", "CHRISTMAS-MAS"},
        {"XMAS", "XMAS"},
        {"x", "x"},
        {"N1X", "N1X"},
        {"NYE", "NEW YEARS EVE"},
        {"T+3", "TODAY+3"},
        {"3 DAYS AFTER X", "3 DAYS AFTER CHRISTMAS"},
        {"X\xe9X",
         "CHRISTMAS\xe9"
         "CHRISTMAS"},
        {"", ""},
        {"NM LM", "NEXT MONTH LAST MONTH"},
        {"J4", "JULY 4TH"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ops.ExpandShortcuts(c.text), c.expected) << c.text;
    EXPECT_EQ(ops.ExpandShortcut("TH"), "THANKSGIVING");
    // A word that is no code comes back unchanged, and case matters, so callers must convert to
    // upper case first.
    EXPECT_EQ(ops.ExpandShortcut("th"), "th");
}

TEST(TextOperations, NormalizeAmPm) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // The rewritten form has one blank on each side, added where the input has none, as in "7am.".
    // Only the first form changes, and one that opens the text or has no periods or inner blank,
    // like "7 pm", is left alone.
    const Case cases[] = {
        {"7 a.m.", "7 AM "},
        {"7 a m.", "7 AM "},
        {"7 a m", "7 AM "},
        {"7 a.m", "7 AM "},
        {"7am.", "7 AM "},
        {"10:30 P.M", "10:30 PM "},
        {"7pm.", "7 PM "},
        {"7 p m", "7 PM "},
        {"A.M. 7", "A.M. 7"},
        {"7 pm", "7 pm"},
        {"7 A.M. TO 8 P.M.", "7 AM TO 8 P.M."},
        {"noon", "noon"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ops.NormalizeAmPm(c.text), c.expected) << c.text;
}

// The quick test in front of the rewrite: true wherever a form may begin, and false for the
// M words of other phrases; every text the rewrite changes passes it.
TEST(TextOperations, MayHoldAmPmForm) {
    struct Case {
        const char* canonical;
        bool mayHold;
    };
    const Case cases[] = {
        {"7 A.M.", true},
        {"7 A M.", true},
        {"7 A M", true},
        {"7 A.M", true},
        {"7AM.", true},
        {"10:30 P.M", true},
        {"7PM.", true},
        {"7 P M", true},
        {"TOMORROW 7 P.M.", true},
        {"AM", false},
        {"7 PM", false},
        {"M", false},
        {"THIS MORNING", false},
        {"5 MINUTES AGO", false},
        {"NEXT MONTH", false},
        {"", false},
        {"7 B.M.", false},
        {"7 A-M", false},
        {"MAM.", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vantrell::MayHoldAmPmForm(c.canonical), c.mayHold) << c.canonical;
        // The check runs one way only: the quick test may accept a text that the rewrite leaves
        // alone, but rejecting one it would change would lose that form.
        if (vantrell::RewriteFirstAmPmForm(c.canonical)) {
            EXPECT_TRUE(vantrell::MayHoldAmPmForm(c.canonical)) << c.canonical;
        }
    }
}

TEST(TextOperations, PrefixSuffixAndComparison) {
    EXPECT_FALSE(ops.StartsWith("TIL 5", "TILL "));
    EXPECT_TRUE(ops.StartsWith("TIL 5", "TIL "));
    // A prefix ending in a blank also matches where the text ends, so "TILL" passes while "TILLS
    // 5" fails on its fifth character.
    EXPECT_TRUE(ops.StartsWith("TILL", "TILL "));
    EXPECT_TRUE(ops.StartsWith("till 5", "TILL "));
    EXPECT_FALSE(ops.StartsWith("TILLS 5", "TILL "));
    EXPECT_FALSE(ops.StartsWith("", "TILL "));
    EXPECT_TRUE(ops.EndsWith("10MINUTES FROM NOW", "MINUTES FROM NOW"));
    EXPECT_FALSE(ops.EndsWith("2DAYS AGO", " DAYS AGO"));
    EXPECT_TRUE(ops.EndsWith("2 days ago", " DAYS AGO"));
    EXPECT_FALSE(ops.EndsWith("AGO", " DAYS AGO"));
    EXPECT_TRUE(ops.EqualNoCase("abc  ", "ABC"));
    EXPECT_FALSE(ops.EqualNoCase(" abc", "abc"));
    EXPECT_TRUE(ops.EqualNoCase("", "  "));
}

TEST(TextOperations, NumbersAndText) {
    struct Numeric {
        const char* text;
        BOOL numeric;
    };
    // Digits and hyphens in any arrangement count as numeric, so TRUE does not promise a usable
    // number: "-" is numeric, yet TextToInt reads it as 0.
    const Numeric numerics[] = {{"", FALSE},   {"0730", TRUE}, {"7:30", FALSE}, {"-5", TRUE},
                                {"-", TRUE},   {"--", TRUE},   {"1-2", TRUE},   {" 5", FALSE},
                                {"5 ", FALSE}, {"+5", FALSE},  {"5a", FALSE}};
    for (const Numeric& n : numerics)
        EXPECT_EQ(ops.IsNumeric(n.text), n.numeric) << n.text;

    struct Integer {
        const char* text;
        int value;
    };
    // Reading skips leading white space, takes an optional sign and stops at the first character
    // that is no digit. Without digits the result is 0, and values out of range clamp: 2147483648,
    // one above INT_MAX, gives INT_MAX.
    const Integer integers[] = {
        {"15 AFTER 8", 15},
        {"HALF", 0},
        {"  -42x", -42},
        {"+7", 7},
        {"", 0},
        {"-", 0},
        {"0730", 730},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"99999999999999999999999", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-99999999999999999999999", INT_MIN},
        {"\t12 DAYS", 12},
    };
    for (const Integer& i : integers)
        EXPECT_EQ(ops.TextToInt(i.text), i.value) << i.text;

    EXPECT_EQ(ops.IntToText(-5), "-5");
    EXPECT_EQ(ops.IntToText(0), "0");
    EXPECT_EQ(ops.IntToText(1945), "1945");
}

}  // namespace

/*
 * Checks cutting, case changes, searching, editing, formatting and direct buffer access of a
 * string class. Out-of-range arguments are clamped or ignored, so callers may pass unchecked
 * positions.
 */
#include "platform/text/CString.h"

#include <gtest/gtest.h>

TEST(CString, LeftMidRightClampTheirArguments) {
    const CString s("CHRISTMAS");
    EXPECT_EQ(s.Left(5), "CHRIS");
    EXPECT_EQ(s.Left(-3), "");
    EXPECT_EQ(s.Left(99), "CHRISTMAS");
    EXPECT_EQ(s.Mid(5), "TMAS");
    // The negative start becomes 0 while the count stays 3, giving "CHR" and not "C".
    EXPECT_EQ(s.Mid(-2, 3), "CHR");
    EXPECT_EQ(s.Mid(7, 99), "AS");
    EXPECT_EQ(s.Mid(99), "");
    EXPECT_EQ(s.Right(3), "MAS");
    EXPECT_EQ(s.Right(-1), "");
    EXPECT_EQ(s.Right(40), "CHRISTMAS");
}

TEST(CString, CaseOperationsTouchAsciiLettersOnly) {
    CString s("half p\xE4st 7");
    s.MakeUpper();
    // The byte 0xE4 lies outside ASCII and must pass through both conversions unchanged.
    EXPECT_EQ(s, "HALF P\xE4ST 7");
    s.MakeLower();
    EXPECT_EQ(s, "half p\xE4st 7");
    EXPECT_EQ(CString("Noon").CompareNoCase("NOON"), 0);
    EXPECT_LT(CString("a").CompareNoCase("B"), 0);
}

TEST(CString, TrimFindReplace) {
    CString s(" \t next  friday \r\n");
    s.Trim();
    EXPECT_EQ(s, "next  friday");
    EXPECT_EQ(s.Find("  "), 4);
    EXPECT_EQ(s.Find('x', 3), -1);
    EXPECT_EQ(s.Find("fri", 99), -1);
    EXPECT_EQ(s.Replace("  ", " "), 1);
    EXPECT_EQ(s, "next friday");
    EXPECT_EQ(s.ReverseFind(' '), 4);
}

TEST(CString, OutOfRangeAccessIsHarmless) {
    CString s("ab");
    EXPECT_EQ(s.GetAt(-1), '\0');
    EXPECT_EQ(s[2], '\0');
    s.SetAt(5, 'x');
    EXPECT_EQ(s, "ab");
    s.Delete(1, 100);
    EXPECT_EQ(s, "a");
    // A position before the start inserts at the front.
    s.Insert(-4, 'z');
    EXPECT_EQ(s, "za");
}

TEST(CString, FormatAndBuffers) {
    CString s;
    s.Format("%02d/%s", 7, "x");
    EXPECT_EQ(s, "07/x");
    char* p = s.GetBuffer(10);
    p[0] = 'Q';
    p[1] = '\0';
    // The length is taken again from the terminator written above, so the string is one character
    // long.
    s.ReleaseBuffer();
    EXPECT_EQ(s, "Q");
}

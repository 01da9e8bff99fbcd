/*
 * Checks rectangle hit testing and scaled division with tables of cases, each failure naming its
 * input. Both are plain calculations, so no surface or context is set up.
 */
#include <gtest/gtest.h>

#include "platform/drawing/CRect.h"
#include "platform/drawing/Gdi.h"

TEST(PtInRect, LeftAndTopEdgesAreInsideRightAndBottomAreNot) {
    const CRect r(10, 20, 30, 40);
    struct Case {
        CPoint p;
        BOOL inside;
    };
    const Case cases[] = {
        {{10, 20}, TRUE},  {{29, 39}, TRUE}, {{30, 20}, FALSE}, {{10, 40}, FALSE}, {{9, 25}, FALSE},
        {{15, 19}, FALSE}, {{29, 20}, TRUE}, {{10, 39}, TRUE},  {{30, 40}, FALSE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.PtInRect(c.p), c.inside) << c.p.x << "," << c.p.y;
        // The free function must agree with the member on every case.
        EXPECT_EQ(PtInRect(&r, c.p), c.inside) << c.p.x << "," << c.p.y;
    }
    // With left and right both 5, no x is at once at least 5 and below 5.
    EXPECT_FALSE(CRect(5, 5, 5, 9).PtInRect(CPoint(5, 5)));  // empty rectangles hold nothing
}

TEST(MulDiv, RoundsToNearestHalfAwayFromZeroIn64Bits) {
    struct Case {
        int a, b, c, expected;
    };
    // The result -1 reports a quotient that does not fit as well as a zero divisor. A product
    // beyond 32 bits is fine as long as the quotient fits, as in 2147483647 * 2 / 2.
    const Case cases[] = {
        {8, 96, 72, 11},   // 10.67: the 8-point height at 96 pixels per inch
        {7, 96, 72, 9},    // 9.33
        {10, 96, 72, 13},  // 13.33
        {12, 96, 72, 16},
        {1, 3, 2, 2},    // 1.5 rounds up
        {-1, 3, 2, -2},  // -1.5 rounds away from zero
        {1, -3, 2, -2},
        {-1, -3, 2, 2},
        {5, 1, -2, -3},  // -2.5
        {1, 1, 3, 0},
        {2, 1, 3, 1},
        {0, 5, 7, 0},
        {65536, 65536, 65536, 65536},  // the product needs 64 bits
        {2147483647, 2, 2, 2147483647},
        {-2147483647 - 1, 1, 1, -2147483647 - 1},
        {2147483647, 2, 1, -1},  // does not fit
        {5, 5, 0, -1},           // division by zero
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
    }
}

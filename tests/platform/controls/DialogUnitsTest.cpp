/*
 * Table-driven checks of the arithmetic that turns font metrics into base units and dialog units
 * into pixels. Horizontal units scale by cx / 4 and vertical ones by cy / 8, with halves rounded
 * away from zero. The tests share no state, and a failing row is named by the inputs streamed
 * after its expectation.
 */
#include "platform/controls/DialogTemplate.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

using vantrell::DialogBaseUnits;
using vantrell::MulDivRounded;

TEST(DialogUnits, BaseUnitsAverageThe52LettersRounded) {
    struct Case {
        int width52, height, cx, cy;
    };
    const std::vector<Case> cases = {
        {312, 13, 6, 13},  // exactly 6 per letter
        {337, 13, 6, 13},  // 6.48 rounds down
        {338, 13, 7, 13},  // 6.5 rounds up
        {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const DialogBaseUnits u = DialogBaseUnits::FromFontMetrics(c.width52, c.height);
        EXPECT_EQ(u.cx, c.cx) << c.width52;
        EXPECT_EQ(u.cy, c.cy) << c.width52;
    }
}

TEST(DialogUnits, ConversionScalesPositionAndSizeSeparately) {
    const DialogBaseUnits u{6, 13};
    struct Case {
        int x, y, cx, cy;
        CRect px;
    };
    // Size is rounded apart from position, then added: in the second row 36 + 20 gives bottom 56,
    // while converting the edge 34 directly would give 55.25, so 55.
    const std::vector<Case> cases = {
        {0, 0, 268, 143, CRect(0, 0, 402, 232)},    // 143 * 13 / 8 = 232.375
        {36, 22, 80, 12, CRect(54, 36, 174, 56)},   // 22 * 13 / 8 = 35.75 -> 36; 12 -> 19.5 -> 20
        {211, 7, 50, 14, CRect(317, 11, 392, 34)},  // 316.5 -> 317; 7 * 13 / 8 = 11.375
        {-3, -5, 1, 1, CRect(-5, -8, -3, -6)},      // negative halves round away from zero
    };
    for (const Case& c : cases) {
        EXPECT_EQ(u.MapRect(c.x, c.y, c.cx, c.cy), c.px) << c.x << "," << c.y;
    }
}

TEST(DialogUnits, MulDivRoundsAndNeverOverflows) {
    struct Case {
        int a, b, c, result;
    };
    // A zero divisor yields 0 and results out of range clamp. In the last row the product exceeds
    // int though the quotient fits.
    const std::vector<Case> cases = {
        {5, 3, 2, 8},
        {-5, 3, 2, -8},
        {5, -3, 2, -8},
        {5, 3, -2, -8},
        {1, 1, 3, 0},
        {2, 1, 3, 1},
        {7, 0, 3, 0},
        {7, 3, 0, 0},
        {INT_MAX, INT_MAX, 1, INT_MAX},
        {INT_MIN, INT_MAX, 1, INT_MIN},
        {INT_MAX, 2, 2, INT_MAX},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MulDivRounded(c.a, c.b, c.c), c.result) << c.a << "*" << c.b << "/" << c.c;
}

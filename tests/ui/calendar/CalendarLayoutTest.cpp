/*
 * Checks the geometry of the calendar page as plain arithmetic on fixed metrics, with no window,
 * font or drawing involved. A block's origin follows from its row, column and border, and the
 * rectangles of its title bar are offsets from that origin. The weekday row starts one header
 * height lower and the day grid one weekday row below that, so a wrong height shifts everything
 * beneath it. Button placement stands apart and depends only on client width, top edge and text
 * size. Expected values are literal pixels, so a change of any margin shows up here.
 */
#include "ui/calendar/CalendarLayout.h"

#include <gtest/gtest.h>

using vantrell::ArrowShape;
using vantrell::ButtonPlacement;
using vantrell::CalendarLayout;
using vantrell::CalendarMetrics;

namespace {

// header 20, cell width 16, weekday height 14, cell height 14, block 172 x 150.
constexpr CalendarMetrics kMetrics{20, 16, 14, 14, 172, 150};

// Edges come in the order left, top, right, bottom. Right and bottom lie one past the last pixel,
// as usual for CRect.
void ExpectRect(const CRect& r, int l, int t, int rr, int b, const char* what) {
    EXPECT_EQ(r, CRect(l, t, rr, b)) << what << ": got (" << r.left << "," << r.top << ")-("
                                     << r.right << "," << r.bottom << ")";
}

}  // namespace

TEST(CalendarLayout, BlockOriginsFollowRowsColumnsAndFrame) {
    struct Case {
        int border, row, col, x, y;
    };
    // Rows and columns count from 1, and the border is added once. Row 2, column 3 with border 4
    // gives x = 4 + 2 * 172 = 348 and y = 4 + 150 = 154.
    const Case cases[] = {
        {4, 1, 1, 4, 4}, {0, 1, 1, 0, 0}, {4, 2, 3, 348, 154}, {0, 3, 2, 172, 300}};
    for (const Case& c : cases) {
        EXPECT_EQ(CalendarLayout::BlockOrigin(c.border, c.row, c.col, kMetrics), CPoint(c.x, c.y))
            << "border " << c.border << " row " << c.row << " col " << c.col;
    }
}

// Every rectangle of the block at row 2, column 3 of a framed page.
TEST(CalendarLayout, RectanglesOfOneBlock) {
    const CalendarLayout layout(kMetrics);
    const CPoint o = layout.BlockOrigin(4, 2, 3);
    ASSERT_EQ(o, CPoint(348, 154));
    const int x0 = o.x, y0 = o.y;

    ExpectRect(layout.TitleBar(x0, y0), 348, 154, 519, 174, "title bar");
    ExpectRect(layout.TitleText(x0, y0), 349, 155, 510, 172, "title text");
    ExpectRect(layout.TitleHit(x0, y0), 358, 155, 500, 172, "title hit");

    // The tip lies 6 pixels inside the block, the base 5 further in, and the triangle is 10 high
    // around y 164. The hit rectangle is one pixel larger on each side: 353 to 360 and 158 to 170.
    const ArrowShape prev = layout.PrevArrow(x0, y0);
    EXPECT_EQ(prev.tip, CPoint(354, 164));
    EXPECT_EQ(prev.baseX, 359);
    EXPECT_EQ(prev.baseTop, 159);
    EXPECT_EQ(prev.baseBottom, 169);
    ExpectRect(prev.hit, 353, 158, 360, 170, "previous arrow");

    const ArrowShape next = layout.NextArrow(x0, y0);
    EXPECT_EQ(next.tip, CPoint(510, 164));
    EXPECT_EQ(next.baseX, 505);
    ExpectRect(next.hit, 504, 158, 511, 170, "next arrow");

    // The band is 142 wide: seven cells of 16 and six gaps of 5. It starts 15 pixels inside the
    // block.
    EXPECT_EQ(layout.Band(x0).left, 363);
    EXPECT_EQ(layout.Band(x0).right, 505);

    const int y1 = y0 + kMetrics.headerHeight;
    ExpectRect(layout.WeekdayText(x0, y1, 0), 363, 175, 379, 190, "Sunday initial");
    ExpectRect(layout.WeekdayText(x0, y1, 6), 489, 175, 505, 190, "Saturday initial");
    EXPECT_EQ(layout.RuleY(y1), 191);
    EXPECT_EQ(layout.WeekdayRowHeight(), 18);

    const int y2 = y1 + layout.WeekdayRowHeight();
    EXPECT_EQ(layout.CellOrigin(x0, y2, 0), CPoint(363, 192));
    // Index 8 is the second cell of the second row. A step is 21 across (16 + 5) and 16 down (14 +
    // 2), so it starts at 363 + 21 = 384 and 192 + 16 = 208.
    EXPECT_EQ(layout.CellOrigin(x0, y2, 8), CPoint(384, 208));
    const CPoint last = layout.CellOrigin(x0, y2, 41);
    EXPECT_EQ(last, CPoint(489, 272));
    ExpectRect(layout.DayText(last), 489, 272, 505, 286, "day text");
    // The hit area reaches 3 pixels left and 2 right of the text, which makes it exactly one step
    // of 21 wide.
    ExpectRect(layout.CellHit(last), 486, 272, 507, 288, "cell hit");
    ExpectRect(layout.SelectionBox(last), 486, 272, 507, 289, "selection box");
    ExpectRect(layout.TodayFrame(last), 486, 272, 507, 287, "today frame");
    // The grid ends at 505 although the last column's hit area reaches 507, so the outer margins
    // of the edge columns lie outside the grid.
    ExpectRect(layout.Grid(x0, y2), 363, 192, 505, 288, "grid");
    EXPECT_EQ(layout.SeparatorY(y2), 288);
    EXPECT_EQ(layout.GridHeight(), 101);
}

// Neighbouring cells touch: no pixel inside a grid belongs to no cell, none to two.
TEST(CalendarLayout, CellRectanglesTileTheGrid) {
    const CalendarLayout layout(kMetrics);
    for (int i = 0; i < CalendarLayout::kCells; ++i) {
        const CRect r = layout.CellHit(layout.CellOrigin(4, 100, i));
        // Cells 6, 13 and so on to 41 end a row and have no right neighbour; the next index would
        // be on the row below.
        if (i % 7 != 6) {
            EXPECT_EQ(r.right, layout.CellHit(layout.CellOrigin(4, 100, i + 1)).left) << i;
        }
        if (i + 7 < CalendarLayout::kCells) {
            EXPECT_EQ(r.bottom, layout.CellHit(layout.CellOrigin(4, 100, i + 7)).top) << i;
        }
    }
}

TEST(CalendarLayout, ButtonPlacement) {
    struct Case {
        bool today, none;
        CRect expectToday, expectNone;
    };
    // A button is the text plus 12 across and 6 down, and the row is centred. Two buttons with a
    // gap of 10 take 94 pixels, so the first starts at (180 - 94) / 2 = 43 and the second at 43 +
    // 42 + 10 = 95. One alone starts at (180 - 42) / 2 = 69.
    const int yb = 300;
    // "Today" measures 30 x 13: buttons are 42 x 19 on a client 180 wide.
    const Case cases[] = {
        {true, true, CRect(43, 300, 85, 319), CRect(95, 300, 137, 319)},
        {true, false, CRect(69, 300, 111, 319), CRect()},
        {false, true, CRect(), CRect(69, 300, 111, 319)},
        {false, false, CRect(), CRect()},
    };
    for (const Case& c : cases) {
        const ButtonPlacement p =
            CalendarLayout::PlaceButtons(180, yb, CSize(30, 13), c.today, c.none);
        EXPECT_EQ(p.today, c.expectToday) << c.today << c.none;
        EXPECT_EQ(p.none, c.expectNone) << c.today << c.none;
    }
}

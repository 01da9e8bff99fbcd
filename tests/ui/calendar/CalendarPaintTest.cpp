// Pixels of a painted calendar on the headless display, against the positions and colours of
// its layout. Geometry comes from CalendarLayout (tested on its own against hand-computed
// numbers) and the calendar's measured metrics.

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

#include "CalendarHarness.h"
#include "platform/datetime/Clock.h"

using vantrell::CalendarLayout;
using vantrell::test::CalendarHarness;
using vantrell::test::CalendarOptions;
using vantrell::test::SysPixel;

namespace {

constexpr std::uint32_t kTodayRed = 0x840000;
constexpr std::uint32_t kBlack = 0x000000;

std::uint32_t Face() {
    return SysPixel(COLOR_BTNFACE);
}
std::uint32_t Shadow() {
    return SysPixel(COLOR_BTNSHADOW);
}
std::uint32_t Text() {
    return SysPixel(COLOR_BTNTEXT);
}
std::uint32_t Window() {
    return SysPixel(COLOR_WINDOW);
}
std::uint32_t Grey() {
    return SysPixel(COLOR_GRAYTEXT);
}

int Luma(std::uint32_t p) {
    return static_cast<int>(((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF));
}

// Where the painter put things in the block at (row, col).
struct BlockGeometry {
    CalendarLayout layout;
    CPoint origin;
    int y1, y2;

    BlockGeometry(CCalendarCtrl& cal, int row, int col)
        : layout(cal.Metrics()), origin(layout.BlockOrigin(cal.BorderInset(), row, col)) {
        y1 = origin.y + cal.Metrics().headerHeight;
        y2 = y1 + layout.WeekdayRowHeight();
    }
    CPoint Cell(int index) const { return layout.CellOrigin(origin.x, y2, index); }
    CRect DayText(int index) const { return layout.DayText(Cell(index)); }
};

struct Ink {
    int count = 0;  // pixels that are not the background
    std::uint32_t darkest = 0xFFFFFF;
    int exact = 0;  // pixels equal to the colour asked for
};

Ink InkIn(const CalendarHarness& h, const CRect& rc, std::uint32_t background,
          std::uint32_t colour) {
    Ink ink;
    for (int y = rc.top; y < rc.bottom; ++y) {
        for (int x = rc.left; x < rc.right; ++x) {
            const std::uint32_t p = h.Pixel(x, y);
            if (p != background)
                ++ink.count;
            if (Luma(p) < Luma(ink.darkest))
                ink.darkest = p;
            if (p == colour)
                ++ink.exact;
        }
    }
    return ink;
}

int CountColour(const CalendarHarness& h, std::uint32_t colour) {
    const CSize size = h.ClientSize();
    int n = 0;
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x)
            n += h.Pixel(x, y) == colour;
    }
    return n;
}

CalendarOptions WithButtons() {
    CalendarOptions o;
    o.style = CALS_TODAYBUTTON | CALS_NONEBUTTON;
    return o;
}

COleDateTime Day(int y, int m, int d) {
    return COleDateTime(y, m, d, 0, 0, 0);
}

// March 2003 starts on a Saturday: six leading days, the 14th at index 19, the 20th at 25.
constexpr int kIndexOf14th = 19;
constexpr int kIndexOf20th = 25;

}  // namespace

TEST(CalendarPaint, FrameRings) {
    CalendarHarness h(WithButtons());
    const CSize s = h.ClientSize();
    const int w = s.cx, hgt = s.cy, midY = hgt / 2, midX = w / 2;
    struct Probe {
        int x, y;
        std::uint32_t want;
        const char* what;
    };
    const Probe probes[] = {
        {0, midY, Face(), "ring 1 left"},
        {w - 1, midY, Text(), "ring 1 right"},
        {midX, 0, Face(), "ring 1 top"},
        {midX, hgt - 1, Text(), "ring 1 bottom"},
        {0, 0, Face(), "ring 1 top-left"},
        {w - 1, 0, Text(), "ring 1 top-right"},
        {0, hgt - 1, Text(), "ring 1 bottom-left"},
        {1, midY, Window(), "ring 2 left"},
        {w - 2, midY, Shadow(), "ring 2 right"},
        {midX, 1, Window(), "ring 2 top"},
        {midX, hgt - 2, Shadow(), "ring 2 bottom"},
        {2, midY, Face(), "ring 3 left"},
        {w - 3, midY, Face(), "ring 3 right"},
        {midX, 2, Face(), "ring 3 top"},
        {midX, hgt - 3, Face(), "ring 3 bottom"},
        {3, midY, Shadow(), "ring 4 left"},
        {w - 4, midY, Window(), "ring 4 right"},
        {midX, 3, Shadow(), "ring 4 top"},
        {midX, hgt - 4, Window(), "ring 4 bottom"},
        {4, midY, Window(), "background inside the frame"},
    };
    for (const Probe& p : probes) {
        EXPECT_EQ(h.Pixel(p.x, p.y), p.want) << p.what << " at " << p.x << "," << p.y;
    }
}

TEST(CalendarPaint, TitleBarAndArrows) {
    CalendarHarness h;
    CCalendarCtrl& cal = h.Cal();
    const BlockGeometry g(cal, 1, 1);
    const int x0 = g.origin.x, y0 = g.origin.y;
    const int hh = cal.m_nHeaderHeight, w = cal.m_nBlockWidth;
    const int q = hh / 4, mid = y0 + hh / 2;
    ASSERT_GT(q, 1);
    struct Probe {
        int x, y;
        std::uint32_t want;
        const char* what;
    };
    const Probe probes[] = {
        {x0, y0, Window(), "title bar top-left edge"},
        {x0, y0 + hh - 2, Window(), "title bar left edge"},
        {x0 + w - 2, y0 + hh - 1, Shadow(), "title bar bottom-right"},
        {x0 + 2, y0 + hh - 1, Shadow(), "title bar bottom edge"},
        {x0 + 2, y0 + 2, Face(), "title bar fill"},
        {x0 + 6, mid, kBlack, "previous arrow tip"},
        {x0 + 5, mid, Face(), "left of the previous tip"},
        {x0 + 5 + q, mid - q + 1, kBlack, "previous arrow near the base"},
        {x0 + 6 + q, mid, Face(), "previous base column is not drawn"},
        {x0 + w - 10, mid, kBlack, "next arrow tip"},
        {x0 + w - 9, mid, Face(), "right of the next tip"},
        {x0 + w - 9 - q, mid, kBlack, "next arrow near the base"},
        {x0 + w - 10 - q, mid, Face(), "next base column is not drawn"},
    };
    for (const Probe& p : probes) {
        EXPECT_EQ(h.Pixel(p.x, p.y), p.want) << p.what << " at " << p.x << "," << p.y;
    }
    EXPECT_EQ(cal.m_rcPrev, g.layout.PrevArrow(x0, y0).hit);
    EXPECT_EQ(cal.m_rcNext, g.layout.NextArrow(x0, y0).hit);
    // The title is drawn in the header font's colour between the arrows.
    const Ink title = InkIn(h, g.layout.TitleHit(x0, y0), Face(), Text());
    EXPECT_GT(title.exact, 10);
}

TEST(CalendarPaint, SelectedDayBoxAndNumber) {
    CalendarHarness h;
    h.Cal().SetSelectedDate(Day(2003, 3, 20));
    h.Repaint();
    const BlockGeometry g(h.Cal(), 1, 1);
    const CPoint at = g.Cell(kIndexOf20th);
    const int cw = h.Cal().m_nCellWidth, ch = h.Cal().m_nCellHeight;
    struct Probe {
        int x, y;
        std::uint32_t want;
        const char* what;
    };
    const Probe probes[] = {
        {at.x - 3, at.y, Face(), "box top-left"},
        {at.x + cw + 1, at.y + ch + 2, Face(), "box bottom-right"},
        {at.x - 4, at.y + 1, Window(), "left of the box"},
        {at.x + cw + 2, at.y + 1, Window(), "right of the box"},
        {at.x - 3, at.y - 1, Window(), "above the box"},
        {at.x - 3, at.y + ch + 3, Window(), "below the box"},
    };
    for (const Probe& p : probes) {
        EXPECT_EQ(h.Pixel(p.x, p.y), p.want) << p.what << " at " << p.x << "," << p.y;
    }
    // The number is drawn in the background colour on the box: no dark ink at all.
    const Ink number = InkIn(h, g.DayText(kIndexOf20th), Face(), Window());
    EXPECT_GT(number.exact, 0);
    EXPECT_GE(Luma(number.darkest), Luma(Face()));
}

TEST(CalendarPaint, TodayFrameIsDrawnOverTheSelectionBox) {
    CalendarHarness h;
    const BlockGeometry g(h.Cal(), 1, 1);
    const CPoint at = g.Cell(kIndexOf14th);
    const int cw = h.Cal().m_nCellWidth, ch = h.Cal().m_nCellHeight;

    // Not selected: a frame one pixel shorter than the box, on the background.
    for (int y = at.y; y <= at.y + ch; ++y) {
        EXPECT_EQ(h.Pixel(at.x - 3, y), kTodayRed) << "left side " << y;
        EXPECT_EQ(h.Pixel(at.x + cw + 1, y), kTodayRed) << "right side " << y;
    }
    for (int x = at.x - 3; x <= at.x + cw + 1; ++x) {
        EXPECT_EQ(h.Pixel(x, at.y), kTodayRed) << "top " << x;
        EXPECT_EQ(h.Pixel(x, at.y + ch), kTodayRed) << "bottom " << x;
    }
    EXPECT_EQ(h.Pixel(at.x - 3, at.y + ch + 1), Window());

    // Selected: the box shows below the frame, the number in the background colour.
    h.Cal().SetSelectedDate(Day(2003, 3, 14));
    h.Repaint();
    EXPECT_EQ(h.Pixel(at.x - 3, at.y), kTodayRed);
    EXPECT_EQ(h.Pixel(at.x + cw + 1, at.y + ch), kTodayRed);
    EXPECT_EQ(h.Pixel(at.x - 3, at.y + ch + 1), Face());
    EXPECT_EQ(h.Pixel(at.x + cw + 1, at.y + ch + 2), Face());
    EXPECT_EQ(h.Pixel(at.x - 2, at.y + 1), Face());
    // Inside the frame (its top and bottom rows cross the text rectangle).
    const CRect inside(at.x, at.y + 1, at.x + cw, at.y + ch);
    const Ink number = InkIn(h, inside, Face(), Window());
    EXPECT_GT(number.exact, 0);
    EXPECT_GE(Luma(number.darkest), Luma(Face()));
}

TEST(CalendarPaint, NoTodayMarkStyleDrawsNoFrame) {
    CalendarOptions o;
    o.style = CALS_NOTODAYMARK;
    CalendarHarness h(o);
    EXPECT_FALSE(h.Cal().m_bTodayMark);
    EXPECT_EQ(CountColour(h, kTodayRed), 0);
}

// Days of the neighbouring months are grey, the month's own days in the day font's colour.
TEST(CalendarPaint, NeighbourDaysAreGrey) {
    CalendarHarness h;
    const BlockGeometry g(h.Cal(), 1, 1);
    struct Case {
        int index;
        std::uint32_t colour;
        const char* what;
    };
    const Case cases[] = {{0, Grey(), "23 February"}, {5, Grey(), "28 February"},
                          {6, Text(), "1 March"},     {36, Text(), "31 March"},
                          {37, Grey(), "1 April"},    {41, Grey(), "5 April"}};
    for (const Case& c : cases) {
        const Ink ink = InkIn(h, g.DayText(c.index), Window(), c.colour);
        EXPECT_GT(ink.exact, 3) << c.what;
        EXPECT_EQ(ink.darkest, c.colour) << c.what;
    }
}

// A range that reaches into the previous month shows those days selected, not grey.
TEST(CalendarPaint, SelectedNeighbourDaysShowTheSelection) {
    CalendarOptions o;
    o.style = CALS_MULTISELECT;
    CalendarHarness h(o);
    h.Cal().m_dtSelStart = Day(2003, 2, 27);
    h.Cal().m_dtSelEnd = Day(2003, 3, 2);
    h.Repaint();
    const BlockGeometry g(h.Cal(), 1, 1);
    for (const int index : {4, 5, 6, 7}) {
        const Ink ink = InkIn(h, g.DayText(index), Face(), Window());
        EXPECT_GT(ink.exact, 3) << index;
        EXPECT_GE(Luma(ink.darkest), Luma(Face())) << index;
        EXPECT_EQ(h.Pixel(g.Cell(index).x - 3, g.Cell(index).y), Face()) << index;
    }
    EXPECT_EQ(InkIn(h, g.DayText(3), Window(), Grey()).darkest, Grey());
}

// Only the invalid strip is painted and copied; the rest of the window keeps its pixels.
TEST(CalendarPaint, PartialRepaintTouchesOnlyTheClipStrip) {
    CalendarHarness h;
    const vantrell::PixelBuffer before = h.Capture();
    const CSize s = h.ClientSize();
    const CRect strip(0, s.cy / 3, s.cx, s.cy / 3 + 12);

    h.Cal().m_crBack = RGB(255, 255, 0);
    h.Cal().InvalidateRect(&strip, TRUE);
    h.Cal().UpdateWindow();
    h.Session().Manager().PresentPending();

    int changedInside = 0;
    for (int y = 0; y < s.cy; ++y) {
        for (int x = 0; x < s.cx; ++x) {
            const std::uint32_t now = h.Pixel(x, y);
            if (strip.PtInRect(CPoint(x, y))) {
                changedInside += now != before.At(x, y);
                // Inside the frame nothing of the old background is left.
                if (x >= 4 && x < s.cx - 4) {
                    ASSERT_NE(now, Window())
                        << "old background inside the strip at " << x << "," << y;
                }
            } else {
                ASSERT_EQ(now, before.At(x, y)) << "changed outside the strip at " << x << "," << y;
            }
        }
    }
    EXPECT_GT(changedInside, strip.Width() * 4);
}

TEST(CalendarPaint, WithoutTheFrameBlocksStartAtTheOrigin) {
    CalendarOptions o = WithButtons();
    o.style |= CALS_NOBORDER;
    CalendarHarness h(o);
    CCalendarCtrl& cal = h.Cal();
    EXPECT_FALSE(cal.m_bBorder);
    EXPECT_EQ(h.Pixel(0, 0), Window()) << "title bar's top-left edge at the corner";
    EXPECT_EQ(h.Pixel(1, 1), Face());
    EXPECT_EQ(cal.m_rcToday.top, cal.m_nBlockHeight);
    EXPECT_EQ(cal.m_rcNone.top, cal.m_nBlockHeight);
    EXPECT_EQ(cal.GetBlock(0)->rcHeader,
              CRect(10, 1, cal.m_nBlockWidth - 20, cal.m_nHeaderHeight - 2));
}

TEST(CalendarPaint, ButtonRow) {
    CalendarHarness h(WithButtons());
    CCalendarCtrl& cal = h.Cal();
    const CRect today = cal.m_rcToday, none = cal.m_rcNone;
    const int w = h.ClientSize().cx;
    EXPECT_EQ(today.top, 4 + cal.m_nBlockHeight);
    EXPECT_EQ(none.left, today.right + 10);
    EXPECT_EQ(none.Width(), today.Width());
    EXPECT_EQ(none.Height(), today.Height());
    EXPECT_EQ(today.left, (w - 2 * today.Width() - 10) / 2);

    // Raised: light top-left, dark bottom-right, inner ring window and shadow.
    EXPECT_EQ(h.Pixel(today.left, today.top), Face());
    EXPECT_EQ(h.Pixel(today.right - 1, today.bottom - 1), Text());
    EXPECT_EQ(h.Pixel(today.left + 1, today.top + 1), Window());
    EXPECT_EQ(h.Pixel(today.right - 2, today.bottom - 2), Shadow());
    const vantrell::PixelBuffer raised = h.Capture();

    // Pressed: the edges swap and the text moves one pixel right and down.
    cal.m_bTodayTracking = cal.m_bTodayPressed = TRUE;
    h.Repaint();
    EXPECT_EQ(h.Pixel(today.left, today.top), Text());
    EXPECT_EQ(h.Pixel(today.right - 1, today.bottom - 1), Face());
    EXPECT_EQ(h.Pixel(today.left + 1, today.top + 1), Shadow());
    EXPECT_EQ(h.Pixel(today.right - 2, today.bottom - 2), Window());
    int moved = 0, ink = 0;
    for (int y = today.top + 3; y < today.bottom - 3; ++y) {
        for (int x = today.left + 3; x < today.right - 3; ++x) {
            moved += raised.At(x - 1, y - 1) != h.Pixel(x, y);
            ink += h.Pixel(x, y) != Face();
        }
    }
    EXPECT_EQ(moved, 0) << "pressed text must be the raised text moved by (1, 1)";
    EXPECT_GT(ink, 20);
    // The None button is untouched by the Today flags.
    EXPECT_EQ(h.Pixel(none.left, none.top), Face());

    // Tracking without the pointer inside looks raised again.
    cal.m_bTodayPressed = FALSE;
    h.Repaint();
    EXPECT_EQ(h.Pixel(today.left, today.top), Face());
}

TEST(CalendarPaint, SeparatorUnderTheGridOnlyWithSevenRows) {
    for (const int rows : {6, 7, 8}) {
        CalendarOptions o;
        o.rows = rows;
        o.screen = CSize(1024, 2400);
        o.hostSize = CSize(400, 2300);
        CalendarHarness h(o);
        for (int r = 1; r <= rows; ++r) {
            const BlockGeometry g(h.Cal(), r, 1);
            const int y = g.layout.SeparatorY(g.y2);
            const vantrell::ColumnBand band = g.layout.Band(g.origin.x);
            const std::uint32_t want = rows == 7 ? Shadow() : Window();
            EXPECT_EQ(h.Pixel(band.left, y), want) << rows << " rows, block " << r;
            EXPECT_EQ(h.Pixel(band.right - 1, y), want) << rows << " rows, block " << r;
        }
    }
}

// With several blocks, leading days show only in the first and trailing days only in the
// last; cells not drawn cannot be hit.
TEST(CalendarPaint, NeighbourDaysOnlyInTheFirstAndLastBlocks) {
    CalendarOptions o;
    o.cols = 2;
    CalendarHarness h(o);
    CCalendarCtrl& cal = h.Cal();
    const BlockGeometry march(cal, 1, 1), april(cal, 1, 2);
    // March: Feb 23..28 drawn (first block), Apr 1..5 not (not the last block).
    EXPECT_GT(InkIn(h, march.DayText(0), Window(), Grey()).exact, 0);
    EXPECT_EQ(InkIn(h, march.DayText(37), Window(), Grey()).count, 0);
    EXPECT_TRUE(cal.GetBlock(0)->pCells[37].rc.IsRectEmpty());
    EXPECT_EQ(cal.HitTestCell(march.Cell(37)), nullptr);
    // April starts on a Tuesday: Mar 30 and 31 not drawn, May 1..10 drawn (last block).
    EXPECT_EQ(InkIn(h, april.DayText(0), Window(), Grey()).count, 0);
    EXPECT_TRUE(cal.GetBlock(1)->pCells[1].rc.IsRectEmpty());
    EXPECT_GT(InkIn(h, april.DayText(41), Window(), Grey()).exact, 0);
    EXPECT_EQ(cal.GetBlock(1)->pCells[41].date, Day(2003, 5, 10));
}

// Each paint leaves the table describing what it drew.
TEST(CalendarPaint, PaintFillsTheHitTable) {
    CalendarOptions o;
    o.rows = 2;
    o.cols = 2;
    o.month = 11;
    o.year = 2002;
    CalendarHarness h(o);
    CCalendarCtrl& cal = h.Cal();
    const BlockGeometry g(cal, 2, 2);  // February 2003, starting on a Saturday
    const CDayCell* cell = cal.HitTestCell(g.Cell(6));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->date, Day(2003, 2, 1));
    EXPECT_EQ(cell->rc, g.layout.CellHit(g.Cell(6)));
    EXPECT_EQ(cal.GetBlock(3)->rcGrid, g.layout.Grid(g.origin.x, g.y2));

    const CMonthBlock* header =
        cal.HitTestHeader(g.layout.TitleHit(g.origin.x, g.origin.y).CenterPoint());
    ASSERT_EQ(header, cal.GetBlock(3));
    EXPECT_EQ(header->nRow, 2);
    EXPECT_EQ(header->nCol, 2);
    // Arrows sit in row 1 only: the previous in column 1, the next in the last column.
    const BlockGeometry last(cal, 1, 2);
    EXPECT_EQ(cal.m_rcNext, last.layout.NextArrow(last.origin.x, last.origin.y).hit);

    // A new first month empties the table until the next paint.
    cal.SetMonthYear(1, 2003);
    EXPECT_EQ(cal.HitTestCell(g.Cell(6)), nullptr);
    h.Repaint();
    // The block at row 2, column 2 now shows April 2003, which starts on a Tuesday.
    ASSERT_NE(cal.HitTestCell(g.Cell(6)), nullptr);
    EXPECT_EQ(cal.HitTestCell(g.Cell(6))->date, Day(2003, 4, 5));
}

namespace {
BOOL BoldFifteenth(COleDateTime& dt) {
    return dt.GetDay() == 15;
}
BOOL BoldFirsts(COleDateTime& dt) {
    return dt.GetDay() == 1;
}
BOOL ThrowOnFifteenth(COleDateTime& dt) {
    if (dt.GetDay() == 15)
        throw std::runtime_error("no bold days today");
    return FALSE;
}
}  // namespace

TEST(CalendarPaint, BoldDaysAndAFailingCallback) {
    CalendarHarness h;
    const BlockGeometry g(h.Cal(), 1, 1);
    const int index15 = 6 + 14;
    const CRect text = g.DayText(index15);
    const int regular = InkIn(h, text, Window(), Text()).count;

    h.Cal().SetBoldDayCallback(&BoldFifteenth);
    h.Repaint();
    EXPECT_GT(InkIn(h, text, Window(), Text()).count, regular) << "bold ink covers more pixels";

    h.Cal().SetBoldDayCallback(&ThrowOnFifteenth);
    h.Repaint();
    EXPECT_EQ(InkIn(h, text, Window(), Text()).count, regular)
        << "a failing callback draws regular";
    // Painting went on after the failure: the last day is there.
    EXPECT_GT(InkIn(h, g.DayText(41), Window(), Grey()).exact, 0);
}

// Bold changes the font only: a bold day of the next month stays grey, a selected one takes
// the background colour.
TEST(CalendarPaint, BoldDaysKeepTheirColourRule) {
    CalendarHarness h;
    const BlockGeometry g(h.Cal(), 1, 1);
    const int firstOfApril = 37, firstOfMarch = 6;
    const int regular = InkIn(h, g.DayText(firstOfApril), Window(), Grey()).count;
    h.Cal().SetBoldDayCallback(&BoldFirsts);
    h.Cal().SetSelectedDate(Day(2003, 3, 1));
    h.Repaint();
    const Ink april = InkIn(h, g.DayText(firstOfApril), Window(), Grey());
    EXPECT_GT(april.count, regular);
    EXPECT_EQ(april.darkest, Grey());
    const Ink march = InkIn(h, g.DayText(firstOfMarch), Face(), Window());
    EXPECT_GT(march.exact, 0);
    EXPECT_GE(Luma(march.darkest), Luma(Face()));
}

TEST(CalendarPaint, TimeChangeMovesTheTodayFrame) {
    CalendarHarness h;
    const BlockGeometry g(h.Cal(), 1, 1);
    const CPoint fourteenth = g.Cell(kIndexOf14th), fifteenth = g.Cell(kIndexOf14th + 1);
    EXPECT_EQ(h.Pixel(fourteenth.x - 3, fourteenth.y), kTodayRed);
    vantrell::Clock::Advance(std::chrono::hours(24));
    h.Cal().SendMessage(0x001E /* WM_TIMECHANGE */);
    h.Session().Manager().PresentPending();
    EXPECT_NE(h.Pixel(fourteenth.x - 3, fourteenth.y + 1), kTodayRed);
    EXPECT_EQ(h.Pixel(fifteenth.x - 3, fifteenth.y + 1), kTodayRed);
}

// The system-change messages repaint at once, reading the system colours anew; the stored
// colours stay.
TEST(CalendarPaint, SystemColourChangeRepaints) {
    CalendarHarness h;
    const int element = COLOR_BTNFACE;
    const COLORREF pink = RGB(250, 200, 210);
    SetSysColors(1, &element, &pink);
    h.Cal().SendMessage(WM_SYSCOLORCHANGE);
    h.Session().Manager().PresentPending();
    const BlockGeometry g(h.Cal(), 1, 1);
    EXPECT_EQ(h.Pixel(g.origin.x + 2, g.origin.y + 2), 0xFAC8D2u);
    EXPECT_EQ(h.Cal().m_crBack, GetSysColor(COLOR_WINDOW));
    vantrell::ResetSysColors();
}

// January 100 begins on a Friday: its grid cannot start on the Sunday before. The positions
// before the first representable day stay empty; nothing hangs.
TEST(CalendarPaint, EdgesOfTheDisplayableYears) {
    CalendarOptions o;
    o.month = 1;
    o.year = 100;
    CalendarHarness h(o);
    CCalendarCtrl& cal = h.Cal();
    const CMonthBlock* block = cal.GetBlock(0);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(block->pCells[i].rc.IsRectEmpty()) << i;
    EXPECT_EQ(block->pCells[5].date, Day(100, 1, 1));
    cal.ShiftFirstMonth(-1);
    EXPECT_EQ(cal.m_nYear, 100);
    EXPECT_EQ(cal.m_nMonth, 1);

    // A page running past December 9999: the blocks after it show no month and no days.
    cal.SetRowsCols(2, 2);
    cal.SetMonthYear(11, 9999);
    h.Fit();
    EXPECT_EQ(cal.GetBlock(1)->pCells[33].date, Day(9999, 12, 31));
    for (int b = 2; b < 4; ++b) {
        for (const CDayCell& cell : cal.GetBlock(b)->pCells)
            EXPECT_TRUE(cell.rc.IsRectEmpty()) << b;
        const BlockGeometry g(cal, 2, b - 1);
        EXPECT_EQ(InkIn(h, g.layout.TitleHit(g.origin.x, g.origin.y), Face(), Text()).count, 0);
    }
    cal.ShiftFirstMonth(4);
    EXPECT_EQ(cal.m_nMonth, 12);
    EXPECT_EQ(cal.m_nYear, 9999);
}

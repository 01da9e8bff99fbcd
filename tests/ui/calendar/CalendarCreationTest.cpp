// What creation reads from the window style, and the painters' contracts.

#include <gtest/gtest.h>

#include "CalendarHarness.h"

using vantrell::test::CalendarHarness;
using vantrell::test::CalendarOptions;

TEST(CalendarCreation, StyleBitsSetTheOptions) {
    struct Case {
        DWORD style;
        BOOL multi, todayMark, todayButton, noneButton, autoFont, border;
    };
    // The today mark and the border work the other way round from the rest: they are on unless
    // their bit is set, so style 0 has both. The last row turns every option to the opposite of
    // the first.
    const Case cases[] = {
        {0, FALSE, TRUE, FALSE, FALSE, FALSE, TRUE},
        {CALS_MULTISELECT, TRUE, TRUE, FALSE, FALSE, FALSE, TRUE},
        {CALS_NOTODAYMARK, FALSE, FALSE, FALSE, FALSE, FALSE, TRUE},
        {CALS_TODAYBUTTON, FALSE, TRUE, TRUE, FALSE, FALSE, TRUE},
        {CALS_NONEBUTTON, FALSE, TRUE, FALSE, TRUE, FALSE, TRUE},
        {CALS_AUTOFONT, FALSE, TRUE, FALSE, FALSE, TRUE, TRUE},
        {CALS_NOBORDER, FALSE, TRUE, FALSE, FALSE, FALSE, FALSE},
        {0x0FC0, TRUE, FALSE, TRUE, TRUE, TRUE, FALSE},
    };
    for (const Case& c : cases) {
        CalendarOptions o;
        o.style = c.style;
        // A fresh calendar for each row, because the options are taken from the style at creation.
        CalendarHarness h(o);
        const CCalendarCtrl& cal = h.Cal();
        EXPECT_EQ(cal.m_bMultiSelect, c.multi) << std::hex << c.style;
        EXPECT_EQ(cal.m_bTodayMark, c.todayMark) << std::hex << c.style;
        EXPECT_EQ(cal.m_bTodayButton, c.todayButton) << std::hex << c.style;
        EXPECT_EQ(cal.m_bNoneButton, c.noneButton) << std::hex << c.style;
        EXPECT_EQ(cal.m_bAutoFont, c.autoFont) << std::hex << c.style;
        EXPECT_EQ(cal.m_bBorder, c.border) << std::hex << c.style;
    }
}

TEST(CalendarCreation, LaterStyleChangesHaveNoEffect) {
    CalendarHarness h;
    CCalendarCtrl& cal = h.Cal();
    cal.ModifyStyle(0, CALS_NOBORDER | CALS_TODAYBUTTON | CALS_MULTISELECT);
    h.Repaint();
    EXPECT_TRUE(cal.m_bBorder);
    EXPECT_FALSE(cal.m_bTodayButton);
    EXPECT_FALSE(cal.m_bMultiSelect);
    // The button was never laid out, so its rectangle is still empty after the repaint.
    EXPECT_TRUE(cal.m_rcToday.IsRectEmpty());
}

// The background is never erased: the paint covers everything.
TEST(CalendarCreation, EraseBackgroundDrawsNothing) {
    CalendarHarness h;
    const vantrell::PixelBuffer before = h.Capture();
    const LRESULT erased = h.Cal().SendMessage(WM_ERASEBKGND, 0, 0);
    // Anything the message had drawn must reach the screen before the second capture, or the
    // comparison could miss it.
    h.Session().Manager().PresentPending();
    // 0 is the answer that says the background was not erased.
    EXPECT_EQ(erased, 0);
    const vantrell::PixelBuffer after = h.Capture();
    for (int y = 0; y < before.Height(); ++y) {
        for (int x = 0; x < before.Width(); ++x)
            ASSERT_EQ(after.At(x, y), before.At(x, y));
    }
}

// Each painter reports the height it took; the button row reports 0.
TEST(CalendarCreation, PaintersReturnTheirHeights) {
    CalendarOptions o;
    o.style = CALS_TODAYBUTTON;
    CalendarHarness h(o);
    CCalendarCtrl& cal = h.Cal();
    // The painters are called directly on a surface of their own, so each return value can be
    // checked apart from a whole paint.
    vantrell::PixelBuffer target(400, 400);
    CDC dc;
    ASSERT_TRUE(dc.AttachSurface(&target, CPoint(0, 0), target.Bounds()));
    EXPECT_EQ(cal.DrawMonthHeader(&dc, 4, 4, 1, 1, 3, 2003), cal.m_nHeaderHeight);
    EXPECT_EQ(cal.DrawWeekdayRow(&dc, 30, 4, 1, 1), cal.m_nWeekdayHeight + 4);
    // Six rows of a cell height plus 2, and 5 more: a cell height of 14 would give 6 * 16 + 5 =
    // 101.
    EXPECT_EQ(cal.DrawDayGrid(&dc, 60, 4, 1, 1, 3, 2003), 6 * (cal.m_nCellHeight + 2) + 5);
    EXPECT_EQ(cal.DrawButtons(&dc, 300), 0);
    // DrawButtons reports no height but records where it put the button, here at the top it was
    // given.
    EXPECT_EQ(cal.m_rcToday.top, 300);
}

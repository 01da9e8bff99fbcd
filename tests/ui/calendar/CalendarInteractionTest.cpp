// The calendar under the pointer: day and range selection by press and drag, the arrows, the
// "Today" and "None" buttons, double clicks, and the notifications the parent hears. Every
// input goes through the headless display as a person would produce it.

#include <gtest/gtest.h>

#include "CalendarInteractionHarness.h"

using vantrell::MonthYear;
using vantrell::test::CalendarInteraction;
using vantrell::test::Day;
using vantrell::test::InteractionOptions;

namespace {

// GetSysColor keeps red in the low byte and the screen is read as 0x00RRGGBB, so the colour is
// converted before the two are compared.
std::uint32_t SysPixel(int index) {
    return vantrell::PixelFromColorRef(GetSysColor(index));
}

// Both ends must be valid before their dates count, so a cleared selection does not match. A
// single day is a range whose ends are equal.
bool Selected(CCalendarCtrl& cal, const COleDateTime& from, const COleDateTime& to) {
    return cal.m_dtSelStart.GetStatus() == COleDateTime::valid && cal.m_dtSelStart == from &&
           cal.m_dtSelEnd.GetStatus() == COleDateTime::valid && cal.m_dtSelEnd == to;
}

}  // namespace

TEST(CalendarInteraction, PressSelectsAtOnceAndTheParentHearsOfItOnlyAtTheRelease) {
    CalendarInteraction t;
    const CPoint box = t.CellOf(Day(2003, 3, 20));
    CRect cell;
    // CellOf gives only the centre of a cell, where the digits are, so the rectangle itself is
    // looked up here.
    for (const CDayCell& c : t.Cal().GetBlock(0)->pCells)
        if (c.date == Day(2003, 3, 20))
            cell = c.rc;
    const CPoint corner(cell.left + 1, cell.top + 1);  // inside the selection box, off the digits
    EXPECT_EQ(t.PixelAt(corner), SysPixel(COLOR_WINDOW));
    t.Press(box);
    EXPECT_TRUE(Selected(t.Cal(), Day(2003, 3, 20), Day(2003, 3, 20)));
    EXPECT_EQ(t.PixelAt(corner), SysPixel(COLOR_BTNFACE));  // painted selected at the press
    // The capture brings the release to the calendar even when the pointer has left it, which the
    // next step relies on.
    EXPECT_EQ(::GetCapture(), t.Cal().GetSafeHwnd());
    EXPECT_TRUE(t.Host().m_log.empty());

    // Released far outside the window: the click still counts, for the day last under it.
    t.ReleaseScreen(CPoint(900, 700));
    ASSERT_EQ(t.Host().m_log.size(), 1u);
    const auto& n = t.Host().m_log[0];
    EXPECT_EQ(n.code, NM_CLICK);
    EXPECT_EQ(n.idFrom, IDC_CALENDAR);
    EXPECT_EQ(n.wParam, static_cast<WPARAM>(IDC_CALENDAR));
    EXPECT_EQ(n.hwndFrom, t.Cal().GetSafeHwnd());
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_FALSE(t.Cal().m_bSelecting);
    EXPECT_EQ(t.Cal().GetSelectedDate(), Day(2003, 3, 20));
}

TEST(CalendarInteraction, SingleDragFollowsThePointerAndKeepsTheLastDayOffTheGrid) {
    CalendarInteraction t;
    t.Press(t.CellOf(Day(2003, 3, 10)));
    t.Move(t.CellOf(Day(2003, 3, 11)));
    EXPECT_TRUE(Selected(t.Cal(), Day(2003, 3, 11), Day(2003, 3, 11)));
    t.Move(t.CellOf(Day(2003, 3, 26)));
    EXPECT_TRUE(Selected(t.Cal(), Day(2003, 3, 26), Day(2003, 3, 26)));
    // Over the title, and outside the window: the last day stays.
    t.Move(t.TitleOf(0));
    t.MoveScreen(CPoint(5, 5));
    EXPECT_TRUE(Selected(t.Cal(), Day(2003, 3, 26), Day(2003, 3, 26)));
    t.ReleaseScreen(CPoint(5, 5));
    ASSERT_EQ(t.Host().m_log.size(), 1u);
    // The recorder copies the selection while it handles the notification, so this shows that the
    // day was already settled when the parent heard.
    EXPECT_EQ(t.Host().m_log[0].selStart, Day(2003, 3, 26));
}

TEST(CalendarInteraction, RangeDragSpansFromTheAnchorEitherWay) {
    CalendarInteraction t(InteractionOptions{CALS_MULTISELECT});
    // The 10th is the anchor. Dragging back to the 3rd makes it the end of the range and dragging
    // on to the 20th makes it the start, so the earlier day is the start in both cases.
    t.Press(t.CellOf(Day(2003, 3, 10)));
    t.Move(t.CellOf(Day(2003, 3, 3)));
    EXPECT_TRUE(Selected(t.Cal(), Day(2003, 3, 3), Day(2003, 3, 10)));
    t.Move(t.CellOf(Day(2003, 3, 20)));
    EXPECT_TRUE(Selected(t.Cal(), Day(2003, 3, 10), Day(2003, 3, 20)));
    t.Move(t.CellOf(Day(2003, 3, 10)));
    EXPECT_TRUE(Selected(t.Cal(), Day(2003, 3, 10), Day(2003, 3, 10)));
    t.Release(t.CellOf(Day(2003, 3, 10)));
    EXPECT_EQ(t.Host().Codes(), std::vector<UINT>{NM_CLICK});
    // The range is no single date for the parent.
    EXPECT_NE(t.Cal().GetSelectedDate().GetStatus(), COleDateTime::valid);
}

TEST(CalendarInteraction, ADayOfTheNeighbouringMonthIsSelectedWithoutPaging) {
    CalendarInteraction t;
    // March 2003 begins on a Saturday: 23 to 28 February lead the grid.
    t.Click(t.CellOf(Day(2003, 2, 24)));
    EXPECT_TRUE(Selected(t.Cal(), Day(2003, 2, 24), Day(2003, 2, 24)));
    EXPECT_EQ(t.FirstMonth(), (MonthYear{3, 2003}));
}

TEST(CalendarInteraction, ArrowsPageOncePerPressAndOncePerMoveOverTheHeldArrow) {
    struct Case {
        bool next;
        int rows, cols;
        MonthYear afterPress, afterTwoMoves;
    };
    // A page is rows times columns months. With 2 by 3 the press goes from March to September
    // 2003, and the two moves add twelve months, to September 2004. With 1 by 1 going back, the
    // press gives February and the moves January and December 2002.
    const Case cases[] = {
        {false, 1, 1, {2, 2003}, {12, 2002}},
        {true, 1, 1, {4, 2003}, {6, 2003}},
        {true, 2, 3, {9, 2003}, {9, 2004}},
        {false, 2, 3, {9, 2002}, {9, 2001}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.next ? "next " : "prev ") << c.rows << "x" << c.cols);
        CalendarInteraction t(InteractionOptions{0, c.rows, c.cols});
        const CRect arrow = c.next ? t.Cal().m_rcNext : t.Cal().m_rcPrev;
        t.Press(CalendarInteraction::Centre(arrow));
        EXPECT_EQ(t.FirstMonth(), c.afterPress);
        EXPECT_TRUE(t.Cal().m_bArrowDown);
        // One pixel aside and back again, so that both moves change the position while the pointer
        // stays on the arrow.
        t.Move(CalendarInteraction::Centre(arrow) + CPoint(1, 0));
        t.Move(CalendarInteraction::Centre(arrow));
        EXPECT_EQ(t.FirstMonth(), c.afterTwoMoves);
        // Resting on it pages no further, and neither does time.
        vantrell::AdvanceTime(2000);
        EXPECT_EQ(t.FirstMonth(), c.afterTwoMoves);
        // Released outside: the held state ends there, so coming back pages nothing.
        t.ReleaseScreen(CPoint(1000, 760));
        EXPECT_FALSE(t.Cal().m_bArrowDown);
        EXPECT_EQ(::GetCapture(), nullptr);
        t.Move(CalendarInteraction::Centre(arrow));
        EXPECT_EQ(t.FirstMonth(), c.afterTwoMoves);
        // Paging alone is not reported to the parent.
        EXPECT_TRUE(t.Host().m_log.empty());
    }
}

TEST(CalendarInteraction, PagingShowsTheWaitCursorOnlyWhileItWorks) {
    CalendarInteraction t;
    t.Click(CalendarInteraction::Centre(t.Cal().m_rcNext));
    // The click has been handled completely by now, so this checks that the arrow cursor is back
    // although the pointer still rests on the button.
    EXPECT_EQ(t.Display().CurrentCursor(), vantrell::CursorShape::Arrow);
}

TEST(CalendarInteraction, TodayButtonPopsUpOffItsFaceAndActsOnlyWhenReleasedOnIt) {
    // The calendar starts years away from the reference day, so both the new selection and the
    // change of month are visible.
    CalendarInteraction t(InteractionOptions{CALS_TODAYBUTTON | CALS_NONEBUTTON, 1, 1, 7, 1998});
    t.Cal().SetSelectedDate(Day(1998, 7, 4));
    const CPoint on = CalendarInteraction::Centre(t.Cal().m_rcToday);
    // Found while July 1998 is shown, since CellOf searches the cells now laid out and fails for a
    // day that is not among them.
    const CPoint off = t.CellOf(Day(1998, 7, 15));

    // The whole face is kept as a picture. Later states are compared with it pixel by pixel, which
    // proves that the button is redrawn and not just that a flag has changed.
    const std::vector<std::uint32_t> up = t.PixelsOf(t.Cal().m_rcToday);
    t.Press(on);
    EXPECT_TRUE(t.Cal().m_bTodayTracking && t.Cal().m_bTodayPressed);
    const std::vector<std::uint32_t> down = t.PixelsOf(t.Cal().m_rcToday);
    EXPECT_NE(down, up);
    t.Move(off);
    EXPECT_FALSE(t.Cal().m_bTodayPressed);
    EXPECT_EQ(t.PixelsOf(t.Cal().m_rcToday), up);  // popped up off its face
    t.Move(on);
    EXPECT_TRUE(t.Cal().m_bTodayPressed);
    EXPECT_EQ(t.PixelsOf(t.Cal().m_rcToday), down);
    t.Release(on);
    EXPECT_FALSE(t.Cal().m_bTodayTracking || t.Cal().m_bTodayPressed);
    EXPECT_TRUE(Selected(t.Cal(), Day(2003, 3, 14), Day(2003, 3, 14)));
    EXPECT_EQ(t.FirstMonth(), (MonthYear{3, 2003}));
    ASSERT_EQ(t.Host().Codes(), std::vector<UINT>{NM_CLICK});
    EXPECT_EQ(t.Host().m_log[0].selStart, Day(2003, 3, 14));

    // Pressed, moved off and released there (even outside the window): nothing happens.
    t.Cal().SetMonthYear(7, 1998);
    t.Cal().Repaint();
    // The rectangle is read again after the repaint instead of reusing the earlier point.
    t.Press(CalendarInteraction::Centre(t.Cal().m_rcToday));
    t.MoveScreen(CPoint(1000, 10));
    t.ReleaseScreen(CPoint(1000, 10));
    EXPECT_FALSE(t.Cal().m_bTodayTracking);
    EXPECT_EQ(t.FirstMonth(), (MonthYear{7, 1998}));
    // The one entry is from the first half of the test; the abandoned press added none.
    EXPECT_EQ(t.Host().m_log.size(), 1u);
}

TEST(CalendarInteraction, NoneClearsTheSelectionAndShowsTheCurrentMonth) {
    CalendarInteraction t(InteractionOptions{CALS_TODAYBUTTON | CALS_NONEBUTTON, 1, 1, 11, 2010});
    t.Cal().SetSelectedDate(Day(2010, 11, 2));
    t.Click(CalendarInteraction::Centre(t.Cal().m_rcNone));
    EXPECT_EQ(t.FirstMonth(), (MonthYear{3, 2003}));
    // COleDateTime also has a null state; a cleared selection is reported as invalid, not null.
    EXPECT_EQ(t.Cal().GetSelectedDate().GetStatus(), COleDateTime::invalid);
    ASSERT_EQ(t.Host().Codes(), std::vector<UINT>{NM_CLICK});
    // The selection was already cleared when the parent was told.
    EXPECT_NE(t.Host().m_log[0].selStart.GetStatus(), COleDateTime::valid);
}

TEST(CalendarInteraction, DoubleClickGivesAClickAtTheFirstReleaseThenADoubleClick) {
    CalendarInteraction t(InteractionOptions{CALS_MULTISELECT});
    const CPoint p = t.CellOf(Day(2003, 3, 18));
    vantrell::AdvanceTime(1000);
    const CPoint s = t.Screen(p);
    // The harness's own Click lets time pass before each press, which would keep two clicks from
    // pairing, so the display makes the double click itself.
    t.Display().DoubleClick(s.x, s.y);
    CalendarInteraction::Idle();
    // The second release adds no further NM_CLICK.
    EXPECT_EQ(t.Host().Codes(), (std::vector<UINT>{NM_CLICK, NM_DBLCLK}));
    EXPECT_TRUE(Selected(t.Cal(), Day(2003, 3, 18), Day(2003, 3, 18)));
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST(CalendarInteraction, PressesOutsideEveryTargetDoNothing) {
    CalendarInteraction t;
    // A known selection to start from, so that a stray hit on a day or a button would show as a
    // change.
    t.Cal().SetSelectedDate(Day(2003, 3, 5));
    // The frame corner and the gap between the buttons hit nothing.
    t.Click(CPoint(1, 1));
    const CRect today = t.Cal().m_rcToday;
    const CRect none = t.Cal().m_rcNone;
    // Level with the buttons, but halfway between the right edge of one and the left edge of the
    // other.
    t.Click(CPoint((today.right + none.left) / 2, today.top + 2));
    EXPECT_TRUE(Selected(t.Cal(), Day(2003, 3, 5), Day(2003, 3, 5)));
    EXPECT_EQ(t.FirstMonth(), (MonthYear{3, 2003}));
    EXPECT_TRUE(t.Host().m_log.empty());
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST(CalendarInteraction, LosingTheCaptureEndsAHeldPressWithoutActing) {
    CalendarInteraction t;
    t.Press(CalendarInteraction::Centre(t.Cal().m_rcToday));
    ASSERT_TRUE(t.Cal().m_bTodayTracking);
    // Another window taking the capture takes it from the calendar, which has to drop the held
    // button at once.
    t.Host().SetCapture();
    EXPECT_FALSE(t.Cal().m_bTodayTracking || t.Cal().m_bTodayPressed);
    ::ReleaseCapture();
    // The pointer is over the button, where a release would act if the press were still held.
    t.Release(CalendarInteraction::Centre(t.Cal().m_rcToday));
    EXPECT_TRUE(t.Host().m_log.empty());
}

TEST(CalendarInteraction, QuickClicksOnAnArrowPageOncePerClick) {
    for (bool next : {false, true}) {
        SCOPED_TRACE(next ? "next" : "previous");
        CalendarInteraction t;
        const CRect arrow = next ? t.Cal().m_rcNext : t.Cal().m_rcPrev;
        const CPoint s = t.Screen(CalendarInteraction::Centre(arrow));
        // The pause keeps these clicks apart from any input before them.
        vantrell::AdvanceTime(1000);
        // Two clicks close together make press, release, double click, release.
        t.Display().DoubleClick(s.x, s.y);
        CalendarInteraction::Idle();
        // Both presses page, also the one that arrives as a double click: from March two months on
        // to May, or two back to January.
        EXPECT_EQ(t.FirstMonth(), next ? (MonthYear{5, 2003}) : (MonthYear{1, 2003}));
        EXPECT_FALSE(t.Cal().m_bArrowDown);
        EXPECT_EQ(::GetCapture(), nullptr);
        EXPECT_TRUE(t.Host().m_log.empty());
        // A third click starts over as a press: one page more.
        vantrell::AdvanceTime(100);
        // The display's Click is used since the harness's would first pause for 1000, and the
        // third click has to follow closely.
        t.Display().Click(s.x, s.y);
        CalendarInteraction::Idle();
        // Three clicks make three pages from March 2003, to June or, across the turn of the year,
        // to December 2002.
        EXPECT_EQ(t.FirstMonth(), next ? (MonthYear{6, 2003}) : (MonthYear{12, 2002}));
    }
}

// The month and year list that a press on a month title opens: where it opens, which row is
// highlighted, how holding the pointer above or below scrolls it, and which month the calendar
// takes when the button is released. Driven through the headless display with the virtual
// clock, so that the calendar's 30 ms ticks arrive exactly when a test lets time pass.

#include <gtest/gtest.h>

#include "CalendarInteractionHarness.h"
#include "platform/windows/EventLoop.h"

using vantrell::MonthYear;
using vantrell::test::CalendarInteraction;
using vantrell::test::InteractionOptions;

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;

class PickerDriver : public CalendarInteraction {
public:
    using CalendarInteraction::CalendarInteraction;

    CMonthYearPicker& Picker() {
        EXPECT_NE(Cal().m_pPicker, nullptr);
        return *Cal().m_pPicker;
    }
    CRect PickerClientOnScreen() {
        CRect r;
        Picker().GetClientRect(&r);
        Picker().ClientToScreen(&r);
        return r;
    }
    // Screen point in the middle of row i, at a given horizontal position.
    CPoint Row(int i, int x) {
        const int h = Picker().MeasureRowHeight();
        return CPoint(x, PickerClientOnScreen().top + i * h + h / 2);
    }
    CPoint Row(int i) { return Row(i, PickerClientOnScreen().CenterPoint().x); }
    MonthYear Middle() { return {Picker().m_nMonth, Picker().m_nYear}; }
    MonthYear Chosen() { return {Picker().GetChosenMonth(), Picker().GetChosenYear()}; }
    // One tick of the calendar's picker timer.
    static void Tick(int n = 1) { vantrell::AdvanceTime(30 * n); }
    std::uint32_t ScreenPixel(CPoint p) { return Display().ScreenPixel(p.x, p.y); }
};

}  // namespace

TEST(MonthYearPicker, OpensCentredOnThePressWithThePressedMonthInTheMiddleRow) {
    PickerDriver t;
    const CPoint press = t.Screen(t.TitleOf(0));
    t.Press(t.TitleOf(0));
    ASSERT_TRUE(t.Cal().m_bPickerActive);
    CMonthYearPicker& p = t.Picker();
    EXPECT_EQ(::GetCapture(), t.Cal().GetSafeHwnd());
    EXPECT_EQ(t.Cal().m_nPickerTimer, CCalendarCtrl::kPickerTimerId);
    EXPECT_TRUE(p.IsWindowVisible());

    const char* labels[] = {"December 2002", "January 2003", "February 2003", "March 2003",
                            "April 2003",    "May 2003",     "June 2003"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(p.RowLabel(i), labels[i]) << i;

    // The window, border included, is centred on the press: its size is even, press +- half.
    CRect outer;
    p.GetWindowRect(&outer);
    EXPECT_EQ(outer.left + outer.Width() / 2, press.x);
    EXPECT_EQ(outer.top + outer.Height() / 2, press.y);
    const int h = p.MeasureRowHeight();
    EXPECT_EQ(outer.Height() / 2, (7 * h + 3) / 2);

    // The middle row is hot: black across the whole width, with white text; the others white.
    EXPECT_EQ(t.Chosen(), (MonthYear{3, 2003}));
    const CRect client = t.PickerClientOnScreen();
    EXPECT_EQ(t.ScreenPixel(CPoint(client.left + 1, client.top + 3 * h + 1)), kBlack);
    EXPECT_EQ(t.ScreenPixel(CPoint(client.right - 2, client.top + 4 * h - 1)), kBlack);
    EXPECT_EQ(t.ScreenPixel(CPoint(client.left + 1, client.top + 2 * h + 1)), kWhite);
    EXPECT_EQ(t.ScreenPixel(CPoint(client.left + 1, client.top + 4 * h + 1)), kWhite);

    // Released at once: March stays, the picker goes with its timer and the capture.
    t.ReleaseScreen(press);
    EXPECT_EQ(t.Cal().m_pPicker, nullptr);
    EXPECT_FALSE(t.Cal().m_bPickerActive);
    EXPECT_EQ(t.Cal().m_nPickerTimer, 0u);
    EXPECT_FALSE(::KillTimer(t.Cal().GetSafeHwnd(), CCalendarCtrl::kPickerTimerId));
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(t.FirstMonth(), (MonthYear{3, 2003}));
    EXPECT_TRUE(t.Host().m_log.empty());
}

TEST(MonthYearPicker, TheRowAtThePointersHeightIsChosenWhereverThePointerIsAcross) {
    struct Case {
        int row;
        int dx;  // horizontal offset from the list's middle: far left and right still count
        MonthYear expected;
    };
    const Case cases[] = {
        {0, 0, {12, 2002}},
        {1, -400, {1, 2003}},
        {5, 300, {5, 2003}},
        {6, 0, {6, 2003}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        PickerDriver t;
        t.Press(t.TitleOf(0));
        const CPoint at = t.Row(c.row, t.PickerClientOnScreen().CenterPoint().x + c.dx);
        t.MoveScreen(at);
        EXPECT_EQ(t.Chosen(), c.expected);
        t.ReleaseScreen(at);
        EXPECT_EQ(t.FirstMonth(), c.expected);
    }
}

TEST(MonthYearPicker, HoldingThePointerNearAboveScrollsOneMonthPerTenTicks) {
    PickerDriver t;
    t.Press(t.TitleOf(0));
    const CRect list = t.PickerClientOnScreen();
    t.MoveScreen(CPoint(list.CenterPoint().x, list.top - 10));  // the move is the first call
    EXPECT_EQ(t.Picker().m_nUpTicks, 1);
    t.Tick(8);
    EXPECT_EQ(t.Middle(), (MonthYear{3, 2003}));
    t.Tick();
    EXPECT_EQ(t.Middle(), (MonthYear{2, 2003}));
    EXPECT_EQ(t.Picker().m_nUpTicks, 0);
    t.Tick(10);
    EXPECT_EQ(t.Middle(), (MonthYear{1, 2003}));
    t.Tick(10);
    EXPECT_EQ(t.Middle(), (MonthYear{12, 2002}));
    // The first row stays hot while scrolling, and is what the release takes.
    EXPECT_EQ(t.Chosen(), (MonthYear{9, 2002}));
    t.ReleaseScreen(CPoint(list.CenterPoint().x, list.top - 10));
    EXPECT_EQ(t.FirstMonth(), (MonthYear{9, 2002}));
}

TEST(MonthYearPicker, HoldingThePointerFarBelowScrollsTwoMonthsPerFiveTicks) {
    PickerDriver t;
    t.Press(t.TitleOf(0));
    const CRect list = t.PickerClientOnScreen();
    t.MoveScreen(CPoint(list.CenterPoint().x, list.bottom + 30));
    EXPECT_EQ(t.Picker().m_nDownTicks, 2);
    t.Tick(3);
    EXPECT_EQ(t.Middle(), (MonthYear{3, 2003}));
    t.Tick();
    EXPECT_EQ(t.Middle(), (MonthYear{5, 2003}));
    t.Tick(5);
    EXPECT_EQ(t.Middle(), (MonthYear{7, 2003}));
    t.Tick(5 * 3);
    EXPECT_EQ(t.Middle(), (MonthYear{1, 2004}));
    EXPECT_EQ(t.Chosen(), (MonthYear{4, 2004}));  // the last row
    t.ReleaseScreen(CPoint(list.CenterPoint().x, list.bottom + 30));
    EXPECT_EQ(t.FirstMonth(), (MonthYear{4, 2004}));
}

TEST(MonthYearPicker, PressureResetsOverTheListAndWhenTheDirectionChanges) {
    PickerDriver t;
    t.Press(t.TitleOf(0));
    const CRect list = t.PickerClientOnScreen();
    const int x = list.CenterPoint().x;
    t.MoveScreen(CPoint(x, list.top - 5));
    t.Tick(7);
    EXPECT_EQ(t.Picker().m_nUpTicks, 8);
    t.MoveScreen(CPoint(x, list.bottom + 5));  // the other way: the upward pressure is gone
    EXPECT_EQ(t.Picker().m_nUpTicks, 0);
    EXPECT_EQ(t.Picker().m_nDownTicks, 1);
    t.Tick(3);
    t.MoveScreen(t.Row(3));
    EXPECT_EQ(t.Picker().m_nUpTicks, 0);
    EXPECT_EQ(t.Picker().m_nDownTicks, 0);
    t.Tick(40);  // resting over the list scrolls nothing
    EXPECT_EQ(t.Middle(), (MonthYear{3, 2003}));
    t.ReleaseScreen(t.Row(3));
}

TEST(MonthYearPicker, ScrollingStopsAtTheFirstAndLastYears) {
    struct Case {
        MonthYear start;
        int dy;  // negative: above the list
        MonthYear stops;
    };
    const Case cases[] = {
        {{3, 101}, -40, {12, 100}},  // the middle row's year reaches 100: no further
        {{5, 100}, -40, {5, 100}},
        {{10, 9998}, 40, {1, 9999}},
        {{10, 9999}, 40, {10, 9999}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start.month << "/" << c.start.year);
        PickerDriver t(InteractionOptions{0, 1, 1, c.start.month, c.start.year});
        t.Press(t.TitleOf(0));
        const CRect list = t.PickerClientOnScreen();
        const CPoint rest(list.CenterPoint().x, c.dy < 0 ? list.top + c.dy : list.bottom + c.dy);
        t.MoveScreen(rest);
        t.Tick(200);
        EXPECT_EQ(t.Middle(), c.stops);
        t.ReleaseScreen(rest);
        // A row beyond either end gives the nearest month the calendar can show.
        const MonthYear first = t.FirstMonth();
        EXPECT_GE(first.year, 100);
        EXPECT_LE(first.year, 9999);
    }
}

TEST(MonthYearPicker, ChoosingInALaterBlockMovesThePageSoThatBlockShowsTheChoice) {
    // Two rows of three months from January 2002: the block at row 2, column 3 shows June 2002.
    PickerDriver t(InteractionOptions{0, 2, 3, 1, 2002});
    ASSERT_EQ(t.Cal().GetBlock(5)->nRow, 2);
    ASSERT_EQ(t.Cal().GetBlock(5)->nCol, 3);
    t.Press(t.TitleOf(5));
    ASSERT_TRUE(t.Cal().m_bPickerActive);
    EXPECT_EQ(t.Middle(), (MonthYear{6, 2002}));

    // Far below until June 2003 is in the middle, then up onto September 2003, the last row.
    const CRect list = t.PickerClientOnScreen();
    t.MoveScreen(CPoint(list.CenterPoint().x, list.bottom + 40));
    for (int i = 0; i < 100 && t.Middle() != MonthYear{6, 2003}; ++i)
        t.Tick();
    ASSERT_EQ(t.Middle(), (MonthYear{6, 2003}));
    t.MoveScreen(t.Row(6));
    EXPECT_EQ(t.Chosen(), (MonthYear{9, 2003}));
    t.ReleaseScreen(t.Row(6));
    EXPECT_EQ(t.FirstMonth(), (MonthYear{4, 2003}));
}

TEST(MonthYearPicker, SettersKeepTheirRanges) {
    PickerDriver t;
    CMonthYearPicker p;
    for (int n : {1, 2, 4, -3, 0})
        p.SetRowCount(n);
    EXPECT_EQ(p.m_nRows, 7);
    p.SetRowCount(5);
    EXPECT_EQ(p.m_nRows, 5);

    p.SetMonthYear(13, 2005);
    EXPECT_EQ(p.m_nMonth, 3);
    EXPECT_EQ(p.m_nYear, 2005);
    p.SetMonthYear(7, 99);
    EXPECT_EQ(p.m_nMonth, 7);
    EXPECT_EQ(p.m_nYear, 2005);

    CCalendarCtrl windowless;
    p.SetCalendar(&windowless);
    EXPECT_EQ(p.m_pCalendar, nullptr);
    p.SetCalendar(&t.Cal());
    EXPECT_EQ(p.m_pCalendar, &t.Cal());
    EXPECT_EQ(p.RowLabel(2), "July 2005");
    p.SetCalendar(nullptr);
    EXPECT_EQ(p.RowLabel(2), " 2005");
    // Without a window there is nothing to place or track.
    p.PlaceAtCursor();
    MSG tick;
    tick.message = WM_TIMER;
    p.TrackMouse(&tick);
    EXPECT_EQ(p.m_nUpTicks + p.m_nDownTicks, 0);
}

TEST(MonthYearPicker, AListThatWouldLeaveTheWorkAreaIsShiftedWithThePressedMonthUnderThePointer) {
    struct Case {
        const char* what;
        int areaTop, areaBottom;  // the work area, relative to the press
    };
    // A panel just above the title, then the bottom of the work area just below it.
    const Case cases[] = {{"top", -10, 700}, {"bottom", -200, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PickerDriver t;
        const CPoint press = t.Screen(t.TitleOf(0));
        const CRect work(0, press.y + c.areaTop, 1024, press.y + c.areaBottom);
        t.Display().SetWorkArea(work);
        t.Press(t.TitleOf(0));
        CRect outer;
        t.Picker().GetWindowRect(&outer);
        EXPECT_GE(outer.top, work.top);
        EXPECT_LE(outer.bottom, work.bottom);
        EXPECT_EQ(outer.left + outer.Width() / 2, press.x) << "only moved up or down";
        // The pressed month is where the pointer is, highlighted, and released at once it stays.
        EXPECT_EQ(t.Chosen(), (MonthYear{3, 2003}));
        const int h = t.Picker().MeasureRowHeight();
        const int row = (press.y - t.PickerClientOnScreen().top) / h;
        EXPECT_EQ(t.Picker().RowMonth(row), (MonthYear{3, 2003}));
        EXPECT_NE(row, 3) << "the list did not move";
        t.Tick(20);
        EXPECT_EQ(t.Chosen(), (MonthYear{3, 2003})) << "the pointer over the list scrolls nothing";
        t.ReleaseScreen(press);
        EXPECT_EQ(t.FirstMonth(), (MonthYear{3, 2003}));
    }
}

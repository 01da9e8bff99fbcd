// The calendar from the keyboard: the arrow keys, Page Up/Down with and without Ctrl, Home and
// End move the selected day and page the calendar when the day leaves it; Enter picks the day
// as a click does. On the headless display at Friday 14 March 2003.

#include <gtest/gtest.h>

#include "CalendarInteractionHarness.h"
#include "platform/windows/EventLoop.h"

using vantrell::test::CalendarInteraction;
using vantrell::test::Day;
using vantrell::test::InteractionOptions;

namespace {

// Keys go through the headless display rather than straight to the calendar, so the way from a key
// event to the calendar is tested as well. A test has to give the calendar the focus first, by
// Focus() or by a mouse press.
class KeyDriver : public CalendarInteraction {
public:
    using CalendarInteraction::CalendarInteraction;
    void Focus() {
        Cal().SetFocus();
        Idle();
    }
    // For a Ctrl combination the control key goes down before the key and up after it, and the key
    // event carries the control flag too. The release matters when one driver sends several keys:
    // without it Ctrl would still be held for the next one.
    void Key(UINT vk, bool ctrl = false) {
        if (ctrl)
            Display().KeyDown(VK_CONTROL, 0, vantrell::InputEvent::kControl);
        Display().KeyPress(vk, 0, ctrl ? unsigned{vantrell::InputEvent::kControl} : 0u);
        if (ctrl)
            Display().KeyUp(VK_CONTROL);
        Idle();
    }
    // Gives the start of the selection only. A test that must know that a single day is selected
    // compares m_dtSelEnd as well.
    COleDateTime Selected() { return Cal().m_dtSelStart; }
};

}  // namespace

TEST(CalendarKeyboard, KeysMoveTheSelectedDayAndThePageFollowsIt) {
    struct Case {
        const char* what;
        COleDateTime from;
        UINT vk;
        bool ctrl;
        COleDateTime to;
        int month, year;  // the page afterwards
    };
    // A day that the target month lacks is cut to that month's last day: 31 March back a month
    // gives 28 February 2003, and 29 February 2004 back a year gives 28 February 2003. The last
    // two rows sit at the edges of the range, where a step stops at the edge: a week down from 30
    // December 9999 ends on the 31st.
    const Case cases[] = {
        {"right", Day(2003, 3, 14), VK_RIGHT, false, Day(2003, 3, 15), 3, 2003},
        {"left over the month's start", Day(2003, 3, 1), VK_LEFT, false, Day(2003, 2, 28), 2, 2003},
        {"down a week into April", Day(2003, 3, 28), VK_DOWN, false, Day(2003, 4, 4), 4, 2003},
        {"up a week", Day(2003, 3, 14), VK_UP, false, Day(2003, 3, 7), 3, 2003},
        {"right over the year's end", Day(2003, 12, 31), VK_RIGHT, false, Day(2004, 1, 1), 1, 2004},
        {"page down keeps the day", Day(2003, 3, 14), VK_NEXT, false, Day(2003, 4, 14), 4, 2003},
        {"page up to a shorter month", Day(2003, 3, 31), VK_PRIOR, false, Day(2003, 2, 28), 2,
         2003},
        {"ctrl+page up a year, leap day", Day(2004, 2, 29), VK_PRIOR, true, Day(2003, 2, 28), 2,
         2003},
        {"ctrl+page down a year", Day(2003, 3, 14), VK_NEXT, true, Day(2004, 3, 14), 3, 2004},
        {"home", Day(2003, 3, 14), VK_HOME, false, Day(2003, 3, 1), 3, 2003},
        {"end of a leap February", Day(2004, 2, 3), VK_END, false, Day(2004, 2, 29), 2, 2004},
        {"left stops at the first day", Day(100, 1, 1), VK_LEFT, false, Day(100, 1, 1), 1, 100},
        {"down stops at the last day", Day(9999, 12, 30), VK_DOWN, false, Day(9999, 12, 31), 12,
         9999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new driver for each case starts with an empty host log and its own page, so no case
        // depends on the one before.
        KeyDriver t;
        // The page starts at the month of the starting day, so a different month afterwards can
        // only come from the key.
        t.Cal().SetMonthYear(c.from.GetMonth(), c.from.GetYear());
        t.Cal().SetSelectedDate(c.from);
        t.Cal().Repaint();
        t.Focus();
        t.Key(c.vk, c.ctrl);
        EXPECT_EQ(t.Selected(), c.to);
        // Both ends must land on the new day. If only the start moved, the selection would become
        // a range.
        EXPECT_EQ(t.Cal().m_dtSelEnd, c.to);
        EXPECT_EQ(t.Cal().m_nMonth, c.month);
        EXPECT_EQ(t.Cal().m_nYear, c.year);
        // The page was painted for the new day: it can be clicked where it is drawn.
        EXPECT_NE(t.CellOf(c.to), CPoint(-1, -1));
        EXPECT_TRUE(t.Host().m_log.empty()) << "moving notifies nothing";
    }
}

TEST(CalendarKeyboard, APageOfSeveralMonthsMovesByWholePages) {
    // One row of three months from January 2003 shows January to March, so a page step is three
    // months here and not one.
    InteractionOptions o;
    o.rows = 1;
    o.cols = 3;
    o.month = 1;
    o.year = 2003;
    KeyDriver t(o);
    // 31 March is the last day shown, so one step to the right already leaves the page.
    t.Cal().SetSelectedDate(Day(2003, 3, 31));
    t.Focus();
    t.Key(VK_RIGHT);  // April is not shown: the next page, April to June
    EXPECT_EQ(t.Selected(), Day(2003, 4, 1));
    EXPECT_EQ(t.FirstMonth(), (vantrell::MonthYear{4, 2003}));
    // A month back from 1 April is 1 March, which the April to June page does not show. The first
    // month therefore drops by three, to January, and not by one to March.
    t.Key(VK_PRIOR);  // March: back a page
    EXPECT_EQ(t.Selected(), Day(2003, 3, 1));
    EXPECT_EQ(t.FirstMonth(), (vantrell::MonthYear{1, 2003}));
    t.Key(VK_NEXT);  // April again, on the page after
    EXPECT_EQ(t.FirstMonth(), (vantrell::MonthYear{4, 2003}));
}

TEST(CalendarKeyboard, WithNothingSelectedTheFirstKeySelectsTodayOrTheFirstShownDay) {
    {
        KeyDriver t;  // March 2003 shows today, the 14th
        t.Cal().ClearSelection();
        t.Focus();
        // With no selection the key only puts the selection on today. The result is the 14th and
        // not the 15th; the second Right is the first one that moves.
        t.Key(VK_RIGHT);
        EXPECT_EQ(t.Selected(), Day(2003, 3, 14));
        t.Key(VK_RIGHT);
        EXPECT_EQ(t.Selected(), Day(2003, 3, 15));
    }
    {
        // July 1998 does not contain the clock's today, so the first shown day takes its place.
        InteractionOptions o;
        o.month = 7;
        o.year = 1998;
        KeyDriver t(o);
        t.Cal().ClearSelection();
        t.Focus();
        // Down selects 1 July itself and not 8 July: the first key does not add its week.
        t.Key(VK_DOWN);
        EXPECT_EQ(t.Selected(), Day(1998, 7, 1));
        t.Cal().ClearSelection();
        // End still reaches the month's end without a selection, so it gives the 31st where Down
        // gave the 1st.
        t.Key(VK_END);
        EXPECT_EQ(t.Selected(), Day(1998, 7, 31));
    }
}

TEST(CalendarKeyboard, EnterPicksTheSelectedDayAsAClickWouldAndNothingWithoutOne) {
    KeyDriver t;
    t.Cal().SetSelectedDate(Day(2003, 3, 20));
    t.Focus();
    // Moving from the 20th to the 19th first shows that Enter reports the day the keys reached,
    // not the one set by the program.
    t.Key(VK_LEFT);
    t.Key(VK_RETURN);
    // One entry for two keys: Left adds nothing to the log and Enter adds the click.
    ASSERT_EQ(t.Host().m_log.size(), 1u);
    EXPECT_EQ(t.Host().m_log[0].code, static_cast<UINT>(NM_CLICK));
    EXPECT_EQ(t.Host().m_log[0].idFrom, IDC_CALENDAR);
    EXPECT_EQ(t.Host().m_log[0].selStart, Day(2003, 3, 19));

    // The log still holds the earlier click, so an unchanged size of 1 means that this Enter sent
    // nothing.
    t.Cal().ClearSelection();
    t.Key(VK_RETURN);
    EXPECT_EQ(t.Host().m_log.size(), 1u) << "no day, no pick";
}

TEST(CalendarKeyboard, KeysWaitWhileTheMouseHoldsAPress) {
    KeyDriver t;
    t.Cal().SetSelectedDate(Day(2003, 3, 10));
    t.Cal().Repaint();
    vantrell::AdvanceTime(1000);
    t.Press(t.CellOf(Day(2003, 3, 12)));  // takes the focus and holds the day
    t.Key(VK_RIGHT);
    t.Key(VK_RETURN);
    // The press alone has already moved the selection from the 10th to the 12th. Right would have
    // made it the 13th, and Enter would have left an entry in the log.
    EXPECT_EQ(t.Selected(), Day(2003, 3, 12));
    EXPECT_TRUE(t.Host().m_log.empty());
    // Releasing over the same cell completes the click, which is the single entry expected next.
    // After that the keys act again and Right goes from the 12th to the 13th.
    t.Release(t.CellOf(Day(2003, 3, 12)));
    ASSERT_EQ(t.Host().m_log.size(), 1u);
    t.Key(VK_RIGHT);
    EXPECT_EQ(t.Selected(), Day(2003, 3, 13));
}

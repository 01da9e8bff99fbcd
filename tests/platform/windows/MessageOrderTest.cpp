// The order of effects that window code relies on: creation and destruction, focus changes,
// posted against sent messages, and the priorities of input, paint and timers.

#include <gtest/gtest.h>

#include <memory>

#include "TestWindows.h"

namespace vantrell::test {
namespace {

using Strings = std::vector<std::string>;

// The log is shared by the windows of a test, so it records the order of messages across windows.
// Take returns the entries and empties it, which is why tests call it after setup to drop creation
// messages.
class MessageOrder : public ::testing::Test {
protected:
    HeadlessSession session;
    Log log;
};

// WM_DESTROY goes down the tree, a parent before its children, while WM_NCDESTROY comes back up,
// children before their parent. With top holding a and b, and a holding a1, that gives top, a, a1,
// b and then a1, a, b, top.
TEST_F(MessageOrder, DestroyRunsParentFirstThenChildrenAndFinishesWithTheParent) {
    const std::set<UINT> watch = {WM_DESTROY, WM_NCDESTROY};
    LoggingWnd top("top", log, watch), a("a", log, watch), a1("a1", log, watch), b("b", log, watch);
    ASSERT_TRUE(CreateTop(top, CRect(10, 10, 210, 210)));
    ASSERT_TRUE(CreateChild(a, top, CRect(0, 0, 50, 50), 1));
    ASSERT_TRUE(CreateChild(a1, a, CRect(0, 0, 10, 10), 11));
    ASSERT_TRUE(CreateChild(b, top, CRect(60, 0, 110, 50), 2));
    // Copied beforehand because destruction sets m_hWnd to null, and the old handles are needed to
    // check that they are dead.
    const HWND handles[] = {top.m_hWnd, a.m_hWnd, a1.m_hWnd, b.m_hWnd};

    top.DestroyWindow();

    EXPECT_EQ(log.Take(),
              (Strings{"top:WM_DESTROY", "a:WM_DESTROY", "a1:WM_DESTROY", "b:WM_DESTROY",
                       "a1:WM_NCDESTROY", "a:WM_NCDESTROY", "b:WM_NCDESTROY", "top:WM_NCDESTROY"}));
    for (HWND h : handles)
        EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(top.m_hWnd, nullptr);
    EXPECT_EQ(a1.m_hWnd, nullptr);
}

TEST_F(MessageOrder, OwnedPopupsGoBeforeTheirOwner) {
    const std::set<UINT> watch = {WM_DESTROY};
    LoggingWnd owner("owner", log, watch), popup("popup", log, watch);
    ASSERT_TRUE(CreateTop(owner, CRect(0, 0, 100, 100)));
    // With WS_POPUP the last argument makes an owner, not a parent. An owned popup gets WM_DESTROY
    // before its owner, the reverse of a child window.
    ASSERT_TRUE(CreateTop(popup, CRect(20, 20, 60, 60), WS_POPUP | WS_VISIBLE, owner.m_hWnd));
    EXPECT_EQ(popup.GetOwner(), &owner);
    owner.DestroyWindow();
    EXPECT_EQ(log.Take(), (Strings{"popup:WM_DESTROY", "owner:WM_DESTROY"}));
}

TEST_F(MessageOrder, CreationSendsCreateThenSizeAndMove) {
    LoggingWnd w("w", log, {WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW});
    // The log is read without pumping, so these messages are sent during creation and not queued.
    ASSERT_TRUE(CreateTop(w, CRect(5, 5, 50, 50)));
    EXPECT_EQ(log.Take(), (Strings{"w:WM_NCCREATE", "w:WM_CREATE", "w:WM_SIZE", "w:WM_MOVE",
                                   "w:WM_SHOWWINDOW"}));
}

TEST_F(MessageOrder, CreateReturningMinusOneFailsAndLeavesNoWindow) {
    LoggingWnd w("w", log, {WM_CREATE, WM_DESTROY, WM_NCDESTROY});
    w.onMessage = [](UINT m, WPARAM, LPARAM, LRESULT& r) {
        if (m != WM_CREATE)
            return false;
        // Returning true makes r the result of the message, and -1 from WM_CREATE makes the
        // creation fail.
        r = -1;
        return true;
    };
    EXPECT_FALSE(CreateTop(w, CRect(0, 0, 10, 10)));
    EXPECT_EQ(w.m_hWnd, nullptr);
    // Destruction messages still arrive after the refused creation, so handlers for them must cope
    // with a window that was never fully set up.
    EXPECT_EQ(log.Take(), (Strings{"w:WM_CREATE", "w:WM_DESTROY", "w:WM_NCDESTROY"}));
}

TEST_F(MessageOrder, DeletingTheObjectDestroysItsWindow) {
    LoggingWnd top("top", log, {});
    ASSERT_TRUE(CreateTop(top, CRect(0, 0, 100, 100)));
    HWND child = nullptr;
    {
        // The inner scope deletes the object while its parent lives on, so the parent can be asked
        // afterwards whether it still knows control 5.
        auto c = std::make_unique<LoggingWnd>("c", log, std::set<UINT>{WM_DESTROY});
        ASSERT_TRUE(CreateChild(*c, top, CRect(0, 0, 10, 10), 5));
        child = c->m_hWnd;
        log.Take();
    }
    EXPECT_FALSE(IsWindow(child));
    EXPECT_EQ(top.GetDlgItem(5), nullptr);
}

TEST_F(MessageOrder, FocusChangeKillsTheOldWindowBeforeTheNewOneGetsIt) {
    const std::set<UINT> watch = {WM_SETFOCUS, WM_KILLFOCUS};
    LoggingWnd top("top", log, {}), a("a", log, watch), b("b", log, watch);
    ASSERT_TRUE(CreateTop(top, CRect(0, 0, 200, 100)));
    ASSERT_TRUE(CreateChild(a, top, CRect(0, 0, 50, 20), 1));
    ASSERT_TRUE(CreateChild(b, top, CRect(0, 30, 50, 50), 2));
    a.SetFocus();
    log.Take();
    HWND killedFor = nullptr, setFrom = nullptr;
    // wParam of WM_KILLFOCUS names the window that gains the focus, and wParam of WM_SETFOCUS the
    // one that loses it.
    a.onMessage = [&](UINT m, WPARAM wp, LPARAM, LRESULT&) {
        if (m == WM_KILLFOCUS)
            killedFor = reinterpret_cast<HWND>(wp);
        return false;
    };
    b.onMessage = [&](UINT m, WPARAM wp, LPARAM, LRESULT&) {
        if (m == WM_SETFOCUS)
            setFrom = reinterpret_cast<HWND>(wp);
        return false;
    };

    // SetFocus returns the window that had the focus before.
    EXPECT_EQ(b.SetFocus(), &a);

    EXPECT_EQ(log.Take(), (Strings{"a:WM_KILLFOCUS", "b:WM_SETFOCUS"}));
    EXPECT_EQ(killedFor, b.m_hWnd);
    EXPECT_EQ(setFrom, a.m_hWnd);
    EXPECT_EQ(CWnd::GetFocus(), &b);
    b.SetFocus();
    EXPECT_TRUE(log.Take().empty()) << "focusing the focused window sends nothing";
}

TEST_F(MessageOrder, ReactivationRestoresTheLastFocusedControl) {
    LoggingWnd one("one", log, {}), two("two", log, {}), edit1("edit1", log, {}),
        edit2("edit2", log, {});
    ASSERT_TRUE(CreateTop(one, CRect(0, 0, 200, 100)));
    ASSERT_TRUE(CreateChild(edit1, one, CRect(0, 0, 50, 20), 1));
    ASSERT_TRUE(CreateChild(edit2, one, CRect(0, 30, 50, 50), 2));
    edit2.SetFocus();
    // Creating a visible top-level window activates it and takes the focus from edit2, so the
    // later activation has something to restore.
    ASSERT_TRUE(CreateTop(two, CRect(300, 0, 400, 100)));
    EXPECT_EQ(CWnd::GetActiveWindow(), &two);
    EXPECT_EQ(CWnd::GetFocus(), &two);

    // The focus must go to the control that last had it, not to the top-level window itself and
    // not to its first child.
    one.SetActiveWindow();
    EXPECT_EQ(CWnd::GetFocus(), &edit2);
}

TEST_F(MessageOrder, ClosingAnOwnedPopupGivesTheFocusBackWhereItWas) {
    LoggingWnd dlg("dlg", log, {}), field("field", log, {WM_SETFOCUS, WM_KILLFOCUS}),
        button("button", log, {WM_SETFOCUS, WM_KILLFOCUS});
    ASSERT_TRUE(CreateTop(dlg, CRect(0, 0, 300, 200)));
    ASSERT_TRUE(CreateChild(field, dlg, CRect(10, 10, 110, 30), 1000));
    ASSERT_TRUE(CreateChild(button, dlg, CRect(111, 11, 127, 29), 9191));
    // The focus is on button while the popup is created from field. Getting button back therefore
    // proves that the earlier focus is remembered, not the control that opened the popup.
    button.SetFocus();
    log.Take();
    {
        LoggingWnd popup("popup", log, {WM_SETFOCUS, WM_KILLFOCUS});
        ASSERT_TRUE(CreateTop(popup, CRect(8, 30, 200, 180), WS_POPUP, field.m_hWnd));
        EXPECT_EQ(popup.GetOwner(), &dlg) << "the owner of a popup is the top-level window";
        popup.ShowWindow(SW_SHOWNORMAL);
        EXPECT_EQ(CWnd::GetActiveWindow(), &popup);
        EXPECT_EQ(log.Take(), (Strings{"button:WM_KILLFOCUS", "popup:WM_SETFOCUS"}));
        // Hiding already hands activation and focus back. The log is read after the popup object
        // is gone too, so it also shows that destroying the hidden popup causes no further focus
        // change.
        popup.ShowWindow(SW_HIDE);
    }
    EXPECT_EQ(CWnd::GetActiveWindow(), &dlg);
    EXPECT_EQ(CWnd::GetFocus(), &button);
    EXPECT_EQ(log.Take(), (Strings{"popup:WM_KILLFOCUS", "button:WM_SETFOCUS"}));
}

TEST_F(MessageOrder, ActivationDeactivatesTheOldWindowFirst) {
    const std::set<UINT> watch = {WM_ACTIVATE, WM_SETFOCUS, WM_KILLFOCUS};
    LoggingWnd one("one", log, watch), two("two", log, watch);
    ASSERT_TRUE(CreateTop(one, CRect(0, 0, 100, 100)));
    // Created without WS_VISIBLE, so one stays active until ShowWindow.
    ASSERT_TRUE(CreateTop(two, CRect(200, 0, 300, 100), WS_POPUP));
    log.Take();
    two.ShowWindow(SW_SHOWNORMAL);
    // Both activation messages come before either focus message, with the losing window first in
    // each pair.
    EXPECT_EQ(log.Take(), (Strings{"one:WM_ACTIVATE", "two:WM_ACTIVATE", "one:WM_KILLFOCUS",
                                   "two:WM_SETFOCUS"}));
    two.ShowWindow(SW_HIDE);
    EXPECT_EQ(CWnd::GetActiveWindow(), &one) << "hiding the active window activates another";
}

TEST_F(MessageOrder, PostedMessagesWaitWhileSentOnesRunAtOnce) {
    LoggingWnd w("w", log, {WM_USER + 1, WM_USER + 2, WM_USER + 3});
    ASSERT_TRUE(CreateTop(w, CRect(0, 0, 50, 50)));
    // Empties the queue, so that only the messages posted below are handled later.
    RunUntilIdle();
    w.onMessage = [&](UINT m, WPARAM, LPARAM, LRESULT& r) {
        if (m == WM_USER + 1) {
            w.PostMessage(WM_USER + 3);
            // The nested send runs its handler to the end before returning 41, so r becomes 42.
            // Nobody receives that value here, because this message was posted.
            r = w.SendMessage(WM_USER + 2) + 1;
            log.Add("end of 1");
            return true;
        }
        if (m == WM_USER + 2) {
            r = 41;
            return true;
        }
        return false;
    };
    w.PostMessage(WM_USER + 1);
    w.PostMessage(WM_USER + 2);
    EXPECT_TRUE(log.Take().empty()) << "posting handles nothing";

    RunUntilIdle();

    // The first WM_USER+2 is the nested send, which finishes before "end of 1". The second is the
    // posted one, and WM_USER+3 comes last because it was queued while the first message was being
    // handled.
    EXPECT_EQ(log.Take(),
              (Strings{"w:WM_USER+1", "w:WM_USER+2", "end of 1", "w:WM_USER+2", "w:WM_USER+3"}));
}

TEST_F(MessageOrder, MessagesPostedToAWindowDieWithIt) {
    auto w = std::make_unique<LoggingWnd>("w", log, std::set<UINT>{WM_USER + 1});
    ASSERT_TRUE(CreateTop(*w, CRect(0, 0, 10, 10)));
    // Kept because the object, and with it m_hWnd, is gone after the reset.
    const HWND h = w->m_hWnd;
    EXPECT_TRUE(w->PostMessage(WM_USER + 1));
    w.reset();
    EXPECT_FALSE(PostMessage(h, WM_USER + 1, 0, 0)) << "no longer a window";
    EXPECT_EQ(SendMessage(h, WM_USER + 1, 0, 0), 0);
    // The message posted before the reset was still queued. Delivering it now would reach a
    // deleted object, so it has to be dropped.
    RunUntilIdle();
    EXPECT_TRUE(log.Take().empty());
}

TEST_F(MessageOrder, InputAndPostedMessagesComeBeforePaintAndPaintBeforeTimers) {
    const std::set<UINT> watch = {WM_USER + 7, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_PAINT, WM_TIMER};
    LoggingWnd w("w", log, watch);
    ASSERT_TRUE(CreateTop(w, CRect(0, 0, 100, 100)));
    RunUntilIdle();
    log.Take();

    // Work is set up in the reverse of the expected order: timer, paint, click, posted message. A
    // queue that simply kept arrival order would fail.
    w.SetTimer(1, 10);
    AdvanceTime(0);
    Clock::Advance(std::chrono::milliseconds(15));  // the timer is due, nobody has looked yet
    w.Invalidate();
    session.Display().Click(50, 50);
    w.PostMessage(WM_USER + 7);

    RunUntilIdle();

    EXPECT_EQ(log.Take(), (Strings{"w:WM_USER+7", "w:WM_LBUTTONDOWN", "w:WM_LBUTTONUP",
                                   "w:WM_PAINT", "w:WM_TIMER"}));
}

TEST_F(MessageOrder, TimersFireEachPeriodInDeadlineOrderUntilKilled) {
    LoggingWnd w("w", log, {});
    ASSERT_TRUE(CreateTop(w, CRect(0, 0, 100, 100)));
    RunUntilIdle();
    std::vector<std::pair<UINT_PTR, std::int64_t>> ticks;
    // Tick times are measured from here, and the clock does not move before AdvanceTime.
    const std::int64_t start = Clock::TickMs();
    w.onMessage = [&](UINT m, WPARAM wp, LPARAM, LRESULT&) {
        if (m == WM_TIMER)
            ticks.emplace_back(wp, Clock::TickMs() - start);
        return false;
    };
    EXPECT_EQ(w.SetTimer(1001, 30), 1001U);
    w.SetTimer(7, 50);

    // Time moves from deadline to deadline, so a handler sees the clock at its own due time: 30,
    // 60 and 90 for the 30 ms timer, 50 and 100 for the 50 ms one. The next 30 ms tick, at 120, is
    // not reached.
    AdvanceTime(100);

    const std::vector<std::pair<UINT_PTR, std::int64_t>> expected = {
        {1001, 30}, {7, 50}, {1001, 60}, {1001, 90}, {7, 100}};
    EXPECT_EQ(ticks, expected);

    ticks.clear();
    EXPECT_TRUE(w.KillTimer(1001));
    // A second kill finds no timer and reports failure.
    EXPECT_FALSE(w.KillTimer(1001));
    AdvanceTime(100);
    // The remaining timer keeps its rhythm across the two advances, giving 150 and 200.
    EXPECT_EQ(ticks, (std::vector<std::pair<UINT_PTR, std::int64_t>>{{7, 150}, {7, 200}}));
}

TEST_F(MessageOrder, TimersOfADestroyedWindowStop) {
    auto w = std::make_unique<LoggingWnd>("w", log, std::set<UINT>{WM_TIMER});
    ASSERT_TRUE(CreateTop(*w, CRect(0, 0, 10, 10)));
    w->SetTimer(1, 10);
    w.reset();
    // Long enough for ten periods, none of which may fire.
    AdvanceTime(100);
    EXPECT_TRUE(log.Take().empty());
}

TEST_F(MessageOrder, PreTranslateRunsFromTheTargetUpThroughParentsAndOwners) {
    LoggingWnd owner("owner", log, {}), popup("popup", log, {}), child("child", log, {}),
        grandchild("grandchild", log, {WM_USER + 1, WM_TIMER});
    ASSERT_TRUE(CreateTop(owner, CRect(0, 0, 300, 300)));
    ASSERT_TRUE(CreateTop(popup, CRect(10, 10, 100, 100), WS_POPUP | WS_VISIBLE, owner.m_hWnd));
    ASSERT_TRUE(CreateChild(child, popup, CRect(0, 0, 50, 50), 1));
    ASSERT_TRUE(CreateChild(grandchild, child, CRect(0, 0, 20, 20), 2));
    RunUntilIdle();
    log.Take();
    bool childSwallows = false;
    for (LoggingWnd* w : {&owner, &popup, &child, &grandchild}) {
        // w is copied because the loop variable changes, while childSwallows is captured by
        // reference so that setting it later affects the installed handlers. The message filter
        // keeps unrelated traffic out of the log.
        w->onPreTranslate = [w, this, &childSwallows, &child](MSG* msg) -> BOOL {
            if (msg->message == WM_USER + 1 || msg->message == WM_TIMER)
                log.Add(w->Name() + ":pre " + MessageName(msg->message));
            return w == &child && childSwallows;
        };
    }

    // The walk goes up the parent chain to popup and then crosses its owner link. The target
    // handles the message after the last of them has declined it.
    grandchild.PostMessage(WM_USER + 1);
    RunUntilIdle();
    EXPECT_EQ(log.Take(),
              (Strings{"grandchild:pre WM_USER+1", "child:pre WM_USER+1", "popup:pre WM_USER+1",
                       "owner:pre WM_USER+1", "grandchild:WM_USER+1"}));

    grandchild.SetTimer(3, 10);
    // Exactly one period, and the timer is killed straight after, so a single tick is logged.
    AdvanceTime(10);
    grandchild.KillTimer(3);
    EXPECT_EQ(log.Take(),
              (Strings{"grandchild:pre WM_TIMER", "child:pre WM_TIMER", "popup:pre WM_TIMER",
                       "owner:pre WM_TIMER", "grandchild:WM_TIMER"}))
        << "timer messages are queued and pretranslated too";

    // Returning TRUE ends the walk: popup and owner are not asked, and grandchild never receives
    // the message.
    childSwallows = true;
    grandchild.PostMessage(WM_USER + 1);
    RunUntilIdle();
    EXPECT_EQ(log.Take(), (Strings{"grandchild:pre WM_USER+1", "child:pre WM_USER+1"}));

    log.Take();
    // child still swallows at this point, so the arrival of the message shows that a send bypasses
    // pretranslation altogether.
    grandchild.SendMessage(WM_USER + 1);
    EXPECT_EQ(log.Take(), (Strings{"grandchild:WM_USER+1"}))
        << "sent messages are not pretranslated";
}

}  // namespace
}  // namespace vantrell::test

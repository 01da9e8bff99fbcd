// Input as a person produces it, turned into messages: capture, double clicks, keys and the
// characters they type, the state of the mouse buttons.

#include <gtest/gtest.h>

#include "TestWindows.h"

namespace vantrell::test {
namespace {

using Strings = std::vector<std::string>;

// The point is unpacked from lParam, so it is in client coordinates of the receiving window and
// goes negative when a captured pointer is left of or above that window.
struct MouseRecord {
    UINT message;
    CPoint point;
};

// The usual pattern is to script input on the display, pump with RunUntilIdle or AdvanceTime, then
// read the log. Windows are locals of the test bodies, so they are destroyed before log and
// session and can still write to the log while they go.
class Input : public ::testing::Test {
protected:
    HeadlessSession session;
    Log log;
    HeadlessDisplay& display() { return session.Display(); }
};

TEST_F(Input, CaptureSendsEveryMouseMessageToTheCapturerInItsClientCoordinates) {
    LoggingWnd w("w", log, {}), other("other", log, {WM_MOUSEMOVE, WM_LBUTTONUP});
    ASSERT_TRUE(CreateTop(other, CRect(400, 400, 600, 600)));
    ASSERT_TRUE(CreateTop(w, CRect(100, 100, 200, 200)));
    RunUntilIdle();
    std::vector<MouseRecord> seen;
    // Returning false leaves the message to its normal handling, so apart from taking and
    // releasing the capture this handler only watches.
    w.onMessage = [&](UINT m, WPARAM, LPARAM lp, LRESULT&) {
        if (m == WM_LBUTTONDOWN)
            w.SetCapture();
        if (m == WM_MOUSEMOVE || m == WM_LBUTTONDOWN || m == WM_LBUTTONUP)
            seen.push_back({m, CPoint::FromLParam(lp)});
        if (m == WM_LBUTTONUP)
            ReleaseCapture();
        // Arrives as a result of the ReleaseCapture above, after the button release has already
        // been recorded in seen.
        if (m == WM_CAPTURECHANGED)
            log.Add("w lost the capture");
        return false;
    };

    // Pressed, moved far outside (and over another window), released there.
    display().PressButtonAt(150, 150);
    // Client coordinates are the screen point minus the window origin (100, 100), so (50, 300)
    // arrives as (-50, 200) and (500, 500) as (400, 400). The second point lies inside other,
    // whose watched messages would appear in the log if the capture leaked.
    display().MoveMouse(50, 300);
    display().MoveMouse(500, 500);
    display().ReleaseButton();
    RunUntilIdle();

    // PressButtonAt moves the pointer before pressing, which gives the entry at index 0. The
    // press, two moves and the release follow.
    ASSERT_EQ(seen.size(), 5U);
    EXPECT_EQ(seen[1].message, WM_LBUTTONDOWN);
    EXPECT_EQ(seen[1].point, CPoint(50, 50));
    EXPECT_EQ(seen[2].point, CPoint(-50, 200));
    EXPECT_EQ(seen[3].point, CPoint(400, 400));
    EXPECT_EQ(seen[4].message, WM_LBUTTONUP);
    EXPECT_EQ(seen[4].point, CPoint(400, 400));
    EXPECT_EQ(log.Take(), (Strings{"w lost the capture"}));
    EXPECT_EQ(CWnd::GetCapture(), nullptr);

    display().MoveMouse(501, 501);
    RunUntilIdle();
    EXPECT_EQ(log.Take(), (Strings{"other:WM_MOUSEMOVE"}))
        << "without capture the window under the pointer gets it";
}

TEST_F(Input, TakingTheCaptureFromAnotherWindowTellsTheLoser) {
    LoggingWnd a("a", log, {WM_CAPTURECHANGED}), b("b", log, {WM_CAPTURECHANGED});
    ASSERT_TRUE(CreateTop(a, CRect(0, 0, 10, 10)));
    ASSERT_TRUE(CreateTop(b, CRect(20, 0, 30, 10)));
    a.SetCapture();
    // SetCapture returns the previous holder. Both windows watch WM_CAPTURECHANGED, so the single
    // log entry also shows that the winner is not told.
    EXPECT_EQ(b.SetCapture(), &a);
    EXPECT_EQ(log.Take(), (Strings{"a:WM_CAPTURECHANGED"}));
    // Destroying the capturing window has to clear the capture, or it would keep naming a window
    // that is gone.
    b.DestroyWindow();
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(Input, MouseMessagesGoToTheDeepestChildUnderThePointer) {
    const std::set<UINT> watch = {WM_LBUTTONDOWN};
    LoggingWnd top("top", log, watch), child("child", log, watch), off("off", log, watch);
    ASSERT_TRUE(CreateTop(top, CRect(100, 100, 300, 300)));
    ASSERT_TRUE(CreateChild(child, top, CRect(10, 10, 60, 60), 1));
    // Covers (200, 110) to (250, 160) on the screen, so the click at (220, 120) lands on this
    // disabled child and not on bare parent area.
    ASSERT_TRUE(
        CreateChild(off, top, CRect(100, 10, 150, 60), 2, WS_CHILD | WS_VISIBLE | WS_DISABLED));
    CPoint where;
    child.onMessage = [&](UINT m, WPARAM, LPARAM lp, LRESULT&) {
        if (m == WM_LBUTTONDOWN)
            where = CPoint::FromLParam(lp);
        return false;
    };
    // The child's origin is at screen (110, 110), so this click is (5, 10) in its client
    // coordinates.
    display().Click(115, 120);
    display().Click(220, 120);  // a disabled child passes the click to its parent
    display().Click(250, 250);
    RunUntilIdle();
    EXPECT_EQ(log.Take(),
              (Strings{"child:WM_LBUTTONDOWN", "top:WM_LBUTTONDOWN", "top:WM_LBUTTONDOWN"}));
    EXPECT_EQ(where, CPoint(5, 10));
}

struct DoubleClickCase {
    bool classHasDoubleClicks;
    // Pause between the two clicks, in milliseconds.
    std::int64_t gapMs;
    int dx;
    UINT expectedSecond;
};

class DoubleClicks : public Input, public ::testing::WithParamInterface<DoubleClickCase> {};

TEST_P(DoubleClicks, SecondPressBecomesADoubleClickOnlyWithinTimeDistanceAndClass) {
    const DoubleClickCase c = GetParam();
    // Declared before the window, so it outlives the handler that writes to it.
    std::vector<UINT> presses;
    LoggingWnd w("w", log, {});
    // Double clicks depend on the window class, so the window is created directly with whichever
    // class the case asks for.
    ASSERT_TRUE(w.CreateEx(0, c.classHasDoubleClicks ? TestClass() : TestClassWithoutDoubleClicks(),
                           "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, nullptr, 0));
    w.onMessage = [&](UINT m, WPARAM, LPARAM, LRESULT&) {
        if (m == WM_LBUTTONDOWN || m == WM_LBUTTONDBLCLK)
            presses.push_back(m);
        return false;
    };
    display().Click(100, 100);
    // The pause becomes part of the scripted input. It does not block the test.
    display().Sleep(c.gapMs);
    display().Click(100 + c.dx, 100);
    // The second click stays pending until the scripted pause has passed, so time is advanced in
    // 10 ms steps until the display has nothing left to deliver.
    while (display().HasPendingInput())
        AdvanceTime(10);
    RunUntilIdle();
    EXPECT_EQ(presses, (std::vector<UINT>{WM_LBUTTONDOWN, c.expectedSecond}));
}

// The rows bracket the limits: 490 ms still pairs and 600 ms does not, a shift of 2 pixels still
// pairs and 3 does not. The last row repeats the first with the other class, and its second press
// stays a plain one.
INSTANTIATE_TEST_SUITE_P(Table, DoubleClicks,
                         ::testing::Values(DoubleClickCase{true, 100, 0, WM_LBUTTONDBLCLK},
                                           DoubleClickCase{true, 100, 2, WM_LBUTTONDBLCLK},
                                           DoubleClickCase{true, 490, 0, WM_LBUTTONDBLCLK},
                                           DoubleClickCase{true, 600, 0, WM_LBUTTONDOWN},
                                           DoubleClickCase{true, 100, 3, WM_LBUTTONDOWN},
                                           DoubleClickCase{false, 100, 0, WM_LBUTTONDOWN}));

TEST_F(Input, ATripleClickIsADoubleClickAndAFreshPress) {
    std::vector<UINT> presses;
    LoggingWnd w("w", log, {});
    ASSERT_TRUE(CreateTop(w, CRect(0, 0, 100, 100)));
    w.onMessage = [&](UINT m, WPARAM, LPARAM, LRESULT&) {
        if (m == WM_LBUTTONDOWN || m == WM_LBUTTONDBLCLK)
            presses.push_back(m);
        return false;
    };
    // The second press completes the pair and uses it up, so the third has no earlier press to
    // join, although it is at the same place with no pause.
    display().Click(50, 50);
    display().Click(50, 50);
    display().Click(50, 50);
    RunUntilIdle();
    EXPECT_EQ(presses, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONDOWN}));
}

TEST_F(Input, KeysGoToTheFocusAndTypeCharactersAfterTheirKeyDown) {
    const std::set<UINT> watch = {WM_KEYDOWN,    WM_KEYUP,    WM_CHAR,
                                  WM_SYSKEYDOWN, WM_SYSKEYUP, WM_SYSCHAR};
    LoggingWnd top("top", log, watch), edit("edit", log, watch);
    ASSERT_TRUE(CreateTop(top, CRect(0, 0, 100, 100)));
    ASSERT_TRUE(CreateChild(edit, top, CRect(0, 0, 50, 20), 1));
    // Both windows watch the same keys, so a message sent to the parent by mistake would show in
    // the log.
    edit.SetFocus();
    std::string typed;
    edit.onMessage = [&](UINT m, WPARAM wp, LPARAM, LRESULT&) {
        if (m == WM_CHAR)
            typed += static_cast<char>(wp);
        return false;
    };

    // The first argument is the key code and the second the character it types. The character
    // message falls between key down and key up.
    display().KeyPress('A', 'a');
    RunUntilIdle();
    EXPECT_EQ(log.Take(), (Strings{"edit:WM_KEYDOWN", "edit:WM_CHAR", "edit:WM_KEYUP"}));

    // Alt turns the three messages into their WM_SYS forms, so the handler above, which collects
    // WM_CHAR, adds nothing to typed.
    display().KeyPress('F', 'f', InputEvent::kAlt);
    RunUntilIdle();
    EXPECT_EQ(log.Take(), (Strings{"edit:WM_SYSKEYDOWN", "edit:WM_SYSCHAR", "edit:WM_SYSKEYUP"}));

    // Drops the 'a' left over from the first key press.
    typed.clear();
    display().TypeText("Half past 7!");
    RunUntilIdle();
    EXPECT_EQ(typed, "Half past 7!");

    typed.clear();
    // No character is passed here, yet backspace still has to produce one.
    display().KeyPress(VK_BACK);
    display().KeyPress(VK_LEFT);
    RunUntilIdle();
    EXPECT_EQ(typed, "\b") << "backspace types its control character, arrows type nothing";
}

TEST_F(Input, EscapeReachesAFreshlyShownPopupThroughPretranslation) {
    LoggingWnd owner("owner", log, {}), popup("popup", log, {WM_KEYDOWN});
    ASSERT_TRUE(CreateTop(owner, CRect(0, 0, 300, 300)));
    ASSERT_TRUE(CreateTop(popup, CRect(10, 10, 100, 100), WS_POPUP, owner.m_hWnd));
    // Showing the popup activates it and moves the focus to it, which is why the key goes there
    // and not to the owner.
    popup.ShowWindow(SW_SHOWNORMAL);
    bool escapeSeen = false;
    // Returning FALSE lets the message continue to the window, so the key down is both seen here
    // and logged by the popup.
    popup.onPreTranslate = [&](MSG* m) -> BOOL {
        if (m->message == WM_KEYDOWN && m->wParam == VK_ESCAPE)
            escapeSeen = true;
        return FALSE;
    };
    display().KeyPress(VK_ESCAPE, 27);
    RunUntilIdle();
    EXPECT_TRUE(escapeSeen);
    EXPECT_EQ(log.Take(), (Strings{"popup:WM_KEYDOWN"}));
}

TEST_F(Input, AsyncButtonStateAndCursorFollowThePerson) {
    LoggingWnd w("w", log, {});
    ASSERT_TRUE(CreateTop(w, CRect(0, 0, 100, 100)));
    display().PressButtonAt(30, 40);
    RunUntilIdle();
    // The high bit means the button is down now. After the release the whole value must be 0, not
    // just this bit.
    EXPECT_NE(GetAsyncKeyState(VK_LBUTTON) & 0x8000, 0);
    POINT p{};
    ASSERT_TRUE(GetCursorPos(&p));
    EXPECT_EQ(CPoint(p), CPoint(30, 40));
    // The position belongs to the last message retrieved, so the pump must have run first. x is in
    // the low word and y in the high word: 30 + 40 * 65536 = 2621470.
    EXPECT_EQ(GetMessagePos(), MAKELONG(30, 40));
    display().ReleaseButton();
    RunUntilIdle();
    EXPECT_EQ(GetAsyncKeyState(VK_LBUTTON), 0);
}

TEST_F(Input, MouseFlagsAndKeyStateDescribeTheMomentOfTheMessage) {
    LoggingWnd w("w", log, {});
    ASSERT_TRUE(CreateTop(w, CRect(0, 0, 100, 100)));
    std::vector<UINT> moveFlags;
    bool shiftAtChar = false;
    w.onMessage = [&](UINT m, WPARAM wp, LPARAM, LRESULT&) {
        if (m == WM_MOUSEMOVE)
            moveFlags.push_back(static_cast<UINT>(wp));
        // The shift state has to be read inside the handler, because it is released again by the
        // time RunUntilIdle returns.
        if (m == WM_CHAR)
            shiftAtChar = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
        return false;
    };
    // The whole sequence is scripted before the pump runs. The second move must still report the
    // button as held, although the script has already released it.
    display().MoveMouse(10, 10);
    display().PressButton();
    display().MoveMouse(20, 20);
    display().ReleaseButton();
    display().TypeText("Q");
    RunUntilIdle();
    EXPECT_EQ(moveFlags, (std::vector<UINT>{0, MK_LBUTTON}));
    EXPECT_TRUE(shiftAtChar);
    EXPECT_EQ(GetKeyState(VK_SHIFT) & 0x8000, 0) << "released after the character";
}

TEST_F(Input, WaitCursorsNest) {
    LoggingWnd w("w", log, {});
    ASSERT_TRUE(CreateTop(w, CRect(0, 0, 100, 100)));
    // Begin and end calls are counted: after two begins, one end leaves the wait cursor in place
    // and the second restores the arrow.
    w.BeginWaitCursor();
    w.BeginWaitCursor();
    EXPECT_EQ(display().CurrentCursor(), CursorShape::Wait);
    w.EndWaitCursor();
    EXPECT_EQ(display().CurrentCursor(), CursorShape::Wait);
    w.EndWaitCursor();
    EXPECT_EQ(display().CurrentCursor(), CursorShape::Arrow);
}

TEST_F(Input, ADisabledTopLevelIgnoresTheMouse) {
    LoggingWnd w("w", log, {WM_LBUTTONDOWN});
    ASSERT_TRUE(CreateTop(w, CRect(0, 0, 100, 100)));
    w.EnableWindow(FALSE);
    // Unlike a disabled child, this window has no parent to take the click, so nothing is logged.
    display().Click(50, 50);
    RunUntilIdle();
    EXPECT_TRUE(log.Take().empty());
    EXPECT_TRUE(w.EnableWindow(TRUE)) << "reports that it was disabled";
}

}  // namespace
}  // namespace vantrell::test

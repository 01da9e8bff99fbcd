// The desktop around the program: other programs taking the keyboard and giving it back, and
// the desktop moving a window.

#include <gtest/gtest.h>

#include "TestWindows.h"

namespace vantrell::test {
namespace {

using Strings = std::vector<std::string>;

// The windows are locals of each test, so they are destroyed before the session and the log they
// use.
class DesktopFocus : public ::testing::Test {
protected:
    HeadlessSession session;
    Log log;
    HeadlessDisplay& display() { return session.Display(); }
    NativeHandle NativeOf(const CWnd& w) { return session.Manager().NativeOf(w.m_hWnd); }
};

TEST_F(DesktopFocus, AnotherProgramTakingTheKeyboardDeactivatesAndItsReturnRestoresTheFocus) {
    const std::set<UINT> frame = {WM_NCACTIVATE, WM_ACTIVATE};
    const std::set<UINT> focus = {WM_SETFOCUS, WM_KILLFOCUS};
    // Each window logs only the messages in its own set. The frame messages are followed on the
    // top window and the focus messages on the children, which keeps the expected lists short.
    LoggingWnd top("top", log, frame), one("one", log, focus), two("two", log, focus);
    ASSERT_TRUE(CreateTop(top, CRect(100, 100, 400, 300), WS_POPUP | WS_CAPTION | WS_VISIBLE));
    ASSERT_TRUE(CreateChild(one, top, CRect(10, 10, 110, 30), 1));
    ASSERT_TRUE(CreateChild(two, top, CRect(10, 40, 110, 60), 2));
    two.SetFocus();
    RunUntilIdle();
    // Drops what creation and the first SetFocus logged, so that the next Take holds only the
    // effects of the switch.
    log.Take();
    struct Seen {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    std::vector<Seen> seen;
    top.onMessage = [&](UINT m, WPARAM wp, LPARAM lp, LRESULT&) {
        if (m == WM_NCACTIVATE || m == WM_ACTIVATE)
            seen.push_back({m, wp, lp});
        return false;
    };

    display().SwitchToOtherProgram();
    RunUntilIdle();
    // The order matters: the frame is told first, then the window loses its activation, and only
    // then does the focused child lose the keyboard.
    EXPECT_EQ(log.Take(), (Strings{"top:WM_NCACTIVATE", "top:WM_ACTIVATE", "two:WM_KILLFOCUS"}));
    ASSERT_EQ(seen.size(), 2U);
    EXPECT_EQ(seen[0].wParam, static_cast<WPARAM>(FALSE));
    EXPECT_EQ(LOWORD(seen[1].wParam), WA_INACTIVE);
    EXPECT_EQ(seen[1].lParam, 0) << "the window taking over is none of ours";
    EXPECT_EQ(CWnd::GetActiveWindow(), nullptr);
    EXPECT_EQ(CWnd::GetFocus(), nullptr);
    EXPECT_EQ(display().FocusedNative(), 0U);

    display().SwitchBackTo(NativeOf(top));
    RunUntilIdle();
    // The focus goes back to the child that had it and not to the top window the desktop named, so
    // the window has to remember its focused child while inactive.
    EXPECT_EQ(log.Take(), (Strings{"top:WM_NCACTIVATE", "top:WM_ACTIVATE", "two:WM_SETFOCUS"}));
    EXPECT_EQ(CWnd::GetActiveWindow(), &top);
    EXPECT_EQ(CWnd::GetFocus(), &two);
}

TEST_F(DesktopFocus, HidingAnOwnedPopupAfterTheSwitchActivatesNothing) {
    LoggingWnd dlg("dlg", log, {}), popup("popup", log, {});
    ASSERT_TRUE(CreateTop(dlg, CRect(0, 0, 300, 200), WS_POPUP | WS_CAPTION | WS_VISIBLE));
    ASSERT_TRUE(CreateTop(popup, CRect(20, 150, 200, 300), WS_POPUP, dlg.m_hWnd));
    popup.ShowWindow(SW_SHOWNORMAL);
    // The popup must really be active here, since hiding an inactive window would prove nothing.
    ASSERT_EQ(CWnd::GetActiveWindow(), &popup);
    display().SwitchToOtherProgram();
    RunUntilIdle();
    popup.ShowWindow(SW_HIDE);  // closed on a timer, say: no input from the person
    // Hiding an active popup would normally pass the activation to its owner. Here that would pull
    // the keyboard away from the other program.
    EXPECT_EQ(CWnd::GetActiveWindow(), nullptr);
    EXPECT_EQ(display().FocusedNative(), 0U);
}

TEST_F(DesktopFocus, AskingForTheKeyboardWithoutNewInputLeavesItWithTheOtherProgram) {
    LoggingWnd dlg("dlg", log, {});
    ASSERT_TRUE(CreateTop(dlg, CRect(0, 0, 300, 200), WS_POPUP | WS_CAPTION | WS_VISIBLE));
    display().SwitchToOtherProgram();
    RunUntilIdle();
    // A request made by the program alone must not take the keyboard back from the other program.
    dlg.SetActiveWindow();
    EXPECT_EQ(display().FocusedNative(), 0U) << "taken back on a whim";
    // A press on our window is the person's own doing: the keyboard follows it.
    display().Click(150, 100);
    RunUntilIdle();
    EXPECT_EQ(CWnd::GetActiveWindow(), &dlg);
    EXPECT_EQ(display().FocusedNative(), NativeOf(dlg));
}

TEST_F(DesktopFocus, TheKeyboardGivenToTheOwnerOfTheActivePopupKeepsThePopupActive) {
    LoggingWnd dlg("dlg", log, {}), popup("popup", log, {WM_ACTIVATE});
    ASSERT_TRUE(CreateTop(dlg, CRect(0, 0, 300, 200), WS_POPUP | WS_CAPTION | WS_VISIBLE));
    ASSERT_TRUE(CreateTop(popup, CRect(20, 150, 200, 300), WS_POPUP, dlg.m_hWnd));
    popup.ShowWindow(SW_SHOWNORMAL);
    log.Take();
    // The desktop names the owner, but the popup that is already active keeps its place, otherwise
    // it would lose its activation to stale news.
    display().SwitchBackTo(NativeOf(dlg));  // what a click on the dialog's button told late
    RunUntilIdle();
    EXPECT_EQ(CWnd::GetActiveWindow(), &popup);
    // Not even a brief loss and return is allowed: the popup must see no WM_ACTIVATE at all.
    EXPECT_TRUE(log.Take().empty());
}

TEST_F(DesktopFocus, TheKeyboardGivenToADisabledOwnerGoesToItsModalDialog) {
    LoggingWnd main("main", log, {}), modal("modal", log, {});
    ASSERT_TRUE(CreateTop(main, CRect(0, 0, 300, 200), WS_POPUP | WS_CAPTION | WS_VISIBLE));
    ASSERT_TRUE(
        CreateTop(modal, CRect(50, 50, 250, 150), WS_POPUP | WS_CAPTION | WS_VISIBLE, main.m_hWnd));
    // Disabling the owner by hand creates the state that a running modal dialog leaves it in.
    main.EnableWindow(FALSE);
    display().SwitchToOtherProgram();
    RunUntilIdle();
    display().SwitchBackTo(NativeOf(main));
    RunUntilIdle();
    // The desktop offered the keyboard to the owner, which is disabled and cannot use it, so the
    // activation lands on the window it owns.
    EXPECT_EQ(CWnd::GetActiveWindow(), &modal);
}

TEST_F(DesktopFocus, HeldCaptureEndsWhenAnotherProgramTakesTheKeyboard) {
    LoggingWnd w("w", log, {WM_CAPTURECHANGED});
    ASSERT_TRUE(CreateTop(w, CRect(100, 100, 300, 300)));
    w.SetCapture();
    display().SwitchToOtherProgram();
    RunUntilIdle();
    // Capture held past the switch would send mouse input to a window that no longer has the
    // keyboard. The window is told of the loss exactly once.
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_EQ(log.Take(), (Strings{"w:WM_CAPTURECHANGED"}));
}

TEST_F(DesktopFocus, AMoveByTheDesktopTakesTheActivationFromAnOwnedPopup) {
    LoggingWnd dlg("dlg", log, {WM_MOVE}), popup("popup", log, {WM_ACTIVATE}),
        other("other", log, {});
    ASSERT_TRUE(CreateTop(dlg, CRect(0, 0, 300, 200), WS_POPUP | WS_CAPTION | WS_VISIBLE));
    ASSERT_TRUE(CreateTop(popup, CRect(20, 150, 200, 300), WS_POPUP, dlg.m_hWnd));
    popup.ShowWindow(SW_SHOWNORMAL);
    log.Take();
    display().MoveByDesktop(NativeOf(dlg), CPoint(40, 30));
    RunUntilIdle();
    // The dialog learns its new position before the popup is deactivated, so a popup that closes
    // on losing activation finds its owner already moved.
    EXPECT_EQ(log.Take(), (Strings{"dlg:WM_MOVE", "popup:WM_ACTIVATE"}));
    EXPECT_EQ(CWnd::GetActiveWindow(), &dlg);
    CRect rc;
    dlg.GetWindowRect(&rc);
    EXPECT_EQ(rc.TopLeft(), CPoint(40, 30));

    // Moving a window whose popup is not the active one changes no activation.
    ASSERT_TRUE(CreateTop(other, CRect(500, 0, 700, 200), WS_POPUP | WS_CAPTION | WS_VISIBLE));
    // SW_SHOWNA shows without activating, so the newly created window stays the active one and the
    // popup is merely visible.
    popup.ShowWindow(SW_SHOWNA);
    display().MoveByDesktop(NativeOf(dlg), CPoint(60, 30));
    RunUntilIdle();
    EXPECT_EQ(CWnd::GetActiveWindow(), &other);
    display().SwitchToOtherProgram();
    // Each move goes to a new position, so it is a real change. With the keyboard in another
    // program, even that must not activate the dialog.
    display().MoveByDesktop(NativeOf(dlg), CPoint(80, 30));
    RunUntilIdle();
    EXPECT_EQ(CWnd::GetActiveWindow(), nullptr);
}

}  // namespace
}  // namespace vantrell::test

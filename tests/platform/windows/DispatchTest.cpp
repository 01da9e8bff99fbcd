// Default processing, subclassing of existing controls, reflection of notifications to the
// control's own object, and the text and geometry services built on messages.

#include <gtest/gtest.h>

#include "TestWindows.h"
#include "platform/drawing/CFont.h"

namespace vantrell::test {
namespace {

using Strings = std::vector<std::string>;

// A window procedure gets no context of its own, so the fixture lends it the log of the running
// test through this pointer. It is null between tests, which is why the procedure checks it.
Log* g_procLog = nullptr;

// A control class with a procedure of its own, as the standard controls have.
LRESULT TestControlProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_USER + 5) {
        if (g_procLog)
            g_procLog->Add("proc:WM_USER+5");
        // A value the default procedure would not plausibly give, so the caller can tell that this
        // procedure answered.
        return 42;
    }
    if (m == WM_SETFONT) {
        // The handle is kept in the window's extra bytes at offset 8, the second of two 8-byte
        // slots, and WM_GETFONT reads it from there.
        SetWindowLongPtr(h, 8, static_cast<LONG_PTR>(wp));
        return 0;
    }
    if (m == WM_GETFONT)
        return GetWindowLongPtr(h, 8);
    if (m == WM_LBUTTONUP) {
        // Like a button: tell the parent.
        SendMessage(GetParent(h), WM_COMMAND,
                    MAKELONG(static_cast<WORD>(GetDlgCtrlID(h)), 0 /*clicked*/),
                    reinterpret_cast<LPARAM>(h));
        return 0;
    }
    return DefWindowProc(h, m, wp, lp);
}

LPCTSTR TestControlClass() {
    // The class is registered once for the whole process, so the registration has to outlast the
    // session of a single test. If it fails, the next call tries again.
    static bool registered = false;
    if (!registered) {
        WNDCLASS wc;
        wc.lpfnWndProc = &TestControlProc;
        wc.lpszClassName = "VantrellTestControl";
        // Room for two 8-byte values, at offsets 0 and 8.
        wc.cbWndExtra = 16;
        registered = RegisterClass(&wc) != FALSE;
    }
    return "VantrellTestControl";
}

// A control object that takes the notifications it is interested in.
class ReflectingWnd : public LoggingWnd {
public:
    using LoggingWnd::LoggingWnd;
    // By default both fields hold values the tests do not send, so nothing is taken until a test
    // sets one of them.
    UINT takesCode = 0xFFFF;
    UINT takesNotify = 0;

    // The notification is logged whether or not it is taken. Returning TRUE keeps it from the
    // parent.
    BOOL OnCommandReflect(UINT code, LRESULT* result) override {
        m_log.Add(m_name + ":reflected command " + std::to_string(code));
        *result = 0;
        return code == takesCode;
    }
    // The result of 7 differs from the 3 that ParentWnd gives, so the value returned by
    // SendMessage shows which of the two answered.
    BOOL OnNotifyReflect(NMHDR* hdr, LRESULT* result) override {
        m_log.Add(m_name + ":reflected notify " + std::to_string(static_cast<int>(hdr->code)));
        *result = 7;
        return hdr->code == takesNotify;
    }
};

// The last stop for notifications: it accepts all that reach it and logs them, so a missing entry
// means that the control object took the message.
class ParentWnd : public LoggingWnd {
public:
    using LoggingWnd::LoggingWnd;

protected:
    BOOL OnCommand(WPARAM wp, LPARAM) override {
        m_log.Add(m_name + ":command " + std::to_string(HIWORD(wp)) + " from " +
                  std::to_string(LOWORD(wp)));
        return TRUE;
    }
    BOOL OnNotify(WPARAM, LPARAM lp, LRESULT* result) override {
        m_log.Add(m_name + ":notify " +
                  std::to_string(static_cast<int>(reinterpret_cast<NMHDR*>(lp)->code)));
        *result = 3;
        return TRUE;
    }
};

class Dispatch : public ::testing::Test {
protected:
    HeadlessSession session;
    Log log;
    // The log belongs to the fixture, so the pointer is set for each test and cleared again before
    // the log is destroyed.
    void SetUp() override { g_procLog = &log; }
    void TearDown() override { g_procLog = nullptr; }
};

TEST_F(Dispatch, ASubclassedControlGetsItsMessagesFirstAndDefaultReachesItsOwnProcedure) {
    ParentWnd dlg("dlg", log, {});
    ASSERT_TRUE(CreateTop(dlg, CRect(0, 0, 200, 200)));
    // The control is made without an object of its own, as a dialog template would do, so that it
    // can be subclassed afterwards.
    const HWND ctl = CreateWindowEx(0, TestControlClass(), "", WS_CHILD | WS_VISIBLE, 10, 10, 50,
                                    20, dlg.m_hWnd, 1000, nullptr, nullptr);
    ASSERT_NE(ctl, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(ctl), nullptr);
    EXPECT_NE(CWnd::FromHandle(ctl), nullptr) << "a temporary object stands in";

    ReflectingWnd obj("obj", log, {WM_USER + 5});
    ASSERT_TRUE(obj.SubclassDlgItem(1000, &dlg));
    EXPECT_EQ(obj.m_hWnd, ctl);
    EXPECT_EQ(CWnd::FromHandle(ctl), &obj);
    // The control is already bound, and a second object would otherwise cut the first one off from
    // its messages.
    EXPECT_FALSE(ReflectingWnd("again", log).SubclassDlgItem(1000, &dlg))
        << "one object per window";
    EXPECT_FALSE(ReflectingWnd("missing", log).SubclassDlgItem(999, &dlg));

    // The object sees the message first and does not answer it, so default processing passes it on
    // to the control's own procedure, whose 42 comes back to the sender.
    EXPECT_EQ(SendMessage(ctl, WM_USER + 5, 0, 0), 42);
    EXPECT_EQ(log.Take(), (Strings{"obj:WM_USER+5", "proc:WM_USER+5"}));

    // Fonts travel as handles, as control procedures keep them.
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(80, "MS Sans Serif"));
    obj.SetFont(&font);
    EXPECT_EQ(GetWindowLongPtr(ctl, 8), reinterpret_cast<LONG_PTR>(font.GetSafeHandle()));
    // The handles are compared and not the CFont pointers, since the control keeps only a handle
    // and GetFont has to find an object for it.
    ASSERT_NE(obj.GetFont(), nullptr);
    EXPECT_EQ(obj.GetFont()->GetSafeHandle(), font.GetSafeHandle());
}

TEST_F(Dispatch, ControlNotificationsAreOfferedToTheControlObjectBeforeTheParent) {
    ParentWnd dlg("dlg", log, {});
    ASSERT_TRUE(CreateTop(dlg, CRect(0, 0, 200, 200)));
    ReflectingWnd ctl("ctl", log, {});
    ASSERT_TRUE(ctl.CreateEx(0, TestControlClass(), "", WS_CHILD | WS_VISIBLE,
                             CRect(10, 10, 60, 30), &dlg, 1000));
    // Sends the parent the message a control would send, with the control's handle in lParam. That
    // handle is what leads to the reflection.
    const auto command = [&](WORD code) {
        return dlg.SendMessage(WM_COMMAND, MAKELONG(1000, code),
                               reinterpret_cast<LPARAM>(ctl.m_hWnd));
    };

    ctl.takesCode = 0x400;  // an update notification
    // 0x400 is logged as 1024 in decimal. It equals takesCode, so the control keeps it.
    command(0x400);
    EXPECT_EQ(log.Take(), (Strings{"ctl:reflected command 1024"}))
        << "taken: the parent never sees it";

    command(0);
    EXPECT_EQ(log.Take(), (Strings{"ctl:reflected command 0", "dlg:command 0 from 1000"}));

    // A command from a menu or accelerator carries no control and is not reflected.
    dlg.SendMessage(WM_COMMAND, MAKELONG(16, 0), 0);
    EXPECT_EQ(log.Take(), (Strings{"dlg:command 0 from 16"}));

    NMHDR hdr;
    hdr.hwndFrom = ctl.m_hWnd;
    hdr.idFrom = 1000;
    // NM_CLICK is -2. The code is stored unsigned, which is why both loggers convert it to int.
    hdr.code = NM_CLICK;
    // The control declines, so the result is the parent's 3 and not the 7 the control had already
    // written.
    EXPECT_EQ(dlg.SendMessage(WM_NOTIFY, 1000, reinterpret_cast<LPARAM>(&hdr)), 3);
    EXPECT_EQ(log.Take(), (Strings{"ctl:reflected notify -2", "dlg:notify -2"}));
    ctl.takesNotify = NM_CLICK;
    EXPECT_EQ(dlg.SendMessage(WM_NOTIFY, 1000, reinterpret_cast<LPARAM>(&hdr)), 7);
    EXPECT_EQ(log.Take(), (Strings{"ctl:reflected notify -2"}));

    // A real click on the control: its procedure notifies the parent synchronously.
    ctl.takesCode = 0;
    session.Display().Click(20, 20);
    RunUntilIdle();
    EXPECT_EQ(log.Take(), (Strings{"ctl:reflected command 0"}));
}

TEST_F(Dispatch, TextTravelsThroughMessagesAndTheDefaultProcedureKeepsIt) {
    LoggingWnd w("w", log, {WM_SETTEXT, WM_GETTEXT, WM_GETTEXTLENGTH});
    ASSERT_TRUE(w.CreateEx(0, TestClass(), "first", WS_POPUP, 0, 0, 10, 10, nullptr, 0));
    CString text;
    w.GetWindowText(text);
    EXPECT_EQ(text, CString("first"));
    log.Take();
    w.SetWindowText("3 days after christmas");
    w.GetWindowText(text);
    EXPECT_EQ(text, CString("3 days after christmas"));
    // Reading into a CString asks for the length first so that the buffer can be sized, then
    // fetches the text. Setting it takes a single message.
    EXPECT_EQ(log.Take(), (Strings{"w:WM_SETTEXT", "w:WM_GETTEXTLENGTH", "w:WM_GETTEXT"}));
    char small[4];
    // A buffer of 4 holds three characters and the terminator, and the count returned leaves the
    // terminator out.
    EXPECT_EQ(w.GetWindowText(small, 4), 3);
    EXPECT_STREQ(small, "3 d") << "truncated and terminated";
    // The desktop's own title has to follow the window text.
    EXPECT_EQ(session.Display().NativeTitle(session.Manager().Find(w.m_hWnd)->native),
              CString("3 days after christmas"));
}

TEST_F(Dispatch, ExtraWindowSlotsAndStylesAreReadAndWritten) {
    ParentWnd dlg("dlg", log, {});
    ASSERT_TRUE(CreateTop(dlg, CRect(0, 0, 200, 200)));
    const HWND ctl = CreateWindowEx(0, TestControlClass(), "", WS_CHILD, 0, 0, 5, 5, dlg.m_hWnd, 7,
                                    nullptr, nullptr);
    // The return value is the previous content, which is 0 in a new window.
    EXPECT_EQ(SetWindowLongPtr(ctl, 0, 1234), 0);
    EXPECT_EQ(SetWindowLongPtr(ctl, 8, 99), 0);
    EXPECT_EQ(GetWindowLongPtr(ctl, 0), 1234);
    EXPECT_EQ(GetWindowLongPtr(ctl, 8), 99);
    // The class reserved 16 bytes, so offset 16 is the first one outside them. Reading there gives
    // 0.
    EXPECT_EQ(GetWindowLongPtr(ctl, 16), 0) << "beyond the class's slots";
    CWnd* w = CWnd::FromHandle(ctl);
    // The result tells whether a bit really changed, so the same call returns FALSE the second
    // time.
    EXPECT_TRUE(w->ModifyStyle(0, WS_TABSTOP));
    EXPECT_FALSE(w->ModifyStyle(0, WS_TABSTOP)) << "nothing changed";
    EXPECT_NE(w->GetStyle() & WS_TABSTOP, 0U);
    EXPECT_EQ(w->GetDlgCtrlID(), 7);
    EXPECT_FALSE(w->IsWindowVisible());
}

TEST_F(Dispatch, GeometryConvertsBetweenClientWindowAndScreen) {
    LoggingWnd top("top", log, {}), child("child", log, {WM_MOVE, WM_SIZE});
    // The one-pixel border puts the client origin of this window at (101, 51) on the screen. The
    // positions of the child below are counted from there.
    ASSERT_TRUE(top.CreateEx(0, TestClass(), "", WS_POPUP | WS_VISIBLE | WS_BORDER, 100, 50, 300,
                             200, nullptr, 0));
    ASSERT_TRUE(child.CreateEx(WS_EX_CLIENTEDGE, TestClass(), "", WS_CHILD | WS_VISIBLE,
                               CRect(10, 20, 110, 45), &top, 3));

    CRect rc;
    child.GetWindowRect(&rc);
    EXPECT_EQ(rc, CRect(111, 71, 211, 96)) << "inside the parent's one-pixel border";
    child.GetClientRect(&rc);
    // The client edge takes 2 pixels on each side: 100 - 4 = 96 and 25 - 4 = 21. The child's
    // client origin is therefore at (111 + 2, 71 + 2).
    EXPECT_EQ(rc, CRect(0, 0, 96, 21));
    CPoint p(0, 0);
    child.ClientToScreen(&p);
    EXPECT_EQ(p, CPoint(113, 73));
    child.ScreenToClient(&p);
    EXPECT_EQ(p, CPoint(0, 0));
    CRect r(0, 0, 10, 10);
    child.ClientToScreen(&r);
    EXPECT_EQ(r, CRect(113, 73, 123, 83));
    top.ScreenToClient(&r);
    // Counted from the parent's client origin: 113 - 101 = 12 and 73 - 51 = 22.
    EXPECT_EQ(r, CRect(12, 22, 22, 32));

    log.Take();
    int cx = -1, cy = -1;
    child.onMessage = [&](UINT m, WPARAM, LPARAM lp, LRESULT&) {
        if (m == WM_SIZE) {
            // WM_SIZE packs the client size, not the window size: width in the low word, height in
            // the high word. A window of 50 by 30 reports 46 by 26.
            cx = LOWORD(static_cast<std::uintptr_t>(lp));
            cy = HIWORD(static_cast<std::uintptr_t>(lp));
        }
        return false;
    };
    child.SetWindowPos(nullptr, 0, 0, 50, 30, SWP_NOMOVE | SWP_NOZORDER);
    // A pure resize sends no WM_MOVE, and the pure move further down sends no WM_SIZE.
    EXPECT_EQ(log.Take(), (Strings{"child:WM_SIZE"}));
    EXPECT_EQ(cx, 46);
    EXPECT_EQ(cy, 26);
    child.GetWindowRect(&rc);
    EXPECT_EQ(rc, CRect(111, 71, 161, 101));
    child.SetWindowPos(nullptr, 5, 6, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_EQ(log.Take(), (Strings{"child:WM_MOVE"}));
    child.GetWindowRect(&rc);
    // SetWindowPos takes parent client coordinates for a child: 101 + 5 = 106 and 51 + 6 = 57.
    EXPECT_EQ(rc, CRect(106, 57, 156, 87));
    top.MoveWindow(0, 0, 300, 200);
    child.GetWindowRect(&rc);
    // The parent's client origin is now (1, 1), which gives (6, 7) although the child itself was
    // not touched.
    EXPECT_EQ(rc, CRect(6, 7, 56, 37)) << "children move with their parent";
}

TEST_F(Dispatch, AFrameChangeMeasuresTheClientAreaAgain) {
    LoggingWnd top("top", log, {}), child("child", log, {WM_SIZE});
    ASSERT_TRUE(CreateTop(top, CRect(0, 0, 200, 200)));
    ASSERT_TRUE(CreateChild(child, top, CRect(10, 10, 110, 40), 1));
    log.Take();
    child.ModifyStyleEx(0, WS_EX_CLIENTEDGE);
    CRect rc;
    child.GetClientRect(&rc);
    EXPECT_EQ(rc, CRect(0, 0, 100, 30)) << "not before the frame change is applied";
    // Takes the bit off again so that the next call has a real change to make.
    child.ModifyStyleEx(WS_EX_CLIENTEDGE, 0);
    child.ModifyStyleEx(0, WS_EX_CLIENTEDGE, SWP_FRAMECHANGED);
    child.GetClientRect(&rc);
    // SWP_FRAMECHANGED has the edge of 2 pixels per side taken off the client area. Of the three
    // style calls only this one changes the size, hence the single WM_SIZE.
    EXPECT_EQ(rc, CRect(0, 0, 96, 26));
    EXPECT_EQ(log.Take(), (Strings{"child:WM_SIZE"}));
}

TEST_F(Dispatch, SiblingOrderIsCreationOrderAndSetWindowPosRaises) {
    LoggingWnd top("top", log, {}), a("a", log, {}), b("b", log, {}), c("c", log, {});
    ASSERT_TRUE(CreateTop(top, CRect(0, 0, 100, 100)));
    for (auto* w : {&a, &b, &c})
        ASSERT_TRUE(CreateChild(*w, top, CRect(0, 0, 50, 50), 1));
    EXPECT_EQ(top.GetWindow(GW_CHILD), &a);
    EXPECT_EQ(a.GetNextWindow(), &b);
    EXPECT_EQ(c.GetNextWindow(), nullptr);
    EXPECT_EQ(WindowFromPoint(POINT{10, 10}), a.m_hWnd) << "the first created is on top";
    // The zeros are ignored because of the two flags, and only the order changes.
    c.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(top.GetWindow(GW_CHILD), &c);
    EXPECT_EQ(WindowFromPoint(POINT{10, 10}), c.m_hWnd);
    EXPECT_EQ(top.GetDlgItem(1), &c) << "the topmost child with the id";
}

TEST_F(Dispatch, ModalLoopEndsOnRequestAndRunsScriptedInput) {
    LoggingWnd dlg("dlg", log, {WM_LBUTTONDOWN});
    ASSERT_TRUE(CreateTop(dlg, CRect(0, 0, 100, 100)));
    dlg.onMessage = [&](UINT m, WPARAM, LPARAM, LRESULT&) {
        if (m == WM_LBUTTONDOWN)
            dlg.EndModalLoop(7);
        return false;
    };
    const std::int64_t start = Clock::TickMs();
    // The pause and the click are lined up before the loop starts and are played back while it
    // waits, so no second thread is needed.
    session.Display().Sleep(250);
    session.Display().Click(50, 50);

    EXPECT_EQ(dlg.RunModalLoop(), 7);

    // The loop cannot end before the click arrives, so the clock must have moved on by at least
    // the scripted pause.
    EXPECT_GE(Clock::TickMs() - start, 250);
    EXPECT_EQ(log.Take(), (Strings{"dlg:WM_LBUTTONDOWN"}));
}

TEST_F(Dispatch, QuitEndsAModalLoopAndStaysForTheOuterLoop) {
    LoggingWnd dlg("dlg", log, {});
    ASSERT_TRUE(CreateTop(dlg, CRect(0, 0, 100, 100)));
    // Posting only queues the message. It is handled inside RunModalLoop, by which time the
    // handler below is in place.
    dlg.PostMessage(WM_USER + 1);
    dlg.onMessage = [&](UINT m, WPARAM, LPARAM, LRESULT&) {
        if (m == WM_USER + 1)
            PostQuitMessage(3);
        return false;
    };
    // -1 tells the caller that the loop ended through a quit and not through EndModalLoop.
    EXPECT_EQ(dlg.RunModalLoop(), -1);
    MSG msg;
    // WM_QUIT has to be found in the queue again with its exit code of 3, or the outer loop would
    // keep running.
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 3U);
}

TEST_F(Dispatch, ALoopThatWouldWaitForeverFailsInsteadOfHanging) {
    LoggingWnd dlg("dlg", log, {});
    ASSERT_TRUE(CreateTop(dlg, CRect(0, 0, 100, 100)));
    // With no input, message or timer due, nothing could ever end the loop, so it throws instead.
    EXPECT_THROW(dlg.RunModalLoop(), std::runtime_error);
    // A timer keeps the loop busy without ending it, so a second limit on the time spent is
    // needed.
    dlg.SetTimer(1, 10);
    EXPECT_THROW(dlg.RunModalLoop(), std::runtime_error) << "timers alone for ten virtual minutes";
}

TEST_F(Dispatch, CloseRequestFromTheDesktopDestroysAPlainWindow) {
    LoggingWnd w("w", log, {WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY});
    ASSERT_TRUE(CreateTop(w, CRect(0, 0, 100, 100)));
    session.Display().RequestClose(session.Manager().Find(w.m_hWnd)->native);
    RunUntilIdle();
    // The request enters as a system command, whose default processing leads to WM_CLOSE, and that
    // in turn destroys the window.
    EXPECT_EQ(log.Take(), (Strings{"w:WM_SYSCOMMAND", "w:WM_CLOSE", "w:WM_DESTROY"}));
    // Destruction also clears the handle in the object, so it no longer refers to a window.
    EXPECT_EQ(w.m_hWnd, nullptr);
}

}  // namespace
}  // namespace vantrell::test

#pragma once
// The demonstration dialog on the headless display, run modally as the program runs it, with
// a person's input scripted from inside OnInitDialog (when the dialog's geometry is known) and
// a watch timer that lets a test look at the screen while the dialog, or a dialog over it, runs.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/AppResources.h"
#include "app/MainDialog.h"
#include "app/Resource.h"
#include "platform/controls/ControlStyles.h"
#include "platform/windows/EventLoop.h"
#include "platform/windows/WinApi.h"
#include "tests/support/HeadlessSession.h"

namespace vantrell::test {

inline std::string TextOf(const CWnd& wnd) {
    CString text;
    wnd.GetWindowText(text);
    return text.Str();
}

class ScriptedMainDialog : public CMainDialog {
public:
    std::function<void(ScriptedMainDialog&)> onInit;
    std::function<void(ScriptedMainDialog&)> onWatch;  // every kWatchMs while the dialog runs
    std::string dateAtEnd, timeAtEnd;
    int okCount = 0, cancelCount = 0;

    static constexpr UINT_PTR kWatchTimer = 0x7E57;
    static constexpr UINT kWatchMs = 100;

    BOOL OnInitDialog() override {
        BOOL result = CMainDialog::OnInitDialog();
        SetTimer(kWatchTimer, kWatchMs);
        if (onInit)
            onInit(*this);
        return result;
    }
    void OnTimer(UINT_PTR id) override {
        if (id == kWatchTimer) {
            if (onWatch)
                onWatch(*this);
            return;
        }
        CMainDialog::OnTimer(id);
    }
    void OnOK() override {
        ++okCount;
        Capture();
        CMainDialog::OnOK();
    }
    void OnCancel() override {
        ++cancelCount;
        Capture();
        CMainDialog::OnCancel();
    }

private:
    void Capture() {
        CWnd* date = GetDlgItem(static_cast<int>(IDC_DATE));
        CWnd* time = GetDlgItem(static_cast<int>(IDC_TIME));
        dateAtEnd = date != nullptr ? TextOf(*date) : "";
        timeAtEnd = time != nullptr ? TextOf(*time) : "";
    }
};

class DemoTest : public ::testing::Test {
protected:
    DemoTest() : m_session(CSize(800, 600), LocalDateTime{2026, 12, 22, 9, 30, 0, 0}) {
        RegisterAppResources();
    }

    HeadlessDisplay& Display() { return m_session.Display(); }

    static CPoint CenterOf(const CWnd& wnd) {
        CRect r;
        wnd.GetWindowRect(&r);
        return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    // A screen point of the window's close box, found by asking the window itself.
    static CPoint CloseBoxOf(const CWnd& wnd) {
        CRect r;
        wnd.GetWindowRect(&r);
        for (int y = r.top; y < r.top + 40; ++y) {
            for (int x = r.right - 1; x > r.right - 60; --x) {
                if (::SendMessage(wnd.GetSafeHwnd(), WM_NCHITTEST, 0,
                                  MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y))) ==
                    HTCLOSE)
                    return CPoint(x, y);
            }
        }
        ADD_FAILURE() << "no close box";
        return CPoint(r.right - 8, r.top + 8);
    }
    void Tab() { Display().KeyPress(VK_TAB); }
    void AltSpace() {
        Display().KeyDown(VK_MENU, 0, InputEvent::kAlt);
        Display().KeyPress(VK_SPACE, ' ', InputEvent::kAlt);
        Display().KeyUp(VK_MENU);
    }
    // The title of every visible top-level window, top first.
    std::vector<std::string> VisibleTitles() {
        std::vector<std::string> titles;
        for (NativeHandle h : Display().VisibleWindows())
            titles.push_back(Display().NativeTitle(h).Str());
        return titles;
    }

    HeadlessSession m_session;
};

}  // namespace vantrell::test

/*
 * Sets up a desktop around each test, supplies a dialog layout and turns it into a dialog whose
 * notifications can be compared as strings. Tests queue input on the display, let a modal loop or
 * an idle run handle it, and then read window state, pixels or the recorded list. Points are
 * converted from client to screen positions because the injected mouse input takes the latter.
 */
#pragma once
// A headless screen with the window manager installed, pinned fonts and virtual time, and a
// small form dialog that the tests drive with injected input.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls/CDialog.h"
#include "platform/controls/ControlClasses.h"
#include "platform/controls/ControlStyles.h"
#include "platform/datetime/Clock.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/drawing/FontResolver.h"
#include "platform/windows/EventLoop.h"
#include "platform/windows/WinApi.h"
#include "platform/windows/WindowManager.h"

namespace vantrell::testing {

inline constexpr int kFirstEdit = 1000;
inline constexpr int kSecondEdit = 1001;

// Two labelled edits, OK (default) and Cancel, as the program's dialogs are laid out.
inline DialogTemplate FormTemplate(const char* caption = "Form") {
    DialogTemplate t;
    t.style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    t.cx = 200;
    t.cy = 70;
    t.caption = caption;
    t.fontName = "MS Sans Serif";
    t.pointSize = 8;
    const DWORD child = WS_CHILD | WS_VISIBLE;
    // The order matters: it is the tab order, and a label hands its access key to the next tab
    // stop, so each label stands before its edit. Tests also reach items by index, such as 3 for
    // the second edit.
    t.items = {
        {"Static", "&Date:", -1, child | WS_GROUP, 0, 7, 9, 24, 8},
        {"Edit", "", kFirstEdit, child | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0, 36, 8, 80, 12},
        {"Static", "&Time:", -1, child | WS_GROUP, 0, 7, 25, 24, 8},
        {"Edit", "", kSecondEdit, child | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0, 36, 24, 80,
         12},
        {"Button", "OK", IDOK, child | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 143, 7, 50, 14},
        {"Button", "Cancel", IDCANCEL, child | WS_TABSTOP, 0, 143, 24, 50, 14},
    };
    return t;
}

// A dialog that records the notifications its controls send, as "id:code" strings.
class RecordingDialog : public CDialog {
public:
    explicit RecordingDialog(const DialogTemplate& layout, CWnd* parent = nullptr) {
        InitModalIndirect(&layout, parent);
    }
    std::vector<std::string> notifications;
    int initCount = 0;

protected:
    BOOL OnInitDialog() override {
        ++initCount;
        return CDialog::OnInitDialog();
    }
    // The high word of wParam is the code and the low word the control id. A menu choice has code
    // 0, the same value as BN_CLICKED, so item 102 is recorded as "102:clicked". Recording comes
    // before the base call, so the entry exists even when that call ends the dialog.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        const char* code = "?";
        switch (HIWORD(wParam)) {
            case EN_SETFOCUS:
                code = "setfocus";
                break;
            case EN_KILLFOCUS:
                code = "killfocus";
                break;
            case EN_UPDATE:
                code = "update";
                break;
            case EN_CHANGE:
                code = "change";
                break;
            case EN_MAXTEXT:
                code = "maxtext";
                break;
            case BN_CLICKED:
                code = "clicked";
                break;
            default:
                break;
        }
        notifications.push_back(std::to_string(LOWORD(wParam)) + ":" + code);
        return CDialog::OnCommand(wParam, lParam);
    }
};

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        FontResolver::PinForTests();
        Clock::SetVirtual(LocalDateTime{2026, 12, 22, 9, 0, 0, 0});
        WindowManager::Install(display);
        EnsureControlClasses();
    }
    void TearDown() override {
        WindowManager::Uninstall();
        Clock::UseReal();
    }

    // Screen position of a point in a window's client area.
    static CPoint ScreenOf(HWND hWnd, CPoint client) {
        ClientToScreen(hWnd, &client);
        return client;
    }
    static CPoint CentreOf(HWND hWnd) {
        CRect r;
        GetClientRect(hWnd, &r);
        return ScreenOf(hWnd, r.CenterPoint());
    }
    static CString TextOf(HWND hWnd) {
        CString text;
        // The length leaves out the terminator, so the buffer and the copy limit both need n + 1.
        const int n = GetWindowTextLength(hWnd);
        GetWindowText(hWnd, text.GetBuffer(n + 1), n + 1);
        text.ReleaseBuffer();
        return text;
    }
    void Click(HWND hWnd) {
        const CPoint p = CentreOf(hWnd);
        display.Click(p.x, p.y);
    }

    // A member, so it is built before SetUp installs it in the window manager and destroyed after
    // TearDown uninstalls it.
    HeadlessDisplay display;
};

}  // namespace vantrell::testing

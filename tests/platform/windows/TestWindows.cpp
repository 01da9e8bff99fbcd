/*
 * Supplies the readable message names that go into a test's log and creates the windows that
 * receive those messages. LoggingWnd::WindowProc puts the result of MessageName after the colon of
 * each entry, so these strings are what a test compares against. CreateTop and CreateChild both
 * use the class from TestClass, so windows made through them get double clicks.
 */
#include "TestWindows.h"

#include <cstdio>

namespace vantrell::test {

std::string MessageName(UINT m) {
    switch (m) {
        case WM_CREATE:
            return "WM_CREATE";
        case WM_NCCREATE:
            return "WM_NCCREATE";
        case WM_DESTROY:
            return "WM_DESTROY";
        case WM_NCDESTROY:
            return "WM_NCDESTROY";
        case WM_MOVE:
            return "WM_MOVE";
        case WM_SIZE:
            return "WM_SIZE";
        case WM_ACTIVATE:
            return "WM_ACTIVATE";
        case WM_NCACTIVATE:
            return "WM_NCACTIVATE";
        case WM_SETFOCUS:
            return "WM_SETFOCUS";
        case WM_KILLFOCUS:
            return "WM_KILLFOCUS";
        case WM_PAINT:
            return "WM_PAINT";
        case WM_ERASEBKGND:
            return "WM_ERASEBKGND";
        case WM_NCPAINT:
            return "WM_NCPAINT";
        case WM_TIMER:
            return "WM_TIMER";
        case WM_MOUSEMOVE:
            return "WM_MOUSEMOVE";
        case WM_LBUTTONDOWN:
            return "WM_LBUTTONDOWN";
        case WM_LBUTTONUP:
            return "WM_LBUTTONUP";
        case WM_LBUTTONDBLCLK:
            return "WM_LBUTTONDBLCLK";
        case WM_RBUTTONDOWN:
            return "WM_RBUTTONDOWN";
        case WM_KEYDOWN:
            return "WM_KEYDOWN";
        case WM_KEYUP:
            return "WM_KEYUP";
        case WM_CHAR:
            return "WM_CHAR";
        case WM_SYSKEYDOWN:
            return "WM_SYSKEYDOWN";
        case WM_SYSKEYUP:
            return "WM_SYSKEYUP";
        case WM_SYSCHAR:
            return "WM_SYSCHAR";
        case WM_COMMAND:
            return "WM_COMMAND";
        case WM_NOTIFY:
            return "WM_NOTIFY";
        case WM_CAPTURECHANGED:
            return "WM_CAPTURECHANGED";
        case WM_SHOWWINDOW:
            return "WM_SHOWWINDOW";
        case WM_CLOSE:
            return "WM_CLOSE";
        case WM_SYSCOMMAND:
            return "WM_SYSCOMMAND";
        case WM_SETTEXT:
            return "WM_SETTEXT";
        case WM_GETTEXT:
            return "WM_GETTEXT";
        case WM_GETTEXTLENGTH:
            return "WM_GETTEXTLENGTH";
        default:
            break;
    }
    // The offset is written in decimal: WM_USER + 16 becomes "WM_USER+16". WM_USER + 0x100 itself
    // already falls through to the hexadecimal form.
    if (m >= WM_USER && m < WM_USER + 0x100)
        return "WM_USER+" + std::to_string(m - WM_USER);
    // Four digits is a minimum, so 0x114 prints as "0x0114". The largest 32-bit value needs ten
    // characters and the terminator, which fits.
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%04X", m);
    return buf;
}

LPCTSTR TestClass() {
    return AfxRegisterWndClass(
        CS_DBLCLKS, nullptr,
        reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_WINDOW + 1)));
}

LPCTSTR TestClassWithoutDoubleClicks() {
    // Without CS_DBLCLKS the second press of a fast pair arrives as another WM_LBUTTONDOWN, not as
    // WM_LBUTTONDBLCLK.
    return AfxRegisterWndClass(
        0, nullptr, reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_WINDOW + 1)));
}

bool CreateTop(CWnd& wnd, const CRect& rc, DWORD style, HWND owner) {
    // Right and bottom are turned into a size: the rectangle (10, 20, 110, 70) gives a window 100
    // wide and 50 high.
    return wnd.CreateEx(0, TestClass(), "test", style, rc.left, rc.top, rc.Width(), rc.Height(),
                        owner, 0) != FALSE;
}

bool CreateChild(CWnd& wnd, CWnd& parent, const CRect& rc, UINT id, DWORD style) {
    return wnd.CreateEx(0, TestClass(), "", style, rc, &parent, id) != FALSE;
}

}  // namespace vantrell::test

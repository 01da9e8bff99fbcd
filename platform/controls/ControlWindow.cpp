/*
 * Small helpers that the control window procedures share for style, text, font, repainting and
 * notification. They keep no state of their own and work on the window handle passed in.
 */
#include "platform/controls/ControlWindow.h"

#include "platform/drawing/Gdi.h"

namespace vantrell {

DWORD ControlStyleOf(HWND hWnd) {
    return static_cast<DWORD>(GetWindowLongPtr(hWnd, GWL_STYLE));
}

void RedrawControl(HWND hWnd) {
    RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

CString ControlTextOf(HWND hWnd) {
    CString text;
    const int length = GetWindowTextLength(hWnd);
    // The extra character is for the terminating null; ReleaseBuffer then sets the string's length
    // from that null.
    GetWindowText(hWnd, text.GetBuffer(length + 1), length + 1);
    text.ReleaseBuffer();
    return text;
}

void SelectControlFont(CDC& dc, HFONT font) {
    ::SelectObject(dc.GetSafeHdc(),
                   font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
}

void NotifyParent(HWND hWnd, UINT code) {
    HWND parent = GetParent(hWnd);
    if (!parent)
        return;
    // The id is cut to 16 bits because it shares wParam with the notification code.
    const auto id = static_cast<WORD>(GetDlgCtrlID(hWnd));
    SendMessage(parent, WM_COMMAND, MAKELONG(id, static_cast<WORD>(code)),
                reinterpret_cast<LPARAM>(hWnd));
}

}  // namespace vantrell

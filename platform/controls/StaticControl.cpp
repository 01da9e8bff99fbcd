/*
 * Answers the messages of a static control and draws it as an icon, a filled rectangle or text.
 * StaticWindowProc fetches a small record for the window, deals with hit testing, the dialog code
 * and the icon itself, and passes the rest to SimpleControlProc along with Paint. Text and style
 * are not kept in the record: Paint reads them from the window on each call.
 */
#include "platform/controls/StaticControl.h"

#include "platform/controls/ControlPaint.h"
#include "platform/controls/ControlStyles.h"
#include "platform/controls/ControlWindow.h"
#include "platform/drawing/Gdi.h"
#include "platform/drawing/Icon.h"
#include "platform/drawing/SysColors.h"
#include "platform/windows/WinApi.h"

namespace vantrell {

namespace {

struct StaticState {
    // Both handles stay null until set. The icon is stored, drawn and handed back here, not
    // destroyed.
    HFONT font = nullptr;
    HICON icon = nullptr;
};


void Paint(HWND hWnd, StaticState& s, CDC& dc) {
    CRect client;
    GetClientRect(hWnd, &client);
    const DWORD style = ControlStyleOf(hWnd);
    // The type bits hold one number, not separate flags, hence the mask and the == tests: SS_ICON
    // is 3, which a bit test would also take for SS_CENTER (1) and SS_RIGHT (2).
    const DWORD kind = style & SS_TYPEMASK;
    dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    if (kind == SS_ICON) {
        if (s.icon)
            dc.DrawIcon(client.left, client.top, s.icon);
        return;
    }
    if (kind == SS_BLACKRECT || kind == SS_GRAYRECT || kind == SS_WHITERECT) {
        const int color = kind == SS_BLACKRECT  ? COLOR_WINDOWFRAME
                          : kind == SS_GRAYRECT ? COLOR_BTNSHADOW
                                                : COLOR_WINDOW;
        dc.FillSolidRect(&client, GetSysColor(color));
        return;
    }
    const CString text = ControlTextOf(hWnd);
    UINT format = DT_EXPANDTABS;
    switch (kind) {
        case SS_CENTER:
            format |= DT_CENTER | DT_WORDBREAK;
            break;
        case SS_RIGHT:
            format |= DT_RIGHT | DT_WORDBREAK;
            break;
        case SS_SIMPLE:
        case SS_LEFTNOWORDWRAP:
            format |= DT_LEFT | DT_SINGLELINE;
            break;
        // SS_LEFT is 0 and lands here, as do the kinds not named above.
        default:
            format |= DT_LEFT | DT_WORDBREAK;
            break;
    }
    if (style & SS_NOPREFIX)
        format |= DT_NOPREFIX;
    SelectControlFont(dc, s.font);
    dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    DrawControlText(dc, text, client, format, IsWindowEnabled(hWnd) != FALSE);
}

void FitToIcon(HWND hWnd, HICON icon) {
    // Clearing the icon leaves the control at its present size.
    if (!icon)
        return;
    const int cx = GetSystemMetrics(SM_CXICON);
    const int cy = GetSystemMetrics(SM_CYICON);
    SetWindowPos(hWnd, nullptr, 0, 0, cx > 0 ? cx : 32, cy > 0 ? cy : 32,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

LRESULT StaticWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    StaticState* s = ControlStateFor<StaticState>(hWnd, message);
    if (!s)
        return DefWindowProc(hWnd, message, wParam, lParam);

    switch (message) {
        case WM_GETDLGCODE:
            return DLGC_STATIC;
        case WM_NCHITTEST:
            // Labels let the mouse through to what lies beneath unless they notify.
            return (ControlStyleOf(hWnd) & SS_NOTIFY) ? HTCLIENT : HTTRANSPARENT;
        case STM_SETICON:
        case STM_SETIMAGE: {
            if (message == STM_SETIMAGE && wParam != IMAGE_ICON)
                return 0;
            // STM_SETICON carries the handle in wParam; STM_SETIMAGE has the image type there and
            // the handle in lParam.
            HICON icon = reinterpret_cast<HICON>(
                message == STM_SETICON ? wParam : static_cast<WPARAM>(lParam));
            // Read before it is overwritten, since the sender gets the old handle as the answer.
            const auto previous = reinterpret_cast<LRESULT>(s->icon);
            s->icon = icon;
            if ((ControlStyleOf(hWnd) & SS_TYPEMASK) == SS_ICON)
                FitToIcon(hWnd, icon);
            RedrawControl(hWnd);
            return previous;
        }
        case STM_GETICON:
            return reinterpret_cast<LRESULT>(s->icon);
        case STM_GETIMAGE:
            return wParam == IMAGE_ICON ? reinterpret_cast<LRESULT>(s->icon) : 0;
    }
    return SimpleControlProc(hWnd, message, wParam, lParam, *s, Paint);
}

}  // namespace vantrell

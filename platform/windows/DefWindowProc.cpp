// The platform's default processing of messages.

#include <algorithm>
#include <cstring>

#include "platform/drawing/DeviceContext.h"
#include "platform/windows/NonClient.h"
#include "platform/windows/TextTrace.h"
#include "platform/windows/WinApi.h"
#include "platform/windows/WindowManager.h"

namespace vantrell {

// An unknown handle, or no current manager, yields 0 before any case runs, so the cases may use
// both r and wm without checking them.
LRESULT DefaultWindowProcImpl(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowManager* wm = WindowManager::Current();
    WindowRecord* r = wm ? wm->Find(hWnd) : nullptr;
    if (!r)
        return 0;
    switch (message) {
        case WM_NCCREATE: {
            // The name is optional; without one the record's text stays as it was. TRUE lets
            // creation go on.
            const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
            if (cs && cs->lpszName)
                r->text = cs->lpszName;
            return TRUE;
        }
        case WM_SETTEXT: {
            r->text = lParam ? reinterpret_cast<LPCTSTR>(lParam) : "";
            TraceWindowText(*r);
            // Only a window that isn't a child has a native title and a caption to repaint.
            if (!r->IsChild()) {
                wm->Backend().SetNativeWindowTitle(r->native, r->text);
                r->frameDirty = true;
            }
            return TRUE;
        }
        case WM_GETTEXT: {
            auto* buf = reinterpret_cast<char*>(lParam);
            const int size = static_cast<int>(wParam);
            if (!buf || size <= 0)
                return 0;
            // One byte is kept for the terminator: with a size of 5 and the text "Hello", n is 4,
            // the buffer receives "Hell" and a zero, and 4 is returned.
            const int n = std::min(size - 1, r->text.GetLength());
            std::memcpy(buf, r->text.GetString(), static_cast<std::size_t>(n));
            buf[n] = '\0';
            return n;
        }
        case WM_GETTEXTLENGTH:
            return r->text.GetLength();
        // Draws nothing of its own; the pair validates the update region, without which the
        // message would be produced again and again.
        case WM_PAINT: {
            PAINTSTRUCT ps;
            BeginPaint(hWnd, &ps);
            EndPaint(hWnd, &ps);
            return 0;
        }
        case WM_NCPAINT:
            if (wm->framePainter)
                wm->framePainter(hWnd);
            else
                PaintPlainFrame(hWnd);
            return 0;
        case WM_ERASEBKGND: {
            COLORREF color = 0;
            DeviceContext* dc = LookUpDC(reinterpret_cast<HDC>(wParam));
            // Returning 0 tells the sender that the background was not erased, as when the class
            // has no brush that yields a colour.
            if (!dc || !r->windowClass || !BrushColor(r->windowClass->background, color))
                return 0;
            dc->FillSurface(dc->ClipSurface(), PixelFromColorRef(color));
            return 1;
        }
        case WM_CLOSE:
            DestroyWindow(hWnd);
            return 0;
        case WM_SYSCOMMAND:
            // The platform uses the low four bits of the command itself, so they are masked off
            // before comparing: 0xF063 still counts as SC_CLOSE, 0xF060.
            if ((wParam & 0xFFF0) == SC_CLOSE)
                SendMessage(hWnd, WM_CLOSE, 0, 0);
            return 0;
        case WM_SYSKEYDOWN:
            // Alt+F4 in a control is meant for its top-level window. Posting lets the key message
            // finish before the closing starts, which then runs through WM_SYSCOMMAND and
            // WM_CLOSE, and each window procedure can step in.
            if (wParam == VK_F4 && (lParam & KF_ALTDOWN_BIT)) {
                const HWND top = wm->TopLevelOf(hWnd);
                PostMessage(top, WM_SYSCOMMAND, SC_CLOSE, 0);
            }
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(wParam) != WA_INACTIVE) {
                // Focus comes back to the control that had it when the window was left.
                const HWND last = r->lastFocus;
                // The remembered control may since have been destroyed, moved to another window,
                // hidden or disabled; in each of those cases the window takes the focus itself.
                if (last && last != hWnd && IsWindow(last) && wm->TopLevelOf(last) == hWnd &&
                    wm->IsShown(last) && wm->IsEnabledChain(last))
                    SetFocus(last);
                else
                    SetFocus(hWnd);
            }
            return 0;
        case WM_MOUSEACTIVATE: {
            // A child asks its parent first; the first definite answer wins.
            if (r->IsChild()) {
                const LRESULT fromParent = SendMessage(r->parent, WM_MOUSEACTIVATE, wParam, lParam);
                if (fromParent)
                    return fromParent;
            }
            return 1;  // MA_ACTIVATE
        }
        case WM_NCHITTEST: {
            const CPoint screen = CPoint::FromLParam(lParam);
            const CRect outer = wm->WindowRectOnScreen(hWnd);
            if (!outer.PtInRect(screen))
                return HTNOWHERE;
            // From here on the point is relative to the window's corner, as clientInWindow is.
            // With a client area starting at (4, 24), local (50, 10) is caption if the style has
            // one, while (2, 10) is border.
            const CPoint local = screen - outer.TopLeft();
            if (r->clientInWindow.PtInRect(local))
                return HTCLIENT;
            // WS_CAPTION is made of more than one bit, so it is compared whole; a window with only
            // WS_BORDER must not pass.
            if ((r->style & WS_CAPTION) == WS_CAPTION && local.y < r->clientInWindow.top &&
                local.x >= r->clientInWindow.left && local.x < r->clientInWindow.right)
                return HTCAPTION;
            return HTBORDER;
        }
        case WM_CANCELMODE:
            // Capture held by another window is left alone.
            if (wm->Capture() == hWnd)
                wm->ReleaseCapture();
            return 0;
        case WM_SETICON: {
            // Any wParam but ICON_BIG selects the small icon. The previous handle is returned to
            // the caller.
            LONG_PTR& slot = wParam == ICON_BIG ? r->bigIcon : r->smallIcon;
            const LONG_PTR old = slot;
            slot = lParam;
            return old;
        }
        case WM_GETICON:
            return wParam == ICON_BIG ? r->bigIcon : r->smallIcon;
        case WM_QUERYDRAGICON:
            return r->bigIcon;
        default:
            return 0;
    }
}

}  // namespace vantrell

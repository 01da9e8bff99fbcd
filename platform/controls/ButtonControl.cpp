/*
 * Runs a push button as a window procedure. Each window's ButtonState hangs from window slot 0
 * between WM_NCCREATE and WM_NCDESTROY; mouse, keyboard and focus messages change its flags and
 * repaint at once, and Paint draws from those flags. A press completed by mouse or space ends in
 * Click, which tells the parent through WM_COMMAND. Calls that move focus or capture, or notify
 * the parent, can run code that destroys the button, so the state is fetched again or left alone
 * after them.
 */
#include "platform/controls/ButtonControl.h"

#include <memory>

#include "platform/controls/ControlPaint.h"
#include "platform/controls/ControlStyles.h"
#include "platform/controls/DialogManager.h"
#include "platform/drawing/CBitmap.h"
#include "platform/drawing/Gdi.h"
#include "platform/drawing/Icon.h"
#include "platform/drawing/SysColors.h"
#include "platform/windows/WinApi.h"

namespace vantrell {

namespace {

// The font, bitmap and icon are borrowed: deleting the state frees none of them, so whoever set
// them must keep them alive while the button can paint.
struct ButtonState {
    HFONT font = nullptr;
    HBITMAP bitmap = nullptr;
    HICON icon = nullptr;
    bool pushed = false;  // drawn pressed in
    bool focused = false;
    bool mouseDown = false;  // the left button went down on the button and is held
    bool spaceDown = false;
};

// Null once the window is gone or WM_NCDESTROY has cleared the slot, which makes it the test for
// whether the button survived a call.
ButtonState* StateOf(HWND hWnd) {
    if (!IsWindow(hWnd))
        return nullptr;
    return reinterpret_cast<ButtonState*>(GetWindowLongPtr(hWnd, 0));
}

DWORD StyleOf(HWND hWnd) {
    return static_cast<DWORD>(GetWindowLongPtr(hWnd, GWL_STYLE));
}

// RDW_UPDATENOW runs WM_PAINT before this returns, so callers must change the state first.
void Redraw(HWND hWnd) {
    RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void SetPushed(HWND hWnd, ButtonState& s, bool pushed) {
    if (s.pushed == pushed)
        return;
    s.pushed = pushed;
    Redraw(hWnd);
}

// SendMessage returns only after the parent's handler has run, and that handler may destroy the
// button; callers therefore touch no state afterwards. The id is cut to 16 bits to fit the low
// word: 65537 would arrive as 1.
void Click(HWND hWnd) {
    HWND parent = GetParent(hWnd);
    if (!parent)
        return;
    const auto id = static_cast<WORD>(GetDlgCtrlID(hWnd));
    SendMessage(parent, WM_COMMAND, MAKELONG(id, static_cast<WORD>(BN_CLICKED)),
                reinterpret_cast<LPARAM>(hWnd));
}

// The coordinates are signed, because a captured mouse can be left of or above the button and then
// reports negative positions.
bool Inside(HWND hWnd, LPARAM lParam) {
    CRect client;
    GetClientRect(hWnd, &client);
    return client.PtInRect(CPoint::FromLParam(lParam)) != FALSE;
}

void Paint(HWND hWnd, ButtonState& s, CDC& dc) {
    CRect client;
    GetClientRect(hWnd, &client);
    const DWORD style = StyleOf(hWnd);
    const bool enabled = IsWindowEnabled(hWnd) != FALSE;
    const bool isDefault = (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    CRect face = DrawButtonFrame(dc, client, s.pushed, isDefault);
    if (s.pushed)
        face.OffsetRect(1, 1);

    // The saved state brackets the clip, font and text colour, so none of them reaches the focus
    // rectangle below.
    dc.SaveDC();
    dc.IntersectClipRect(&face);
    // A picture style without its picture falls through to the text.
    if ((style & BS_BITMAP) && s.bitmap) {
        BITMAP info;
        CBitmap* picture = CBitmap::FromHandle(s.bitmap);
        if (picture && picture->GetBitmap(&info)) {
            CDC mem;
            mem.CreateCompatibleDC(&dc);
            CBitmap* old = mem.SelectObject(picture);
            // Centred in the face: 60 wide with a 20 wide bitmap starts 20 in; an 80 wide one
            // starts at -10 and the clip trims both sides.
            const int x = face.left + (face.Width() - info.bmWidth) / 2;
            const int y = face.top + (face.Height() - info.bmHeight) / 2;
            dc.BitBlt(x, y, info.bmWidth, info.bmHeight, &mem, 0, 0, SRCCOPY);
            mem.SelectObject(old);
        }
    } else if ((style & BS_ICON) && s.icon) {
        const int x = face.left + (face.Width() - 32) / 2;
        const int y = face.top + (face.Height() - 32) / 2;
        dc.DrawIcon(x, y, s.icon);
    } else {
        CString text;
        const int length = GetWindowTextLength(hWnd);
        GetWindowText(hWnd, text.GetBuffer(length + 1), length + 1);
        text.ReleaseBuffer();
        HGDIOBJ font = s.font ? static_cast<HGDIOBJ>(s.font) : GetStockObject(DEFAULT_GUI_FONT);
        ::SelectObject(dc.GetSafeHdc(), font);
        dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
        DrawControlText(dc, text, face, DT_CENTER | DT_VCENTER | DT_SINGLELINE, enabled);
    }
    dc.RestoreDC(-1);

    if (s.focused) {
        CRect focus = client;
        // Four pixels off each side, so a client area 8 wide or less gets no focus rectangle.
        focus.DeflateRect(4, 4);
        if (focus.Width() > 0 && focus.Height() > 0)
            dc.DrawFocusRect(&focus);
    }
}

}  // namespace

LRESULT ButtonWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        SetWindowLongPtr(hWnd, 0, reinterpret_cast<LONG_PTR>(new ButtonState()));
        return DefWindowProc(hWnd, message, wParam, lParam);
    }
    ButtonState* s = StateOf(hWnd);
    if (!s)
        return DefWindowProc(hWnd, message, wParam, lParam);

    switch (message) {
        case WM_NCDESTROY:
            // Cleared before the delete, so a later message finds no state and takes the default
            // path instead of reading freed memory.
            SetWindowLongPtr(hWnd, 0, 0);
            delete s;
            return DefWindowProc(hWnd, message, wParam, lParam);
        case WM_GETDLGCODE: {
            const bool isDefault = (StyleOf(hWnd) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
            return DLGC_BUTTON | (isDefault ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
        }
        case WM_SETFONT:
            s->font = reinterpret_cast<HFONT>(wParam);
            if (LOWORD(static_cast<std::uintptr_t>(lParam)))
                Redraw(hWnd);
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(s->font);
        case WM_SETTEXT: {
            // The default procedure stores the text first; the repaint then reads the new one.
            const LRESULT r = DefWindowProc(hWnd, message, wParam, lParam);
            Redraw(hWnd);
            return r;
        }
        case WM_ENABLE:
            Redraw(hWnd);
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT: {
            PaintScope paint(hWnd);
            Paint(hWnd, *s, paint.dc());
            return 0;
        }
        case WM_SETFOCUS:
            s->focused = true;
            Redraw(hWnd);
            DialogFocusMoved(GetParent(hWnd), hWnd);
            return 0;
        case WM_KILLFOCUS:
            s->focused = false;
            // Losing the focus abandons a press by space or mouse without a click.
            s->spaceDown = false;
            if (s->mouseDown && GetCapture() == hWnd)
                ReleaseCapture();
            // Releasing the capture sends WM_CAPTURECHANGED back into this procedure, so the
            // pointer is looked up anew.
            s = StateOf(hWnd);
            if (!s)
                return 0;
            s->mouseDown = false;
            s->pushed = false;
            Redraw(hWnd);
            DialogFocusMoved(GetParent(hWnd), reinterpret_cast<HWND>(wParam));
            return 0;
        case WM_LBUTTONDOWN:
        // The second press of a quick pair arrives as a double click; handled as a press, it also
        // counts.
        case WM_LBUTTONDBLCLK:
            // A push button takes the focus when pressed, before it shows itself pushed.
            if (GetFocus() != hWnd)
                SetFocus(hWnd);
            // Focus handlers have run by now and may have destroyed the button.
            s = StateOf(hWnd);
            if (!s)
                return 0;
            s->mouseDown = true;
            SetCapture(hWnd);
            SetPushed(hWnd, *s, true);
            return 0;
        case WM_MOUSEMOVE:
            // While held, dragging off the button raises it and dragging back presses it again.
            if (s->mouseDown)
                SetPushed(hWnd, *s, Inside(hWnd, lParam));
            return 0;
        case WM_LBUTTONUP: {
            if (!s->mouseDown)
                return 0;
            const bool inside = Inside(hWnd, lParam);
            // Cleared before the capture is released, so the resulting WM_CAPTURECHANGED finds
            // nothing to cancel.
            s->mouseDown = false;
            SetPushed(hWnd, *s, false);
            if (GetCapture() == hWnd)
                ReleaseCapture();
            if (inside)
                Click(hWnd);
            return 0;
        }
        case WM_CAPTURECHANGED:
            if (s->mouseDown) {
                s->mouseDown = false;
                SetPushed(hWnd, *s, false);
            }
            return 0;
        case WM_KEYDOWN:
            // Auto-repeat sends this again while space is held; SetPushed then finds no change and
            // skips the repaint.
            if (wParam == VK_SPACE && !s->mouseDown) {
                s->spaceDown = true;
                SetPushed(hWnd, *s, true);
                return 0;
            }
            break;
        case WM_KEYUP:
            // Clicks only if space also went down here, not when focus arrived with the key
            // already held.
            if (wParam == VK_SPACE && s->spaceDown) {
                s->spaceDown = false;
                SetPushed(hWnd, *s, false);
                Click(hWnd);
                return 0;
            }
            break;
        case WM_CHAR:
            if (wParam == ' ')
                return 0;
            break;
        case BM_CLICK:
            Click(hWnd);
            return 0;
        case BM_GETSTATE:
            return (s->pushed ? BST_PUSHED : 0) | (s->focused ? BST_FOCUS : 0);
        case BM_SETSTATE:
            // Changes only the look; the parent gets no click.
            SetPushed(hWnd, *s, wParam != 0);
            return 0;
        case BM_SETSTYLE: {
            const DWORD style = StyleOf(hWnd);
            // Only the kind changes (push or default push); the picture bits stay.
            const DWORD type = static_cast<DWORD>(wParam) & BS_TYPEMASK;
            SetWindowLongPtr(hWnd, GWL_STYLE, static_cast<LONG_PTR>((style & ~BS_TYPEMASK) | type));
            if (LOWORD(static_cast<std::uintptr_t>(lParam)))
                Redraw(hWnd);
            return 0;
        }
        case BM_GETIMAGE:
            // Any type other than IMAGE_ICON is taken as a bitmap.
            return wParam == IMAGE_ICON ? reinterpret_cast<LRESULT>(s->icon)
                                        : reinterpret_cast<LRESULT>(s->bitmap);
        // The replaced handle goes back to the caller and is not freed here. Icon and bitmap are
        // kept separately; the style bits decide which one is drawn.
        case BM_SETIMAGE: {
            LRESULT previous = 0;
            if (wParam == IMAGE_ICON) {
                previous = reinterpret_cast<LRESULT>(s->icon);
                s->icon = reinterpret_cast<HICON>(lParam);
            } else {
                previous = reinterpret_cast<LRESULT>(s->bitmap);
                s->bitmap = reinterpret_cast<HBITMAP>(lParam);
            }
            Redraw(hWnd);
            return previous;
        }
        default:
            break;
    }
    return DefWindowProc(hWnd, message, wParam, lParam);
}

}  // namespace vantrell

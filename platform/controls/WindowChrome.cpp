/*
 * Draws the border, caption and close box around a client area and handles the mouse and system
 * commands for them. HandleChromeMessage takes the messages and PaintFrame draws; both work from
 * the layout that ChromeLayoutOf computes afresh, so hits and pictures agree. A press on the
 * caption or close box captures the mouse, and a record per window carries the gesture until
 * release or loss of capture. Close box clicks and system menu choices travel as WM_SYSCOMMAND,
 * which HandleChromeMessage also handles. InstallFramePainter needs a current window manager to
 * register PaintFrame.
 */
#include "platform/controls/WindowChrome.h"

#include <map>
#include <memory>

#include "platform/controls/ControlPaint.h"
#include "platform/controls/ControlStyles.h"
#include "platform/controls/PopupMenu.h"
#include "platform/drawing/CDC.h"
#include "platform/drawing/CFont.h"
#include "platform/drawing/Gdi.h"
#include "platform/drawing/Icon.h"
#include "platform/drawing/SysColors.h"
#include "platform/windows/WinApi.h"
#include "platform/windows/WindowManager.h"

namespace vantrell {

namespace {

struct ChromeState {
    // Empty until GetSystemMenuOf first builds it, and again after a revert.
    CMenu systemMenu;
    bool dragging = false;
    CPoint grip;  // cursor position inside the window when the drag began
    // True from the press on the close box until release or loss of capture, wherever the cursor
    // goes; closePressed is true only while the box is to look pushed in.
    bool closeTracking = false;
    bool closePressed = false;
};

// Records are made by StateOf on first use and erased at WM_NCDESTROY. A reference to one stays
// good while others come and go, but not past its own window's WM_NCDESTROY.
std::map<HWND, std::unique_ptr<ChromeState>>& States() {
    static std::map<HWND, std::unique_ptr<ChromeState>> states;
    return states;
}

ChromeState& StateOf(HWND hWnd) {
    auto& slot = States()[hWnd];
    if (!slot)
        slot = std::make_unique<ChromeState>();
    return *slot;
}

DWORD StyleOf(HWND hWnd) {
    return static_cast<DWORD>(GetWindowLongPtr(hWnd, GWL_STYLE));
}
DWORD ExStyleOf(HWND hWnd) {
    return static_cast<DWORD>(GetWindowLongPtr(hWnd, GWL_EXSTYLE));
}

// WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so both bits must be present; a window with
// just a thin border has no caption.
bool HasCaption(DWORD style) {
    return (style & WS_CAPTION) == WS_CAPTION;
}

// The widths must equal the number of one-pixel rings PaintBorder draws for the same styles. The
// order matters: a captioned window also has WS_DLGFRAME and WS_BORDER, so it gets 4 with a sizing
// frame and otherwise 3, not 1.
int FrameThickness(DWORD style, DWORD exStyle) {
    if (style & WS_THICKFRAME)
        return 4;
    if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME))
        return 3;
    if (style & WS_BORDER)
        return 1;
    return 0;
}

// The ids are system commands, so ShowSystemMenu can post the chosen one unchanged as
// WM_SYSCOMMAND.
void FillDefaultSystemMenu(CMenu& menu) {
    menu.AppendMenu(MF_STRING, SC_MOVE, "&Move");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, SC_CLOSE, "&Close\tAlt+F4");
}

// Created on the first call and shared by all captions from then on, so callers must not delete
// it.
HFONT CaptionFont() {
    static HFONT font = [] {
        LOGFONT lf{};
        // A negative height asks for the height of the characters without the internal leading.
        lf.lfHeight = -11;
        lf.lfWeight = FW_BOLD;
        const char face[] = "MS Sans Serif";
        // sizeof counts the terminating zero, so the copied name is complete.
        std::copy_n(face, sizeof(face), lf.lfFaceName);
        return CreateFontIndirect(&lf);
    }();
    return font;
}

// The close box glyph: an X of two-pixel strokes, 8 by 7 pixels.
void DrawCloseGlyph(CDC& dc, CRect box, bool pressed, COLORREF ink) {
    // Centres the glyph and moves it one pixel right and down when pressed. In a box 16 wide and
    // 14 high it starts 4 from the left and 3 from the top, or 5 and 4 when pressed.
    const int x0 = box.left + (box.Width() - 8) / 2 + (pressed ? 1 : 0);
    const int y0 = box.top + (box.Height() - 7) / 2 + (pressed ? 1 : 0);
    // One row per step, with the strokes approaching each other: row 0 fills columns 0-1 and 6-7,
    // row 3 fills columns 3-4 twice, row 6 is like row 0.
    for (int i = 0; i < 7; ++i) {
        dc.FillSolidRect(x0 + i, y0 + i, 2, 1, ink);
        dc.FillSolidRect(x0 + 6 - i, y0 + i, 2, 1, ink);
    }
}

void PaintCaption(CDC& dc, HWND hWnd, const ChromeLayout& l, bool active) {
    dc.FillSolidRect(&l.caption, GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
    if (!l.icon.IsRectEmpty()) {
        auto icon = reinterpret_cast<HICON>(SendMessage(hWnd, WM_GETICON, ICON_SMALL, 0));
        // The big icon stands in for a missing small one; DrawIconEx scales it to the layout's
        // icon rectangle.
        if (!icon)
            icon = reinterpret_cast<HICON>(SendMessage(hWnd, WM_GETICON, ICON_BIG, 0));
        if (icon) {
            DrawIconEx(dc.GetSafeHdc(), l.icon.left, l.icon.top, icon, l.icon.Width(),
                       l.icon.Height(), 0, nullptr, DI_NORMAL);
        }
    }
    CString title;
    const int length = GetWindowTextLength(hWnd);
    // The extra character is room for the terminating zero; ReleaseBuffer then sets the string's
    // length from it.
    GetWindowText(hWnd, title.GetBuffer(length + 1), length + 1);
    title.ReleaseBuffer();
    // RestoreDC(-1) below brings back the font, background mode and text colour, so the shared
    // caption font does not stay selected in the dc.
    dc.SaveDC();
    ::SelectObject(dc.GetSafeHdc(), CaptionFont());
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    CRect titleRect = l.title;
    dc.DrawText(title, &titleRect,
                DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX | DT_END_ELLIPSIS);
    dc.RestoreDC(-1);
    if (!l.closeBox.IsRectEmpty()) {
        // The count test keeps painting from creating a record for a window that has had no
        // gesture or menu yet.
        const bool pressed = States().count(hWnd) && StateOf(hWnd).closePressed;
        DrawButtonFrame(dc, l.closeBox, pressed, false);
        DrawCloseGlyph(dc, l.closeBox, pressed, GetSysColor(COLOR_BTNTEXT));
    }
}

// Works from the outside in: each ring is drawn on the edge of r, then r shrinks past it. The
// branches follow the order in FrameThickness, with 4, 3 and 1 rings.
void PaintBorder(CDC& dc, const CRect& window, DWORD style, DWORD exStyle) {
    CRect r = window;
    if (style & WS_THICKFRAME) {
        dc.Draw3dRect(&r, GetSysColor(COLOR_3DLIGHT), GetSysColor(COLOR_3DDKSHADOW));
        r.DeflateRect(1, 1);
        dc.Draw3dRect(&r, GetSysColor(COLOR_3DHILIGHT), GetSysColor(COLOR_3DSHADOW));
        r.DeflateRect(1, 1);
        dc.Draw3dRect(&r, GetSysColor(COLOR_3DFACE), GetSysColor(COLOR_3DFACE));
        r.DeflateRect(1, 1);
        dc.Draw3dRect(&r, GetSysColor(COLOR_3DFACE), GetSysColor(COLOR_3DFACE));
        r.DeflateRect(1, 1);
    } else if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME)) {
        dc.Draw3dRect(&r, GetSysColor(COLOR_3DLIGHT), GetSysColor(COLOR_3DDKSHADOW));
        r.DeflateRect(1, 1);
        dc.Draw3dRect(&r, GetSysColor(COLOR_3DHILIGHT), GetSysColor(COLOR_3DSHADOW));
        r.DeflateRect(1, 1);
        dc.Draw3dRect(&r, GetSysColor(COLOR_3DFACE), GetSysColor(COLOR_3DFACE));
        r.DeflateRect(1, 1);
    } else if (style & WS_BORDER) {
        dc.Draw3dRect(&r, GetSysColor(COLOR_WINDOWFRAME), GetSysColor(COLOR_WINDOWFRAME));
        r.DeflateRect(1, 1);
    }
    // The edges from the extended style come inside the frame, in whatever r is left, and are not
    // part of FrameThickness.
    if (exStyle & WS_EX_CLIENTEDGE) {
        DrawClientEdge(dc, r);
        r.DeflateRect(kClientEdge, kClientEdge);
    }
    if (exStyle & WS_EX_STATICEDGE) {
        dc.Draw3dRect(&r, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHILIGHT));
    }
}

LRESULT HitCode(ChromeLayout::Part part) {
    switch (part) {
        case ChromeLayout::Part::Nowhere:
            return HTNOWHERE;
        case ChromeLayout::Part::Border:
            return HTBORDER;
        case ChromeLayout::Part::Caption:
            return HTCAPTION;
        case ChromeLayout::Part::SystemMenu:
            return HTSYSMENU;
        case ChromeLayout::Part::CloseBox:
            return HTCLOSE;
        case ChromeLayout::Part::Client:
            return HTCLIENT;
    }
    return HTNOWHERE;
}

// Turns a screen point into one measured from the window's top left corner, as ChromeLayout uses.
// With the window at (100, 50), screen (130, 60) becomes (30, 10).
CPoint WindowPointOf(HWND hWnd, CPoint screen) {
    CRect window;
    GetWindowRect(hWnd, &window);
    return screen - window.TopLeft();
}

// For client mouse messages, whose lParam is relative to the client area; the nonclient ones
// already carry screen coordinates and must not come through here.
CPoint ScreenOfClient(HWND hWnd, LPARAM lParam) {
    CPoint p = CPoint::FromLParam(lParam);
    ClientToScreen(hWnd, &p);
    return p;
}

// Repaints only on a change, so mouse moves that stay on one side of the box's edge do not redraw
// the frame.
void SetClosePressed(HWND hWnd, ChromeState& s, bool pressed) {
    if (s.closePressed == pressed)
        return;
    s.closePressed = pressed;
    PaintFrame(hWnd);
}

// The menu opens at the bottom left corner of the icon, or of the caption when the layout has no
// icon.
CPoint SystemMenuAnchor(HWND hWnd) {
    const ChromeLayout l = ChromeLayoutOf(hWnd);
    CRect window;
    GetWindowRect(hWnd, &window);
    const CRect& from = l.icon.IsRectEmpty() ? l.caption : l.icon;
    return CPoint(window.left + from.left, window.top + from.bottom);
}

// Moving from the keyboard (the system menu's Move): the arrow keys move the window by eight
// pixels, the mouse drags it, Enter or a click keeps the place, Escape goes back.
void TrackKeyboardMove(HWND hWnd) {
    CRect start;
    GetWindowRect(hWnd, &start);
    CPoint cursorStart;
    GetCursorPos(&cursorStart);
    // The whole distance from the starting place, not the last step: two presses of Right give x =
    // 16, and Escape needs only a zero offset to go back.
    CPoint offset(0, 0);
    bool mouseMoved = false;
    auto place = [&](CPoint delta) {
        SetWindowPos(hWnd, nullptr, start.left + delta.x, start.top + delta.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    };
    // Brings mouse messages to this window while the loop runs; losing the capture also ends the
    // move.
    SetCapture(hWnd);
    for (bool done = false; !done && IsWindow(hWnd);) {
        MSG msg;
        if (!PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            WaitMessage();
            continue;
        }
        switch (msg.message) {
            case WM_QUIT:
                // The loop has taken the quit message off the queue, so it is posted again for the
                // outer message loop to find.
                PostQuitMessage(static_cast<int>(msg.wParam));
                done = true;
                break;
            case WM_KEYDOWN:
            case WM_SYSKEYDOWN:
                switch (msg.wParam) {
                    case VK_LEFT:
                        offset.x -= 8;
                        place(offset);
                        break;
                    case VK_RIGHT:
                        offset.x += 8;
                        place(offset);
                        break;
                    case VK_UP:
                        offset.y -= 8;
                        place(offset);
                        break;
                    case VK_DOWN:
                        offset.y += 8;
                        place(offset);
                        break;
                    case VK_RETURN:
                        done = true;
                        break;
                    case VK_ESCAPE:
                        place(CPoint(0, 0));
                        done = true;
                        break;
                    default:
                        break;
                }
                break;
            // Swallowed, so the window does not get the releases and characters of keys used for
            // the move.
            case WM_KEYUP:
            case WM_SYSKEYUP:
            case WM_CHAR:
            case WM_SYSCHAR:
                break;
            case WM_MOUSEMOVE: {
                CPoint now;
                GetCursorPos(&now);
                // A move message can come without the cursor having moved. Acting on it would put
                // the offset back to zero and undo the arrow key steps, so the mouse counts only
                // once it has really left its starting point.
                if (!mouseMoved && now == cursorStart)
                    break;
                mouseMoved = true;
                // From here the cursor sets the offset by itself, replacing what the arrow keys
                // added.
                offset = now - cursorStart;
                place(offset);
                break;
            }
            case WM_LBUTTONDOWN:
            case WM_LBUTTONUP:
            case WM_RBUTTONDOWN:
            case WM_RBUTTONUP:
                done = true;
                break;
            default:
                DispatchMessage(&msg);
                break;
        }
        // Something dispatched above may have taken the capture; the window then stays where it
        // was last placed.
        if (GetCapture() != hWnd)
            done = true;
    }
    // Dispatched messages can destroy the window or hand the capture on, and another window's
    // capture must not be released.
    if (IsWindow(hWnd) && GetCapture() == hWnd)
        ReleaseCapture();
}

}  // namespace

// The result is in window coordinates, with (0, 0) at the window's top left corner. It sends
// WM_GETICON when the layout has an icon place, so the window procedure may be entered again from
// here.
ChromeLayout ChromeLayoutOf(HWND hWnd) {
    CRect window;
    GetWindowRect(hWnd, &window);
    const DWORD style = StyleOf(hWnd);
    const DWORD exStyle = ExStyleOf(hWnd);
    ChromeLayout l =
        ChromeLayout::Compute(window.Size(), FrameThickness(style, exStyle), HasCaption(style),
                              HasCaption(style) && (style & WS_SYSMENU));
    // The window manager decides the client area; the caption fills what lies above it.
    CRect client;
    GetClientRect(hWnd, &client);
    CPoint origin(0, 0);
    ClientToScreen(hWnd, &origin);
    // Moves the client rectangle from client to window coordinates. With the window at (100, 50)
    // and the client origin at screen (104, 73), it shifts by (4, 23).
    client.OffsetRect(origin - window.TopLeft());
    l.client = client;
    // Without an icon the title takes its place; Alt+Space still opens the menu.
    if (!l.icon.IsRectEmpty() && !SendMessage(hWnd, WM_GETICON, ICON_SMALL, 0) &&
        !SendMessage(hWnd, WM_GETICON, ICON_BIG, 0)) {
        l.title.left = l.icon.left;
        l.icon = CRect();
    }
    return l;
}

// Redraws the whole frame directly, without waiting for a paint message. Does nothing without a
// window manager, a living window or a surface to draw on.
void PaintFrame(HWND hWnd) {
    WindowManager* wm = WindowManager::Current();
    if (!wm || !IsWindow(hWnd))
        return;
    const DWORD style = StyleOf(hWnd);
    const DWORD exStyle = ExStyleOf(hWnd);
    const ChromeLayout l = ChromeLayoutOf(hWnd);
    if (l.client == l.window)
        return;  // nothing outside the client area
    const PaintTarget target = wm->WindowTargetFor(hWnd);
    if (!target.surface)
        return;
    CDC dc;
    dc.AttachSurface(target.surface, target.origin, target.clip);
    PaintBorder(dc, l.window, style, exStyle);
    if (HasCaption(style)) {
        // Taken from the current active window at each call, so callers need not pass the state
        // in.
        const bool active = GetActiveWindow() == hWnd;
        PaintCaption(dc, hWnd, l, active);
    }
    dc.DeleteDC();
    // Shown through the client-relative notice: the window rectangle in client coordinates.
    CRect all = l.window;
    // With the client area at (4, 23) in the window, the window's corner (0, 0) becomes (-4, -23).
    all.OffsetRect(-l.client.left, -l.client.top);
    wm->SurfaceChanged(hWnd, all);
}

// Leaves a painter that is already set in place, so repeated calls change nothing. A call before
// there is a window manager has no effect.
void InstallFramePainter() {
    WindowManager* wm = WindowManager::Current();
    if (wm && !wm->framePainter)
        wm->framePainter = PaintFrame;
}

// The menu belongs to the window's record, so the pointer must not be kept past WM_NCDESTROY or
// deleted. Null for windows without WS_SYSMENU and after a revert, which destroys the menu so that
// the next call builds the default one again.
CMenu* GetSystemMenuOf(HWND hWnd, bool revert) {
    if (!IsWindow(hWnd) || !(StyleOf(hWnd) & WS_SYSMENU))
        return nullptr;
    ChromeState& s = StateOf(hWnd);
    if (revert) {
        s.systemMenu.DestroyMenu();
        return nullptr;
    }
    if (!s.systemMenu.GetSafeHmenu()) {
        s.systemMenu.CreatePopupMenu();
        FillDefaultSystemMenu(s.systemMenu);
    }
    return &s.systemMenu;
}

void ShowSystemMenu(HWND hWnd, CPoint screen, bool byKeyboard) {
    CMenu* menu = GetSystemMenuOf(hWnd, false);
    if (!menu)
        return;
    const UINT command = TrackPopup(menu->GetSafeHmenu(), screen.x, screen.y, hWnd, byKeyboard);
    // The menu runs its own message loop, during which the window may go away. Posting lets the
    // current handler return before the command runs.
    if (command != 0 && IsWindow(hWnd))
        PostMessage(hWnd, WM_SYSCOMMAND, command, 0);
}

// True means the message is dealt with and *result is the answer; false leaves it to the caller,
// even where some state was changed on the way.
bool HandleChromeMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    *result = 0;
    if (message == WM_NCDESTROY) {
        // Comes before the caption test, so the record goes whatever the window's style is by
        // then.
        States().erase(hWnd);
        return false;
    }
    const DWORD style = StyleOf(hWnd);
    if (!HasCaption(style))
        return false;
    switch (message) {
        case WM_NCHITTEST: {
            const ChromeLayout l = ChromeLayoutOf(hWnd);
            *result = HitCode(l.HitTest(WindowPointOf(hWnd, CPoint::FromLParam(lParam))));
            return true;
        }
        case WM_NCLBUTTONDBLCLK:
            // A double click on the icon closes; elsewhere the second press is a press.
            if (wParam == HTSYSMENU) {
                SendMessage(hWnd, WM_SYSCOMMAND, SC_CLOSE, 0);
                return true;
            }
            [[fallthrough]];
        // A double click on the caption or close box arrives here too and starts a drag or a close
        // like a single press.
        case WM_NCLBUTTONDOWN: {
            ChromeState& s = StateOf(hWnd);
            if (wParam == HTCAPTION) {
                s.dragging = true;
                // The grip stays fixed for the drag, and the window follows so that it remains
                // under the cursor. Pressed at screen (130, 60) on a window at (100, 50), it is
                // (30, 10); with the cursor at (150, 75) the window goes to (120, 65).
                s.grip = WindowPointOf(hWnd, CPoint::FromLParam(lParam));
                // With the capture, later moves and the release arrive as client messages even
                // outside the window, which is why WM_MOUSEMOVE and WM_LBUTTONUP are handled
                // below.
                SetCapture(hWnd);
                return true;
            }
            if (wParam == HTCLOSE) {
                s.closeTracking = true;
                SetCapture(hWnd);
                SetClosePressed(hWnd, s, true);
                return true;
            }
            if (wParam == HTSYSMENU) {
                ShowSystemMenu(hWnd, SystemMenuAnchor(hWnd), false);
                return true;
            }
            return false;
        }
        case WM_NCRBUTTONUP:
            if (wParam == HTCAPTION || wParam == HTSYSMENU) {
                ShowSystemMenu(hWnd, CPoint::FromLParam(lParam), false);
                return true;
            }
            return false;
        case WM_MOUSEMOVE: {
            // Ordinary mouse moves over a window without a record end here and do not create one.
            if (!States().count(hWnd))
                return false;
            ChromeState& s = StateOf(hWnd);
            if (s.dragging) {
                const CPoint screen = ScreenOfClient(hWnd, lParam);
                const CPoint topLeft = screen - s.grip;
                SetWindowPos(hWnd, nullptr, topLeft.x, topLeft.y, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
                return true;
            }
            if (s.closeTracking) {
                const ChromeLayout l = ChromeLayoutOf(hWnd);
                // The box pops up when the cursor leaves it and goes down again when it returns,
                // while the button is held.
                SetClosePressed(hWnd, s,
                                l.closeBox.PtInRect(
                                    WindowPointOf(hWnd, ScreenOfClient(hWnd, lParam))) != FALSE);
                return true;
            }
            return false;
        }
        case WM_LBUTTONUP: {
            if (!States().count(hWnd))
                return false;
            ChromeState& s = StateOf(hWnd);
            if (s.dragging) {
                // Cleared first, because ReleaseCapture sends WM_CAPTURECHANGED, which can enter
                // this function again before it returns.
                s.dragging = false;
                if (GetCapture() == hWnd)
                    ReleaseCapture();
                return true;
            }
            if (s.closeTracking) {
                const ChromeLayout l = ChromeLayoutOf(hWnd);
                const bool inside =
                    l.closeBox.PtInRect(WindowPointOf(hWnd, ScreenOfClient(hWnd, lParam))) != FALSE;
                // Cleared before the release, as for dragging. WM_CAPTURECHANGED then finds no
                // tracking and leaves the box alone, so it is drawn raised again explicitly below.
                s.closeTracking = false;
                if (GetCapture() == hWnd)
                    ReleaseCapture();
                SetClosePressed(hWnd, StateOf(hWnd), false);
                // Comes last because closing may destroy the window and its record; nothing after
                // it touches either.
                if (inside)
                    SendMessage(hWnd, WM_SYSCOMMAND, SC_CLOSE, 0);
                return true;
            }
            return false;
        }
        // Ends a gesture when the capture goes elsewhere: a dragged window stays where it is, and
        // a pressed close box comes up without closing. Returns false so the caller still sees the
        // message.
        case WM_CAPTURECHANGED: {
            if (!States().count(hWnd))
                return false;
            ChromeState& s = StateOf(hWnd);
            s.dragging = false;
            if (s.closeTracking) {
                s.closeTracking = false;
                SetClosePressed(hWnd, s, false);
            }
            return false;
        }
        case WM_SYSCOMMAND:
            // Windows uses the low four bits of the command itself, so they are masked off: 0xF012
            // becomes 0xF010, SC_MOVE.
            switch (wParam & 0xFFF0) {
                case SC_CLOSE:
                    // Only asks: the window's own WM_CLOSE handling decides whether it goes away.
                    SendMessage(hWnd, WM_CLOSE, 0, 0);
                    return true;
                case SC_KEYMENU:
                    // lParam holds the character pressed with Alt; a space opens the menu, other
                    // keys are taken without effect.
                    if (lParam == ' ')
                        ShowSystemMenu(hWnd, SystemMenuAnchor(hWnd), true);
                    return true;
                case SC_MOUSEMENU:
                    ShowSystemMenu(hWnd, SystemMenuAnchor(hWnd), false);
                    return true;
                case SC_MOVE:
                    TrackKeyboardMove(hWnd);
                    return true;
                default:
                    return true;  // sizing and the rest are not offered
            }
        // The default procedure runs first so the new title or icon is stored before it is read
        // back for the native window and the repaint.
        case WM_SETICON:
        case WM_SETTEXT: {
            *result = DefWindowProc(hWnd, message, wParam, lParam);
            if (message == WM_SETICON) {
                if (WindowManager* wm = WindowManager::Current()) {
                    const IconImages* big = IconPictures(
                        reinterpret_cast<HICON>(SendMessage(hWnd, WM_GETICON, ICON_BIG, 0)));
                    const IconImages* small = IconPictures(
                        reinterpret_cast<HICON>(SendMessage(hWnd, WM_GETICON, ICON_SMALL, 0)));
                    if (big || small) {
                        // When just one of the two icons is set, it serves for both sizes; with
                        // neither, the native icon is left as it is.
                        const IconImages& b = big ? *big : *small;
                        const IconImages& sm = small ? *small : *big;
                        if (WindowRecord* r = wm->Find(hWnd))
                            wm->Backend().SetNativeWindowIcon(r->native, b.large, sm.small);
                    }
                }
            }
            PaintFrame(hWnd);
            return true;
        }
        // Answering TRUE lets the change of activation go ahead.
        case WM_NCACTIVATE:
            PaintFrame(hWnd);
            *result = TRUE;
            return true;
        default:
            return false;
    }
}

}  // namespace vantrell

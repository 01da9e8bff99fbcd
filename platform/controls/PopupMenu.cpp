/*
 * Runs a popup menu as a modal loop and returns the chosen command. TrackPopup measures the items,
 * creates the window and then takes messages off the queue itself, handing keys and mouse input to
 * the session and dispatching the rest. The handlers only change the highlight or set done and
 * chosen, and the loop ends when it sees done. The session lives on TrackPopup's stack; the
 * window's extra data and g_session both point to it, so the window must be gone before the call
 * returns.
 */
#include "platform/controls/PopupMenu.h"

#include <algorithm>

#include "platform/controls/ControlClasses.h"
#include "platform/controls/ControlPaint.h"
#include "platform/controls/Mnemonic.h"
#include "platform/drawing/CDC.h"
#include "platform/drawing/Gdi.h"
#include "platform/drawing/SysColors.h"
#include "platform/windows/WinApi.h"

namespace vantrell {

namespace {

constexpr const char* kMenuClass = "#32768";

// A label split at its tab: the text and the right-aligned accelerator after it.
struct Label {
    std::string_view text;
    std::string_view accel;
};

// Both parts are views and nothing is copied, so the item's text must stay unchanged while a Label
// is in use. Only the first tab splits.
Label SplitLabel(const CString& s) {
    const std::string_view v = s.View();
    const std::size_t tab = v.find('\t');
    if (tab == std::string_view::npos)
        return {v, {}};
    return {v.substr(0, tab), v.substr(tab + 1)};
}

// Width of a label without its '&' markers.
int LabelWidth(std::string_view text, const std::function<int(std::string_view)>& measure) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Drops the marker and keeps the character after it: "&Save" is measured as "Save" and
        // "A&&B" as "A&B". An '&' at the end is kept.
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        plain.push_back(text[i]);
    }
    return measure(plain);
}

struct MenuSession {
    HMENU menu = nullptr;
    HWND owner = nullptr;
    HWND window = nullptr;
    PopupMenuLayout layout;
    HFONT font = nullptr;
    int highlight = -1;
    bool done = false;
    UINT chosen = 0;
};

// Non-null exactly while a menu is being tracked, which is how TrackPopup refuses to open a second
// one.
MenuSession* g_session = nullptr;

MenuSession* SessionOf(HWND hWnd) {
    if (!IsWindow(hWnd))
        return nullptr;
    // Slot 0 is filled in WM_NCCREATE from the creation parameter.
    return reinterpret_cast<MenuSession*>(GetWindowLongPtr(hWnd, 0));
}

void Redraw(HWND hWnd) {
    RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void SetHighlight(MenuSession& s, int index) {
    // Mouse moves arrive constantly, so an unchanged highlight must not cause a repaint.
    if (s.highlight == index)
        return;
    s.highlight = index;
    if (s.window)
        Redraw(s.window);
}

void Choose(MenuSession& s, int index) {
    if (index < 0 || index >= static_cast<int>(s.menu->items.size()))
        return;
    const MenuData::Item& item = s.menu->items[static_cast<std::size_t>(index)];
    // Disabled items, separators and submenu items leave the menu open, because done stays false.
    if (!item.IsSelectable() || item.submenu)
        return;
    s.chosen = item.id;
    s.done = true;
}

void Cancel(MenuSession& s) {
    // Clears chosen as well, so a cancel that follows a choice still makes TrackPopup return 0.
    s.chosen = 0;
    s.done = true;
}

void DrawItemText(CDC& dc, const MenuSession& s, const MenuData::Item& item, const CRect& r,
                  bool enabled) {
    const Label label = SplitLabel(item.text);
    CRect textRect(s.layout.textLeft, r.top, r.right - PopupMenuLayout::kArrowColumn, r.bottom);
    const UINT format = DT_SINGLELINE | DT_VCENTER | DT_LEFT;
    DrawControlText(dc, CString(label.text), textRect, format, enabled);
    if (!label.accel.empty()) {
        CRect accelRect(s.layout.textLeft, r.top, s.layout.accelRight, r.bottom);
        // DT_NOPREFIX prints an '&' in the accelerator as it is, which agrees with Compute
        // measuring that part unstripped.
        DrawControlText(dc, CString(label.accel), accelRect,
                        DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX, enabled);
    }
}

void Paint(HWND hWnd, MenuSession& s, CDC& dc) {
    CRect client;
    GetClientRect(hWnd, &client);
    dc.FillSolidRect(&client, GetSysColor(COLOR_MENU));
    CRect edge = client;
    dc.Draw3dRect(&edge, GetSysColor(COLOR_3DLIGHT), GetSysColor(COLOR_3DDKSHADOW));
    edge.DeflateRect(1, 1);
    dc.Draw3dRect(&edge, GetSysColor(COLOR_3DHILIGHT), GetSysColor(COLOR_3DSHADOW));

    HGDIOBJ font = s.font ? static_cast<HGDIOBJ>(s.font) : GetStockObject(DEFAULT_GUI_FONT);
    ::SelectObject(dc.GetSafeHdc(), font);
    dc.SetBkMode(TRANSPARENT);
    // The layout is computed once, when the menu opens. Bounding by both lists keeps the index
    // valid if the items change while it is shown.
    for (std::size_t i = 0; i < s.menu->items.size() && i < s.layout.items.size(); ++i) {
        const MenuData::Item& item = s.menu->items[i];
        const CRect& r = s.layout.items[i];
        if (item.IsSeparator()) {
            // The groove is two lines at mid-height: with top 20 and height 8, the shadow is drawn
            // at 23 and the highlight at 24.
            const int y = r.top + r.Height() / 2 - 1;
            dc.FillSolidRect(r.left + 1, y, r.Width() - 2, 1, GetSysColor(COLOR_3DSHADOW));
            dc.FillSolidRect(r.left + 1, y + 1, r.Width() - 2, 1, GetSysColor(COLOR_3DHILIGHT));
            continue;
        }
        const bool enabled = item.IsSelectable();
        const bool lit = static_cast<int>(i) == s.highlight;
        if (lit) {
            dc.FillSolidRect(&r, GetSysColor(COLOR_HIGHLIGHT));
            dc.SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
            // A lit item that can be chosen is finished here in the highlight text colour. One
            // that cannot falls through to DrawItemText, which gets the enabled flag.
            if (enabled) {
                const Label label = SplitLabel(item.text);
                CRect textRect(s.layout.textLeft, r.top, r.right - PopupMenuLayout::kArrowColumn,
                               r.bottom);
                dc.DrawText(CString(label.text), &textRect, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
                if (!label.accel.empty()) {
                    CRect accelRect(s.layout.textLeft, r.top, s.layout.accelRight, r.bottom);
                    dc.DrawText(CString(label.accel), &accelRect,
                                DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX);
                }
                continue;
            }
        }
        dc.SetTextColor(GetSysColor(COLOR_MENUTEXT));
        DrawItemText(dc, s, item, r, enabled);
        if (item.flags & MF_CHECKED) {
            // A small tick in the check column.
            const int cx = r.left + 5;
            const int cy = r.top + r.Height() / 2;
            const COLORREF ink =
                lit ? GetSysColor(COLOR_HIGHLIGHTTEXT) : GetSysColor(COLOR_MENUTEXT);
            // With cy 10 the column tops go down through 9, 10, 11, and the next loop goes up
            // through 11, 10, 9, 8: seven columns, each 3 pixels high.
            for (int k = 0; k < 3; ++k)
                dc.FillSolidRect(cx + k, cy - 1 + k, 1, 3, ink);
            for (int k = 0; k < 4; ++k)
                dc.FillSolidRect(cx + 3 + k, cy + 1 - k, 1, 3, ink);
        }
    }
}

LRESULT MenuWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_NCCREATE: {
            const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
            // Stored at the first chance, so that later messages, painting included, can find the
            // session. The message then goes on to DefWindowProc, whose result lets creation
            // proceed.
            SetWindowLongPtr(hWnd, 0,
                             reinterpret_cast<LONG_PTR>(cs ? cs->lpCreateParams : nullptr));
            break;
        }
        case WM_MOUSEACTIVATE:
            return 3;  // MA_NOACTIVATE: a menu never takes the activation
        case WM_ERASEBKGND:
            // Paint fills the whole client area, so a separate erase would only add flicker.
            return 1;
        case WM_PAINT: {
            PaintScope paint(hWnd);
            if (MenuSession* s = SessionOf(hWnd))
                Paint(hWnd, *s, paint.dc());
            return 0;
        }
        default:
            break;
    }
    return DefWindowProc(hWnd, message, wParam, lParam);
}

void EnsureMenuClass() {
    WNDCLASS existing;
    // Registers the class once; later calls find it and return.
    if (GetClassInfo(nullptr, kMenuClass, &existing))
        return;
    WNDCLASS wc;
    wc.style = CS_SAVEBITS;
    wc.lpfnWndProc = MenuWindowProc;
    // Room for the session pointer that SessionOf reads from slot 0.
    wc.cbWndExtra = sizeof(LONG_PTR);
    wc.lpszClassName = kMenuClass;
    RegisterClass(&wc);
}

bool IsMouseMessage(UINT m) {
    return m >= WM_MOUSEFIRST && m <= WM_MOUSELAST;
}
bool IsNonClientMouse(UINT m) {
    return m >= WM_NCMOUSEMOVE && m <= 0x00A9;
}

void OnMouse(MenuSession& s, const MSG& msg) {
    CPoint client = CPoint::FromLParam(msg.lParam);
    if (msg.hwnd != s.window) {
        // Mouse messages for other windows (before the capture took hold): in their client
        // coordinates; bring them to the menu's.
        ClientToScreen(msg.hwnd, &client);
        ScreenToClient(s.window, &client);
    }
    CRect area;
    GetClientRect(s.window, &area);
    const bool inside = area.PtInRect(client) != FALSE;
    // -1 stands for a point outside the menu and also for the frame around the items.
    const int item = inside ? s.layout.HitTest(client) : -1;
    switch (msg.message) {
        case WM_MOUSEMOVE: {
            const bool selectable =
                item >= 0 && s.menu->items[static_cast<std::size_t>(item)].IsSelectable();
            // Leaving the menu keeps the last highlight, while moving onto a separator, a disabled
            // item or the frame clears it.
            if (inside)
                SetHighlight(s, selectable ? item : -1);
            break;
        }
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDBLCLK:
            // A press inside chooses nothing; the choice is made on release, so the user can still
            // slide to another item.
            if (!inside)
                Cancel(s);
            break;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
            // A release away from the items keeps the menu open: it may end the very press that
            // opened it.
            if (item >= 0)
                Choose(s, item);
            break;
        default:
            break;
    }
}

// Key messages while a menu is open go to the menu, never to the focus window.
void OnKey(MenuSession& s, const MSG& msg) {
    if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
        switch (msg.wParam) {
            case VK_DOWN:
                SetHighlight(s, s.menu->NextSelectable(s.highlight, +1));
                return;
            case VK_UP:
                SetHighlight(s, s.menu->NextSelectable(s.highlight, -1));
                return;
            case VK_HOME:
                // Starting from -1 means before the first item going down and after the last going
                // up, so Home and End share one search.
                SetHighlight(s, s.menu->NextSelectable(-1, +1));
                return;
            case VK_END:
                SetHighlight(s, s.menu->NextSelectable(-1, -1));
                return;
            case VK_RETURN:
                if (s.highlight >= 0) {
                    Choose(s, s.highlight);
                } else {
                    Cancel(s);
                }
                return;
            case VK_ESCAPE:
            case VK_MENU:
            case VK_F10:
                Cancel(s);
                return;
            default:
                // Turns the key into a WM_CHAR or WM_SYSCHAR that comes back through the loop to
                // the access key code below. The key message itself is not dispatched.
                TranslateMessage(&msg);
                return;
        }
    }
    if (msg.message == WM_CHAR || msg.message == WM_SYSCHAR) {
        const char typed = static_cast<char>(msg.wParam);
        const int count = s.menu->CountWithMnemonic(typed);
        const int next = s.menu->NextWithMnemonic(s.highlight, typed);
        if (next < 0)
            return;
        // A unique access key chooses at once. When several items share it, each press only moves
        // the highlight to the next match, since the search starts after the current one, and
        // Return then chooses.
        if (count == 1) {
            Choose(s, next);
        } else {
            SetHighlight(s, next);
        }
    }
}

}  // namespace

PopupMenuLayout PopupMenuLayout::Compute(const MenuData& menu,
                                         const std::function<int(std::string_view)>& measure,
                                         int lineHeight) {
    PopupMenuLayout l;
    // Four pixels are added to the line height, with a floor of 17: a line of 13 gives 17 and a
    // line of 16 gives 20.
    const int itemHeight = std::max(lineHeight + 4, 17);
    int textWidth = 0;
    int accelWidth = 0;
    // The widths must be known for the whole menu before any rectangle is made, because all items
    // share the same columns. Separators add no width.
    for (const MenuData::Item& item : menu.items) {
        if (item.IsSeparator())
            continue;
        const Label label = SplitLabel(item.text);
        textWidth = std::max(textWidth, LabelWidth(label.text, measure));
        if (!label.accel.empty())
            accelWidth = std::max(accelWidth, measure(label.accel));
    }
    // The gap is spent only when some item has an accelerator. Texts up to 60 wide and
    // accelerators up to 30 need 60 + 12 + 30 between the check and arrow columns.
    const int gap = accelWidth > 0 ? 12 : 0;
    const int inner = kCheckColumn + textWidth + gap + accelWidth + kArrowColumn;
    int y = kFrame;
    for (const MenuData::Item& item : menu.items) {
        const int h = item.IsSeparator() ? kSeparatorHeight : itemHeight;
        l.items.emplace_back(kFrame, y, kFrame + inner, y + h);
        y += h;
    }
    l.textLeft = kFrame + kCheckColumn;
    l.accelRight = kFrame + inner - kArrowColumn;
    // y already includes the top frame, so only the bottom one is added, while the width needs
    // both sides.
    l.size = CSize(inner + 2 * kFrame, y + kFrame);
    return l;
}

int PopupMenuLayout::HitTest(CPoint client) const {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].PtInRect(client))
            return static_cast<int>(i);
    }
    return -1;
}

HWND CurrentPopupMenuWindow() {
    return g_session ? g_session->window : nullptr;
}

// Returns 0 for a cancelled menu, a failed window creation, an empty menu or one already open. An
// item whose id is 0 therefore cannot be told from a cancel.
UINT TrackPopup(HMENU menu, int x, int y, HWND owner, bool highlightFirst) {
    if (!menu || menu->items.empty() || g_session)
        return 0;
    EnsureControlClasses();
    EnsureMenuClass();

    MenuSession session;
    session.menu = menu;
    session.owner = owner;
    session.font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    {
        // Measures with the same font that Paint selects, so the rectangles fit the drawn text.
        // The inner scope frees the device context before the menu starts.
        CDC measureDC;
        measureDC.CreateCompatibleDC(nullptr);
        ::SelectObject(measureDC.GetSafeHdc(), session.font);
        TEXTMETRIC tm;
        measureDC.GetTextMetrics(&tm);
        session.layout = PopupMenuLayout::Compute(
            *menu,
            [&](std::string_view t) {
                return static_cast<int>(
                    measureDC.GetTextExtent(t.data(), static_cast<int>(t.size())).cx);
            },
            tm.tmHeight);
    }
    // A menu that would leave the screen opens to the left of or above the point instead.
    const CSize size = session.layout.size;
    const int screenW = GetSystemMetrics(SM_CXSCREEN);
    const int screenH = GetSystemMetrics(SM_CYSCREEN);
    // On a screen 800 wide, a menu 120 wide opened at x 750 would end at 870, so it moves to 630.
    // A menu with too little room on that side is held at 0.
    if (screenW > 0 && x + size.cx > screenW)
        x = std::max(0, x - static_cast<int>(size.cx));
    if (screenH > 0 && y + size.cy > screenH)
        y = std::max(0, y - static_cast<int>(size.cy));

    HWND window = CreateWindowEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kMenuClass, "", WS_POPUP, x, y,
                                 size.cx, size.cy, owner, 0, nullptr, &session);
    if (!window)
        return 0;
    session.window = window;
    g_session = &session;
    // The session ends with this call even when something below throws (a stalled test).
    struct SessionGuard {
        HWND window;
        ~SessionGuard() {
            g_session = nullptr;
            if (IsWindow(window)) {
                if (GetCapture() == window)
                    ReleaseCapture();
                DestroyWindow(window);
            }
        }
    } guard{window};
    // Set directly rather than through SetHighlight, because the window is not shown yet and its
    // first paint will include it.
    if (highlightFirst)
        session.highlight = menu->NextSelectable(-1, +1);
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    UpdateWindow(window);
    // Capture brings presses outside the menu to this window, which is how OnMouse can close it.
    // The loop treats losing the capture as a cancel, so it has to be taken before the loop
    // starts.
    SetCapture(window);

    while (!session.done) {
        MSG msg;
        if (!PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            // Sleeps until a new message arrives instead of spinning on an empty queue.
            WaitMessage();
            continue;
        }
        if (msg.message == WM_QUIT) {
            // This loop has removed the quit message, so it is posted again for the caller's loop
            // to see.
            PostQuitMessage(static_cast<int>(msg.wParam));
            Cancel(session);
            break;
        }
        if (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST) {
            OnKey(session, msg);
        } else if (IsMouseMessage(msg.message) && IsWindow(msg.hwnd)) {
            OnMouse(session, msg);
        } else if (IsNonClientMouse(msg.message)) {
            // A press on some frame while the capture was elsewhere ends the menu.
            if (msg.message != WM_NCMOUSEMOVE)
                Cancel(session);
        } else {
            // Paints, timers and other messages still reach their windows, so the rest of the
            // program keeps running behind the menu.
            DispatchMessage(&msg);
        }
        // A dispatched message may have destroyed either window. This check comes after the
        // message is handled and also discards a choice already made.
        if (!IsWindow(window) || (owner && !IsWindow(owner)))
            Cancel(session);
        // The done test keeps a choice just made from being turned into a cancel.
        if (!session.done && GetCapture() != window)
            Cancel(session);
    }

    // Cleared before the window is destroyed, so CurrentPopupMenuWindow returns null during its
    // destruction. On return the guard runs the same steps and finds the window already gone.
    g_session = nullptr;
    if (IsWindow(window)) {
        if (GetCapture() == window)
            ReleaseCapture();
        DestroyWindow(window);
    }
    return session.chosen;
}

}  // namespace vantrell

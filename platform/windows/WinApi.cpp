/*
 * Puts a Win32-style function layer over the current WindowManager. Calls on a window look up its
 * record by handle and read it directly, or hand the work to the manager when a change has wider
 * effects. A message loop runs through GetMessage, TranslateMessage and DispatchMessage: the first
 * takes a message out of the manager, the second may post a character for it, and the third calls
 * a timer procedure, paints, or sends to the window. Without a manager, or for a handle it does
 * not know, the lookups give back null, zero or FALSE.
 */
#include "platform/windows/WinApi.h"

#include <cstring>

#include "platform/datetime/Clock.h"
#include "platform/windows/WindowManager.h"

using vantrell::WindowManager;
using vantrell::WindowRecord;

namespace vantrell {
LRESULT DefaultWindowProcImpl(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
}

namespace {
WindowManager* WM() {
    return WindowManager::Current();
}
// A non-null result also proves that there is a manager, which is why functions that have checked
// Rec go on to use WM() without testing it. The pointer is looked up afresh in each call and not
// kept, because a window can be destroyed between calls.
WindowRecord* Rec(HWND h) {
    return WM() ? WM()->Find(h) : nullptr;
}
}  // namespace

BOOL RegisterClass(const WNDCLASS* wc) {
    return wc && WindowManager::RegisterClass(*wc);
}

// The result is reset first, so fields that are not copied here, such as lpszMenuName and
// hInstance, come back with their defaults. lpszClassName points into the registered class's own
// string, so the caller must not free or change it.
BOOL GetClassInfo(void*, LPCTSTR name, WNDCLASS* out) {
    const vantrell::WindowClass* c = WindowManager::FindClass(name);
    if (!c || !out)
        return FALSE;
    *out = WNDCLASS{};
    out->style = c->style;
    out->lpfnWndProc = c->proc;
    out->cbWndExtra = c->wndExtraBytes;
    out->hCursor = c->cursor;
    out->hbrBackground = reinterpret_cast<UINT_PTR>(c->background);
    out->lpszClassName = c->name.GetString();
    return TRUE;
}

// A result of 0 can mean either a class without style bits or a handle that is not a live window.
UINT GetClassStyle(HWND h) {
    const WindowRecord* r = Rec(h);
    return r && r->windowClass ? r->windowClass->style : 0;
}

CString GetClassNameOf(HWND h) {
    const WindowRecord* r = Rec(h);
    return r && r->windowClass ? r->windowClass->name : CString();
}

HWND CreateWindowEx(DWORD exStyle, LPCTSTR cls, LPCTSTR name, DWORD style, int x, int y, int w,
                    int h, HWND parent, UINT_PTR menu, void* inst, void* param) {
    if (!WM())
        return nullptr;
    // This struct lives only for the duration of the call, and its name and class fields are the
    // caller's own pointers. A message handler that receives it must copy whatever it wants to
    // keep.
    CREATESTRUCT cs;
    cs.lpCreateParams = param;
    cs.hInstance = inst;
    cs.hMenu = menu;
    cs.hwndParent = parent;
    cs.cx = w;
    cs.cy = h;
    cs.x = x;
    cs.y = y;
    cs.style = static_cast<LONG>(style);
    cs.lpszName = name;
    cs.lpszClass = cls;
    cs.dwExStyle = exStyle;
    return WM()->Create(cs, nullptr);
}

BOOL DestroyWindow(HWND h) {
    return WM() && WM()->Destroy(h);
}
BOOL IsWindow(HWND h) {
    return Rec(h) != nullptr ? TRUE : FALSE;
}

// Climbs from h through its parents until it meets the given one or reaches a window that is not a
// child. For a button in a group box in a dialog, the dialog is found on the second step. A window
// is not its own child, and ownership between top-level windows does not count.
BOOL IsChild(HWND parent, HWND h) {
    for (const WindowRecord* r = Rec(h); r && r->IsChild(); r = Rec(r->parent))
        if (r->parent == parent)
            return TRUE;
    return FALSE;
}

HWND GetParent(HWND h) {
    const WindowRecord* r = Rec(h);
    if (!r)
        return nullptr;
    return r->IsChild() ? r->parent : r->owner;
}

HWND GetAncestorTopLevel(HWND h) {
    return WM() ? WM()->TopLevelOf(h) : nullptr;
}

HWND GetWindow(HWND h, UINT cmd) {
    const WindowRecord* r = Rec(h);
    if (!r)
        return nullptr;
    // GW_CHILD and GW_OWNER are answered from the record itself; the other commands need the
    // sibling list chosen below.
    if (cmd == GW_CHILD)
        return r->children.empty() ? nullptr : r->children.front();
    if (cmd == GW_OWNER)
        return r->IsChild() ? nullptr : r->owner;
    // Siblings are the parent's children for a child window and the manager's top-level list for
    // any other. The pointer refers to the live list, so it must not be held across a call that
    // creates, destroys or reorders windows.
    const std::vector<HWND>* sib = nullptr;
    if (r->IsChild()) {
        const WindowRecord* p = Rec(r->parent);
        if (!p)
            return nullptr;
        sib = &p->children;
    } else {
        sib = &WM()->TopLevels();
    }
    if (sib->empty())
        return nullptr;
    if (cmd == GW_HWNDFIRST)
        return sib->front();
    if (cmd == GW_HWNDLAST)
        return sib->back();
    // Stepping past either end gives null rather than wrapping round: in a list A, B, C, the next
    // of C and the previous of A are both null.
    for (std::size_t i = 0; i < sib->size(); ++i) {
        if ((*sib)[i] != h)
            continue;
        if (cmd == GW_HWNDNEXT)
            return i + 1 < sib->size() ? (*sib)[i + 1] : nullptr;
        if (cmd == GW_HWNDPREV)
            return i > 0 ? (*sib)[i - 1] : nullptr;
    }
    return nullptr;
}

// Searches direct children only, not deeper levels. If several share an id, the first in the child
// list wins.
HWND GetDlgItem(HWND dlg, int id) {
    const WindowRecord* r = Rec(dlg);
    if (!r)
        return nullptr;
    for (HWND c : r->children)
        if (const WindowRecord* cr = Rec(c); cr && static_cast<int>(cr->id) == id)
            return c;
    return nullptr;
}

int GetDlgCtrlID(HWND h) {
    const WindowRecord* r = Rec(h);
    return r ? static_cast<int>(r->id) : 0;
}

// Named indexes read fields of the record; other values are byte offsets into the extra slots. An
// unknown index gives 0, which cannot be told apart from a stored 0.
LONG_PTR GetWindowLongPtr(HWND h, int index) {
    const WindowRecord* r = Rec(h);
    if (!r)
        return 0;
    switch (index) {
        case GWLP_WNDPROC:
            return reinterpret_cast<LONG_PTR>(r->proc);
        case GWLP_HWNDPARENT:
            return reinterpret_cast<LONG_PTR>(GetParent(h));
        case GWLP_ID:
            return static_cast<LONG_PTR>(r->id);
        case GWL_STYLE:
            return static_cast<LONG_PTR>(r->style);
        case GWL_EXSTYLE:
            return static_cast<LONG_PTR>(r->exStyle);
        case GWLP_USERDATA:
            return r->userData;
        default:
            break;
    }
    // Slots are 8 bytes apart, so offset 16 is slot 2 and needs at least three slots. Offsets that
    // are negative, not multiples of 8 or past the end are refused.
    if (index >= 0 && index % 8 == 0 && static_cast<std::size_t>(index / 8) < r->extra.size())
        return r->extra[static_cast<std::size_t>(index / 8)];
    return 0;
}

LONG_PTR SetWindowLongPtr(HWND h, int index, LONG_PTR value) {
    WindowRecord* r = Rec(h);
    if (!r)
        return 0;
    // The old value has to be read before the switch overwrites it.
    const LONG_PTR old = GetWindowLongPtr(h, index);
    switch (index) {
        case GWLP_WNDPROC:
            r->proc = reinterpret_cast<WNDPROC>(value);
            break;
        case GWLP_ID:
            r->id = static_cast<UINT_PTR>(value);
            break;
        case GWL_STYLE:
            // Style changes go through the manager instead of being written into the record here,
            // unlike the plain fields in the other cases.
            WM()->SetStyle(h, static_cast<DWORD>(value));
            break;
        case GWL_EXSTYLE:
            WM()->SetExStyle(h, static_cast<DWORD>(value));
            break;
        case GWLP_USERDATA:
            r->userData = value;
            break;
        default:
            // Uses the same offset rule as GetWindowLongPtr; an offset that fails it changes
            // nothing.
            if (index >= 0 && index % 8 == 0 &&
                static_cast<std::size_t>(index / 8) < r->extra.size())
                r->extra[static_cast<std::size_t>(index / 8)] = value;
            break;
    }
    return old;
}

BOOL ShowWindow(HWND h, int cmd) {
    return WM() && WM()->Show(h, cmd);
}
BOOL IsWindowVisible(HWND h) {
    return WM() && WM()->IsShown(h);
}
BOOL IsWindowEnabled(HWND h) {
    const WindowRecord* r = Rec(h);
    return r && r->IsEnabledFlag();
}

// Returns whether the window was disabled before the call, not whether the call worked. FALSE
// therefore means either that it was enabled or that the handle is dead.
BOOL EnableWindow(HWND h, BOOL enable) {
    WindowRecord* r = Rec(h);
    if (!r)
        return FALSE;
    const BOOL wasDisabled = r->IsEnabledFlag() ? FALSE : TRUE;
    // The window is already in the requested state, so no message is sent and nothing is
    // repainted.
    if ((enable != FALSE) == (wasDisabled == FALSE))
        return wasDisabled;
    if (enable) {
        r->style &= ~WS_DISABLED;
    } else {
        r->style |= WS_DISABLED;
        // A disabled window keeps neither the keyboard nor the mouse.
        for (HWND f = GetFocus(); f; f = GetParent(f))
            if (f == h) {
                SetFocus(nullptr);
                break;
            }
        if (WM()->Capture() == h)
            WM()->ReleaseCapture();
    }
    // The style bit is already changed here, so a WM_ENABLE handler that calls IsWindowEnabled
    // sees the new state. The handler can run any code, so the record pointer is not used after
    // this point.
    SendMessage(h, WM_ENABLE, enable ? TRUE : FALSE, 0);
    InvalidateRect(h, nullptr, TRUE);
    return wasDisabled;
}

BOOL IsIconic(HWND h) {
    const WindowRecord* r = Rec(h);
    return r && r->minimized;
}

BOOL SetWindowPos(HWND h, HWND after, int x, int y, int cx, int cy, UINT flags) {
    return WM() && WM()->SetWindowPos(h, after, x, y, cx, cy, flags);
}

// The null insert-after handle has no effect because SWP_NOZORDER keeps the stacking order.
// Activation is left alone as well.
BOOL MoveWindow(HWND h, int x, int y, int w, int hh, BOOL repaint) {
    return SetWindowPos(h, nullptr, x, y, w, hh,
                        SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0U : SWP_NOREDRAW));
}

BOOL GetWindowRect(HWND h, LPRECT rc) {
    if (!Rec(h) || !rc)
        return FALSE;
    *rc = WM()->WindowRectOnScreen(h);
    return TRUE;
}

// The client rectangle is given in its own coordinates, so its corner is always 0,0. A client area
// at 3,21 to 203,121 in the window comes back as 0,0 to 200,100.
BOOL GetClientRect(HWND h, LPRECT rc) {
    const WindowRecord* r = Rec(h);
    if (!r || !rc)
        return FALSE;
    *rc = CRect(0, 0, r->clientInWindow.Width(), r->clientInWindow.Height());
    return TRUE;
}

BOOL ClientToScreen(HWND h, LPPOINT pt) {
    if (!Rec(h) || !pt)
        return FALSE;
    const CPoint o = WM()->ClientOriginOnScreen(h);
    pt->x += o.x;
    pt->y += o.y;
    return TRUE;
}

BOOL ScreenToClient(HWND h, LPPOINT pt) {
    if (!Rec(h) || !pt)
        return FALSE;
    const CPoint o = WM()->ClientOriginOnScreen(h);
    pt->x -= o.x;
    pt->y -= o.y;
    return TRUE;
}

HWND WindowFromPoint(POINT p) {
    return WM() ? WM()->WindowFromScreenPoint(p) : nullptr;
}

// Returns null for a point outside the parent's client area and the parent itself when no child is
// hit. Only direct children are tested, in list order, and their visible or enabled state is not
// considered.
HWND ChildWindowFromPoint(HWND parent, POINT clientPoint) {
    if (!Rec(parent))
        return nullptr;
    POINT screen = clientPoint;
    ClientToScreen(parent, &screen);
    const WindowRecord* p = Rec(parent);
    const CPoint local(clientPoint);
    if (!CRect(0, 0, p->clientInWindow.Width(), p->clientInWindow.Height()).PtInRect(local))
        return nullptr;
    // Child rectangles are compared with the point in the parent's client coordinates, so no
    // conversion is needed.
    for (HWND c : p->children)
        if (const WindowRecord* cr = Rec(c); cr && cr->rect.PtInRect(local))
            return c;
    return parent;
}

// Text travels as a message so that the window's own procedure can handle it. Null is sent as an
// empty string, which spares handlers a null check.
BOOL SetWindowText(HWND h, LPCTSTR text) {
    return SendMessage(h, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) ? TRUE : FALSE;
}

int GetWindowText(HWND h, LPTSTR buf, int max) {
    if (!buf || max <= 0)
        return 0;
    // Leaves a valid empty string in the buffer if nothing answers the message.
    buf[0] = '\0';
    return static_cast<int>(
        SendMessage(h, WM_GETTEXT, static_cast<WPARAM>(max), reinterpret_cast<LPARAM>(buf)));
}

int GetWindowTextLength(HWND h) {
    return static_cast<int>(SendMessage(h, WM_GETTEXTLENGTH, 0, 0));
}

LRESULT DefWindowProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    return vantrell::DefaultWindowProcImpl(h, msg, wp, lp);
}

// Lets a replacement procedure pass messages on to the one it replaced; with no previous
// procedure, default processing takes over.
LRESULT CallWindowProc(WNDPROC proc, HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    return proc ? proc(h, msg, wp, lp) : DefWindowProc(h, msg, wp, lp);
}

LRESULT SendMessage(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    return WM() ? WM()->Send(h, msg, wp, lp) : 0;
}
BOOL PostMessage(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    return WM() && WM()->Post(h, msg, wp, lp);
}

void PostQuitMessage(int code) {
    if (WM())
        WM()->Queue().PostQuit(code);
}

// Blocks until a message matches the filter. WM_QUIT is still copied to the caller before FALSE is
// returned, so its exit code can be read from wParam. FALSE also ends the caller's loop when there
// is no manager.
BOOL GetMessage(LPMSG out, HWND h, UINT first, UINT last) {
    if (!WM() || !out)
        return FALSE;
    const vantrell::MessageFilter filter{h, first, last};
    for (;;) {
        if (auto msg = WM()->Retrieve(filter, true)) {
            *out = *msg;
            return msg->message == WM_QUIT ? FALSE : TRUE;
        }
        WM()->Wait();
        // The manager is looked up again because it may have gone away during the wait.
        if (!WM())
            return FALSE;
    }
}

BOOL PeekMessage(LPMSG out, HWND h, UINT first, UINT last, UINT remove) {
    if (!WM())
        return FALSE;
    const vantrell::MessageFilter filter{h, first, last};
    // Without PM_REMOVE the message stays available, so a later call can retrieve it again.
    auto msg = WM()->Retrieve(filter, (remove & PM_REMOVE) != 0);
    if (!msg)
        return FALSE;
    if (out)
        *out = *msg;
    return TRUE;
}

BOOL WaitMessage() {
    if (!WM())
        return FALSE;
    // Looks without removing, so a message that is already there ends the wait at once and is left
    // for the caller to fetch.
    if (!WM()->Retrieve(vantrell::MessageFilter{}, false))
        WM()->Wait();
    return TRUE;
}

BOOL TranslateMessage(const MSG* msg) {
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN))
        return FALSE;
    // Bits 16 to 23 of lParam are read as the character the key types: an lParam of 0x00410001
    // gives 0x41, the letter A. Zero means none was supplied, and the table below covers the keys
    // with a fixed character.
    unsigned ch = static_cast<unsigned>((msg->lParam >> 16) & 0xFF);
    if (ch == 0) {
        // Keys whose character does not depend on the layout.
        switch (msg->wParam) {
            case VK_BACK:
                ch = 8;
                break;
            case VK_TAB:
                ch = 9;
                break;
            case VK_RETURN:
                ch = 13;
                break;
            case VK_ESCAPE:
                ch = 27;
                break;
            case VK_SPACE:
                ch = ' ';
                break;
            default:
                break;
        }
    }
    if (ch == 0)
        return FALSE;
    const UINT charMsg = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    // The character comes right after its key, ahead of anything posted later.
    PostMessage(msg->hwnd, charMsg, ch, msg->lParam);
    return TRUE;
}

LRESULT DispatchMessage(const MSG* msg) {
    if (!msg || !WM())
        return 0;
    // A timer with a callback bypasses the window procedure. This test comes before the window
    // checks because such a timer may have no window at all.
    if (msg->message == WM_TIMER && msg->lParam) {
        auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
        proc(msg->hwnd, WM_TIMER, msg->wParam, msg->time);
        return 0;
    }
    if (!msg->hwnd)
        return 0;
    // The window may have been destroyed after the message was queued.
    if (!Rec(msg->hwnd))
        return 0;
    // Painting is handed to the manager's update step, for this window without its children,
    // instead of being sent on as an ordinary message.
    if (msg->message == WM_PAINT) {
        WM()->UpdateNow(msg->hwnd, false);
        return 0;
    }
    return WM()->Send(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

DWORD GetMessagePos() {
    if (!WM())
        return 0;
    const MSG m = WM()->LastRetrieved();
    // Each coordinate keeps its low 16 bits, x in the low word. On a screen left of the origin, x
    // = -5 is stored as 0xFFFB, so callers must read each half as a signed short to get -5 back.
    return MAKELONG(static_cast<WORD>(m.pt.x & 0xFFFF), static_cast<WORD>(m.pt.y & 0xFFFF));
}

LONG GetMessageTime() {
    return WM() ? static_cast<LONG>(WM()->LastRetrieved().time) : 0;
}

HWND SetFocus(HWND h) {
    return WM() ? WM()->SetFocus(h) : nullptr;
}
HWND GetFocus() {
    return WM() ? WM()->Focus() : nullptr;
}
HWND SetActiveWindow(HWND h) {
    return WM() ? WM()->SetActive(h) : nullptr;
}
HWND GetActiveWindow() {
    return WM() ? WM()->Active() : nullptr;
}
BOOL SetForegroundWindow(HWND h) {
    // A null result from SetActiveWindow is not taken as failure by itself: the call still
    // succeeds if the window's top-level ancestor is now the active one.
    return SetActiveWindow(h) || GetActiveWindow() == GetAncestorTopLevel(h);
}
HWND SetCapture(HWND h) {
    return WM() ? WM()->SetCapture(h) : nullptr;
}
BOOL ReleaseCapture() {
    return WM() && WM()->ReleaseCapture();
}
HWND GetCapture() {
    return WM() ? WM()->Capture() : nullptr;
}

BOOL GetCursorPos(LPPOINT pt) {
    if (!WM() || !pt)
        return FALSE;
    *pt = WM()->Backend().CursorPos();
    return TRUE;
}

short GetAsyncKeyState(int vk) {
    if (!WM())
        return 0;
    bool down = false;
    // Mouse buttons are asked of the backend, while keys come from the state the manager tracks.
    if (vk == static_cast<int>(VK_LBUTTON) || vk == static_cast<int>(VK_RBUTTON) ||
        vk == static_cast<int>(VK_MBUTTON))
        down = WM()->Backend().IsMouseButtonDown(vk);
    else
        down = WM()->IsKeyDown(static_cast<unsigned>(vk));
    return down ? static_cast<short>(0x8000) : 0;
}

short GetKeyState(int vk) {
    if (!WM())
        return 0;
    // The high bit makes the short negative, so callers can test for a held key with a result
    // below zero. A key both down and toggled gives 0x8001.
    short s = WM()->IsKeyDown(static_cast<unsigned>(vk)) ? static_cast<short>(0x8000) : 0;
    if (WM()->IsKeyToggled(static_cast<unsigned>(vk)))
        s = static_cast<short>(s | 1);
    return s;
}

UINT GetDoubleClickTime() {
    return 500;
}

HCURSOR LoadCursor(void*, LPCTSTR name) {
    // The name pointer itself serves as the handle, so nothing is allocated or needs freeing. If
    // it points to real text, that text must outlive every use of the cursor.
    return reinterpret_cast<HCURSOR>(const_cast<char*>(name));
}

HCURSOR SetCursor(HCURSOR c) {
    if (WM())
        WM()->SetCursor(c);
    return nullptr;
}

UINT_PTR SetTimer(HWND h, UINT_PTR id, UINT elapse, TIMERPROC proc) {
    // A null window is allowed, but a non-null one must still be alive.
    if (!WM() || (h && !Rec(h)))
        return 0;
    return WM()->Queue().SetTimer(h, id, elapse, proc, vantrell::Clock::TickMs());
}

BOOL KillTimer(HWND h, UINT_PTR id) {
    return WM() && WM()->Queue().KillTimer(h, id);
}

BOOL InvalidateRect(HWND h, const RECT* rc, BOOL erase) {
    if (!Rec(h))
        return FALSE;
    WM()->Invalidate(h, rc, erase != FALSE, false);
    return TRUE;
}

BOOL ValidateRect(HWND h, const RECT* rc) {
    if (!Rec(h))
        return FALSE;
    WM()->Validate(h, rc);
    return TRUE;
}

BOOL UpdateWindow(HWND h) {
    if (!Rec(h))
        return FALSE;
    WM()->UpdateNow(h, true);
    return TRUE;
}

BOOL RedrawWindow(HWND h, const RECT* rc, void* rgn, UINT flags) {
    if (!Rec(h))
        return FALSE;
    // Null stands for the whole window, so this can redraw more than the region asked for but
    // never less.
    if (rgn)
        rc = nullptr;  // regions are not kept; the whole window stands in for one
    const bool children = (flags & RDW_ALLCHILDREN) != 0;
    // The order of the steps matters: invalidating comes before updating, so RDW_INVALIDATE with
    // RDW_UPDATENOW paints the new area within this call. RDW_FRAME counts only together with
    // RDW_INVALIDATE.
    if (flags & RDW_INVALIDATE) {
        WM()->Invalidate(h, rc, (flags & RDW_ERASE) != 0, children);
        if (flags & RDW_FRAME)
            Rec(h)->frameDirty = true;
    }
    if (flags & RDW_VALIDATE)
        WM()->Validate(h, rc);
    // Children are updated too unless RDW_NOCHILDREN is given; RDW_ALLCHILDREN affects only the
    // invalidation above.
    if (flags & RDW_UPDATENOW)
        WM()->UpdateNow(h, (flags & RDW_NOCHILDREN) == 0);
    return TRUE;
}

// The rectangle may be null when the caller only wants to know whether anything is waiting to be
// painted. The area is read and not cleared.
BOOL GetUpdateRect(HWND h, LPRECT rc, BOOL) {
    const WindowRecord* r = Rec(h);
    if (!r)
        return FALSE;
    if (rc)
        *rc = r->invalid;
    return r->invalid.IsRectEmpty() ? FALSE : TRUE;
}

BOOL SystemParametersInfo(UINT action, UINT, void* param, UINT) {
    if (action != SPI_GETWORKAREA || param == nullptr)
        return FALSE;
    // This fallback size applies while there is no manager, and it matches the one in
    // GetSystemMetrics.
    CRect area(0, 0, 1024, 768);
    if (WM())
        area = WM()->Backend().WorkArea();
    *static_cast<RECT*>(param) = area;
    return TRUE;
}

// Screen sizes come from the backend; the rest are fixed. The caption, border and frame values
// must agree with what PaintPlainFrame draws, or layouts computed from them will not fit the
// painted frame. Unknown indexes give 0.
int GetSystemMetrics(int index) {
    CSize screen(1024, 768);
    if (WM())
        screen = WM()->Backend().ScreenSize();
    switch (index) {
        case SM_CXSCREEN:
        case SM_CXFULLSCREEN:
            return screen.cx;
        case SM_CYSCREEN:
            return screen.cy;
        case SM_CYFULLSCREEN:
            // The screen height less one caption: 768 gives 750.
            return screen.cy - 18;
        case SM_CXVSCROLL:
        case SM_CYHSCROLL:
            return 16;
        case SM_CYCAPTION:
            return 18;
        case SM_CXBORDER:
        case SM_CYBORDER:
            return 1;
        case SM_CXDLGFRAME:
        case SM_CYDLGFRAME:
            return 3;
        case SM_CXICON:
        case SM_CYICON:
        case SM_CXCURSOR:
        case SM_CYCURSOR:
            return 32;
        case SM_CYMENU:
            return 19;
        case SM_CXMIN:
            return 112;
        case SM_CYMIN:
            return 27;
        case SM_CXSIZE:
        case SM_CYSIZE:
            return 18;
        case SM_CXFRAME:
        case SM_CYFRAME:
            return 4;
        case SM_CXDOUBLECLK:
        case SM_CYDOUBLECLK:
            return 4;
        case SM_CXEDGE:
        case SM_CYEDGE:
            return 2;
        case SM_CXSMICON:
        case SM_CYSMICON:
            return 16;
        case SM_CYSMCAPTION:
            return 15;
        case SM_SWAPBUTTON:
            return 0;
        default:
            return 0;
    }
}

/*
 * Ties C++ window objects to window handles and forwards many operations to the platform function
 * of the same name. The link has two sides: m_hWnd in the object and the object pointer in the
 * window's WindowRecord. AttachObject also installs AfxWndProc, so a message then passes through
 * AfxCallWndProc, which notes it in g_currentMessage, to the object's WindowProc, while m_pfnSuper
 * keeps the earlier procedure. Related windows are returned through FromHandle, so callers may
 * receive a temporary wrapper.
 */
#include "platform/windows/CWnd.h"

#include <cstdio>
#include <vector>

#include "platform/drawing/CDC.h"
#include "platform/windows/EventLoop.h"
#include "platform/windows/WinApi.h"
#include "platform/windows/WindowManager.h"

using vantrell::WindowManager;
using vantrell::WindowRecord;

namespace {

// Null both without a window manager and for an unknown handle. Look the record up again after
// anything that may destroy the window.
WindowRecord* Rec(HWND h) {
    WindowManager* wm = WindowManager::Current();
    return wm ? wm->Find(h) : nullptr;
}

// The message each object is handling, innermost last, so that Default knows what to do.
MSG g_currentMessage{};

constexpr LPCTSTR kDefaultChildClass = "AfxWnd";

void EnsureDefaultClass() {
    // The first child created without a class name registers the class; later calls stop here.
    if (WindowManager::FindClass(kDefaultChildClass))
        return;
    WNDCLASS wc;
    wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = &::DefWindowProc;
    wc.lpszClassName = kDefaultChildClass;
    RegisterClass(&wc);
}

}  // namespace

// These hold special insert-after values instead of real handles, so SetWindowPos can take them
// like other window objects.
const CWnd CWnd::wndTop(HWND_TOP);
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

LPCTSTR AfxRegisterWndClass(UINT style, HCURSOR cursor, HBRUSH background, HICON icon) {
    // With a 32-bit style and 64-bit handles the longest name has 4 + 8 + 3 * 17 = 63 characters,
    // so it fits.
    char name[96];
    std::snprintf(name, sizeof name, "Afx:%x:%zx:%zx:%zx", style,
                  reinterpret_cast<std::size_t>(cursor), reinterpret_cast<std::size_t>(background),
                  reinterpret_cast<std::size_t>(icon));
    // The properties form the name, so equal requests share one class: style 8 with no cursor,
    // brush or icon gives Afx:8:0:0:0.
    if (const vantrell::WindowClass* c = WindowManager::FindClass(name))
        return c->name.GetString();
    WNDCLASS wc;
    wc.style = style;
    wc.lpfnWndProc = &::DefWindowProc;
    wc.hCursor = cursor;
    wc.hbrBackground = reinterpret_cast<UINT_PTR>(background);
    wc.lpszClassName = name;
    RegisterClass(&wc);
    // Looked up again because the caller must get a pointer into the stored class, not into the
    // local array. A failed registration gives null.
    const vantrell::WindowClass* c = WindowManager::FindClass(name);
    return c ? c->name.GetString() : nullptr;
}

LRESULT AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages nest, since a handler may send another before it returns. The outer message is kept
    // on the stack and put back afterwards, so default processing of the outer one still sees its
    // own values.
    const MSG saved = g_currentMessage;
    g_currentMessage.hwnd = hWnd;
    g_currentMessage.message = message;
    g_currentMessage.wParam = wParam;
    g_currentMessage.lParam = lParam;
    const LRESULT result = pWnd->WindowProc(message, wParam, lParam);
    // Only the static is touched from here on, not pWnd, because the object may have deleted
    // itself while handling the message.
    g_currentMessage = saved;
    return result;
}

LRESULT AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRecord* r = Rec(hWnd);
    if (!r)
        return 0;
    if (!r->object)
        return CallWindowProc(r->windowClass ? r->windowClass->proc : nullptr, hWnd, message,
                              wParam, lParam);
    return AfxCallWndProc(r->object, hWnd, message, wParam, lParam);
}

CWnd::~CWnd() {
    if (!m_hWnd || m_bTemporary)
        return;
    // The window is destroyed only if its record still names this object. Derived parts are
    // already gone here, so messages sent during destruction reach CWnd's own handlers, not the
    // overrides.
    WindowRecord* r = Rec(m_hWnd);
    if (!r || r->object != this)
        return;
    // Copied because DetachDestroyed may clear m_hWnd during the call, and the lookup afterwards
    // needs the handle.
    const HWND h = m_hWnd;
    ::DestroyWindow(h);
    // Still attached: the window was already being destroyed. Let it finish without us.
    if (WindowRecord* still = Rec(h); still && still->object == this) {
        still->object = nullptr;
        still->proc = m_pfnSuper ? m_pfnSuper : &::DefWindowProc;
    }
    m_hWnd = nullptr;
}

void CWnd::DetachDestroyed(CWnd* pWnd) {
    if (!pWnd)
        return;
    // With the handle cleared, the destructor destroys nothing and CreateEx accepts the object
    // again.
    pWnd->m_hWnd = nullptr;
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd) {
    WindowRecord* r = Rec(hWnd);
    return r ? r->object : nullptr;
}

CWnd* CWnd::FromHandle(HWND hWnd) {
    WindowRecord* r = Rec(hWnd);
    if (!r)
        return nullptr;
    if (r->object)
        return r->object;
    // The wrapper is cached in the record, so repeated calls give the same pointer until a real
    // object attaches. The record owns it: callers must not delete it or keep it past the window's
    // life. The temporary mark stops its destructor from destroying the window.
    if (!r->temporaryObject) {
        r->temporaryObject = std::make_unique<CWnd>(hWnd);
        r->temporaryObject->m_bTemporary = true;
    }
    return r->temporaryObject.get();
}

void CWnd::AttachObject(HWND hWnd) {
    WindowRecord* r = Rec(hWnd);
    if (!r)
        return;
    m_hWnd = hWnd;
    r->object = this;
    // The procedure the window had is what default processing reaches from now on.
    m_pfnSuper =
        r->proc == &AfxWndProc ? (r->windowClass ? r->windowClass->proc : nullptr) : r->proc;
    // Replaced only after the old value was read. The test above keeps AfxWndProc out of
    // m_pfnSuper, since default processing would otherwise lead back to this object endlessly.
    r->proc = &AfxWndProc;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) {
    return TRUE;
}
void CWnd::PreSubclassWindow() {}
void CWnd::PostNcDestroy() {}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR cls, LPCTSTR name, DWORD style, int x, int y, int w,
                    int h, HWND parent, UINT_PTR id, void* param) {
    WindowManager* wm = WindowManager::Current();
    // An object holds one window at a time, so one that already has a handle is refused.
    if (!wm || m_hWnd)
        return FALSE;
    CREATESTRUCT cs;
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = cls;
    cs.lpszName = name;
    cs.style = static_cast<LONG>(style);
    cs.x = x;
    cs.y = y;
    cs.cx = w;
    cs.cy = h;
    cs.hwndParent = parent;
    cs.hMenu = id;
    cs.lpCreateParams = param;
    // An override may edit the fields, the class name included, or cancel with FALSE while no
    // window exists yet.
    if (!PreCreateWindow(cs))
        return FALSE;
    // Tested after PreCreateWindow, so a name supplied there wins over the default class.
    if (!cs.lpszClass) {
        EnsureDefaultClass();
        cs.lpszClass = kDefaultChildClass;
    }
    // Passing the attachment as a callback lets the manager link the object during creation
    // instead of after Create returns.
    const HWND made = wm->Create(cs, [this](HWND hNew) { AttachObject(hNew); });
    if (!made) {
        // The callback may have run before creation failed; clearing the handle lets the object
        // try again.
        m_hWnd = nullptr;
        return FALSE;
    }
    return TRUE;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR cls, LPCTSTR name, DWORD style, const RECT& rect,
                    CWnd* pParentWnd, UINT nID, void* param) {
    // The corners become a position and a size: (10, 20, 110, 70) gives 10, 20 and 100 by 50.
    return CreateEx(dwExStyle, cls, name, style, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, pParentWnd ? pParentWnd->m_hWnd : nullptr, nID, param);
}

BOOL CWnd::Create(LPCTSTR cls, LPCTSTR name, DWORD style, const RECT& rect, CWnd* pParentWnd,
                  UINT nID, void* param) {
    // WS_CHILD is added whatever the caller passed, so nID is a control number, not a menu.
    return CreateEx(0, cls, name, style | WS_CHILD, rect, pParentWnd, nID, param);
}

BOOL CWnd::DestroyWindow() {
    if (!m_hWnd)
        return FALSE;
    return ::DestroyWindow(m_hWnd);
}

// Links the two sides but leaves the window's procedure alone, so unlike SubclassWindow it does
// not itself redirect messages here. The destructor will destroy the window unless Detach is
// called first.
BOOL CWnd::Attach(HWND hWndNew) {
    WindowRecord* r = Rec(hWndNew);
    if (!r || r->object || m_hWnd)
        return FALSE;
    m_hWnd = hWndNew;
    r->object = this;
    return TRUE;
}

HWND CWnd::Detach() {
    const HWND h = m_hWnd;
    // The record is changed only if it still names this object, and the procedure only if it is
    // still AfxWndProc, so one installed later stays. The handle is returned either way, and the
    // window lives on.
    if (WindowRecord* r = Rec(h); r && r->object == this) {
        r->object = nullptr;
        if (r->proc == &AfxWndProc)
            r->proc = m_pfnSuper ? m_pfnSuper : &::DefWindowProc;
    }
    m_hWnd = nullptr;
    return h;
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
    WindowRecord* r = Rec(hWnd);
    if (!r || r->object || m_hWnd)
        return FALSE;
    AttachObject(hWnd);
    // Runs after the attachment, so an override can already use m_hWnd.
    PreSubclassWindow();
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
    if (!pParent || !::IsWindow(pParent->m_hWnd))
        return FALSE;
    const HWND item = ::GetDlgItem(pParent->m_hWnd, static_cast<int>(nID));
    return item ? SubclassWindow(item) : FALSE;
}

HWND CWnd::UnsubclassWindow() {
    WindowRecord* r = Rec(m_hWnd);
    // Unlike Detach, this returns null and changes nothing when the record does not name this
    // object.
    if (!r || r->object != this)
        return nullptr;
    r->proc = m_pfnSuper ? m_pfnSuper : &::DefWindowProc;
    r->object = nullptr;
    m_pfnSuper = nullptr;
    const HWND h = m_hWnd;
    m_hWnd = nullptr;
    return h;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::SendDlgItemMessage(int nID, UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendMessage(::GetDlgItem(m_hWnd, nID), message, wParam, lParam);
}

const MSG* CWnd::GetCurrentMessage() {
    // Points at the shared static, not a copy: its fields change while a nested message is
    // handled.
    return &g_currentMessage;
}

CWnd* CWnd::GetParent() const {
    return FromHandle(::GetParent(m_hWnd));
}

CWnd* CWnd::GetOwner() const {
    const WindowRecord* r = Rec(m_hWnd);
    if (!r)
        return nullptr;
    // A child window answers with its parent, other windows with their recorded owner.
    return FromHandle(r->IsChild() ? r->parent : r->owner);
}

CWnd* CWnd::GetTopLevelParent() const {
    return FromHandle(::GetAncestorTopLevel(m_hWnd));
}
CWnd* CWnd::GetDlgItem(int nID) const {
    return FromHandle(::GetDlgItem(m_hWnd, nID));
}
CWnd* CWnd::GetWindow(UINT nCmd) const {
    return FromHandle(::GetWindow(m_hWnd, nCmd));
}
CWnd* CWnd::GetNextWindow(UINT nFlag) const {
    return FromHandle(::GetWindow(m_hWnd, nFlag));
}
BOOL CWnd::IsChild(const CWnd* pWnd) const {
    return pWnd && ::IsChild(m_hWnd, pWnd->m_hWnd);
}
int CWnd::GetDlgCtrlID() const {
    return ::GetDlgCtrlID(m_hWnd);
}

int CWnd::SetDlgCtrlID(int nID) {
    // SetWindowLongPtr returns the value it replaces, so the caller gets the previous number.
    return static_cast<int>(::SetWindowLongPtr(m_hWnd, GWLP_ID, nID));
}

DWORD CWnd::GetStyle() const {
    return static_cast<DWORD>(::GetWindowLongPtr(m_hWnd, GWL_STYLE));
}
DWORD CWnd::GetExStyle() const {
    return static_cast<DWORD>(::GetWindowLongPtr(m_hWnd, GWL_EXSTYLE));
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    const DWORD old = GetStyle();
    // Removal comes first, so a bit in both masks ends up set: binary 0110 with 0010 removed and
    // 0011 added gives 0111.
    const DWORD now = (old & ~dwRemove) | dwAdd;
    if (now == old)
        return FALSE;
    ::SetWindowLongPtr(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(now));
    // Some style changes show only after a call such as this with SWP_FRAMECHANGED. The fixed
    // flags keep size, position, order and activation as they were, so the zeros are ignored.
    if (nFlags)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    const DWORD old = GetExStyle();
    const DWORD now = (old & ~dwRemove) | dwAdd;
    // FALSE means that no bit changed; nFlags is then ignored too.
    if (now == old)
        return FALSE;
    ::SetWindowLongPtr(m_hWnd, GWL_EXSTYLE, static_cast<LONG_PTR>(now));
    if (nFlags)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

BOOL CWnd::ShowWindow(int nCmdShow) {
    return ::ShowWindow(m_hWnd, nCmdShow);
}
BOOL CWnd::IsWindowVisible() const {
    return ::IsWindowVisible(m_hWnd);
}
BOOL CWnd::IsWindowEnabled() const {
    return ::IsWindowEnabled(m_hWnd);
}
BOOL CWnd::EnableWindow(BOOL bEnable) {
    return ::EnableWindow(m_hWnd, bEnable);
}
BOOL CWnd::IsIconic() const {
    return ::IsIconic(m_hWnd);
}

void CWnd::SetWindowText(LPCTSTR text) {
    ::SetWindowText(m_hWnd, text);
}

int CWnd::GetWindowText(LPTSTR buf, int max) const {
    return ::GetWindowText(m_hWnd, buf, max);
}

void CWnd::GetWindowText(CString& text) const {
    const int len = GetWindowTextLength();
    std::vector<char> buf(static_cast<std::size_t>(len) + 1, '\0');
    // The extra byte holds the closing NUL. The count actually copied sets the result's length, as
    // the reported length may be larger.
    const int got = ::GetWindowText(m_hWnd, buf.data(), len + 1);
    text = CString(buf.data(), got);
}

int CWnd::GetWindowTextLength() const {
    return ::GetWindowTextLength(m_hWnd);
}

void CWnd::SetDlgItemText(int nID, LPCTSTR text) {
    ::SetWindowText(::GetDlgItem(m_hWnd, nID), text);
}

int CWnd::GetDlgItemText(int nID, CString& text) const {
    CWnd* item = GetDlgItem(nID);
    // A missing item gives an empty text and 0, the same answer as an item without text.
    if (!item) {
        text.Empty();
        return 0;
    }
    item->GetWindowText(text);
    return text.GetLength();
}

void CWnd::SetFont(CFont* pFont, BOOL bRedraw) {
    // A null pFont sends a null handle, which stands for the system font. The window does not own
    // the font, so the caller must keep it alive while it is in use.
    const HFONT font = pFont ? static_cast<HFONT>(pFont->GetSafeHandle()) : nullptr;
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), bRedraw);
}

CFont* CWnd::GetFont() const {
    const auto font = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
    return font ? CFont::FromHandle(font) : nullptr;
}

void CWnd::GetWindowRect(LPRECT rc) const {
    ::GetWindowRect(m_hWnd, rc);
}
void CWnd::GetClientRect(LPRECT rc) const {
    ::GetClientRect(m_hWnd, rc);
}
void CWnd::ClientToScreen(LPPOINT pt) const {
    ::ClientToScreen(m_hWnd, pt);
}
void CWnd::ScreenToClient(LPPOINT pt) const {
    ::ScreenToClient(m_hWnd, pt);
}

void CWnd::ClientToScreen(LPRECT rc) const {
    if (!rc)
        return;
    // Converting the client origin gives one offset for both corners, so the size is kept: with
    // the origin at (100, 50), (10, 10, 30, 20) becomes (110, 60, 130, 70).
    POINT o{};
    ::ClientToScreen(m_hWnd, &o);
    rc->left += o.x;
    rc->right += o.x;
    rc->top += o.y;
    rc->bottom += o.y;
}

void CWnd::ScreenToClient(LPRECT rc) const {
    if (!rc)
        return;
    // The same offset is subtracted here, which undoes the rectangle form of ClientToScreen as
    // long as the window has not moved.
    POINT o{};
    ::ClientToScreen(m_hWnd, &o);
    rc->left -= o.x;
    rc->right -= o.x;
    rc->top -= o.y;
    rc->bottom -= o.y;
}

void CWnd::MoveWindow(int x, int y, int w, int h, BOOL bRepaint) {
    ::MoveWindow(m_hWnd, x, y, w, h, bRepaint);
}

void CWnd::MoveWindow(LPCRECT rc, BOOL bRepaint) {
    if (rc)
        ::MoveWindow(m_hWnd, rc->left, rc->top, rc->right - rc->left, rc->bottom - rc->top,
                     bRepaint);
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags) {
    return ::SetWindowPos(m_hWnd, pWndInsertAfter ? pWndInsertAfter->m_hWnd : HWND_TOP, x, y, cx,
                          cy, nFlags);
}

void CWnd::CenterWindow(CWnd* pAlternateOwner) {
    CRect mine;
    GetWindowRect(&mine);
    // The screen is the fallback, used when the window to centre on is missing, hidden or
    // minimised.
    CRect area(CPoint(0, 0), CSize(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)));
    const HWND around = pAlternateOwner ? pAlternateOwner->m_hWnd : ::GetParent(m_hWnd);
    if (around && ::IsWindowVisible(around) && !::IsIconic(around))
        ::GetWindowRect(around, &area);
    // Half the spare space goes before the window: 200 wide in an area from 100 to 900 starts at
    // 100 + (800 - 200) / 2 = 400. A window larger than the area starts outside it.
    CPoint topLeft(area.left + (area.Width() - mine.Width()) / 2,
                   area.top + (area.Height() - mine.Height()) / 2);
    const WindowRecord* r = Rec(m_hWnd);
    // A child is positioned in its parent's client coordinates, while the sums above are in screen
    // coordinates.
    if (r && r->IsChild())
        ::ScreenToClient(r->parent, &topLeft);
    SetWindowPos(nullptr, topLeft.x, topLeft.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CWnd* CWnd::SetFocus() {
    // The result is the window that had the focus before, or null.
    return FromHandle(::SetFocus(m_hWnd));
}
CWnd* CWnd::GetFocus() {
    return FromHandle(::GetFocus());
}
CWnd* CWnd::SetActiveWindow() {
    return FromHandle(::SetActiveWindow(m_hWnd));
}
CWnd* CWnd::GetActiveWindow() {
    return FromHandle(::GetActiveWindow());
}
BOOL CWnd::SetForegroundWindow() {
    return ::SetForegroundWindow(m_hWnd);
}
CWnd* CWnd::SetCapture() {
    return FromHandle(::SetCapture(m_hWnd));
}
CWnd* CWnd::GetCapture() {
    return FromHandle(::GetCapture());
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer) {
    return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) {
    return ::KillTimer(m_hWnd, nIDEvent);
}

void CWnd::Invalidate(BOOL bErase) {
    ::InvalidateRect(m_hWnd, nullptr, bErase);
}
void CWnd::InvalidateRect(LPCRECT rc, BOOL bErase) {
    ::InvalidateRect(m_hWnd, rc, bErase);
}
void CWnd::ValidateRect(LPCRECT rc) {
    ::ValidateRect(m_hWnd, rc);
}
void CWnd::UpdateWindow() {
    ::UpdateWindow(m_hWnd);
}

BOOL CWnd::RedrawWindow(LPCRECT rc, CRgn* rgn, UINT flags) {
    return ::RedrawWindow(m_hWnd, rc, rgn, flags);
}

BOOL CWnd::GetUpdateRect(LPRECT rc, BOOL bErase) {
    return ::GetUpdateRect(m_hWnd, rc, bErase);
}

// ---- modal loop

int CWnd::RunModalLoop(DWORD) {
    m_bInModalLoop = TRUE;
    // The loop also ends if this window is destroyed without EndModalLoop. The result is then
    // whatever m_nModalResult last held, -1 if it was never set.
    const HWND self = m_hWnd;
    while (ContinueModal() && ::IsWindow(self)) {
        MSG msg;
        // The null window filter takes messages for the thread's other windows too, so they keep
        // working meanwhile. Zero means WM_QUIT.
        if (!::GetMessage(&msg, nullptr, 0, 0)) {
            // The outer loop must see the quit request too.
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            m_bInModalLoop = FALSE;
            return -1;
        }
        // A message taken here is neither translated nor dispatched.
        if (!vantrell::PreTranslateTree(msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
    }
    m_bInModalLoop = FALSE;
    return m_nModalResult;
}

BOOL CWnd::ContinueModal() {
    // Tested between messages, so an override can add its own condition for ending the loop.
    return m_bInModalLoop;
}

void CWnd::EndModalLoop(int nResult) {
    // Stored before the flag drops, so the loop finds the result when it leaves. The handler that
    // called this still runs to its end first.
    m_nModalResult = nResult;
    if (m_bInModalLoop) {
        m_bInModalLoop = FALSE;
        // Wakes a loop that is waiting for input.
        ::PostMessage(m_hWnd, WM_NULL, 0, 0);
    }
}

/*
 * Keeps the table of window records behind the window handles and runs each window from creation
 * to removal. Create enters the record in the table and links it into its parent's child list or
 * the top-level list before the first message goes out, so handlers can look the window up.
 * Destroy takes owned windows first, then gives up capture, focus and activation, then sends the
 * destroy messages and removes the records. Send runs handler code that may destroy windows, so a
 * record is looked up again by handle after a send. Window classes live in a table outside the
 * manager and outlast it.
 */
#include "platform/windows/WindowManager.h"

#include <algorithm>

#include "platform/datetime/Clock.h"
#include "platform/drawing/ScreenMetrics.h"
#include "platform/windows/CWnd.h"
#include "platform/windows/WinApi.h"

namespace vantrell {

WindowRecord::WindowRecord() = default;
WindowRecord::~WindowRecord() = default;

namespace {

// g_installed owns the manager, while g_current is what Current() answers with. They are separate
// because unique_ptr::reset empties itself before it deletes, and handlers running in the
// destructor still need Current().
WindowManager* g_current = nullptr;
std::unique_ptr<WindowManager> g_installed;

// Folds only A to Z, so "Edit" and "EDIT" share one key whatever the locale. A null name gives the
// empty key, which RegisterClass refuses to register, so looking it up finds nothing.
std::string ClassKey(LPCTSTR name) {
    std::string key = name ? name : "";
    for (char& c : key)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return key;
}

// Frame widths the default frame painter draws; the client area is what remains.
CRect FrameInsets(DWORD style, DWORD exStyle) {
    // The result holds four insets, not a rectangle. One base edge is chosen, the thickest style
    // winning, and the extended edges add to it: WS_THICKFRAME with WS_EX_CLIENTEDGE and a caption
    // gives 4 + 2 = 6 at the sides and bottom and 6 + 18 = 24 at the top.
    int edge = 0;
    if (style & WS_THICKFRAME)
        edge = 4;
    else if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME))
        edge = 3;
    else if (style & WS_BORDER)
        edge = 1;
    if (exStyle & WS_EX_CLIENTEDGE)
        edge += 2;
    if (exStyle & WS_EX_STATICEDGE)
        edge += 1;
    // WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so both bits must be compared; a plain
    // non-zero test would give every bordered window a caption.
    const int caption = (style & WS_CAPTION) == WS_CAPTION ? 18 : 0;
    return CRect(edge, edge + caption, edge, edge);
}

std::map<std::string, std::unique_ptr<WindowClass>>& Classes() {
    // Built on the first call, so classes can be registered during static initialisation. Records
    // keep plain pointers to the classes, so an entry must stay in place while windows use it.
    static std::map<std::string, std::unique_ptr<WindowClass>> classes;
    return classes;
}

}  // namespace

WindowManager::WindowManager(DisplayBackend& backend) : m_backend(backend) {
    ScreenMetrics::SetScreenSize(backend.ScreenSize());
}

WindowManager::~WindowManager() {
    // Owners go after what they own; Destroy takes owned windows and children along.
    while (!m_topLevels.empty()) {
        const HWND h = m_topLevels.back();
        if (!Destroy(h)) {
            // A window refusing to die must not keep the manager alive; drop its record.
            if (WindowRecord* r = Find(h); r && r->object)
                CWnd::DetachDestroyed(r->object);
            // Unlink finds the record to learn which list holds the window, so it has to run
            // before the record is erased. Taking the handle off the list is also what lets the
            // loop end.
            Unlink(h);
            m_windows.erase(reinterpret_cast<std::uintptr_t>(h));
        }
    }
    // Handlers of the last messages still reach the window layer through Current().
    if (g_current == this)
        g_current = nullptr;
}

WindowManager* WindowManager::Current() {
    return g_current;
}

WindowManager& WindowManager::Install(DisplayBackend& backend) {
    // The previous manager goes first, so its windows receive their last messages while it is
    // still the current one.
    Uninstall();
    g_installed = std::make_unique<WindowManager>(backend);
    g_current = g_installed.get();
    return *g_current;
}

void WindowManager::Uninstall() {
    if (!g_installed)
        return;
    // Windows destroyed while uninstalling still find the manager.
    g_installed.reset();
    g_current = nullptr;
}

bool WindowManager::RegisterClass(const WNDCLASS& wc) {
    if (!wc.lpszClassName || !*wc.lpszClassName || !wc.lpfnWndProc)
        return false;
    const std::string key = ClassKey(wc.lpszClassName);
    // The first registration of a name stands; a second one, even in different case, fails and
    // changes nothing.
    if (Classes().count(key))
        return false;
    auto cls = std::make_unique<WindowClass>();
    cls->name = wc.lpszClassName;
    cls->style = wc.style;
    cls->proc = wc.lpfnWndProc;
    cls->wndExtraBytes = std::max(0, wc.cbWndExtra);
    cls->cursor = wc.hCursor;
    cls->background = reinterpret_cast<HBRUSH>(wc.hbrBackground);
    Classes().emplace(key, std::move(cls));
    return true;
}

const WindowClass* WindowManager::FindClass(LPCTSTR name) {
    const auto it = Classes().find(ClassKey(name));
    return it == Classes().end() ? nullptr : it->second.get();
}

// Null and the handle of a removed window both give nullptr, which is how callers notice that a
// handler destroyed their window. The pointer stays good while other windows come and go, but only
// until this record is removed.
WindowRecord* WindowManager::Find(HWND hwnd) {
    if (!hwnd)
        return nullptr;
    const auto it = m_windows.find(reinterpret_cast<std::uintptr_t>(hwnd));
    return it == m_windows.end() ? nullptr : it->second.get();
}

const WindowRecord* WindowManager::Find(HWND hwnd) const {
    if (!hwnd)
        return nullptr;
    const auto it = m_windows.find(reinterpret_cast<std::uintptr_t>(hwnd));
    return it == m_windows.end() ? nullptr : it->second.get();
}

HWND WindowManager::NewHandle() {
    // Steps of 4 keep handles away from the special insert-after values and never repeat.
    const HWND h = reinterpret_cast<HWND>(m_nextHandle);
    m_nextHandle += 4;
    return h;
}

// Follows parents only, not owners, so an owned popup is its own top level. An unknown handle
// gives nullptr.
HWND WindowManager::TopLevelOf(HWND hwnd) const {
    const WindowRecord* r = Find(hwnd);
    while (r && r->IsChild()) {
        const WindowRecord* p = Find(r->parent);
        if (!p)
            break;
        r = p;
    }
    return r ? r->handle : nullptr;
}

NativeHandle WindowManager::NativeOf(HWND hwnd) const {
    const WindowRecord* r = Find(TopLevelOf(hwnd));
    return r ? r->native : 0;
}

bool WindowManager::IsShown(HWND hwnd) const {
    for (const WindowRecord* r = Find(hwnd); r; r = r->IsChild() ? Find(r->parent) : nullptr)
        if (!r->IsVisibleFlag())
            return false;
    // An unknown handle skips the loop, so this last lookup is what makes the answer false for it.
    return Find(hwnd) != nullptr;
}

bool WindowManager::IsEnabledChain(HWND hwnd) const {
    for (const WindowRecord* r = Find(hwnd); r; r = r->IsChild() ? Find(r->parent) : nullptr)
        if (!r->IsEnabledFlag())
            return false;
    return Find(hwnd) != nullptr;
}

void WindowManager::ComputeClientArea(WindowRecord& r) {
    const CRect in = FrameInsets(r.style, r.exStyle);
    const int w = r.rect.Width(), h = r.rect.Height();
    // Clamped so that a window smaller than its frame gets an empty client area, not a negative
    // one. With insets 4, 22, 4, 4 a 10 by 10 window gets left 4, top 10, right 6, bottom 10:
    // height 0.
    r.clientInWindow = CRect(std::min(in.left, w), std::min(in.top, h),
                             std::max(std::min(in.left, w), w - in.right),
                             std::max(std::min(in.top, h), h - in.bottom));
}

void WindowManager::ResizeSurface(WindowRecord& r) {
    const int w = std::max(0, r.rect.Width()), h = std::max(0, r.rect.Height());
    if (r.surface.Width() == w && r.surface.Height() == h)
        return;
    PixelBuffer fresh(w, h, 0xFFFFFF);
    // Keep what was drawn; the newly exposed part is invalidated by the caller.
    const int cw = std::min(w, r.surface.Width()), ch = std::min(h, r.surface.Height());
    for (int y = 0; y < ch; ++y)
        std::copy_n(r.surface.Row(y), cw, fresh.Row(y));
    r.surface = std::move(fresh);
    if (!r.IsChild())
        r.composed = PixelBuffer(w, h, 0xFFFFFF);
}

// Returns nullptr for an unknown class, a child without a live parent, a handler that refuses
// creation, or a window destroyed by its own handlers on the way. The attach callback runs once
// the handle can be found but before the first message.
HWND WindowManager::Create(const CREATESTRUCT& csIn, const std::function<void(HWND)>& attach) {
    CREATESTRUCT cs = csIn;
    const WindowClass* cls = FindClass(cs.lpszClass);
    if (!cls)
        return nullptr;
    const DWORD style = static_cast<DWORD>(cs.style);
    const bool child = (style & WS_CHILD) != 0;
    if (child && !Find(cs.hwndParent))
        return nullptr;

    auto rec = std::make_unique<WindowRecord>();
    const HWND h = NewHandle();
    WindowRecord& r = *rec;
    r.handle = h;
    r.windowClass = cls;
    // Visibility is held back until Show at the end, so the window does not count as shown while
    // it is being set up. Handlers still see the requested bit through the CREATESTRUCT.
    r.style = style & ~WS_VISIBLE;
    r.exStyle = cs.dwExStyle;
    r.proc = cls->proc;
    // Rounds the byte count up to units of 8: 10 bytes become 17 / 8 = 2 elements.
    r.extra.assign(static_cast<std::size_t>((cls->wndExtraBytes + 7) / 8), 0);
    r.rect = CRect(cs.x, cs.y, cs.x + std::max(0, cs.cx), cs.y + std::max(0, cs.cy));
    if (child) {
        r.parent = cs.hwndParent;
        r.id = cs.hMenu;
    } else {
        // An owner is always a top-level window: if a control is passed as the parent, the window
        // that contains it becomes the owner.
        r.owner = TopLevelOf(cs.hwndParent);
    }
    ComputeClientArea(r);
    ResizeSurface(r);
    m_windows.emplace(reinterpret_cast<std::uintptr_t>(h), std::move(rec));

    if (child) {
        // New children go to the bottom: the first created is first in tab and z order.
        Find(r.parent)->children.push_back(h);
    } else {
        // The front of the list is the top of the z order, so a new window starts above the
        // others.
        m_topLevels.insert(m_topLevels.begin(), h);
        NativeWindowSpec spec;
        spec.screenRect = r.rect;
        spec.popup = (style & WS_POPUP) != 0 && (style & WS_CAPTION) != WS_CAPTION;
        if (const WindowRecord* o = Find(r.owner))
            spec.owner = o->native;
        spec.title = cs.lpszName ? cs.lpszName : "";
        r.native = m_backend.CreateNativeWindow(spec);
        r.composed = PixelBuffer(r.rect.Width(), r.rect.Height(), 0xFFFFFF);
    }
    if (attach)
        attach(h);

    cs.style = static_cast<LONG>(style);
    // Zero refuses the window. Send also returns zero if the handler already destroyed it, and
    // Destroy then finds no record and does nothing.
    if (!Send(h, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
        Destroy(h);
        return nullptr;
    }
    if (!Find(h))
        return nullptr;
    // The frame is measured after WM_NCCREATE, which may have changed the styles.
    ComputeClientArea(*Find(h));
    if (Send(h, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        Destroy(h);
        return nullptr;
    }
    WindowRecord* live = Find(h);
    if (!live)
        return nullptr;
    live->createdFully = true;
    live->invalid = CRect(0, 0, live->clientInWindow.Width(), live->clientInWindow.Height());
    live->erasePending = true;
    live->frameDirty = true;
    Send(h, WM_SIZE, SIZE_RESTORED,
         MAKELPARAM(static_cast<WORD>(live->clientInWindow.Width()),
                    static_cast<WORD>(live->clientInWindow.Height())));
    if ((live = Find(h)) == nullptr)
        return nullptr;
    // The position reported is that of the client area: a window at (100, 50) with insets 4 and 22
    // reports (104, 72). Each coordinate is cut to 16 bits, so -5 travels as 0xFFFB and reads back
    // as -5 when taken as signed.
    const CPoint clientPos = live->rect.TopLeft() + live->clientInWindow.TopLeft();
    Send(h, WM_MOVE, 0,
         MAKELPARAM(static_cast<WORD>(clientPos.x & 0xFFFF),
                    static_cast<WORD>(clientPos.y & 0xFFFF)));
    if (!Find(h))
        return nullptr;
    if (style & WS_VISIBLE)
        Show(h, SW_SHOW);
    return Find(h) ? h : nullptr;
}

void WindowManager::Unlink(HWND hwnd) {
    WindowRecord* r = Find(hwnd);
    if (!r)
        return;
    if (r->IsChild()) {
        if (WindowRecord* p = Find(r->parent))
            std::erase(p->children, hwnd);
    } else {
        std::erase(m_topLevels, hwnd);
    }
}

// Returns false for an unknown handle or a window already being destroyed, so a handler that calls
// this again for the same window does not start a second round.
bool WindowManager::Destroy(HWND hwnd) {
    WindowRecord* r = Find(hwnd);
    if (!r || r->destroying)
        return false;

    // Owned top-level windows go first, completely.
    for (bool again = true; again;) {
        // Destroying a window changes m_topLevels and invalidates the running iteration, so the
        // scan starts over after each one.
        again = false;
        for (HWND t : m_topLevels) {
            const WindowRecord* o = Find(t);
            if (o && o->owner == hwnd && !o->destroying) {
                Destroy(t);
                again = true;
                break;
            }
        }
    }
    // A handler of an owned window may have destroyed this one too, which counts as success.
    if (!(r = Find(hwnd)))
        return true;

    // Off the screen first, then the messages.
    if (r->IsVisibleFlag()) {
        r->style &= ~WS_VISIBLE;
        if (r->IsChild())
            MarkParentArea(r->parent, r->rect);
        else
            m_backend.ShowNativeWindow(r->native, false);
    }
    // Set before the messages below, so that nested Destroy calls stop at the top and the search
    // for another window to activate passes over this one.
    r->destroying = true;
    // The walk stops at the first window that is not a child, so a popup owned by this window is
    // not taken for part of its tree.
    auto inSubtree = [&](HWND w) {
        for (HWND x = w; x; x = ::GetParent(x)) {
            if (x == hwnd)
                return true;
            const WindowRecord* xr = Find(x);
            if (!xr || !xr->IsChild())
                break;
        }
        return false;
    };
    if (m_capture && inSubtree(m_capture))
        ReleaseCapture();
    if (m_focus && inSubtree(m_focus)) {
        const HWND old = m_focus;
        // Cleared before the message, so the handler already finds that no window has the focus.
        m_focus = nullptr;
        Send(old, WM_KILLFOCUS, 0, 0);
    }
    if (m_active == hwnd)
        ActivateSomethingElse(hwnd);

    // Two passes: WM_DESTROY goes from the top down while all records still exist, then
    // DestroyTree sends WM_NCDESTROY from the bottom up and removes each record after it.
    SendDestroyMessages(hwnd);
    DestroyTree(hwnd);
    return true;
}

void WindowManager::SendDestroyMessages(HWND hwnd) {
    // Parent first, then the children, as the platform does.
    Send(hwnd, WM_DESTROY, 0, 0);
    WindowRecord* r = Find(hwnd);
    if (!r)
        return;
    const std::vector<HWND> kids = r->children;
    for (HWND c : kids) {
        if (WindowRecord* cr = Find(c)) {
            // Marked here so that a handler calling Destroy on this child is turned away; its
            // record is left to DestroyTree.
            cr->destroying = true;
            SendDestroyMessages(c);
        }
    }
}

void WindowManager::DestroyTree(HWND hwnd) {
    WindowRecord* r = Find(hwnd);
    if (!r)
        return;
    // A copy is needed because each child takes itself off this list as it is removed.
    const std::vector<HWND> kids = r->children;
    for (HWND c : kids)
        DestroyTree(c);
    // Children have had their WM_NCDESTROY; this window's comes last.
    Send(hwnd, WM_NCDESTROY, 0, 0);
    FinishDestroy(hwnd);
}

void WindowManager::FinishDestroy(HWND hwnd) {
    WindowRecord* r = Find(hwnd);
    if (!r)
        return;
    if (r->object)
        CWnd::DetachDestroyed(r->object);
    r->object = nullptr;
    m_queue.KillTimersOf(hwnd);
    m_queue.DropFor(hwnd);
    if (m_focus == hwnd)
        m_focus = nullptr;
    if (m_capture == hwnd)
        m_capture = nullptr;
    if (m_active == hwnd)
        m_active = nullptr;
    if (m_lastClick.hwnd == hwnd)
        m_lastClick.valid = false;
    // Any window may remember this one as its last focus, so all records are searched; otherwise a
    // later activation could work with a dead handle.
    for (auto& [key, other] : m_windows) {
        (void)key;
        if (other->lastFocus == hwnd)
            other->lastFocus = nullptr;
    }
    if (!r->IsChild() && r->native)
        m_backend.DestroyNativeWindow(r->native);
    Unlink(hwnd);
    // The record (and any temporary wrapper object) goes last, after nothing refers to it.
    auto node = m_windows.extract(reinterpret_cast<std::uintptr_t>(hwnd));
}

// The owner comes first if it is shown and enabled, so closing a dialog returns to the window
// behind it provided that window was enabled again beforehand. Otherwise the topmost usable window
// is taken, or none.
void WindowManager::ActivateSomethingElse(HWND leaving) {
    const WindowRecord* r = Find(leaving);
    HWND next = nullptr;
    if (r && r->owner && IsShown(r->owner) && IsEnabledChain(r->owner))
        next = r->owner;
    if (!next) {
        for (HWND t : m_topLevels) {
            const WindowRecord* tr = Find(t);
            if (t != leaving && tr && !tr->destroying && IsShown(t) && IsEnabledChain(t)) {
                next = t;
                break;
            }
        }
    }
    if (next) {
        SetActive(next);
    } else {
        SetActive(nullptr);
    }
}

// Calls the window procedure directly, past the queue, and returns its result. A missing window
// gives 0, the same as a handler that answers 0.
LRESULT WindowManager::Send(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRecord* r = Find(hwnd);
    if (!r || !r->proc)
        return 0;
    return r->proc(hwnd, message, wParam, lParam);
}

bool WindowManager::Post(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // A null handle is accepted and queues a message that belongs to no window; only a handle
    // without a record is refused.
    if (hwnd && !Find(hwnd))
        return false;
    MSG msg;
    msg.hwnd = hwnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    // Time and cursor position are those of posting, not of retrieval.
    msg.time = static_cast<DWORD>(Clock::TickMs());
    const CPoint cursor = m_backend.CursorPos();
    msg.pt = cursor;
    m_queue.Post(msg);
    return true;
}

}  // namespace vantrell

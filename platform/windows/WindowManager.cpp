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

WindowManager* g_current = nullptr;
std::unique_ptr<WindowManager> g_installed;

std::string ClassKey(LPCTSTR name) {
    std::string key = name ? name : "";
    for (char& c : key)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return key;
}

// Frame widths the default frame painter draws; the client area is what remains.
CRect FrameInsets(DWORD style, DWORD exStyle) {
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
    const int caption = (style & WS_CAPTION) == WS_CAPTION ? 18 : 0;
    return CRect(edge, edge + caption, edge, edge);
}

std::map<std::string, std::unique_ptr<WindowClass>>& Classes() {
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
    r.style = style & ~WS_VISIBLE;
    r.exStyle = cs.dwExStyle;
    r.proc = cls->proc;
    r.extra.assign(static_cast<std::size_t>((cls->wndExtraBytes + 7) / 8), 0);
    r.rect = CRect(cs.x, cs.y, cs.x + std::max(0, cs.cx), cs.y + std::max(0, cs.cy));
    if (child) {
        r.parent = cs.hwndParent;
        r.id = cs.hMenu;
    } else {
        r.owner = TopLevelOf(cs.hwndParent);
    }
    ComputeClientArea(r);
    ResizeSurface(r);
    m_windows.emplace(reinterpret_cast<std::uintptr_t>(h), std::move(rec));

    if (child) {
        // New children go to the bottom: the first created is first in tab and z order.
        Find(r.parent)->children.push_back(h);
    } else {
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
    if (!Send(h, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
        Destroy(h);
        return nullptr;
    }
    if (!Find(h))
        return nullptr;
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

bool WindowManager::Destroy(HWND hwnd) {
    WindowRecord* r = Find(hwnd);
    if (!r || r->destroying)
        return false;

    // Owned top-level windows go first, completely.
    for (bool again = true; again;) {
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
    r->destroying = true;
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
        m_focus = nullptr;
        Send(old, WM_KILLFOCUS, 0, 0);
    }
    if (m_active == hwnd)
        ActivateSomethingElse(hwnd);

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
            cr->destroying = true;
            SendDestroyMessages(c);
        }
    }
}

void WindowManager::DestroyTree(HWND hwnd) {
    WindowRecord* r = Find(hwnd);
    if (!r)
        return;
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

CPoint WindowManager::ClientOriginOnScreen(HWND hwnd) const {
    CPoint p;
    for (const WindowRecord* r = Find(hwnd); r; r = r->IsChild() ? Find(r->parent) : nullptr)
        p += r->rect.TopLeft() + r->clientInWindow.TopLeft();
    return p;
}

CRect WindowManager::WindowRectOnScreen(HWND hwnd) const {
    const WindowRecord* r = Find(hwnd);
    if (!r)
        return CRect();
    CRect rc = r->rect;
    if (r->IsChild())
        rc.OffsetRect(ClientOriginOnScreen(r->parent));
    return rc;
}

void WindowManager::RaiseTopLevel(HWND hwnd) {
    WindowRecord* r = Find(hwnd);
    if (!r || r->IsChild())
        return;
    std::erase(m_topLevels, hwnd);
    // Topmost windows stay above the others; owned windows stay above their owner.
    auto pos = m_topLevels.begin();
    if (!(r->exStyle & WS_EX_TOPMOST)) {
        while (pos != m_topLevels.end()) {
            const WindowRecord* o = Find(*pos);
            if (!o || !(o->exStyle & WS_EX_TOPMOST))
                break;
            ++pos;
        }
    }
    m_topLevels.insert(pos, hwnd);
    // Windows it owns come along above it.
    std::vector<HWND> owned;
    for (HWND t : m_topLevels) {
        const WindowRecord* o = Find(t);
        if (o && o->owner == hwnd)
            owned.push_back(t);
    }
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) {
        std::erase(m_topLevels, *it);
        const auto at = std::find(m_topLevels.begin(), m_topLevels.end(), hwnd);
        m_topLevels.insert(at, *it);
    }
    // The display stacks as we do: this window and everything that stays above it, bottom up.
    const auto at = std::find(m_topLevels.begin(), m_topLevels.end(), hwnd);
    for (auto it = std::make_reverse_iterator(at + 1); it != m_topLevels.rend(); ++it)
        if (const WindowRecord* o = Find(*it))
            m_backend.RaiseNativeWindow(o->native);
}

bool WindowManager::SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy,
                                 UINT flags) {
    WindowRecord* r = Find(hwnd);
    if (!r)
        return false;
    const CRect oldRect = r->rect;
    CRect rc = r->rect;
    if (!(flags & SWP_NOMOVE))
        rc = CRect(CPoint(x, y), rc.Size());
    if (!(flags & SWP_NOSIZE))
        rc = CRect(rc.TopLeft(), CSize(std::max(0, cx), std::max(0, cy)));
    const bool moved = rc.TopLeft() != oldRect.TopLeft();
    const bool sized = rc.Size() != oldRect.Size();
    r->rect = rc;

    if (!(flags & SWP_NOZORDER)) {
        if (r->IsChild()) {
            if (WindowRecord* p = Find(r->parent)) {
                auto& sib = p->children;
                std::erase(sib, hwnd);
                if (insertAfter == HWND_BOTTOM) {
                    sib.push_back(hwnd);
                } else if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST ||
                           insertAfter == HWND_NOTOPMOST) {
                    sib.insert(sib.begin(), hwnd);
                } else {
                    auto at = std::find(sib.begin(), sib.end(), insertAfter);
                    sib.insert(at == sib.end() ? sib.begin() : at + 1, hwnd);
                }
            }
        } else {
            if (insertAfter == HWND_TOPMOST)
                r->exStyle |= WS_EX_TOPMOST;
            if (insertAfter == HWND_NOTOPMOST)
                r->exStyle &= ~WS_EX_TOPMOST;
            if (insertAfter == HWND_BOTTOM) {
                std::erase(m_topLevels, hwnd);
                m_topLevels.push_back(hwnd);
            } else {
                RaiseTopLevel(hwnd);
            }
        }
    }
    if (sized) {
        ComputeClientArea(*r);
        ResizeSurface(*r);
        r->invalid = CRect(0, 0, r->clientInWindow.Width(), r->clientInWindow.Height());
        r->erasePending = true;
        r->frameDirty = true;
    }
    if (moved || sized) {
        if (r->IsChild()) {
            MarkParentArea(r->parent, oldRect);
            MarkParentArea(r->parent, rc);
        } else {
            m_backend.SetNativeWindowRect(r->native, rc);
            MarkComposeDirty(hwnd, CRect(0, 0, rc.Width(), rc.Height()));
        }
    } else if (!(flags & SWP_NOZORDER) && r->IsChild()) {
        MarkParentArea(r->parent, rc);
    }

    if (flags & SWP_SHOWWINDOW)
        Show(hwnd, (flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
    if (flags & SWP_HIDEWINDOW)
        Show(hwnd, SW_HIDE);
    if (!(r = Find(hwnd)))
        return true;
    if (!(flags & SWP_NOACTIVATE) && !r->IsChild() && IsShown(hwnd) && m_active != hwnd &&
        !(flags & SWP_SHOWWINDOW) && IsEnabledChain(hwnd) && !(flags & SWP_NOZORDER))
        SetActive(hwnd);

    if (moved) {
        if (!(r = Find(hwnd)))
            return true;
        const CPoint clientPos = r->rect.TopLeft() + r->clientInWindow.TopLeft();
        Send(hwnd, WM_MOVE, 0,
             MAKELPARAM(static_cast<WORD>(clientPos.x & 0xFFFF),
                        static_cast<WORD>(clientPos.y & 0xFFFF)));
    }
    if (sized) {
        if (!(r = Find(hwnd)))
            return true;
        Send(hwnd, WM_SIZE, SIZE_RESTORED,
             MAKELPARAM(static_cast<WORD>(r->clientInWindow.Width()),
                        static_cast<WORD>(r->clientInWindow.Height())));
    }
    return true;
}

bool WindowManager::Show(HWND hwnd, int cmd) {
    WindowRecord* r = Find(hwnd);
    if (!r)
        return false;
    const bool wasVisible = r->IsVisibleFlag();
    if (cmd == SW_HIDE) {
        if (!wasVisible)
            return false;
        Send(hwnd, WM_SHOWWINDOW, FALSE, 0);
        if (!(r = Find(hwnd)))
            return true;
        r->style &= ~WS_VISIBLE;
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
        if (r->IsChild()) {
            MarkParentArea(r->parent, r->rect);
            if (m_focus && inSubtree(m_focus))
                SetFocus(nullptr);
        } else {
            m_backend.ShowNativeWindow(r->native, false);
            if (m_active == hwnd)
                ActivateSomethingElse(hwnd);
        }
        return true;
    }
    r->minimized = cmd == SW_MINIMIZE || cmd == SW_SHOWMINIMIZED || cmd == SW_SHOWMINNOACTIVE;
    if (!wasVisible) {
        Send(hwnd, WM_SHOWWINDOW, TRUE, 0);
        if (!(r = Find(hwnd)))
            return false;
        r->style |= WS_VISIBLE;
        r->invalid = CRect(0, 0, r->clientInWindow.Width(), r->clientInWindow.Height());
        r->erasePending = true;
        r->frameDirty = true;
        if (r->IsChild()) {
            MarkParentArea(r->parent, r->rect);
        } else {
            MarkComposeDirty(hwnd, CRect(0, 0, r->rect.Width(), r->rect.Height()));
            m_backend.ShowNativeWindow(r->native, true);
        }
    }
    const bool activate = cmd != SW_SHOWNA && cmd != SW_SHOWNOACTIVATE &&
                          cmd != SW_SHOWMINNOACTIVE && cmd != SW_MINIMIZE;
    if (!r->IsChild() && activate && IsEnabledChain(hwnd)) {
        RaiseTopLevel(hwnd);
        if (m_active != hwnd)
            SetActive(hwnd);
    } else if (!r->IsChild() && !wasVisible) {
        RaiseTopLevel(hwnd);
    }
    return wasVisible;
}

void WindowManager::SetStyle(HWND hwnd, DWORD style) {
    WindowRecord* r = Find(hwnd);
    if (!r)
        return;
    // Visibility and the child bit change only through their own operations.
    const DWORD keep = WS_VISIBLE | WS_CHILD;
    r->style = (style & ~keep) | (r->style & keep);
    ComputeClientArea(*r);
    r->frameDirty = true;
}

void WindowManager::SetExStyle(HWND hwnd, DWORD exStyle) {
    WindowRecord* r = Find(hwnd);
    if (!r)
        return;
    r->exStyle = exStyle;
    ComputeClientArea(*r);
    r->frameDirty = true;
}

HWND WindowManager::DeepestChildAt(HWND parent, CPoint screen, bool skipDisabled) const {
    const WindowRecord* p = Find(parent);
    if (!p)
        return nullptr;
    const CPoint origin = ClientOriginOnScreen(parent);
    const CRect client(origin, p->clientInWindow.Size());
    if (!client.PtInRect(screen))
        return parent;
    const CPoint local = screen - origin;
    for (HWND c : p->children) {
        const WindowRecord* cr = Find(c);
        if (!cr || !cr->IsVisibleFlag() || !cr->rect.PtInRect(local))
            continue;
        if (skipDisabled && !cr->IsEnabledFlag())
            return parent;
        return DeepestChildAt(c, screen, skipDisabled);
    }
    return parent;
}

HWND WindowManager::WindowFromScreenPoint(CPoint screen) const {
    for (HWND t : m_topLevels) {
        const WindowRecord* r = Find(t);
        if (r && r->IsVisibleFlag() && r->rect.PtInRect(screen))
            return DeepestChildAt(t, screen, true);
    }
    return nullptr;
}

LRESULT WindowManager::Send(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRecord* r = Find(hwnd);
    if (!r || !r->proc)
        return 0;
    return r->proc(hwnd, message, wParam, lParam);
}

bool WindowManager::Post(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (hwnd && !Find(hwnd))
        return false;
    MSG msg;
    msg.hwnd = hwnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = static_cast<DWORD>(Clock::TickMs());
    const CPoint cursor = m_backend.CursorPos();
    msg.pt = cursor;
    m_queue.Post(msg);
    return true;
}

}  // namespace vantrell

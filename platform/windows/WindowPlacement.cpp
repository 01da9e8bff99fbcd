// Where windows are: geometry, z-order and visibility.

#include <algorithm>

#include "platform/windows/WinApi.h"
#include "platform/windows/WindowManager.h"

namespace vantrell {

// A child's rect is relative to its parent's client area and a top-level rect is in screen
// coordinates, so adding up the chain gives the screen position. A child at 10,20 with client
// offset 1,1, in a window at 100,100 with client offset 4,24, yields 115,145. Owned popups end the
// walk, since their rect is already on the screen.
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
    // Taken out first, so that the window does not count itself while its new place is sought.
    std::erase(m_topLevels, hwnd);
    // Topmost windows stay above the others; owned windows stay above their owner.
    auto pos = m_topLevels.begin();
    // A window that is not topmost goes just below the last topmost one: raising B in T1, T2, A, B
    // gives T1, T2, B, A. A topmost window goes to the very front.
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
    // Collected before anything moves, because the next loop changes the list being walked here.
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
    // The reverse iterator made from at + 1 refers to hwnd itself, so hwnd is raised first and the
    // frontmost window last, which leaves that one on top of the display.
    for (auto it = std::make_reverse_iterator(at + 1); it != m_topLevels.rend(); ++it)
        if (const WindowRecord* o = Find(*it))
            m_backend.RaiseNativeWindow(o->native);
}

// Geometry and z-order are stored first, then surfaces and dirty areas are updated, and only then
// come showing, activation, WM_MOVE and WM_SIZE. Handlers thus see the finished state. Since they
// may destroy the window, the record is looked up again before each later use.
bool WindowManager::SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy,
                                 UINT flags) {
    WindowRecord* r = Find(hwnd);
    if (!r)
        return false;
    const CRect oldRect = r->rect;
    CRect rc = r->rect;
    if (!(flags & SWP_NOMOVE))
        rc = CRect(CPoint(x, y), rc.Size());
    // Negative sizes are taken as zero.
    if (!(flags & SWP_NOSIZE))
        rc = CRect(rc.TopLeft(), CSize(std::max(0, cx), std::max(0, cy)));
    const bool moved = rc.TopLeft() != oldRect.TopLeft();
    // Remembered before the frame is measured again: a window that keeps its outer size but loses
    // its border has a larger client area and must go through the resize path.
    const CSize oldClient = r->clientInWindow.Size();
    if (flags & SWP_FRAMECHANGED)
        ComputeClientArea(*r);
    // A frame change that moves the client edges counts as a new client size.
    const bool sized = rc.Size() != oldRect.Size() || r->clientInWindow.Size() != oldClient;
    r->rect = rc;

    if (!(flags & SWP_NOZORDER)) {
        // Children are ordered in their parent's list, topmost first, so "after" a sibling means
        // directly below it: moving C after A in A, B, C gives A, C, B. If insertAfter is not a
        // sibling, the window goes to the top.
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
            // The topmost bit has to be settled before RaiseTopLevel, which reads it to choose the
            // position.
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
        // Measured again because the rect has changed since. The invalid area below is taken from
        // the result, so this has to come first.
        ComputeClientArea(*r);
        ResizeSurface(*r);
        r->invalid = CRect(0, 0, r->clientInWindow.Width(), r->clientInWindow.Height());
        r->erasePending = true;
        r->frameDirty = true;
    }
    if (moved || sized) {
        // A moved child needs no repaint, as its surface is kept. The parent is composed again at
        // the old place, now uncovered, and at the new one.
        if (r->IsChild()) {
            MarkParentArea(r->parent, oldRect);
            MarkParentArea(r->parent, rc);
        } else {
            m_backend.SetNativeWindowRect(r->native, rc);
            MarkComposeDirty(hwnd, CRect(0, 0, rc.Width(), rc.Height()));
        }
    } else if (!(flags & SWP_NOZORDER) && r->IsChild()) {
        // A child that changed only its z-order may now show or hide parts of its siblings, so its
        // area is composed again.
        MarkParentArea(r->parent, rc);
    }

    if (flags & SWP_SHOWWINDOW)
        Show(hwnd, (flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
    if (flags & SWP_HIDEWINDOW)
        Show(hwnd, SW_HIDE);
    if (!(r = Find(hwnd)))
        return true;
    // With SWP_SHOWWINDOW the activation was already decided by Show. Otherwise a call that leaves
    // the z-order alone does not activate either.
    if (!(flags & SWP_NOACTIVATE) && !r->IsChild() && IsShown(hwnd) && m_active != hwnd &&
        !(flags & SWP_SHOWWINDOW) && IsEnabledChain(hwnd) && !(flags & SWP_NOZORDER))
        SetActive(hwnd);

    if (moved) {
        if (!(r = Find(hwnd)))
            return true;
        // WM_MOVE reports the corner of the client area, not of the window. Each coordinate is cut
        // to 16 bits, so -8 travels as 0xFFF8 and has to be read back as a signed value.
        const CPoint clientPos = r->rect.TopLeft() + r->clientInWindow.TopLeft();
        Send(hwnd, WM_MOVE, 0,
             MAKELPARAM(static_cast<WORD>(clientPos.x & 0xFFFF),
                        static_cast<WORD>(clientPos.y & 0xFFFF)));
    }
    if (sized) {
        if (!(r = Find(hwnd)))
            return true;
        // The size is read now, not when the call began, so if a WM_MOVE handler resized the
        // window this message carries the current size.
        Send(hwnd, WM_SIZE, SIZE_RESTORED,
             MAKELPARAM(static_cast<WORD>(r->clientInWindow.Width()),
                        static_cast<WORD>(r->clientInWindow.Height())));
    }
    return true;
}

// Returns whether the window was visible before the call, not whether the call succeeded.
bool WindowManager::Show(HWND hwnd, int cmd) {
    WindowRecord* r = Find(hwnd);
    if (!r)
        return false;
    const bool wasVisible = r->IsVisibleFlag();
    if (cmd == SW_HIDE) {
        if (!wasVisible)
            return false;
        // Sent while the visible bit is still set; showing likewise sends its message before
        // setting the bit.
        Send(hwnd, WM_SHOWWINDOW, FALSE, 0);
        if (!(r = Find(hwnd)))
            return true;
        r->style &= ~WS_VISIBLE;
        // The walk stops at the first window that is not a child. GetParent returns the owner of a
        // popup, and without this check focus in an owned popup would count as focus inside hwnd.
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
    // Set on every showing command, so a plain SW_SHOW also clears the minimized state.
    r->minimized = cmd == SW_MINIMIZE || cmd == SW_SHOWMINIMIZED || cmd == SW_SHOWMINNOACTIVE;
    if (!wasVisible) {
        Send(hwnd, WM_SHOWWINDOW, TRUE, 0);
        if (!(r = Find(hwnd)))
            return false;
        r->style |= WS_VISIBLE;
        // Everything is repainted on appearing, frame included.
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
    // An active window is still raised, but not activated a second time.
    if (!r->IsChild() && activate && IsEnabledChain(hwnd)) {
        RaiseTopLevel(hwnd);
        if (m_active != hwnd)
            SetActive(hwnd);
    } else if (!r->IsChild() && !wasVisible) {
        // Shown without activation, the window still comes to the front, but only when it was
        // hidden before. Repeating SW_SHOWNA does not restack it.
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
    // Callers may pass any value for the two kept bits: leaving out WS_VISIBLE does not hide the
    // window, and adding it does not show it.
    r->style = (style & ~keep) | (r->style & keep);
    // As on the platform, the frame is measured again only with SWP_FRAMECHANGED.
    r->frameDirty = true;
}

void WindowManager::SetExStyle(HWND hwnd, DWORD exStyle) {
    WindowRecord* r = Find(hwnd);
    if (!r)
        return;
    // Changing WS_EX_TOPMOST here does not restack anything; it takes effect when the window is
    // next raised.
    r->exStyle = exStyle;
    r->frameDirty = true;
}

HWND WindowManager::DeepestChildAt(HWND parent, CPoint screen, bool skipDisabled) const {
    const WindowRecord* p = Find(parent);
    if (!p)
        return nullptr;
    const CPoint origin = ClientOriginOnScreen(parent);
    const CRect client(origin, p->clientInWindow.Size());
    // A point on the frame belongs to the window itself, and its children are not searched.
    if (!client.PtInRect(screen))
        return parent;
    const CPoint local = screen - origin;
    // Children are stored topmost first, so the first hit decides and siblings beneath it are not
    // tried, not even when it is disabled.
    for (HWND c : p->children) {
        const WindowRecord* cr = Find(c);
        if (!cr || !cr->IsVisibleFlag() || !cr->rect.PtInRect(local))
            continue;
        // The parent receives what falls on a disabled child.
        if (skipDisabled && !cr->IsEnabledFlag())
            return parent;
        return DeepestChildAt(c, screen, skipDisabled);
    }
    return parent;
}

HWND WindowManager::WindowFromScreenPoint(CPoint screen) const {
    for (HWND t : m_topLevels) {
        const WindowRecord* r = Find(t);
        // A top-level rect is in screen coordinates and can be tested directly. Only children are
        // checked for being disabled, so a disabled top-level window can still be returned.
        if (r && r->IsVisibleFlag() && r->rect.PtInRect(screen))
            return DeepestChildAt(t, screen, true);
    }
    return nullptr;
}

}  // namespace vantrell

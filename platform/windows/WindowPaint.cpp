// Invalid areas, the paint protocol and the composition of a top-level window's image.

#include <algorithm>

#include "platform/drawing/DeviceContext.h"
#include "platform/windows/WinApi.h"
#include "platform/windows/WindowManager.h"

namespace vantrell {

namespace {
// The client area in the window's own client coordinates, so its corner is 0,0 whatever the frame
// measures.
CRect ClientBounds(const WindowRecord& r) {
    return CRect(0, 0, r.clientInWindow.Width(), r.clientInWindow.Height());
}
}  // namespace

// Keeps the invalid area in client coordinates and clipped to the client area, then hands the
// covered part down to each child when asked. The recursive call clips again, so a part that
// reaches over a child's frame does no harm: a child at (20,30,80,90) with its client at 2,2 gets
// (-2,-2,58,58) from a fully invalid parent, and its own bounds cut off the negative edge.
void WindowManager::Invalidate(HWND hwnd, const RECT* clientRect, bool erase, bool children) {
    WindowRecord* r = Find(hwnd);
    if (!r)
        return;
    const CRect bounds = ClientBounds(*r);
    const CRect area = clientRect ? (CRect(*clientRect) & bounds) : bounds;
    if (area.IsRectEmpty())
        return;
    // One bounding rectangle is kept, not a region: (0,0,10,10) joined with (90,90,100,100)
    // invalidates all of (0,0,100,100).
    r->invalid |= area;
    // The erase request is only ever added here. A later call without erase must not cancel one
    // that is still waiting for its paint.
    if (erase)
        r->erasePending = true;
    if (!children)
        return;
    const std::vector<HWND> kids = r->children;
    for (HWND c : kids) {
        const WindowRecord* cr = Find(c);
        if (!cr)
            continue;
        CRect part = area & cr->rect;
        if (part.IsRectEmpty())
            continue;
        // From the parent's client area to the child's.
        part.OffsetRect(-cr->rect.left - cr->clientInWindow.left,
                        -cr->rect.top - cr->clientInWindow.top);
        Invalidate(c, &part, erase, true);
    }
}

// Affects this window alone; children keep their invalid areas. A null rectangle validates
// everything.
void WindowManager::Validate(HWND hwnd, const RECT* clientRect) {
    WindowRecord* r = Find(hwnd);
    if (!r)
        return;
    if (!clientRect) {
        r->invalid.SetRectEmpty();
        r->erasePending = false;
        return;
    }
    // Rectangles only: the invalid area shrinks when the validated part covers a whole side.
    const CRect v(*clientRect);
    // With (0,0,100,100) invalid, validating (0,0,100,40) spans the full width and leaves
    // (0,40,100,100). Validating (20,20,60,60) spans no side and changes nothing, so too much may
    // be repainted but never too little.
    CRect& inv = r->invalid;
    if (v.left <= inv.left && v.right >= inv.right) {
        // The min and max clamps stop an edge from passing the opposite one, so a validated part
        // larger than the invalid area leaves it empty rather than inverted.
        if (v.top <= inv.top && v.bottom > inv.top)
            inv.top = std::min(inv.bottom, v.bottom);
        if (v.bottom >= inv.bottom && v.top < inv.bottom)
            inv.bottom = std::max(inv.top, v.top);
    }
    if (v.top <= inv.top && v.bottom >= inv.bottom) {
        if (v.left <= inv.left && v.right > inv.left)
            inv.left = std::min(inv.right, v.right);
        if (v.right >= inv.right && v.left < inv.right)
            inv.right = std::max(inv.left, v.left);
    }
    // With nothing left to paint, the erase request goes too. A dirty frame stays pending, so the
    // window may still need a paint.
    if (inv.IsRectEmpty()) {
        inv.SetRectEmpty();
        r->erasePending = false;
    }
}

bool WindowManager::NeedsPaint(HWND hwnd) const {
    const WindowRecord* r = Find(hwnd);
    // A dirty frame is enough by itself, so WM_PAINT can arrive with an empty invalid area;
    // BeginPaint then returns an empty rectangle.
    return r && r->createdFully && IsShown(hwnd) && (!r->invalid.IsRectEmpty() || r->frameDirty);
}

// Depth-first search that drops a hidden window together with its whole subtree. The filter limits
// which window may be returned, not where the search goes, so a filtered child is still found
// below parents that do not match.
HWND WindowManager::FindNeedingPaintIn(HWND hwnd, const MessageFilter& filter) const {
    const WindowRecord* r = Find(hwnd);
    if (!r || !r->IsVisibleFlag())
        return nullptr;
    if ((!filter.hwnd || filter.hwnd == hwnd) && NeedsPaint(hwnd))
        return hwnd;
    // Parents paint before their children; children below paint before those above.
    for (auto it = r->children.rbegin(); it != r->children.rend(); ++it)
        if (const HWND h = FindNeedingPaintIn(*it, filter))
            return h;
    return nullptr;
}

// The frontmost top-level window is searched first, with its whole tree, before any window behind
// it.
HWND WindowManager::FindWindowNeedingPaint(const MessageFilter& filter) const {
    for (HWND t : m_topLevels)
        if (const HWND h = FindNeedingPaintIn(t, filter))
            return h;
    return nullptr;
}

void WindowManager::UpdateNow(HWND hwnd, bool children) {
    if (NeedsPaint(hwnd)) {
        // BeginPaint empties the invalid area, so finding the same area after WM_PAINT means that
        // it was not called. If only the frame was dirty, both values are empty and the reset
        // below is harmless.
        const CRect before = Find(hwnd)->invalid;
        Send(hwnd, WM_PAINT, 0, 0);
        // A paint handler that never began painting would be asked again forever.
        if (WindowRecord* r = Find(hwnd); r && r->invalid == before) {
            r->invalid.SetRectEmpty();
            r->erasePending = false;
            r->frameDirty = false;
        }
    }
    if (children) {
        // Looked up again because the paint handler may have destroyed the window.
        const WindowRecord* r = Find(hwnd);
        if (!r)
            return;
        // A copy, since the children's paint handlers may create or destroy siblings during the
        // loop. A handle that has died meanwhile is simply not found.
        const std::vector<HWND> kids = r->children;
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            UpdateNow(*it, true);
    }
    PresentPending();
}

CRect WindowManager::BeginPaint(HWND hwnd, bool& erase) {
    erase = false;
    WindowRecord* r = Find(hwnd);
    if (!r)
        return CRect();
    // Area and erase request are taken and cleared before any message goes out. Whatever the
    // handlers below invalidate is then collected for the next paint instead of being wiped by
    // this one.
    const CRect area = r->invalid & ClientBounds(*r);
    const bool wantErase = r->erasePending;
    r->invalid.SetRectEmpty();
    r->erasePending = false;
    if (r->frameDirty) {
        r->frameDirty = false;
        // A wParam of 1 stands for the whole frame rather than an update region. The handler may
        // destroy the window, hence the new lookup after it.
        Send(hwnd, WM_NCPAINT, 1, 0);
        if (!(r = Find(hwnd)))
            return CRect();
    }
    if (wantErase && !area.IsRectEmpty()) {
        const PaintTarget t = PaintTargetFor(hwnd, area);
        // The erase context is clipped to the area being painted and lives only for this one
        // message; handlers must not keep the handle.
        const HDC dc = RegisterDC(std::make_unique<DeviceContext>(t.surface, t.origin, t.clip));
        const LRESULT erased = Send(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
        DestroyDC(dc);
        // Not erased by anyone: the paint handler is told to erase itself.
        erase = erased == 0;
    }
    return area;
}

// The invalid area was already emptied by BeginPaint, so all that remains is to compose and show
// what was drawn.
void WindowManager::EndPaint(HWND hwnd, const CRect& painted) {
    SurfaceChanged(hwnd, painted);
    PresentPending();
}

// Turns a client clip into surface coordinates. With the client at (4,24,204,174) in the window, a
// clip of (10,10,50,50) becomes (14,34,54,74). The result points into the window record, so it
// must not outlive the window.
PaintTarget WindowManager::PaintTargetFor(HWND hwnd, const CRect& clientClip) {
    WindowRecord* r = Find(hwnd);
    if (!r)
        return PaintTarget{};
    PaintTarget t;
    t.surface = &r->surface;
    t.origin = r->clientInWindow.TopLeft();
    CRect clip = clientClip & ClientBounds(*r);
    clip.OffsetRect(t.origin);
    t.clip = clip;
    return t;
}

// Origin 0,0 and the full surface as clip let the caller draw on the frame, which PaintTargetFor
// cuts off.
PaintTarget WindowManager::WindowTargetFor(HWND hwnd) {
    WindowRecord* r = Find(hwnd);
    if (!r)
        return PaintTarget{};
    return PaintTarget{&r->surface, CPoint(0, 0), r->surface.Bounds()};
}

void WindowManager::SurfaceChanged(HWND hwnd, const CRect& clientRect) {
    const WindowRecord* r = Find(hwnd);
    if (!r)
        return;
    CRect rc = clientRect;
    rc.OffsetRect(r->clientInWindow.TopLeft());
    MarkComposeDirty(hwnd, rc);
}

// Carries the rectangle up to the top-level window, clipping at each level to the window and to
// its parent's client area. Damage of (40,40,80,80) in a 50 by 50 child at 10,10 shrinks to
// (40,40,50,50), is (50,50,60,60) in the parent's client area, and is then moved by the parent's
// client offset.
void WindowManager::MarkComposeDirty(HWND hwnd, const CRect& windowRect) {
    CRect rc = windowRect;
    const WindowRecord* r = Find(hwnd);
    while (r && r->IsChild()) {
        rc &= CRect(0, 0, r->rect.Width(), r->rect.Height());
        rc.OffsetRect(r->rect.TopLeft());
        const WindowRecord* p = Find(r->parent);
        if (!p)
            return;
        rc &= CRect(0, 0, p->clientInWindow.Width(), p->clientInWindow.Height());
        rc.OffsetRect(p->clientInWindow.TopLeft());
        r = p;
    }
    if (!r)
        return;
    WindowRecord* top = Find(r->handle);
    rc &= CRect(0, 0, top->rect.Width(), top->rect.Height());
    // Only collected here; PresentPending does the drawing, so several changes cost one
    // composition.
    if (!rc.IsRectEmpty())
        top->composeDirty |= rc;
}

void WindowManager::MarkParentArea(HWND parent, const CRect& clientRect) {
    const WindowRecord* p = Find(parent);
    if (!p)
        return;
    CRect rc = clientRect;
    rc.OffsetRect(p->clientInWindow.TopLeft());
    MarkComposeDirty(parent, rc);
}

void WindowManager::ComposeChildren(const WindowRecord& parent, CPoint parentOrigin,
                                    const CRect& clip, PixelBuffer& out) {
    // Bottom of the z-order first, so that the top child ends up visible.
    for (auto it = parent.children.rbegin(); it != parent.children.rend(); ++it) {
        const WindowRecord* c = Find(*it);
        if (!c || !c->IsVisibleFlag())
            continue;
        CRect placed = c->rect;
        placed.OffsetRect(parentOrigin);
        const CRect area = placed & clip;
        if (area.IsRectEmpty())
            continue;
        // The area lies inside the placed rectangle, so row and column offsets cannot be negative.
        // The child's surface must be at least as large as its rect, or these reads run past it.
        for (int y = area.top; y < area.bottom; ++y) {
            const std::uint32_t* src = c->surface.Row(y - placed.top) + (area.left - placed.left);
            std::copy_n(src, area.Width(), out.Row(y) + area.left);
        }
        // Grandchildren are clipped to the client area of their parent, which keeps them off its
        // frame.
        CRect clientArea = c->clientInWindow;
        clientArea.OffsetRect(placed.TopLeft());
        ComposeChildren(*c, clientArea.TopLeft(), area & clientArea, out);
    }
}

void WindowManager::Compose(WindowRecord& top, const CRect& dirty) {
    // Clipped to both buffers, because they are read and written by raw rows without further
    // checks.
    const CRect area = dirty & top.surface.Bounds() & top.composed.Bounds();
    if (area.IsRectEmpty())
        return;
    for (int y = area.top; y < area.bottom; ++y)
        std::copy_n(top.surface.Row(y) + area.left, area.Width(), top.composed.Row(y) + area.left);
    ComposeChildren(top, top.clientInWindow.TopLeft(), area & top.clientInWindow, top.composed);
}

void WindowManager::PresentPending() {
    const std::vector<HWND> tops = m_topLevels;
    for (HWND t : tops) {
        WindowRecord* r = Find(t);
        if (!r || r->composeDirty.IsRectEmpty())
            continue;
        const CRect dirty = r->composeDirty;
        // Cleared before the visibility test, so a hidden window's damage is dropped. Nothing is
        // lost, as Show marks the whole window again when it reappears.
        r->composeDirty.SetRectEmpty();
        if (!r->IsVisibleFlag())
            continue;
        Compose(*r, dirty);
        m_backend.Present(r->native, r->composed, dirty);
    }
}

}  // namespace vantrell

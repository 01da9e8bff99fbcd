/*
 * Implements the drawing class on top of DeviceContext. Most methods look up the handle, return a
 * failure value or do nothing when it is unknown, convert logical coordinates to surface ones and
 * let the DeviceContext paint within its clip. Colours, origins, position and clip live in the
 * DeviceContext's current State, not in this class, so wrappers of one handle see the same values.
 * Output goes to m_hDC, while colour queries and text measuring use m_hAttribDC; Attach sets both
 * to the same handle, and setters that find them different update both.
 */
#include "platform/drawing/CDC.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/drawing/DeviceContext.h"
#include "platform/drawing/Gdi.h"
#include "platform/drawing/Icon.h"
#include "platform/drawing/SysColors.h"
#include "platform/drawing/TextLayout.h"

using vantrell::Coord;
using vantrell::DeviceContext;
using vantrell::LookUpDC;
using vantrell::SafeRect;

namespace {

// A null text is empty whatever the count. A negative count means the text runs up to its
// terminating zero, so such a text must have one.
std::string_view TextView(LPCTSTR text, int count) {
    if (text == nullptr)
        return {};
    if (count < 0)
        return std::string_view(text);
    return std::string_view(text, static_cast<std::size_t>(count));
}

}  // namespace

CDC::~CDC() {
    DeleteDC();
}

// Returns the CDC that owns the context if there is one. Otherwise a wrapper is made once and kept
// in the context, so repeated calls give the same pointer; callers must not delete it or keep it
// beyond the context's life.
CDC* CDC::FromHandle(HDC hDC) {
    DeviceContext* dc = LookUpDC(hDC);
    if (dc == nullptr)
        return nullptr;
    if (dc->owner != nullptr)
        return dc->owner;
    if (!dc->tempWrapper) {
        dc->tempWrapper = std::make_unique<CDC>();
        // The handles are set directly instead of through Attach, so that the wrapper does not
        // become the owner.
        dc->tempWrapper->m_hDC = hDC;
        dc->tempWrapper->m_hAttribDC = hDC;
    }
    return dc->tempWrapper.get();
}

// Takes over the context and deletes the one held before. The new handle is checked first, so an
// invalid one leaves this object unchanged.
BOOL CDC::Attach(HDC hDC) {
    DeviceContext* dc = LookUpDC(hDC);
    if (dc == nullptr)
        return FALSE;
    if (m_hDC != nullptr)
        DeleteDC();
    dc->owner = this;
    m_hDC = hDC;
    m_hAttribDC = hDC;
    return TRUE;
}

// Hands the context to the caller, who then has to delete it. The owner link is cleared only if it
// points here, as a temporary wrapper holds a handle it does not own.
HDC CDC::Detach() {
    HDC h = m_hDC;
    if (DeviceContext* dc = LookUpDC(h); dc != nullptr && dc->owner == this)
        dc->owner = nullptr;
    m_hDC = nullptr;
    m_hAttribDC = nullptr;
    return h;
}

BOOL CDC::DeleteDC() {
    if (m_hDC == nullptr) {
        m_hAttribDC = nullptr;
        return FALSE;
    }
    // Detaching first clears both handles and the owner link, so nothing here refers to the
    // context while it is destroyed.
    return ::DeleteDC(Detach());
}

BOOL CDC::CreateCompatibleDC(CDC* pDC) {
    return Attach(::CreateCompatibleDC(pDC != nullptr ? pDC->m_hDC : nullptr));
}

BOOL CDC::AttachSurface(vantrell::PixelBuffer* surface, CPoint surfaceOffset,
                        const CRect& clipInSurface) {
    if (surface == nullptr)
        return FALSE;
    return Attach(vantrell::RegisterDC(
        std::make_unique<DeviceContext>(surface, surfaceOffset, clipInSurface)));
}

int CDC::SaveDC() {
    DeviceContext* dc = LookUpDC(m_hDC);
    return dc != nullptr ? dc->Save() : 0;
}

BOOL CDC::RestoreDC(int savedDC) {
    DeviceContext* dc = LookUpDC(m_hDC);
    return (dc != nullptr && dc->Restore(savedDC)) ? TRUE : FALSE;
}

// ---- Objects ---------------------------------------------------------------------------------

CGdiObject* CDC::SelectObject(CGdiObject* object) {
    // Selects into both contexts when they differ, but returns only the object that m_hDC held
    // before. Callers normally select that one again before the new object is destroyed.
    if (object == nullptr || m_hDC == nullptr)
        return nullptr;
    HGDIOBJ previous = ::SelectObject(m_hDC, object->m_hObject);
    if (m_hAttribDC != nullptr && m_hAttribDC != m_hDC)
        ::SelectObject(m_hAttribDC, object->m_hObject);
    return CGdiObject::FromHandle(previous);
}

CPen* CDC::SelectObject(CPen* pen) {
    // The cast to CGdiObject* picks the general overload; without it this function would call
    // itself forever. The result is null when the previous object's wrapper is not a CPen, and the
    // overloads below work the same way.
    return dynamic_cast<CPen*>(SelectObject(static_cast<CGdiObject*>(pen)));
}
CBrush* CDC::SelectObject(CBrush* brush) {
    return dynamic_cast<CBrush*>(SelectObject(static_cast<CGdiObject*>(brush)));
}
CFont* CDC::SelectObject(CFont* font) {
    return dynamic_cast<CFont*>(SelectObject(static_cast<CGdiObject*>(font)));
}
CBitmap* CDC::SelectObject(CBitmap* bitmap) {
    return dynamic_cast<CBitmap*>(SelectObject(static_cast<CGdiObject*>(bitmap)));
}

CGdiObject* CDC::SelectStockObject(int index) {
    HGDIOBJ stock = ::GetStockObject(index);
    if (stock == nullptr || m_hDC == nullptr)
        return nullptr;
    HGDIOBJ previous = ::SelectObject(m_hDC, stock);
    if (m_hAttribDC != nullptr && m_hAttribDC != m_hDC)
        ::SelectObject(m_hAttribDC, stock);
    return CGdiObject::FromHandle(previous);
}

HGDIOBJ CDC::GetCurrentObject(UINT objectType) const {
    return ::GetCurrentObject(m_hDC, objectType);
}
CPen* CDC::GetCurrentPen() const {
    return CPen::FromHandle(static_cast<HPEN>(GetCurrentObject(OBJ_PEN)));
}
CBrush* CDC::GetCurrentBrush() const {
    return CBrush::FromHandle(static_cast<HBRUSH>(GetCurrentObject(OBJ_BRUSH)));
}
CFont* CDC::GetCurrentFont() const {
    return CFont::FromHandle(static_cast<HFONT>(GetCurrentObject(OBJ_FONT)));
}
CBitmap* CDC::GetCurrentBitmap() const {
    return CBitmap::FromHandle(static_cast<HBITMAP>(GetCurrentObject(OBJ_BITMAP)));
}

// ---- Attributes ------------------------------------------------------------------------------

COLORREF CDC::SetTextColor(COLORREF color) {
    // The attribute context is set first and its old value dropped; the caller gets the old colour
    // of m_hDC. SetBkColor and SetBkMode follow the same pattern.
    if (m_hAttribDC != nullptr && m_hAttribDC != m_hDC)
        ::SetTextColor(m_hAttribDC, color);
    return ::SetTextColor(m_hDC, color);
}
COLORREF CDC::GetTextColor() const {
    // Read from the attribute context, which the setter keeps in step with m_hDC.
    const DeviceContext* dc = LookUpDC(m_hAttribDC);
    return dc != nullptr ? dc->Current().textColor : CLR_INVALID;
}
COLORREF CDC::SetBkColor(COLORREF color) {
    if (m_hAttribDC != nullptr && m_hAttribDC != m_hDC)
        ::SetBkColor(m_hAttribDC, color);
    return ::SetBkColor(m_hDC, color);
}
COLORREF CDC::GetBkColor() const {
    const DeviceContext* dc = LookUpDC(m_hAttribDC);
    return dc != nullptr ? dc->Current().bkColor : CLR_INVALID;
}
int CDC::SetBkMode(int mode) {
    if (m_hAttribDC != nullptr && m_hAttribDC != m_hDC)
        ::SetBkMode(m_hAttribDC, mode);
    return ::SetBkMode(m_hDC, mode);
}
int CDC::GetBkMode() const {
    const DeviceContext* dc = LookUpDC(m_hAttribDC);
    return dc != nullptr ? dc->Current().bkMode : 0;
}
UINT CDC::SetTextAlign(UINT flags) {
    // Unlike the colours, the alignment is kept in m_hDC alone, where ExtTextOut reads it.
    DeviceContext* dc = LookUpDC(m_hDC);
    return dc != nullptr ? std::exchange(dc->Current().textAlign, flags) : 0;
}
UINT CDC::GetTextAlign() const {
    const DeviceContext* dc = LookUpDC(m_hDC);
    return dc != nullptr ? dc->Current().textAlign : 0;
}

// ---- Coordinates -----------------------------------------------------------------------------

CPoint CDC::SetWindowOrg(int x, int y) {
    DeviceContext* dc = LookUpDC(m_hDC);
    // Stores the new origin and returns the old one in one step, so callers can put it back later.
    return dc != nullptr ? std::exchange(dc->Current().windowOrg, CPoint(Coord(x), Coord(y)))
                         : CPoint();
}
CPoint CDC::OffsetWindowOrg(int dx, int dy) {
    const CPoint old = GetWindowOrg();
    // The 0LL makes the sum 64 bits wide, so it cannot overflow int before Coord gets it.
    return SetWindowOrg(Coord(0LL + old.x + dx), Coord(0LL + old.y + dy));
}
CPoint CDC::GetWindowOrg() const {
    const DeviceContext* dc = LookUpDC(m_hDC);
    return dc != nullptr ? dc->Current().windowOrg : CPoint();
}
CPoint CDC::SetViewportOrg(int x, int y) {
    DeviceContext* dc = LookUpDC(m_hDC);
    return dc != nullptr ? std::exchange(dc->Current().viewportOrg, CPoint(Coord(x), Coord(y)))
                         : CPoint();
}
CPoint CDC::OffsetViewportOrg(int dx, int dy) {
    const CPoint old = GetViewportOrg();
    return SetViewportOrg(Coord(0LL + old.x + dx), Coord(0LL + old.y + dy));
}
CPoint CDC::GetViewportOrg() const {
    const DeviceContext* dc = LookUpDC(m_hDC);
    return dc != nullptr ? dc->Current().viewportOrg : CPoint();
}
void CDC::LPtoDP(LPPOINT points, int count) const {
    // There is no scaling, just a shift by viewport origin minus window origin. With a window
    // origin of (0, 100) and a viewport origin of (10, 0) the shift is (10, -100), so logical (5,
    // 130) becomes (15, 30).
    const CPoint d = GetViewportOrg() - GetWindowOrg();
    for (int i = 0; points != nullptr && i < count; ++i) {
        points[i].x += d.x;
        points[i].y += d.y;
    }
}
void CDC::LPtoDP(LPRECT rect) const {
    if (rect == nullptr)
        return;
    CRect r(*rect);
    r.OffsetRect(GetViewportOrg() - GetWindowOrg());
    *rect = r;
}
void CDC::DPtoLP(LPPOINT points, int count) const {
    // The opposite shift to LPtoDP: with the same origins (15, 30) goes back to (5, 130).
    const CPoint d = GetWindowOrg() - GetViewportOrg();
    for (int i = 0; points != nullptr && i < count; ++i) {
        points[i].x += d.x;
        points[i].y += d.y;
    }
}
void CDC::DPtoLP(LPRECT rect) const {
    if (rect == nullptr)
        return;
    CRect r(*rect);
    r.OffsetRect(GetWindowOrg() - GetViewportOrg());
    *rect = r;
}

// ---- Clipping --------------------------------------------------------------------------------

int CDC::GetClipBox(LPRECT rect) const {
    const DeviceContext* dc = LookUpDC(m_hDC);
    if (dc == nullptr) {
        if (rect != nullptr)
            *rect = CRect();
        return ERROR;
    }
    // The clip is held in surface coordinates and is converted back corner by corner. An empty
    // clip is reported as an empty rectangle at the origin instead of being converted.
    const CRect clip = dc->ClipSurface();
    CRect logical;
    if (!clip.IsRectEmpty())
        logical = CRect(dc->FromSurface(clip.TopLeft()), dc->FromSurface(clip.BottomRight()));
    if (rect != nullptr)
        *rect = logical;
    return clip.IsRectEmpty() ? NULLREGION : SIMPLEREGION;
}

int CDC::IntersectClipRect(int left, int top, int right, int bottom) {
    DeviceContext* dc = LookUpDC(m_hDC);
    if (dc == nullptr)
        return ERROR;
    // The clip is stored in surface coordinates, so moving an origin later does not move the clip
    // with it.
    CRect r = dc->ToSurface(SafeRect(CRect(left, top, right, bottom)));
    r.NormalizeRect();
    DeviceContext::State& s = dc->Current();
    // The flag tells "no clip yet" from "clipped to nothing": intersecting the first rectangle
    // with a default, empty extraClip would hide everything. Repeated calls can only make the area
    // smaller.
    s.extraClip = s.hasExtraClip ? (s.extraClip & r) : r;
    s.hasExtraClip = true;
    return dc->ClipSurface().IsRectEmpty() ? NULLREGION : SIMPLEREGION;
}

int CDC::IntersectClipRect(LPCRECT rect) {
    if (rect == nullptr)
        return ERROR;
    return IntersectClipRect(rect->left, rect->top, rect->right, rect->bottom);
}

BOOL CDC::PtVisible(int x, int y) const {
    const DeviceContext* dc = LookUpDC(m_hDC);
    return (dc != nullptr && dc->ClipSurface().PtInRect(dc->ToSurface(Coord(x), Coord(y)))) ? TRUE
                                                                                            : FALSE;
}

BOOL CDC::RectVisible(LPCRECT rect) const {
    const DeviceContext* dc = LookUpDC(m_hDC);
    if (dc == nullptr || rect == nullptr)
        return FALSE;
    CRect r = dc->ToSurface(SafeRect(*rect));
    // Put in order first, because a rectangle given with swapped corners would otherwise count as
    // empty and never be visible.
    r.NormalizeRect();
    return (r & dc->ClipSurface()).IsRectEmpty() ? FALSE : TRUE;
}

// ---- Filling and lines -----------------------------------------------------------------------

void CDC::FillSolidRect(LPCRECT rect, COLORREF color) {
    if (rect == nullptr)
        return;
    // The background colour stays changed after the call; code that must keep it, like DrawEdge,
    // has to save and restore it.
    SetBkColor(color);
    if (DeviceContext* dc = LookUpDC(m_hDC))
        dc->FillLogical(SafeRect(*rect), color);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
    // Turns sizes into edges, with sums in 64 bits. A negative size is passed on as it is: x = 10
    // with cx = -1 gives left 10 and right 9, which Draw3dRect uses for its right and bottom
    // lines.
    const CRect r(Coord(x), Coord(y), Coord(0LL + x + cx), Coord(0LL + y + cy));
    FillSolidRect(&r, color);
}

void CDC::FillRect(LPCRECT rect, CBrush* brush) {
    ::FillRect(m_hDC, rect, brush != nullptr ? static_cast<HBRUSH>(brush->m_hObject) : nullptr);
}

void CDC::FrameRect(LPCRECT rect, CBrush* brush) {
    DeviceContext* dc = LookUpDC(m_hDC);
    COLORREF c = 0;
    // BrushColor returns false for a brush that yields no colour, and then no frame is drawn.
    if (dc == nullptr || rect == nullptr || brush == nullptr ||
        !vantrell::BrushColor(static_cast<HBRUSH>(brush->m_hObject), c)) {
        return;
    }
    const CRect r(*rect);
    if (r.IsRectEmpty())
        return;
    // Four strips one unit thick, all inside the rectangle. Right and bottom are exclusive, so the
    // last column and row start at right - 1 and bottom - 1.
    dc->FillLogical(CRect(r.left, r.top, r.right, r.top + 1), c);
    dc->FillLogical(CRect(r.left, r.bottom - 1, r.right, r.bottom), c);
    dc->FillLogical(CRect(r.left, r.top, r.left + 1, r.bottom), c);
    dc->FillLogical(CRect(r.right - 1, r.top, r.right, r.bottom), c);
}

void CDC::InvertRect(LPCRECT rect) {
    DeviceContext* dc = LookUpDC(m_hDC);
    if (dc == nullptr || rect == nullptr)
        return;
    dc->InvertSurface(dc->ToSurface(SafeRect(*rect)));
}

void CDC::Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight) {
    if (rect == nullptr)
        return;
    const CRect r = SafeRect(*rect);
    Draw3dRect(r.left, r.top, r.Width(), r.Height(), topLeft, bottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight) {
    x = Coord(x);
    y = Coord(y);
    cx = Coord(cx);
    cy = Coord(cy);
    // The first two lines stop one short, so the top right and bottom left corners take the
    // bottomRight colour. For a 10 x 5 box at (0, 0) the top line covers columns 0 to 8 and the
    // left line rows 0 to 3; the negative sizes then put the other two on column 9 and row 4.
    FillSolidRect(x, y, cx - 1, 1, topLeft);
    FillSolidRect(x, y, 1, cy - 1, topLeft);
    FillSolidRect(x + cx, y, -1, cy, bottomRight);
    FillSolidRect(x, y + cy, cx, -1, bottomRight);
}

void CDC::DrawFocusRect(LPCRECT rect) {
    DeviceContext* dc = LookUpDC(m_hDC);
    if (dc == nullptr || rect == nullptr)
        return;
    const CRect r = dc->ToSurface(SafeRect(*rect));
    if (r.IsRectEmpty())
        return;
    // Every other pixel of the frame, inverted, so that drawing it twice removes it.
    auto dot = [&](int x, int y) {
        // The parity is taken from surface coordinates, so the dots fall on the same pixels
        // whatever the origins are, as long as the rectangle covers the same surface area.
        if (((x + y) & 1) == 0)
            dc->InvertSurface(CRect(x, y, x + 1, y + 1));
    };
    for (int x = r.left; x < r.right; ++x) {
        dot(x, r.top);
        // In a rectangle one pixel high top and bottom are the same row; inverting it twice would
        // remove the dots again. The column loop has the same guard for a width of one.
        if (r.bottom - 1 > r.top)
            dot(x, r.bottom - 1);
    }
    // Starts and ends one row inside because the loop above has already handled the corners.
    for (int y = r.top + 1; y < r.bottom - 1; ++y) {
        dot(r.left, y);
        if (r.right - 1 > r.left)
            dot(r.right - 1, y);
    }
}

BOOL CDC::DrawEdge(LPRECT rect, UINT edge, UINT flags) {
    if (rect == nullptr || m_hDC == nullptr)
        return FALSE;
    CRect r(*rect);
    // The rings are drawn with FillSolidRect, which changes the background colour, so it is saved
    // here and put back at the end.
    const COLORREF savedBk = GetBkColor();
    // Draws one ring along the edges of r and then shrinks r on the sides named in flags, so the
    // next ring lands inside the last. Bottom and right come after top and left and therefore own
    // the shared corners.
    auto ring = [&](COLORREF tl, COLORREF br) {
        if (r.IsRectEmpty())
            return;
        if (flags & BF_TOP)
            FillSolidRect(r.left, r.top, r.Width(), 1, tl);
        if (flags & BF_LEFT)
            FillSolidRect(r.left, r.top, 1, r.Height(), tl);
        if (flags & BF_BOTTOM)
            FillSolidRect(r.left, r.bottom - 1, r.Width(), 1, br);
        if (flags & BF_RIGHT)
            FillSolidRect(r.right - 1, r.top, 1, r.Height(), br);
        r.DeflateRect((flags & BF_LEFT) ? 1 : 0, (flags & BF_TOP) ? 1 : 0,
                      (flags & BF_RIGHT) ? 1 : 0, (flags & BF_BOTTOM) ? 1 : 0);
    };
    // Outer rings must come before inner ones, as each ring starts where the last one left r. With
    // one outer and one inner bit and all four sides, (0, 0, 10, 10) ends as (2, 2, 8, 8), which
    // BF_ADJUST hands back to the caller as the space inside.
    if (edge & BDR_RAISEDOUTER)
        ring(GetSysColor(COLOR_3DLIGHT), GetSysColor(COLOR_3DDKSHADOW));
    if (edge & BDR_SUNKENOUTER)
        ring(GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHIGHLIGHT));
    if (edge & BDR_RAISEDINNER)
        ring(GetSysColor(COLOR_3DHIGHLIGHT), GetSysColor(COLOR_3DSHADOW));
    if (edge & BDR_SUNKENINNER)
        ring(GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DLIGHT));
    SetBkColor(savedBk);
    if (flags & BF_ADJUST)
        *rect = r;
    return TRUE;
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom) {
    DeviceContext* dc = LookUpDC(m_hDC);
    if (dc == nullptr)
        return FALSE;
    CRect r = SafeRect(CRect(left, top, right, bottom));
    r.NormalizeRect();
    const DeviceContext::State& s = dc->Current();
    // A missing pen counts as PS_NULL; every other style draws a solid outline here.
    const bool pen = s.pen != nullptr && s.pen->logPen.lopnStyle != PS_NULL;
    COLORREF fill = 0;
    const bool brush = vantrell::BrushColor(s.brush, fill);
    if (!pen) {
        // Without an outline the filled area is one pixel smaller on the right and bottom.
        if (brush)
            dc->FillLogical(CRect(r.left, r.top, r.right - 1, r.bottom - 1), fill);
        return TRUE;
    }
    // A pen width of 0 still draws one pixel.
    const int w = std::max(1, static_cast<int>(s.pen->logPen.lopnWidth.x));
    if (brush)
        dc->FillLogical(CRect(r.left + w, r.top + w, r.right - w, r.bottom - w), fill);
    const COLORREF c = s.pen->logPen.lopnColor;
    // The outline lies wholly inside the rectangle. The min and max keep a thick pen from spilling
    // over: with a height of 3 and a width of 5 the top band ends at the bottom edge, not two rows
    // below it.
    dc->FillLogical(CRect(r.left, r.top, r.right, std::min(r.top + w, r.bottom)), c);
    dc->FillLogical(CRect(r.left, std::max(r.bottom - w, r.top), r.right, r.bottom), c);
    dc->FillLogical(CRect(r.left, r.top, std::min(r.left + w, r.right), r.bottom), c);
    dc->FillLogical(CRect(std::max(r.right - w, r.left), r.top, r.right, r.bottom), c);
    return TRUE;
}

BOOL CDC::Rectangle(LPCRECT rect) {
    return rect != nullptr ? Rectangle(rect->left, rect->top, rect->right, rect->bottom) : FALSE;
}

CPoint CDC::MoveTo(int x, int y) {
    DeviceContext* dc = LookUpDC(m_hDC);
    // Only the position changes; the old one is returned so that it can be restored.
    return dc != nullptr ? std::exchange(dc->Current().position, CPoint(Coord(x), Coord(y)))
                         : CPoint();
}

BOOL CDC::LineTo(int x, int y) {
    DeviceContext* dc = LookUpDC(m_hDC);
    if (dc == nullptr)
        return FALSE;
    const CPoint to(Coord(x), Coord(y));
    dc->Line(dc->Current().position, to);
    // The end point becomes the new position, so a chain of LineTo calls draws a connected path.
    dc->Current().position = to;
    return TRUE;
}

CPoint CDC::GetCurrentPosition() const {
    const DeviceContext* dc = LookUpDC(m_hDC);
    return dc != nullptr ? dc->Current().position : CPoint();
}

BOOL CDC::Polyline(const POINT* points, int count) {
    DeviceContext* dc = LookUpDC(m_hDC);
    if (dc == nullptr || points == nullptr || count < 2)
        return FALSE;
    // Draws count - 1 segments, so three points give two lines. The current position is neither
    // used nor moved.
    for (int i = 1; i < count; ++i)
        dc->Line(CPoint(Coord(points[i - 1].x), Coord(points[i - 1].y)),
                 CPoint(Coord(points[i].x), Coord(points[i].y)));
    return TRUE;
}

COLORREF CDC::SetPixel(int x, int y, COLORREF color) {
    DeviceContext* dc = LookUpDC(m_hDC);
    if (dc == nullptr)
        return CLR_INVALID;
    const CPoint p = dc->ToSurface(Coord(x), Coord(y));
    // Points outside the clip are turned away here and reported as CLR_INVALID, which SetPixelV
    // uses to tell whether anything was drawn. The colour returned on success has its top byte
    // cleared, so it can never equal CLR_INVALID.
    if (!dc->ClipSurface().PtInRect(p))
        return CLR_INVALID;
    dc->PlotSurface(p.x, p.y, vantrell::PixelFromColorRef(color));
    return color & 0xFFFFFF;
}

BOOL CDC::SetPixelV(int x, int y, COLORREF color) {
    return SetPixel(x, y, color) != CLR_INVALID ? TRUE : FALSE;
}

COLORREF CDC::GetPixel(int x, int y) const {
    const DeviceContext* dc = LookUpDC(m_hDC);
    if (dc == nullptr)
        return CLR_INVALID;
    const CPoint p = dc->ToSurface(Coord(x), Coord(y));
    // The same clip test as in SetPixel, made before the surface is read, so a pixel hidden by the
    // clip cannot be queried either.
    if (!dc->ClipSurface().PtInRect(p))
        return CLR_INVALID;
    return vantrell::ColorRefFromPixel(dc->Surface()->At(p.x, p.y));
}

// ---- Block transfers and icons ---------------------------------------------------------------

BOOL CDC::PatBlt(int x, int y, int width, int height, DWORD rop) {
    // A pattern fill is a block transfer without a source, so rop should be an operation that
    // needs none.
    return ::BitBlt(m_hDC, x, y, width, height, nullptr, 0, 0, rop);
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop) {
    return ::BitBlt(m_hDC, x, y, width, height, source != nullptr ? source->m_hDC : nullptr, xSrc,
                    ySrc, rop);
}

BOOL CDC::DrawIcon(int x, int y, HICON icon) {
    return ::DrawIcon(m_hDC, x, y, icon);
}

// ---- Text ------------------------------------------------------------------------------------

BOOL CDC::TextOut(int x, int y, LPCTSTR text, int count) {
    // A negative count becomes 0 and draws nothing; it does not mean "up to the terminating zero"
    // as it does in DrawText.
    return ExtTextOut(x, y, 0, nullptr, text, count < 0 ? 0 : static_cast<UINT>(count), nullptr);
}

BOOL CDC::TextOut(int x, int y, const CString& text) {
    return TextOut(x, y, text, text.GetLength());
}

BOOL CDC::ExtTextOut(int x, int y, UINT options, LPCRECT rect, LPCTSTR text, UINT count,
                     const int* dx) {
    DeviceContext* dc = LookUpDC(m_hDC);
    if (dc == nullptr || (text == nullptr && count > 0))
        return FALSE;
    // The count is capped before the conversion to int, because a value that turned negative would
    // make TextView look for a terminating zero instead.
    const std::string_view run = TextView(text, static_cast<int>(std::min<UINT>(count, 1u << 30)));
    DeviceContext::State& s = dc->Current();
    CRect clip = dc->ClipSurface();
    // The rectangle is handled before the empty text check, so a call with ETO_OPAQUE and no text
    // can be used just to fill an area with the background colour. ETO_CLIPPED narrows only the
    // local clip, for this call.
    if (rect != nullptr) {
        CRect r = dc->ToSurface(SafeRect(*rect));
        r.NormalizeRect();
        if (options & ETO_OPAQUE)
            dc->FillSurface(r, vantrell::PixelFromColorRef(s.bkColor));
        if (options & ETO_CLIPPED)
            clip &= r;
    }
    if (run.empty())
        return TRUE;
    vantrell::FontInstance& font = dc->Font();
    long long total = 0;
    for (std::size_t i = 0; i < run.size(); ++i) {
        // Caller-given advances replace the font's own, so dx must hold one entry for each
        // character. The sum is 64 bits wide so that a long run cannot overflow it.
        total += dx != nullptr ? Coord(dx[i]) : font.Advance(static_cast<unsigned char>(run[i]));
    }
    const int width = Coord(total);
    x = Coord(x);
    y = Coord(y);
    const bool updateCP = (s.textAlign & TA_UPDATECP) != 0;
    // With TA_UPDATECP the x and y passed in are ignored and the text starts at the current
    // position.
    if (updateCP) {
        x = s.position.x;
        y = s.position.y;
    }
    int left = x;
    // TA_CENTER contains the bit of TA_RIGHT, so it serves as the mask for the horizontal choice.
    // With x = 100 and a width of 40 the run starts at 60 for TA_RIGHT, 80 for TA_CENTER and 100
    // otherwise.
    switch (s.textAlign & TA_CENTER) {
        case TA_RIGHT:
            left = x - width;
            break;
        case TA_CENTER:
            left = x - width / 2;
            break;
        default:
            break;
    }
    int top = y;
    // TA_BASELINE is likewise the mask for the vertical choice. DrawRun wants the top of the run,
    // so the height or the ascent is taken off when y names the bottom or the baseline.
    switch (s.textAlign & TA_BASELINE) {
        case TA_BOTTOM:
            top = y - font.Metrics().height;
            break;
        case TA_BASELINE:
            top = y - font.Metrics().ascent;
            break;
        default:
            break;
    }
    dc->DrawRun(left, top, run, clip, dx);
    // Left-aligned text moves the position to its right end and right-aligned text to its left
    // end, so the next run joins on; centred text leaves it where it was.
    if (updateCP && (s.textAlign & TA_CENTER) == TA_LEFT)
        s.position.x = x + width;
    if (updateCP && (s.textAlign & TA_CENTER) == TA_RIGHT)
        s.position.x = x - width;
    return TRUE;
}

int CDC::DrawText(LPCTSTR text, int count, LPRECT rect, UINT format) {
    DeviceContext* dc = LookUpDC(m_hDC);
    if (dc == nullptr || rect == nullptr)
        return 0;
    vantrell::FontInstance& font = dc->Font();
    const vantrell::TextLayout layout =
        vantrell::LayOutText(font, TextView(text, count), SafeRect(*rect), format);
    // Measures without drawing: left and top stay, right and bottom are set to fit the layout, and
    // the height is returned.
    if (format & DT_CALCRECT) {
        rect->right = Coord(0LL + rect->left + layout.width);
        rect->bottom = Coord(0LL + rect->top + layout.height);
        return layout.height;
    }
    CRect clip = dc->ClipSurface();
    // DT_NOCLIP lifts only the limit of the rectangle; the context's own clip still applies.
    if (!(format & DT_NOCLIP)) {
        CRect r = dc->ToSurface(SafeRect(*rect));
        r.NormalizeRect();
        clip &= r;
    }
    for (const vantrell::TextLine& line : layout.lines) {
        // An empty list of advances or mnemonics is passed as null, the way DrawRun is told that a
        // line has none.
        dc->DrawRun(line.x, line.y, line.text, clip,
                    line.advances.empty() ? nullptr : line.advances.data(),
                    line.mnemonics.empty() ? nullptr : &line.mnemonics);
    }
    return layout.result;
}

int CDC::DrawText(const CString& text, LPRECT rect, UINT format) {
    return DrawText(text, text.GetLength(), rect, format);
}

CSize CDC::GetTextExtent(LPCTSTR text, int count) const {
    // Measures with the attribute context, while GetOutputTextExtent below uses m_hDC; the results
    // can differ when the two contexts hold different fonts. A negative count is taken as 0 in
    // both.
    SIZE size{};
    ::GetTextExtentPoint32(m_hAttribDC, text, std::max(0, count), &size);
    return size;
}

CSize CDC::GetTextExtent(const CString& text) const {
    return GetTextExtent(text, text.GetLength());
}

CSize CDC::GetOutputTextExtent(LPCTSTR text, int count) const {
    SIZE size{};
    ::GetTextExtentPoint32(m_hDC, text, std::max(0, count), &size);
    return size;
}

CSize CDC::GetOutputTextExtent(const CString& text) const {
    return GetOutputTextExtent(text, text.GetLength());
}

BOOL CDC::GetTextMetrics(LPTEXTMETRIC metrics) const {
    return ::GetTextMetrics(m_hAttribDC, metrics);
}

int CDC::GetTextFace(int count, LPTSTR faceName) const {
    DeviceContext* dc = LookUpDC(m_hAttribDC);
    if (dc == nullptr)
        return 0;
    const std::string& family = dc->Font().Family();
    // Without a usable buffer the result is the size needed, including the terminating zero;
    // otherwise it is the number of characters copied, without it. For a five-letter name a null
    // buffer gives 6, and a count of 4 copies three letters and the zero and returns 3.
    if (faceName == nullptr || count <= 0)
        return static_cast<int>(family.size()) + 1;
    const std::size_t n = std::min(family.size(), static_cast<std::size_t>(count - 1));
    std::memcpy(faceName, family.data(), n);
    faceName[n] = 0;
    return static_cast<int>(n);
}

int CDC::GetDeviceCaps(int index) const {
    return ::GetDeviceCaps(m_hAttribDC, index);
}

/*
 * Gives a plain RECT of four edges the arithmetic that drawing and clipping need: building from
 * points and sizes, moving, growing and combining. Nothing forces left below right, so an inverted
 * rectangle can exist; it counts as empty, also in intersection and union, until NormalizeRect
 * swaps its edges. IntersectRect and UnionRect do the work for the operator forms, which drop the
 * BOOL result.
 */
#pragma once
// Rectangles are half-open: the left and top edges are inside, the right and bottom edges
// are not. Every hit test and every fill follows from that one rule.

#include <algorithm>

#include "platform/drawing/CPoint.h"
#include "platform/drawing/CSize.h"

struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
};

// Adds no data members to RECT, so the pointer conversions can hand out this itself, and writes
// through that pointer change the rectangle.
class CRect : public RECT {
public:
    constexpr CRect() = default;
    constexpr CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    constexpr CRect(const RECT& r) : RECT(r) {}  // NOLINT: implicit like the original
    constexpr CRect(CPoint topLeft, CSize size)
        : RECT{topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy} {}
    constexpr CRect(CPoint topLeft, CPoint bottomRight)
        : RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}

    // Programs pass a CRect wherever a rectangle pointer is asked for.
    operator RECT*() { return this; }              // NOLINT: implicit like the original
    operator const RECT*() const { return this; }  // NOLINT: implicit like the original

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CSize Size() const { return CSize(Width(), Height()); }
    constexpr CPoint TopLeft() const { return CPoint(left, top); }
    constexpr CPoint BottomRight() const { return CPoint(right, bottom); }
    // Division truncates toward zero: edges -3 and 0 give -1, while 0 and 3 give 1.
    constexpr CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }

    // Also true for inverted edges. (5, 5, 5, 9) is empty here yet not null by IsRectNull.
    constexpr BOOL IsRectEmpty() const { return (right <= left || bottom <= top) ? TRUE : FALSE; }
    constexpr BOOL IsRectNull() const {
        return (left == 0 && top == 0 && right == 0 && bottom == 0) ? TRUE : FALSE;
    }
    constexpr BOOL PtInRect(CPoint p) const {
        return (p.x >= left && p.x < right && p.y >= top && p.y < bottom) ? TRUE : FALSE;
    }

    constexpr void SetRect(int l, int t, int r, int b) { *this = CRect(l, t, r, b); }
    constexpr void SetRectEmpty() { *this = CRect(); }
    constexpr void OffsetRect(int dx, int dy) {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    constexpr void OffsetRect(CPoint d) { OffsetRect(d.x, d.y); }
    // Both opposite sides move, so the size changes by twice the amount: 10 wide inflated by 2
    // becomes 14.
    constexpr void InflateRect(int dx, int dy) {
        left -= dx;
        right += dx;
        top -= dy;
        bottom += dy;
    }
    constexpr void InflateRect(int l, int t, int r, int b) {
        left -= l;
        top -= t;
        right += r;
        bottom += b;
    }
    // Deflating too far inverts the edges instead of stopping at empty: 4 wide deflated by 3
    // becomes -2 wide.
    constexpr void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    constexpr void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }
    constexpr void NormalizeRect() {
        if (left > right)
            std::swap(left, right);
        if (top > bottom)
            std::swap(top, bottom);
    }

    // Empty results are set to all zeros, as the original does.
    constexpr BOOL IntersectRect(const RECT& a, const RECT& b) {
        *this = CRect(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                      std::min(a.bottom, b.bottom));
        if (IsRectEmpty()) {
            SetRectEmpty();
            return FALSE;
        }
        return TRUE;
    }
    // An empty input is ignored instead of stretching the result to its edges: all zeros with (5,
    // 5, 9, 9) gives (5, 5, 9, 9), not (0, 0, 9, 9). Two empty inputs leave b as it stands, not
    // zeroed, and return FALSE.
    constexpr BOOL UnionRect(const RECT& a, const RECT& b) {
        const CRect ra(a), rb(b);
        if (ra.IsRectEmpty()) {
            *this = rb;
        } else if (rb.IsRectEmpty()) {
            *this = ra;
        } else {
            *this = CRect(std::min(a.left, b.left), std::min(a.top, b.top),
                          std::max(a.right, b.right), std::max(a.bottom, b.bottom));
        }
        return IsRectEmpty() ? FALSE : TRUE;
    }

    // Passing *this as an argument works because IntersectRect builds the whole result before
    // assigning it.
    constexpr CRect& operator&=(const RECT& o) {
        IntersectRect(*this, o);
        return *this;
    }
    constexpr CRect& operator|=(const RECT& o) {
        UnionRect(*this, o);
        return *this;
    }
    friend constexpr CRect operator&(CRect a, const RECT& b) { return a &= b; }
    friend constexpr CRect operator|(CRect a, const RECT& b) { return a |= b; }
    friend constexpr bool operator==(const CRect& a, const CRect& b) {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
};

// r is dereferenced unchecked, so it must not be null.
constexpr BOOL PtInRect(const RECT* r, POINT p) {
    return CRect(*r).PtInRect(CPoint(p));
}

/*
 * Adds componentwise sums, differences and equality to the SIZE pair with no clamping, so that (3,
 * 4) - (5, 1) gives (-2, 3) with its negative width.
 */
#pragma once

#include "platform/drawing/CPoint.h"

class CSize : public SIZE {
public:
    constexpr CSize() = default;
    constexpr CSize(int w, int h) : SIZE{w, h} {}
    constexpr CSize(const SIZE& s) : SIZE(s) {}  // NOLINT: implicit like the original
    constexpr CSize operator+(const CSize& o) const { return CSize(cx + o.cx, cy + o.cy); }
    constexpr CSize operator-(const CSize& o) const { return CSize(cx - o.cx, cy - o.cy); }
    friend constexpr bool operator==(const CSize& a, const CSize& b) {
        return a.cx == b.cx && a.cy == b.cy;
    }
};

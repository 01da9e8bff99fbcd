/*
 * Defines plain point and size structures that start at zero, and a point class with arithmetic,
 * comparison and LPARAM packing on top. CPoint adds no data of its own and converts implicitly
 * from POINT, so both can be mixed in expressions.
 */
#pragma once

#include "platform/base/WinTypes.h"

struct POINT {
    LONG x = 0;
    LONG y = 0;
};

struct SIZE {
    LONG cx = 0;
    LONG cy = 0;
};

class CSize;

class CPoint : public POINT {
public:
    constexpr CPoint() = default;
    constexpr CPoint(int px, int py) : POINT{px, py} {}
    constexpr CPoint(const POINT& p) : POINT(p) {}  // NOLINT: implicit like the original
    // Points packed into an LPARAM by mouse messages.
    static constexpr CPoint FromLParam(LPARAM lp) {
        return CPoint(GET_X_LPARAM(lp), GET_Y_LPARAM(lp));
    }
    constexpr LPARAM ToLParam() const {
        // Masking keeps the low 16 bits: -5 becomes 0xFFFB, which FromLParam reads back as -5.
        // Coordinates outside -32768 to 32767 do not survive the round trip.
        return MAKELPARAM(static_cast<WORD>(x & 0xFFFF), static_cast<WORD>(y & 0xFFFF));
    }

    constexpr void Offset(int dx, int dy) {
        x += dx;
        y += dy;
    }
    constexpr CPoint operator+(const CPoint& o) const { return CPoint(x + o.x, y + o.y); }
    constexpr CPoint operator-(const CPoint& o) const { return CPoint(x - o.x, y - o.y); }
    constexpr CPoint operator-() const { return CPoint(-x, -y); }
    constexpr CPoint& operator+=(const CPoint& o) {
        Offset(o.x, o.y);
        return *this;
    }
    constexpr CPoint& operator-=(const CPoint& o) {
        Offset(-o.x, -o.y);
        return *this;
    }
    friend constexpr bool operator==(const CPoint& a, const CPoint& b) {
        return a.x == b.x && a.y == b.y;
    }
};

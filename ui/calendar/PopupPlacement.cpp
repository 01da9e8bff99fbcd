#include "ui/calendar/PopupPlacement.h"

#include <algorithm>

#include "platform/windows/WinApi.h"

namespace vantrell {

namespace {

// The start of a span of `length` inside [low, high), as near to `start` as it can be; at `low`
// when it does not fit at all.
int ShiftSpan(int start, int length, int low, int high) {
    return std::max(low, std::min(start, high - length));
}

}  // namespace

CRect PopupWorkArea() {
    CRect area;
    if (!::SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0) || area.IsRectEmpty())
        area = CRect(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    return area;
}

CPoint PlaceUnderAnchor(const CRect& anchor, const CSize& size, const CRect& work, int dx) {
    const int below = work.bottom - anchor.bottom;
    const int above = anchor.top - work.top;
    int y = anchor.bottom;
    if (size.cy > below) {
        if (size.cy <= above || above > below)
            y = anchor.top - size.cy;
        y = ShiftSpan(y, size.cy, work.top, work.bottom);
    }
    const int x = ShiftSpan(anchor.left + dx, size.cx, work.left, work.right);
    return CPoint(x, y);
}

CRect ShiftInside(const CRect& r, const CRect& work) {
    const int x = ShiftSpan(r.left, r.Width(), work.left, work.right);
    const int y = ShiftSpan(r.top, r.Height(), work.top, work.bottom);
    return CRect(CPoint(x, y), r.Size());
}

}  // namespace vantrell

#pragma once
// Where a popup goes so that it stays on the screen: the drop-down calendar and the preview
// under a field, the month list at the pointer. Plain arithmetic on rectangles; the work area
// comes from the window services (SPI_GETWORKAREA).

#include "platform/drawing/CRect.h"

namespace vantrell {

// The part of the screen that popups may cover, as the desktop announces it.
CRect PopupWorkArea();

// The top-left corner of a popup of `size` dropped from `anchor` (a field's client area on the
// screen): at (anchor.left + dx, anchor.bottom) when it fits below; else above the anchor,
// its bottom on anchor.top, when it fits there; else on whichever side has more room, pushed
// inside the work area. Shifted left (then right) as far as needed to stay inside.
CPoint PlaceUnderAnchor(const CRect& anchor, const CSize& size, const CRect& work, int dx);

// `r` moved, not resized, as little as it takes to lie inside `work`; a rectangle larger than
// the work area keeps its top-left corner on the work area's.
CRect ShiftInside(const CRect& r, const CRect& work);

}  // namespace vantrell

/*
 * Splits a window's rectangle into border, caption parts and client area, and tells which of those
 * parts a point falls in. Compute works from the outside in: it strips the border, takes the
 * caption off the top of what is left and gives the client the rest. HitTest reads only the stored
 * rectangles, so its answers hold for the size and style that Compute was last given.
 */
#include "platform/controls/ChromeLayout.h"

#include <algorithm>

namespace vantrell {

ChromeLayout ChromeLayout::Compute(CSize windowSize, int frame, bool hasCaption, bool hasSystemMenu,
                                   const ChromeMetrics& metrics) {
    ChromeLayout l;
    const int w = std::max(0, static_cast<int>(windowSize.cx));
    const int h = std::max(0, static_cast<int>(windowSize.cy));
    // Half the shorter side caps the border so that the inner rectangle cannot turn inside out: a
    // 10 by 6 window asking for 5 gets 3.
    frame = std::clamp(frame, 0, std::min(w, h) / 2);
    l.window = CRect(0, 0, w, h);
    CRect inner(frame, frame, w - frame, h - frame);
    if (hasCaption) {
        const int bottom =
            std::min(static_cast<int>(inner.bottom), inner.top + metrics.captionHeight);
        l.caption = CRect(inner.left, inner.top, inner.right, bottom);
        inner.top = bottom;
        int titleLeft = l.caption.left + 2;
        int titleRight = l.caption.right - 2;
        if (hasSystemMenu) {
            const int iconTop = l.caption.top + (l.caption.Height() - metrics.smallIcon) / 2;
            l.icon = CRect(CPoint(l.caption.left + 2, iconTop),
                           CSize(metrics.smallIcon, metrics.smallIcon));
            titleLeft = l.icon.right + 2;
            const int boxTop = l.caption.top + (l.caption.Height() - metrics.buttonHeight) / 2;
            l.closeBox = CRect(CPoint(l.caption.right - 2 - metrics.buttonWidth, boxTop),
                               CSize(metrics.buttonWidth, metrics.buttonHeight));
            titleRight = l.closeBox.left - 2;
        }
        // A narrow window can put the close box left of the icon's end. With width 40, frame 3 and
        // the default metrics, titleLeft is 23 and titleRight 17, so the title becomes empty at 23
        // instead of having a negative width.
        l.title =
            CRect(titleLeft, l.caption.top, std::max(titleLeft, titleRight), l.caption.bottom);
    }
    l.client = inner;
    if (l.client.IsRectEmpty())
        l.client = CRect(inner.left, inner.top, inner.left, inner.top);
    return l;
}

ChromeLayout::Part ChromeLayout::HitTest(CPoint p) const {
    if (!window.PtInRect(p))
        return Part::Nowhere;
    if (client.PtInRect(p))
        return Part::Client;
    // The close box and icon lie within the caption bar, so they have to be tested before it.
    if (closeBox.PtInRect(p))
        return Part::CloseBox;
    if (icon.PtInRect(p))
        return Part::SystemMenu;
    if (caption.PtInRect(p))
        return Part::Caption;
    return Part::Border;
}

}  // namespace vantrell

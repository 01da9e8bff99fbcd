#include "qt/PopupPlacement.h"

#include <algorithm>

namespace vantrell::qt_internal {

QPoint DropDownPosition(const QRect& field, const QSize& popup, const QRect& screen) {
    int y = field.bottom() + 1;
    const bool fitsBelow = y + popup.height() <= screen.bottom() + 1;
    const bool fitsAbove = field.top() - popup.height() >= screen.top();
    if (!fitsBelow && fitsAbove)
        y = field.top() - popup.height();
    else if (!fitsBelow)
        // Neither side has the room: the whole popup on the screen matters more than not
        // covering the field.
        y = std::max(screen.top(), screen.bottom() + 1 - popup.height());
    int x = std::min(field.left(), screen.right() + 1 - popup.width());
    x = std::max(x, screen.left());
    return {x, y};
}

}  // namespace vantrell::qt_internal

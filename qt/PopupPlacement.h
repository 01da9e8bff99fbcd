#pragma once
// Where a window dropped down from a field goes: under the field, left edges aligned; above it
// when there is no room below; moved left (never past the screen's left edge) when it would run
// off the right. All rectangles in global coordinates; `screen` is the available area.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace vantrell::qt_internal {

QPoint DropDownPosition(const QRect& field, const QSize& popup, const QRect& screen);

// Sizes `popup` to its contents and shows it dropped down from `field` (global coordinates),
// inside the available area of the screen the field is on (the primary screen when the field
// is on none).
void ShowDroppedDown(QWidget& popup, const QRect& field);

}  // namespace vantrell::qt_internal

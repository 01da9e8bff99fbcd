#pragma once
// Where a window dropped down from a field goes: under the field, left edges aligned; above it
// when there is no room below; moved left (never past the screen's left edge) when it would run
// off the right. All rectangles in global coordinates; `screen` is the available area.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace vantrell::qt_internal {

QPoint DropDownPosition(const QRect& field, const QSize& popup, const QRect& screen);

}  // namespace vantrell::qt_internal

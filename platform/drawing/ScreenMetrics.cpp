/*
 * Keeps one process-wide screen size, 1024 by 768 until a caller sets another with both sides
 * positive.
 */
#include "platform/drawing/ScreenMetrics.h"

namespace vantrell {
namespace {
CSize& Screen() {
    static CSize size(1024, 768);
    return size;
}
}  // namespace

CSize ScreenMetrics::ScreenSize() {
    return Screen();
}

void ScreenMetrics::SetScreenSize(CSize size) {
    if (size.cx > 0 && size.cy > 0)
        Screen() = size;
}

}  // namespace vantrell

#pragma once
// The screen the drawing services report (GetDeviceCaps HORZRES and VERTRES). The display layer
// sets it when it knows the real or virtual screen.

#include "platform/drawing/CSize.h"

namespace vantrell {

class ScreenMetrics {
public:
    static CSize ScreenSize();
    // Non-positive sizes are ignored.
    static void SetScreenSize(CSize size);
    static constexpr int kPixelsPerInch = 96;
};

}  // namespace vantrell

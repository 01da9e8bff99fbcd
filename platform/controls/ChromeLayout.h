#pragma once
// Where the parts of a top-level window's frame lie: the border, the caption bar with its small
// icon, title and close box, and the client area that remains. All rectangles are in window
// coordinates (the window's top-left corner is 0,0).

#include "platform/drawing/CRect.h"

namespace vantrell {

struct ChromeMetrics {
    int captionHeight = 18;
    int buttonWidth = 16;
    int buttonHeight = 14;
    int smallIcon = 16;
};

struct ChromeLayout {
    enum class Part { Nowhere, Border, Caption, SystemMenu, CloseBox, Client };

    CRect window;
    CRect caption;  // empty without a caption
    CRect icon;     // empty without a system menu
    CRect title;
    CRect closeBox;  // empty without a system menu
    CRect client;

    // `frame` is the border thickness on each side (0 for none).
    static ChromeLayout Compute(CSize windowSize, int frame, bool hasCaption, bool hasSystemMenu,
                                const ChromeMetrics& metrics = {});

    Part HitTest(CPoint windowPoint) const;
};

}  // namespace vantrell

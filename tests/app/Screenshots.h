#pragma once
// Taking pictures of the headless screen: cutting a part out and counting the pixels of a colour
// in it. Where they are written is ScreenshotPath's choice (tests/support/TestFolder.h).

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/drawing/CRect.h"
#include "platform/drawing/PixelBuffer.h"
#include "platform/windows/CWnd.h"
#include "tests/support/TestFolder.h"

namespace vantrell::test {

// The part of the screen under `r`, clipped to the screen.
inline PixelBuffer CropScreen(const PixelBuffer& screen, CRect r) {
    r.left = std::max(0, r.left);
    r.top = std::max(0, r.top);
    r.right = std::min(screen.Width(), r.right);
    r.bottom = std::min(screen.Height(), r.bottom);
    PixelBuffer out(r.Width(), r.Height());
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Width(); ++x)
            out.Set(x, y, screen.At(r.left + x, r.top + y));
    return out;
}

inline CRect WindowRectOf(const CWnd& wnd) {
    CRect r;
    wnd.GetWindowRect(&r);
    return r;
}

inline int CountColour(const PixelBuffer& pixels, std::uint32_t rgb) {
    int n = 0;
    for (int y = 0; y < pixels.Height(); ++y)
        for (int x = 0; x < pixels.Width(); ++x)
            n += (pixels.At(x, y) & 0xFFFFFF) == rgb;
    return n;
}

}  // namespace vantrell::test

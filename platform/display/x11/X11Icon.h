#pragma once
// _NET_WM_ICON wants, per image, its width, its height and then one ARGB value per pixel, each
// as a CARDINAL, which Xlib passes as a long even where long is 64 bits wide.

#include <vector>

#include "platform/drawing/PixelBuffer.h"

namespace vantrell {

// The property value for the given images, larger first; empty images are left out.
// Window icons have no transparency here, so every pixel is opaque.
std::vector<unsigned long> NetWmIconData(const PixelBuffer& large, const PixelBuffer& small);

}  // namespace vantrell

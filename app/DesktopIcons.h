#pragma once
// The program's icon as desktops look for it: PNG files of the freedesktop "hicolor" theme,
// drawn from the same pixel art as the window icon. Sizes that are a multiple of 32 scale the
// large picture, other multiples of 16 the small one, each art pixel becoming a square block so
// that the drawing stays crisp; a menu or a file manager then shows what the title bar shows.

#include <span>
#include <string>

#include "platform/drawing/PixelBuffer.h"

namespace vantrell {

struct DesktopIcon {
    PixelBuffer pixels;
    PixelBuffer opacity;  // 1 where the icon is drawn, 0 where it is transparent
};

// The icon `size` pixels square; false for a size that is no multiple of 16 (or not positive).
bool DrawDesktopIcon(int size, DesktopIcon& icon);

// Writes <themeDir>/<size>x<size>/apps/vantrell.png for each size, making the folders. False,
// with the reason in `error`, when a size cannot be drawn or a file cannot be written.
bool WriteDesktopIcons(const std::string& themeDir, std::span<const int> sizes, std::string* error);

}  // namespace vantrell

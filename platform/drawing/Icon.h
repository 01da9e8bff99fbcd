#pragma once
// Icons: a large (32x32) and a small (16x16) picture, each with per-pixel opacity.

#include "platform/drawing/GdiTypes.h"
#include "platform/drawing/PixelBuffer.h"

namespace vantrell {

// Pixels of an icon picture are 0xAARRGGBB: alpha 0 is transparent, 255 opaque.
struct IconImages {
    PixelBuffer large;  // 32x32
    PixelBuffer small;  // 16x16
};

struct IconObject {
    IconImages images;
    bool shared = false;  // icons loaded from resources are shared and never destroyed
};

// A new icon owning copies of the pictures; an empty picture is made by scaling the other.
HICON CreateIconFromImages(const IconImages& images);
// The shared icon registered under id in Resources, or null.
HICON LoadIconResource(UINT id);
const IconImages* IconPictures(HICON icon);
// Called when the resource of id changes, so that its shared icon shows the new pictures.
void RefreshSharedIcon(UINT id);

}  // namespace vantrell

inline constexpr UINT DI_NORMAL = 0x0003;

BOOL DestroyIcon(HICON icon);
// Draws the large picture with its top-left corner at (x, y).
BOOL DrawIcon(HDC dc, int x, int y, HICON icon);
// Draws the picture that best fits cx x cy (0 means the large size), scaled to that size.
BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int cx, int cy, UINT step, HBRUSH flicker,
                UINT flags);

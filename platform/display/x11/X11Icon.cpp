/*
 * Packs two images into one _NET_WM_ICON array, larger area first, each as width, height, then
 * pixels row by row.
 */
#include "platform/display/x11/X11Icon.h"

namespace vantrell {

namespace {

// Elements are unsigned long because Xlib reads format-32 property data as longs, even where those
// have 64 bits.
void AppendImage(std::vector<unsigned long>& out, const PixelBuffer& image) {
    // An empty image adds no size header either.
    if (image.Width() <= 0 || image.Height() <= 0)
        return;
    out.push_back(static_cast<unsigned long>(image.Width()));
    out.push_back(static_cast<unsigned long>(image.Height()));
    for (int y = 0; y < image.Height(); ++y) {
        const std::uint32_t* row = image.Row(y);
        // The top byte is replaced, so 0x00123456 becomes opaque 0xFF123456.
        for (int x = 0; x < image.Width(); ++x)
            out.push_back(0xFF000000UL | (row[x] & 0x00FFFFFFUL));
    }
}

}  // namespace

std::vector<unsigned long> NetWmIconData(const PixelBuffer& large, const PixelBuffer& small) {
    std::vector<unsigned long> out;
    const bool largeFirst = large.Width() * large.Height() >= small.Width() * small.Height();
    AppendImage(out, largeFirst ? large : small);
    AppendImage(out, largeFirst ? small : large);
    return out;
}

}  // namespace vantrell

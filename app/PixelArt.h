#pragma once
// Small pictures written as text, one character per pixel: a hexadecimal digit picks a colour of
// the standard 16-colour palette and '.' leaves the pixel transparent. The program's icon and
// its drop-down arrow are kept this way so that they can be read and edited in the source.

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/drawing/PixelBuffer.h"

namespace vantrell {

struct PixelArt {
    int width = 0;
    int height = 0;
    std::span<const std::string_view> rows;
};

// The palette of 16-colour images, 0x00RRGGBB.
std::uint32_t Palette16(int index);

// The picture's colours; transparent pixels are painted with `transparentFill`.
PixelBuffer RenderPixelArt(const PixelArt& art, std::uint32_t transparentFill = 0);
// 1 where the picture has a colour, 0 where it is transparent; the same size as the picture.
PixelBuffer PixelArtMask(const PixelArt& art);

}  // namespace vantrell

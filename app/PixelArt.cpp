/*
 * Turns text pictures into pixel buffers. Each character passes through ArtAt, which copes with
 * positions outside the rows, and PaletteIndex, which maps it to a colour or to transparent.
 * RenderPixelArt and PixelArtMask walk the same grid with the same test, so the mask marks exactly
 * the pixels that were drawn.
 */
#include "app/PixelArt.h"

#include <array>

namespace vantrell {

namespace {

// The pictures store positions in this table, so moving an entry recolours the art that uses it.
constexpr std::array<std::uint32_t, 16> kPalette16 = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

// -1 for transparent (and for any character that is not a palette digit).
int PaletteIndex(char ch) {
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    return -1;
}

// Short or missing rows are padded with transparent pixels instead of being read out of bounds.
char ArtAt(const PixelArt& art, int x, int y) {
    if (y < 0 || y >= static_cast<int>(art.rows.size()))
        return '.';
    std::string_view row = art.rows[static_cast<std::size_t>(y)];
    if (x < 0 || x >= static_cast<int>(row.size()))
        return '.';
    return row[static_cast<std::size_t>(x)];
}

}  // namespace

std::uint32_t Palette16(int index) {
    // Only the low four bits count: 16 gives the colour of 0.
    return kPalette16[static_cast<std::size_t>(index & 15)];
}

PixelBuffer RenderPixelArt(const PixelArt& art, std::uint32_t transparentFill) {
    PixelBuffer out(art.width, art.height, transparentFill);
    for (int y = 0; y < art.height; ++y) {
        for (int x = 0; x < art.width; ++x) {
            int index = PaletteIndex(ArtAt(art, x, y));
            if (index >= 0)
                out.Set(x, y, kPalette16[static_cast<std::size_t>(index)]);
        }
    }
    return out;
}

// Colours alone cannot show what was drawn, since black equals the default fill.
PixelBuffer PixelArtMask(const PixelArt& art) {
    PixelBuffer out(art.width, art.height, 0);
    for (int y = 0; y < art.height; ++y) {
        for (int x = 0; x < art.width; ++x) {
            if (PaletteIndex(ArtAt(art, x, y)) >= 0)
                out.Set(x, y, 1);
        }
    }
    return out;
}

}  // namespace vantrell

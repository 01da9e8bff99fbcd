/*
 * Holds three pictures as constant rows of text and hands each out as a PixelArt, with its width
 * and height written by hand beside the rows. The PixelArt only views the static arrays, so it can
 * be copied freely and stays valid for the whole run. The stated sizes must follow any edit to the
 * rows: the renderer takes a missing row or character as transparent and ignores what lies beyond
 * the width.
 */
#include "app/AppImages.h"

#include <array>
#include <string_view>

namespace vantrell {

namespace {

// 0 black, 1 dark red, 7 light grey, 8 dark grey, 9 red, C blue, F white, '.' transparent.
constexpr std::array<std::string_view, 32> kIconLarge = {
    "................................", "................................",
    ".........8...........8..........", "........870.........870.........",
    "........870.........870.........", "...0000087000000000087000000....",
    "...09999870999999999870999908...", "...09999870999999999870999908...",
    "...09999870999999999870999908...", "...09999111999999999111999908...",
    "...09999999999999999999999908...", "...09999999999999999999999908...",
    "...01111111111111111111111108...", "...00000000000000000000000008...",
    "...0FFF7FFF7FFF7FFF7FFF7FFF08...", "...0FFF7FFF7F0F7F0F7F0F7F0F08...",
    "...0FFF7FFF7FFF7FFF7FFF7FFF08...", "...07777777777777777777777708...",
    "...0FFF7FFF7FFF7FFF7FFF7FFF08...", "...0F0F7F0F7F0F7F0F7F0F7F0F08...",
    "...0FFF7FFF7FFF7FFF7FFF7FFF08...", "...07777777777777777777777708...",
    "...0FFF7FFF7FFF7CCC7FFF7FFF08...", "...0F0F7F0F7F0F7CFC7F0F7F0F08...",
    "...0FFF7FFF7FFF7CCC7FFF7FFF08...", "...07777777777777777777777708...",
    "...0FFF7FFF7FFF7FFF7FFF7FFF08...", "...0F0F7F0F7F0F7F0F7FFF7FFF08...",
    "...0FFF7FFF7FFF7FFF7FFF7FFF08...", "...00000000000000000000000008...",
    "....8888888888888888888888888...", "................................",
};

// A row too many fails to compile, but a missing row or one of the wrong length does not, so count
// the characters after an edit.
constexpr std::array<std::string_view, 16> kIconSmall = {
    "................", "....0.....0.....", ".0000000000000..", ".09909999909908.",
    ".09919999919908.", ".09999999999908.", ".00000000000008.", ".0FFFFFFFFFFF08.",
    ".0F8F8F8F8F8F08.", ".0FFFFFFFFFFF08.", ".0F8F8F8FCCFF08.", ".0FFFFFFFCCFF08.",
    ".0F8F8F8F8F8F08.", ".0FFFFFFFFFFF08.", ".00000000000008.", "..8888888888888.",
};

// 0 black, 8 dark grey (128,128,128), 7 light grey (192,192,192).
constexpr std::array<std::string_view, 4> kDropArrow = {
    "0000000",
    "8000008",
    "7800087",
    "7770777",
};

}  // namespace

PixelArt AppIconLarge() {
    return {32, 32, kIconLarge};
}
PixelArt AppIconSmall() {
    return {16, 16, kIconSmall};
}
// Every cell holds a palette digit, so the bitmap needs no mask.
PixelArt DropArrowBitmap() {
    return {7, 4, kDropArrow};
}

}  // namespace vantrell

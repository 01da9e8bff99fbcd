#pragma once
// The program's own resources: bitmaps and icons registered by id as pixel data, usually at
// start-up by the application code. Loading functions (CBitmap::LoadBitmap, LoadIconResource)
// read from here.

#include <initializer_list>

#include "platform/drawing/Icon.h"
#include "platform/drawing/PixelBuffer.h"

namespace vantrell {

class Resources {
public:
    // Registering an id again replaces the earlier entry.
    static void RegisterBitmap(UINT id, PixelBuffer pixels);
    // Forgets a bitmap; bitmaps loaded from it before keep their pixels.
    static void UnregisterBitmap(UINT id);
    static void RegisterIcon(UINT id, IconImages images);
    static const PixelBuffer* FindBitmap(UINT id);
    static const IconImages* FindIcon(UINT id);
    // Builds a bitmap from rows of characters, each looked up in palette; handy for small
    // pictures written in code. Unknown characters give black.
    struct PaletteEntry {
        char key;
        COLORREF color;
    };
    static PixelBuffer PixelsFromRows(std::initializer_list<const char*> rows,
                                      std::initializer_list<PaletteEntry> palette);
};

}  // namespace vantrell

/*
 * Holds bitmaps and icons by numeric id for the whole program, and builds pictures from rows of
 * text. The Find functions return pointers into the maps, which stay valid until that id is
 * unregistered.
 */
#include "platform/drawing/Resources.h"

#include <cstring>
#include <map>

namespace vantrell {
namespace {

struct Store {
    std::map<UINT, PixelBuffer> bitmaps;
    std::map<UINT, IconImages> icons;
};

Store& TheStore() {
    static Store store;
    return store;
}

}  // namespace

void Resources::RegisterBitmap(UINT id, PixelBuffer pixels) {
    TheStore().bitmaps[id] = std::move(pixels);
}

void Resources::UnregisterBitmap(UINT id) {
    TheStore().bitmaps.erase(id);
}

void Resources::RegisterIcon(UINT id, IconImages images) {
    TheStore().icons[id] = std::move(images);
    // Must follow the assignment, because the refresh reads the new pictures back through
    // FindIcon.
    RefreshSharedIcon(id);
}

const PixelBuffer* Resources::FindBitmap(UINT id) {
    auto& m = TheStore().bitmaps;
    auto it = m.find(id);
    return it == m.end() ? nullptr : &it->second;
}

const IconImages* Resources::FindIcon(UINT id) {
    auto& m = TheStore().icons;
    auto it = m.find(id);
    return it == m.end() ? nullptr : &it->second;
}

PixelBuffer Resources::PixelsFromRows(std::initializer_list<const char*> rows,
                                      std::initializer_list<PaletteEntry> palette) {
    // The longest row sets the width; shorter rows leave 0 at their right.
    int width = 0;
    for (const char* r : rows)
        width = std::max(width, static_cast<int>(std::strlen(r)));
    PixelBuffer pixels(width, static_cast<int>(rows.size()), 0);
    int y = 0;
    for (const char* r : rows) {
        for (int x = 0; r[x] != 0; ++x) {
            // The search does not stop at a match, so the last entry with a key wins. Characters
            // without an entry stay 0.
            for (const PaletteEntry& e : palette) {
                if (e.key == r[x])
                    pixels.Set(x, y, PixelFromColorRef(e.color));
            }
        }
        ++y;
    }
    return pixels;
}

}  // namespace vantrell

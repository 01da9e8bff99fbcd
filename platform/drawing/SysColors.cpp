/*
 * Serves the system colours and one shared brush for each, from a single process-wide scheme that
 * starts as the classic table. A brush is made the first time its index is asked for and returned
 * again on later calls, so a handle stays the same through colour changes. SetSysColors and
 * ResetSysColors therefore write twice: to the colour table for later reads, and to the brush if
 * one exists.
 */
#include "platform/drawing/SysColors.h"

#include <array>

#include "platform/drawing/DrawingObjects.h"

namespace {

// The position of an entry is its COLOR_ index, so the order must match those constants; entries
// left out at the end would become 0, black.
constexpr std::array<COLORREF, COLOR_COUNT> kClassic = {
    RGB(192, 192, 192),  // COLOR_SCROLLBAR
    RGB(0, 128, 128),    // COLOR_BACKGROUND
    RGB(0, 0, 128),      // COLOR_ACTIVECAPTION
    RGB(128, 128, 128),  // COLOR_INACTIVECAPTION
    RGB(192, 192, 192),  // COLOR_MENU
    RGB(255, 255, 255),  // COLOR_WINDOW
    RGB(0, 0, 0),        // COLOR_WINDOWFRAME
    RGB(0, 0, 0),        // COLOR_MENUTEXT
    RGB(0, 0, 0),        // COLOR_WINDOWTEXT
    RGB(255, 255, 255),  // COLOR_CAPTIONTEXT
    RGB(192, 192, 192),  // COLOR_ACTIVEBORDER
    RGB(192, 192, 192),  // COLOR_INACTIVEBORDER
    RGB(128, 128, 128),  // COLOR_APPWORKSPACE
    RGB(0, 0, 128),      // COLOR_HIGHLIGHT
    RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
    RGB(192, 192, 192),  // COLOR_BTNFACE
    RGB(128, 128, 128),  // COLOR_BTNSHADOW
    RGB(128, 128, 128),  // COLOR_GRAYTEXT
    RGB(0, 0, 0),        // COLOR_BTNTEXT
    RGB(192, 192, 192),  // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
    RGB(0, 0, 0),        // COLOR_3DDKSHADOW
    RGB(223, 223, 223),  // COLOR_3DLIGHT
    RGB(0, 0, 0),        // COLOR_INFOTEXT
    RGB(255, 255, 225),  // COLOR_INFOBK
    RGB(180, 180, 180),  // 25: unused
    RGB(0, 0, 255),      // COLOR_HOTLIGHT
    RGB(16, 132, 208),   // COLOR_GRADIENTACTIVECAPTION
    RGB(181, 181, 181),  // COLOR_GRADIENTINACTIVECAPTION
};

struct Scheme {
    std::array<COLORREF, COLOR_COUNT> colors = kClassic;
    std::array<vantrell::BrushObject*, COLOR_COUNT> brushes{};
};

Scheme& TheScheme() {
    static Scheme scheme;
    return scheme;
}

}  // namespace

COLORREF GetSysColor(int index) {
    if (index < 0 || index >= COLOR_COUNT)
        return 0;
    return TheScheme().colors[static_cast<std::size_t>(index)];
}

HBRUSH GetSysColorBrush(int index) {
    if (index < 0 || index >= COLOR_COUNT)
        return nullptr;
    Scheme& s = TheScheme();
    auto& brush = s.brushes[static_cast<std::size_t>(index)];
    if (brush == nullptr) {
        auto made = std::make_unique<vantrell::BrushObject>();
        made->stock = true;
        made->logBrush.lbColor = s.colors[static_cast<std::size_t>(index)];
        // The raw pointer goes into the table before made is handed over, since a moved-from
        // unique_ptr no longer gives it.
        brush = made.get();
        vantrell::Register(std::move(made));
    }
    return brush;
}

BOOL SetSysColors(int count, const int* indexes, const COLORREF* colors) {
    // A count of 0 passes even with null arrays and changes nothing.
    if (count < 0 || (count > 0 && (indexes == nullptr || colors == nullptr)))
        return FALSE;
    Scheme& s = TheScheme();
    for (int i = 0; i < count; ++i) {
        const int index = indexes[i];
        // A bad index is skipped while the rest of the list still applies, and the result stays
        // TRUE.
        if (index < 0 || index >= COLOR_COUNT)
            continue;
        // The mask keeps the three colour bytes: 0x02C0C0C0 is stored as 0x00C0C0C0.
        s.colors[static_cast<std::size_t>(index)] = colors[i] & 0xFFFFFF;
        if (auto* brush = s.brushes[static_cast<std::size_t>(index)])
            brush->logBrush.lbColor = colors[i] & 0xFFFFFF;
    }
    return TRUE;
}

namespace vantrell {
void ResetSysColors() {
    Scheme& s = TheScheme();
    for (int i = 0; i < COLOR_COUNT; ++i) {
        s.colors[static_cast<std::size_t>(i)] = kClassic[static_cast<std::size_t>(i)];
        if (auto* brush = s.brushes[static_cast<std::size_t>(i)])
            brush->logBrush.lbColor = kClassic[static_cast<std::size_t>(i)];
    }
}
}  // namespace vantrell

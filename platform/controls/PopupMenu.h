#pragma once
// Popup menus: a window that shows the items of a menu and tracks the mouse and the keyboard
// (Up, Down, Home, End, Enter, Escape, Alt, access keys) in its own message loop until an item
// is chosen or the menu is cancelled.

#include <functional>
#include <string_view>
#include <vector>

#include "platform/controls/MenuData.h"
#include "platform/drawing/CRect.h"
#include "platform/windows/WinMessages.h"

namespace vantrell {

// Where the items of a popup menu lie, in the menu window's client coordinates.
struct PopupMenuLayout {
    static constexpr int kFrame = 3;         // raised edge and one pixel of face
    static constexpr int kCheckColumn = 17;  // room left of the text for check marks
    static constexpr int kArrowColumn = 17;  // room right of the text for submenu arrows
    static constexpr int kSeparatorHeight = 8;

    std::vector<CRect> items;
    int textLeft = 0;
    int accelRight = 0;  // right edge of accelerator texts (the part after a tab)
    CSize size;

    static PopupMenuLayout Compute(const MenuData& menu,
                                   const std::function<int(std::string_view)>& measure,
                                   int lineHeight);
    // The item under `client`, -1 for none.
    int HitTest(CPoint client) const;
};

// Tracks `menu` at (x, y) on the screen for `owner`. Returns the chosen command, 0 when
// cancelled. With `highlightFirst` the first item starts highlighted (menus opened from the
// keyboard).
UINT TrackPopup(HMENU menu, int x, int y, HWND owner, bool highlightFirst);

// The menu window of the popup being tracked, null when none is open.
HWND CurrentPopupMenuWindow();

}  // namespace vantrell

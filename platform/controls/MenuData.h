#pragma once
// The items of a menu, as a value that a menu handle points to. Popup menus draw and track
// these; the system menu of a captioned window is one of them.

#include <vector>

#include "platform/controls/ControlStyles.h"
#include "platform/text/CString.h"

namespace vantrell {

struct MenuData {
    struct Item {
        UINT flags = MF_STRING;
        UINT id = 0;
        CString text;
        MenuData* submenu = nullptr;  // MF_POPUP items

        bool IsSeparator() const { return (flags & MF_SEPARATOR) != 0; }
        // Separators, greyed and disabled items cannot be chosen.
        bool IsSelectable() const {
            return !IsSeparator() && (flags & (MF_GRAYED | MF_DISABLED)) == 0;
        }
    };

    std::vector<Item> items;

    // Index of the item with command `id` (MF_BYCOMMAND) or at position `id` (MF_BYPOSITION),
    // -1 when there is none.
    int Find(UINT id, UINT flags) const;
    // The next selectable item after `from` in direction +1 or -1, wrapping around; -1 when no
    // item is selectable. `from` -1 starts before the first (or after the last) item.
    int NextSelectable(int from, int direction) const;
    // Selectable items whose access key is `typed`, starting the search after `from`.
    int NextWithMnemonic(int from, char typed) const;
    int CountWithMnemonic(char typed) const;
};

}  // namespace vantrell

using HMENU = vantrell::MenuData*;

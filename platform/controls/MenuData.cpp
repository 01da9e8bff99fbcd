/*
 * Searches a menu's items by command, by position, by access key or for the next one that can be
 * chosen, giving indexes with -1 for no match.
 */
#include "platform/controls/MenuData.h"

#include "platform/controls/Mnemonic.h"

namespace vantrell {

int MenuData::Find(UINT id, UINT flags) const {
    if (flags & MF_BYPOSITION)
        return id < items.size() ? static_cast<int>(id) : -1;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i].IsSeparator() && items[i].id == id)
            return static_cast<int>(i);
    }
    return -1;
}

int MenuData::NextSelectable(int from, int direction) const {
    const int n = static_cast<int>(items.size());
    if (n == 0)
        return -1;
    int i = from;
    if (i < 0 || i >= n)
        i = direction > 0 ? -1 : n;
    for (int step = 0; step < n; ++step) {
        // The second modulo keeps the index positive: with 5 items, going back from 0 gives -1,
        // then 4. The last step lands on the starting item again, so a lone selectable item finds
        // itself.
        i = ((i + direction) % n + n) % n;
        if (items[static_cast<std::size_t>(i)].IsSelectable())
            return i;
    }
    return -1;
}

int MenuData::NextWithMnemonic(int from, char typed) const {
    const int n = static_cast<int>(items.size());
    // The loop runs through step n, so the starting item is tried last; an empty menu never
    // reaches the modulo.
    for (int step = 1; step <= n; ++step) {
        const int i = ((from < 0 ? -1 : from) + step) % n;
        const Item& item = items[static_cast<std::size_t>(i)];
        if (item.IsSelectable() && MatchesMnemonic(item.text.View(), typed))
            return i;
    }
    return -1;
}

int MenuData::CountWithMnemonic(char typed) const {
    int count = 0;
    for (const Item& item : items) {
        if (item.IsSelectable() && MatchesMnemonic(item.text.View(), typed))
            ++count;
    }
    return count;
}

}  // namespace vantrell

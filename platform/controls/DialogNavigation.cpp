/*
 * Picks keyboard targets by scanning a list of control descriptions in a circle, with no window
 * calls and no state kept between calls. The caller passes its current index and gets back an
 * index into the same list, or -1. The starting index is the last candidate, so the current
 * control comes back only when no other one qualifies.
 */
#include "platform/controls/DialogNavigation.h"

#include "platform/controls/Mnemonic.h"

namespace vantrell {

namespace {

bool IsTabTarget(const DialogControlInfo& c) {
    return c.tabStop && c.usable;
}

}  // namespace

int NextTabStop(const std::vector<DialogControlInfo>& controls, int from, bool backward) {
    const int n = static_cast<int>(controls.size());
    if (n == 0)
        return -1;
    // An index outside the list is moved so that the first step lands on an end: forward from n -
    // 1 reaches 0, backward from 0 reaches n - 1.
    int start = from;
    if (start < 0 || start >= n)
        start = backward ? 0 : n - 1;
    for (int step = 1; step <= n; ++step) {
        // % keeps the sign of the dividend, hence the added n: with n = 5, start 0 and step 1
        // backward, -1 becomes 4.
        const int i = backward ? ((start - step) % n + n) % n : (start + step) % n;
        if (IsTabTarget(controls[static_cast<std::size_t>(i)]))
            return i;
    }
    return -1;
}

int NextInGroup(const std::vector<DialogControlInfo>& controls, int from, bool backward) {
    const int n = static_cast<int>(controls.size());
    if (from < 0 || from >= n)
        return -1;
    int first = from;
    while (first > 0 && !controls[static_cast<std::size_t>(first)].group)
        --first;
    int end = from + 1;
    while (end < n && !controls[static_cast<std::size_t>(end)].group)
        ++end;
    const int size = end - first;
    for (int step = 1; step < size; ++step) {
        const int offset = from - first;
        const int i =
            first + (backward ? ((offset - step) % size + size) % size : (offset + step) % size);
        const DialogControlInfo& c = controls[static_cast<std::size_t>(i)];
        if (c.usable && !c.isStatic)
            return i;
    }
    return from;
}

int ControlForMnemonic(const std::vector<DialogControlInfo>& controls, int from, char key) {
    const int n = static_cast<int>(controls.size());
    if (n == 0 || key == 0)
        return -1;
    const int start = (from < 0 || from >= n) ? n - 1 : from;
    for (int step = 1; step <= n; ++step) {
        const int i = (start + step) % n;
        const DialogControlInfo& c = controls[static_cast<std::size_t>(i)];
        if (!c.usable || c.noPrefix || !MatchesMnemonic(c.text.View(), key))
            continue;
        if (c.isStatic) {
            // A label names the control that follows it in tab order.
            for (int k = 1; k < n; ++k) {
                const int j = (i + k) % n;
                const DialogControlInfo& next = controls[static_cast<std::size_t>(j)];
                if (IsTabTarget(next))
                    return j;
            }
            // A label with no tab stop to pass the key to does not end the search; a later control
            // may carry the same key.
            continue;
        }
        if (c.isButton)
            return i;
    }
    return -1;
}

}  // namespace vantrell

/*
 * Reads the work area of the current desktop from two root window properties and cuts it to the
 * screen. ReadCardinals turns every failure into an empty list, so ReadWorkArea has to check only
 * sizes and values before it falls back to the whole screen or the first desktop.
 */
#include "platform/display/x11/X11WorkArea.h"

#include <vector>

namespace vantrell {

namespace {

// The CARDINAL values of a root property; empty when it is missing or of another format.
std::vector<long> ReadCardinals(Display* display, Window root, const char* name) {
    // With True the atom is only looked up, not created; None means no client has ever named this
    // property.
    const Atom property = XInternAtom(display, name, True);
    if (property == None)
        return {};
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // The length counts 32-bit units, so at most 1024 values are read, enough for 256 desktops of
    // four values.
    const int status = XGetWindowProperty(display, root, property, 0, 1024, False, XA_CARDINAL,
                                          &type, &format, &count, &after, &data);
    std::vector<long> values;
    if (status == Success && type == XA_CARDINAL && format == 32 && data != nullptr) {
        // Format 32 comes as longs, whatever their width.
        const long* longs = reinterpret_cast<const long*>(data);
        values.assign(longs, longs + count);
    }
    if (data != nullptr)
        XFree(data);
    return values;
}

}  // namespace

CRect ReadWorkArea(Display* display, Window root, const CSize& screen) {
    const CRect whole(CPoint(0, 0), screen);
    const std::vector<long> areas = ReadCardinals(display, root, "_NET_WORKAREA");
    if (areas.size() < 4)
        return whole;
    std::size_t desktop = 0;
    const std::vector<long> current = ReadCardinals(display, root, "_NET_CURRENT_DESKTOP");
    // Twelve values describe three desktops, so a current desktop of 2 is valid and starts at
    // index 8. A missing, negative or too large number leaves desktop 0.
    if (!current.empty() && current[0] >= 0 &&
        static_cast<std::size_t>(current[0]) < areas.size() / 4)
        desktop = static_cast<std::size_t>(current[0]);
    const long* a = &areas[desktop * 4];
    // The property holds x, y, width and height, while CRect wants edges: 0, 28, 1920, 1052
    // becomes (0, 28, 1920, 1080).
    const CRect announced(static_cast<int>(a[0]), static_cast<int>(a[1]),
                          static_cast<int>(a[0] + a[2]), static_cast<int>(a[1] + a[3]));
    CRect area;
    if (!area.IntersectRect(announced, whole))
        return whole;
    return area;
}

}  // namespace vantrell

#pragma once
// A dialog layout as data: the dialog's own style, caption, size and font, and its controls in
// order. Positions and sizes are in dialog units, which scale with the dialog font: a
// horizontal unit is a quarter of the font's average character width, a vertical unit an eighth
// of its line height. The order of the controls is the order of creation and the tab order.

#include <vector>

#include "platform/drawing/CRect.h"
#include "platform/text/CString.h"

namespace vantrell {

struct DialogItemTemplate {
    CString windowClass;  // "Edit", "Button", "Static", or any registered class
    CString text;
    int id = -1;
    DWORD style = 0;
    DWORD exStyle = 0;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    UINT imageId = 0;  // picture statics (SS_ICON): the icon resource shown
};

struct DialogTemplate {
    DWORD style = 0;
    DWORD exStyle = 0;
    bool extended = false;  // the extended layout form; it carries the font's weight and charset
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    CString caption;
    CString fontName;  // used when the style has DS_SETFONT
    int pointSize = 8;
    int weight = 0;
    bool italic = false;
    int charset = 1;
    std::vector<DialogItemTemplate> items;
};

// The two scale factors of a dialog font, in pixels.
struct DialogBaseUnits {
    int cx = 0;  // average character width
    int cy = 0;  // line height

    // The average is taken over the 52 letters A-Z and a-z and rounded to the nearest pixel.
    static DialogBaseUnits FromFontMetrics(int widthOf52Letters, int lineHeight);

    // Dialog units to pixels: x * cx / 4 and y * cy / 8, rounded half away from zero.
    int ToPixelsX(int dluX) const;
    int ToPixelsY(int dluY) const;
    // Maps a rectangle given as (x, y, cx, cy) in dialog units to pixels; the position and the
    // size are each scaled on their own, as dialog creation does.
    CRect MapRect(int x, int y, int width, int height) const;
};

// a * b / c in 64 bits, rounded half away from zero; 0 for a zero divisor.
int MulDivRounded(int a, int b, int c);

}  // namespace vantrell

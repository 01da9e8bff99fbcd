#pragma once
// The system colours of the classic scheme. They can be changed (a test simulating a colour
// scheme change, say); the shared brushes follow the change.

#include "platform/drawing/GdiTypes.h"

// Black for an index outside the table.
COLORREF GetSysColor(int index);
// A shared brush of the colour; never to be deleted by the caller (deleting it is refused).
// Null for an index outside the table.
HBRUSH GetSysColorBrush(int index);
BOOL SetSysColors(int count, const int* indexes, const COLORREF* colors);

namespace vantrell {
// Restores the classic scheme.
void ResetSysColors();
}  // namespace vantrell

#pragma once
// The pictures of the demonstration program: its icon (a calendar page, 32×32 and 16×16) and the
// arrow drawn on the date field's drop-down button (7×4, a downward triangle with grey edges on
// the button face colour).

#include "app/PixelArt.h"

namespace vantrell {

PixelArt AppIconLarge();
PixelArt AppIconSmall();
PixelArt DropArrowBitmap();

}  // namespace vantrell

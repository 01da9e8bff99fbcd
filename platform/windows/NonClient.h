#pragma once
// The frame and caption that the default processing of WM_NCPAINT draws around a window's
// client area, in the classic three-dimensional look.

#include "platform/windows/WinMessages.h"

namespace vantrell {

void PaintFrame(HWND hwnd);

}  // namespace vantrell

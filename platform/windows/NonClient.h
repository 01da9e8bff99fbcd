#pragma once
// The plain frame and caption that the default processing of WM_NCPAINT draws around a
// window's client area, in the classic three-dimensional look, when no richer frame painter
// (with caption buttons and a system menu) is installed in the window manager.

#include "platform/windows/WinMessages.h"

namespace vantrell {

void PaintPlainFrame(HWND hwnd);

}  // namespace vantrell

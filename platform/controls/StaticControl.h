#pragma once
// The window procedure of the static class: left-aligned (or centred, right-aligned) text that
// wraps at word boundaries, with '&' access keys underlined unless SS_NOPREFIX; SS_ICON shows
// an icon set by STM_SETICON and sizes itself to it.

#include "platform/windows/WinMessages.h"

namespace vantrell {

LRESULT StaticWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace vantrell

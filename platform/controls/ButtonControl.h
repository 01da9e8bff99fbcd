#pragma once
// The window procedure of the push-button class: push and default push buttons, with a text
// or, with BS_BITMAP, a picture set by BM_SETIMAGE (shown centred; the button does not own it).
// A click is a left-button release over the button after a press on it, a Space key released
// after it was pressed, or BM_CLICK; it sends BN_CLICKED to the parent in WM_COMMAND.

#include "platform/windows/WinMessages.h"

namespace vantrell {

LRESULT ButtonWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace vantrell

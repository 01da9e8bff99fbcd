#pragma once
// The window procedure of the single-line edit class. The editing rules live in EditModel;
// this translates messages into them, paints, and tells the parent what happened through
// WM_COMMAND notifications: EN_SETFOCUS, EN_KILLFOCUS, EN_UPDATE (text changed, before it is
// shown), EN_CHANGE (after), EN_MAXTEXT (input refused at the limit).

#include "platform/windows/WinMessages.h"

namespace vantrell {

class EditModel;

LRESULT EditWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// The editing state of an edit window, for tests and for painting overlays; null for other
// windows.
const EditModel* EditModelOf(HWND hWnd);

// The caret blinks on this timer of the edit window, every kCaretBlinkMs.
inline constexpr UINT_PTR kCaretTimerId = 0xCA7E;
inline constexpr UINT kCaretBlinkMs = 530;

}  // namespace vantrell

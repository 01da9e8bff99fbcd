#pragma once
// The frame of windows that the layer draws itself: the border and, for windows with
// WS_CAPTION, the caption bar with the small icon, the title and the close box, in an active
// and an inactive look. The caption moves the window when dragged; the icon, Alt+Space and a
// right click on the caption open the system menu, whose commands arrive as WM_SYSCOMMAND.
// Child windows get their border here too: one pixel for WS_BORDER, a sunken two-pixel edge
// for WS_EX_CLIENTEDGE.

#include "platform/controls/CMenu.h"
#include "platform/controls/ChromeLayout.h"
#include "platform/windows/WinMessages.h"

namespace vantrell {

// Installs the frame painter into the current window manager (idempotent).
void InstallFramePainter();
// Draws the frame of hWnd into its surface and shows it.
void PaintFrame(HWND hWnd);

// The frame layout of a window with its current size and style, in window coordinates.
ChromeLayout ChromeLayoutOf(HWND hWnd);

// The caption behaviour for a window procedure: hit testing, dragging, the close box and the
// system menu. True when the message was taken, with its result in *result.
bool HandleChromeMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

// The window's system menu (made on first use with Move and Close), or null for windows
// without WS_SYSMENU. With `revert` the menu goes back to the standard one and null is
// returned, as the platform does.
CMenu* GetSystemMenuOf(HWND hWnd, bool revert);
// Tracks the system menu at `screen` and posts the chosen command as WM_SYSCOMMAND.
void ShowSystemMenu(HWND hWnd, CPoint screen, bool byKeyboard);

}  // namespace vantrell

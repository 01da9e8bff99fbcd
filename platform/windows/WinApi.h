#pragma once
// The window services as free functions on handles, under the names programs expect.
// Everything runs on the one user-interface thread.

#include "platform/drawing/CRect.h"
#include "platform/drawing/GdiTypes.h"
#include "platform/text/CString.h"
#include "platform/windows/WinStyles.h"

// ---- window classes
struct WNDCLASS {
    UINT style = 0;
    WNDPROC lpfnWndProc = nullptr;
    int cbClsExtra = 0;
    int cbWndExtra = 0;  // bytes of per-window extra slots (LONG_PTR each)
    void* hInstance = nullptr;
    HCURSOR hCursor = nullptr;
    // A brush handle's value or a system colour index + 1 (COLOR_WINDOW + 1), or 0 for none:
    // the default erase fills the invalid area with it.
    UINT_PTR hbrBackground = 0;
    LPCTSTR lpszMenuName = nullptr;
    LPCTSTR lpszClassName = nullptr;
};

// Registering a name again replaces nothing and fails, as the platform does.
BOOL RegisterClass(const WNDCLASS* lpWndClass);
BOOL GetClassInfo(void* hInstance, LPCTSTR lpszClassName, WNDCLASS* lpWndClass);
UINT GetClassStyle(HWND hWnd);
CString GetClassNameOf(HWND hWnd);

// ---- windows
HWND CreateWindowEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                    int x, int y, int nWidth, int nHeight, HWND hWndParent, UINT_PTR hMenu,
                    void* hInstance, void* lpParam);
BOOL DestroyWindow(HWND hWnd);
BOOL IsWindow(HWND hWnd);
BOOL IsChild(HWND hWndParent, HWND hWnd);
// The parent of a child window, the owner of a top-level window.
HWND GetParent(HWND hWnd);
HWND GetAncestorTopLevel(HWND hWnd);
HWND GetWindow(HWND hWnd, UINT uCmd);
HWND GetDlgItem(HWND hDlg, int nIDDlgItem);
int GetDlgCtrlID(HWND hWnd);
LONG_PTR GetWindowLongPtr(HWND hWnd, int nIndex);
LONG_PTR SetWindowLongPtr(HWND hWnd, int nIndex, LONG_PTR dwNewLong);
BOOL ShowWindow(HWND hWnd, int nCmdShow);
BOOL IsWindowVisible(HWND hWnd);
BOOL IsWindowEnabled(HWND hWnd);
BOOL EnableWindow(HWND hWnd, BOOL bEnable);
BOOL IsIconic(HWND hWnd);
BOOL SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int x, int y, int cx, int cy, UINT uFlags);
BOOL MoveWindow(HWND hWnd, int x, int y, int nWidth, int nHeight, BOOL bRepaint);
BOOL GetWindowRect(HWND hWnd, LPRECT lpRect);
BOOL GetClientRect(HWND hWnd, LPRECT lpRect);
BOOL ClientToScreen(HWND hWnd, LPPOINT lpPoint);
BOOL ScreenToClient(HWND hWnd, LPPOINT lpPoint);
HWND WindowFromPoint(POINT point);
HWND ChildWindowFromPoint(HWND hWndParent, POINT point);
BOOL SetWindowText(HWND hWnd, LPCTSTR lpszString);
int GetWindowText(HWND hWnd, LPTSTR lpszString, int nMaxCount);
int GetWindowTextLength(HWND hWnd);

// The platform's default window procedure.
LRESULT DefWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProc(WNDPROC lpPrevWndFunc, HWND hWnd, UINT message, WPARAM wParam,
                       LPARAM lParam);

// ---- messages
LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int nExitCode);
// Waits for a message; FALSE when it is WM_QUIT.
BOOL GetMessage(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax);
BOOL PeekMessage(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg);
// Posts WM_CHAR / WM_SYSCHAR for a key-down message that types a character.
BOOL TranslateMessage(const MSG* lpMsg);
LRESULT DispatchMessage(const MSG* lpMsg);
DWORD GetMessagePos();
LONG GetMessageTime();
// Blocks until a message is available (sending nothing).
BOOL WaitMessage();

// ---- focus, activation, capture, input state
HWND SetFocus(HWND hWnd);
HWND GetFocus();
HWND SetActiveWindow(HWND hWnd);
HWND GetActiveWindow();
BOOL SetForegroundWindow(HWND hWnd);
HWND SetCapture(HWND hWnd);
BOOL ReleaseCapture();
HWND GetCapture();
BOOL GetCursorPos(LPPOINT lpPoint);
// High bit set while the key or button is down at the moment of the call.
short GetAsyncKeyState(int vKey);
// State of the key as of the message being handled: high bit down, low bit toggled.
short GetKeyState(int vKey);
UINT GetDoubleClickTime();
HCURSOR LoadCursor(void* hInstance, LPCTSTR lpCursorName);
HCURSOR SetCursor(HCURSOR hCursor);

// ---- timers
UINT_PTR SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc);
BOOL KillTimer(HWND hWnd, UINT_PTR uIDEvent);

// ---- painting
BOOL InvalidateRect(HWND hWnd, const RECT* lpRect, BOOL bErase);
BOOL ValidateRect(HWND hWnd, const RECT* lpRect);
BOOL UpdateWindow(HWND hWnd);
BOOL RedrawWindow(HWND hWnd, const RECT* lprcUpdate, void* hrgnUpdate, UINT flags);
BOOL GetUpdateRect(HWND hWnd, LPRECT lpRect, BOOL bErase);

// ---- device contexts of windows
struct PAINTSTRUCT {
    HDC hdc = nullptr;
    BOOL fErase = FALSE;  // the background was not erased: the painter must do it
    RECT rcPaint{};       // client coordinates
};
using LPPAINTSTRUCT = PAINTSTRUCT*;
HDC BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint);
BOOL EndPaint(HWND hWnd, const PAINTSTRUCT* lpPaint);
// A context on the client area (the screen for a null window); release it with ReleaseDC.
HDC GetDC(HWND hWnd);
// A context on the whole window, frame included.
HDC GetWindowDC(HWND hWnd);
int ReleaseDC(HWND hWnd, HDC hDC);

// ---- metrics
int GetSystemMetrics(int nIndex);
// SPI_GETWORKAREA fills the RECT at pvParam with the part of the screen that windows may use
// (the screen less the desktop's panels). Other actions are not known: FALSE.
BOOL SystemParametersInfo(UINT uiAction, UINT uiParam, void* pvParam, UINT fWinIni);

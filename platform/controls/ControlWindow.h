#pragma once
// Plumbing shared by the window procedures of the controls: the state each keeps behind its
// first extra window word, its style and text, its font, repainting, notifying the parent, and
// the messages the simple controls answer alike.

#include <cstdint>

#include "platform/controls/ControlPaint.h"
#include "platform/drawing/CDC.h"
#include "platform/text/CString.h"
#include "platform/windows/WinApi.h"
#include "platform/windows/WinMessages.h"

namespace vantrell {

// The state a control keeps behind its first extra window word; nullptr for a window that is
// gone or has none (before WM_NCCREATE, after WM_NCDESTROY).
template <typename State>
State* ControlStateOf(HWND hWnd) {
    if (!IsWindow(hWnd))
        return nullptr;
    return reinterpret_cast<State*>(GetWindowLongPtr(hWnd, 0));
}

// Hands `state` to the window on WM_NCCREATE; FreeControlState takes it back on WM_NCDESTROY.
template <typename State>
void AttachControlState(HWND hWnd, State* state) {
    SetWindowLongPtr(hWnd, 0, reinterpret_cast<LONG_PTR>(state));
}

template <typename State>
void FreeControlState(HWND hWnd, State* state) {
    SetWindowLongPtr(hWnd, 0, 0);
    delete state;
}

// The state of a simple control for `message`: made on WM_NCCREATE and freed on WM_NCDESTROY.
// Both of those get nullptr, as does a window that has none, and go on to DefWindowProc.
template <typename State>
State* ControlStateFor(HWND hWnd, UINT message) {
    if (message == WM_NCCREATE) {
        AttachControlState(hWnd, new State());
        return nullptr;
    }
    State* state = ControlStateOf<State>(hWnd);
    if (message == WM_NCDESTROY && state) {
        FreeControlState(hWnd, state);
        return nullptr;
    }
    return state;
}

DWORD ControlStyleOf(HWND hWnd);
// Invalidates the whole control and paints it at once.
void RedrawControl(HWND hWnd);
CString ControlTextOf(HWND hWnd);
// Selects `font` into `dc`, or the default GUI font when the control was given none.
void SelectControlFont(CDC& dc, HFONT font);
// Sends WM_COMMAND with `code` and the control's id to its parent, if it has one.
void NotifyParent(HWND hWnd, UINT code);

// What a simple control does with a message its own procedure leaves: WM_SETFONT (repainting
// when asked), WM_GETFONT, WM_SETTEXT and WM_ENABLE (repainting), WM_ERASEBKGND (the paint
// covers all) and WM_PAINT, which calls `paint`; DefWindowProc for anything else.
template <typename State>
LRESULT SimpleControlProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, State& state,
                          void (*paint)(HWND, State&, CDC&));

template <typename State>
LRESULT SimpleControlProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, State& state,
                          void (*paint)(HWND, State&, CDC&)) {
    switch (message) {
        case WM_SETFONT:
            state.font = reinterpret_cast<HFONT>(wParam);
            if (LOWORD(static_cast<std::uintptr_t>(lParam)))
                RedrawControl(hWnd);
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(state.font);
        case WM_SETTEXT: {
            const LRESULT r = DefWindowProc(hWnd, message, wParam, lParam);
            RedrawControl(hWnd);
            return r;
        }
        case WM_ENABLE:
            RedrawControl(hWnd);
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT: {
            PaintScope scope(hWnd);
            paint(hWnd, state, scope.dc());
            return 0;
        }
        default:
            return DefWindowProc(hWnd, message, wParam, lParam);
    }
}

}  // namespace vantrell

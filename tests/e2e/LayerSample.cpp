// A program on the window layer over the X11 back end, for the end-to-end harness: one
// captioned window whose text is what was typed into it, a press that captures the mouse,
// a release reported wherever it happens, and double clicks. With VANTRELL_TRACE=text the layer
// writes each text change to standard error, which is how the harness follows it.

#include <cstdio>
#include <memory>
#include <string>

#include "platform/display/x11/OpenX11Display.h"
#include "platform/windows/WinApi.h"
#include "platform/windows/WinMessages.h"
#include "platform/windows/WindowManager.h"

namespace {

CString g_typed;

void Show(HWND hWnd, const CString& text) {
    SetWindowText(hWnd, text);
    InvalidateRect(hWnd, nullptr, TRUE);
}

LRESULT SampleProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CHAR:
            if (wParam == 0x08) {
                g_typed = g_typed.Left(g_typed.GetLength() - 1);
            } else if (wParam >= 0x20) {
                g_typed += static_cast<char>(wParam);
            } else {
                return 0;
            }
            Show(hWnd, g_typed);
            return 0;
        case WM_KEYDOWN:
            if (wParam == VK_ESCAPE)
                DestroyWindow(hWnd);
            return 0;
        case WM_LBUTTONDOWN:
            SetCapture(hWnd);
            return 0;
        case WM_LBUTTONDBLCLK:
            Show(hWnd, "double click");
            return 0;
        case WM_LBUTTONUP: {
            if (GetCapture() != hWnd)
                return 0;
            ReleaseCapture();
            POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            ClientToScreen(hWnd, &p);
            CString where;
            where.Format("released at %d,%d", static_cast<int>(p.x), static_cast<int>(p.y));
            Show(hWnd, where);
            return 0;
        }
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProc(hWnd, message, wParam, lParam);
    }
}

}  // namespace

int main() {
    std::string error;
    std::unique_ptr<vantrell::DisplayBackend> display = vantrell::OpenX11Display(nullptr, &error);
    if (!display) {
        std::fprintf(stderr, "layer sample: %s\n", error.c_str());
        return 1;
    }
    vantrell::WindowManager::Install(*display);
    WNDCLASS wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = SampleProc;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = COLOR_BTNFACE + 1;
    wc.lpszClassName = "VantrellLayerSample";
    RegisterClass(&wc);
    const HWND window = CreateWindowEx(0, "VantrellLayerSample", "Vantrell layer sample",
                                       WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 200, 150, 360, 200,
                                       nullptr, 0, nullptr, nullptr);
    ShowWindow(window, SW_SHOW);
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    vantrell::WindowManager::Uninstall();
    return static_cast<int>(msg.wParam);
}

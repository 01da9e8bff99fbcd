#pragma once
// The window classes of the standard controls and of dialogs. They are registered on first
// use; every function that creates such a window calls EnsureControlClasses first.

#include "platform/windows/WinApi.h"

namespace vantrell {

inline constexpr const char* kEditClass = "Edit";
inline constexpr const char* kButtonClass = "Button";
inline constexpr const char* kStaticClass = "Static";
inline constexpr const char* kDialogClass = "#32770";

void EnsureControlClasses();

// Registers a window class whose windows keep one pointer of state in their extra window
// word, unless a class of that name exists already.
void RegisterControlClass(const char* name, WNDPROC proc, UINT style, HCURSOR cursor = nullptr,
                          UINT_PTR background = 0);

}  // namespace vantrell

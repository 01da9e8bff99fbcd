#pragma once
// The window classes of the standard controls and of dialogs. They are registered on first
// use; every function that creates such a window calls EnsureControlClasses first.

namespace vantrell {

inline constexpr const char* kEditClass = "Edit";
inline constexpr const char* kButtonClass = "Button";
inline constexpr const char* kStaticClass = "Static";
inline constexpr const char* kDialogClass = "#32770";

void EnsureControlClasses();

}  // namespace vantrell

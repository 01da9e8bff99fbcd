#pragma once
// The one entry the program needs to reach the X server, free of any X header.

#include <memory>
#include <string>

#include "platform/display/DisplayBackend.h"

namespace vantrell {

// Connects to the X server `name`, or to the one DISPLAY names when `name` is null. On failure
// returns null and, when `error` is given, a sentence saying why.
std::unique_ptr<DisplayBackend> OpenX11Display(const char* name, std::string* error);

}  // namespace vantrell

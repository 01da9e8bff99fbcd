/*
 * Forwards to X11Display::Open and hands the result on as a DisplayBackend.
 */
#include "platform/display/x11/OpenX11Display.h"

#include "platform/display/x11/X11Display.h"

namespace vantrell {

std::unique_ptr<DisplayBackend> OpenX11Display(const char* name, std::string* error) {
    return X11Display::Open(name, error);
}

}  // namespace vantrell

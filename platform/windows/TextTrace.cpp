#include "platform/windows/TextTrace.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vantrell {

namespace {

bool TracingText() {
    static const bool on = [] {
        const char* value = std::getenv("VANTRELL_TRACE");
        return value != nullptr && std::strstr(value, "text") != nullptr;
    }();
    return on;
}

}  // namespace

void TraceWindowText(const WindowRecord& window) {
    if (!TracingText())
        return;
    // Control ids from templates are 16 bits wide: 0xFFFF is the -1 of static labels.
    const auto id = static_cast<std::int16_t>(window.id & 0xFFFF);
    std::fprintf(stderr, "text id=%d \"%s\"\n", window.IsChild() ? id : 0, window.text.GetString());
    std::fflush(stderr);
}

}  // namespace vantrell

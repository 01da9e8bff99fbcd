#pragma once
// Reference moments written by people and scripts: "YYYY-MM-DD", optionally followed by a blank
// or 'T' and "HH:MM" or "HH:MM:SS". A bare date means its midnight.

#include <optional>
#include <string_view>

#include "platform/datetime/Clock.h"

namespace vantrell {

// Empty when the text is not of that shape or names a moment outside years 100 to 9999.
std::optional<LocalDateTime> ParseLocalMoment(std::string_view text);

}  // namespace vantrell

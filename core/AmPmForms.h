#pragma once
// The rewriting behind NormalizeAmPm, usable on a text without copying it first.

#include <optional>
#include <string_view>

#include "platform/text/CString.h"

namespace vantrell {

// The text with its first dotted or spaced A.M./P.M. form (after the first character) rewritten
// to " AM " or " PM " and upper-cased; empty when there is no such form.
std::optional<CString> RewriteFirstAmPmForm(std::string_view text);

}  // namespace vantrell

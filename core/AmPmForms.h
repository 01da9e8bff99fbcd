#pragma once
// The rewriting behind NormalizeAmPm, usable on a text without copying it first.

#include <optional>
#include <string_view>

#include "platform/text/CString.h"

namespace vantrell {

// The text with its first dotted or spaced A.M./P.M. form (after the first character) rewritten
// to " AM " or " PM " and upper-cased; empty when there is no such form. A text cut out of a
// longer one after white space (afterWhiteSpace) has no first character to leave out.
std::optional<CString> RewriteFirstAmPmForm(std::string_view text, bool afterWhiteSpace = false);

}  // namespace vantrell

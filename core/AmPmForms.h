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

// Whether a canonical text (upper case, single blanks, shortcut codes expanded) holds one of
// the forms anywhere. Each form in a text is also in its canonical text (no shortcut code ends
// in an A or a P or holds an AM or a PM, and the blank of a form is a single one): when this is
// false, RewriteFirstAmPmForm finds nothing in the text.
bool MayHoldAmPmForm(std::string_view canonical);

}  // namespace vantrell

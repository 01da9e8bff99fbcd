#pragma once
// Text in the program is single-byte Latin-1; X properties that other programs read
// (_NET_WM_NAME, UTF8_STRING selections) are UTF-8.

#include <string>
#include <string_view>

namespace vantrell {

std::string Utf8FromLatin1(std::string_view latin1);

// A character beyond Latin-1 becomes one '?', and so does each byte that belongs to no
// well-formed sequence, so a paste never brings in bytes the program would misread.
std::string Latin1FromUtf8(std::string_view utf8);

}  // namespace vantrell

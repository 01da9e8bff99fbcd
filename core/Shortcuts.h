#pragma once
// The shortcut codes as a constant table, read without the process-wide map: the canonical
// text of a parse expands them through this.

#include <string_view>

namespace vantrell::core {

// The phrase of a shortcut code ("N1" is "NEXT SUNDAY"), matched exactly (upper case); empty
// when the word is no code.
std::string_view ShortcutPhrase(std::string_view code);

}  // namespace vantrell::core

#pragma once
// The English month names as the standard parser and the date grammar read them: the whole
// name or its first three letters, in any case.

#include <string_view>

namespace vantrell {

// 1 to 12 for a month name or its abbreviation ("SEPTEMBER", "sep"), 0 for any other word.
int MonthOfName(std::string_view word);

// Whether a month name begins with the letter, in either case.
bool IsMonthInitial(char letter);

}  // namespace vantrell

#pragma once
// The English month names as the standard parser and the date grammar read them: the whole
// name or its first three letters, in any case.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/text/AsciiText.h"

namespace vantrell {

inline constexpr std::string_view kMonthNames[12] = {
    "JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
    "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};

// For each letter A to Z, the months whose names begin with it (bit m - 1 for month m): a word
// is compared with at most three names.
inline constexpr auto kMonthsByFirstLetter = [] {
    std::array<std::uint16_t, 26> months{};
    for (std::size_t m = 0; m < 12; ++m)
        months[static_cast<std::size_t>(kMonthNames[m][0] - 'A')] |=
            static_cast<std::uint16_t>(1u << m);
    return months;
}();

// The months whose names begin with the letter (either case), as the bits above; 0 for none.
constexpr unsigned MonthsBeginningWith(char letter) {
    const char first = AsciiToUpper(letter);
    return first >= 'A' && first <= 'Z'
               ? kMonthsByFirstLetter[static_cast<std::size_t>(first - 'A')]
               : 0u;
}

// 1 to 12 for a month name or its abbreviation ("SEPTEMBER", "sep"), 0 for any other word.
int MonthOfName(std::string_view word);

}  // namespace vantrell

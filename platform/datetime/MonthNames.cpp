#include "platform/datetime/MonthNames.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "platform/text/AsciiText.h"

namespace vantrell {
namespace {

constexpr std::string_view kMonthNames[12] = {"JANUARY",   "FEBRUARY", "MARCH",    "APRIL",
                                              "MAY",       "JUNE",     "JULY",     "AUGUST",
                                              "SEPTEMBER", "OCTOBER",  "NOVEMBER", "DECEMBER"};

// For each letter A to Z, the months whose names begin with it (bit m - 1 for month m): a word
// is compared with at most three names.
constexpr auto kMonthsByFirstLetter = [] {
    std::array<std::uint16_t, 26> months{};
    for (std::size_t m = 0; m < 12; ++m)
        months[static_cast<std::size_t>(kMonthNames[m][0] - 'A')] |=
            static_cast<std::uint16_t>(1u << m);
    return months;
}();

}  // namespace

bool IsMonthInitial(char letter) {
    const char first = AsciiToUpper(letter);
    return first >= 'A' && first <= 'Z' &&
           kMonthsByFirstLetter[static_cast<std::size_t>(first - 'A')] != 0;
}

int MonthOfName(std::string_view word) {
    // The names run from three to nine letters.
    if (word.size() < 3 || word.size() > 9)
        return 0;
    const char first = AsciiToUpper(word[0]);
    if (first < 'A' || first > 'Z')
        return 0;
    for (unsigned months = kMonthsByFirstLetter[static_cast<std::size_t>(first - 'A')]; months != 0;
         months &= months - 1) {
        const auto m = static_cast<std::size_t>(std::countr_zero(months));
        if (EqualsUpper(word, kMonthNames[m]) || EqualsUpper(word, kMonthNames[m].substr(0, 3)))
            return static_cast<int>(m) + 1;
    }
    return 0;
}

}  // namespace vantrell

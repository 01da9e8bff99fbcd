#include "platform/datetime/MonthNames.h"

#include <array>
#include <bit>
#include <cstdint>

namespace vantrell {

namespace {

// The first three letters of a name, upper case, as one number.
constexpr std::uint32_t KeyOf(char a, char b, char c) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(AsciiToUpper(a))) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(AsciiToUpper(b))) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(AsciiToUpper(c)));
}

constexpr auto kAbbreviationKeys = [] {
    std::array<std::uint32_t, 12> keys{};
    for (std::size_t m = 0; m < 12; ++m)
        keys[m] = KeyOf(kMonthNames[m][0], kMonthNames[m][1], kMonthNames[m][2]);
    return keys;
}();

}  // namespace

int MonthOfName(std::string_view word) {
    // The names run from three to nine letters.
    if (word.size() < 3 || word.size() > 9)
        return 0;
    // No two months share their first three letters: those choose the one month the word can
    // be, and only a longer word is compared with its whole name.
    const std::uint32_t key = KeyOf(word[0], word[1], word[2]);
    for (unsigned months = MonthsBeginningWith(word[0]); months != 0; months &= months - 1) {
        const auto m = static_cast<std::size_t>(std::countr_zero(months));
        if (key != kAbbreviationKeys[m])
            continue;
        return word.size() == 3 || EqualsUpper(word, kMonthNames[m]) ? static_cast<int>(m) + 1 : 0;
    }
    return 0;
}

}  // namespace vantrell

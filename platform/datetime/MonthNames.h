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

namespace detail {

// The first three characters of a word as one number, letters upper-cased: clearing bit 5
// turns only the lower-case letters into letters, so the number equals that of an
// abbreviation exactly when the word begins with it in some case.
constexpr std::uint32_t MonthKeyOf(const char* three) {
    constexpr unsigned kUpper = 0xDF;
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(three[0]) & kUpper) << 16) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(three[1]) & kUpper) << 8) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(three[2]) & kUpper));
}

// The abbreviations spread over sixteen slots by a multiplicative hash, each in a slot of its
// own: a word's key is compared with the one abbreviation it can be.
inline constexpr std::uint32_t kMonthSpread = 0x19A7FD87u;
constexpr unsigned MonthSlotOf(std::uint32_t key) {
    return static_cast<unsigned>((key * kMonthSpread) >> 28);
}

struct MonthSlot {
    std::uint32_t key = 0;
    int month = 0;  // 0 for a slot no abbreviation holds
};

inline constexpr auto kMonthSlots = [] {
    std::array<MonthSlot, 16> slots{};
    for (std::size_t m = 0; m < 12; ++m) {
        const std::uint32_t key = MonthKeyOf(kMonthNames[m].data());
        slots[MonthSlotOf(key)] = {key, static_cast<int>(m) + 1};
    }
    return slots;
}();

constexpr bool EveryMonthSlotOwn() {
    for (std::size_t m = 0; m < 12; ++m) {
        if (kMonthSlots[MonthSlotOf(MonthKeyOf(kMonthNames[m].data()))].month !=
            static_cast<int>(m) + 1)
            return false;
    }
    return true;
}
static_assert(EveryMonthSlotOwn(), "two abbreviations share a slot: choose another spread");

}  // namespace detail

// 1 to 12 when the three characters are a month's abbreviation ("SEP", "sep"), 0 otherwise.
constexpr int MonthOfAbbreviation(const char* three) {
    const std::uint32_t key = detail::MonthKeyOf(three);
    const detail::MonthSlot& slot = detail::kMonthSlots[detail::MonthSlotOf(key)];
    return slot.month != 0 && slot.key == key ? slot.month : 0;
}

// 1 to 12 for a month name or its abbreviation ("SEPTEMBER", "sep"), 0 for any other word.
int MonthOfName(std::string_view word);

}  // namespace vantrell

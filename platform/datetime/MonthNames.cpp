#include "platform/datetime/MonthNames.h"

#include <array>
#include <bit>
#include <cstdint>

namespace vantrell {

namespace {

// The first three characters of a word as one number, letters upper-cased: clearing bit 5
// turns only the lower-case letters into letters, so the number equals that of an
// abbreviation exactly when the word begins with it in some case.
constexpr std::uint32_t KeyOf(char a, char b, char c) {
    constexpr unsigned kUpper = 0xDF;
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(a) & kUpper) << 16) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(b) & kUpper) << 8) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(c) & kUpper));
}

// The abbreviations spread over sixteen slots by a multiplicative hash, each in a slot of its
// own: a word's key is compared with the one abbreviation it can be.
constexpr std::uint32_t kSpread = 0x19A7FD87u;
constexpr unsigned SlotOf(std::uint32_t key) {
    return static_cast<unsigned>((key * kSpread) >> 28);
}

struct Slot {
    std::uint32_t key = 0;
    int month = 0;  // 0 for a slot no abbreviation holds
};

constexpr auto kSlots = [] {
    std::array<Slot, 16> slots{};
    for (std::size_t m = 0; m < 12; ++m) {
        const std::uint32_t key = KeyOf(kMonthNames[m][0], kMonthNames[m][1], kMonthNames[m][2]);
        slots[SlotOf(key)] = {key, static_cast<int>(m) + 1};
    }
    return slots;
}();

constexpr bool EverySlotOwn() {
    for (std::size_t m = 0; m < 12; ++m) {
        const std::uint32_t key = KeyOf(kMonthNames[m][0], kMonthNames[m][1], kMonthNames[m][2]);
        if (kSlots[SlotOf(key)].month != static_cast<int>(m) + 1)
            return false;
    }
    return true;
}
static_assert(EverySlotOwn(), "two abbreviations share a slot: choose another spread");

}  // namespace

int MonthOfName(std::string_view word) {
    // The names run from three to nine letters.
    if (word.size() < 3 || word.size() > 9)
        return 0;
    // No two months share their first three letters: those choose the one month the word can
    // be, and only a longer word is compared with its whole name.
    const std::uint32_t key = KeyOf(word[0], word[1], word[2]);
    const Slot& slot = kSlots[SlotOf(key)];
    if (slot.month == 0 || slot.key != key)
        return 0;
    return word.size() == 3 || EqualsUpper(word, kMonthNames[slot.month - 1]) ? slot.month : 0;
}

}  // namespace vantrell

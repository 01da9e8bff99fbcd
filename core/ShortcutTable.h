#pragma once
// The shortcut codes that stand for whole phrases ("X" for "CHRISTMAS", "N1" for "NEXT
// SUNDAY"), as a table fixed at compile time. The parse reads it directly, so no parse depends
// on anything being filled first and nothing is written while texts are parsed.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vantrell {

struct Shortcut {
    std::string_view code;
    std::string_view phrase;
};

// In the order in which the process-wide map receives them.
inline constexpr Shortcut kShortcuts[] = {
    {"T", "TODAY"},
    {"N", "NOW"},
    {"Y", "YESTERDAY"},
    {"TM", "TOMORROW"},
    {"NW", "NEXT WEEK"},
    {"NM", "NEXT MONTH"},
    {"N1", "NEXT SUNDAY"},
    {"N2", "NEXT MONDAY"},
    {"N3", "NEXT TUESDAY"},
    {"N4", "NEXT WEDNESDAY"},
    {"N5", "NEXT THURSDAY"},
    {"N6", "NEXT FRIDAY"},
    {"N7", "NEXT SATURDAY"},
    {"LW", "LAST WEEK"},
    {"LM", "LAST MONTH"},
    {"L1", "LAST SUNDAY"},
    {"L2", "LAST MONDAY"},
    {"L3", "LAST TUESDAY"},
    {"L4", "LAST WEDNESDAY"},
    {"L5", "LAST THURSDAY"},
    {"L6", "LAST FRIDAY"},
    {"L7", "LAST SATURDAY"},
    {"DY", "DAY BEFORE YESTERDAY"},
    {"DT", "DAY AFTER TOMORROW"},
    {"X", "CHRISTMAS"},
    {"XE", "CHRISTMAS EVE"},
    {"E", "EASTER"},
    {"GF", "GOOD FRIDAY"},
    {"AW", "ASH WEDNESDAY"},
    {"H", "HALLOWEEN"},
    {"NY", "NEW YEARS"},
    {"NYE", "NEW YEARS EVE"},
    {"J4", "JULY 4TH"},
    {"MD", "MEMORIAL DAY"},
    {"LD", "LABOR DAY"},
    {"VD", "VETERANS DAY"},
    {"CD", "COLUMBUS DAY"},
    {"TH", "THANKSGIVING"},
    {"PD", "PRESIDENTS DAY"},
};
inline constexpr std::size_t kShortcutCount = std::size(kShortcuts);
static_assert(kShortcutCount == 39);

namespace shortcut_detail {

inline constexpr std::size_t kLongestCode = 3;

// A code of one to three bytes as one number: its length above its bytes, so that no two words
// share a key.
constexpr std::uint32_t Key(std::string_view word) {
    std::uint32_t key = static_cast<std::uint32_t>(word.size());
    for (const char c : word)
        key = key << 8 | static_cast<unsigned char>(c);
    return key;
}

struct KeyedShortcut {
    std::uint32_t key;
    std::uint8_t index;  // into kShortcuts
};

// The codes sorted by key, for a binary search of six steps at most.
inline constexpr auto kByKey = [] {
    std::array<KeyedShortcut, kShortcutCount> keyed{};
    for (std::size_t i = 0; i < kShortcutCount; ++i)
        keyed[i] = {Key(kShortcuts[i].code), static_cast<std::uint8_t>(i)};
    std::sort(keyed.begin(), keyed.end(),
              [](const KeyedShortcut& a, const KeyedShortcut& b) { return a.key < b.key; });
    return keyed;
}();

constexpr bool CodesAreShortAndDistinct() {
    for (std::size_t i = 0; i < kShortcutCount; ++i) {
        if (kShortcuts[i].code.empty() || kShortcuts[i].code.size() > kLongestCode)
            return false;
        if (i > 0 && kByKey[i - 1].key == kByKey[i].key)
            return false;
    }
    return true;
}
static_assert(CodesAreShortAndDistinct());

}  // namespace shortcut_detail

// The phrase of a shortcut code; empty for any other word. Codes match exactly, so only the
// upper-case forms are codes.
constexpr std::optional<std::string_view> FindShortcut(std::string_view word) {
    using namespace shortcut_detail;
    if (word.empty() || word.size() > kLongestCode)
        return std::nullopt;
    const std::uint32_t key = Key(word);
    const auto* it =
        std::lower_bound(kByKey.begin(), kByKey.end(), key,
                         [](const KeyedShortcut& entry, std::uint32_t k) { return entry.key < k; });
    if (it == kByKey.end() || it->key != key)
        return std::nullopt;
    return kShortcuts[it->index].phrase;
}

static_assert(FindShortcut("NYE") == "NEW YEARS EVE" && FindShortcut("T") == "TODAY");
static_assert(!FindShortcut("x") && !FindShortcut("XMAS") && !FindShortcut(""));

}  // namespace vantrell

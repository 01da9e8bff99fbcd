#pragma once
// The words the tokens of a phrase are looked up in: the keywords the grammars choose families
// by, and the shortcut codes the canonical text expands. Both sit in one table, placed at
// compile time by a multiplier that gives every word a slot of its own: a lookup is one probe
// and one comparison of two machine words, and a word that is neither costs the same.

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string_view>

#include "core/Phrase.h"
#include "core/Shortcuts.h"

namespace vantrell::core::words {

struct KeywordEntry {
    std::string_view text;
    Keyword keyword;
    std::uint32_t classes;
};

inline constexpr KeywordEntry kKeywords[] = {
    {"TODAY", Keyword::Today, kw::kDayWordEnd | kw::kToday},
    {"NOW", Keyword::Now, kw::kDayWordEnd | kw::kNow},
    {"YESTERDAY", Keyword::Yesterday, kw::kDayWordEnd},
    {"TOMORROW", Keyword::Tomorrow, kw::kDayWordEnd},
    {"WEEK", Keyword::Week, kw::kDayWordEnd},
    {"MONTH", Keyword::Month, kw::kMonth},
    {"YEAR", Keyword::Year, kw::kYear},
    {"DAYS", Keyword::Days, kw::kUnitPlural},
    {"WEEKS", Keyword::Weeks, kw::kUnitPlural},
    {"MONTHS", Keyword::Months, kw::kUnitPlural},
    {"YEARS", Keyword::Years, kw::kUnitPlural},
    {"SUNDAY", Keyword::Sunday, kw::kWeekday},
    {"MONDAY", Keyword::Monday, kw::kWeekday},
    {"TUESDAY", Keyword::Tuesday, kw::kWeekday},
    {"WEDNESDAY", Keyword::Wednesday, kw::kWeekday},
    {"THURSDAY", Keyword::Thursday, kw::kWeekday},
    {"FRIDAY", Keyword::Friday, kw::kWeekday},
    {"SATURDAY", Keyword::Saturday, kw::kWeekday},
    {"AGO", Keyword::Ago, kw::kAgo},
    {"IN", Keyword::In, kw::kIn},
    {"FROM", Keyword::From, kw::kAnchorLink},
    {"AFTER", Keyword::After, kw::kAnchorLink},
    {"BEFORE", Keyword::Before, kw::kAnchorLink},
    {"PLUS", Keyword::Plus, kw::kSign},
    {"MINUS", Keyword::Minus, kw::kSign},
    {"+", Keyword::PlusSign, kw::kSign},
    {"-", Keyword::MinusSign, kw::kSign},
    {"NEXT", Keyword::Next, kw::kDirection},
    {"THIS", Keyword::This, kw::kDirection},
    {"LAST", Keyword::Last, kw::kDirection},
    {"PAST", Keyword::Past, kw::kDirection},
    // The forms of n of "n-th weekday in a month"; FOURTH, FORTH and 4TH also open a holiday.
    {"1ST", Keyword::OrdinalForm, kw::kOrdinalForm},
    {"1", Keyword::OrdinalForm, kw::kOrdinalForm},
    {"FIRST", Keyword::OrdinalForm, kw::kOrdinalForm},
    {"2ND", Keyword::OrdinalForm, kw::kOrdinalForm},
    {"2", Keyword::OrdinalForm, kw::kOrdinalForm},
    {"SECOND", Keyword::OrdinalForm, kw::kOrdinalForm},
    {"3RD", Keyword::OrdinalForm, kw::kOrdinalForm},
    {"3", Keyword::OrdinalForm, kw::kOrdinalForm},
    {"THIRD", Keyword::OrdinalForm, kw::kOrdinalForm},
    {"4TH", Keyword::OrdinalForm, kw::kOrdinalForm | kw::kHolidayStart},
    {"4", Keyword::OrdinalForm, kw::kOrdinalForm},
    {"FOURTH", Keyword::OrdinalForm, kw::kOrdinalForm | kw::kHolidayStart},
    {"FORTH", Keyword::OrdinalForm, kw::kOrdinalForm | kw::kHolidayStart},
    {"5TH", Keyword::OrdinalForm, kw::kOrdinalForm},
    {"5", Keyword::OrdinalForm, kw::kOrdinalForm},
    {"FIFTH", Keyword::OrdinalForm, kw::kOrdinalForm},
    // The first words of the holiday names.
    {"CHRISTMAS", Keyword::HolidayStart, kw::kHolidayStart},
    {"XMAS", Keyword::HolidayStart, kw::kHolidayStart},
    {"X", Keyword::HolidayStart, kw::kHolidayStart},
    {"XMASS", Keyword::HolidayStart, kw::kHolidayStart},
    {"NEW", Keyword::HolidayStart, kw::kHolidayStart},
    {"HALLOWEEN", Keyword::HolidayStart, kw::kHolidayStart},
    {"JULY", Keyword::HolidayStart, kw::kHolidayStart},
    {"INDEPENDENCE", Keyword::HolidayStart, kw::kHolidayStart},
    {"EASTER", Keyword::HolidayStart, kw::kHolidayStart},
    {"GOOD", Keyword::HolidayStart, kw::kHolidayStart},
    {"ASH", Keyword::HolidayStart, kw::kHolidayStart},
    {"VETERANS", Keyword::HolidayStart, kw::kHolidayStart},
    {"VETERAN", Keyword::HolidayStart, kw::kHolidayStart},
    {"MEMORIAL", Keyword::HolidayStart, kw::kHolidayStart},
    {"LABOR", Keyword::HolidayStart, kw::kHolidayStart},
    {"COLUMBUS", Keyword::HolidayStart, kw::kHolidayStart},
    {"THANKSGIVING", Keyword::HolidayStart, kw::kHolidayStart},
    {"WASHINGTON", Keyword::HolidayStart, kw::kHolidayStart},
    {"WASHINGTONS", Keyword::HolidayStart, kw::kHolidayStart},
    {"PRESIDENTS", Keyword::HolidayStart, kw::kHolidayStart},
    {"PRESIDENT", Keyword::HolidayStart, kw::kHolidayStart},
    // Time words.
    {"NOON", Keyword::Noon, 0},
    {"MIDNIGHT", Keyword::Midnight, 0},
    {"HALF", Keyword::Half, 0},
    {"TILL", Keyword::Till, 0},
    {"TIL", Keyword::Til, 0},
    {"UNTIL", Keyword::Until, 0},
    {"MINUTES", Keyword::Minutes, 0},
    {"HOURS", Keyword::Hours, 0},
};

// The longest keyword or shortcut code: a longer word is neither.
inline constexpr std::size_t kLongestWord = 12;
static_assert([] {
    for (const KeywordEntry& k : kKeywords) {
        if (k.text.empty() || k.text.size() > kLongestWord)
            return false;
    }
    for (const Shortcut& s : kShortcuts) {
        if (std::string_view(s.code).size() > kLongestWord)
            return false;
    }
    return true;
}());

// The first 16 characters of a word as two machine words, loaded as the processor loads them,
// zero beyond the end of the word.
struct WordKey {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    friend constexpr bool operator==(const WordKey&, const WordKey&) = default;
};

constexpr WordKey KeyOf(std::string_view word) {
    WordKey key;
    for (std::size_t i = 0; i < word.size() && i < 16; ++i) {
        const std::size_t byte = std::endian::native == std::endian::little ? i % 8 : 7 - i % 8;
        const std::uint64_t bits = std::uint64_t{static_cast<unsigned char>(word[i])} << (8 * byte);
        (i < 8 ? key.low : key.high) |= bits;
    }
    return key;
}

// What a word is: its keyword and the classes of it (None and 0 for none), and the phrase of
// the shortcut code it is (empty for none).
struct WordInfo {
    WordKey key;
    // Of the word: the key alone does not tell a word from the word and a zero byte.
    std::uint8_t length = 0;
    Keyword keyword = Keyword::None;
    std::uint32_t classes = 0;
    std::string_view shortcut;
};

namespace detail {

inline constexpr int kSlotBits = 11;
inline constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;

constexpr std::size_t SlotOf(const WordKey& key, std::uint64_t multiplier) {
    return static_cast<std::size_t>(((key.low ^ std::rotl(key.high, 29)) * multiplier) >>
                                    (64 - kSlotBits));
}

// The shortcut code is also a keyword.
constexpr bool IsKeyword(std::string_view code) {
    for (const KeywordEntry& k : kKeywords) {
        if (k.text == code)
            return true;
    }
    return false;
}

inline constexpr std::size_t kWords = [] {
    std::size_t count = std::size(kKeywords);
    for (const Shortcut& s : kShortcuts)
        count += IsKeyword(s.code) ? 0 : 1;
    return count;
}();

// Entry 0 is no word: its key (all zero) is that of no word a lookup is asked for.
inline constexpr auto kInfos = [] {
    std::array<WordInfo, 1 + kWords> infos{};
    std::size_t count = 1;
    for (const KeywordEntry& k : kKeywords)
        infos[count++] = {
            KeyOf(k.text), static_cast<std::uint8_t>(k.text.size()), k.keyword, k.classes, {}};
    for (const Shortcut& s : kShortcuts) {
        const WordKey key = KeyOf(s.code);
        std::size_t at = 1;
        while (at < count && !(infos[at].key == key))
            ++at;
        if (at == count)
            infos[count++] = {key,
                              static_cast<std::uint8_t>(std::string_view(s.code).size()),
                              Keyword::None,
                              0,
                              {}};
        infos[at].shortcut = s.phrase;
    }
    return infos;
}();

constexpr bool PlacesApart(std::uint64_t multiplier) {
    std::array<std::uint64_t, kSlots / 64> taken{};
    for (std::size_t i = 1; i < kInfos.size(); ++i) {
        const std::size_t slot = SlotOf(kInfos[i].key, multiplier);
        if (slot == 0 || (taken[slot / 64] >> (slot % 64) & 1u) != 0)
            return false;
        taken[slot / 64] |= std::uint64_t{1} << (slot % 64);
    }
    return true;
}

// The first odd multiplier of a fixed sequence that places every word apart (slot 0 stays
// free, so that an empty slot and entry 0 are one).
inline constexpr std::uint64_t kMultiplier = [] {
    std::uint64_t multiplier = 0x9E3779B97F4A7C15u;
    while (!PlacesApart(multiplier))
        multiplier += 0x632BE59BD9B4E01Au;  // even: the multiplier stays odd
    return multiplier;
}();

inline constexpr auto kSlotTable = [] {
    std::array<std::uint8_t, kSlots> slots{};
    for (std::size_t i = 1; i < kInfos.size(); ++i) {
        slots[SlotOf(kInfos[i].key, kMultiplier)] = static_cast<std::uint8_t>(i);
    }
    return slots;
}();
static_assert(kInfos.size() < 256);

// For each character, the entry of the one-character word it is.
inline constexpr auto kByChar = [] {
    std::array<std::uint8_t, 256> byChar{};
    for (std::size_t c = 1; c < byChar.size(); ++c) {
        const char text[1] = {static_cast<char>(c)};
        byChar[c] = kSlotTable[SlotOf(KeyOf({text, 1}), kMultiplier)];
        if (!(kInfos[byChar[c]].key == KeyOf({text, 1})))
            byChar[c] = 0;
    }
    return byChar;
}();

}  // namespace detail

// For each length of word up to kLongestWord, the bytes of its two machine words that hold it.
inline constexpr auto kKeyMasks = [] {
    std::array<WordKey, kLongestWord + 1> masks{};
    for (std::size_t length = 0; length < masks.size(); ++length)
        masks[length] =
            KeyOf(std::string_view("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", length));
    return masks;
}();

// The word of `length` characters (1 or more, none of them a zero byte) whose first 16
// characters, and what follows them, are `loaded` (as KeyOf lays them out).
inline const WordInfo& LookupKey(WordKey loaded, std::size_t length) {
    if (length > kLongestWord)
        return detail::kInfos[0];
    const WordKey key{loaded.low & kKeyMasks[length].low, loaded.high & kKeyMasks[length].high};
    const WordInfo& info =
        detail::kInfos[detail::kSlotTable[detail::SlotOf(key, detail::kMultiplier)]];
    return info.key == key ? info : detail::kInfos[0];
}

// The one-character word c.
inline const WordInfo& LookupChar(char c) {
    return detail::kInfos[detail::kByChar[static_cast<unsigned char>(c)]];
}

// Any word (upper case), read a character at a time: a copy read back in machine words would
// wait on the stores of its bytes. A zero byte in the word, which no key tells apart from its
// end, is told by the length.
inline const WordInfo& Lookup(std::string_view word) {
    if (word.empty() || word.size() > kLongestWord)
        return detail::kInfos[0];
    const WordInfo& info = LookupKey(KeyOf(word), word.size());
    return info.length == word.size() ? info : detail::kInfos[0];
}

}  // namespace vantrell::core::words

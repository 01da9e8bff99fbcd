#include "core/Phrase.h"

#include <algorithm>
#include <array>

namespace vantrell::core {
namespace {

struct KeywordEntry {
    std::string_view text;
    Keyword keyword;
    std::uint32_t classes;
};

constexpr KeywordEntry kKeywords[] = {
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

// An open-addressed table over the keywords, built at compile time: one probe finds most
// words, and a word that is no keyword usually meets an empty slot at once.
constexpr std::size_t kSlots = 256;
constexpr std::size_t kLongestKeyword = 12;

constexpr std::size_t HashOf(std::string_view s) {
    return (s.size() * 31u + static_cast<unsigned char>(s.front()) * 7u +
            static_cast<unsigned char>(s.back()) * 3u +
            static_cast<unsigned char>(s[s.size() / 2])) %
           kSlots;
}

constexpr auto kTable = [] {
    std::array<std::uint8_t, kSlots> slots{};  // 1 + index into kKeywords; 0 is empty
    for (std::size_t k = 0; k < std::size(kKeywords); ++k) {
        std::size_t at = HashOf(kKeywords[k].text);
        while (slots[at] != 0)
            at = (at + 1) % kSlots;
        slots[at] = static_cast<std::uint8_t>(k + 1);
    }
    return slots;
}();

const KeywordEntry* FindKeyword(std::string_view upper) {
    if (upper.empty() || upper.size() > kLongestKeyword)
        return nullptr;
    for (std::size_t at = HashOf(upper);; at = (at + 1) % kSlots) {
        const std::uint8_t slot = kTable[at];
        if (slot == 0)
            return nullptr;
        const KeywordEntry& entry = kKeywords[slot - 1];
        if (entry.text == upper)
            return &entry;
    }
}

constexpr bool IsOrdinalSuffix(char a, char b) {
    return (a == 'S' && b == 'T') || (a == 'N' && b == 'D') || (a == 'R' && b == 'D') ||
           (a == 'T' && b == 'H');
}

std::int32_t DigitsValue(std::string_view digits) {
    long long value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
        if (value >= 2147483647LL)
            return 2147483647;
    }
    return static_cast<std::int32_t>(value);
}

// Cuts the text into tokens; writes at most text.size() of them.
std::uint32_t Cut(const char* base, std::string_view text, Token* out) {
    const auto offset = static_cast<std::uint32_t>(text.data() - base);
    std::uint32_t count = 0;
    bool blank = false;
    const std::size_t n = text.size();
    const auto emit = [&](std::size_t begin, std::size_t end, TokenKind kind, std::int32_t value) {
        const std::string_view word = text.substr(begin, end - begin);
        const KeywordEntry* entry = FindKeyword(word);
        out[count++] = Token{offset + static_cast<std::uint32_t>(begin),
                             static_cast<std::uint32_t>(end - begin),
                             value,
                             entry ? entry->classes : 0u,
                             kind,
                             entry ? entry->keyword : Keyword::None,
                             blank};
        blank = false;
    };
    for (std::size_t i = 0; i < n;) {
        const char c = text[i];
        if (IsAsciiWhiteSpace(c)) {
            blank = true;
            ++i;
            continue;
        }
        if (IsAsciiDigit(c)) {
            std::size_t j = i + 1;
            while (j < n && IsAsciiDigit(text[j]))
                ++j;
            std::size_t k = j;
            while (k < n && IsAsciiLetterOrDigit(text[k]))
                ++k;
            if (k == j + 2 && IsOrdinalSuffix(text[j], text[j + 1])) {
                emit(i, k, TokenKind::Ordinal, DigitsValue(text.substr(i, j - i)));
            } else {
                emit(i, j, TokenKind::Number, DigitsValue(text.substr(i, j - i)));
                if (k > j)
                    emit(j, k, TokenKind::Word, 0);
            }
            i = k;
        } else if (IsAsciiLetter(c)) {
            std::size_t j = i + 1;
            while (j < n && IsAsciiLetterOrDigit(text[j]))
                ++j;
            emit(i, j, TokenKind::Word, 0);
            i = j;
        } else {
            emit(i, i + 1, TokenKind::Separator, 0);
            ++i;
        }
    }
    return count;
}

}  // namespace

Keyword KeywordOf(std::string_view upperText, TokenKind) {
    const KeywordEntry* entry = FindKeyword(upperText);
    return entry ? entry->keyword : Keyword::None;
}

std::uint32_t ClassesOf(std::string_view upperText, TokenKind) {
    const KeywordEntry* entry = FindKeyword(upperText);
    return entry ? entry->classes : 0u;
}

Phrase Phrase::Tail(std::string_view part) const {
    const std::string_view trimmed = TrimWhiteSpace(part);
    const auto at = static_cast<std::uint32_t>(trimmed.data() - m_base);
    const Token* first =
        std::lower_bound(m_tokens, m_tokens + m_count, at,
                         [](const Token& t, std::uint32_t offset) { return t.begin < offset; });
    const auto skipped = static_cast<std::uint32_t>(first - m_tokens);
    return Phrase(m_base, trimmed, first, m_count - skipped, m_suffixClasses + skipped);
}

Token* PhraseTokens::Storage(std::size_t count) {
    if (count <= kInline)
        return m_tokens;
    m_heapTokens = std::make_unique<Token[]>(count);
    m_heapClasses = std::make_unique<std::uint32_t[]>(count);
    return m_heapTokens.get();
}

PhraseTokens::PhraseTokens(std::string_view text) {
    const std::string_view trimmed = TrimWhiteSpace(text);
    Token* tokens = Storage(trimmed.size());
    std::uint32_t* classes = m_heapClasses ? m_heapClasses.get() : m_classes;
    const std::uint32_t count = Cut(trimmed.data(), trimmed, tokens);
    std::uint32_t suffix = 0;
    for (std::uint32_t i = count; i-- > 0;) {
        suffix |= tokens[i].classes;
        classes[i] = suffix;
    }
    m_phrase = Phrase(trimmed.data(), trimmed, tokens, count, classes);
}

}  // namespace vantrell::core

#include "core/Phrase.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "core/Shortcuts.h"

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

bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

// For each first character, the lengths (as bits) of the keywords that begin with it: most
// words that are no keyword are told so without a probe.
constexpr auto kLengthsByFirst = [] {
    std::array<std::uint16_t, 256> lengths{};
    for (const KeywordEntry& k : kKeywords)
        lengths[static_cast<unsigned char>(k.text.front())] |=
            static_cast<std::uint16_t>(1u << k.text.size());
    return lengths;
}();

const KeywordEntry* FindKeyword(std::string_view upper) {
    if (upper.empty() || upper.size() > kLongestKeyword)
        return nullptr;
    if ((kLengthsByFirst[static_cast<unsigned char>(upper.front())] >> upper.size() & 1u) == 0)
        return nullptr;
    for (std::size_t at = HashOf(upper);; at = (at + 1) % kSlots) {
        const std::uint8_t slot = kTable[at];
        if (slot == 0)
            return nullptr;
        const KeywordEntry& entry = kKeywords[slot - 1];
        if (SameText(entry.text, upper))
            return &entry;
    }
}

constexpr bool IsOrdinalSuffix(char a, char b) {
    return (a == 'S' && b == 'T') || (a == 'N' && b == 'D') || (a == 'R' && b == 'D') ||
           (a == 'T' && b == 'H');
}

enum class CharKind : std::uint8_t { Other, Space, Digit, Letter };

// What the cutting passes ask of a character: its kind and its upper-case form, in one load.
struct CharInfo {
    CharKind kind;
    char upper;
};

constexpr auto kCharInfo = [] {
    std::array<CharInfo, 256> info{};
    for (std::size_t c = 0; c < info.size(); ++c)
        info[c] = {CharKind::Other, AsciiToUpper(static_cast<char>(c))};
    for (const char c : {' ', '\t', '\n', '\v', '\f', '\r'})
        info[static_cast<unsigned char>(c)].kind = CharKind::Space;
    for (char c = '0'; c <= '9'; ++c)
        info[static_cast<unsigned char>(c)].kind = CharKind::Digit;
    for (char c = 'A'; c <= 'Z'; ++c) {
        info[static_cast<unsigned char>(c)].kind = CharKind::Letter;
        info[static_cast<unsigned char>(c - 'A' + 'a')].kind = CharKind::Letter;
    }
    return info;
}();

CharInfo InfoOf(char c) {
    return kCharInfo[static_cast<unsigned char>(c)];
}

CharKind KindOf(char c) {
    return InfoOf(c).kind;
}

// Copies the run of letters and digits that begins at from (and ends at stop at the latest)
// upper-cased to out; returns where the run ends, and whether it holds a digit.
std::size_t CopyRunUpper(std::string_view text, std::size_t from, std::size_t stop, char* out,
                         bool& digit) {
    const char* in = text.data() + from;
    const char* const end = text.data() + stop;
    bool sawDigit = false;
    for (; in < end; ++in) {
        const CharInfo info = InfoOf(*in);
        if (info.kind < CharKind::Digit)
            break;
        sawDigit |= info.kind == CharKind::Digit;
        *out++ = info.upper;
    }
    digit = sawDigit;
    return static_cast<std::size_t>(in - text.data());
}

// Writes the tokens of a text held in base[0, ...): runs of letters and digits, separators and
// the white space between them, as the cutting passes find them.
class TokenWriter {
public:
    TokenWriter(const char* base, Token* out, std::size_t capacity)
        : m_base(base), m_out(out), m_capacity(capacity) {}

    void Blank() { m_blank = true; }

    // A run of letters and digits (upper case) at [begin, end): a number, an ordinal, a number
    // and the word run into it, or a word.
    void Run(std::size_t begin, std::size_t end) {
        if (KindOf(m_base[begin]) == CharKind::Letter) {
            Emit(begin, end, TokenKind::Word, 0);
            return;
        }
        std::size_t j = begin;
        long long value = 0;
        for (; j < end && KindOf(m_base[j]) == CharKind::Digit; ++j) {
            if (value < 2147483647LL)
                value = value * 10 + (m_base[j] - '0');
        }
        const auto number = static_cast<std::int32_t>(value < 2147483647LL ? value : 2147483647LL);
        if (end == j + 2 && IsOrdinalSuffix(m_base[j], m_base[j + 1])) {
            Emit(begin, end, TokenKind::Ordinal, number);
            return;
        }
        Emit(begin, j, TokenKind::Number, number);
        if (end > j)
            Emit(j, end, TokenKind::Word, 0);
    }

    void Separator(std::size_t at) { Emit(at, at + 1, TokenKind::Separator, 0); }

    // Cuts [begin, end) of the text.
    void Cut(std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end;) {
            const CharKind kind = KindOf(m_base[i]);
            if (kind == CharKind::Space) {
                Blank();
                ++i;
            } else if (kind == CharKind::Other) {
                Separator(i);
                ++i;
            } else {
                std::size_t j = i + 1;
                while (j < end && KindOf(m_base[j]) >= CharKind::Digit)
                    ++j;
                Run(i, j);
                i = j;
            }
        }
    }

    std::uint32_t Count() const { return m_count; }
    // More tokens than the storage holds were found (none of them was written).
    bool Overflowed() const { return m_overflow; }

private:
    void Emit(std::size_t begin, std::size_t end, TokenKind kind, std::int32_t value) {
        if (m_count == m_capacity) {
            m_overflow = true;
            return;
        }
        const KeywordEntry* entry = FindKeyword(std::string_view(m_base + begin, end - begin));
        Token& t = m_out[m_count++];
        t.begin = static_cast<std::uint32_t>(begin);
        t.length = static_cast<std::uint32_t>(end - begin);
        t.value = value;
        t.classes = entry ? entry->classes : 0u;
        t.kind = kind;
        t.keyword = entry ? entry->keyword : Keyword::None;
        t.blankBefore = m_blank;
        t.fromLetterCode = false;
        m_blank = false;
    }

    const char* m_base;
    Token* m_out;
    std::size_t m_capacity;
    std::uint32_t m_count = 0;
    bool m_blank = false;
    bool m_overflow = false;
};

void SuffixClasses(const Token* tokens, std::uint32_t count, std::uint32_t* classes) {
    std::uint32_t suffix = 0;
    for (std::uint32_t i = count; i-- > 0;) {
        suffix |= tokens[i].classes;
        classes[i] = suffix;
    }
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
    // An anchor or an inner phrase begins a few tokens in: look there before searching.
    const Token* const end = m_tokens + m_count;
    const Token* first = m_tokens;
    while (first < end && first - m_tokens < 4 && first->begin < at)
        ++first;
    if (first < end && first->begin < at) {
        // The time after "10 MINUTES PAST" of a long phrase is its last few tokens: look there
        // next. The token in front of the part stops the walk before it reaches first.
        const Token* back = end;
        while (end - back < 4 && (back - 1)->begin >= at)
            --back;
        first = (back - 1)->begin < at
                    ? back
                    : std::lower_bound(first, back, at, [](const Token& t, std::uint32_t offset) {
                          return t.begin < offset;
                      });
    }
    const auto skipped = static_cast<std::uint32_t>(first - m_tokens);
    return Phrase(m_base, trimmed, first, m_count - skipped, m_suffixClasses + skipped, m_shared);
}

std::uint32_t OperatorIndex::OperatorsAt(const char* base, std::size_t size, const Token& token) {
    const std::size_t p = token.begin;
    const bool blankBefore = p >= 1 && base[p - 1] == ' ';
    const bool blankAfter = p + token.length < size && base[p + token.length] == ' ';
    const auto bit = [](int op, bool occurs) { return occurs ? 1u << op : 0u; };
    switch (token.keyword) {
        case Keyword::PlusSign:  // " + ", " +", "+ ", "+"
            return bit(0, blankBefore && blankAfter) | bit(1, blankBefore) | bit(2, blankAfter) |
                   bit(3, true);
        case Keyword::MinusSign:  // " - ", "- ", " -", "-"
            return bit(5, blankBefore && blankAfter) | bit(6, blankAfter) | bit(7, blankBefore) |
                   bit(8, true);
        case Keyword::Plus:  // " PLUS "
            return bit(4, blankBefore && blankAfter);
        case Keyword::Minus:  // " MINUS "
            return bit(9, blankBefore && blankAfter);
        default:
            return 0;
    }
}

OperatorIndex::OperatorIndex(const char* base, std::size_t size, const Token* tokens,
                             std::uint32_t count)
    : m_at(std::make_unique_for_overwrite<std::uint16_t[]>(count + 1)),
      m_present(std::make_unique_for_overwrite<std::uint16_t[]>(count + 1)) {
    m_at[count] = 0;
    m_present[count] = 0;
    for (std::uint32_t t = count; t-- > 0;) {
        m_at[t] = static_cast<std::uint16_t>(OperatorsAt(base, size, tokens[t]));
        m_present[t] = static_cast<std::uint16_t>(m_present[t + 1] | m_at[t]);
    }
}

std::size_t PhraseShared::LastClock() const {
    if (lastClock == kUnknown) {
        const std::size_t at = std::string_view(base, size).rfind("CLOCK");
        lastClock = at == std::string_view::npos ? kNoClock : at;
    }
    return lastClock;
}

void PhraseShared::IndexNumeric() const {
    nonNumeric = std::make_unique_for_overwrite<std::uint32_t[]>(size + 1);
    auto next = static_cast<std::uint32_t>(size);
    nonNumeric[size] = next;
    for (std::size_t i = size; i-- > 0;) {
        if (!IsAsciiDigit(base[i]) && base[i] != '-')
            next = static_cast<std::uint32_t>(i);
        nonNumeric[i] = next;
    }
}

const OperatorIndex& PhraseShared::Operators() const {
    if (!operators)
        operators = std::make_unique<OperatorIndex>(base, size, tokens, count);
    return *operators;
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
    TokenWriter writer(trimmed.data(), tokens, std::max<std::size_t>(trimmed.size(), 1));
    writer.Cut(0, trimmed.size());
    SuffixClasses(tokens, writer.Count(), classes);
    m_shared.Set(trimmed.data(), trimmed.size(), tokens, writer.Count());
    m_phrase = Phrase(trimmed.data(), trimmed, tokens, writer.Count(), classes, &m_shared);
}

CanonicalPhrase::CanonicalPhrase(std::string_view text) {
    // Trimmed, each run of blanks made one blank, upper-cased, and each word that is a
    // shortcut code replaced by its phrase, cut into tokens in the same pass: no heap, and the
    // pass stops as soon as the collapsed text is too long, so a long text is never copied
    // whole.
    const std::size_t last = TrimmedEnd(text);
    std::size_t i = std::min(SkipWhiteSpace(text), last);
    m_first = i;
    m_last = last;
    char* const buffer = m_text;
    TokenWriter writer(buffer, m_tokens, kInlineTokens);
    std::size_t size = 0;
    std::size_t collapsed = 0;  // the length before shortcuts expand
    while (i < last) {
        const char c = text[i];
        const CharKind kind = KindOf(c);
        if (kind == CharKind::Space) {
            buffer[size++] = c;
            ++collapsed;
            writer.Blank();
            i = c == ' ' ? SkipBlanks(text.substr(0, last), i + 1) : i + 1;
            if (i < last && text[i - 1] == ' ' && (text[i] == 'M' || text[i] == 'm'))
                m_hasBlankM = true;
        } else if (kind == CharKind::Other) {  // a separator passes through
            m_hasPeriod = m_hasPeriod || c == '.';
            buffer[size] = c;
            writer.Separator(size++);
            ++collapsed;
            ++i;
        } else {
            const std::size_t wordStart = size;
            // The word is copied upper-cased as it is scanned, up to where the buffer is full;
            // a word that goes on from there does not fit, and is not read whole.
            const std::size_t stop = std::min(last, i + (kBuffer - size));
            bool digit = false;
            const std::size_t end = CopyRunUpper(text, i, stop, buffer + size, digit);
            if (end == stop && end < last && KindOf(text[end]) >= CharKind::Digit)
                return;
            const std::size_t length = end - i;
            size += length;
            i = end;
            m_hasDigit = m_hasDigit || digit;
            collapsed += length;
            if (collapsed > kLongestCanonical)
                return;
            // Every shortcut code has one to three characters and begins with a letter.
            const std::string_view phrase =
                length <= 3 && kind == CharKind::Letter
                    ? ShortcutPhrase(std::string_view(buffer + wordStart, length))
                    : std::string_view();
            if (phrase.empty()) {
                writer.Run(wordStart, size);
            } else {
                if (wordStart + phrase.size() > kBuffer)
                    return;
                std::memcpy(buffer + wordStart, phrase.data(), phrase.size());
                size = wordStart + phrase.size();
                const std::uint32_t firstOfCode = writer.Count();
                writer.Cut(wordStart, size);
                if (length == 1) {
                    for (std::uint32_t t = firstOfCode; t < writer.Count(); ++t)
                        m_tokens[t].fromLetterCode = true;
                }
            }
        }
        if (collapsed > kLongestCanonical || size >= kBuffer)
            return;
    }
    if (size > kLongestCanonical || writer.Overflowed())
        return;
    SuffixClasses(m_tokens, writer.Count(), m_classes);
    m_shared.Set(buffer, size, m_tokens, writer.Count());
    m_phrase = Phrase(buffer, std::string_view(buffer, size), m_tokens, writer.Count(), m_classes,
                      &m_shared);
    m_ok = true;
}

}  // namespace vantrell::core

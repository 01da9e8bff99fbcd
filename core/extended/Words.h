#pragma once
// The words of the extended grammar: the working text cut at its blanks, and the small
// vocabularies the rules read (spelled numbers, abbreviations, units, parts of the day).
// Every word here is upper case, as the working text is.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Phrase.h"

namespace vantrell::extended {

// What the word table tells of a word beyond the features it gives a text: the kinds of word
// the rewrites ask about, each the same as asking its vocabulary about the word itself.
namespace kind {
inline constexpr std::uint16_t kUnit = 1u << 0;           // IsUnitWord
inline constexpr std::uint16_t kSingularUnit = 1u << 1;   // PluralOfUnit has one
inline constexpr std::uint16_t kOffset = 1u << 2;         // IsOffsetWord
inline constexpr std::uint16_t kJoin = 1u << 3;           // AND OR
inline constexpr std::uint16_t kArticle = 1u << 4;        // A AN
inline constexpr std::uint16_t kOClock = 1u << 5;         // OCLOCK O'CLOCK
inline constexpr std::uint16_t kLetterO = 1u << 6;        // O, of O CLOCK
inline constexpr std::uint16_t kClock = 1u << 7;          // CLOCK
inline constexpr std::uint16_t kLeadingFiller = 1u << 8;  // THE ON AT @ AROUND ABOUT APPROXIMATELY
}  // namespace kind

// What an entry of the word table (as Words keeps it for a word: 0 not looked up, 1 none of its
// words, 2 + its index) tells of the word beyond its features.
struct EntryFacts {
    std::uint16_t kinds = 0;  // kind:: bits
    std::uint8_t value = 0;   // of a spelled number
};
extern const std::array<EntryFacts, 256> kEntryFacts;

// The working text's words. Texts reaching the grammar are at most a few hundred characters,
// so a fixed array holds any of them; a longer one is simply not cut (and read by no rule).
class Words {
public:
    static constexpr std::size_t kMost = 64;

    // fromLetterCode: bit i set when word i is the expansion of a one-letter shortcut code.
    explicit Words(std::string_view text, std::uint64_t fromLetterCode = 0);
    // No words, until Cut.
    Words() = default;
    Words(const Words&) = delete;
    Words& operator=(const Words&) = delete;

    // The words of another text, none of them from a shortcut code.
    void Cut(std::string_view text);
    // Cut(phrase.Text()), from the tokens the phrase was already cut into: a word is a run of
    // tokens with nothing between them, and only a separator token can be a mark character.
    // Cuts the text itself where the tokens do not lie so (white space other than blanks).
    void CutTokens(const core::Phrase& phrase);
    // Bit i set: word i is the expansion of a one-letter shortcut code (besides the words
    // taken with that mark from the text a rewrite wrote this one from).
    void MarkLetterCodes(std::uint64_t fromLetterCode) { m_fromLetterCode |= fromLetterCode; }

    // The words of a text made from the words of `before` (never *this), taken down while it
    // is written: Open; then for each part appended, Take for words of `before` (written at
    // `at`, as before.Span gives them) and CutWritten for new text (from `at` to the end of
    // what is written so far); then Close with the whole text. The same words as Cut's, and
    // the same features, with what FeaturesOf learnt of the words taken.
    void Open();
    void Take(const Words& before, std::size_t from, std::size_t to, std::size_t at);
    void CutWritten(std::string_view written, std::size_t at);
    void Close(std::string_view text);

    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    bool complete() const { return m_complete; }
    // Whether the text may hold a comma, apostrophe, at sign, period or colon.
    bool HoldsMarks() const { return m_marks; }
    // Word i < size(): a view into the working text, where the cut found it.
    std::string_view operator[](std::size_t i) const {
        return std::string_view(m_text.data() + m_begin[i], m_length[i]);
    }
    std::string_view back() const { return (*this)[m_count - 1]; }
    // Words [from, to) joined by single blanks: a view into the working text.
    std::string_view Span(std::size_t from, std::size_t to) const;
    std::string_view text() const { return m_text; }
    bool Is(std::size_t i, std::string_view word) const {
        return i < m_count && (*this)[i] == word;
    }
    // Whether word i may tell one of `features` (feature:: bits) wherever it stands: false only
    // once FeaturesOf has looked the word up and found none of them.
    bool MayTell(std::size_t i, std::uint64_t features) const {
        return m_entry[i] == 0 || (m_bits[i] & features) != 0;
    }
    // Whether word i tells one of `features` wherever it stands, looked up on first ask.
    bool Tells(std::size_t i, std::uint32_t features) const {
        Know(i);
        return (m_bits[i] & features) != 0;
    }
    // Whether word i (none past the last) is of one of the `kinds` (kind:: bits), looked up on
    // first ask.
    bool IsKind(std::size_t i, std::uint16_t kinds) const {
        if (i >= m_count)
            return false;
        Know(i);
        return (kEntryFacts[m_entry[i]].kinds & kinds) != 0;
    }
    // SpelledNumber of word i, 0 for none; looked up on first ask.
    int SpelledValue(std::size_t i) const;
    // The word stands for a one-letter shortcut code ("TODAY" typed as "t").
    bool FromLetterCode(std::size_t i) const { return i < 64 && (m_fromLetterCode >> i & 1u); }

private:
    friend std::uint64_t FeaturesOf(const Words& words);

    // Cuts text[from, to) into words appended to the first m_count; false when they would be
    // more than kMost. Notes whether they hold a mark character.
    [[gnu::always_inline]] inline bool CutRange(std::size_t from, std::size_t to);
    // Notes which of words [from, to), just cut, hold a mark character (some do).
    void MarkWords(std::size_t from, std::size_t to);
    // Looks word i up in the word table unless it was.
    void Know(std::size_t i) const {
        if (m_entry[i] == 0)
            LookUp(i);
    }
    void LookUp(std::size_t i) const;
    // SpelledNumber of word i, which the word table does not hold ("TWENTY-ONE").
    int CompoundValue(std::size_t i) const;

    std::string_view m_text;
    // Where each word lies in m_text; the first m_count are set (left uninitialized
    // otherwise: the words are cut several times a parse).
    std::uint32_t m_begin[kMost];
    std::uint32_t m_length[kMost];
    std::size_t m_count = 0;
    std::uint64_t m_fromLetterCode = 0;
    bool m_complete = true;
    bool m_marks = false;
    // Bit i set: word i holds a mark character (of the first kMost words, when not complete).
    std::uint64_t m_markWords = 0;
    // What FeaturesOf found word i to be in its table: 0 not looked up yet, 1 none of its
    // words (or a number), 2 + the index of its entry; and, once looked up, the features the
    // word tells wherever it stands (m_bits). The entry tells its kinds and spelled value
    // (kEntryFacts).
    mutable std::uint8_t m_entry[kMost];
    mutable std::uint64_t m_bits[kMost];
};

inline void Words::Take(const Words& before, std::size_t from, std::size_t to, std::size_t at) {
    if (!m_complete || from >= to)
        return;
    if (m_count + (to - from) > kMost) {
        m_complete = false;
        return;
    }
    const std::uint32_t first = before.m_begin[from];
    if (before.m_markWords != 0) [[unlikely]] {
        const std::size_t taken = to - from;
        const std::uint64_t marked =
            (before.m_markWords >> from) &
            (taken == kMost ? ~std::uint64_t{0} : (std::uint64_t{1} << taken) - 1);
        m_markWords |= marked << m_count;
        m_marks = m_marks || marked != 0;
    }
    // A code's expansion stays one: "11P X" written as "11 PM X" has no date next to its time.
    if (before.m_fromLetterCode != 0) [[unlikely]] {
        const std::size_t taken = to - from;
        m_fromLetterCode |= ((before.m_fromLetterCode >> from) &
                             (taken == kMost ? ~std::uint64_t{0} : (std::uint64_t{1} << taken) - 1))
                            << m_count;
    }
    for (std::size_t k = from; k < to; ++k, ++m_count) {
        m_begin[m_count] = static_cast<std::uint32_t>(at + (before.m_begin[k] - first));
        m_length[m_count] = before.m_length[k];
        m_entry[m_count] = before.m_entry[k];
        m_bits[m_count] = before.m_bits[k];
    }
}

inline std::string_view Words::Span(std::size_t from, std::size_t to) const {
    if (from >= to || to > m_count)
        return {};
    return std::string_view(m_text.data() + m_begin[from],
                            m_begin[to - 1] + m_length[to - 1] - m_begin[from]);
}

// 1..59 for ONE .. FIFTY-NINE written as one word ("TWENTY-ONE" included).
std::optional<int> SpelledNumber(std::string_view word);
// The tens word of a compound written with a blank ("TWENTY" of "TWENTY ONE"): 20..50.
std::optional<int> SpelledTens(std::string_view word);
// 1..9 for ONE .. NINE.
std::optional<int> SpelledUnit(std::string_view word);

// 1..31 for a day spelled as an ordinal in one word: FIRST .. THIRTIETH, "TWENTY-FIRST".
std::optional<int> SpelledOrdinal(std::string_view word);

// A plain decimal number of one to nine digits.
std::optional<int> Number(std::string_view word);
// A count of 1 before a unit: "1", signed ("-1", "+1"), or joined by its sign to the word in
// front ("TODAY+1", "CHRISTMAS-1"), as the exact grammar's arithmetic cuts those.
bool IsCountOfOne(std::string_view word);
// "14TH", "1ST", "22ND", "3RD" with the suffix its number takes: the number.
std::optional<int> NumericOrdinal(std::string_view word);

// 1..7 (Sunday = 1) for a weekday name.
int WeekdayOfName(std::string_view word);
// The full name of a weekday abbreviation ("THURS" -> "THURSDAY"); a final period allowed.
std::optional<std::string_view> WeekdayOfAbbreviation(std::string_view word);
// 1..12 for a full month name.
int MonthOfName(std::string_view word);
// The full name of a month abbreviation ("SEPT" -> "SEPTEMBER"); a final period allowed.
std::optional<std::string_view> MonthOfAbbreviation(std::string_view word);
// A word that links a count of minutes to the time it counts from: TO, TILL, TIL, UNTIL, PAST,
// AFTER, BEFORE, OF (as the rules read them, before any rewrite to TILL or AFTER).
bool IsOffsetWord(std::string_view word);
std::string_view MonthName(int month);

// The singular units that take a count, and their plural: DAY -> DAYS, MONDAY -> MONDAYS.
std::optional<std::string_view> PluralOfUnit(std::string_view word);
// Whether the word is a unit, singular or plural, or an abbreviation of one.
bool IsUnitWord(std::string_view word);
// MIN, MINS, HR, HRS, WK, WKS, YR, YRS, SEC, SECS: the plural unit they stand for.
std::optional<std::string_view> UnitOfAbbreviation(std::string_view word);

// The hour of a part of the day (MORNING 9, AFTERNOON 15, EVENING 19, NIGHT and TONIGHT 20).
std::optional<int> PartOfDayHour(std::string_view word);

// A designator ends the word: AM, PM, A.M., P.M. (and A.M, P.M, AM., PM.) alone, or after a
// number run into it ("3PM", "10:30P.M.").
bool EndsWithDesignator(std::string_view word);
// The word tells a time next to a date without AT or ON: a colon, a designator, NOON, MIDNIGHT
// or O'CLOCK.
bool IsTimeMark(std::string_view word);

// What a text holds, as bits, found with one look at each word: a rewrite runs only when the
// text holds one of its triggers, a reader only when it holds all of its needs.
namespace feature {
// Feature bit n.
constexpr std::uint64_t Bit(int n) {
    return std::uint64_t{1} << n;
}
// Triggers of the rewrites.
inline constexpr std::uint64_t kSpelled = Bit(0);      // A, AN, ONE .. FIFTY-NINE
inline constexpr std::uint64_t kPunctuation = Bit(1);  // , ' @ ST. or a final period
inline constexpr std::uint64_t kFiller = Bit(2);       // a leading filler word
inline constexpr std::uint64_t kUnitShort = Bit(3);    // MIN HR WK YR ..., "3DAYS"
inline constexpr std::uint64_t kOne = Bit(4);          // the count 1
inline constexpr std::uint64_t kFortnight = Bit(5);
inline constexpr std::uint64_t kHence = Bit(6);
inline constexpr std::uint64_t kIn = Bit(7);   // first word
inline constexpr std::uint64_t kNow = Bit(8);  // first word
inline constexpr std::uint64_t kWeekdayShort = Bit(9);
inline constexpr std::uint64_t kMonthShort = Bit(10);
inline constexpr std::uint64_t kThis = Bit(11);      // first word
inline constexpr std::uint64_t kPrevious = Bit(12);  // PREVIOUS FINAL
inline constexpr std::uint64_t kOf = Bit(13);
inline constexpr std::uint64_t kDay = Bit(14);
inline constexpr std::uint64_t kTimeWord = Bit(15);     // RIGHT MIDDAY NOON MIDNIGHT
inline constexpr std::uint64_t kQuarterHalf = Bit(16);  // QUARTER HALF HALF-HOUR
inline constexpr std::uint64_t kOffset = Bit(17);       // TO OF BEFORE after a leading number
// Needs of the readers.
inline constexpr std::uint64_t kIsoShape = Bit(18);     // four digits and a hyphen, 16 or more
inline constexpr std::uint64_t kWeekdayName = Bit(19);  // SUNDAY .. SATURDAY
inline constexpr std::uint64_t kMonthName = Bit(20);    // JANUARY .. DECEMBER
inline constexpr std::uint64_t kDigitWord = Bit(21);    // a word that opens with a digit
inline constexpr std::uint64_t kInWord = Bit(22);       // IN anywhere
inline constexpr std::uint64_t kHolidayName = Bit(23);  // first words of the extra holidays
// END LAST START BEGINNING FIRST EOM EOY as the first word.
inline constexpr std::uint64_t kEdgeFirst = Bit(24);
inline constexpr std::uint64_t kPartOfDay = Bit(25);  // MORNING .. TONIGHT
inline constexpr std::uint64_t kHours = Bit(26);      // HOUR(S) MINUTE(S) SECONDS
inline constexpr std::uint64_t kPairMark = Bit(27);   // AT, ON, a time mark, a part of the day
// More triggers of the rewrites.
// A word opening with a digit that may be a clock written short or a date notation ("11P",
// "730AM", "0600H", "0600", "28-FEB-2010", "10/AUG/2012", "2006/08/25", "2015.05.25").
inline constexpr std::uint64_t kDigitWordTail = Bit(29);
inline constexpr std::uint64_t kSpelledOrdinal = Bit(30);  // FIRST .. THIRTIETH, TWENTY-FIRST
// A first word opening with a letter that may be a date with its month's name first, parted by
// hyphens or slashes ("AUG-10-2012", "AUGUST/10").
inline constexpr std::uint64_t kMonthFirstDate = Bit(31);
inline constexpr std::uint64_t kLater = Bit(32);         // LATER or EARLIER as the last word
inline constexpr std::uint64_t kDecade = Bit(33);        // DECADES
inline constexpr std::uint64_t kSingularUnit = Bit(34);  // DAY WEEK MONTH YEAR HOUR MINUTE SECOND
inline constexpr std::uint64_t kColon = Bit(35);         // a colon anywhere in the text
// The bits a rewrite may be triggered by: a part of the day, a need of the readers, is one too.
inline constexpr std::uint64_t kRewriteTriggers =
    (Bit(18) - 1) | kHours | kDigitWordTail | kPartOfDay | kSpelledOrdinal | kInWord | kEdgeFirst |
    kMonthFirstDate | kLater | kDecade | kSingularUnit | kColon;
}  // namespace feature

std::uint64_t FeaturesOf(const Words& words);

inline int Words::SpelledValue(std::size_t i) const {
    Know(i);
    if (m_entry[i] >= 2)
        return kEntryFacts[m_entry[i]].value;
    return (m_bits[i] & feature::kSpelled) != 0 ? CompoundValue(i) : 0;
}

// Words [from, to) joined by single blanks, as a new text.
std::string Join(const Words& words, std::size_t from, std::size_t to);

}  // namespace vantrell::extended

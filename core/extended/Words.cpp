#include "core/extended/Words.h"

#include <array>
#include <bit>
#include <cstring>

#include "core/WordTable.h"

namespace vantrell::extended {

namespace {

struct Named {
    std::string_view word;
    int value;
};

// Linear search over [first, last); if a word were listed twice, the earlier entry would win.
std::optional<int> Find(std::string_view word, const Named* first, const Named* last) {
    for (const Named* n = first; n != last; ++n) {
        if (n->word == word)
            return n->value;
    }
    return std::nullopt;
}

template <std::size_t N>
std::optional<int> Find(std::string_view word, const Named (&table)[N]) {
    return Find(word, table, table + N);
}

// The order carries the numbering: WeekdayOfName returns index + 1, so SUNDAY must stay first to
// remain 1.
constexpr std::string_view kWeekdays[] = {"SUNDAY",   "MONDAY", "TUESDAY", "WEDNESDAY",
                                          "THURSDAY", "FRIDAY", "SATURDAY"};

// MonthOfName and MonthName convert between index and month number by adding or subtracting 1, so
// the calendar order must not change.
constexpr std::string_view kMonths[] = {"JANUARY",   "FEBRUARY", "MARCH",    "APRIL",
                                        "MAY",       "JUNE",     "JULY",     "AUGUST",
                                        "SEPTEMBER", "OCTOBER",  "NOVEMBER", "DECEMBER"};

// One row maps a word to another form of it. The kPlurals table uses the same type with a singular
// in shortForm and its plural in full.
struct Abbreviation {
    std::string_view shortForm;
    std::string_view full;
};

// None of these is a shortcut code, so reading them replaces no code's meaning.
constexpr Abbreviation kWeekdayAbbreviations[] = {
    {"SUN", "SUNDAY"},    {"MON", "MONDAY"},   {"TUE", "TUESDAY"},   {"TUES", "TUESDAY"},
    {"WED", "WEDNESDAY"}, {"THU", "THURSDAY"}, {"THUR", "THURSDAY"}, {"THURS", "THURSDAY"},
    {"FRI", "FRIDAY"},    {"SAT", "SATURDAY"},
};

// MAY has no row because its short form is already the full name, so MonthOfAbbreviation("MAY")
// finds nothing and MonthOfName has to answer for it.
constexpr Abbreviation kMonthAbbreviations[] = {
    {"JAN", "JANUARY"},    {"FEB", "FEBRUARY"}, {"MAR", "MARCH"},    {"APR", "APRIL"},
    {"JUN", "JUNE"},       {"JUL", "JULY"},     {"AUG", "AUGUST"},   {"SEP", "SEPTEMBER"},
    {"SEPT", "SEPTEMBER"}, {"OCT", "OCTOBER"},  {"NOV", "NOVEMBER"}, {"DEC", "DECEMBER"},
};

// The days of a month as spelled ordinals, and the tens of their compounds.
constexpr Named kSpelledOrdinals[] = {
    {"FIRST", 1},        {"SECOND", 2},      {"THIRD", 3},       {"FOURTH", 4},
    {"FIFTH", 5},        {"SIXTH", 6},       {"SEVENTH", 7},     {"EIGHTH", 8},
    {"NINTH", 9},        {"TENTH", 10},      {"ELEVENTH", 11},   {"TWELFTH", 12},
    {"THIRTEENTH", 13},  {"FOURTEENTH", 14}, {"FIFTEENTH", 15},  {"SIXTEENTH", 16},
    {"SEVENTEENTH", 17}, {"EIGHTEENTH", 18}, {"NINETEENTH", 19}, {"TWENTIETH", 20},
    {"THIRTIETH", 30},
};

constexpr Abbreviation kUnitAbbreviations[] = {
    {"MIN", "MINUTES"}, {"MINS", "MINUTES"}, {"HR", "HOURS"}, {"HRS", "HOURS"},
    {"WK", "WEEKS"},    {"WKS", "WEEKS"},    {"YR", "YEARS"}, {"YRS", "YEARS"},
    {"SEC", "SECONDS"}, {"SECS", "SECONDS"},
};

constexpr Abbreviation kPlurals[] = {
    {"DAY", "DAYS"},           {"WEEK", "WEEKS"},
    {"MONTH", "MONTHS"},       {"YEAR", "YEARS"},
    {"HOUR", "HOURS"},         {"MINUTE", "MINUTES"},
    {"SUNDAY", "SUNDAYS"},     {"MONDAY", "MONDAYS"},
    {"TUESDAY", "TUESDAYS"},   {"WEDNESDAY", "WEDNESDAYS"},
    {"THURSDAY", "THURSDAYS"}, {"FRIDAY", "FRIDAYS"},
    {"SATURDAY", "SATURDAYS"}, {"FORTNIGHT", "FORTNIGHTS"},
    {"DECADE", "DECADES"},     {"SECOND", "SECONDS"},
};

constexpr std::string_view kOffsetWords[] = {"TO",   "TILL",  "TIL",    "UNTIL",
                                             "PAST", "AFTER", "BEFORE", "OF"};

template <std::size_t N>
constexpr bool IsOneOf(std::string_view word, const std::string_view (&words)[N]) {
    for (const std::string_view w : words) {
        if (w == word)
            return true;
    }
    return false;
}

template <std::size_t N>
constexpr std::optional<std::string_view> Expand(std::string_view word,
                                                 const Abbreviation (&table)[N]) {
    for (const Abbreviation& a : table) {
        if (a.shortForm == word)
            return a.full;
    }
    return std::nullopt;
}

// A unit, singular or plural, or an abbreviation of one.
constexpr bool IsUnit(std::string_view word) {
    if (Expand(word, kPlurals) || Expand(word, kUnitAbbreviations))
        return true;
    for (const Abbreviation& a : kPlurals) {
        if (a.full == word)
            return true;
    }
    return false;
}

// Drops one period at most: "FRI." becomes "FRI", while "FRI.." becomes "FRI." and then matches no
// abbreviation. A lone "." is kept, so a non-empty word never turns into an empty one.
std::string_view WithoutFinalPeriod(std::string_view word) {
    if (word.size() > 1 && word.back() == '.')
        word.remove_suffix(1);
    return word;
}

}  // namespace

Words::Words(std::string_view text, std::uint64_t fromLetterCode) {
    Cut(text);
    // Must follow Cut, which clears the mask along with the rest of the state.
    m_fromLetterCode = fromLetterCode;
}

namespace {

// The characters whose features depend on where they stand (FeaturesOf looks at them one by
// one); Cut notes whether a text holds any.
constexpr auto kMarkCharacters = [] {
    std::array<bool, 256> marks{};
    for (const char c : std::string_view(",'@.:"))
        marks[static_cast<unsigned char>(c)] = true;
    return marks;
}();

}  // namespace

namespace {

// What FeaturesOf would find a word of one token with this keyword to be, when the keyword is
// that of one word alone: entry 0 when it is not (FeaturesOf then looks the word up).
struct Preset {
    std::uint8_t entry = 0;
    std::uint64_t bits = 0;
};
const Preset& PresetOf(core::Keyword keyword);

}  // namespace

inline bool Words::CutRange(std::size_t from, std::size_t to) {
    // Locals: the stores into the word arrays may not alias the text's characters otherwise.
    const char* const text = m_text.data();
    const std::size_t first = m_count;
    std::size_t count = first;
    bool marks = false;
    std::size_t i = from;
    while (i < to) {
        while (i < to && text[i] == ' ')
            ++i;
        if (i == to)
            break;
        const std::size_t start = i;
        while (i < to && text[i] != ' ') {
            marks |= kMarkCharacters[static_cast<unsigned char>(text[i])];
            ++i;
        }
        if (count == kMost) {
            m_count = count;
            if (marks)
                MarkWords(first, count);
            return false;
        }
        m_begin[count] = static_cast<std::uint32_t>(start);
        m_length[count] = static_cast<std::uint32_t>(i - start);
        m_entry[count] = 0;
        ++count;
    }
    m_count = count;
    if (marks) [[unlikely]]
        MarkWords(first, count);
    return true;
}

void Words::MarkWords(std::size_t from, std::size_t to) {
    m_marks = true;
    for (std::size_t i = from; i < to; ++i) {
        const std::string_view word = (*this)[i];
        for (const char c : word) {
            if (kMarkCharacters[static_cast<unsigned char>(c)]) {
                m_markWords |= std::uint64_t{1} << i;
                break;
            }
        }
    }
}

void Words::Cut(std::string_view text) {
    m_text = text;
    m_count = 0;
    m_fromLetterCode = 0;
    m_markWords = 0;
    m_marks = false;
    m_complete = CutRange(0, text.size());
    if (!m_complete)
        m_marks = true;  // not looked at to the end
}

void Words::CutTokens(const core::Phrase& phrase) {
    const std::string_view text = phrase.Text();
    m_text = text;
    m_fromLetterCode = 0;
    m_complete = true;
    const std::uint32_t tokens = phrase.Size();
    const auto shift = static_cast<std::size_t>(text.data() - phrase.Base());  // token to text
    std::size_t count = 0;
    std::uint64_t markWords = 0;
    std::size_t end = 0;  // where the word being joined ends in the text
    // A phrase's tokens lie in its text, in increasing order (Phrase.h). The first is taken
    // once: the stores into the word arrays may alias the phrase otherwise.
    const core::Token* const first = tokens > 0 ? &phrase[0] : nullptr;
    for (std::uint32_t t = 0; t < tokens; ++t) {
        const core::Token& token = first[t];
        const std::size_t at = token.begin - shift;
        if (t == 0 || at != end) {
            // Cut's words part at blanks alone.
            bool blanks = at > end || (t == 0 && at == 0);
            for (std::size_t i = end; blanks && i < at; ++i)
                blanks = text[i] == ' ';
            if (!blanks || count == kMost) {
                Cut(text);
                return;
            }
            m_begin[count] = static_cast<std::uint32_t>(at);
            m_length[count] = 0;
            // A word of one keyword token is known without a look-up; a second token of the
            // word undoes this below.
            const Preset& preset = PresetOf(token.keyword);
            m_entry[count] = preset.entry;
            m_bits[count] = preset.bits;
            ++count;
        } else {
            m_entry[count - 1] = 0;
        }
        m_length[count - 1] += token.length;
        if (token.kind == core::TokenKind::Separator &&
            kMarkCharacters[static_cast<unsigned char>(text[at])]) {
            markWords |= std::uint64_t{1} << (count - 1);
        }
        end = at + token.length;
    }
    if (end != text.size()) {
        Cut(text);
        return;
    }
    m_count = count;
    m_markWords = markWords;
    m_marks = markWords != 0;
}

void Words::Open() {
    m_count = 0;
    m_fromLetterCode = 0;
    m_markWords = 0;
    m_marks = false;
    m_complete = true;
}

void Words::CutWritten(std::string_view written, std::size_t at) {
    if (!m_complete)
        return;
    m_text = written;
    m_complete = CutRange(at, written.size());
}

void Words::Close(std::string_view text) {
    // More words than fit: as Cut leaves such a text.
    if (!m_complete) {
        Cut(text);
        return;
    }
    m_text = text;
}

// Unlike Span, the result owns its characters and does not depend on the working text staying
// alive.
std::string Join(const Words& words, std::size_t from, std::size_t to) {
    return std::string(words.Span(from, to));
}

// Every spelled number from ONE to FIFTY-NINE opens with one of these letters and is 3 to 12
// characters long: most words are turned away by two comparisons.
bool MaySpellANumber(std::string_view word) {
    if (word.size() < 3 || word.size() > 12)
        return false;
    switch (word[0]) {
        case 'O':
        case 'T':
        case 'F':
        case 'S':
        case 'E':
        case 'N':
            return true;
        default:
            return false;
    }
}

namespace {
// The value of a spelled number of one word (ONE .. NINETEEN and the tens), 0 for none.
int SpelledWordValue(std::string_view word);
}  // namespace

// Zero from SpelledWordValue means the word is no number, so the lower bound of 1 also rejects
// words the table knows for other reasons, such as FIRST.
std::optional<int> SpelledUnit(std::string_view word) {
    const int n = MaySpellANumber(word) ? SpelledWordValue(word) : 0;
    return n >= 1 && n <= 9 ? std::optional<int>(n) : std::nullopt;
}

std::optional<int> SpelledTens(std::string_view word) {
    const int n = MaySpellANumber(word) ? SpelledWordValue(word) : 0;
    // The lower bound of 20 keeps TEN out, though it too is a multiple of ten; otherwise a
    // compound such as TEN-ONE could be built on it.
    return n >= 20 && n % 10 == 0 ? std::optional<int>(n) : std::nullopt;
}

std::optional<int> SpelledNumber(std::string_view word) {
    if (!MaySpellANumber(word))
        return std::nullopt;
    if (const int n = SpelledWordValue(word); n != 0)
        return n;
    // A compound is a tens word (five or six letters), a hyphen, and a unit.
    const std::size_t hyphen = word.size() > 7 && word[5] == '-'   ? 5
                               : word.size() > 8 && word[6] == '-' ? 6
                                                                   : std::string_view::npos;
    if (hyphen == std::string_view::npos)
        return std::nullopt;
    // "TWENTY-ONE" has its hyphen at 6, giving 20 + 1 = 21. Both halves must pass, so "TWENTY-TEN"
    // fails on its unit and "THREE-TWO" on its tens.
    const auto tens = SpelledTens(word.substr(0, hyphen));
    const auto unit = SpelledUnit(word.substr(hyphen + 1));
    if (!tens || !unit)
        return std::nullopt;
    return *tens + *unit;
}

std::optional<int> SpelledOrdinal(std::string_view word) {
    if (const auto n = Find(word, kSpelledOrdinals))
        return n;
    // "TWENTY-FIRST" .. "TWENTY-NINTH", "THIRTY-FIRST".
    const std::size_t hyphen = word.find('-');
    if (hyphen == std::string_view::npos)
        return std::nullopt;
    const auto tens = SpelledTens(word.substr(0, hyphen));
    const auto unit = Find(word.substr(hyphen + 1), kSpelledOrdinals);
    if (!tens || !unit || *unit > 9 || *tens + *unit > 31)
        return std::nullopt;
    return *tens + *unit;
}

bool IsCountOfOne(std::string_view word) {
    const std::size_t n = word.size();
    if (n == 0 || word[n - 1] != '1')
        return false;
    if (n == 1)
        return true;
    if (word[n - 2] != '+' && word[n - 2] != '-')
        return false;
    return n == 2 || (word[n - 3] >= 'A' && word[n - 3] <= 'Z');
}

std::optional<int> Number(std::string_view word) {
    // Nine digits reach at most 999999999, which fits a 32-bit int, so the accumulation below
    // cannot overflow.
    if (word.empty() || word.size() > 9)
        return std::nullopt;
    int value = 0;
    for (const char c : word) {
        // A sign, a point or any other non-digit rejects the whole word. Leading zeros are
        // accepted: "007" gives 7.
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Splits off the last two characters and requires exactly the suffix the number calls for: "22ND"
// gives 22, "22TH" nothing. "0TH" is accepted as 0, so a caller that needs a day of the month must
// check the range itself.
std::optional<int> NumericOrdinal(std::string_view word) {
    if (word.size() < 3)
        return std::nullopt;
    const std::string_view suffix = word.substr(word.size() - 2);
    const auto n = Number(word.substr(0, word.size() - 2));
    if (!n)
        return std::nullopt;
    // 11th to 13th take TH whatever their last digit; otherwise the last digit decides.
    const int lastTwo = *n % 100;
    const int last = *n % 10;
    std::string_view expected = "TH";
    // The test uses the last two digits so that larger numbers follow the same rule: 112 has
    // lastTwo 12 and keeps TH, while 122 has lastTwo 22 and takes ND.
    if (lastTwo < 11 || lastTwo > 13) {
        if (last == 1)
            expected = "ST";
        else if (last == 2)
            expected = "ND";
        else if (last == 3)
            expected = "RD";
    }
    if (suffix != expected)
        return std::nullopt;
    return n;
}

int WeekdayOfName(std::string_view word) {
    for (int w = 0; w < 7; ++w) {
        if (kWeekdays[w] == word)
            return w + 1;
    }
    return 0;
}

// Full names are not in the abbreviation table, so "FRIDAY" yields nothing here; WeekdayOfName
// handles those.
std::optional<std::string_view> WeekdayOfAbbreviation(std::string_view word) {
    return Expand(WithoutFinalPeriod(word), kWeekdayAbbreviations);
}

int MonthOfName(std::string_view word) {
    for (int m = 0; m < 12; ++m) {
        if (kMonths[m] == word)
            return m + 1;
    }
    return 0;
}

std::optional<std::string_view> MonthOfAbbreviation(std::string_view word) {
    return Expand(WithoutFinalPeriod(word), kMonthAbbreviations);
}

bool IsOffsetWord(std::string_view word) {
    return IsOneOf(word, kOffsetWords);
}

// The inverse of MonthOfName; its "not found" result of 0 gives an empty view here rather than an
// index of -1.
std::string_view MonthName(int month) {
    return month >= 1 && month <= 12 ? kMonths[month - 1] : std::string_view();
}

std::optional<std::string_view> PluralOfUnit(std::string_view word) {
    return Expand(word, kPlurals);
}

// No final period is removed, unlike for weekday and month abbreviations: "HRS" matches and "HRS."
// does not.
std::optional<std::string_view> UnitOfAbbreviation(std::string_view word) {
    return Expand(word, kUnitAbbreviations);
}

bool IsUnitWord(std::string_view word) {
    return IsUnit(word);
}

bool EndsWithDesignator(std::string_view word) {
    // Every designator in the list ends in M or a period, so other words leave before the loop. A
    // new designator with another ending would need this test widened.
    if (word.empty() || (word.back() != 'M' && word.back() != '.'))
        return false;
    for (const std::string_view d : {"AM", "PM", "A.M.", "P.M.", "A.M", "P.M", "AM.", "PM."}) {
        // A longer word counts only if it opens with a digit: "3PM" passes, while "TEAM" ends in
        // AM but is refused. No word can end in two of the listed forms, so the first match
        // settles the answer.
        if (word.size() >= d.size() && word.substr(word.size() - d.size()) == d)
            return word.size() == d.size() || (word[0] >= '0' && word[0] <= '9');
    }
    return false;
}

// The words accepted here also carry kPairMark in kWordFeatures, and FeaturesOf sets that bit for
// colons and for digit words with a designator. Keep the two in step, or the mask will disagree
// with this test.
bool IsTimeMark(std::string_view word) {
    return word.find(':') != std::string_view::npos || word == "NOON" || word == "MIDNIGHT" ||
           word == "OCLOCK" || word == "O'CLOCK" || word == "CLOCK" || EndsWithDesignator(word);
}

namespace {

// What one word tells, by where it stands.
struct WordFeatures {
    std::string_view word;
    std::uint64_t anywhere;
    std::uint64_t first = 0;          // as the first word
    std::uint64_t last = 0;           // as the last word
    std::uint64_t afterNumber = 0;    // in a text that opens with a number
    std::uint64_t withoutPeriod = 0;  // the same word with a final period
    int number = 0;                   // of a spelled number
};

namespace f = feature;

constexpr WordFeatures kWordFeatures[] = {
    {"A", f::kSpelled},
    {"AN", f::kSpelled},
    {"ONE", f::kSpelled, 0, 0, 0, 0, 1},
    {"TWO", f::kSpelled, 0, 0, 0, 0, 2},
    {"THREE", f::kSpelled, 0, 0, 0, 0, 3},
    {"FOUR", f::kSpelled, 0, 0, 0, 0, 4},
    {"FIVE", f::kSpelled, 0, 0, 0, 0, 5},
    {"SIX", f::kSpelled, 0, 0, 0, 0, 6},
    {"SEVEN", f::kSpelled, 0, 0, 0, 0, 7},
    {"EIGHT", f::kSpelled, 0, 0, 0, 0, 8},
    {"NINE", f::kSpelled, 0, 0, 0, 0, 9},
    {"TEN", f::kSpelled, 0, 0, 0, 0, 10},
    {"ELEVEN", f::kSpelled, 0, 0, 0, 0, 11},
    {"TWELVE", f::kSpelled, 0, 0, 0, 0, 12},
    {"THIRTEEN", f::kSpelled, 0, 0, 0, 0, 13},
    {"FOURTEEN", f::kSpelled, 0, 0, 0, 0, 14},
    {"FIFTEEN", f::kSpelled, 0, 0, 0, 0, 15},
    {"SIXTEEN", f::kSpelled, 0, 0, 0, 0, 16},
    {"SEVENTEEN", f::kSpelled, 0, 0, 0, 0, 17},
    {"EIGHTEEN", f::kSpelled, 0, 0, 0, 0, 18},
    {"NINETEEN", f::kSpelled, 0, 0, 0, 0, 19},
    {"TWENTY", f::kSpelled, 0, 0, 0, 0, 20},
    {"THIRTY", f::kSpelled, 0, 0, 0, 0, 30},
    {"FORTY", f::kSpelled, 0, 0, 0, 0, 40},
    {"FIFTY", f::kSpelled, 0, 0, 0, 0, 50},
    {"THE", 0, f::kFiller},
    {"ON", f::kPairMark, f::kFiller},
    {"AT", f::kPairMark, f::kFiller},
    {"AROUND", 0, f::kFiller},
    {"ABOUT", 0, f::kFiller},
    {"APPROXIMATELY", 0, f::kFiller},
    {"IN", f::kInWord, f::kIn},
    {"NOW", 0, f::kNow},
    {"THIS", 0, f::kThis},
    {"HENCE", 0, 0, f::kHence},
    {"BEFORE", 0, 0, 0, f::kOffset},
    {"TO", 0, 0, 0, f::kOffset},
    {"OF", f::kOf, 0, 0, f::kOffset},
    {"DAY", f::kDay | f::kSingularUnit},
    {"WEEK", f::kSingularUnit},
    {"MONTH", f::kSingularUnit},
    {"YEAR", f::kSingularUnit},
    {"FORTNIGHTS", f::kFortnight},
    {"DECADES", f::kDecade},
    {"LATER", 0, 0, f::kLater},
    {"EARLIER", 0, 0, f::kLater},
    {"HALF", f::kQuarterHalf},
    {"HALF-HOUR", f::kQuarterHalf},
    {"QUARTER", f::kQuarterHalf},
    {"MIDDAY", f::kTimeWord},
    {"MID-DAY", f::kTimeWord},
    {"MID-NIGHT", f::kTimeWord},
    {"MIDNIGHT", f::kTimeWord | f::kPairMark},
    {"NOON", f::kTimeWord | f::kPairMark},
    {"RIGHT", f::kTimeWord},
    {"PREVIOUS", f::kPrevious},
    {"FINAL", f::kPrevious},
    {"MIN", f::kUnitShort},
    {"MINS", f::kUnitShort},
    {"HR", f::kUnitShort},
    {"HRS", f::kUnitShort},
    {"WK", f::kUnitShort},
    {"WKS", f::kUnitShort},
    {"YR", f::kUnitShort},
    {"YRS", f::kUnitShort},
    {"SEC", f::kUnitShort},
    {"SECS", f::kUnitShort},
    {"SUN", f::kWeekdayShort, 0, 0, 0, f::kWeekdayShort},
    {"MON", f::kWeekdayShort, 0, 0, 0, f::kWeekdayShort},
    {"TUE", f::kWeekdayShort, 0, 0, 0, f::kWeekdayShort},
    {"TUES", f::kWeekdayShort, 0, 0, 0, f::kWeekdayShort},
    {"WED", f::kWeekdayShort, 0, 0, 0, f::kWeekdayShort},
    {"THU", f::kWeekdayShort, 0, 0, 0, f::kWeekdayShort},
    {"THUR", f::kWeekdayShort, 0, 0, 0, f::kWeekdayShort},
    {"THURS", f::kWeekdayShort, 0, 0, 0, f::kWeekdayShort},
    {"FRI", f::kWeekdayShort, 0, 0, 0, f::kWeekdayShort},
    {"SAT", f::kWeekdayShort, 0, 0, 0, f::kWeekdayShort},
    {"JAN", f::kMonthShort, 0, 0, 0, f::kMonthShort},
    {"FEB", f::kMonthShort, 0, 0, 0, f::kMonthShort},
    {"MAR", f::kMonthShort, 0, 0, 0, f::kMonthShort},
    {"APR", f::kMonthShort, 0, 0, 0, f::kMonthShort},
    {"JUN", f::kMonthShort, 0, 0, 0, f::kMonthShort},
    {"JUL", f::kMonthShort, 0, 0, 0, f::kMonthShort},
    {"AUG", f::kMonthShort, 0, 0, 0, f::kMonthShort},
    {"SEP", f::kMonthShort, 0, 0, 0, f::kMonthShort},
    {"SEPT", f::kMonthShort, 0, 0, 0, f::kMonthShort},
    {"OCT", f::kMonthShort, 0, 0, 0, f::kMonthShort},
    {"NOV", f::kMonthShort, 0, 0, 0, f::kMonthShort},
    {"DEC", f::kMonthShort, 0, 0, 0, f::kMonthShort},
    {"SUNDAY", f::kWeekdayName},
    {"MONDAY", f::kWeekdayName},
    {"TUESDAY", f::kWeekdayName},
    {"WEDNESDAY", f::kWeekdayName},
    {"THURSDAY", f::kWeekdayName},
    {"FRIDAY", f::kWeekdayName},
    {"SATURDAY", f::kWeekdayName},
    {"JANUARY", f::kMonthName},
    {"FEBRUARY", f::kMonthName},
    {"MARCH", f::kMonthName},
    {"APRIL", f::kMonthName},
    {"MAY", f::kMonthName},
    {"JUNE", f::kMonthName},
    {"JULY", f::kMonthName},
    {"AUGUST", f::kMonthName},
    {"SEPTEMBER", f::kMonthName},
    {"OCTOBER", f::kMonthName},
    {"NOVEMBER", f::kMonthName},
    {"DECEMBER", f::kMonthName},
    {"VALENTINES", f::kHolidayName},
    {"VALENTINE", f::kHolidayName},
    {"ST", f::kHolidayName},
    {"SAINT", f::kHolidayName},
    {"MOTHERS", f::kHolidayName},
    {"FATHERS", f::kHolidayName},
    {"MARTIN", f::kHolidayName},
    {"MLK", f::kHolidayName},
    {"GROUNDHOG", f::kHolidayName},
    {"FOOLS", f::kHolidayName},
    {"EARTH", f::kHolidayName},
    {"FLAG", f::kHolidayName},
    {"PATRIOT", f::kHolidayName},
    {"ELECTION", f::kHolidayName},
    {"BLACK", f::kHolidayName},
    {"END", 0, f::kEdgeFirst},
    {"LAST", 0, f::kEdgeFirst},
    {"START", 0, f::kEdgeFirst},
    {"BEGINNING", 0, f::kEdgeFirst},
    {"EOM", 0, f::kEdgeFirst},
    {"EOY", 0, f::kEdgeFirst},
    {"FIRST", f::kSpelledOrdinal, f::kEdgeFirst},
    {"SECOND", f::kSpelledOrdinal | f::kSingularUnit},
    {"THIRD", f::kSpelledOrdinal},
    {"FOURTH", f::kSpelledOrdinal},
    {"FIFTH", f::kSpelledOrdinal},
    {"SIXTH", f::kSpelledOrdinal},
    {"SEVENTH", f::kSpelledOrdinal},
    {"EIGHTH", f::kSpelledOrdinal},
    {"NINTH", f::kSpelledOrdinal},
    {"TENTH", f::kSpelledOrdinal},
    {"ELEVENTH", f::kSpelledOrdinal},
    {"TWELFTH", f::kSpelledOrdinal},
    {"THIRTEENTH", f::kSpelledOrdinal},
    {"FOURTEENTH", f::kSpelledOrdinal},
    {"FIFTEENTH", f::kSpelledOrdinal},
    {"SIXTEENTH", f::kSpelledOrdinal},
    {"SEVENTEENTH", f::kSpelledOrdinal},
    {"EIGHTEENTH", f::kSpelledOrdinal},
    {"NINETEENTH", f::kSpelledOrdinal},
    {"TWENTIETH", f::kSpelledOrdinal},
    {"THIRTIETH", f::kSpelledOrdinal},
    {"MORNING", f::kPartOfDay | f::kPairMark},
    {"AFTERNOON", f::kPartOfDay | f::kPairMark},
    {"EVENING", f::kPartOfDay | f::kPairMark},
    {"NIGHT", f::kPartOfDay | f::kPairMark},
    {"TONIGHT", f::kPartOfDay | f::kPairMark},
    {"HOURS", f::kHours},
    {"MINUTES", f::kHours},
    {"HOUR", f::kHours | f::kSingularUnit},
    {"MINUTE", f::kHours | f::kSingularUnit},
    {"SECONDS", f::kHours},
    {"OCLOCK", f::kPairMark},
    {"O'CLOCK", f::kPairMark},
    {"CLOCK", f::kPairMark},
    {"AM", f::kPairMark},
    {"PM", f::kPairMark},
    {"A.M.", f::kPairMark},
    {"P.M.", f::kPairMark},
    {"A.M", f::kPairMark},
    {"P.M", f::kPairMark},
    {"AM.", f::kPairMark},
    {"PM.", f::kPairMark},
    // Words that tell the text nothing, there for their kinds.
    {"FORTNIGHT", 0},
    {"DECADE", 0},
    {"DAYS", 0},
    {"WEEKS", 0},
    {"MONTHS", 0},
    {"YEARS", 0},
    {"SUNDAYS", 0},
    {"MONDAYS", 0},
    {"TUESDAYS", 0},
    {"WEDNESDAYS", 0},
    {"THURSDAYS", 0},
    {"FRIDAYS", 0},
    {"SATURDAYS", 0},
    {"TILL", 0},
    {"TIL", 0},
    {"UNTIL", 0},
    {"PAST", 0},
    {"AFTER", 0},
    {"AND", 0},
    {"OR", 0},
    {"O", 0},
    {"@", 0},
};

constexpr std::string_view kLeadingFillers[] = {"THE",    "ON",    "AT",           "@",
                                                "AROUND", "ABOUT", "APPROXIMATELY"};

// The kind:: bits of a word, from the vocabularies themselves.
constexpr std::uint16_t KindsOfWord(std::string_view word) {
    std::uint16_t kinds = 0;
    if (IsUnit(word))
        kinds |= kind::kUnit;
    if (Expand(word, kPlurals))
        kinds |= kind::kSingularUnit;
    if (IsOneOf(word, kOffsetWords))
        kinds |= kind::kOffset;
    if (word == "AND" || word == "OR")
        kinds |= kind::kJoin;
    if (word == "A" || word == "AN")
        kinds |= kind::kArticle;
    if (word == "OCLOCK" || word == "O'CLOCK")
        kinds |= kind::kOClock;
    if (word == "O")
        kinds |= kind::kLetterO;
    if (word == "CLOCK")
        kinds |= kind::kClock;
    if (IsOneOf(word, kLeadingFillers))
        kinds |= kind::kLeadingFiller;
    return kinds;
}

constexpr bool InTable(std::string_view word) {
    for (const WordFeatures& k : kWordFeatures) {
        if (k.word == word)
            return true;
    }
    return false;
}

// A word outside the table is of no kind: every word of a kind is in it.
constexpr bool TableHoldsEveryKindOfWord() {
    for (const Abbreviation& a : kPlurals) {
        if (!InTable(a.shortForm) || !InTable(a.full))
            return false;
    }
    for (const Abbreviation& a : kUnitAbbreviations) {
        if (!InTable(a.shortForm))
            return false;
    }
    for (const std::string_view w : kOffsetWords) {
        if (!InTable(w))
            return false;
    }
    for (const std::string_view w : kLeadingFillers) {
        if (!InTable(w))
            return false;
    }
    for (const std::string_view w : {"AND", "OR", "A", "AN", "OCLOCK", "O'CLOCK", "O", "CLOCK"}) {
        if (!InTable(w))
            return false;
    }
    return true;
}
static_assert(TableHoldsEveryKindOfWord());

constexpr std::size_t kLongestFeatureWord = 13;
static_assert(kLongestFeatureWord <= 16);

// A word of the table as two integers: its first eight characters and the rest, zero padded.
// Two words are equal when their keys and lengths are, so a probe compares integers only.
struct WordKey {
    std::uint64_t head = 0;
    std::uint64_t tail = 0;
};

// The key of a word of at most kLongestFeatureWord characters.
constexpr WordKey KeyOf(std::string_view word) {
    WordKey key;
    for (std::size_t i = 0; i < word.size() && i < 8; ++i)
        key.head |= std::uint64_t{static_cast<unsigned char>(word[i])} << (8 * i);
    for (std::size_t i = 8; i < word.size(); ++i)
        key.tail |= std::uint64_t{static_cast<unsigned char>(word[i])} << (8 * (i - 8));
    return key;
}

// The table's words placed at compile time by a multiplier that gives each one a slot of its
// own: a lookup is one probe and one comparison, whether the word is there or not. The slots
// are some twenty-five times the words, so that the search for the multiplier ends within the
// steps a compiler allows a constant expression (clang's limit, with 160 words in 2048 slots).
constexpr int kSlotBits = 12;
constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;

constexpr std::size_t SlotOf(const WordKey& key, std::uint64_t multiplier) {
    return static_cast<std::size_t>(((key.head ^ std::rotl(key.tail, 29)) * multiplier) >>
                                    (64 - kSlotBits));
}

// Whether each word stands in the table once: with a word twice no multiplier places the words
// apart, and the search for one would run until the compiler gives up.
constexpr bool EachWordOnce() {
    for (std::size_t a = 0; a < std::size(kWordFeatures); ++a) {
        for (std::size_t b = a + 1; b < std::size(kWordFeatures); ++b) {
            if (kWordFeatures[a].word == kWordFeatures[b].word)
                return false;
        }
    }
    return true;
}
static_assert(EachWordOnce(), "a word stands twice in the table of word features");

constexpr bool PlacesApart(std::uint64_t multiplier) {
    std::array<std::uint64_t, kSlots / 64> taken{};
    for (const WordFeatures& k : kWordFeatures) {
        const std::size_t slot = SlotOf(KeyOf(k.word), multiplier);
        if ((taken[slot / 64] >> (slot % 64) & 1u) != 0)
            return false;
        taken[slot / 64] |= std::uint64_t{1} << (slot % 64);
    }
    return true;
}

// The first odd multiplier of a fixed sequence that places every word apart.
constexpr std::uint64_t kMultiplier = [] {
    std::uint64_t multiplier = 0x9E3779B97F4A7C15u;
    while (!PlacesApart(multiplier))
        multiplier += 0x632BE59BD9B4E01Au;  // even: the multiplier stays odd
    return multiplier;
}();

// A word of the table as a probe compares it. Entry 0 is no word: its length (0) is that of no
// word a lookup is asked for.
struct Placed {
    WordKey key;
    std::uint8_t length = 0;
};

constexpr auto kPlaced = [] {
    std::array<Placed, 1 + std::size(kWordFeatures)> placed{};
    for (std::size_t k = 0; k < std::size(kWordFeatures); ++k)
        placed[k + 1] = {KeyOf(kWordFeatures[k].word),
                         static_cast<std::uint8_t>(kWordFeatures[k].word.size())};
    return placed;
}();

// 1 + the index of the word placed in each slot into kWordFeatures; 0 for none.
constexpr auto kWordSlots = [] {
    std::array<std::uint8_t, kSlots> slots{};
    for (std::size_t k = 0; k < std::size(kWordFeatures); ++k)
        slots[SlotOf(KeyOf(kWordFeatures[k].word), kMultiplier)] = static_cast<std::uint8_t>(k + 1);
    return slots;
}();
static_assert(std::size(kWordFeatures) < 254);  // Words keeps 2 + an index in a byte

// Whether the word may be one of the table's: no longer than its longest, which the keys hold.
bool MayBeFeatureWord(std::string_view word) {
    return !word.empty() && word.size() <= kLongestFeatureWord;
}

// 1 + the index in kWordFeatures of the word with this key and length, 0 for none.
std::uint8_t FindEntry(const WordKey& key, std::size_t length) {
    const std::uint8_t entry = kWordSlots[SlotOf(key, kMultiplier)];
    const Placed& placed = kPlaced[entry];
    return placed.key.head == key.head && placed.key.tail == key.tail && placed.length == length
               ? entry
               : std::uint8_t{0};
}

const WordFeatures* FindWord(const WordKey& key, std::size_t length) {
    const std::uint8_t entry = FindEntry(key, length);
    return entry != 0 ? &kWordFeatures[entry - 1] : nullptr;
}

const WordFeatures* FeaturesOfWord(std::string_view word) {
    return MayBeFeatureWord(word) ? FindWord(KeyOf(word), word.size()) : nullptr;
}

// KeyOf for a word of at most kLongestFeatureWord characters that lies in `text`, read eight
// characters at a time where the text goes on far enough past the word's start.
WordKey KeyOfWordIn(std::string_view text, std::string_view word) {
    const auto room = static_cast<std::size_t>(text.data() + text.size() - word.data());
    const std::size_t n = word.size();
    if (std::endian::native != std::endian::little || room < (n <= 8 ? 8u : 16u))
        return KeyOf(word);
    const auto load = [](const char* p) {
        std::uint64_t x;
        std::memcpy(&x, p, sizeof x);
        return x;
    };
    const auto first = [](std::size_t bytes) { return (std::uint64_t{1} << (8 * bytes)) - 1; };
    WordKey key;
    key.head = n < 8 ? load(word.data()) & first(n) : load(word.data());
    if (n > 8)
        key.tail = load(word.data() + 8) & first(n - 8);
    return key;
}

// FindEntry for a word that lies in `text`.
std::uint8_t EntryOfWordIn(std::string_view text, std::string_view word) {
    return MayBeFeatureWord(word) ? FindEntry(KeyOfWordIn(text, word), word.size())
                                  : std::uint8_t{0};
}

// The keywords that are one word each, with what FeaturesOf finds that word to be: a keyword
// that opens with a letter is no digit word, holds no period or hyphen, and tells what its entry
// in the table (if any) tells.
constexpr auto kPresets = [] {
    std::array<Preset, static_cast<std::size_t>(core::Keyword::Count)> presets{};
    std::array<int, static_cast<std::size_t>(core::Keyword::Count)> texts{};
    for (const core::words::KeywordEntry& k : core::words::kKeywords)
        ++texts[static_cast<std::size_t>(k.keyword)];
    for (const core::words::KeywordEntry& k : core::words::kKeywords) {
        const auto at = static_cast<std::size_t>(k.keyword);
        const char c = k.text.front();
        if (texts[at] != 1 || c < 'A' || c > 'Z' || k.text.size() > kLongestFeatureWord)
            continue;
        const std::size_t entry = kWordSlots[SlotOf(KeyOf(k.text), kMultiplier)];
        const bool known = entry != 0 && kWordFeatures[entry - 1].word == k.text;
        presets[at] = {static_cast<std::uint8_t>(known ? entry + 1 : 1),
                       known ? kWordFeatures[entry - 1].anywhere : 0u};
    }
    presets[static_cast<std::size_t>(core::Keyword::None)] = {};
    return presets;
}();

const Preset& PresetOf(core::Keyword keyword) {
    return kPresets[static_cast<std::size_t>(keyword)];
}

// What a word opening with a digit may be beyond a number, found from its characters after the
// digits: a clock written short ("11P", "0600H", "730AM"; "730" or "1130" before a designator,
// "0600" or "06:00" before HOURS), a date with a month name between hyphens or slashes or the
// year first ("28-FEB-2010", "10/AUG/2012", "2006/08/25", "2015.05.25"), or a count with its unit
// joined to it ("3DAYS").
std::uint64_t FeaturesOfDigitWordTail(std::string_view word) {
    using namespace feature;
    std::size_t digits = 0;
    while (digits < word.size() && word[digits] >= '0' && word[digits] <= '9')
        ++digits;
    // Digits alone: an hour of 1 to 12 and its minutes, or a leading zero; not a year.
    if (digits == word.size()) {
        const bool clock =
            digits == 3 || (digits == 4 && (word[0] == '0' || (word[0] == '1' && word[1] <= '2')));
        return clock ? kDigitWordTail : 0;
    }
    if (digits == 2 && word.size() == 5 && word[2] == ':')
        return kDigitWordTail;
    const char last = word.back();
    std::uint64_t f = 0;
    const bool digitBeforeLast = word[word.size() - 2] >= '0' && word[word.size() - 2] <= '9';
    if (((last == 'A' || last == 'P' || last == 'H') && digitBeforeLast) ||  // not "14TH"
        ((last == 'M' || last == '.') && word.size() >= 5))
        f |= kDigitWordTail;
    if (((word[digits] == '-' || word[digits] == '/') &&
         word.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ", digits) != std::string_view::npos) ||
        (digits == 4 && (word[4] == '/' || word[4] == '.')))
        f |= kDigitWordTail;
    else if (word.size() - digits >= 2 && word[digits] >= 'A' && last >= 'A' &&
             IsUnitWord(word.substr(digits)))
        f |= kUnitShort;
    return f;
}

// A word opening with a letter that may be a date with its month's name first, parted by
// hyphens or slashes: "AUG-10-2012", "AUGUST/10", "SEPT-14"; the shortest is "MAY-1". The name
// or abbreviation (JAN .. SEPTEMBER) opens it with one of few letters, and a digit follows the
// mark after it.
bool MayBeMonthFirstDate(std::string_view word) {
    if (word.size() < 5 || std::string_view("ADFJMNOS").find(word[0]) == std::string_view::npos)
        return false;
    for (std::size_t i = 3; i + 1 < word.size() && i <= 9; ++i) {
        if (word[i] == '-' || word[i] == '/')
            return word[i + 1] >= '0' && word[i + 1] <= '9';
    }
    return false;
}

int SpelledWordValue(std::string_view word) {
    const WordFeatures* known = FeaturesOfWord(word);
    return known ? known->number : 0;
}

// The features a word of `text` tells wherever it stands, with 1 + the index of its entry of
// the table in `known` when it has one.
std::uint64_t FeaturesOfWordAnywhere(std::string_view text, std::string_view word,
                                     std::uint8_t& known) {
    using namespace feature;
    if (word[0] >= '0' && word[0] <= '9') {
        return kDigitWord | (word == "1" ? kOne : 0u) |
               (EndsWithDesignator(word) ? kPairMark : 0u) | FeaturesOfDigitWordTail(word);
    }
    known = EntryOfWordIn(text, word);
    if (known != 0)
        return kWordFeatures[known - 1].anywhere;
    if (word.back() == '1')
        return IsCountOfOne(word) ? kOne : 0u;  // "-1", "+1", "TODAY+1"
    if (word.size() > 1 && word.back() == '.') {
        // "FRI.", "SEPT.": an abbreviation with its period.
        const WordFeatures* shortForm = FeaturesOfWord(word.substr(0, word.size() - 1));
        return shortForm ? shortForm->withoutPeriod : 0u;
    }
    if (word.size() > 7 && word.find('-') != std::string_view::npos) {
        if (SpelledNumber(word))
            return kSpelled;  // "TWENTY-ONE"
        if (SpelledOrdinal(word))
            return kSpelledOrdinal;  // "TWENTY-FIRST"
    }
    return 0;
}

}  // namespace

namespace {

// Words::LookUp, in FeaturesOf's loop over the words as well.
[[gnu::always_inline]] inline std::uint8_t EntryOf(std::string_view text, std::string_view word,
                                                   std::uint64_t& bits) {
    std::uint8_t known = 0;
    bits = FeaturesOfWordAnywhere(text, word, known);
    return static_cast<std::uint8_t>(known + 1);
}

}  // namespace

constexpr std::array<EntryFacts, 256> kEntryFacts = [] {
    std::array<EntryFacts, 256> facts{};
    for (std::size_t k = 0; k < std::size(kWordFeatures); ++k) {
        facts[k + 2] = {KindsOfWord(kWordFeatures[k].word),
                        static_cast<std::uint8_t>(kWordFeatures[k].number)};
    }
    return facts;
}();

void Words::LookUp(std::size_t i) const {
    m_entry[i] = EntryOf(m_text, (*this)[i], m_bits[i]);
}

int Words::CompoundValue(std::size_t i) const {
    return SpelledNumber((*this)[i]).value_or(0);
}

namespace {

// The features the mark characters of text[from, to) tell, by where they stand in the text.
std::uint64_t MarkFeatures(std::string_view text, std::size_t from, std::size_t to) {
    using namespace feature;
    std::uint64_t f = 0;
    for (std::size_t i = from; i < to; ++i) {
        const char c = text[i];
        if (!kMarkCharacters[static_cast<unsigned char>(c)])
            continue;
        if (c == ',' || c == '\'' || c == '@' ||
            (c == '.' &&
             (i + 1 == text.size() || (i >= 2 && text[i - 1] == 'T' && text[i - 2] == 'S')))) {
            f |= kPunctuation;
        } else if (c == ':') {
            f |= kPairMark | kColon;
        }
    }
    return f;
}

}  // namespace

std::uint64_t FeaturesOf(const Words& w) {
    using namespace feature;
    std::uint64_t f = 0;
    const std::string_view text = w.text();
    if (w.HoldsMarks() && !w.complete()) {
        f |= MarkFeatures(text, 0, text.size());
    } else {
        // Every character that is no blank lies in a word: only those with a mark can tell.
        for (std::uint64_t marked = w.m_markWords; marked != 0; marked &= marked - 1) {
            const auto i = static_cast<std::size_t>(std::countr_zero(marked));
            f |= MarkFeatures(text, w.m_begin[i], w.m_begin[i] + w.m_length[i]);
        }
    }
    if (w.empty())
        return f;
    if (text.size() >= 16 && text[4] == '-' && text[0] >= '0' && text[0] <= '9')
        f |= kIsoShape;
    const bool leadingNumber = w[0][0] >= '0' && w[0][0] <= '9';
    for (std::size_t i = 0; i < w.size(); ++i) {
        if (w.m_entry[i] == 0)
            w.m_entry[i] = EntryOf(text, w[i], w.m_bits[i]);
        f |= w.m_bits[i];
        if (leadingNumber && w.m_entry[i] >= 2)
            f |= kWordFeatures[w.m_entry[i] - 2].afterNumber;
    }
    // What the first and the last word tell by where they stand (a digit word tells nothing); a
    // first word of the table is no date with its month's name first.
    if (w.m_entry[0] >= 2)
        f |= kWordFeatures[w.m_entry[0] - 2].first;
    else if (MayBeMonthFirstDate(w[0]))
        f |= kMonthFirstDate;
    if (w.m_entry[w.size() - 1] >= 2)
        f |= kWordFeatures[w.m_entry[w.size() - 1] - 2].last;
    return f;
}

std::optional<int> PartOfDayHour(std::string_view word) {
    // Hours on the 24-hour clock. The same five words carry kPartOfDay in kWordFeatures, so a new
    // part of the day belongs in both places.
    constexpr Named kParts[] = {
        {"MORNING", 9}, {"AFTERNOON", 15}, {"EVENING", 19}, {"NIGHT", 20}, {"TONIGHT", 20},
    };
    return Find(word, kParts);
}

}  // namespace vantrell::extended

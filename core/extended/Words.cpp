#include "core/extended/Words.h"

namespace vantrell::extended {

namespace {

struct Named {
    std::string_view word;
    int value;
};

constexpr Named kUnits[] = {
    {"ONE", 1}, {"TWO", 2},   {"THREE", 3}, {"FOUR", 4}, {"FIVE", 5},
    {"SIX", 6}, {"SEVEN", 7}, {"EIGHT", 8}, {"NINE", 9},
};

constexpr Named kTeens[] = {
    {"TEN", 10},     {"ELEVEN", 11},  {"TWELVE", 12},    {"THIRTEEN", 13}, {"FOURTEEN", 14},
    {"FIFTEEN", 15}, {"SIXTEEN", 16}, {"SEVENTEEN", 17}, {"EIGHTEEN", 18}, {"NINETEEN", 19},
};

constexpr Named kTens[] = {{"TWENTY", 20}, {"THIRTY", 30}, {"FORTY", 40}, {"FIFTY", 50}};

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

constexpr std::string_view kWeekdays[] = {"SUNDAY",   "MONDAY", "TUESDAY", "WEDNESDAY",
                                          "THURSDAY", "FRIDAY", "SATURDAY"};

constexpr std::string_view kMonths[] = {"JANUARY",   "FEBRUARY", "MARCH",    "APRIL",
                                        "MAY",       "JUNE",     "JULY",     "AUGUST",
                                        "SEPTEMBER", "OCTOBER",  "NOVEMBER", "DECEMBER"};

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

constexpr Abbreviation kMonthAbbreviations[] = {
    {"JAN", "JANUARY"},    {"FEB", "FEBRUARY"}, {"MAR", "MARCH"},    {"APR", "APRIL"},
    {"JUN", "JUNE"},       {"JUL", "JULY"},     {"AUG", "AUGUST"},   {"SEP", "SEPTEMBER"},
    {"SEPT", "SEPTEMBER"}, {"OCT", "OCTOBER"},  {"NOV", "NOVEMBER"}, {"DEC", "DECEMBER"},
};

constexpr Abbreviation kUnitAbbreviations[] = {
    {"MIN", "MINUTES"}, {"MINS", "MINUTES"}, {"HR", "HOURS"}, {"HRS", "HOURS"},
    {"WK", "WEEKS"},    {"WKS", "WEEKS"},    {"YR", "YEARS"}, {"YRS", "YEARS"},
};

constexpr Abbreviation kPlurals[] = {
    {"DAY", "DAYS"},           {"WEEK", "WEEKS"},
    {"MONTH", "MONTHS"},       {"YEAR", "YEARS"},
    {"HOUR", "HOURS"},         {"MINUTE", "MINUTES"},
    {"SUNDAY", "SUNDAYS"},     {"MONDAY", "MONDAYS"},
    {"TUESDAY", "TUESDAYS"},   {"WEDNESDAY", "WEDNESDAYS"},
    {"THURSDAY", "THURSDAYS"}, {"FRIDAY", "FRIDAYS"},
    {"SATURDAY", "SATURDAYS"}, {"FORTNIGHT", "FORTNIGHTS"},
};

template <std::size_t N>
std::optional<std::string_view> Expand(std::string_view word, const Abbreviation (&table)[N]) {
    for (const Abbreviation& a : table) {
        if (a.shortForm == word)
            return a.full;
    }
    return std::nullopt;
}

std::string_view WithoutFinalPeriod(std::string_view word) {
    if (word.size() > 1 && word.back() == '.')
        word.remove_suffix(1);
    return word;
}

}  // namespace

Words::Words(std::string_view text) : m_text(text) {
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ')
            ++i;
        if (i == text.size())
            break;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ')
            ++i;
        if (m_count == kMost) {
            m_complete = false;
            return;
        }
        m_words[m_count++] = text.substr(start, i - start);
    }
}

std::string_view Words::Span(std::size_t from, std::size_t to) const {
    if (from >= to || to > m_count)
        return {};
    const char* first = m_words[from].data();
    const char* last = m_words[to - 1].data() + m_words[to - 1].size();
    return std::string_view(first, static_cast<std::size_t>(last - first));
}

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

std::optional<int> SpelledUnit(std::string_view word) {
    if (!MaySpellANumber(word))
        return std::nullopt;
    return Find(word, kUnits);
}

std::optional<int> SpelledTens(std::string_view word) {
    if (!MaySpellANumber(word))
        return std::nullopt;
    return Find(word, kTens);
}

std::optional<int> SpelledNumber(std::string_view word) {
    if (!MaySpellANumber(word))
        return std::nullopt;
    if (const auto unit = Find(word, kUnits))
        return unit;
    if (const auto teen = Find(word, kTeens))
        return teen;
    if (const auto tens = Find(word, kTens))
        return tens;
    // A compound is a tens word (five or six letters), a hyphen, and a unit.
    const std::size_t hyphen = word.size() > 7 && word[5] == '-'   ? 5
                               : word.size() > 8 && word[6] == '-' ? 6
                                                                   : std::string_view::npos;
    if (hyphen == std::string_view::npos)
        return std::nullopt;
    const auto tens = Find(word.substr(0, hyphen), kTens);
    const auto unit = Find(word.substr(hyphen + 1), kUnits);
    if (!tens || !unit)
        return std::nullopt;
    return *tens + *unit;
}

std::optional<int> Number(std::string_view word) {
    if (word.empty() || word.size() > 9)
        return std::nullopt;
    int value = 0;
    for (const char c : word) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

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

std::string_view MonthName(int month) {
    return month >= 1 && month <= 12 ? kMonths[month - 1] : std::string_view();
}

std::optional<std::string_view> PluralOfUnit(std::string_view word) {
    return Expand(word, kPlurals);
}

std::optional<std::string_view> UnitOfAbbreviation(std::string_view word) {
    return Expand(word, kUnitAbbreviations);
}

bool IsUnitWord(std::string_view word) {
    if (PluralOfUnit(word) || UnitOfAbbreviation(word))
        return true;
    for (const Abbreviation& a : kPlurals) {
        if (a.full == word)
            return true;
    }
    return false;
}

std::uint32_t FeaturesOf(const Words& w) {
    using namespace feature;
    std::uint32_t f = 0;
    const std::string_view text = w.text();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ',' || c == '\'' || c == '@' ||
            (c == '.' &&
             (i + 1 == text.size() || (i >= 2 && text[i - 1] == 'T' && text[i - 2] == 'S')))) {
            f |= kPunctuation;
            break;
        }
    }
    if (w.empty())
        return f;
    const std::string_view first = w[0];
    if (first == "THE" || first == "ON" || first == "AT" || first == "AROUND" || first == "ABOUT" ||
        first == "APPROXIMATELY")
        f |= kFiller;
    if (first == "IN")
        f |= kIn;
    if (first == "NOW")
        f |= kNow;
    if (first == "THIS")
        f |= kThis;
    if (w.back() == "HENCE")
        f |= kHence;
    const bool leadingNumber = first[0] >= '0' && first[0] <= '9';
    for (std::size_t i = 0; i < w.size(); ++i) {
        const std::string_view word = w[i];
        switch (word[0]) {
            case 'A':
                if (word == "A" || word == "AN")
                    f |= kSpelled;
                break;
            case '1':
                if (word == "1")
                    f |= kOne;
                break;
            case 'B':
                if (word == "BEFORE" && leadingNumber)
                    f |= kOffset;
                break;
            case 'D':
                if (word == "DAY")
                    f |= kDay;
                break;
            case 'F':
                if (word == "FORTNIGHTS")
                    f |= kFortnight;
                break;
            case 'H':
                if (word == "HALF" || word == "HALF-HOUR")
                    f |= kQuarterHalf;
                break;
            case 'M':
                if (word == "MIDDAY" || word == "MID-DAY" || word == "MIDNIGHT")
                    f |= kTimeWord;
                break;
            case 'N':
                if (word == "NOON")
                    f |= kTimeWord;
                break;
            case 'O':
                if (word == "OF")
                    f |= kOf | (leadingNumber ? kOffset : 0);
                break;
            case 'P':
                if (word == "PREVIOUS")
                    f |= kPrevious;
                break;
            case 'Q':
                if (word == "QUARTER")
                    f |= kQuarterHalf;
                break;
            case 'R':
                if (word == "RIGHT")
                    f |= kTimeWord;
                break;
            case 'T':
                if (word == "TO" && leadingNumber)
                    f |= kOffset;
                break;
            default:
                break;
        }
        // Abbreviations are two to five letters (six with a period); numbers three to twelve.
        if (word.size() >= 2 && word.size() <= 6 && word[0] >= 'A') {
            if (UnitOfAbbreviation(word))
                f |= kUnitShort;
            if (WeekdayOfAbbreviation(word))
                f |= kWeekdayShort;
            if (MonthOfAbbreviation(word))
                f |= kMonthShort;
        }
        if ((f & kSpelled) == 0 && word[0] >= 'A' && SpelledNumber(word))
            f |= kSpelled;
    }
    return f;
}

std::optional<int> PartOfDayHour(std::string_view word) {
    constexpr Named kParts[] = {
        {"MORNING", 9}, {"AFTERNOON", 15}, {"EVENING", 19}, {"NIGHT", 20}, {"TONIGHT", 20},
    };
    return Find(word, kParts);
}

}  // namespace vantrell::extended

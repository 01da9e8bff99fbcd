// The standard parser of an English (United States) locale: the numeric notations of dates and
// clock times, and dates with a month name. It knows no other word, so every phrase of the
// natural-language grammars is left to them.
//
//   date  := M/D/Y | M-D-Y | M.D.Y | M/D | Y-M-D (ISO) | MONTH D [,] [Y] | D MONTH [,] [Y]
//   time  := H:MM [:SS] [AM|PM] | H AM|PM        (the designator may touch the number)
//   text  := date | time | date [,] time
//
// Years have four digits, or two: 00 to 29 are 2000 to 2029, 30 to 99 are 1930 to 1999.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/datetime/COleDateTime.h"
#include "platform/datetime/DateScale.h"
#include "platform/datetime/MonthNames.h"
#include "platform/datetime/StandardDateParser.h"
#include "platform/text/AsciiText.h"

namespace {

// End follows the last token of a text (twice), so that the reader looks a token ahead
// without asking where the text ends.
enum class Kind : std::uint8_t { Number, Word, Separator, End };

// The words a notation reads, as the value of a word token: a month is 1 to 12.
constexpr int kAm = 13;
constexpr int kPm = 14;

struct Token {
    Kind kind;
    bool spaceBefore;
    std::uint8_t size;  // characters: the digits of a number
    int value;          // of a number; the month or designator of a word; a separator's character
};

// No notation has a number longer than four digits; anything longer is no date and must not
// be accumulated into an int. Nor has any more than a dozen tokens ("September 30, 2002,
// 12:30:45 PM" has eleven).
constexpr std::size_t kLongestNumber = 4;
constexpr std::size_t kMostTokens = 16;

// More visible characters than the longest notation ("September 30, 2002 12:30:45 PM") has,
// with room to spare; a longer text is refused without further work.
constexpr std::size_t kMostVisibleCharacters = 64;

// The tokens of one text and the two End tokens after them, held without touching the heap.
class Tokens {
public:
    std::size_t size() const { return m_count; }
    const Token& operator[](std::size_t i) const { return m_storage.items[i]; }
    bool push_back(const Token& t) {
        if (m_count == kMostTokens)
            return false;
        m_storage.items[m_count++] = t;
        return true;
    }
    // After the last push_back, before any token is read.
    void End() {
        m_storage.items[m_count] = {Kind::End, false, 0, 0};
        m_storage.items[m_count + 1] = {Kind::End, false, 0, 0};
    }

private:
    // Left unset until pushed: most texts are turned down after a token or two, and setting all
    // of them up front would cost more than reading those.
    union Storage {
        Storage() {}
        Token items[kMostTokens + 2];
    };
    Storage m_storage;  // the first m_count are set, and the two after them once End is called
    std::size_t m_count = 0;
};

// What a character can be in a notation, one look-up per character. A notation begins with a
// digit or a month's initial; a word of one, a month name or a designator, with a month's
// initial or P (of PM): a word that begins with any other letter is turned down at that letter.
enum class CharClass : std::uint8_t {
    Other,
    Digit,
    Separator,
    WhiteSpace,
    MonthLetter,  // the initial of a month's name; A of AM too
    PmLetter,     // P
    Letter,       // any other letter
};

constexpr auto kCharClasses = [] {
    std::array<CharClass, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        const char ch = static_cast<char>(c);
        if (vantrell::IsAsciiDigit(ch))
            classes[c] = CharClass::Digit;
        else if (ch == '/' || ch == '-' || ch == '.' || ch == ':' || ch == ',')
            classes[c] = CharClass::Separator;
        else if (vantrell::IsAsciiWhiteSpace(ch))
            classes[c] = CharClass::WhiteSpace;
        else if (vantrell::IsAsciiLetter(ch)) {
            const char upper = vantrell::AsciiToUpper(ch);
            classes[c] = vantrell::MonthsBeginningWith(upper) != 0 ? CharClass::MonthLetter
                         : upper == 'P'                            ? CharClass::PmLetter
                                                                   : CharClass::Letter;
        }
    }
    return classes;
}();

CharClass ClassOf(char c) {
    return kCharClasses[static_cast<unsigned char>(c)];
}

bool IsLetterClass(CharClass c) {
    return c >= CharClass::MonthLetter;
}

// Whether the two letters are AM or PM, in either case.
bool IsDesignator(char first, char second) {
    const char upper = vantrell::AsciiToUpper(first);
    return (upper == 'A' || upper == 'P') && vantrell::AsciiToUpper(second) == 'M';
}

// One past the run of letters that goes on at `from`.
std::size_t EndOfWord(std::string_view text, std::size_t from) {
    while (from < text.size() && IsLetterClass(ClassOf(text[from])))
        ++from;
    return from;
}

// Whether the word of letters that begins at `at` may be one a notation reads, as far as its
// first three letters tell: no word of one letter is; a word of two is when it is AM or PM; a
// longer word is a month only when they are the month's abbreviation. Exact for a word of up
// to three letters.
bool MayBeNotationWord(std::string_view text, std::size_t at) {
    if (at + 1 == text.size() || !IsLetterClass(ClassOf(text[at + 1])))
        return false;
    if (at + 2 == text.size() || !IsLetterClass(ClassOf(text[at + 2])))
        return IsDesignator(text[at], text[at + 1]);
    return vantrell::MonthOfAbbreviation(text.data() + at) != 0;
}

// False for a text that no notation can be for its characters: a character that is no digit,
// letter, separator or white space, or a word that begins no word of a notation by its first
// letter or its first three. `from` is its first visible character. Most phrases of the
// grammars are turned down at their first word here, at the cost of a look at each character,
// before any token is cut; Tokenize reads the words that pass whole.
bool MayBeNotation(std::string_view text, std::size_t from) {
    for (std::size_t i = from; i < text.size();) {
        switch (ClassOf(text[i])) {
            case CharClass::Digit:
            case CharClass::Separator:
                ++i;
                break;
            case CharClass::WhiteSpace:
                // A text this far has few visible characters, but may have long runs of white
                // space between them: those are passed in bulk.
                i = vantrell::SkipWhiteSpace(text, i);
                break;
            case CharClass::MonthLetter:
            case CharClass::PmLetter:
                if (!MayBeNotationWord(text, i))
                    return false;
                i = EndOfWord(text, i + 1);
                break;
            default:
                return false;
        }
    }
    return true;
}

// The month (1 to 12) a word names, kAm or kPm for a designator, 0 for any other word.
int NotationWordOf(std::string_view word) {
    if (word.size() != 2 || !IsDesignator(word[0], word[1]))
        return vantrell::MonthOfName(word);
    return vantrell::AsciiToUpper(word[0]) == 'A' ? kAm : kPm;
}

// The tokens of a text that MayBeNotation let through, from `from`, its first visible
// character; false when it has a word that is none of a notation's, a number longer than any
// notation's, or more visible characters or tokens than any notation.
bool Tokenize(std::string_view text, std::size_t from, Tokens& tokens) {
    bool space = false;
    std::size_t visible = 0;
    for (std::size_t i = from; i < text.size();) {
        const CharClass c = ClassOf(text[i]);
        if (c == CharClass::WhiteSpace) {
            // A text this far has few visible characters, but may have long runs of white
            // space between them: those are passed in bulk.
            space = true;
            i = vantrell::SkipWhiteSpace(text, i);
            continue;
        }
        // i < j <= size throughout: the parts are cut without substr's range checks.
        Token t{Kind::Separator, space, 1, static_cast<unsigned char>(text[i])};
        std::size_t j = i + 1;
        switch (c) {
            case CharClass::Digit:
                t.kind = Kind::Number;
                t.value = text[i] - '0';
                for (; j < text.size() && vantrell::IsAsciiDigit(text[j]); ++j) {
                    if (j - i == kLongestNumber)
                        return false;
                    t.value = t.value * 10 + (text[j] - '0');
                }
                break;
            case CharClass::MonthLetter:
            case CharClass::PmLetter:
                j = EndOfWord(text, j);
                t.kind = Kind::Word;
                t.value = NotationWordOf(std::string_view(text.data() + i, j - i));
                if (t.value == 0)
                    return false;
                break;
            case CharClass::Separator:
                break;
            default:
                return false;
        }
        t.size = static_cast<std::uint8_t>(j - i);
        visible += j - i;
        if (visible > kMostVisibleCharacters || !tokens.push_back(t))
            return false;
        space = false;
        i = j;
    }
    tokens.End();
    return true;
}

struct Date {
    int year, month, day;
};
struct Time {
    int hour, minute, second;
};

class Reader {
public:
    Reader(const Tokens& tokens, vantrell::CurrentYearSource currentYear)
        : m_tokens(tokens), m_currentYear(currentYear) {}

    bool AtEnd() const { return m_pos == m_tokens.size(); }

    bool Separator(char c) {
        if (IsSeparator(0, c) && !m_tokens[m_pos].spaceBefore) {
            ++m_pos;
            return true;
        }
        return false;
    }
    void OptionalComma() {
        if (IsSeparator(0, ','))
            ++m_pos;
    }

    // The three date notations are told apart by their first two tokens: a month name; a
    // number and a separator; a number and a word. Only the one the tokens can be is read.
    std::optional<Date> ReadDate() {
        const std::size_t start = m_pos;
        std::optional<Date> date;
        if (Is(Kind::Word, 0))
            date = MonthFirst();
        else if (Is(Kind::Number, 0) && Is(Kind::Separator, 1))
            date = NumericDate();
        else if (Is(Kind::Number, 0) && Is(Kind::Word, 1))
            date = DayFirst();
        if (!date)
            m_pos = start;
        return date;
    }

    std::optional<Time> ReadTime() {
        const std::size_t start = m_pos;
        const Token* hour = Number(1, 2);
        if (!hour)
            return std::nullopt;
        Time t{hour->value, 0, 0};
        if (Separator(':')) {
            const Token* minute = Number(2, 2, true);
            if (!minute)
                return Fail(start);
            t.minute = minute->value;
            if (Separator(':')) {
                const Token* second = Number(2, 2, true);
                if (!second)
                    return Fail(start);
                t.second = second->value;
            }
            if (const int pm = Designator(); pm >= 0)
                return WithDesignator(t, pm, start);
            if (t.hour > 23)
                return Fail(start);
            return t;
        }
        if (const int pm = Designator(); pm >= 0)
            return WithDesignator(t, pm, start);
        return Fail(start);
    }

private:
    // Whether the token `ahead` of the current one (0 or 1) is of the kind; the End tokens
    // answer for those past the last.
    bool Is(Kind kind, std::size_t ahead) const { return m_tokens[m_pos + ahead].kind == kind; }

    bool IsSeparator(std::size_t ahead, char c) const {
        return Is(Kind::Separator, ahead) && m_tokens[m_pos + ahead].value == c;
    }

    bool IsDesignator(std::size_t ahead) const {
        return Is(Kind::Word, ahead) && m_tokens[m_pos + ahead].value >= kAm;
    }

    std::nullopt_t Fail(std::size_t start) {
        m_pos = start;
        return std::nullopt;
    }

    // A number of minDigits to maxDigits digits; tight: no blank in front of it.
    const Token* Number(std::size_t minDigits, std::size_t maxDigits, bool tight = false) {
        if (!Is(Kind::Number, 0))
            return nullptr;
        const Token& t = m_tokens[m_pos];
        if (t.size < minDigits || t.size > maxDigits)
            return nullptr;
        if (tight && t.spaceBefore)
            return nullptr;
        // A number that runs into letters ("4TH") is no number of these notations; only the
        // designator may touch it, and that is for the caller to take.
        if (Is(Kind::Word, 1) && !m_tokens[m_pos + 1].spaceBefore && !IsDesignator(1))
            return nullptr;
        ++m_pos;
        return &t;
    }

    // 0 for AM, 1 for PM, -1 for none.
    int Designator() {
        if (!IsDesignator(0))
            return -1;
        return m_tokens[m_pos++].value == kPm ? 1 : 0;
    }

    std::optional<Time> WithDesignator(Time t, int pm, std::size_t start) {
        if (t.hour < 1 || t.hour > 12)
            return Fail(start);
        t.hour = (t.hour == 12 ? 0 : t.hour) + (pm ? 12 : 0);
        return t;
    }

    // The month a word token names, 0 for a designator.
    static int MonthOf(const Token& word) { return word.value < kAm ? word.value : 0; }

    // A year of four digits, or two read around the pivot; not a number that begins a time.
    std::optional<int> Year(bool tight) {
        if (!Is(Kind::Number, 0))
            return std::nullopt;
        const Token& t = m_tokens[m_pos];
        if (t.size != 2 && t.size != 4)
            return std::nullopt;
        if (tight && t.spaceBefore)
            return std::nullopt;
        if (Is(Kind::Word, 1) && !m_tokens[m_pos + 1].spaceBefore)
            return std::nullopt;
        if (IsDesignator(1))
            return std::nullopt;
        if (IsSeparator(1, ':'))
            return std::nullopt;
        ++m_pos;
        if (t.size == 4)
            return t.value;
        return t.value < 30 ? 2000 + t.value : 1900 + t.value;
    }

    std::optional<Date> NumericDate() {
        const Token* first = Number(1, 4);
        if (!first)
            return std::nullopt;
        if (!Is(Kind::Separator, 0))
            return std::nullopt;
        const char sep = static_cast<char>(m_tokens[m_pos].value);
        if (sep != '/' && sep != '-' && sep != '.')
            return std::nullopt;
        if (!Separator(sep))
            return std::nullopt;
        const Token* second = Number(1, 2, true);
        if (!second)
            return std::nullopt;
        if (first->size == 4) {  // ISO year-month-day
            if (sep != '-' || !Separator('-'))
                return std::nullopt;
            const Token* day = Number(1, 2, true);
            if (!day)
                return std::nullopt;
            return Date{first->value, second->value, day->value};
        }
        if (first->size > 2)
            return std::nullopt;
        if (Separator(sep)) {
            const auto year = Year(true);
            if (!year)
                return std::nullopt;
            return Date{*year, first->value, second->value};
        }
        if (sep != '/')
            return std::nullopt;  // month and day alone only with a slash
        return Date{CurrentYear(), first->value, second->value};
    }

    std::optional<Date> MonthFirst() {
        if (!Is(Kind::Word, 0))
            return std::nullopt;
        const int month = MonthOf(m_tokens[m_pos]);
        if (month == 0)
            return std::nullopt;
        ++m_pos;
        const Token* day = Number(1, 2);
        if (!day || !day->spaceBefore)
            return std::nullopt;
        return WithOptionalYear(month, day->value);
    }

    std::optional<Date> DayFirst() {
        const Token* day = Number(1, 2);
        if (!day || !Is(Kind::Word, 0) || !m_tokens[m_pos].spaceBefore)
            return std::nullopt;
        const int month = MonthOf(m_tokens[m_pos]);
        if (month == 0)
            return std::nullopt;
        ++m_pos;
        return WithOptionalYear(month, day->value);
    }

    std::optional<Date> WithOptionalYear(int month, int day) {
        const std::size_t beforeComma = m_pos;
        OptionalComma();
        if (Is(Kind::Number, 0) && m_tokens[m_pos].spaceBefore) {
            if (const auto year = Year(false))
                return Date{*year, month, day};
        }
        m_pos = beforeComma;
        return Date{CurrentYear(), month, day};
    }

    int CurrentYear() const { return m_currentYear.year(m_currentYear.context); }

    const Tokens& m_tokens;
    vantrell::CurrentYearSource m_currentYear;
    std::size_t m_pos = 0;
};

int ClockYear(void*) {
    return COleDateTime::GetCurrentTime().GetYear();
}

}  // namespace

BOOL COleDateTime::ParseDateTime(LPCTSTR lpszDate, DWORD dwFlags, LCID) {
    return ParseDateTimeText(lpszDate ? lpszDate : "", dwFlags);
}

BOOL COleDateTime::ParseDateTimeText(std::string_view text, DWORD dwFlags) {
    return vantrell::ParseStandardNotation(text, dwFlags, {ClockYear, nullptr}, *this) ==
                   vantrell::NotationResult::Read
               ? TRUE
               : FALSE;
}

namespace {

// A time of day on the linear scale, where the zero date is day 0; empty for no such time.
// The reader's fields are never negative.
std::optional<std::int64_t> ClockMsOf(const Time& time) {
    if (time.hour > 23 || time.minute > 59 || time.second > 59)
        return std::nullopt;
    return ((time.hour * 60 + time.minute) * 60 + time.second) * vantrell::kMsPerSecond;
}

// The notation of a text that MayBeNotation let through; out as ParseStandardNotation leaves
// it. Out of line: its frame holds the tokens, and most texts never come this far.
[[gnu::noinline]] vantrell::NotationResult ReadNotation(std::string_view text, std::size_t first,
                                                        DWORD dwFlags,
                                                        vantrell::CurrentYearSource currentYear,
                                                        COleDateTime& out) {
    using vantrell::NotationResult;
    // Nor is a number alone, or a month name alone, a notation.
    Tokens tokens;
    if (!Tokenize(text, first, tokens) || tokens.size() < 2)
        return NotationResult::NoNotation;
    Reader reader(tokens, currentYear);
    const std::optional<Date> date = reader.ReadDate();
    std::optional<Time> time;
    if (!reader.AtEnd()) {
        if (date)
            reader.OptionalComma();
        time = reader.ReadTime();
        if (!time)
            return NotationResult::NoNotation;
    }
    if (!reader.AtEnd() || (!date && !time))
        return NotationResult::NoNotation;

    // Without a date the zero date, without a time midnight: both are 0 on the linear scale.
    std::int64_t dayMs = 0;
    if (date) {
        const auto ms = COleDateTime::LinearMsOf(date->year, date->month, date->day, 0, 0, 0);
        if (!ms)
            return NotationResult::NoSuchMoment;
        dayMs = *ms;
    }
    std::int64_t clockMs = 0;
    if (time) {
        const auto ms = ClockMsOf(*time);
        if (!ms)
            return NotationResult::NoSuchMoment;
        clockMs = *ms;
    }

    const bool timeOnly = (dwFlags & VAR_TIMEVALUEONLY) != 0;
    const bool dateOnly = !timeOnly && (dwFlags & VAR_DATEVALUEONLY) != 0;
    if (timeOnly)
        dayMs = 0;
    if (dateOnly)
        clockMs = 0;
    out = COleDateTime::FromLinearMs(dayMs + clockMs);
    return out.GetStatus() == COleDateTime::valid ? NotationResult::Read
                                                  : NotationResult::NoSuchMoment;
}

}  // namespace

vantrell::NotationResult vantrell::ParseStandardNotation(std::string_view text, DWORD dwFlags,
                                                         CurrentYearSource currentYear,
                                                         COleDateTime& out) {
    out.m_status = COleDateTime::invalid;
    // Every notation begins with a number or a month name: any other text is turned down by
    // its first visible character.
    const std::size_t first = SkipWhiteSpace(text);
    if (first == text.size())
        return NotationResult::NoNotation;
    const CharClass initial = ClassOf(text[first]);
    if (initial != CharClass::Digit && initial != CharClass::MonthLetter)
        return NotationResult::NoNotation;
    if (!MayBeNotation(text, first))
        return NotationResult::NoNotation;
    return ReadNotation(text, first, dwFlags, currentYear, out);
}

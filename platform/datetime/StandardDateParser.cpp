// The standard parser of an English (United States) locale: the numeric notations of dates and
// clock times, and dates with a month name. It knows no other word, so every phrase of the
// natural-language grammars is left to them.
//
//   date  := M/D/Y | M-D-Y | M.D.Y | M/D | Y-M-D (ISO) | MONTH D [,] [Y] | D MONTH [,] [Y]
//   time  := H:MM [:SS] [AM|PM] | H AM|PM        (the designator may touch the number)
//   text  := date | time | date [,] time
//
// Years have four digits, or two: 00 to 29 are 2000 to 2029, 30 to 99 are 1930 to 1999.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/datetime/COleDateTime.h"

namespace {

enum class Kind { Number, Word, Separator };

struct Token {
    Kind kind;
    std::string_view text;  // the word upper-cased in the owner's buffer; the separator char
    int value = 0;          // of a number
    bool spaceBefore = false;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool IsSeparator(char c) { return c == '/' || c == '-' || c == '.' || c == ':' || c == ','; }

// No notation has a number longer than four digits; anything longer is no date and must not
// be accumulated into an int.
constexpr std::size_t kLongestNumber = 4;

std::optional<std::vector<Token>> Tokenize(std::string_view upper) {
    std::vector<Token> tokens;
    bool space = false;
    for (std::size_t i = 0; i < upper.size();) {
        const char c = upper[i];
        if (IsSpace(c)) {
            space = true;
            ++i;
            continue;
        }
        Token t{Kind::Separator, upper.substr(i, 1), 0, space};
        std::size_t j = i + 1;
        if (IsDigit(c)) {
            while (j < upper.size() && IsDigit(upper[j])) ++j;
            if (j - i > kLongestNumber) return std::nullopt;
            t.kind = Kind::Number;
            for (std::size_t k = i; k < j; ++k) t.value = t.value * 10 + (upper[k] - '0');
        } else if (IsLetter(c)) {
            while (j < upper.size() && IsLetter(upper[j])) ++j;
            t.kind = Kind::Word;
        } else if (!IsSeparator(c)) {
            return std::nullopt;
        }
        t.text = upper.substr(i, j - i);
        tokens.push_back(t);
        space = false;
        i = j;
    }
    return tokens;
}

int MonthOfName(std::string_view word) {
    static constexpr std::string_view kNames[12] = {
        "JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
        "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
    for (int m = 0; m < 12; ++m) {
        if (word == kNames[m] || word == kNames[m].substr(0, 3)) return m + 1;
    }
    return 0;
}

struct Date {
    int year, month, day;
};
struct Time {
    int hour, minute, second;
};

class Reader {
public:
    Reader(const std::vector<Token>& tokens, int currentYear)
        : m_tokens(tokens), m_currentYear(currentYear) {}

    bool AtEnd() const { return m_pos == m_tokens.size(); }

    bool Separator(char c) {
        if (Is(Kind::Separator, 0) && m_tokens[m_pos].text[0] == c && !m_tokens[m_pos].spaceBefore) {
            ++m_pos;
            return true;
        }
        return false;
    }
    void OptionalComma() {
        if (Is(Kind::Separator, 0) && m_tokens[m_pos].text[0] == ',') ++m_pos;
    }

    std::optional<Date> ReadDate() {
        const std::size_t start = m_pos;
        if (auto d = NumericDate()) return d;
        m_pos = start;
        if (auto d = MonthFirst()) return d;
        m_pos = start;
        if (auto d = DayFirst()) return d;
        m_pos = start;
        return std::nullopt;
    }

    std::optional<Time> ReadTime() {
        const std::size_t start = m_pos;
        const Token* hour = Number(1, 2);
        if (!hour) return std::nullopt;
        Time t{hour->value, 0, 0};
        if (Separator(':')) {
            const Token* minute = Number(2, 2, true);
            if (!minute) return Fail(start);
            t.minute = minute->value;
            if (Separator(':')) {
                const Token* second = Number(2, 2, true);
                if (!second) return Fail(start);
                t.second = second->value;
            }
            if (const int pm = Designator(); pm >= 0) return WithDesignator(t, pm, start);
            if (t.hour > 23) return Fail(start);
            return t;
        }
        if (const int pm = Designator(); pm >= 0) return WithDesignator(t, pm, start);
        return Fail(start);
    }

private:
    bool Is(Kind kind, std::size_t ahead) const {
        return m_pos + ahead < m_tokens.size() && m_tokens[m_pos + ahead].kind == kind;
    }

    std::nullopt_t Fail(std::size_t start) {
        m_pos = start;
        return std::nullopt;
    }

    // A number of minDigits to maxDigits digits; tight: no blank in front of it.
    const Token* Number(std::size_t minDigits, std::size_t maxDigits, bool tight = false) {
        if (!Is(Kind::Number, 0)) return nullptr;
        const Token& t = m_tokens[m_pos];
        if (t.text.size() < minDigits || t.text.size() > maxDigits) return nullptr;
        if (tight && t.spaceBefore) return nullptr;
        // A number that runs into letters ("4TH") is no number of these notations; only the
        // designator may touch it, and that is for the caller to take.
        if (Is(Kind::Word, 1) && !m_tokens[m_pos + 1].spaceBefore &&
            !IsDesignator(m_tokens[m_pos + 1].text))
            return nullptr;
        ++m_pos;
        return &t;
    }

    static bool IsDesignator(std::string_view w) { return w == "AM" || w == "PM"; }

    // 0 for AM, 1 for PM, -1 for none.
    int Designator() {
        if (!Is(Kind::Word, 0) || !IsDesignator(m_tokens[m_pos].text)) return -1;
        return m_tokens[m_pos++].text == "PM" ? 1 : 0;
    }

    std::optional<Time> WithDesignator(Time t, int pm, std::size_t start) {
        if (t.hour < 1 || t.hour > 12) return Fail(start);
        t.hour = t.hour % 12 + (pm ? 12 : 0);
        return t;
    }

    // A year of four digits, or two read around the pivot; not a number that begins a time.
    std::optional<int> Year(bool tight) {
        if (!Is(Kind::Number, 0)) return std::nullopt;
        const Token& t = m_tokens[m_pos];
        if (t.text.size() != 2 && t.text.size() != 4) return std::nullopt;
        if (tight && t.spaceBefore) return std::nullopt;
        if (Is(Kind::Word, 1) && !m_tokens[m_pos + 1].spaceBefore) return std::nullopt;
        if (Is(Kind::Word, 1) && IsDesignator(m_tokens[m_pos + 1].text)) return std::nullopt;
        if (Is(Kind::Separator, 1) && m_tokens[m_pos + 1].text[0] == ':') return std::nullopt;
        ++m_pos;
        if (t.text.size() == 4) return t.value;
        return t.value < 30 ? 2000 + t.value : 1900 + t.value;
    }

    std::optional<Date> NumericDate() {
        const Token* first = Number(1, 4);
        if (!first) return std::nullopt;
        if (!Is(Kind::Separator, 0)) return std::nullopt;
        const char sep = m_tokens[m_pos].text[0];
        if (sep != '/' && sep != '-' && sep != '.') return std::nullopt;
        if (!Separator(sep)) return std::nullopt;
        const Token* second = Number(1, 2, true);
        if (!second) return std::nullopt;
        if (first->text.size() == 4) {  // ISO year-month-day
            if (sep != '-' || !Separator('-')) return std::nullopt;
            const Token* day = Number(1, 2, true);
            if (!day) return std::nullopt;
            return Date{first->value, second->value, day->value};
        }
        if (first->text.size() > 2) return std::nullopt;
        if (Separator(sep)) {
            const auto year = Year(true);
            if (!year) return std::nullopt;
            return Date{*year, first->value, second->value};
        }
        if (sep != '/') return std::nullopt;  // month and day alone only with a slash
        return Date{m_currentYear, first->value, second->value};
    }

    std::optional<Date> MonthFirst() {
        if (!Is(Kind::Word, 0)) return std::nullopt;
        const int month = MonthOfName(m_tokens[m_pos].text);
        if (month == 0) return std::nullopt;
        ++m_pos;
        const Token* day = Number(1, 2);
        if (!day || !day->spaceBefore) return std::nullopt;
        return WithOptionalYear(month, day->value);
    }

    std::optional<Date> DayFirst() {
        const Token* day = Number(1, 2);
        if (!day || !Is(Kind::Word, 0) || !m_tokens[m_pos].spaceBefore) return std::nullopt;
        const int month = MonthOfName(m_tokens[m_pos].text);
        if (month == 0) return std::nullopt;
        ++m_pos;
        return WithOptionalYear(month, day->value);
    }

    std::optional<Date> WithOptionalYear(int month, int day) {
        const std::size_t beforeComma = m_pos;
        OptionalComma();
        if (Is(Kind::Number, 0) && m_tokens[m_pos].spaceBefore) {
            if (const auto year = Year(false)) return Date{*year, month, day};
        }
        m_pos = beforeComma;
        return Date{m_currentYear, month, day};
    }

    const std::vector<Token>& m_tokens;
    int m_currentYear;
    std::size_t m_pos = 0;
};

}  // namespace

BOOL COleDateTime::ParseDateTime(LPCTSTR lpszDate, DWORD dwFlags, LCID) {
    CString upper(lpszDate);
    upper.MakeUpper();
    const auto tokens = Tokenize(upper.View());
    m_status = invalid;
    if (!tokens || tokens->empty()) return FALSE;

    Reader reader(*tokens, GetCurrentTime().GetYear());
    const std::optional<Date> date = reader.ReadDate();
    std::optional<Time> time;
    if (!reader.AtEnd()) {
        if (date) reader.OptionalComma();
        time = reader.ReadTime();
        if (!time) return FALSE;
    }
    if (!reader.AtEnd() || (!date && !time)) return FALSE;

    COleDateTime day;  // the zero date
    if (date && day.SetDate(date->year, date->month, date->day) != 0) return FALSE;
    COleDateTime clock;  // midnight
    if (time && clock.SetTime(time->hour, time->minute, time->second) != 0) return FALSE;

    const bool timeOnly = (dwFlags & VAR_TIMEVALUEONLY) != 0;
    const bool dateOnly = !timeOnly && (dwFlags & VAR_DATEVALUEONLY) != 0;
    const std::int64_t dayMs = timeOnly ? 0 : *day.ToLinearMs();
    const std::int64_t clockMs = dateOnly ? 0 : *clock.ToLinearMs();
    *this = FromLinearMs(dayMs + clockMs);
    return m_status == valid ? TRUE : FALSE;
}

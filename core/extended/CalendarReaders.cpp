// The readers of calendar phrases: "this friday", "march 14th", "the 14th", "last monday in
// may", "first friday of next month", the holidays the exact grammar does not know, and the
// edges of months, years and weeks. All of them read dates, so none answers in time mode.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/extended/ExtendedParser.h"
#include "core/extended/ExtendedRules.h"
#include "core/extended/Words.h"
#include "core/grammar/CalendarDay.h"
#include "core/grammar/NthWeekdaySearch.h"
#include "platform/datetime/CivilDays.h"

namespace vantrell::extended {

using grammar::DayOf;
using grammar::HasPassed;
using grammar::MidnightOf;
using grammar::ShiftDays;
using namespace vantrell;

namespace {

// Compares the whole flag word, not one bit, so date mode, mode 0 and a combination of flags all
// go on to the date readers.
bool TimeOnly(DWORD flags) {
    return flags == VAR_TIMEVALUEONLY;
}

Answer Read(const COleDateTime& value, Rule rule, std::uint8_t detail = 0) {
    return Answer::Reading(value, rule, detail);
}

// A refusal is for words that have a reader's shape but name no date, such as FEBRUARY 30. An
// empty Answer instead says that the words do not have the reader's shape, so the two must not be
// exchanged.
Answer Refuse(Rule rule) {
    return Answer::Refusal(rule);
}

// The years that a COleDateTime can hold. A year moved by a step or a roll can leave this range,
// so it is checked after the arithmetic.
bool ValidYear(std::int64_t year) {
    return year >= 100 && year <= 9999;
}

// A four-digit year.
std::optional<int> YearWord(std::string_view word) {
    if (word.size() != 4)
        return std::nullopt;
    const auto n = Number(word);
    // Four characters alone are not enough: 0999 has the length but lies below 1000.
    if (!n || *n < 1000)
        return std::nullopt;
    return n;
}

// A day of the month as a number or an ordinal ("14", "14TH").
std::optional<int> DayWord(std::string_view word) {
    auto n = Number(word);
    if (!n)
        n = NumericOrdinal(word);
    // The length limit admits the longest ordinary form, 14TH, and keeps out numbers padded with
    // zeros to five characters or more. The range stops at 31 for every month; whether the month
    // has that day is left to DayExists.
    if (!n || *n < 1 || *n > 31 || word.size() > 4)
        return std::nullopt;
    return n;
}

bool DayExists(std::int64_t year, int month, int day) {
    // The lower bound is tested first, because a negative day cast to unsigned would become a huge
    // number. The month must already be 1 to 12.
    return day >= 1 &&
           static_cast<unsigned>(day) <= LastDayOfMonth(year, static_cast<unsigned>(month));
}

// Numbers the weekdays from 1 for Sunday to 7 for Saturday, the scale that the holiday table and
// the week edges use too.
int WeekdayOf(std::int64_t year, int month, int day) {
    return static_cast<int>(WeekdayFromDays(
               DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)))) +
           1;
}

// The last day of the month with that weekday.
int LastWeekdayOfMonth(std::int64_t year, int month, int weekday) {
    const int last = static_cast<int>(LastDayOfMonth(year, static_cast<unsigned>(month)));
    // Steps back from the month's last day by 0 to 6 days; adding 7 keeps the remainder from going
    // negative. For the last Monday (2) of May 2024, the 31st is a Friday (6): (6 - 2 + 7) % 7 is
    // 4, which gives the 27th.
    return last - (WeekdayOf(year, month, last) - weekday + 7) % 7;
}

struct OrdinalForm {
    std::string_view word;
    int n;  // 0 for LAST
};

// Words match whole and in upper case. LAST is 0 because no counted weekday uses that number;
// ReadWeekdayOfMonth branches on it.
constexpr OrdinalForm kOrdinalForms[] = {
    {"LAST", 0},   {"1ST", 1},   {"1", 1},   {"FIRST", 1}, {"2ND", 2},   {"2", 2},
    {"SECOND", 2}, {"3RD", 3},   {"3", 3},   {"THIRD", 3}, {"4TH", 4},   {"4", 4},
    {"FOURTH", 4}, {"FORTH", 4}, {"5TH", 5}, {"5", 5},     {"FIFTH", 5},
};

std::optional<int> OrdinalOf(std::string_view word) {
    for (const OrdinalForm& f : kOrdinalForms) {
        if (f.word == word)
            return f.n;
    }
    return std::nullopt;
}

// NEXT, THIS, THE or LAST before MONTH, YEAR or WEEK: the step from the current one.
std::optional<int> RelativeStep(std::string_view word) {
    if (word == "NEXT")
        return 1;
    // A step of 0 is still a match, so callers must test whether the optional holds a value, not
    // whether the step is non-zero.
    if (word == "THIS" || word == "THE")
        return 0;
    if (word == "LAST")
        return -1;
    return std::nullopt;
}

// The calendar month `step` months from the reference month.
void MonthFrom(const grammar::CalendarDay& today, int step, std::int64_t& year, int& month) {
    // Counts months from year 0, with January as 0, so that a step across a year's end needs no
    // special case. January 2025 with step -1 is 2025 * 12 + 0 - 1 = 24299, which divides into
    // year 2024 and remainder 11, December.
    const std::int64_t index = today.year * 12 + (today.month - 1) + step;
    year = FloorDiv(index, 12);
    month = static_cast<int>(FloorMod(index, 12)) + 1;
}

}  // namespace

Answer ReadThisWeekday(Parser& parser, const Words& w, DWORD flags, COleDateTime& out) {
    if (TimeOnly(flags) || w.size() != 2 || w[0] != "THIS")
        return {};
    const int weekday = WeekdayOfName(w[1]);
    const auto& today = parser.Context().Today();
    if (weekday == 0 || !today)
        return {};
    // The shift is 0 to 6 days and never goes back: on a Wednesday (4), THIS MONDAY (2) is (2 - 4
    // + 7) % 7 = 5 days ahead, and THIS WEDNESDAY is today.
    out = ShiftDays(parser.Now(), (weekday - today->weekday + 7) % 7);
    return Read(out, Rule::ThisWeekday);
}

// "tuesday next week", "friday of last week", "next week monday": that weekday in the week,
// the weeks running Sunday to Saturday as for their edges; the time of day kept, as for a
// weekday.
Answer ReadWeekdayOfAWeek(Parser& parser, const Words& w, DWORD flags, COleDateTime& out) {
    if (TimeOnly(flags) || w.size() < 3 || w.size() > 4)
        return {};
    const bool weekFirst = w.size() == 3 && w[1] == "WEEK";
    if (!weekFirst && (w.back() != "WEEK" || (w.size() == 4 && w[1] != "OF")))
        return {};
    const std::string_view which = weekFirst ? w[0] : w[w.size() - 2];
    const int weeks = which == "THIS" ? 0 : which == "NEXT" ? 1 : which == "LAST" ? -1 : 2;
    const int weekday = WeekdayOfName(weekFirst ? w[2] : w[0]);
    const auto& today = parser.Context().Today();
    if (weeks == 2 || weekday == 0 || !today)
        return {};
    out = ShiftDays(parser.Now(), weekday - today->weekday + 7 * weeks);
    return Read(out, Rule::WeekdayOfAWeek);
}

Answer ReadMonthAndDay(Parser& parser, const Words& w, DWORD flags, COleDateTime& out) {
    if (TimeOnly(flags) || w.size() < 2)
        return {};
    std::size_t i = 0;
    const int weekday = WeekdayOfName(w[0]);
    if (weekday != 0) {
        i = 1;
        if (w.Is(i, "THE"))
            ++i;
    }
    std::optional<int> day;
    int month = 0;
    std::size_t next = 0;
    if (i + 1 < w.size() && (month = MonthOfName(w[i])) != 0 && (day = DayWord(w[i + 1]))) {
        next = i + 2;  // MARCH 14, MARCH 14TH
    } else if (i + 1 < w.size() && (day = DayWord(w[i])) && (month = MonthOfName(w[i + 1])) != 0) {
        next = i + 2;  // 14 MARCH, 14TH MARCH
    } else if (i + 2 < w.size() && (day = NumericOrdinal(w[i])) && w[i + 1] == "OF" &&
               (month = MonthOfName(w[i + 2])) != 0) {
        next = i + 3;  // 14TH OF MARCH
    } else if (i + 2 < w.size() && (month = MonthOfName(w[i])) != 0 && w[i + 1] == "THE" &&
               (day = NumericOrdinal(w[i + 2]))) {
        next = i + 3;  // MARCH THE 14TH
    } else {
        return {};
    }
    const auto& today = parser.Context().Today();
    if (!today)
        return {};
    std::int64_t year = today->year;
    if (next < w.size()) {
        const auto typed = YearWord(w[next]);
        if (!typed || next + 1 != w.size())
            return {};
        year = *typed;
    }
    if (!ValidYear(year) || !DayExists(year, month, *day))
        return Refuse(Rule::MonthAndDay);
    if (weekday != 0 && WeekdayOf(year, month, *day) != weekday)
        return {};  // "friday, march 14" in a year when it is a Thursday: which was meant?
    out = MidnightOf(year, month, *day);
    return Read(out, Rule::MonthAndDay);
}

// "sun, 11/21/2010", "friday 12/20": a numeric date with its weekday in front, which must agree.
Answer ReadWeekdayAndDate(Parser& parser, const Words& w, DWORD flags, COleDateTime& out) {
    if (TimeOnly(flags) || w.size() != 2 || w[1][0] < '0' || w[1][0] > '9' ||
        w[1].find_first_of("/-") == std::string_view::npos) {
        return {};
    }
    const int weekday = WeekdayOfName(w[0]);
    COleDateTime date;
    if (weekday == 0 || !parser.Inner(w[1], Parser::Mode::Date, date).Parsed() ||
        date.GetStatus() != COleDateTime::valid || date.GetDayOfWeek() != weekday) {
        return {};
    }
    out = date;
    Answer a = Read(out, Rule::WeekdayAndDate);
    a.around = true;
    return a;
}

namespace {

// DTH OF THIS|NEXT|LAST MONTH: that day of the calendar month, at midnight.
Answer ReadDayOfRelativeMonth(Parser& parser, const Words& w, COleDateTime& out) {
    const auto day = NumericOrdinal(w[0]);
    const auto step = w[2] == "THE" ? std::nullopt : RelativeStep(w[2]);
    const auto& today = parser.Context().Today();
    if (!day || w[1] != "OF" || !step || w[3] != "MONTH" || !today)
        return {};
    std::int64_t year = 0;
    int month = 0;
    MonthFrom(*today, *step, year, month);
    if (!ValidYear(year) || !DayExists(year, month, *day))
        return Refuse(Rule::DayOfMonth);
    out = MidnightOf(year, month, *day);
    return Read(out, Rule::DayOfMonth);
}

}  // namespace

Answer ReadDayOfMonth(Parser& parser, const Words& w, DWORD flags, COleDateTime& out) {
    // DTH, or WEEKDAY [THE] DTH ("friday the 20th"), whose weekday must agree with the day;
    // DTH OF NEXT MONTH.
    if (!TimeOnly(flags) && w.size() == 4)
        return ReadDayOfRelativeMonth(parser, w, out);
    if (TimeOnly(flags) || w.size() > 3)
        return {};
    const int weekday = w.size() == 1 ? 0 : WeekdayOfName(w[0]);
    if (w.size() > 1 && (weekday == 0 || (w.size() == 3 && w[1] != "THE")))
        return {};
    const auto day = NumericOrdinal(w.back());
    const auto& today = parser.Context().Today();
    if (!day || !today)
        return {};
    if (!DayExists(today->year, today->month, *day))
        return Refuse(Rule::DayOfMonth);
    if (weekday != 0 && WeekdayOf(today->year, today->month, *day) != weekday)
        return {};
    out = MidnightOf(today->year, today->month, *day);
    return Read(out, Rule::DayOfMonth);
}

Answer ReadWeekdayOfMonth(Parser& parser, const Words& w, DWORD flags, COleDateTime& out) {
    if (TimeOnly(flags) || w.size() < 4 || w[2] != "IN")
        return {};
    const auto n = OrdinalOf(w[0]);
    const int weekday = WeekdayOfName(w[1]);
    const auto& today = parser.Context().Today();
    if (!n || weekday == 0 || !today)
        return {};

    std::int64_t year = today->year;
    int month = 0;
    bool rolls = false;  // this year's unless passed, then next year's
    // The word MONTH is tested before month names, so the five-word form with a relative word is
    // settled before the one with a typed year.
    if (w.size() == 5 && w[4] == "MONTH" && RelativeStep(w[3])) {
        MonthFrom(*today, *RelativeStep(w[3]), year, month);
    } else if (w.size() == 4 && (month = MonthOfName(w[3])) != 0) {
        // The n-th weekday of a month without a year is the exact grammar's; LAST is ours.
        if (*n != 0)
            return {};
        rolls = true;
    } else if (w.size() == 5 && (month = MonthOfName(w[3])) != 0 && YearWord(w[4])) {
        year = *YearWord(w[4]);
    } else {
        return {};
    }
    if (!ValidYear(year))
        return Refuse(Rule::WeekdayOfMonth);

    // Takes the year as a parameter because the day has to be worked out again after a roll. The
    // result is empty when the month has no such weekday, as with a fifth Friday in a month of
    // four, and the phrase is then refused.
    const auto dayIn = [&](std::int64_t y) -> std::optional<int> {
        if (*n == 0)
            return LastWeekdayOfMonth(y, month, weekday);
        return grammar::NthWeekdayOfMonth(*n, weekday, month, static_cast<int>(y));
    };
    std::optional<int> day = dayIn(year);
    // Only LAST with a bare month name rolls. On 10 June 2025, LAST MONDAY IN MAY is first 26 May
    // 2025, which has passed, so the answer becomes 25 May 2026.
    if (day && rolls && HasPassed(MidnightOf(year, month, *day), parser.Now())) {
        ++year;
        day = dayIn(year);
    }
    if (!day || !ValidYear(year))
        return Refuse(Rule::WeekdayOfMonth);
    out = MidnightOf(year, month, *day);
    return Read(out, Rule::WeekdayOfMonth);
}

// ---- Holidays ------------------------------------------------------------------------------

namespace {

struct ExtraHoliday {
    std::uint8_t detail;     // the holiday's name in the rule chain (HolidayRuleName)
    std::string_view typed;  // as the working text holds it
    int month;
    int day;        // a fixed day, or 0
    int n;          // the n-th weekday of the month
    int weekday;    // 1 = Sunday
    int after = 0;  // days after that weekday
};

constexpr ExtraHoliday kExtraHolidays[] = {
    {0, "VALENTINES DAY", 2, 14, 0, 0},
    {0, "VALENTINE DAY", 2, 14, 0, 0},
    {1, "ST PATRICKS DAY", 3, 17, 0, 0},
    {1, "SAINT PATRICKS DAY", 3, 17, 0, 0},
    {2, "MOTHERS DAY", 5, 0, 2, 1},
    {3, "FATHERS DAY", 6, 0, 3, 1},
    {4, "MARTIN LUTHER KING DAY", 1, 0, 3, 2},
    {4, "MLK DAY", 1, 0, 3, 2},
    {1, "ST PATTYS DAY", 3, 17, 0, 0},
    {1, "SAINT PATTYS DAY", 3, 17, 0, 0},
    {1, "ST PADDYS DAY", 3, 17, 0, 0},
    {1, "SAINT PADDYS DAY", 3, 17, 0, 0},
    {5, "GROUNDHOG DAY", 2, 2, 0, 0},
    {6, "APRIL FOOLS DAY", 4, 1, 0, 0},
    {6, "APRIL FOOLS", 4, 1, 0, 0},
    {7, "EARTH DAY", 4, 22, 0, 0},
    {8, "FLAG DAY", 6, 14, 0, 0},
    {9, "PATRIOT DAY", 9, 11, 0, 0},
    // The Tuesday after the first Monday, and the Friday after Thanksgiving.
    {10, "ELECTION DAY", 11, 0, 1, 2, 1},
    {11, "BLACK FRIDAY", 11, 0, 4, 5, 1},
};

COleDateTime HolidayIn(const ExtraHoliday& h, std::int64_t year) {
    if (!ValidYear(year))
        return grammar::InvalidDate();
    if (h.day != 0)
        return MidnightOf(year, h.month, h.day);
    const auto day = grammar::NthWeekdayOfMonth(h.n, h.weekday, h.month, static_cast<int>(year));
    return day ? MidnightOf(year, h.month, *day + h.after) : grammar::InvalidDate();
}

struct Direction {
    std::string_view words;
    int sign;
};

// The exact grammar's direction words for holidays, in its order.
constexpr Direction kDirections[] = {
    {"NEXT ", 1},  {"THIS NEXT ", 1},  {"LAST ", -1},
    {"PAST ", -1}, {"THIS LAST ", -1}, {"THIS PAST ", -1},
};

}  // namespace

Answer ReadHoliday(Parser& parser, const Words& w, DWORD flags, COleDateTime& out) {
    if (TimeOnly(flags) || w.size() < 2)
        return {};
    std::string_view text = w.text();
    int sign = 0;
    for (const Direction& d : kDirections) {
        if (text.substr(0, d.words.size()) == d.words) {
            sign = d.sign;
            text.remove_prefix(d.words.size());
            break;
        }
    }
    std::optional<int> year;
    if (sign == 0) {
        const std::size_t blank = text.rfind(' ');
        if (blank != std::string_view::npos && Number(text.substr(blank + 1))) {
            year = Number(text.substr(blank + 1));
            text = text.substr(0, blank);
        }
    }
    const ExtraHoliday* holiday = nullptr;
    for (const ExtraHoliday& h : kExtraHolidays) {
        if (h.typed == text)
            holiday = &h;
    }
    if (!holiday)
        return {};
    const auto& today = parser.Context().Today();
    if (!today)
        return {};

    COleDateTime date;
    if (year) {
        date = HolidayIn(*holiday, *year);
        if (date.GetStatus() != COleDateTime::valid)
            return Refuse(Rule::Holiday);
    } else {
        date = HolidayIn(*holiday, today->year);
        const bool passed = HasPassed(date, parser.Now());
        // Alone and forwards, a passed day gives way to next year's; backwards, one still to
        // come gives way to last year's.
        if (sign >= 0 && passed)
            date = HolidayIn(*holiday, today->year + 1);
        else if (sign < 0 && !passed)
            date = HolidayIn(*holiday, today->year - 1);
        // Beyond the range, the exact grammar turns its n-th weekday holidays down and gives
        // its fixed-day ones as an invalid date.
        if (date.GetStatus() != COleDateTime::valid && holiday->day == 0)
            return Refuse(Rule::Holiday);
    }
    out = date;
    return Read(date, Rule::Holiday, holiday->detail);
}

// ---- Edges of months, years and weeks ------------------------------------------------------

namespace {

enum class Edge { Start, End };
enum class Target { RelativeMonth, NamedMonth, Year, Week };

struct EdgePhrase {
    Edge edge;
    Target target;
    int step = 0;   // relative: -1, 0, +1
    int month = 0;  // named
};

// "END OF NEXT MONTH", "LAST DAY OF THE YEAR", "FIRST OF MARCH", "START OF NEXT WEEK".
std::optional<EdgePhrase> ReadEdgePhrase(const Words& w) {
    std::size_t i = 0;
    // The target here is only a placeholder; each path that returns a phrase sets it first.
    EdgePhrase p{Edge::Start, Target::Year};
    if (w.Is(0, "END")) {
        p.edge = Edge::End;
        i = 1;
    } else if (w.Is(0, "LAST") && w.Is(1, "DAY")) {
        p.edge = Edge::End;
        i = 2;
    } else if (w.Is(0, "START") || w.Is(0, "BEGINNING")) {
        i = 1;
    } else if (w.Is(0, "FIRST")) {
        i = w.Is(1, "DAY") ? 2 : 1;
    } else {
        return std::nullopt;
    }
    // Must be worked out before i moves past OF, since here i == 2 still means that the word DAY
    // was read.
    const bool dayWord = i == 2 || w.Is(0, "FIRST");  // LAST DAY, FIRST (DAY): not of weeks
    if (!w.Is(i, "OF"))
        return std::nullopt;
    ++i;
    if (i + 1 == w.size()) {
        if ((p.month = MonthOfName(w[i])) != 0) {
            p.target = Target::NamedMonth;
            return p;
        }
    }
    // From here on exactly one word may remain at i, which keeps w[i] below in bounds. A relative
    // word is optional: END OF MONTH keeps step 0, the same as END OF THE MONTH.
    if (i + 2 == w.size() && RelativeStep(w[i])) {
        p.step = *RelativeStep(w[i]);
        ++i;
    } else if (i + 1 != w.size()) {
        return std::nullopt;
    }
    if (w[i] == "MONTH")
        p.target = Target::RelativeMonth;
    else if (w[i] == "YEAR")
        p.target = Target::Year;
    else if (w[i] == "WEEK" && !dayWord)
        p.target = Target::Week;
    else
        return std::nullopt;
    return p;
}

// Shared by the three edge readers: each passes its own rule and a test of the targets it answers
// for, so a phrase about a week gets an empty Answer from the month and year readers.
Answer ReadEdge(Parser& parser, const Words& w, DWORD flags, COleDateTime& out, Rule rule,
                bool (*accepts)(Target)) {
    if (TimeOnly(flags) || w.size() < 3)
        return {};
    const std::string_view first = w[0];
    // Turns other phrases away before the full reading. A new opening word has to be added both
    // here and in ReadEdgePhrase.
    if (first != "END" && first != "LAST" && first != "START" && first != "BEGINNING" &&
        first != "FIRST") {
        return {};
    }
    const auto p = ReadEdgePhrase(w);
    const auto& today = parser.Context().Today();
    if (!p || !accepts(p->target) || !today)
        return {};
    std::int64_t year = today->year;
    int month = today->month;
    int day = 1;
    switch (p->target) {
        case Target::RelativeMonth:
            MonthFrom(*today, p->step, year, month);
            break;
        case Target::NamedMonth:
            month = p->month;
            break;
        case Target::Year:
            year += p->step;
            // December or January is set here so that edgeDay yields 31 December or 1 January.
            month = p->edge == Edge::End ? 12 : 1;
            break;
        case Target::Week: {
            // Weeks run Sunday to Saturday.
            const int toEdge = p->edge == Edge::Start ? 1 - today->weekday : 7 - today->weekday;
            // On a Wednesday (4), END OF NEXT WEEK is 7 - 4 + 7 = 10 days ahead, a Saturday, and
            // START OF LAST WEEK is 1 - 4 - 7 = -10, a Sunday.
            out =
                ShiftDays(MidnightOf(today->year, today->month, today->day), toEdge + 7 * p->step);
            return Read(out, rule);
        }
    }
    const auto edgeDay = [&](std::int64_t y) {
        return p->edge == Edge::End
                   ? static_cast<int>(LastDayOfMonth(y, static_cast<unsigned>(month)))
                   : 1;
    };
    if (!ValidYear(year))
        return Refuse(rule);
    day = edgeDay(year);
    // Only a named month rolls; START OF THE MONTH stays in the past. The day is worked out again
    // because February varies: on 10 March 2027, END OF FEBRUARY moves from 28 February 2027 to 29
    // February 2028.
    if (p->target == Target::NamedMonth && HasPassed(MidnightOf(year, month, day), parser.Now())) {
        ++year;
        day = edgeDay(year);
    }
    out = MidnightOf(year, month, day);
    return Read(out, rule);
}

}  // namespace

Answer ReadMonthEdge(Parser& parser, const Words& w, DWORD flags, COleDateTime& out) {
    return ReadEdge(parser, w, flags, out, Rule::MonthEdge,
                    [](Target t) { return t == Target::RelativeMonth || t == Target::NamedMonth; });
}

Answer ReadYearEdge(Parser& parser, const Words& w, DWORD flags, COleDateTime& out) {
    return ReadEdge(parser, w, flags, out, Rule::YearEdge,
                    [](Target t) { return t == Target::Year; });
}

Answer ReadWeekEdge(Parser& parser, const Words& w, DWORD flags, COleDateTime& out) {
    return ReadEdge(parser, w, flags, out, Rule::WeekEdge,
                    [](Target t) { return t == Target::Week; });
}

}  // namespace vantrell::extended

// The readers that involve a clock time: ISO 8601 date-times, the parts of the day ("tonight",
// "tomorrow morning"), hours before or after a time, and a date with a time ("tomorrow at
// 3pm", "noon on friday", "3pm tomorrow").

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/extended/ExtendedParser.h"
#include "core/extended/ExtendedRules.h"
#include "core/extended/Words.h"
#include "core/grammar/CalendarDay.h"
#include "platform/datetime/CivilDays.h"
#include "platform/datetime/DateComponents.h"
#include "platform/datetime/DateScale.h"

namespace vantrell::extended {

using grammar::DayOf;
using grammar::MidnightOf;

namespace {

using Mode = Parser::Mode;
using namespace vantrell;

Answer Read(const COleDateTime& value, Rule rule, bool around = false) {
    Answer a = Answer::Reading(value, rule);
    a.around = around;
    return a;
}

Answer Refuse(Rule rule) {
    return Answer::Refusal(rule);
}

bool IsValid(const COleDateTime& value) {
    return value.GetStatus() == COleDateTime::valid;
}

// The answer of a phrase that has a day and a clock time, in the mode asked for: both, the day
// at midnight, or the clock time on the zero date.
COleDateTime InMode(Mode mode, std::int64_t year, int month, int day, int hour, int minute,
                    int second) {
    COleDateTime out;
    if (mode == Mode::Time) {
        out.SetTime(hour, minute, second);
    } else if (mode == Mode::Date) {
        out = MidnightOf(year, month, day);
    } else if (year < 100 || year > 9999) {
        out = grammar::InvalidDate();
    } else {
        out.SetDateTime(static_cast<int>(year), month, day, hour, minute, second);
    }
    return out;
}

// ---- ISO 8601 ------------------------------------------------------------------------------

class Scanner {
public:
    explicit Scanner(std::string_view text) : m_text(text) {}
    bool AtEnd() const { return m_at == m_text.size(); }
    bool Take(char c) {
        if (m_at < m_text.size() && m_text[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }
    char Peek() const { return m_at < m_text.size() ? m_text[m_at] : '\0'; }
    std::optional<int> Digits(std::size_t count) {
        if (m_at + count > m_text.size())
            return std::nullopt;
        int value = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const char c = m_text[m_at + i];
            if (c < '0' || c > '9')
                return std::nullopt;
            value = value * 10 + (c - '0');
        }
        m_at += count;
        return value;
    }

private:
    std::string_view m_text;
    std::size_t m_at = 0;
};

// Has the zone rules read again when TZ changed since this thread last looked. tzset on every
// call would notice that too, but with TZ unset it reads the zone file again each time, which
// costs more than the whole rest of a parse.
void RefreshZoneRules() {
    thread_local bool known = false;
    thread_local bool wasSet = false;
    thread_local std::string was;
    const char* tz = std::getenv("TZ");
    if (known && wasSet == (tz != nullptr) && (!tz || was == tz))
        return;
    tzset();
    known = true;
    wasSet = tz != nullptr;
    was = tz ? tz : "";
}

}  // namespace

Answer ReadIso8601(Parser&, const Words& w, DWORD flags, COleDateTime& out) {
    const std::string_view text = w.text();
    if (text.size() < 16 || text[4] != '-')
        return {};
    Scanner s(text);
    const auto year = s.Digits(4);
    if (!year || !s.Take('-'))
        return {};
    const auto month = s.Digits(2);
    if (!month || !s.Take('-'))
        return {};
    const auto day = s.Digits(2);
    if (!day || !(s.Take('T') || s.Take(' ')))
        return {};
    const auto hour = s.Digits(2);
    if (!hour || !s.Take(':'))
        return {};
    const auto minute = s.Digits(2);
    if (!minute)
        return {};
    int second = 0;
    if (s.Take(':')) {
        const auto sec = s.Digits(2);
        if (!sec)
            return {};
        second = *sec;
        if (s.Take('.') || s.Take(',')) {  // a fraction of a second: dropped
            if (!s.Digits(1))
                return {};
            while (s.Peek() >= '0' && s.Peek() <= '9')
                s.Digits(1);
        }
    }
    bool zoned = false;
    int offsetMinutes = 0;
    if (s.Take('Z')) {
        zoned = true;
    } else if (s.Peek() == '+' || s.Peek() == '-') {
        const int sign = s.Take('+') ? 1 : (s.Take('-'), -1);
        const auto oh = s.Digits(2);
        if (!oh)
            return {};
        int om = 0;
        if (s.Take(':')) {
            const auto m = s.Digits(2);
            if (!m)
                return {};
            om = *m;
        } else if (!s.AtEnd()) {
            const auto m = s.Digits(2);
            if (!m)
                return {};
            om = *m;
        }
        if (*oh > 23 || om > 59)
            return Refuse(Rule::Iso8601);
        zoned = true;
        offsetMinutes = sign * (*oh * 60 + om);
    }
    if (!s.AtEnd())
        return {};
    if (*year < 100 || *month < 1 || *month > 12 || *day < 1 ||
        static_cast<unsigned>(*day) > LastDayOfMonth(*year, static_cast<unsigned>(*month)) ||
        *hour > 23 || *minute > 59 || second > 59) {
        return Refuse(Rule::Iso8601);
    }

    std::int64_t y = *year;
    int mo = *month, d = *day, h = *hour, mi = *minute, sec = second;
    if (zoned) {
        // The instant, then the wall time the machine's zone rules (TZ) give it.
        const std::int64_t utc =
            DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * 86400 +
            h * 3600 + mi * 60 + sec - offsetMinutes * 60;
        const auto instant = static_cast<std::time_t>(utc);
        std::tm local{};
        RefreshZoneRules();
        if (localtime_r(&instant, &local) == nullptr)
            return Refuse(Rule::Iso8601);
        y = local.tm_year + 1900;
        mo = local.tm_mon + 1;
        d = local.tm_mday;
        h = local.tm_hour;
        mi = local.tm_min;
        sec = local.tm_sec;
    }
    out = InMode(Parser::ModeOf(flags), y, mo, d, h, mi, sec);
    return Read(out, Rule::Iso8601);
}

// ---- Parts of the day ----------------------------------------------------------------------

namespace {

bool IsMorning(std::string_view part) {
    return part == "MORNING";
}

// The part of the day a date phrase ends with ("TOMORROW NIGHT", "TONIGHT"), if any.
std::optional<std::string_view> TrailingPart(const Words& w, std::size_t from, std::size_t to) {
    if (to <= from)
        return std::nullopt;
    const std::string_view last = w[to - 1];
    if (!PartOfDayHour(last))
        return std::nullopt;
    return last;
}

bool HoldsTimeMark(const Words& w, std::size_t from, std::size_t to);
bool HoldsLink(const Words& w, std::size_t from, std::size_t to);

}  // namespace

Answer ReadPartOfDay(Parser& parser, const Words& w, DWORD flags, COleDateTime& out) {
    const std::size_t n = w.size();
    const auto part = TrailingPart(w, 0, n);
    // "8:00 tomorrow morning" is a time with a date, whose part of the day says which half of
    // the day the hour lies in, not the hour itself: the pair of a date and a time reads it, as
    // it does a time linked to the date by AT or ON ("20 past 7 on friday evening"). As the time of
    // an offset from a time ("half past | 8 tonight") the day would be dropped: the pair is read
    // around the offset instead. Anchors never consult it, as their readings are replayed whatever
    // the offset around them.
    if (!part || HoldsTimeMark(w, 0, n - 1) || HoldsLink(w, 0, n - 1) ||
        (parser.Context().timeOffsetDepth > 0 && parser.Context().anchorDepth == 0))
        return {};
    const int hour = *PartOfDayHour(*part);
    const Mode mode = Parser::ModeOf(flags);

    // The day: today for "tonight" and "this morning", yesterday for "last night", else the
    // date phrase in front.
    COleDateTime date;
    bool around = false;
    if ((n == 1 && *part == "TONIGHT") ||
        (n == 2 && w[0] == "THIS" && *part != "NIGHT" && *part != "TONIGHT")) {
        date = parser.Now();
    } else if (n == 2 && w[0] == "LAST" && *part == "NIGHT") {
        date = grammar::ShiftDays(parser.Now(), -1);
    } else if (n >= 2 && *part != "TONIGHT") {
        const Answer inner = parser.Inner(w.Span(0, n - 1), Mode::Date, date);
        if (!inner.Parsed() || !IsValid(date))
            return {};
        around = true;
    } else {
        return {};
    }
    const auto day = DayOf(date);
    if (!day)
        return {};
    if (mode == Mode::Date) {
        out = date;  // the day as the date phrase gives it
        return Read(out, Rule::PartOfDay, around);
    }
    out = InMode(mode, day->year, day->month, day->day, hour, 0, 0);
    return Read(out, Rule::PartOfDay, around);
}

// ---- Seconds from now ----------------------------------------------------------------------

// "in 5 seconds", "30 seconds ago", "4 seconds from now": the present moved by whole seconds,
// as the exact grammar moves it by minutes; a time, so no answer in date mode.
Answer ReadSecondsFromNow(Parser& parser, const Words& w, DWORD flags, COleDateTime& out) {
    if (flags == VAR_DATEVALUEONLY || w.size() < 2 || w.size() > 4)
        return {};
    const std::size_t count = w[0] == "IN" ? 1 : 0;
    if (!w.Is(count + 1, "SECONDS"))
        return {};
    // IN N SECONDS, N SECONDS AGO, N SECONDS FROM NOW (HENCE reads as FROM NOW).
    const std::size_t rest = w.size() - count - 2;
    const bool in = count == 1 && rest == 0;
    const bool ago = count == 0 && rest == 1 && w[2] == "AGO";
    const bool fromNow = count == 0 && rest == 2 && w[2] == "FROM" && w[3] == "NOW";
    if (!in && !ago && !fromNow)
        return {};
    const int sign = ago ? -1 : 1;
    const auto n = Number(w[count]);
    if (!n)
        return {};
    out = parser.Now() + COleDateTimeSpan(sign * static_cast<double>(*n) / 86400.0);
    return Read(out, Rule::SecondsFromNow);
}

// ---- Hours before or after a time ----------------------------------------------------------

Answer ReadHoursFromTime(Parser& parser, const Words& w, DWORD flags, COleDateTime& out) {
    // As the anchor of an offset it would be a piece the exact grammar's arithmetic cut at a
    // hyphen ("2 hours after noon on 2002" of "... on 2002-12-25"): reading it spends the
    // passes of the rules the whole text needs, and the time would go to an offset anyway.
    if (flags == VAR_DATEVALUEONLY || w.size() < 4 || w[1] != "HOURS" ||
        (w[2] != "BEFORE" && w[2] != "AFTER") || parser.Context().anchorDepth > 0) {
        return {};
    }
    const auto hours = Number(w[0]);
    if (!hours || *hours < 1 || *hours > 23)
        return {};
    const std::string_view timeText = w.Span(3, w.size());
    const bool both = Parser::ModeOf(flags) == Mode::Both;
    // A time with a day ("3pm tomorrow", "tonight") keeps its day where the mode has days. A
    // text marked as a time (a colon, A.M. or P.M., NOON, MIDNIGHT, O'CLOCK, a part of the day)
    // is read once, with its day: read twice, a long one ("half past 8 tomorrow night") would
    // spend the passes of the rules its second reading needs.
    bool marked = HoldsTimeMark(w, 3, w.size());
    for (std::size_t i = 3; i < w.size() && !marked; ++i)
        marked = PartOfDayHour(w[i]).has_value();
    COleDateTime time;
    if (!(both && marked && parser.Inner(timeText, Mode::Both, time).Parsed() && IsValid(time))) {
        const Answer inner = parser.Inner(timeText, Mode::Time, time);
        if (!inner.Parsed() || !IsValid(time))
            return {};
        COleDateTime dated;
        if (both && !marked) {
            if (parser.Inner(timeText, Mode::Both, dated).Parsed() && IsValid(dated))
                time = dated;
            else if (parser.Context().extendedBudget <= 0)
                return {};  // whether the time has a day is not known: the clock alone may be wrong
        }
    }
    const int sign = w[2] == "AFTER" ? 1 : -1;
    out = time + COleDateTimeSpan(0, sign * *hours, 0, 0);
    return Read(out, Rule::HoursFromTime, true);
}

// ---- A date and a time ---------------------------------------------------------------------

namespace {

bool HasDesignator(const Words& w, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        if (EndsWithDesignator(w[i]))
            return true;
    }
    return false;
}

// What tells a time next to a date without AT or ON: a colon, A.M. or P.M., NOON, MIDNIGHT or
// O'CLOCK. A bare number is not enough ("christmas 12", "march 14th 2003").
bool HoldsTimeMark(const Words& w, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        if (IsTimeMark(w[i]))
            return true;
    }
    return false;
}

// The hour as typed at the start of a clock text: "8", "8:30", "830", or in words ("EIGHT").
std::optional<int> TypedHour(std::string_view text) {
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9')
        ++digits;
    if (digits == 0)
        return SpelledNumber(text);
    const auto number = Number(text.substr(0, digits));
    if (!number)
        return std::nullopt;
    if (digits < text.size() && text[digits] == ':')
        return digits <= 2 ? number : std::nullopt;
    if (digits <= 2)
        return number;
    if (digits <= 4)
        return *number / 100;
    return std::nullopt;
}

// The words of a clock text that name its hour: those after the last TILL, PAST, TO ... of an
// offset ("20 TILL 9", "30 PAST 8"), whose leading number counts minutes; else the whole text.
std::string_view HourPart(std::string_view text) {
    std::size_t from = 0;
    for (const std::string_view link :
         {" TILL ", " UNTIL ", " PAST ", " AFTER ", " BEFORE ", " TO ", " OF "}) {
        const std::size_t at = text.rfind(link);
        if (at != std::string_view::npos)
            from = std::max(from, at + link.size());
    }
    return text.substr(from);
}

// No time phrase is longer than this many words ("20 minutes till half past 7").
constexpr std::size_t kLongestTime = 6;

// The first word of a time phrase: a number ("3PM", "10:30", "15") or a time word.
bool OpensTime(std::string_view word) {
    if (word.empty())
        return false;
    if (word[0] >= '0' && word[0] <= '9')
        return true;
    if (std::string_view("NHQAMRO").find(word[0]) == std::string_view::npos)
        return SpelledNumber(word).has_value();
    for (const std::string_view w : {"NOON", "MIDNIGHT", "NOW", "HALF", "QUARTER", "A", "MIDDAY",
                                     "RIGHT", "ABOUT", "AROUND", "APPROXIMATELY"}) {
        if (word == w)
            return true;
    }
    return SpelledNumber(word).has_value();
}

// Numbers joined by signs ("12-25", "2002 - 12") are the exact grammar's arithmetic of clock
// numbers, no day a time could go with: taken for one, "2002-12-25 at 3pm" would be read as
// 2002 days before "12-25 at 3pm". Three numbers joined by two hyphens are a dated notation
// ("2002-12-25"), left to the standard parser.
bool IsBareArithmetic(std::string_view text) {
    int hyphens = 0;
    bool other = false;  // a plus or a blank
    for (const char c : text) {
        if (c == '-')
            ++hyphens;
        else if (c == '+' || c == ' ')
            other = true;
        else if (c < '0' || c > '9')
            return false;
    }
    return other ? hyphens > 0 || text.find('+') != std::string_view::npos
                 : hyphens > 0 && hyphens != 2;
}

// The links of an offset from a time but PAST, which also opens a date ("past friday").
bool IsLinkOfOffset(std::string_view word) {
    return word != "PAST" && IsOffsetWord(word);
}

// No time phrase ends with a count of minutes waiting for its hour ("HALF", "QUARTER") or with
// the link of an offset ("HALF PAST", "10 TILL"), and no date opens with such a link: a part
// like that is turned down without reading it, which would spend passes of the rules that a
// longer text needs for its real split. An o'clock phrase is the exception: the exact grammar
// reads one whatever follows its count ("5 oclock half").
bool MayCloseTime(std::string_view text, std::string_view word) {
    return (!IsOffsetWord(word) && word != "HALF" && word != "QUARTER") ||
           text.find("CLOCK") != std::string_view::npos;
}

// AT or ON among the words: a date or a time holds neither. A text with one more is no pair
// ("tomorrow at 3pm on friday"), and a split at the word is the AT or ON pair, tried first.
bool HoldsLink(const Words& w, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        if (w[i] == "AT" || w[i] == "ON")
            return true;
    }
    return false;
}

// A day written into the time ("12/25 3PM", "20 DECEMBER 3PM", "2002-12-25 3PM"): the standard
// notation reads such a text in time mode as its clock alone, and the date next to it would
// silently take the place of the day typed.
bool HoldsDay(const Words& w, std::size_t from, std::size_t to) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = from; i < to; ++i) {
        const std::string_view word = w[i];
        if (word.find('/') != std::string_view::npos)
            return true;
        // Month names and their abbreviations open with a letter; most times with a digit.
        if (!word.empty() && !digit(word[0]) &&
            (MonthOfName(word) != 0 || MonthOfAbbreviation(word)))
            return true;
        for (std::size_t c = 1; c + 1 < word.size(); ++c) {
            if (word[c] == '-' && digit(word[c - 1]) && digit(word[c + 1]))
                return true;
        }
    }
    return false;
}

struct Pair {
    std::size_t dateFrom, dateTo, timeFrom, timeTo;
};

// A valid value rounded to the second, as the component getters round it; empty for a value
// that is not valid. The pair needs only the day of one side and the clock of the other, which
// this gives without the civil date and the getters' decomposition each.
std::optional<RoundedMoment> MomentOf(const COleDateTime& value) {
    const std::optional<std::int64_t> ms = value.ToLinearMs();
    if (!ms)
        return std::nullopt;
    return RoundToSecond(*ms);
}

// What InMode gives for the civil date of the serial day, at the second of the day: the day is
// one of a valid value, so its year lies in the representable range, and going to its civil date
// and back would land on the same serial day.
COleDateTime OnDay(Mode mode, std::int64_t serial, std::int64_t secondOfDay) {
    const std::int64_t midnight = (serial - kZeroDateSerial) * kMsPerDay;
    const std::int64_t clock = secondOfDay * kMsPerSecond;
    if (mode == Mode::Time)
        return COleDateTime::FromLinearMs(clock);
    if (mode == Mode::Date)
        return COleDateTime::FromLinearMs(midnight);
    return COleDateTime::FromLinearMs(midnight + clock);
}

}  // namespace

Answer ReadDateAndTime(Parser& parser, const Words& w, DWORD flags, COleDateTime& out) {
    const std::size_t n = w.size();
    // As the anchor of an offset ("1 month from | now at noon") the time would go to an offset
    // that may drop it, month offsets giving midnight: the pair is read around the offset
    // instead ("1 month from now | at noon"). Likewise as the time of an offset from a time
    // ("10 till | 5 on friday"), which keeps only the clock.
    if (n < 2 || parser.Context().anchorDepth > 0 || parser.Context().timeOffsetDepth > 0)
        return {};
    // A pair holds AT, ON, a mark of a time or a part of the day; most texts hold none.
    // The links first: they are one comparison a word, the marks a look-up. With a second
    // link, whichever split is tried leaves one in the date or the time: no pair.
    std::size_t links = 0;
    for (std::size_t i = 0; i < n; ++i)
        links += w[i] == "AT" || w[i] == "ON" ? 1 : 0;
    if (links > 1)
        return {};
    bool candidate = links == 1;
    for (std::size_t i = 0; i < n && !candidate; ++i)
        candidate = IsTimeMark(w[i]) || PartOfDayHour(w[i]).has_value();
    if (!candidate)
        return {};
    const Mode mode = Parser::ModeOf(flags);

    const auto tryPair = [&](const Pair& p, Answer& answer) -> bool {
        const std::string_view timeText = w.Span(p.timeFrom, p.timeTo);
        const std::string_view dateText = w.Span(p.dateFrom, p.dateTo);
        // Neither side holds AT or ON: a pair split at the text's one link leaves none, and
        // the other pairs are tried only without a link.
        if (IsBareArithmetic(dateText) || !MayCloseTime(timeText, w[p.timeTo - 1]) ||
            IsLinkOfOffset(w[p.dateFrom]) || HoldsDay(w, p.timeFrom, p.timeTo))
            return false;
        COleDateTime time;
        const Answer timeAnswer = parser.Inner(timeText, Mode::Time, time);
        if (!timeAnswer.Parsed() || !IsValid(time))
            return false;
        COleDateTime date;
        const Answer dateAnswer = parser.Inner(dateText, Mode::Date, date);
        if (!dateAnswer.Parsed() || !IsValid(date))
            return false;
        const auto day = MomentOf(date);
        const auto clock = MomentOf(time);
        if (!day || !clock)
            return false;
        int hour = static_cast<int>(clock->secondOfDay / 3600);
        // After a part of the day a bare hour 1 to 11 takes its half of the day, whatever the
        // hour rule; 12 and midnight are left to no guess.
        std::optional<std::string_view> part = TrailingPart(w, p.dateFrom, p.dateTo);
        if (part && !HasDesignator(w, p.timeFrom, p.timeTo)) {
            const std::string_view hourText = HourPart(timeText);
            const auto typed = TypedHour(hourText);
            const int as = typed ? *typed : hour % 12 == 0 ? 12 : hour;
            // Noon borders the morning and the afternoon, and minutes to or past it lie in
            // either ("10 till noon this morning"); twelve is otherwise anyone's guess.
            const bool nearNoon = hourText == "NOON" && hourText.size() < timeText.size() &&
                                  (IsMorning(*part) || *part == "AFTERNOON");
            if (!nearNoon && (as == 0 || as == 12 || hourText == "NOON" || hourText == "MIDNIGHT"))
                return false;
            if (!nearNoon && as <= 11) {
                if (IsMorning(*part) && hour >= 12)
                    hour -= 12;
                else if (!IsMorning(*part) && hour < 12)
                    hour += 12;
            }
        }
        out = OnDay(mode, day->serial, std::int64_t{hour} * 3600 + clock->secondOfDay % 3600);
        answer = Read(out, Rule::DateAndTime, true);
        return true;
    };

    Answer answer;
    // DATE at TIME, TIME on DATE: the last AT and the last ON, with a time of a few words
    // that opens as times do.
    bool triedAt = false;
    bool triedOn = false;
    for (std::size_t j = n - 2; j >= 1 && !(triedAt && triedOn); --j) {
        if (!triedAt && w[j] == "AT") {
            triedAt = true;
            if (n - j - 1 <= kLongestTime && OpensTime(w[j + 1]) &&
                tryPair({0, j, j + 1, n}, answer)) {
                return answer;
            }
        }
        if (!triedOn && w[j] == "ON") {
            triedOn = true;
            if (j <= kLongestTime && OpensTime(w[0]) && tryPair({j + 1, n, 0, j}, answer))
                return answer;
        }
        if (j == 1)
            break;
    }
    // DATE TIME and TIME DATE: the time a few words long and marked as a time, or the date
    // ending with a part of the day ("8 tonight"). A one-letter shortcut code is no date here
    // ("t 3pm" is not today at 3pm), as typed or as the canonical pass expanded it.
    const auto oneLetter = [&](std::size_t from, std::size_t to) {
        if (to - from == 1 && w[from].size() == 1)
            return true;
        for (std::size_t i = from; i < to; ++i) {
            if (!w.FromLetterCode(i))
                return false;
        }
        return true;
    };
    // The time three words at most, or four with a designator of its own ("half past 7 pm").
    const auto timeFits = [&](std::size_t from, std::size_t to) {
        return to - from <= 3 ||
               (to - from == 4 && w[to - 1][0] > '9' && EndsWithDesignator(w[to - 1]));
    };
    // Either side holding AT or ON would make the pair no pair: a text with one is read by the
    // split at it, or not at all.
    if (links != 0)
        return {};
    for (std::size_t k = 1; k <= 4 && k < n; ++k) {
        if (timeFits(n - k, n) && !oneLetter(0, n - k) && OpensTime(w[n - k]) &&
            (HoldsTimeMark(w, n - k, n) || TrailingPart(w, 0, n - k)) &&
            tryPair({0, n - k, n - k, n}, answer)) {
            return answer;
        }
        if (timeFits(0, k) && !oneLetter(k, n) && OpensTime(w[0]) &&
            (HoldsTimeMark(w, 0, k) || TrailingPart(w, k, n)) && tryPair({k, n, 0, k}, answer)) {
            return answer;
        }
    }
    return {};
}

// ---- The hour of an offset, with A.M. or P.M. -----------------------------------------------

// The exact grammar reads the hour of its minutes to or past a time, and of half past, by the
// grammar alone, which knows no designator: "10 till 5pm" is 5pm as the standard notation reads
// it, moved. Only a clock time and its designator: a date with it would be cut to its clock by
// the offset, and is read around the offset by the pair of a date and a time.
Answer ReadOffsetHourWithDesignator(Parser& parser, const Words& w, DWORD flags,
                                    COleDateTime& out) {
    ParseContext& ctx = parser.Context();
    const std::size_t n = w.size();
    if (ctx.timeOffsetDepth == 0 || ctx.anchorDepth > 0 || flags != VAR_TIMEVALUEONLY ||
        (n != 1 && n != 2) || w[0].empty() || w[0][0] < '0' || w[0][0] > '9' ||
        !EndsWithDesignator(w[n - 1]) || (n == 2 && EndsWithDesignator(w[0])) || HoldsDay(w, 0, n))
        return {};
    // Read as a text of its own, which no offset surrounds.
    const int offsets = std::exchange(ctx.timeOffsetDepth, 0);
    COleDateTime time;
    const Answer inner = parser.Inner(w.text(), Mode::Time, time);
    ctx.timeOffsetDepth = offsets;
    if (!inner.Parsed() || !IsValid(time))
        return {};
    out = time;
    return Read(out, Rule::OffsetHourWithDesignator, true);
}

}  // namespace vantrell::extended

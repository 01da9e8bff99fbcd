// Weekday phrases relative to today: the fixed words ("last friday", "this past monday",
// "sunday") and the counted ones ("2 tuesdays ago", "3 fridays from today"). Before and after
// today are strict: no weekday phrase ever means today itself.

#include <cstdint>
#include <string_view>

#include "core/NaturalDateTime.h"
#include "core/grammar/CalendarDay.h"
#include "core/grammar/DateFamilies.h"
#include "platform/datetime/CivilDays.h"
#include "platform/text/AsciiText.h"

using namespace vantrell;
using namespace vantrell::grammar;
using core::Rule;

namespace {

// Weekday names in their numbering, 1 = Sunday .. 7 = Saturday.
constexpr std::string_view kWeekdayNames[] = {
    "SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY",
};

struct CountedSuffixes {
    std::string_view ago;
    std::string_view fromNow;
    std::string_view fromToday;
};

constexpr CountedSuffixes kCounted[] = {
    {"SUNDAYS AGO", "SUNDAYS FROM NOW", "SUNDAYS FROM TODAY"},
    {"MONDAYS AGO", "MONDAYS FROM NOW", "MONDAYS FROM TODAY"},
    {"TUESDAYS AGO", "TUESDAYS FROM NOW", "TUESDAYS FROM TODAY"},
    {"WEDNESDAYS AGO", "WEDNESDAYS FROM NOW", "WEDNESDAYS FROM TODAY"},
    {"THURSDAYS AGO", "THURSDAYS FROM NOW", "THURSDAYS FROM TODAY"},
    {"FRIDAYS AGO", "FRIDAYS FROM NOW", "FRIDAYS FROM TODAY"},
    {"SATURDAYS AGO", "SATURDAYS FROM NOW", "SATURDAYS FROM TODAY"},
};

// The counted searches look at this many days, starting next to today.
constexpr std::int64_t kWindowDays = 200;

// 1..7 for a weekday name, 0 otherwise.
int WeekdayFromName(std::string_view name) {
    for (int w = 1; w <= 7; ++w) {
        if (SameNoCase(name, kWeekdayNames[w - 1]))
            return w;
    }
    return 0;
}

int FloorMod7(int value) {
    return static_cast<int>(FloorMod(value, 7));
}

// The n-th day with weekday W counting from `first` in steps of `direction` days (first
// included), within the window; n = 0 is `first` itself.
BOOL CountWeekdays(int n, int weekday, const COleDateTime& first, int direction,
                   COleDateTime& result) {
    if (n == 0) {
        result = first;
        return TRUE;
    }
    const auto day = DayOf(first);
    if (n < 0 || !day || weekday < 1 || weekday > 7)
        return FALSE;
    // Days from `first` to the first day with the weekday, then whole weeks.
    const int toFirst = FloorMod7(direction * (weekday - day->weekday));
    const std::int64_t offset = toFirst + 7 * (static_cast<std::int64_t>(n) - 1);
    if (offset >= kWindowDays)
        return FALSE;
    const COleDateTime found = ShiftDays(first, direction * offset);
    if (found.GetStatus() != COleDateTime::valid)
        return FALSE;  // beyond the calendar
    result = found;
    return TRUE;
}

}  // namespace

BOOL CNaturalDateTime::NthWeekdayBefore(int n, int nWeekday, COleDateTime& result) const {
    return grammar::NthWeekdayBefore(n, nWeekday, COleDateTime::GetCurrentTime(), result) ? TRUE
                                                                                          : FALSE;
}

BOOL CNaturalDateTime::NthWeekdayAfter(int n, int nWeekday, COleDateTime& result) const {
    return grammar::NthWeekdayAfter(n, nWeekday, COleDateTime::GetCurrentTime(), result) ? TRUE
                                                                                         : FALSE;
}

bool grammar::NthWeekdayBefore(int n, int weekday, const COleDateTime& now, COleDateTime& result) {
    return CountWeekdays(n, weekday, ShiftDays(now, -1), -1, result);
}

bool grammar::NthWeekdayAfter(int n, int weekday, const COleDateTime& now, COleDateTime& result) {
    return CountWeekdays(n, weekday, ShiftDays(now, 1), 1, result);
}

bool grammar::ParseFixedWeekday(ParseContext& ctx, const Phrase& phrase, COleDateTime& out) {
    // The phrases are a direction word (or none) and a weekday name, matched as whole texts.
    std::string_view text = phrase.Text();
    int direction = 1;
    if (SameNoCase(text.substr(0, 5), "LAST ") || SameNoCase(text.substr(0, 5), "PAST ")) {
        direction = -1;
        text.remove_prefix(5);
    } else if (SameNoCase(text.substr(0, 10), "THIS PAST ")) {
        direction = -1;
        text.remove_prefix(10);
    } else if (SameNoCase(text.substr(0, 5), "NEXT ")) {
        text.remove_prefix(5);
    }
    const int weekday = WeekdayFromName(text);
    if (weekday == 0)
        return false;

    const auto& today = ctx.Today();
    if (!today)
        return false;
    // 1 to 7 days away: the same weekday is a whole week off.
    const int days = FloorMod7(direction * (weekday - today->weekday) - 1) + 1;
    out = ShiftDays(ctx.Now(), direction * days);
    ctx.SetRule(Rule::WeekdayWord);
    return true;
}

bool grammar::ParseWeekdaysAgo(ParseContext& ctx, const Phrase& phrase, COleDateTime& out) {
    const std::string_view text = phrase.Text();
    // Every suffix is a plural weekday name and " AGO".
    if (!EndsWithNoCase(text, "DAYS AGO") || !FirstWordIsNumeric(text))
        return false;
    for (int w = 1; w <= 7; ++w) {
        if (!EndsWithNoCase(text, kCounted[w - 1].ago))
            continue;
        if (!NthWeekdayBefore(CountWord(text), w, ctx.Now(), out)) {
            ctx.Refuse();  // a count beyond the window, or below 0
            return false;
        }
        ctx.SetRule(Rule::WeekdayAgo);
        return true;
    }
    return false;
}

bool grammar::ParseWeekdaysAhead(ParseContext& ctx, const Phrase& phrase, COleDateTime& out) {
    const std::string_view text = phrase.Text();
    // Every suffix is a plural weekday name and " FROM NOW" or " FROM TODAY".
    if ((!EndsWithNoCase(text, "DAYS FROM NOW") && !EndsWithNoCase(text, "DAYS FROM TODAY")) ||
        !FirstWordIsNumeric(text))
        return false;
    for (int w = 1; w <= 7; ++w) {
        if (!EndsWithNoCase(text, kCounted[w - 1].fromNow) &&
            !EndsWithNoCase(text, kCounted[w - 1].fromToday)) {
            continue;
        }
        if (!NthWeekdayAfter(CountWord(text), w, ctx.Now(), out)) {
            ctx.Refuse();
            return false;
        }
        ctx.SetRule(Rule::WeekdayAhead);
        return true;
    }
    return false;
}

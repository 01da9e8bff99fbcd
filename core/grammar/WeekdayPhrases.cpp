// Weekday phrases relative to today: the fixed words ("last friday", "this past monday",
// "sunday") and the counted ones ("2 tuesdays ago", "3 fridays from today"). Before and after
// today are strict: no weekday phrase ever means today itself.

#include <cstdint>
#include <string_view>

#include "core/NaturalDateTime.h"
#include "core/grammar/CalendarDay.h"
#include "core/grammar/PhraseText.h"

using namespace vantrell;
using vantrell::grammar::DayOf;
using vantrell::grammar::ShiftDays;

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
        if (phrase::SameNoCase(name, kWeekdayNames[w - 1]))
            return w;
    }
    return 0;
}

int FloorMod7(int value) {
    return ((value % 7) + 7) % 7;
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
    return NthWeekdayBefore(n, nWeekday, COleDateTime::GetCurrentTime(), result);
}

BOOL CNaturalDateTime::NthWeekdayAfter(int n, int nWeekday, COleDateTime& result) const {
    return NthWeekdayAfter(n, nWeekday, COleDateTime::GetCurrentTime(), result);
}

BOOL CNaturalDateTime::NthWeekdayBefore(int n, int nWeekday, const COleDateTime& now,
                                        COleDateTime& result) const {
    return CountWeekdays(n, nWeekday, ShiftDays(now, -1), -1, result);
}

BOOL CNaturalDateTime::NthWeekdayAfter(int n, int nWeekday, const COleDateTime& now,
                                       COleDateTime& result) const {
    return CountWeekdays(n, nWeekday, ShiftDays(now, 1), 1, result);
}

BOOL CNaturalDateTime::ParseFixedWeekday(const CString& strText, const COleDateTime& now,
                                         COleDateTime& out) {
    // The phrases are a direction word (or none) and a weekday name, matched as whole texts.
    std::string_view text = strText.View();
    int direction = 1;
    if (phrase::SameNoCase(text.substr(0, 5), "LAST ") ||
        phrase::SameNoCase(text.substr(0, 5), "PAST ")) {
        direction = -1;
        text.remove_prefix(5);
    } else if (phrase::SameNoCase(text.substr(0, 10), "THIS PAST ")) {
        direction = -1;
        text.remove_prefix(10);
    } else if (phrase::SameNoCase(text.substr(0, 5), "NEXT ")) {
        text.remove_prefix(5);
    }
    const int weekday = WeekdayFromName(text);
    if (weekday == 0)
        return FALSE;

    const auto today = DayOf(now);
    if (!today)
        return FALSE;
    // 1 to 7 days away: the same weekday is a whole week off.
    const int days = FloorMod7(direction * (weekday - today->weekday) - 1) + 1;
    out = ShiftDays(now, direction * days);
    return TRUE;
}

BOOL CNaturalDateTime::ParseWeekdaysAgo(const CString& strText, const COleDateTime& now,
                                        COleDateTime& out) {
    const std::string_view text = strText.View();
    // Every suffix is a plural weekday name and " AGO".
    if (!phrase::EndsWith(text, "DAYS AGO") || !phrase::FirstWordIsNumeric(text))
        return FALSE;
    for (int w = 1; w <= 7; ++w) {
        if (!phrase::EndsWith(text, kCounted[w - 1].ago))
            continue;
        return NthWeekdayBefore(phrase::CountWord(text), w, now, out);
    }
    return FALSE;
}

BOOL CNaturalDateTime::ParseWeekdaysAhead(const CString& strText, const COleDateTime& now,
                                          COleDateTime& out) {
    const std::string_view text = strText.View();
    // Every suffix is a plural weekday name and " FROM NOW" or " FROM TODAY".
    if ((!phrase::EndsWith(text, "DAYS FROM NOW") && !phrase::EndsWith(text, "DAYS FROM TODAY")) ||
        !phrase::FirstWordIsNumeric(text))
        return FALSE;
    for (int w = 1; w <= 7; ++w) {
        if (!phrase::EndsWith(text, kCounted[w - 1].fromNow) &&
            !phrase::EndsWith(text, kCounted[w - 1].fromToday)) {
            continue;
        }
        return NthWeekdayAfter(phrase::CountWord(text), w, now, out);
    }
    return FALSE;
}

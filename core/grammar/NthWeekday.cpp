// The n-th weekday of a named month ("3rd thursday in november"), and the two searches behind
// it that the holidays share: this year's or next year's occurrence, and one in a given year.

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/NaturalDateTime.h"
#include "core/grammar/CalendarDay.h"
#include "core/grammar/DateFamilies.h"
#include "core/grammar/NthWeekdaySearch.h"
#include "platform/datetime/DateComponents.h"
#include "platform/datetime/DateScale.h"
#include "platform/datetime/MonthNames.h"
#include "platform/text/AsciiText.h"

using namespace vantrell;
using namespace vantrell::grammar;
using core::Rule;

namespace {

struct OrdinalWord {
    std::string_view word;
    int n;
};

// The forms of n that open the phrase. Every phrase prefix is one of these, a blank, a weekday
// name and " IN ", so the first word alone picks the form.
constexpr OrdinalWord kOrdinals[] = {
    {"1ST", 1},   {"1", 1},   {"FIRST", 1}, {"2ND", 2},   {"2", 2}, {"SECOND", 2},
    {"3RD", 3},   {"3", 3},   {"THIRD", 3}, {"4TH", 4},   {"4", 4}, {"FOURTH", 4},
    {"FORTH", 4}, {"5TH", 5}, {"5", 5},     {"FIFTH", 5},
};

// What follows the form, with its weekday.
constexpr std::string_view kWeekdayIn[] = {
    "SUNDAY IN ",   "MONDAY IN ", "TUESDAY IN ",  "WEDNESDAY IN ",
    "THURSDAY IN ", "FRIDAY IN ", "SATURDAY IN ",
};

}  // namespace

// EqualNoCase against each name and abbreviation: the names carry no trailing white space, so
// the text is trimmed once and compared whole.
int grammar::MonthFromName(std::string_view name) {
    return MonthOfName(TrimRightWhiteSpace(name));
}

int CNaturalDateTime::MonthFromName(LPCTSTR lpszName) const {
    return grammar::MonthFromName(lpszName ? lpszName : "");
}

COleDateTime CNaturalDateTime::GetUpcomingNthWeekday(int n, int nWeekday, int nMonth) const {
    return UpcomingNthWeekday(n, nWeekday, nMonth, COleDateTime::GetCurrentTime());
}

COleDateTime grammar::UpcomingNthWeekday(int n, int weekday, int month, const COleDateTime& now) {
    // The moment is read off the linear scale once: its year, and whether this year's day has
    // passed (its midnight at or before the moment).
    const std::optional<std::int64_t> nowMs = now.ToLinearMs();
    if (!nowMs)
        return InvalidDate();
    const int year = static_cast<int>(CivilFromDays(RoundToSecond(*nowMs).serial).year);
    std::optional<int> day = NthWeekdayOfMonth(n, weekday, month, year);
    if (!day)
        return InvalidDate();
    // A valid moment lies in the years 100 to 9999, where this midnight exists.
    const std::int64_t midnightMs =
        (DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(*day)) -
         kZeroDateSerial) *
        kMsPerDay;
    if (midnightMs > *nowMs)
        return COleDateTime::FromLinearMs(midnightMs);
    day = NthWeekdayOfMonth(n, weekday, month, year + 1);
    if (!day)
        return InvalidDate();
    return MidnightOf(year + 1, month, *day);
}

BOOL CNaturalDateTime::SetToNthWeekday(int n, int nWeekday, int nMonth, int nYear) {
    const std::optional<int> day = NthWeekdayOfMonth(n, nWeekday, nMonth, nYear);
    if (day) {
        const COleDateTime found = MidnightOf(nYear, nMonth, *day);
        if (found.GetStatus() == valid)
            Assign(found);
    }
    return TRUE;
}

bool grammar::ParseNthWeekdayInMonth(ParseContext& ctx, const Phrase& phrase, COleDateTime& out) {
    const std::string_view text = phrase.Text();
    const BlankSplit first = AtFirstBlank(text);
    // No form of n is longer than six letters ("SECOND", "FOURTH").
    if (!first.hasBlank || first.before.size() > 6)
        return false;

    int n = 0;
    for (const OrdinalWord& o : kOrdinals) {
        if (EqualsUpper(first.before, o.word)) {
            n = o.n;
            break;
        }
    }
    if (n == 0)
        return false;
    int weekday = 0;
    for (int w = 1; w <= 7 && weekday == 0; ++w) {
        if (StartsWithNoCase(first.after, kWeekdayIn[w - 1]))
            weekday = w;
    }
    if (weekday == 0)
        return false;

    // Only the last word names the month; what stands between is not read.
    const BlankSplit last = AtLastBlank(text);
    const int month = MonthFromName(TrimWhiteSpace(last.after));
    if (month == 0)
        return false;
    const COleDateTime found = UpcomingNthWeekday(n, weekday, month, ctx.Now());
    if (found.GetStatus() != COleDateTime::valid) {
        ctx.Refuse();  // the month examined has no such day
        return false;
    }
    out = found;
    ctx.SetRule(Rule::NthWeekdayOfMonth);
    return true;
}

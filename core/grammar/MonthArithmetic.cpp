// Calendar month arithmetic: whole months forwards and backwards on the date alone.
//
// Both directions are defined as a repetition of single-month steps. The steps are run one by
// one only while they can differ from plain month counting (a day of the month above 28);
// everything else is computed in closed form, so that a count typed as 999999999 years costs
// no more than one month.

#include <cstdint>

#include "core/NaturalDateTime.h"
#include "core/grammar/CalendarDay.h"
#include "core/grammar/DateFamilies.h"
#include "platform/datetime/CivilDays.h"

using namespace vantrell::grammar;

namespace {

// Every representable date lies within this many months of every other: a longer walk always
// leaves the range, whatever the steps in between.
constexpr std::int64_t kMaxMonthSteps = (9999 - 100 + 1) * 12;

// Months with at least `day` days in 400 Gregorian years, the period of the calendar.
constexpr std::int64_t MonthsWithDayPerCycle(int day) {
    if (day <= 28)
        return 4800;
    if (day == 29)
        return 4800 - 303;  // every February but those of the 97 leap years
    if (day == 30)
        return 4400;
    return 2800;
}

int DaysIn(int month, std::int64_t year) {
    return static_cast<int>(vantrell::LastDayOfMonth(year, static_cast<unsigned>(month)));
}

}  // namespace

int CNaturalDateTime::DaysInMonth(int nMonth, int nYear) const {
    if (nMonth < 1 || nMonth > 12)
        return 0;
    // February through the value's own leap-year rule, so that a subclass may change it.
    if (nMonth == 2)
        return IsLeapYear(nYear) ? 29 : 28;
    return vantrell::kDaysInMonth[nMonth - 1];
}

COleDateTime CNaturalDateTime::AddMonths(std::int64_t nMonths, const COleDateTime& from) const {
    return vantrell::grammar::AddMonths(nMonths, from);
}

COleDateTime CNaturalDateTime::SubtractMonths(std::int64_t nMonths,
                                              const COleDateTime& from) const {
    return vantrell::grammar::SubtractMonths(nMonths, from);
}

COleDateTime vantrell::grammar::AddMonths(std::int64_t nMonths, const COleDateTime& from) {
    const std::optional<CalendarDay> start = DayOf(from);
    if (!start)
        return InvalidDate();
    if (nMonths > kMaxMonthSteps)
        return InvalidDate();

    std::int64_t y = start->year;
    int m = start->month;
    int d = start->day;
    std::int64_t n = nMonths > 0 ? nMonths : 0;

    // A step that reaches a month without the day moves on into the following month by the
    // days in excess; that leaves the day at 3 or below, so within two years of steps every
    // month has the day and plain counting takes over.
    for (; n > 0 && d > 28; --n) {
        if (++m > 12) {
            m = 1;
            ++y;
        }
        const int length = DaysIn(m, y);
        if (d > length) {
            d -= length;
            if (++m > 12) {
                m = 1;
                ++y;
            }
        }
    }
    const std::int64_t index = y * 12 + (m - 1) + n;
    return MidnightOf(index / 12, static_cast<int>(index % 12) + 1, d);
}

COleDateTime vantrell::grammar::SubtractMonths(std::int64_t nMonths, const COleDateTime& from) {
    const std::optional<CalendarDay> start = DayOf(from);
    if (!start)
        return InvalidDate();
    if (nMonths > kMaxMonthSteps)
        return InvalidDate();

    std::int64_t y = start->year;
    int m = start->month;
    const int d = start->day;
    std::int64_t n = nMonths > 0 ? nMonths : 0;

    // Every month has the days up to the 28th: then each step is one month back, and the walk
    // below comes to plain month counting.
    if (d <= 28) {
        const std::int64_t index = y * 12 + (m - 1) - n;
        return MidnightOf(vantrell::FloorDiv(index, 12),
                          static_cast<int>(vantrell::FloorMod(index, 12)) + 1, d);
    }

    // A step back that reaches a month without the day goes back one month more, which always
    // has 31 days; the day stays. So every step lands on the previous month that has the day.
    const auto stepBack = [&] {
        if (--m < 1) {
            m = 12;
            --y;
        }
        if (d > DaysIn(m, y)) {
            if (--m < 1) {
                m = 12;
                --y;
            }
        }
    };
    const auto monthsWithDay = [&](std::int64_t year) -> std::int64_t {
        if (d <= 28)
            return 12;
        if (d == 31)
            return 7;
        if (d == 30)
            return 11;
        return DaysIn(2, year) == 29 ? 12 : 11;
    };

    // Down to January of the year (January always has the day), then whole years, each of
    // which takes as many steps as it has months with the day, then the rest one by one.
    while (n > 0 && m != 1) {
        stepBack();
        --n;
    }
    const std::int64_t perCycle = MonthsWithDayPerCycle(d);
    y -= 400 * (n / perCycle);
    n %= perCycle;
    while (n >= monthsWithDay(y - 1) && y >= 100) {
        n -= monthsWithDay(y - 1);
        --y;
    }
    for (; n > 0; --n)
        stepBack();
    return MidnightOf(y, m, d);
}

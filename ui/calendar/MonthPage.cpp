/*
 * Does month arithmetic on a single running month number and lays out a month's six-week day grid.
 * The DayGrid constructor fixes the first day, the leading-day count and the month length; DateAt
 * and IsDrawn then derive each position from these, testing the first day's status before anything
 * else.
 */
#include "ui/calendar/MonthPage.h"

#include <algorithm>

#include "platform/datetime/CivilDays.h"

namespace vantrell {

namespace {

constexpr std::int64_t kFirstMonthIndex = std::int64_t{kFirstCalendarYear} * 12;
constexpr std::int64_t kLastMonthIndex = std::int64_t{kLastCalendarYear} * 12 + 11;
constexpr std::int64_t kFirstShownDay = DaysFromCivil(kFirstCalendarYear, 1, 1);
constexpr std::int64_t kLastShownDay = DaysFromCivil(kLastCalendarYear, 12, 31);

std::int64_t MonthIndex(const MonthYear& my) {
    return std::int64_t{my.year} * 12 + (my.month - 1);
}

// Floor division keeps the month in 1..12 even for a negative index; 23999 gives December 1999.
MonthYear FromMonthIndex(std::int64_t index) {
    return MonthYear{static_cast<int>(FloorMod(index, 12)) + 1,
                     static_cast<int>(FloorDiv(index, 12))};
}

}  // namespace

MonthYear MonthYear::Plus(long long months) const {
    return FromMonthIndex(MonthIndex(*this) + months);
}

MonthYear MonthYear::PlusClamped(long long months) const {
    // A start outside the range moves to the nearest end before stepping: year 50 plus one month
    // gives February 100.
    const std::int64_t from = std::clamp(MonthIndex(*this), kFirstMonthIndex, kLastMonthIndex);
    // Clamping the step first keeps the sum far from overflow whatever the caller passes.
    const std::int64_t step = std::clamp<std::int64_t>(months, -kLastMonthIndex, kLastMonthIndex);
    return FromMonthIndex(std::clamp(from + step, kFirstMonthIndex, kLastMonthIndex));
}

DayGrid::DayGrid(MonthYear month) : m_month(month) {
    if (!month.IsDisplayable() || month.month < 1 || month.month > 12) {
        // This status marks the whole grid unusable; the leading and day counts stay 0, so InMonth
        // is false everywhere.
        m_first.SetStatus(COleDateTime::invalid);
        return;
    }
    m_first.SetDateTime(month.year, month.month, 1, 0, 0, 0);
    // GetDayOfWeek counts Sunday as 1. January 2000 began on a Saturday, so 7 - 1 = 6 leading
    // days.
    m_leading = m_first.GetDayOfWeek() - 1;
    m_days = static_cast<int>(LastDayOfMonth(month.year, static_cast<unsigned>(month.month)));
}

COleDateTime DayGrid::DateAt(int index) const {
    if (m_first.GetStatus() != COleDateTime::valid || index < 0 || index >= kPositions) {
        COleDateTime none;
        none.SetStatus(COleDateTime::invalid);
        return none;
    }
    return m_first + COleDateTimeSpan(index - m_leading, 0, 0, 0);
}

bool DayGrid::IsDrawn(int index, bool firstBlock, bool lastBlock) const {
    if (m_first.GetStatus() != COleDateTime::valid || index < 0 || index >= kPositions)
        return false;
    // Plain day numbers can be compared even where the position falls outside the date type's
    // range.
    const std::int64_t day =
        DaysFromCivil(m_month.year, static_cast<unsigned>(m_month.month), 1) - m_leading + index;
    if (day < kFirstShownDay || day > kLastShownDay)
        return false;
    if (InMonth(index))
        return true;
    // Only leading or trailing positions get here.
    return index < m_leading ? firstBlock : lastBlock;
}

}  // namespace vantrell

#pragma once
// The date rules of a calendar page: which month each block shows, and which day each of the
// 42 grid positions of a block holds and whether it is drawn. The displayable range is that of
// the date type, 1 January 100 to 31 December 9999; months and days outside it are never drawn.

#include "platform/datetime/COleDateTime.h"

namespace vantrell {

inline constexpr int kFirstCalendarYear = 100;
inline constexpr int kLastCalendarYear = 9999;

struct MonthYear {
    int month = 1;  // 1..12
    int year = 2000;

    // The month that lies n months later (earlier for negative n), counted one month at a time
    // with the year wrap; the year is not bounded.
    MonthYear Plus(long long months) const;
    bool IsDisplayable() const { return year >= kFirstCalendarYear && year <= kLastCalendarYear; }
    // Plus, held to the displayable months: a page moved past either end stops at that end.
    MonthYear PlusClamped(long long months) const;

    friend bool operator==(const MonthYear&, const MonthYear&) = default;
};

// Six weeks of days, Sunday first, that start on the Sunday on or before the 1st of a month.
class DayGrid {
public:
    static constexpr int kPositions = 42;

    explicit DayGrid(MonthYear month);

    MonthYear Month() const { return m_month; }
    // Days of the previous month before the 1st (0 when the 1st is a Sunday).
    int LeadingDays() const { return m_leading; }
    int DaysInMonth() const { return m_days; }

    // The day at position index (0..41) at 00:00; invalid outside the displayable range.
    COleDateTime DateAt(int index) const;
    bool InMonth(int index) const { return index >= m_leading && index < m_leading + m_days; }
    // Days of the month are always drawn; leading days only in the first block of a page and
    // trailing days only in the last; nothing outside the displayable range.
    bool IsDrawn(int index, bool firstBlock, bool lastBlock) const;

private:
    MonthYear m_month;
    COleDateTime m_first;
    int m_leading = 0;
    int m_days = 0;
};

}  // namespace vantrell

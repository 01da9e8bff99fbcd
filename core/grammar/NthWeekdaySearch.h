#pragma once
// The n-th day with a given weekday within one month of one year.

#include <cstdint>
#include <optional>

#include "platform/datetime/CivilDays.h"

namespace vantrell::grammar {

// The day of the month on which the count of days with that weekday (1 = Sunday .. 7 =
// Saturday) reaches n, or empty when the month ends first. Only the month's own days count.
constexpr std::optional<int> NthWeekdayOfMonth(int n, int weekday, int month, int year) {
    if (n < 1 || weekday < 1 || weekday > 7 || month < 1 || month > 12)
        return std::nullopt;
    const auto m = static_cast<unsigned>(month);
    const int firstWeekday = static_cast<int>(WeekdayFromDays(DaysFromCivil(year, m, 1))) + 1;
    const std::int64_t day =
        1 + (weekday - firstWeekday + 7) % 7 + 7 * (static_cast<std::int64_t>(n) - 1);
    if (day > static_cast<std::int64_t>(LastDayOfMonth(year, m)))
        return std::nullopt;
    return static_cast<int>(day);
}

}  // namespace vantrell::grammar

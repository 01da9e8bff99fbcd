#pragma once
// Calendar days of date values for the phrase families: one decomposition per value instead of
// one per component, whole-day moves on the linear scale, and midnight of a civil date.

#include <cstdint>
#include <optional>

#include "platform/datetime/COleDateTime.h"

namespace vantrell::grammar {

struct CalendarDay {
    int year;
    int month;    // 1..12
    int day;      // 1..31
    int weekday;  // 1 = Sunday .. 7 = Saturday
};

// The day a valid value lies on (to the nearest second, as the component getters read it);
// empty for a value that is not valid.
std::optional<CalendarDay> DayOf(const COleDateTime& value);

// Midnight of the civil date; invalid when it does not exist or the year lies outside 100 to
// 9999. The year is 64-bit so that callers may hand in whatever their arithmetic reached.
COleDateTime MidnightOf(std::int64_t year, int month, int day);

// The value moved by whole days, keeping its time of day; invalid when the value is not valid
// or the result leaves the representable range.
COleDateTime ShiftDays(const COleDateTime& from, std::int64_t days);

// A value whose status is invalid.
COleDateTime InvalidDate();

// Whether the day whose midnight is given has passed at the reference moment. Today counts as
// passed, from its very first moment on: at 00:00 on 4 July, "July 4th" already means next
// year's.
inline bool HasPassed(const COleDateTime& midnight, const COleDateTime& now) {
    return midnight <= now;
}

}  // namespace vantrell::grammar

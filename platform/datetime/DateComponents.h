#pragma once
// The calendar and clock components of a moment on the linear millisecond scale, rounded to the
// nearest second: what the getters and the formatter of COleDateTime read.

#include <cstdint>

#include "platform/datetime/CivilDays.h"
#include "platform/datetime/DateScale.h"

namespace vantrell {

struct DateComponents {
    int year, month, day, hour, minute, second;
    int dayOfWeek;  // 1 = Sunday .. 7 = Saturday
    int dayOfYear;  // 1..366
};

// A moment rounded to the nearest second: its serial day (CivilDays.h) and second of that day.
struct RoundedMoment {
    std::int64_t serial;
    std::uint32_t secondOfDay;  // 0..86399

    // Wall-clock seconds since 1970-01-01 00:00 (no zone applied).
    std::int64_t WallSeconds() const { return serial * 86400 + secondOfDay; }
};

// For a moment in the representable range. Counted from the first representable moment every
// quantity is non-negative, so the divisions are unsigned (the cheapest kind); the last second
// of 31 December 9999 does not round into a year that cannot be shown.
inline RoundedMoment RoundToSecond(std::int64_t ms) {
    constexpr std::uint64_t kSpan = static_cast<std::uint64_t>(kLastMs - kFirstMs);
    const auto fromFirst = static_cast<std::uint64_t>(ms - kFirstMs);
    std::uint64_t seconds = (fromFirst + 500) / 1000;
    if (seconds * 1000 > kSpan)
        seconds = fromFirst / 1000;
    return {static_cast<std::int64_t>(seconds / 86400) + kFirstDay + kZeroDateSerial,
            static_cast<std::uint32_t>(seconds % 86400)};
}

// 1..366.
inline int DayOfYear(std::int64_t serial, const CivilDate& date) {
    return static_cast<int>(serial - DaysFromCivil(date.year, 1, 1)) + 1;
}

inline DateComponents DecomposeMs(std::int64_t ms) {
    const RoundedMoment moment = RoundToSecond(ms);
    const CivilDate date = CivilFromDays(moment.serial);
    DateComponents c;
    c.year = static_cast<int>(date.year);
    c.month = static_cast<int>(date.month);
    c.day = static_cast<int>(date.day);
    c.hour = static_cast<int>(moment.secondOfDay / 3600);
    c.minute = static_cast<int>(moment.secondOfDay % 3600 / 60);
    c.second = static_cast<int>(moment.secondOfDay % 60);
    c.dayOfWeek = static_cast<int>(WeekdayFromDays(moment.serial)) + 1;
    c.dayOfYear = DayOfYear(moment.serial, date);
    return c;
}

}  // namespace vantrell

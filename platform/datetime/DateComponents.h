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
    // The rounded moment as wall-clock seconds since 1970-01-01 00:00 (no zone applied).
    std::int64_t wallSeconds;
};

// The last second of 31 December 9999 does not round into a year that cannot be shown.
inline DateComponents DecomposeMs(std::int64_t ms) {
    std::int64_t seconds = FloorDiv(ms + 500, 1000);
    if (seconds * 1000 > kLastMs)
        seconds = FloorDiv(ms, 1000);
    const std::int64_t day = FloorDiv(seconds, 86400);
    const std::int64_t secondOfDay = seconds - day * 86400;
    const std::int64_t serial = day + kZeroDateSerial;
    const CivilDate date = CivilFromDays(serial);
    DateComponents c{};
    c.year = static_cast<int>(date.year);
    c.month = static_cast<int>(date.month);
    c.day = static_cast<int>(date.day);
    c.hour = static_cast<int>(secondOfDay / 3600);
    c.minute = static_cast<int>(secondOfDay % 3600 / 60);
    c.second = static_cast<int>(secondOfDay % 60);
    c.dayOfWeek = static_cast<int>(WeekdayFromDays(serial)) + 1;
    c.dayOfYear = static_cast<int>(serial - DaysFromCivil(date.year, 1, 1)) + 1;
    c.wallSeconds = serial * 86400 + secondOfDay;
    return c;
}

}  // namespace vantrell

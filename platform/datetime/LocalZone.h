#pragma once
// How the machine's time zone reads a local wall-clock time: the zone of TZ, else of
// /etc/localtime, else UTC, as the C library sees it (a change of TZ takes effect at the next
// tzset()). Safe to call from several threads at once.

#include <cstdint>
#include <ctime>
#include <string>

namespace vantrell {

struct ZoneReading {
    std::int64_t epochSeconds = 0;  // the instant: seconds since 1970-01-01 00:00 UTC
    int utcOffsetSeconds = 0;       // local time minus UTC under this reading
    std::string abbreviation;       // "CET", "EDT"; empty when the zone names none
};

// The instant that a wall time (seconds since 1970-01-01 00:00 on the local scale) stands for.
// A wall time that occurs twice, when the clocks go back, is its first occurrence (the offset
// before the change). A wall time that never occurs, in the gap when the clocks go forward, is
// read with the offset before the gap, as if the change had not happened yet: 02:30 in a gap
// from 02:00 to 03:00 is the instant shown as 03:30 afterwards. In every case
// epochSeconds + utcOffsetSeconds == wallSeconds, so the offset and the abbreviation always
// describe the reading that gave the instant.
ZoneReading ReadWallTime(std::int64_t wallSeconds);

// localtime_r of an instant; false when the C library cannot convert it. Every conversion of
// ours goes through here, under one lock: the C library guards its zone data with a lock of
// its own that race detectors cannot see, so two first conversions on two threads would look
// like a race on the zone's abbreviation. The abbreviation, when asked for, is copied under
// the lock; out.tm_zone is not to be read.
bool ToLocalTime(std::int64_t instant, std::tm& out, std::string* abbreviation = nullptr);

}  // namespace vantrell

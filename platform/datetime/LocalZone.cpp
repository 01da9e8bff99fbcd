#include "platform/datetime/LocalZone.h"

#include <ctime>

namespace vantrell {
namespace {

struct Offset {
    bool known = false;
    int seconds = 0;
    std::string abbreviation;  // copied: the C library may reuse its own text later
};

// localtime_r, not localtime: no shared result buffer.
Offset OffsetAt(std::int64_t instant) {
    const auto t = static_cast<std::time_t>(instant);
    std::tm tm{};
    if (!localtime_r(&t, &tm))
        return {};
    return {true, static_cast<int>(tm.tm_gmtoff), tm.tm_zone ? tm.tm_zone : ""};
}

ZoneReading Reading(std::int64_t wallSeconds, const Offset& offset) {
    return {wallSeconds - offset.seconds, offset.seconds, offset.abbreviation};
}

}  // namespace

ZoneReading ReadWallTime(std::int64_t wallSeconds) {
    // No zone is a day away from UTC, and no zone changes its offset twice within two days, so
    // the offsets in force a day before and a day after the wall time are the only candidates.
    constexpr std::int64_t kDay = 86400;
    const Offset before = OffsetAt(wallSeconds - kDay);
    const Offset after = OffsetAt(wallSeconds + kDay);
    if (!before.known || !after.known)
        return {wallSeconds, 0, ""};
    for (const Offset& candidate : {before, after}) {
        const Offset actual = OffsetAt(wallSeconds - candidate.seconds);
        if (actual.known && actual.seconds == candidate.seconds)
            return Reading(wallSeconds, actual);
    }
    return Reading(wallSeconds, before);
}

}  // namespace vantrell

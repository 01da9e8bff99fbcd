#include "platform/datetime/LocalZone.h"

#include <mutex>

namespace vantrell {
namespace {

struct Offset {
    bool known = false;
    int seconds = 0;
    std::string abbreviation;  // copied: the C library may reuse its own text later
};

Offset OffsetAt(std::int64_t instant) {
    std::tm tm{};
    Offset offset;
    offset.known = ToLocalTime(instant, tm, &offset.abbreviation);
    offset.seconds = offset.known ? static_cast<int>(tm.tm_gmtoff) : 0;
    return offset;
}

ZoneReading Reading(std::int64_t wallSeconds, const Offset& offset) {
    return {wallSeconds - offset.seconds, offset.seconds, offset.abbreviation};
}

}  // namespace

bool ToLocalTime(std::int64_t instant, std::tm& out, std::string* abbreviation) {
    static std::mutex lock;
    const auto t = static_cast<std::time_t>(instant);
    const std::lock_guard<std::mutex> guard(lock);
    if (!localtime_r(&t, &out))
        return false;
    if (abbreviation)
        *abbreviation = out.tm_zone ? out.tm_zone : "";
    return true;
}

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

#include "platform/datetime/Clock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

using vantrell::Clock;

// The local wall time of the system clock, converted afresh.
std::int64_t SystemLocalMs() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    std::tm tm{};
    localtime_r(&ts.tv_sec, &tm);
    return Clock::ToLocalMs({tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                             tm.tm_sec, static_cast<int>(ts.tv_nsec / 1000000)});
}

// The real clock converts to local time once a second and reuses that within the second; every
// read, across a change of second too, must lie between two fresh conversions made around it.
TEST(Clock, RealReadsAgreeWithTheSystemAcrossSeconds) {
    Clock::UseReal();
    ASSERT_TRUE(Clock::IsReal());
    const std::int64_t start = SystemLocalMs();
    int secondsSeen = 0;
    std::int64_t lastSecond = start / 1000;
    std::int64_t previous = start;
    while (secondsSeen < 1) {
        const std::int64_t before = SystemLocalMs();
        const std::int64_t now = Clock::NowLocalMs();
        const vantrell::LocalDateTime parts = Clock::Now();
        const std::int64_t after = SystemLocalMs();
        ASSERT_LE(before, now);
        ASSERT_LE(now, after);
        ASSERT_GE(now, previous);
        const std::int64_t fromParts = Clock::ToLocalMs(parts);
        ASSERT_LE(now, fromParts);
        ASSERT_LE(fromParts, after);
        previous = now;
        if (now / 1000 != lastSecond) {
            ++secondsSeen;
            lastSecond = now / 1000;
        }
        ASSERT_LT(after - start, 3000) << "the clock did not move on";
    }
}

}  // namespace

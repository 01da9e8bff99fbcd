#include "platform/datetime/DateScale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/datetime/COleDateTime.h"

namespace {

// The DATE conversion rounds without the maths library; it must round exactly as llround does,
// halves and the doubles next to them included.
TEST(DateScale, RoundNonNegativeIsLlround) {
    const double probes[] = {0.0,        0.25,       0.5,        1.5,        2.5,
                             43199999.5, 86399999.5, 86400000.0, 1e15 + 0.5, 4503599627370495.5};
    for (const double probe : probes) {
        for (const double x : {probe, std::nextafter(probe, 0.0), std::nextafter(probe, 1e300)}) {
            EXPECT_EQ(vantrell::RoundNonNegative(x), std::llround(x)) << x;
        }
    }
    std::uint64_t seed = 7;
    for (int i = 0; i < 100000; ++i) {
        seed = seed * 6364136223846793005u + 1442695040888963407u;
        const double fraction = static_cast<double>(seed >> 11) / 9007199254740992.0;
        const double x = fraction * static_cast<double>(vantrell::kMsPerDay);
        ASSERT_EQ(vantrell::RoundNonNegative(x), std::llround(x)) << x;
    }
}

// What no moment stands for is refused before any arithmetic on it.
TEST(DateScale, NotANumberInfinitiesAndFarDatesAreNoMoment) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const double dt : {nan, -nan, inf, -inf, 1e300, -1e300, 2958466.0, -657435.0}) {
        EXPECT_FALSE(vantrell::DateToMs(dt)) << dt;
        EXPECT_EQ(COleDateTime(dt).GetStatus(), COleDateTime::invalid) << dt;
        COleDateTime forced;
        forced.m_dt = dt;  // valid status, impossible day count
        EXPECT_EQ(forced.Format("%Y-%m-%d %s"), "") << dt;
    }
    EXPECT_EQ(vantrell::DateToMs(-657434.0), vantrell::kFirstMs);
    EXPECT_EQ(vantrell::DateToMs(2958465.99999999), vantrell::kLastMs);
    EXPECT_EQ(vantrell::DateToMs(-0.0), 0);
}

}  // namespace

#include "platform/datetime/DateScale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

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

}  // namespace

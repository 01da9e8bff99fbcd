// Whole-day shifts: a value shifted again and again (as a chain of anchors shifts it) is the
// value its moment on the linear scale gives, across midnight, the zero date and the ends of
// the representable range.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "core/grammar/CalendarDay.h"
#include "platform/datetime/DateScale.h"

namespace vantrell::test {
namespace {

void ExpectSame(const COleDateTime& got, const COleDateTime& want) {
    EXPECT_EQ(got.GetStatus(), want.GetStatus());
    if (want.GetStatus() == COleDateTime::valid) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(static_cast<DATE>(got)),
                  std::bit_cast<std::uint64_t>(static_cast<DATE>(want)));
    }
}

TEST(ShiftDays, ChainsOfShiftsLandWhereTheScaleSays) {
    const std::int64_t kLate = 23 * 3600000 + 59 * 60000 + 59 * 1000 + 999;
    struct Case {
        std::int64_t startMs;
        std::vector<std::int64_t> steps;
    };
    const Case cases[] = {
        {37608 * kMsPerDay + 10 * 3600000, {1, 1, -1, 7, 1, 1, -30, 365}},
        {37608 * kMsPerDay + kLate, {-1, -1, -1, 2, 1}},
        {3 * kMsPerDay + 6 * 3600000, {-1, -1, -1, -1, -1, 1, 1, -2, -5}},  // across the zero date
        {-2 * kMsPerDay + 12345, {1, 1, 1, -1, -1, -1}},
        {kLastDay * kMsPerDay + kLate, {-1, 1, 1, -1, -2}},  // past the last day
        {kFirstDay * kMsPerDay + 1, {1, -1, -1, 1, 1}},      // before the first
        {0, {0, 0, 1, -1}},
    };
    for (const Case& c : cases) {
        COleDateTime value = COleDateTime::FromLinearMs(c.startMs);
        std::int64_t ms = c.startMs;
        bool valid = true;
        for (const std::int64_t step : c.steps) {
            value = grammar::ShiftDays(value, step);
            ms += step * kMsPerDay;
            valid = valid && IsRepresentableMs(ms);
            const COleDateTime want =
                valid ? COleDateTime::FromLinearMs(ms) : grammar::InvalidDate();
            SCOPED_TRACE(testing::Message() << "start " << c.startMs << " at " << ms);
            ExpectSame(value, want);
        }
    }
}

}  // namespace
}  // namespace vantrell::test

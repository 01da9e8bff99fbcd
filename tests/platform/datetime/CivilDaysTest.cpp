/*
 * Checks the conversion between calendar dates and a serial day number counted from 1970-01-01,
 * then the clock that can be fixed, advanced or made virtual. The date tests combine known serials
 * with long round trips, since a round trip alone would miss an error made equally in both
 * directions. The clock tests share global state, so each one has to put the real clock back.
 */
#include "platform/datetime/CivilDays.h"

#include <gtest/gtest.h>

#include "platform/datetime/Clock.h"

using namespace vantrell;

TEST(CivilDays, KnownSerials) {
    struct Case {
        std::int64_t y;
        unsigned m, d;
        std::int64_t days;
        unsigned weekday;
    };
    // Weekdays here run from 0 for Sunday, so Thursday 1970-01-01 gives 4. The serial -25569 is
    // the zero date of the DATE scale.
    const Case cases[] = {
        {1970, 1, 1, 0, 4},      {1899, 12, 30, -25569, 6},  {2000, 2, 29, 11016, 2},
        {100, 1, 1, -683003, 5}, {9999, 12, 31, 2932896, 5}, {2026, 12, 22, 20809, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DaysFromCivil(c.y, c.m, c.d), c.days) << c.y << "-" << c.m << "-" << c.d;
        const CivilDate back = CivilFromDays(c.days);
        EXPECT_EQ(back.year, c.y);
        EXPECT_EQ(back.month, c.m);
        EXPECT_EQ(back.day, c.d);
        EXPECT_EQ(WeekdayFromDays(c.days), c.weekday);
    }
}

TEST(CivilDays, RoundTripsEveryDayOfFourCenturies) {
    // The range takes in 1600, 2000 and 2400, which are leap years, and 1700, 1800, 1900, 2100,
    // 2200 and 2300, which are not.
    for (std::int64_t z = DaysFromCivil(1600, 1, 1); z < DaysFromCivil(2401, 1, 1); ++z) {
        const CivilDate c = CivilFromDays(z);
        ASSERT_EQ(DaysFromCivil(c.year, c.month, c.day), z);
        ASSERT_LE(c.day, LastDayOfMonth(c.year, c.month));
    }
}

// The conversion has a fast form for the days people use and the era form for all others:
// every representable day and the days around the seam between the two forms round-trip and
// follow one another.
TEST(CivilDays, RoundTripsOnBothSidesOfTheFastRange) {
    // A failed ASSERT returns from this lambda only, so the later ranges still run.
    const auto check = [](std::int64_t first, std::int64_t last) {
        CivilDate previous = CivilFromDays(first - 1);
        for (std::int64_t z = first; z <= last; ++z) {
            const CivilDate c = CivilFromDays(z);
            ASSERT_EQ(DaysFromCivil(c.year, c.month, c.day), z);
            ASSERT_GE(c.day, 1u);
            ASSERT_LE(c.day, LastDayOfMonth(c.year, c.month));
            const bool nextDay =
                c.year == previous.year && c.month == previous.month && c.day == previous.day + 1;
            // December wraps through 12 % 12 + 1 = 1, and only then may the year grow by one.
            const bool nextMonth = c.day == 1 && (c.month == previous.month % 12 + 1) &&
                                   c.year == previous.year + (c.month == 1 ? 1 : 0);
            ASSERT_TRUE(nextDay || nextMonth) << z;
            previous = c;
        }
    };
    check(DaysFromCivil(100, 1, 1), DaysFromCivil(9999, 12, 31));
    check(kCivilNearFirst - 1000, kCivilNearFirst + 1000);
    check(kCivilNearLast - 1000, kCivilNearLast + 1000);
    const CivilDate seam = CivilFromDays(kCivilNearFirst - 1);  // a leap day, by the era form
    EXPECT_EQ(seam.year, -32800);
    EXPECT_EQ(seam.month, 2u);
    EXPECT_EQ(seam.day, 29u);
    const CivilDate far = CivilFromDays(DaysFromCivil(3000000, 7, 4));
    EXPECT_EQ(far.year, 3000000);
    EXPECT_EQ(far.month, 7u);
    EXPECT_EQ(far.day, 4u);
}

TEST(Clock, FixedAndVirtualTime) {
    {
        ScopedClock fixed({2002, 3, 14, 9, 30, 0});
        EXPECT_EQ(Clock::Now().day, 14);
        // 09:30 plus 15 hours is 00:30 on the next day.
        Clock::Advance(std::chrono::hours(15));
        const LocalDateTime later = Clock::Now();
        EXPECT_EQ(later.day, 15);
        EXPECT_EQ(later.hour, 0);
        EXPECT_EQ(later.minute, 30);
    }
    {
        ScopedClock virt({2002, 12, 31, 23, 59, 59}, true);
        const auto t0 = Clock::TickMs();
        // 23:59:59 plus 1.5 seconds crosses into 2003 at 00:00:00.500, and the tick count must
        // move by the same amount.
        Clock::Advance(std::chrono::milliseconds(1500));
        EXPECT_EQ(Clock::TickMs() - t0, 1500);
        EXPECT_EQ(Clock::Now().year, 2003);
        EXPECT_EQ(Clock::Now().millisecond, 500);
    }
    EXPECT_FALSE(Clock::IsVirtual());
}

TEST(Clock, StartAtRunsOnFromTheGivenMoment) {
    Clock::StartAt({2003, 1, 5, 23, 59, 59});
    const LocalDateTime a = Clock::Now();
    EXPECT_EQ(a.year, 2003);
    EXPECT_EQ(a.day, 5);
    Clock::Advance(std::chrono::seconds(2));
    EXPECT_EQ(Clock::Now().day, 6);
    // StartAt has no scope object to undo it, so the real clock is restored by hand for later
    // tests.
    Clock::UseReal();
}

/*
 * Runs ParseLocalMoment over a table of texts it must read and a list it must refuse, comparing
 * all six fields of each accepted moment. Time parts left out of a text come back as zero.
 */
#include "platform/datetime/LocalMomentText.h"

#include <gtest/gtest.h>

#include <array>

using vantrell::ParseLocalMoment;

TEST(LocalMomentText, AcceptedShapes) {
    struct Case {
        const char* text;
        int y, mo, d, h, mi, s;
    };
    const Case cases[] = {
        {"2002-12-18", 2002, 12, 18, 0, 0, 0},
        {"2002-12-18 15:30", 2002, 12, 18, 15, 30, 0},
        {"2002-12-18T15:30:07", 2002, 12, 18, 15, 30, 7},
        {"0100-01-01 00:00:00", 100, 1, 1, 0, 0, 0},
        {"9999-12-31 23:59:59", 9999, 12, 31, 23, 59, 59},
    };
    for (const Case& c : cases) {
        const auto m = ParseLocalMoment(c.text);
        ASSERT_TRUE(m.has_value()) << c.text;
        EXPECT_EQ((std::array{m->year, m->month, m->day, m->hour, m->minute, m->second}),
                  (std::array{c.y, c.mo, c.d, c.h, c.mi, c.s}))
            << c.text;
    }
}

TEST(LocalMomentText, RejectedTexts) {
    // The near misses mark the limits: year 0099 is one below the lowest accepted 0100, hour 24 is
    // one past 23, and February 30 has the right shape but is no day.
    for (const char* text : {"", "2002-12-1", "2002/12/18", "2002-02-30", "0099-12-31",
                             "2002-12-18 7:30", "2002-12-18 15:30:", "2002-12-18 24:00",
                             "2002-12-18x15:30", "+002-12-18", "2002-12-18 15:30:60 "}) {
        EXPECT_FALSE(ParseLocalMoment(text).has_value()) << text;
    }
}

#pragma once
// Proleptic Gregorian calendar arithmetic around one serial-day pivot (days since 1970-01-01),
// with floor division throughout so that negative years and days need no special cases.

#include <cstdint>

namespace vantrell {

struct CivilDate {
    std::int64_t year;
    unsigned month;  // 1..12
    unsigned day;    // 1..31
};

constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

constexpr std::int64_t FloorMod(std::int64_t a, std::int64_t b) {
    return a - FloorDiv(a, b) * b;
}

constexpr bool IsGregorianLeapYear(std::int64_t y) {
    return FloorMod(y, 4) == 0 && (FloorMod(y, 100) != 0 || FloorMod(y, 400) == 0);
}

inline constexpr unsigned char kDaysInMonth[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr unsigned LastDayOfMonth(std::int64_t y, unsigned m) {
    return (m == 2 && IsGregorianLeapYear(y)) ? 29u : kDaysInMonth[(m - 1) % 12];
}

// Days from 1970-01-01 to the given civil date (month and day need not be in range of the
// month's length; the result is the plain count for the nominal date).
// Within an era every quantity is small and non-negative, so it is worked out in unsigned
// 32-bit arithmetic, where division by a constant is cheapest.
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const std::int64_t era = FloorDiv(y, 400);
    const auto yoe = static_cast<std::uint32_t>(y - era * 400);                 // [0, 399]
    const std::uint32_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;  // [0, 365]
    const std::uint32_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;            // [0, 146096]
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// Neri and Schneider's Euclidean affine form of the conversion: three multiplications deep
// instead of a chain of divisions. It holds for days from 32800 years before 1970 to about
// 2.9 million years after; the era form below takes every other day.
constexpr CivilDate CivilFromDaysNear(std::int64_t z) {
    constexpr std::uint32_t kShiftYears = 82 * 400;
    constexpr std::uint32_t kShiftDays = 719468 + 146097 * 82;
    const std::uint32_t n = static_cast<std::uint32_t>(z + kShiftDays);
    const std::uint32_t n1 = 4 * n + 3;
    const std::uint32_t century = n1 / 146097;
    const std::uint32_t n2 = n1 % 146097 / 4 * 4 + 3;
    const std::uint64_t p2 = std::uint64_t{2939745} * n2;
    const auto yearOfCentury = static_cast<std::uint32_t>(p2 >> 32);
    const std::uint32_t dayOfYear = static_cast<std::uint32_t>(p2) / 2939745 / 4;  // from March
    const std::uint32_t n3 = 2141 * dayOfYear + 197913;
    const std::uint32_t month = n3 / 65536;
    const std::uint32_t day = n3 % 65536 / 2141 + 1;
    const std::uint32_t afterDecember = dayOfYear >= 306;
    return CivilDate{
        static_cast<std::int64_t>(100 * century + yearOfCentury) - kShiftYears + afterDecember,
        afterDecember ? month - 12 : month, day};
}
inline constexpr std::int64_t kCivilNearFirst = -(719468 + 146097 * 82);
inline constexpr std::int64_t kCivilNearLast = 1000000000;

constexpr CivilDate CivilFromDays(std::int64_t z) {
    if (z >= kCivilNearFirst && z <= kCivilNearLast)
        return CivilFromDaysNear(z);
    z += 719468;
    const std::int64_t era = FloorDiv(z, 146097);
    const auto doe = static_cast<std::uint32_t>(z - era * 146097);                    // [0, 146096]
    const std::uint32_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
    const std::uint32_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);                // [0, 365]
    const std::uint32_t mp = (5 * doy + 2) / 153;                                     // [0, 11]
    const std::uint32_t d = doy - (153 * mp + 2) / 5 + 1;
    const std::uint32_t m = mp < 10 ? mp + 3 : mp - 9;
    return CivilDate{static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

// 0 = Sunday .. 6 = Saturday (1970-01-01 was a Thursday).
constexpr unsigned WeekdayFromDays(std::int64_t z) {
    return static_cast<unsigned>(FloorMod(z + 4, 7));
}

}  // namespace vantrell

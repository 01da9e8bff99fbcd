#pragma once
// The linear millisecond scale behind COleDateTime: milliseconds since midnight of the zero
// date (30 December 1899), forwards in time throughout. The DATE double and its
// negative-date convention are converted to and from this scale in one place.

#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/base/WinTypes.h"
#include "platform/datetime/CivilDays.h"

namespace vantrell {

inline constexpr std::int64_t kMsPerSecond = 1000;
inline constexpr std::int64_t kMsPerDay = 86400000;
// Serial day (of CivilDays.h) of the zero date.
inline constexpr std::int64_t kZeroDateSerial = DaysFromCivil(1899, 12, 30);
// The first and the last representable days, counted from the zero date.
inline constexpr std::int64_t kFirstDay = DaysFromCivil(100, 1, 1) - kZeroDateSerial;
inline constexpr std::int64_t kLastDay = DaysFromCivil(9999, 12, 31) - kZeroDateSerial;
inline constexpr std::int64_t kFirstMs = kFirstDay * kMsPerDay;
inline constexpr std::int64_t kLastMs = (kLastDay + 1) * kMsPerDay - 1;

constexpr bool IsRepresentableMs(std::int64_t ms) {
    return ms >= kFirstMs && ms <= kLastMs;
}

// std::llround of a non-negative double below 2^62, without a call into the maths library
// (every DATE conversion goes through it). x - whole is exact, so halves round up as there.
constexpr std::int64_t RoundNonNegative(double x) {
    const auto whole = static_cast<std::int64_t>(x);
    return whole + (x - static_cast<double>(whole) >= 0.5 ? 1 : 0);
}

// The moment a DATE stands for, rounded to the millisecond; empty when it lies outside the
// representable range (or is not a number).
inline std::optional<std::int64_t> DateToMs(DATE dt) {
    // Reject early what cannot be representable, so that nothing below overflows; a NaN fails
    // both comparisons, an infinity one.
    if (!(dt >= static_cast<double>(kFirstDay - 2) && dt <= static_cast<double>(kLastDay + 2)))
        return std::nullopt;
    // Within that range the conversion to an integer is the truncation, exactly.
    const auto wholeDays = static_cast<std::int64_t>(dt);
    const double fraction = std::fabs(dt - static_cast<double>(wholeDays));
    const std::int64_t ms =
        wholeDays * kMsPerDay + RoundNonNegative(fraction * static_cast<double>(kMsPerDay));
    if (!IsRepresentableMs(ms))
        return std::nullopt;
    return ms;
}

// The part of a day that the milliseconds since its midnight are (0 <= msInDay < kMsPerDay).
inline double DayFraction(std::int64_t msInDay) {
    return static_cast<double>(msInDay) / static_cast<double>(kMsPerDay);
}

// The DATE of a moment given as its day (counted from the zero date) and the fraction of it.
inline DATE DateOfDay(std::int64_t day, double fraction) {
    return day >= 0 ? static_cast<double>(day) + fraction : static_cast<double>(day) - fraction;
}

// The DATE of a moment on the linear scale.
inline DATE MsToDate(std::int64_t ms) {
    const std::int64_t day = FloorDiv(ms, kMsPerDay);
    return DateOfDay(day, DayFraction(ms - day * kMsPerDay));
}

}  // namespace vantrell

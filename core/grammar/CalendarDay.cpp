#include "core/grammar/CalendarDay.h"

#include <bit>
#include <cstdint>

#include "platform/datetime/CivilDays.h"
#include "platform/datetime/DateComponents.h"
#include "platform/datetime/DateScale.h"

namespace vantrell::grammar {

std::optional<CalendarDay> DayOf(const COleDateTime& value) {
    const std::optional<std::int64_t> ms = value.ToLinearMs();
    if (!ms)
        return std::nullopt;
    // Rounded as the component getters round it.
    const std::int64_t serial = RoundToSecond(*ms).serial;
    const CivilDate date = CivilFromDays(serial);
    return CalendarDay{static_cast<int>(date.year), static_cast<int>(date.month),
                       static_cast<int>(date.day), static_cast<int>(WeekdayFromDays(serial)) + 1};
}

COleDateTime MidnightOf(std::int64_t year, int month, int day) {
    // Tested before the cast to int, which could wrap 4294969298 to 2002.
    if (year < 100 || year > 9999)
        return InvalidDate();
    COleDateTime out;
    out.SetDateTime(static_cast<int>(year), month, day, 0, 0, 0);
    return out;
}

namespace {

// The last value ShiftDays made, as its day and its time of day. A chain of anchors
// ("1+1+...+1+NOW") shifts the value the level below made, and a whole-day shift keeps the time
// of day: from the parts of that value the shifted one is two additions away, where converting
// it to the linear scale and back would make every level wait for two divisions.
// A pure function of its DATE (kept only once DateToMs(date) is seen to be day and msInDay),
// so it may outlive a parse; one per thread.
struct ShiftedValue {
    bool known = false;
    std::uint64_t dateBits = 0;  // the DATE's bits: a negative zero is another DATE
    std::int64_t day = 0;
    std::int64_t msInDay = 0;
    double fraction = 0.0;  // DayFraction(msInDay)
};

thread_local ShiftedValue t_lastShifted;

// The valid value of a moment given as its parts, kept as the last shifted one.
COleDateTime MakeShifted(std::int64_t day, std::int64_t msInDay, double fraction) {
    const DATE date = DateOfDay(day, fraction);
    if (DateToMs(date) == day * kMsPerDay + msInDay)
        t_lastShifted = {true, std::bit_cast<std::uint64_t>(date), day, msInDay, fraction};
    return COleDateTime(date);
}

}  // namespace

COleDateTime ShiftDays(const COleDateTime& from, std::int64_t days) {
    // The whole representable range is some 3.6 million days long: anything farther cannot
    // land in it, and stopping here keeps the product below from overflowing.
    constexpr std::int64_t kSpanDays = kLastDay - kFirstDay + 1;
    if (days > kSpanDays || days < -kSpanDays)
        return InvalidDate();
    const ShiftedValue& last = t_lastShifted;
    if (last.known && from.GetStatus() == COleDateTime::valid &&
        std::bit_cast<std::uint64_t>(static_cast<DATE>(from)) == last.dateBits) {
        // The moment is last.day * kMsPerDay + last.msInDay; shifted, its time of day stays.
        const std::int64_t day = last.day + days;
        if (day >= kFirstDay && day <= kLastDay)
            return MakeShifted(day, last.msInDay, last.fraction);
    }
    const std::optional<std::int64_t> ms = from.ToLinearMs();
    if (!ms)
        return InvalidDate();
    const std::int64_t shifted = *ms + days * kMsPerDay;
    if (!IsRepresentableMs(shifted))
        return COleDateTime::FromLinearMs(shifted);
    const std::int64_t day = FloorDiv(shifted, kMsPerDay);
    const std::int64_t msInDay = shifted - day * kMsPerDay;
    return MakeShifted(day, msInDay, DayFraction(msInDay));
}

COleDateTime InvalidDate() {
    COleDateTime out;
    out.SetStatus(COleDateTime::invalid);
    return out;
}

}  // namespace vantrell::grammar

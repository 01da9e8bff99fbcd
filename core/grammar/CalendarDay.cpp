#include "core/grammar/CalendarDay.h"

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
    if (year < 100 || year > 9999)
        return InvalidDate();
    COleDateTime out;
    out.SetDateTime(static_cast<int>(year), month, day, 0, 0, 0);
    return out;
}

COleDateTime ShiftDays(const COleDateTime& from, std::int64_t days) {
    const std::optional<std::int64_t> ms = from.ToLinearMs();
    // The whole representable range is some 3.6 million days long: anything farther cannot
    // land in it, and stopping here keeps the product below from overflowing.
    constexpr std::int64_t kSpanDays = kLastDay - kFirstDay + 1;
    if (!ms || days > kSpanDays || days < -kSpanDays)
        return InvalidDate();
    return COleDateTime::FromLinearMs(*ms + days * kMsPerDay);
}

COleDateTime InvalidDate() {
    COleDateTime out;
    out.SetStatus(COleDateTime::invalid);
    return out;
}

}  // namespace vantrell::grammar

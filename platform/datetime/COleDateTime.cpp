/*
 * Converts between calendar fields, the floating-point day count m_dt and a linear count of
 * milliseconds from 1899-12-30, in which comparison and arithmetic are done. Field input is
 * checked and turned into linear milliseconds, then stored as a DATE; getters and operators go
 * back through ToLinearMs. Failure is carried in m_status and not thrown, so callers check the
 * status after building or computing a value.
 */
#include "platform/datetime/COleDateTime.h"

#include <limits>

#include "platform/datetime/CivilDays.h"
#include "platform/datetime/Clock.h"
#include "platform/datetime/DateComponents.h"
#include "platform/datetime/DateScale.h"

using namespace vantrell;

COleDateTime::COleDateTime(DATE dtSrc) {
    *this = dtSrc;
}

COleDateTime::COleDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec) {
    // The return code is dropped here, so impossible fields show up only as an invalid status.
    SetDateTime(nYear, nMonth, nDay, nHour, nMin, nSec);
}

COleDateTime& COleDateTime::operator=(DATE dtSrc) {
    m_dt = dtSrc;
    // The raw number is kept even when it has no millisecond equivalent; only the status tells.
    m_status = DateToMs(dtSrc) ? valid : invalid;
    return *this;
}

COleDateTime COleDateTime::GetCurrentTime() {
    // Every parse reads the clock, and nearly every read falls in the same second as the one
    // before it (a set clock that stands still, as in tests and benchmarks, always does): the
    // value is worked out once per second and per thread.
    thread_local std::int64_t lastSecond = std::numeric_limits<std::int64_t>::min();
    thread_local COleDateTime last;
    // Flooring drops the milliseconds and keeps times before the clock's zero in their own second:
    // -1 ms belongs to second -1, not 0.
    const std::int64_t second = FloorDiv(Clock::NowLocalMs(), kMsPerSecond);
    if (second != lastSecond) {
        const LocalDateTime now = Clock::FromLocalMs(second * kMsPerSecond);
        last = COleDateTime(now.year, now.month, now.day, now.hour, now.minute, now.second);
        lastSecond = second;
    }
    return last;
}

namespace {

// LinearMsOf, kept in this file so that SetDateTime has it inline.
std::optional<std::int64_t> CivilToLinearMs(int nYear, int nMonth, int nDay, int nHour, int nMin,
                                            int nSec) {
    // The month is tested before LastDayOfMonth is called with it, so that call sees only 1 to 12.
    // 2023-02-29 fails because 29 exceeds 28.
    const bool exists =
        nYear >= 100 && nYear <= 9999 && nMonth >= 1 && nMonth <= 12 && nDay >= 1 &&
        nDay <= static_cast<int>(LastDayOfMonth(nYear, static_cast<unsigned>(nMonth))) &&
        nHour >= 0 && nHour <= 23 && nMin >= 0 && nMin <= 59 && nSec >= 0 && nSec <= 59;
    if (!exists)
        return std::nullopt;
    const std::int64_t day =
        DaysFromCivil(nYear, static_cast<unsigned>(nMonth), static_cast<unsigned>(nDay)) -
        kZeroDateSerial;
    // 1900-01-01 06:00 is day 2, giving 172,800,000 + 21,600,000 = 194,400,000. Before day zero
    // the day is negative but the time still counts forward: 1899-12-29 06:00 gives -64,800,000.
    return day * kMsPerDay + ((nHour * 60 + nMin) * 60 + nSec) * kMsPerSecond;
}

}  // namespace

std::optional<std::int64_t> COleDateTime::LinearMsOf(int nYear, int nMonth, int nDay, int nHour,
                                                     int nMin, int nSec) {
    return CivilToLinearMs(nYear, nMonth, nDay, nHour, nMin, nSec);
}

int COleDateTime::SetDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec) {
    const std::optional<std::int64_t> ms = CivilToLinearMs(nYear, nMonth, nDay, nHour, nMin, nSec);
    // A failed set does not keep the earlier value.
    if (!ms) {
        m_dt = 0.0;
        m_status = invalid;
        return 1;
    }
    m_dt = MsToDate(*ms);
    m_status = valid;
    return 0;
}

int COleDateTime::SetDate(int nYear, int nMonth, int nDay) {
    return SetDateTime(nYear, nMonth, nDay, 0, 0, 0);
}

int COleDateTime::SetTime(int nHour, int nMin, int nSec) {
    // 1899-12-30 is day zero, so only the time of day contributes to the value.
    return SetDateTime(1899, 12, 30, nHour, nMin, nSec);
}

COleDateTime COleDateTime::FromLinearMs(std::int64_t ms) {
    COleDateTime out;
    if (IsRepresentableMs(ms)) {
        out.m_dt = MsToDate(ms);
        out.m_status = valid;
    } else {
        out.m_status = invalid;
    }
    return out;
}

#define VANTRELL_COMPONENT(name, field)              \
    int COleDateTime::name() const {                 \
        const auto ms = ToLinearMs();                \
        return ms ? DecomposeMs(*ms).field : kError; \
    }
VANTRELL_COMPONENT(GetYear, year)
VANTRELL_COMPONENT(GetMonth, month)
VANTRELL_COMPONENT(GetDay, day)
VANTRELL_COMPONENT(GetHour, hour)
VANTRELL_COMPONENT(GetMinute, minute)
VANTRELL_COMPONENT(GetSecond, second)
VANTRELL_COMPONENT(GetDayOfWeek, dayOfWeek)
VANTRELL_COMPONENT(GetDayOfYear, dayOfYear)
#undef VANTRELL_COMPONENT

bool COleDateTime::operator==(const COleDateTime& other) const {
    const auto a = ToLinearMs();
    const auto b = other.ToLinearMs();
    if (a && b)
        return *a == *b;
    // A value that converts never equals one that doesn't; when neither converts, status and raw
    // number must both match.
    if (a || b)
        return false;
    return m_status == other.m_status && m_dt == other.m_dt;
}

bool COleDateTime::operator<(const COleDateTime& other) const {
    const auto a = ToLinearMs();
    const auto b = other.ToLinearMs();
    if (a && b)
        return *a < *b;
    // Unless both sides convert, the numeric order of the statuses decides first, and the raw
    // numbers only break a tie.
    if (m_status != other.m_status)
        return m_status < other.m_status;
    return m_dt < other.m_dt;
}

COleDateTime COleDateTime::operator+(const COleDateTimeSpan& span) const {
    const auto ms = ToLinearMs();
    if (!ms || span.GetStatus() != COleDateTimeSpan::valid) {
        COleDateTime out;
        out.m_status = invalid;
        return out;
    }
    // Adding to m_dt directly would go wrong before day zero, where a DATE's fraction still runs
    // forward: -1.25 is 06:00 on 1899-12-29, and 12 hours later is -1.75, not -0.75. FromLinearMs
    // marks a sum outside the representable range invalid.
    return FromLinearMs(*ms + span.TotalMilliseconds());
}

COleDateTime COleDateTime::operator-(const COleDateTimeSpan& span) const {
    return *this + (-span);
}

COleDateTime& COleDateTime::operator+=(const COleDateTimeSpan& span) {
    return *this = *this + span;
}

COleDateTime& COleDateTime::operator-=(const COleDateTimeSpan& span) {
    return *this = *this - span;
}

COleDateTimeSpan COleDateTime::operator-(const COleDateTime& other) const {
    const auto a = ToLinearMs();
    const auto b = other.ToLinearMs();
    COleDateTimeSpan span;
    if (!a || !b) {
        span.m_status = COleDateTimeSpan::invalid;
        return span;
    }
    // The span is in signed days, negative when this date is the earlier one; 36 hours gives 1.5.
    span.m_span = static_cast<double>(*a - *b) / static_cast<double>(kMsPerDay);
    return span;
}

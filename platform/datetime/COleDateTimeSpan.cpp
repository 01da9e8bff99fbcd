/*
 * Keeps a length of time as a floating-point number of days with a status. Values built from days
 * or parts, and sums and differences, pass through FromDays, which sets the status from the range.
 * Totals, parts and comparisons of valid spans go through TotalMilliseconds instead, so
 * floating-point residue below a millisecond does not show.
 */
#include "platform/datetime/COleDateTimeSpan.h"

#include <cmath>

#include "platform/datetime/DateScale.h"

namespace {

using vantrell::kMsPerDay;

// Far longer than any distance between two representable moments, and short enough that its
// milliseconds fit in 64 bits with room to spare.
constexpr double kLongestSpanDays = 1.0e9;

COleDateTimeSpan FromDays(double days) {
    COleDateTimeSpan span;
    span.m_span = days;
    // The finite test also catches NaN, which the operators below pass in to get an invalid
    // result.
    span.m_status = (std::isfinite(days) && std::fabs(days) <= kLongestSpanDays)
                        ? COleDateTimeSpan::valid
                        : COleDateTimeSpan::invalid;
    return span;
}

}  // namespace

COleDateTimeSpan::COleDateTimeSpan(double dblSpanSrc) {
    *this = FromDays(dblSpanSrc);
}

COleDateTimeSpan::COleDateTimeSpan(long lDays, int nHours, int nMins, int nSecs) {
    SetDateTimeSpan(lDays, nHours, nMins, nSecs);
}

// Parts may exceed their usual range or be negative, as they are simply summed: 25 hours becomes 1
// day and 1 hour, and 1 day with -6 hours becomes 0.75 days.
void COleDateTimeSpan::SetDateTimeSpan(long lDays, int nHours, int nMins, int nSecs) {
    // The time parts fit in 64 bits whatever their values; the days stay in floating point
    // until the range check.
    const std::int64_t seconds =
        static_cast<std::int64_t>(nHours) * 3600 + static_cast<std::int64_t>(nMins) * 60 + nSecs;
    *this = FromDays(static_cast<double>(lDays) + static_cast<double>(seconds) / 86400.0);
}

std::int64_t COleDateTimeSpan::TotalMilliseconds() const {
    // The range is tested again because m_span can be written without FromDays, as the subtraction
    // of two COleDateTime values does. Zero also stands for an invalid span, so callers must check
    // the status to tell the two apart.
    if (m_status != valid || !std::isfinite(m_span) || std::fabs(m_span) > kLongestSpanDays)
        return 0;
    return std::llround(m_span * static_cast<double>(kMsPerDay));
}

double COleDateTimeSpan::GetTotalHours() const {
    return static_cast<double>(TotalMilliseconds()) / 3600000.0;
}
double COleDateTimeSpan::GetTotalMinutes() const {
    return static_cast<double>(TotalMilliseconds()) / 60000.0;
}
double COleDateTimeSpan::GetTotalSeconds() const {
    return static_cast<double>(TotalMilliseconds()) / 1000.0;
}

namespace {
// Whole seconds of a span, rounded to the nearest second.
std::int64_t RoundedSeconds(std::int64_t ms) {
    // Halves round away from zero, the same for both signs: 1500 ms gives 2 and -1500 ms gives -2.
    return ms >= 0 ? (ms + 500) / 1000 : -((-ms + 500) / 1000);
}
}  // namespace

long COleDateTimeSpan::GetDays() const {
    // Each part is cut from the same rounded total, so carries agree: 59.6 seconds reads as 1
    // minute 0 seconds.
    return static_cast<long>(RoundedSeconds(TotalMilliseconds()) / 86400);
}
int COleDateTimeSpan::GetHours() const {
    // The remainder takes the sign of the total, so all parts of a negative span are zero or
    // negative: -1.5 days is -1 day and -12 hours.
    return static_cast<int>(RoundedSeconds(TotalMilliseconds()) % 86400 / 3600);
}
int COleDateTimeSpan::GetMinutes() const {
    return static_cast<int>(RoundedSeconds(TotalMilliseconds()) % 3600 / 60);
}
int COleDateTimeSpan::GetSeconds() const {
    return static_cast<int>(RoundedSeconds(TotalMilliseconds()) % 60);
}

COleDateTimeSpan COleDateTimeSpan::operator+(const COleDateTimeSpan& other) const {
    if (m_status != valid || other.m_status != valid)
        return FromDays(NAN);
    // Two valid spans can still add up to more than the limit, which makes the sum invalid.
    return FromDays(m_span + other.m_span);
}
COleDateTimeSpan COleDateTimeSpan::operator-(const COleDateTimeSpan& other) const {
    if (m_status != valid || other.m_status != valid)
        return FromDays(NAN);
    return FromDays(m_span - other.m_span);
}
COleDateTimeSpan COleDateTimeSpan::operator-() const {
    // Copying first carries the status along, so a negated invalid span stays invalid; subtracting
    // a span from a COleDateTime relies on this.
    COleDateTimeSpan span = *this;
    span.m_span = -m_span;
    return span;
}
COleDateTimeSpan& COleDateTimeSpan::operator+=(const COleDateTimeSpan& other) {
    return *this = *this + other;
}
COleDateTimeSpan& COleDateTimeSpan::operator-=(const COleDateTimeSpan& other) {
    return *this = *this - other;
}

bool COleDateTimeSpan::operator==(const COleDateTimeSpan& other) const {
    if (m_status != valid || other.m_status != valid)
        return m_status == other.m_status && m_span == other.m_span;
    // Whole milliseconds make 0.1 + 0.2 days equal to 0.3 days (25,920,000 ms), though the doubles
    // differ.
    return TotalMilliseconds() == other.TotalMilliseconds();
}
bool COleDateTimeSpan::operator<(const COleDateTimeSpan& other) const {
    if (m_status != valid || other.m_status != valid)
        return m_span < other.m_span;
    return TotalMilliseconds() < other.TotalMilliseconds();
}

#include "platform/datetime/COleDateTime.h"

#include <limits>

#include "platform/datetime/CivilDays.h"
#include "platform/datetime/Clock.h"
#include "platform/datetime/DateScale.h"

using namespace vantrell;

namespace {

struct Components {
    int year, month, day, hour, minute, second, dayOfWeek, dayOfYear;
};

// The calendar components of a moment, to the nearest second (the last second of 31 December
// 9999 does not round into a year that cannot be shown).
Components Decompose(std::int64_t ms) {
    std::int64_t seconds = FloorDiv(ms + 500, 1000);
    if (seconds * 1000 > kLastMs)
        seconds = FloorDiv(ms, 1000);
    const std::int64_t day = FloorDiv(seconds, 86400);
    const std::int64_t secondOfDay = seconds - day * 86400;
    const std::int64_t serial = day + kZeroDateSerial;
    const CivilDate date = CivilFromDays(serial);
    Components c{};
    c.year = static_cast<int>(date.year);
    c.month = static_cast<int>(date.month);
    c.day = static_cast<int>(date.day);
    c.hour = static_cast<int>(secondOfDay / 3600);
    c.minute = static_cast<int>(secondOfDay % 3600 / 60);
    c.second = static_cast<int>(secondOfDay % 60);
    c.dayOfWeek = static_cast<int>(WeekdayFromDays(serial)) + 1;
    c.dayOfYear = static_cast<int>(serial - DaysFromCivil(date.year, 1, 1)) + 1;
    return c;
}

}  // namespace

COleDateTime::COleDateTime(DATE dtSrc) {
    *this = dtSrc;
}

COleDateTime::COleDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec) {
    SetDateTime(nYear, nMonth, nDay, nHour, nMin, nSec);
}

COleDateTime& COleDateTime::operator=(DATE dtSrc) {
    m_dt = dtSrc;
    m_status = DateToMs(dtSrc) ? valid : invalid;
    return *this;
}

COleDateTime COleDateTime::GetCurrentTime() {
    if (Clock::IsReal()) {
        const LocalDateTime now = Clock::Now();
        return COleDateTime(now.year, now.month, now.day, now.hour, now.minute, now.second);
    }
    // Every parse reads the clock; a set clock that stands still (as in tests and benchmarks),
    // or one read twice within a millisecond, gives the value it gave before without working
    // it out again.
    thread_local std::int64_t lastMs = std::numeric_limits<std::int64_t>::min();
    thread_local COleDateTime last;
    const std::int64_t ms = Clock::NowLocalMs();
    if (ms != lastMs) {
        const LocalDateTime now = Clock::FromLocalMs(ms);
        last = COleDateTime(now.year, now.month, now.day, now.hour, now.minute, now.second);
        lastMs = ms;
    }
    return last;
}

int COleDateTime::SetDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec) {
    const bool exists =
        nYear >= 100 && nYear <= 9999 && nMonth >= 1 && nMonth <= 12 && nDay >= 1 &&
        nDay <= static_cast<int>(LastDayOfMonth(nYear, static_cast<unsigned>(nMonth))) &&
        nHour >= 0 && nHour <= 23 && nMin >= 0 && nMin <= 59 && nSec >= 0 && nSec <= 59;
    if (!exists) {
        m_dt = 0.0;
        m_status = invalid;
        return 1;
    }
    const std::int64_t day =
        DaysFromCivil(nYear, static_cast<unsigned>(nMonth), static_cast<unsigned>(nDay)) -
        kZeroDateSerial;
    const std::int64_t ms = day * kMsPerDay + ((nHour * 60 + nMin) * 60 + nSec) * kMsPerSecond;
    m_dt = MsToDate(ms);
    m_status = valid;
    return 0;
}

int COleDateTime::SetDate(int nYear, int nMonth, int nDay) {
    return SetDateTime(nYear, nMonth, nDay, 0, 0, 0);
}

int COleDateTime::SetTime(int nHour, int nMin, int nSec) {
    return SetDateTime(1899, 12, 30, nHour, nMin, nSec);
}

std::optional<std::int64_t> COleDateTime::ToLinearMs() const {
    if (m_status != valid)
        return std::nullopt;
    return DateToMs(m_dt);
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

#define VANTRELL_COMPONENT(name, field)            \
    int COleDateTime::name() const {               \
        const auto ms = ToLinearMs();              \
        return ms ? Decompose(*ms).field : kError; \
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
    if (a || b)
        return false;
    return m_status == other.m_status && m_dt == other.m_dt;
}

bool COleDateTime::operator<(const COleDateTime& other) const {
    const auto a = ToLinearMs();
    const auto b = other.ToLinearMs();
    if (a && b)
        return *a < *b;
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
    span.m_span = static_cast<double>(*a - *b) / static_cast<double>(kMsPerDay);
    return span;
}

namespace {

constexpr const char* kMonthNames[12] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};
constexpr const char* kDayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};

void AppendNumber(CString& out, int value, int width, bool pad) {
    CString text;
    if (pad) {
        text.Format("%0*d", width, value);
    } else {
        text.Format("%d", value);
    }
    out += text;
}

void AppendCode(CString& out, char code, bool pad, const Components& c);

void AppendPattern(CString& out, const char* pattern, const Components& c) {
    for (const char* p = pattern; *p; ++p) {
        if (*p == '%' && p[1]) {
            AppendCode(out, *++p, true, c);
        } else {
            out += *p;
        }
    }
}

void AppendCode(CString& out, char code, bool pad, const Components& c) {
    const int hour12 = c.hour % 12 == 0 ? 12 : c.hour % 12;
    switch (code) {
        case 'Y':
            AppendNumber(out, c.year, 4, pad);
            break;
        case 'y':
            AppendNumber(out, c.year % 100, 2, pad);
            break;
        case 'm':
            AppendNumber(out, c.month, 2, pad);
            break;
        case 'd':
            AppendNumber(out, c.day, 2, pad);
            break;
        case 'H':
            AppendNumber(out, c.hour, 2, pad);
            break;
        case 'I':
            AppendNumber(out, hour12, 2, pad);
            break;
        case 'M':
            AppendNumber(out, c.minute, 2, pad);
            break;
        case 'S':
            AppendNumber(out, c.second, 2, pad);
            break;
        case 'j':
            AppendNumber(out, c.dayOfYear, 3, pad);
            break;
        case 'w':
            AppendNumber(out, c.dayOfWeek - 1, 1, pad);
            break;
        case 'p':
            out += c.hour < 12 ? "AM" : "PM";
            break;
        case 'B':
            out += kMonthNames[c.month - 1];
            break;
        case 'b':
            out += CString(kMonthNames[c.month - 1]).Left(3);
            break;
        case 'A':
            out += kDayNames[c.dayOfWeek - 1];
            break;
        case 'a':
            out += CString(kDayNames[c.dayOfWeek - 1]).Left(3);
            break;
        case 'x':
            AppendPattern(out, "%m/%d/%y", c);
            break;
        case 'X':
            AppendPattern(out, "%H:%M:%S", c);
            break;
        case 'c':
            AppendPattern(out, "%m/%d/%y %H:%M:%S", c);
            break;
        case '%':
            out += '%';
            break;
        default:
            // Unknown codes are kept as typed rather than dropped.
            out += '%';
            out += code;
            break;
    }
}

}  // namespace

CString COleDateTime::Format(LPCTSTR lpszFormat) const {
    const auto ms = ToLinearMs();
    if (!ms || !lpszFormat)
        return CString();
    const Components c = Decompose(*ms);
    CString out;
    for (const char* p = lpszFormat; *p; ++p) {
        if (*p != '%') {
            out += *p;
            continue;
        }
        bool pad = true;
        if (p[1] == '#') {
            pad = false;
            ++p;
        }
        if (!p[1]) {
            out += '%';
            break;
        }
        AppendCode(out, *++p, pad, c);
    }
    return out;
}

CString COleDateTime::Format(DWORD dwFlags, LCID) const {
    const auto ms = ToLinearMs();
    if (!ms)
        return CString();
    const Components c = Decompose(*ms);
    const bool onZeroDate = c.year == 1899 && c.month == 12 && c.day == 30;
    const bool atMidnight = c.hour == 0 && c.minute == 0 && c.second == 0;
    if (dwFlags & VAR_DATEVALUEONLY)
        return Format("%#m/%#d/%Y");
    if (dwFlags & VAR_TIMEVALUEONLY)
        return Format("%#I:%M:%S %p");
    if (onZeroDate)
        return Format("%#I:%M:%S %p");
    if (atMidnight)
        return Format("%#m/%#d/%Y");
    return Format("%#m/%#d/%Y %#I:%M:%S %p");
}

#pragma once
// The date and time value of the platform: a DATE (days since midnight of 30 December 1899,
// the fraction being the time of day) and a status. Before that zero date the whole part counts
// backwards while the fraction still counts forwards: 6:00 on 29 December 1899 is -1.25.
//
// Representable moments run from 1 January 100 to 31 December 9999. Every conversion between
// the DATE and calendar components goes through the serial-day pivot of CivilDays.h, and every
// piece of arithmetic through whole milliseconds on one linear scale, so values stay exact to
// the second however many spans are added.

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/base/WinTypes.h"
#include "platform/datetime/COleDateTimeSpan.h"
#include "platform/datetime/DateScale.h"
#include "platform/text/CString.h"

class COleDateTime {
public:
    enum DateTimeStatus { valid = 0, invalid = 1, null = 2 };

    // The value getters report for a value that is not valid.
    static constexpr int kError = -1;

    COleDateTime() = default;
    COleDateTime(DATE dtSrc);  // NOLINT: implicit like the original
    COleDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec);
    COleDateTime& operator=(DATE dtSrc);

    // The current local date and time, to the second, from vantrell::Clock.
    static COleDateTime GetCurrentTime();

    DateTimeStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeStatus status) { m_status = status; }

    // Each returns 0 and makes the value valid when the moment exists, else returns 1 and makes
    // it invalid (a date that does not exist, a year outside 100 to 9999, an hour outside 0 to
    // 23, a minute or second outside 0 to 59). SetDate sets midnight; SetTime the zero date.
    int SetDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec);
    int SetDate(int nYear, int nMonth, int nDay);
    int SetTime(int nHour, int nMin, int nSec);

    // Components of a valid value (rounded to the nearest second); kError otherwise.
    int GetYear() const;
    int GetMonth() const;  // 1..12
    int GetDay() const;    // 1..31
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const;  // 1 = Sunday .. 7 = Saturday
    int GetDayOfYear() const;  // 1..366

    // Order as points in time (the negative-date convention taken into account). Values that
    // are not both valid compare by status and raw DATE, so that == stays an equivalence.
    bool operator==(const COleDateTime& other) const;
    bool operator!=(const COleDateTime& other) const { return !(*this == other); }
    bool operator<(const COleDateTime& other) const;
    bool operator>(const COleDateTime& other) const { return other < *this; }
    bool operator<=(const COleDateTime& other) const { return !(other < *this); }
    bool operator>=(const COleDateTime& other) const { return !(*this < other); }

    // Moved by a span across midnight and the zero date; invalid when an operand is not valid or
    // the result leaves the representable range.
    COleDateTime operator+(const COleDateTimeSpan& span) const;
    COleDateTime operator-(const COleDateTimeSpan& span) const;
    COleDateTime& operator+=(const COleDateTimeSpan& span);
    COleDateTime& operator-=(const COleDateTimeSpan& span);
    // The span from other to this; invalid unless both are valid.
    COleDateTimeSpan operator-(const COleDateTime& other) const;

    operator DATE() const { return m_dt; }  // NOLINT: implicit like the original

    // strftime-like codes: %Y %y %m %d %e %H %I %M %S %p %B %b %A %a %j %w %u %c %x %X %D %F %T
    // %R %%, with an optional '#' after the '%' dropping leading zeros (and the blank of %e; the
    // composite codes %c %x %X %D %F %T %R always pad). English names and designators. Any
    // other code is written as typed ("%q" stays "%q").
    // %s (seconds since the epoch), %z (+hhmm) and %Z (the zone's abbreviation) read the value
    // as a local time of the machine's zone (TZ), as `date` does; LocalZone.h tells how a time
    // that occurs twice or not at all on the day the clocks change is read.
    // A value that is not valid formats as the empty text.
    CString Format(LPCTSTR lpszFormat) const;
    // The locale's short form: the date, the time, or both, leaving out a midnight time and a
    // zero date.
    CString Format(DWORD dwFlags = 0, LCID lcid = LANG_USER_DEFAULT) const;

    // The standard parser for the numeric and month-name notations of an English (United
    // States) locale. TRUE with a valid value, or FALSE with the status invalid. Flags
    // VAR_TIMEVALUEONLY keep only the time (on the zero date), VAR_DATEVALUEONLY only the date
    // (at midnight); a text holding only a time gives the zero date.
    BOOL ParseDateTime(LPCTSTR lpszDate, DWORD dwFlags = 0, LCID lcid = LANG_USER_DEFAULT);
    // The same for a text that need not end in a NUL.
    BOOL ParseDateTimeText(std::string_view text, DWORD dwFlags = 0);

    // Milliseconds since midnight of the zero date on the linear scale; empty for a value that
    // is not valid or a DATE outside the representable range.
    // Inline: nearly every piece of arithmetic and every comparison begins with it.
    std::optional<std::int64_t> ToLinearMs() const {
        if (m_status != valid)
            return std::nullopt;
        return vantrell::DateToMs(m_dt);
    }
    // The moment of a civil date and time on the linear scale; empty when SetDateTime would
    // turn it down.
    static std::optional<std::int64_t> LinearMsOf(int nYear, int nMonth, int nDay, int nHour,
                                                  int nMin, int nSec);
    // The value at the given linear moment, invalid outside the representable range.
    static COleDateTime FromLinearMs(std::int64_t ms);

    DATE m_dt = 0.0;
    DateTimeStatus m_status = valid;
};

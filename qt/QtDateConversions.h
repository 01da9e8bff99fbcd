#pragma once
// Between the parser's wall-clock values and Qt's date and time types.

#include <QDate>
#include <QDateTime>
#include <QTime>

#include "vantrell/vantrell.h"

namespace vantrell::qt_internal {

inline QDate ToQDate(const DateTime& v) {
    return QDate(v.year, v.month, v.day);
}
inline QTime ToQTime(const DateTime& v) {
    return QTime(v.hour, v.minute, v.second);
}
inline DateTime ToDateTime(QDate date, QTime time) {
    return DateTime{date.year(), date.month(),  date.day(),
                    time.hour(), time.minute(), time.second()};
}
inline DateTime ToDateTime(const QDateTime& v) {
    return ToDateTime(v.date(), v.time());
}
// The parser's zero date: a value on it carries a clock time only.
inline constexpr DateTime kZeroDate{};
inline bool OnZeroDate(const DateTime& v) {
    return v.year == kZeroDate.year && v.month == kZeroDate.month && v.day == kZeroDate.day;
}

}  // namespace vantrell::qt_internal

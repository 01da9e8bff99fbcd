#pragma once
// The outcome of one natural-language parse at a fixed reference moment, as text: the value
// as "YYYY-MM-DD HH:MM:SS", "invalid" for TRUE with an invalid value, "FALSE" for a failed parse.

#include <string>

#include "core/NaturalDateTime.h"
#include "platform/datetime/Clock.h"

namespace testing_support {

struct Settings {
    int hourRule = 0;
    int morningStart = 7;
};

inline std::string Outcome(const vantrell::LocalDateTime& now, const char* text, DWORD flags,
                           Settings settings = {}) {
    vantrell::ScopedClock clock(now);
    CNaturalDateTime value;
    value.SetHourRule(settings.hourRule);
    value.SetMorningStartHour(settings.morningStart);
    if (!value.ParseDateTime(text, flags, LANG_USER_DEFAULT))
        return "FALSE";
    if (!value.IsValid())
        return "invalid";
    return std::string(value.Format("%Y-%m-%d %H:%M:%S").View());
}

inline std::string Show(const COleDateTime& value) {
    if (value.GetStatus() != COleDateTime::valid)
        return "invalid";
    return std::string(value.Format("%Y-%m-%d %H:%M:%S").View());
}

}  // namespace testing_support

#include "core/ParseContext.h"

#include <bit>
#include <cstdint>
#include <limits>

#include "core/ExtendedGrammar.h"
#include "platform/datetime/Clock.h"

namespace vantrell::core {

void ParseContext::ReadClock() {
    // Nearly every parse reads the clock, and a parse reads it in the same millisecond as the
    // one before far more often than not (a set clock that stands still always does): the last
    // reading of the thread serves while the clock shows the same millisecond. The value is
    // read after the millisecond, so it is never older than it.
    struct LastReading {
        std::int64_t ms = std::numeric_limits<std::int64_t>::min();
        COleDateTime now;
    };
    thread_local LastReading last;
    const std::int64_t ms = Clock::NowLocalMs();
    if (ms != last.ms) {
        last.now = COleDateTime::GetCurrentTime();
        last.ms = ms;
    }
    m_now = last.now;
    m_nowKnown = true;
}

std::optional<grammar::CalendarDay> ParseContext::DayOfMoment(const COleDateTime& moment) {
    struct LastDay {
        DATE moment = 0.0;
        COleDateTime::DateTimeStatus status = COleDateTime::invalid;
        std::optional<grammar::CalendarDay> day;
    };
    thread_local LastDay last;
    // The same bits, not merely an equal value: -0.0 and 0.0 are one moment to ==.
    if (std::bit_cast<std::uint64_t>(last.moment) != std::bit_cast<std::uint64_t>(moment.m_dt) ||
        last.status != moment.GetStatus()) {
        last.day = grammar::DayOf(moment);
        last.moment = moment.m_dt;
        last.status = moment.GetStatus();
    }
    return last.day;
}

std::string ParseContext::RuleText() const {
    std::string text;
    for (const RuleStep& step : Rules()) {
        const std::string_view name = step.rule < static_cast<std::uint8_t>(Rule::FirstExtended)
                                          ? RuleName(static_cast<Rule>(step.rule))
                                          : ExtendedRuleName(step.rule, step.detail);
        // A step without a name is dropped before the separator is added, so no empty place shows
        // between two " > ".
        if (name.empty())
            continue;
        if (!text.empty())
            text += " > ";
        text += name;
        if (NamesHoliday(static_cast<Rule>(step.rule))) {
            text += ": ";
            text += HolidayName(static_cast<HolidayId>(step.detail));
        }
    }
    return text;
}

}  // namespace vantrell::core

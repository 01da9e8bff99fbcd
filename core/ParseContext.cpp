#include "core/ParseContext.h"

#include <bit>

#include "core/ExtendedGrammar.h"

namespace vantrell::core {

void ParseContext::ReadClock() {
    m_now = COleDateTime::GetCurrentTime();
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

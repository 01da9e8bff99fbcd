/*
 * Turns rule and holiday numbers into fixed lower-case names. Each lookup casts the enumerator to
 * an index, checks it against its table and reads the entry, so there is no state and no call
 * order. The views returned point at string literals and stay valid for the whole run.
 */
#include "core/RuleNames.h"

#include <array>
#include <cstddef>

namespace vantrell::core {
namespace {

// Order must follow Rule. An extra entry fails to compile, but a missing one only leaves the last
// names empty.
constexpr std::array<std::string_view, static_cast<std::size_t>(Rule::FirstExtended)> kRuleNames = {
    "",
    "standard notation",
    "compact date",
    "day word",
    "month word",
    "holiday",
    "year word",
    "weekday word",
    "one-unit offset from today",
    "counted offset from today",
    "n-th weekday of a month",
    "anchored offset",
    "anchor arithmetic",
    "weekday ago",
    "weekday ahead",
    "next or last holiday",
    "holiday in a year",
    "trailing unit",
    "time word",
    "clock number",
    "o'clock",
    "time offset from now",
    "minutes before or after a time",
    "half past",
};

constexpr std::string_view kHolidayNames[] = {
    "christmas",        "christmas eve", "new year's day", "new year's eve", "halloween",
    "independence day", "easter",        "good friday",    "ash wednesday",  "veterans day",
    "memorial day",     "labor day",     "columbus day",   "thanksgiving",   "presidents' day",
};
// Catches a wrong count, not a wrong order.
static_assert(std::size(kHolidayNames) == static_cast<std::size_t>(HolidayId::PresidentsDay) + 1);

}  // namespace

std::string_view RuleName(Rule rule) {
    const auto index = static_cast<std::size_t>(rule);
    // Rule::FirstExtended is 24, the table's size, so it and higher numbers yield an empty name.
    return index < kRuleNames.size() ? kRuleNames[index] : std::string_view();
}

std::string_view HolidayName(HolidayId holiday) {
    const auto index = static_cast<std::size_t>(holiday);
    return index < std::size(kHolidayNames) ? kHolidayNames[index] : std::string_view();
}

}  // namespace vantrell::core

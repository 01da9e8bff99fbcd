#include <cstdint>
#include <optional>

#include "core/ParseContext.h"
#include "core/PhraseParser.h"
#include "platform/datetime/DateComponents.h"
#include "vantrell/vantrell.h"

namespace vantrell {
namespace {

DWORD FlagsOf(Mode mode) {
    switch (mode) {
        case Mode::Date:
            return VAR_DATEVALUEONLY;
        case Mode::Time:
            return VAR_TIMEVALUEONLY;
        case Mode::Both:
            break;
    }
    return 0;
}

// The date value's numbering of the hour rules.
int HourRuleOf(HourRule rule) {
    switch (rule) {
        case HourRule::Fixed:
            return 0;
        case HourRule::Upcoming:
            return 1;
        case HourRule::Custom:
            return 2;
        case HourRule::Literal:
            return 3;
    }
    return 0;
}

core::Grammar GrammarOf(Grammar grammar) {
    return grammar == Grammar::Seed ? core::Grammar::Seed : core::Grammar::Extended;
}

ParseStatus StatusOf(core::Outcome outcome) {
    switch (outcome) {
        case core::Outcome::Valid:
            return ParseStatus::Valid;
        case core::Outcome::InvalidValue:
            return ParseStatus::Invalid;
        case core::Outcome::Refused:
        case core::Outcome::Unrecognized:
            break;
    }
    return ParseStatus::Unrecognized;
}

// One decomposition for all six components (each getter would make its own). The value is
// valid here, so it lies on the linear scale.
DateTime DateTimeOf(const COleDateTime& value) {
    const std::optional<std::int64_t> ms = value.ToLinearMs();
    if (!ms)
        return DateTime{};
    const DateComponents c = DecomposeMs(*ms);
    return DateTime{c.year, c.month, c.day, c.hour, c.minute, c.second};
}

Result Run(core::ParseContext& ctx, std::string_view text, Mode mode) {
    Result result;
    COleDateTime value;
    core::ParseText(ctx, text, FlagsOf(mode), value);
    result.status = StatusOf(ctx.outcome);
    if (result.status == ParseStatus::Unrecognized)
        return result;
    result.rule = ctx.RuleText();
    if (result.status == ParseStatus::Valid)
        result.value = DateTimeOf(value);
    return result;
}

}  // namespace

Result parse(std::string_view text, const Options& options) {
    // A NUL inside the text would cut it short for any reader of C strings down the line; such a
    // text is no phrase.
    if (text.find('\0') != std::string_view::npos)
        return Result{};
    const int hourRule = HourRuleOf(options.hour_rule);
    const core::Grammar grammar = GrammarOf(options.grammar);
    if (!options.now) {
        core::ParseContext ctx(hourRule, options.morning_start, grammar);
        return Run(ctx, text, options.mode);
    }
    const DateTime& n = *options.now;
    // A moment that does not exist (13 o'clock, 30 February) leaves the context without a valid
    // today: relative phrases then fail as they would at any moment outside the calendar.
    const COleDateTime now(n.year, n.month, n.day, n.hour, n.minute, n.second);
    core::ParseContext ctx(now, hourRule, options.morning_start, grammar);
    return Run(ctx, text, options.mode);
}

std::string_view version() {
    return VANTRELL_VERSION_TEXT;
}

}  // namespace vantrell

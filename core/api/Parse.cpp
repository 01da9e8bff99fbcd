#include <cstring>
#include <string>

#include "core/NaturalDateTime.h"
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

int HourRuleOf(HourRule rule) {
    switch (rule) {
        case HourRule::Fixed:
            return CNaturalDateTime::kHourRuleFixed;
        case HourRule::Upcoming:
            return CNaturalDateTime::kHourRuleUpcoming;
        case HourRule::Custom:
            return CNaturalDateTime::kHourRuleCustom;
        case HourRule::Literal:
            return CNaturalDateTime::kHourRuleLiteral;
    }
    return CNaturalDateTime::kHourRuleFixed;
}

// The first date value fills the process-wide shortcut map. A function-local static makes that
// happen once, before any caller of parse() goes on, however many threads arrive first at once.
void EnsureParserReady() {
    static const bool ready = [] {
        const CNaturalDateTime first;
        return first.GetStatus() == COleDateTime::valid;
    }();
    (void)ready;
}

// The parser reads NUL-terminated text. Phrases are short, so most calls copy onto the stack.
class TerminatedText {
public:
    explicit TerminatedText(std::string_view text) {
        if (text.size() < sizeof m_buffer) {
            std::memcpy(m_buffer, text.data(), text.size());
            m_buffer[text.size()] = '\0';
            m_text = m_buffer;
        } else {
            m_long.assign(text);
            m_text = m_long.c_str();
        }
    }
    TerminatedText(const TerminatedText&) = delete;
    TerminatedText& operator=(const TerminatedText&) = delete;

    const char* c_str() const { return m_text; }

private:
    char m_buffer[256];
    std::string m_long;
    const char* m_text = nullptr;
};

}  // namespace

Result parse(std::string_view text, const Options& options) {
    Result result;
    // A NUL inside the text would cut it short without a word; such a text is no phrase.
    if (text.find('\0') != std::string_view::npos)
        return result;
    EnsureParserReady();

    CNaturalDateTime value;
    value.SetHourRule(HourRuleOf(options.hour_rule));
    value.SetMorningStartHour(options.morning_start);
    // TODO: the reference moment of options.now and the grammar choice reach the parser once it
    // takes an explicit parse context; until then every parse counts from the clock.
    const TerminatedText terminated(text);
    const BOOL parsed = value.ParseDateTime(terminated.c_str(), FlagsOf(options.mode));
    if (!parsed)
        return result;
    if (!value.IsValid()) {
        result.status = ParseStatus::Invalid;
        return result;
    }
    result.status = ParseStatus::Valid;
    result.value = DateTime{value.GetYear(), value.GetMonth(),  value.GetDay(),
                            value.GetHour(), value.GetMinute(), value.GetSecond()};
    return result;
}

std::string_view version() {
    return VANTRELL_VERSION_TEXT;
}

}  // namespace vantrell

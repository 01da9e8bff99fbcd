// The parse pipeline: the platform's standard notations first, then the canonical text cut into
// a phrase once and read by the grammar of the parse.

#include <algorithm>
#include <optional>
#include <string_view>

#include "core/AmPmForms.h"
#include "core/ExtendedGrammar.h"
#include "core/NaturalDateTime.h"
#include "core/PhraseParser.h"
#include "platform/datetime/StandardDateParser.h"
#include "platform/text/AsciiText.h"

namespace vantrell::core {
namespace {

int YearOfContext(void* context) {
    const auto& today = static_cast<ParseContext*>(context)->Today();
    return today ? today->year : COleDateTime::kError;
}

// On 30 December 1899, as the component getters read a valid value.
bool OnZeroDate(const COleDateTime& value) {
    const std::optional<grammar::CalendarDay> day = grammar::DayOf(value);
    return day && day->year == 1899 && day->month == 12 && day->day == 30;
}

bool RunPipeline(ParseContext& ctx, std::string_view whole, DWORD flags, COleDateTime& out) {
    // The A.M./P.M. step turns at most four visible characters into two, the standard parser
    // reads no notation of even a hundred, and the canonical text keeps every visible
    // character. A text with more than that can succeed nowhere: refuse it before any pass over
    // it. The same pass finds the visible part, and no later step looks at the white space
    // around it.
    const VisibleExtent visible = MeasureVisible(whole, kLongestPhrase + 2);
    if (visible.tooMany)
        return false;
    const std::string_view original = whole.substr(visible.first, visible.last - visible.first);

    // The standard parser reads "7 PM" but not "7 p.m.": bring the dotted and spaced forms to
    // its notation first. A date alone has no designator to rewrite. The text is copied only
    // when it changes.
    // Every form holds a period or a blank before its M.
    std::optional<CString> rewritten;
    if ((flags == 0 || flags == VAR_TIMEVALUEONLY) && (visible.hasPeriod || visible.hasBlankM))
        rewritten = RewriteFirstAmPmForm(original, visible.first > 0);
    const std::string_view text = rewritten ? rewritten->View() : original;

    // Every notation holds a number: a text without a digit is none.
    COleDateTime local;
    const NotationResult standard =
        visible.hasDigit ? ParseStandardNotation(text, flags, {YearOfContext, &ctx}, local)
                         : NotationResult::NoNotation;
    // A date-only parse that found only a time (the zero date) is no date: let the grammar try.
    if (standard == NotationResult::Read && (flags != VAR_DATEVALUEONLY || !OnZeroDate(local))) {
        ctx.SetRule(Rule::StandardNotation);
        out = local;
        return true;
    }
    if (standard == NotationResult::NoSuchMoment)
        ctx.Refuse();

    const CanonicalPhrase phrase(text);
    if (!phrase.Ok())
        return false;
    if (!ParsePhrase(ctx, phrase.View(), ModeOfFlags(flags), local))
        return false;
    out = local;
    return true;
}

}  // namespace

bool ParseText(ParseContext& ctx, std::string_view text, DWORD flags, COleDateTime& out) {
    ctx.ClearRules();
    ctx.refused = false;
    COleDateTime value;
    const bool parsed = RunPipeline(ctx, text, flags, value);
    if (parsed) {
        out = value;
        ctx.outcome =
            value.GetStatus() == COleDateTime::valid ? Outcome::Valid : Outcome::InvalidValue;
    } else {
        ctx.ClearRules();
        ctx.outcome = ctx.refused ? Outcome::Refused : Outcome::Unrecognized;
    }
    return parsed;
}

bool ParseTextPart(ParseContext& ctx, std::string_view text, DWORD flags, COleDateTime& out) {
    const SubPhraseLevel level(ctx);
    return RunPipeline(ctx, text, flags, out);
}

bool ParsePhrase(ParseContext& ctx, const Phrase& phrase, ParseMode mode, COleDateTime& out) {
    if (ctx.GetGrammar() == Grammar::Extended)
        return ParseExtended(ctx, phrase, mode, out);
    return ParseSeedPhrase(ctx, phrase, mode, out);
}

bool ParseSubPhrase(ParseContext& ctx, const Phrase& phrase, ParseMode mode, COleDateTime& out) {
    const SubPhraseLevel level(ctx);
    return ParsePhrase(ctx, phrase, mode, out);
}

bool ParseSeedPhrase(ParseContext& ctx, const Phrase& phrase, ParseMode mode, COleDateTime& out) {
    switch (mode) {
        case ParseMode::Date:
            return ParseSeedDate(ctx, phrase, out);
        case ParseMode::Time:
            return ParseSeedTime(ctx, phrase, out);
        case ParseMode::Both:
            break;
    }
    const ParseDepth depth(ctx);
    if (!depth.WithinLimit())
        return false;
    return ParseSeedDate(ctx, phrase, out) || ParseSeedTime(ctx, phrase, out);
}

}  // namespace vantrell::core

using namespace vantrell::core;

BOOL CNaturalDateTime::ParseDateTime(LPCTSTR lpszText, DWORD dwFlags, LCID) {
    ParseContext ctx(m_nHourRule, m_nMorningStartHour, m_grammar);
    COleDateTime value;
    if (!ParseText(ctx, lpszText ? lpszText : "", dwFlags, value)) {
        m_status = invalid;
        return FALSE;
    }
    Assign(value);
    return TRUE;
}

BOOL CNaturalDateTime::ParseDateOrTime(LPCTSTR lpszText, COleDateTime& out) {
    ParseContext ctx(m_nHourRule, m_nMorningStartHour, m_grammar);
    const std::string upper(TrimText(lpszText, TRUE).View());
    const PhraseTokens phrase(upper);
    return ParsePhrase(ctx, phrase.View(), ParseMode::Both, out) ? TRUE : FALSE;
}

BOOL CNaturalDateTime::IsZeroDate(const COleDateTime& dt) const {
    return (dt.GetYear() == 1899 && dt.GetMonth() == 12 && dt.GetDay() == 30) ? TRUE : FALSE;
}

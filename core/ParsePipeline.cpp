// The parse pipeline: the platform's standard notations first, then the canonical text cut into
// a phrase once and read by the grammar of the parse.

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>

#include "core/AmPmForms.h"
#include "core/ExtendedGrammar.h"
#include "core/NaturalDateTime.h"
#include "core/PhraseParser.h"
#include "core/Shortcuts.h"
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
    std::optional<CString> rewritten;
    if (flags == 0 || flags == VAR_TIMEVALUEONLY)
        rewritten = RewriteFirstAmPmForm(original, visible.first > 0);
    const std::string_view text = rewritten ? rewritten->View() : original;

    COleDateTime local;
    const NotationResult standard =
        ParseStandardNotation(text, flags, {YearOfContext, &ctx}, local);
    // A date-only parse that found only a time (the zero date) is no date: let the grammar try.
    if (standard == NotationResult::Read && (flags != VAR_DATEVALUEONLY || !OnZeroDate(local))) {
        ctx.SetRule(Rule::StandardNotation);
        out = local;
        return true;
    }
    if (standard == NotationResult::NoSuchMoment)
        ctx.Refuse();

    char buffer[kCanonicalBuffer];
    const std::optional<std::string_view> canonical = CanonicalText(text, buffer);
    if (!canonical)
        return false;
    const PhraseTokens phrase(*canonical);
    if (!ParsePhrase(ctx, phrase.View(), ModeOfFlags(flags), local))
        return false;
    out = local;
    return true;
}

}  // namespace

std::optional<std::string_view> CanonicalText(std::string_view text, char* buffer) {
    // Trimmed, each run of blanks made one blank, upper-cased, and each word that is a
    // shortcut code replaced by its phrase: one pass and no heap. The pass stops as soon as the
    // collapsed text is too long, so a long text is never copied whole.
    std::size_t last = text.size();
    while (last > 0 && IsAsciiWhiteSpace(text[last - 1]))
        --last;
    const std::string_view trimmed =
        text.substr(0, last).substr(std::min(SkipWhiteSpace(text), last));
    std::size_t size = 0;
    std::size_t collapsed = 0;  // the length before shortcuts expand
    for (std::size_t i = 0; i < trimmed.size();) {
        const char c = trimmed[i];
        if (c == ' ') {
            buffer[size++] = ' ';
            i = SkipBlanks(trimmed, i + 1);
            ++collapsed;
        } else if (!IsAsciiLetterOrDigit(c)) {  // a separator passes through
            buffer[size++] = c;
            ++i;
            ++collapsed;
        } else {
            const std::size_t wordStart = size;
            for (; i < trimmed.size() && IsAsciiLetterOrDigit(trimmed[i]); ++i) {
                if (size == kCanonicalBuffer)
                    return std::nullopt;
                buffer[size++] = AsciiToUpper(trimmed[i]);
            }
            collapsed += size - wordStart;
            if (collapsed > kLongestPhrase)
                return std::nullopt;
            const std::string_view phrase =
                ShortcutPhrase(std::string_view(buffer + wordStart, size - wordStart));
            if (!phrase.empty()) {
                if (wordStart + phrase.size() > kCanonicalBuffer)
                    return std::nullopt;
                std::memcpy(buffer + wordStart, phrase.data(), phrase.size());
                size = wordStart + phrase.size();
            }
        }
        if (collapsed > kLongestPhrase || size >= kCanonicalBuffer)
            return std::nullopt;
    }
    if (size > kLongestPhrase)
        return std::nullopt;
    return std::string_view(buffer, size);
}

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

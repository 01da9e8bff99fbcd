// The parse pipeline: the platform's standard notations first, then the canonical text cut into
// a phrase once and read by the grammar of the parse.

#include <algorithm>
#include <cstdint>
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

// Which reading of a text's phrase by the grammar a ReadPhrase is: any (of a part of a text, or
// a second one), or the first of a whole text, after the notations or with none tried on a text
// without a digit (ParseWholePhrase).
enum class Reading : std::uint8_t { Any, WholeFirst, WholeUntried };

template <Reading kReading>
[[gnu::always_inline]] inline bool ReadPhrase(ParseContext& ctx, const Phrase& phrase, DWORD flags,
                                              COleDateTime& out) {
    COleDateTime local;
    const ParseMode mode = ModeOfFlags(flags);
    const bool read =
        kReading == Reading::Any
            ? ParsePhrase(ctx, phrase, mode, local)
            : ParseWholePhrase<kReading == Reading::WholeUntried>(ctx, phrase, mode, local);
    if (!read)
        return false;
    out = local;
    return true;
}

template <Reading kReading>
[[gnu::always_inline]] inline bool ReadPhrase(ParseContext& ctx, const CanonicalPhrase& phrase,
                                              DWORD flags, COleDateTime& out) {
    return phrase.Ok() && ReadPhrase<kReading>(ctx, phrase.View(), flags, out);
}

// The first reading of a text's phrase after the notations: of a whole text (kWhole), or of a
// part.
template <bool kWhole>
constexpr Reading kFirstReading = kWhole ? Reading::WholeFirst : Reading::Any;

// The grammar on the canonical phrase of `text`, which the A.M./P.M. step rewrote from
// `original` (or which was too long to have one made in the first place). Apart from ReadText,
// so that the two phrases it may make take no room on the stack of a parse that needs neither.
[[gnu::noinline]] bool ReadOwnPhrase(ParseContext& ctx, std::string_view original,
                                     std::string_view text, bool rewritten, DWORD flags,
                                     const Phrase* phrase, COleDateTime& out) {
    const CanonicalPhrase own(text);
    if (ReadPhrase<Reading::Any>(ctx, own, flags, out))
        return true;
    if (!rewritten || ctx.GetGrammar() != Grammar::Extended)
        return false;
    // The extended grammar also reads the text as typed when the designator step's reading
    // fails: that step takes the A and M of "in a month" for A.M.
    if (phrase)
        return ReadPhrase<Reading::Any>(ctx, *phrase, flags, out);
    const CanonicalPhrase typed(original);
    return ReadPhrase<Reading::Any>(ctx, typed, flags, out);
}

// The standard parse of the visible part of a text, and the grammar of the parse on its
// canonical phrase when that fails. `phrase` is the canonical phrase of the whole text when it
// could be built; it serves unless the A.M./P.M. step rewrites the text. kWhole: `original` is
// a whole text (ParseText), not a part of one.
template <bool kWhole>
[[gnu::always_inline]] inline bool ReadText(ParseContext& ctx, std::string_view original,
                                            bool afterWhiteSpace, DWORD flags, bool hasDigit,
                                            bool mayHoldAmPm, const Phrase* phrase,
                                            COleDateTime& out) {
    // The standard parser reads "7 PM" but not "7 p.m.": bring the dotted and spaced forms to
    // its notation first. A date alone has no designator to rewrite. The text is copied only
    // when it changes.
    std::optional<CString> rewritten;
    if ((flags == 0 || flags == VAR_TIMEVALUEONLY) && mayHoldAmPm)
        rewritten = RewriteFirstAmPmForm(original, afterWhiteSpace);
    const std::string_view text = rewritten ? rewritten->View() : original;

    // Every notation holds a number: a text without a digit is none.
    COleDateTime local;
    const NotationResult standard =
        hasDigit ? ParseStandardNotation(text, flags, {YearOfContext, &ctx}, local)
                 : NotationResult::NoNotation;
    // A date-only parse that found only a time (the zero date) is no date: let the grammar try.
    if (standard == NotationResult::Read && (flags != VAR_DATEVALUEONLY || !OnZeroDate(local))) {
        ctx.SetRule(Rule::StandardNotation);
        out = local;
        return true;
    }
    if (standard == NotationResult::NoSuchMoment)
        ctx.Refuse();

    if (rewritten || !phrase)
        return ReadOwnPhrase(ctx, original, text, rewritten.has_value(), flags, phrase, out);
    return ReadPhrase<kFirstReading<kWhole>>(ctx, *phrase, flags, out);
}

// The rest of the pipeline once `whole` has its canonical phrase (a CanonicalPhrase that is Ok,
// or a CanonicalPart, whose text is its own).
template <bool kWhole, typename Canonical>
[[gnu::always_inline]] inline bool ReadCanonical(ParseContext& ctx, std::string_view whole,
                                                 const Canonical& phrase, DWORD flags,
                                                 COleDateTime& out) {
    const bool mayHoldAmPm =
        (phrase.HasPeriod() || phrase.HasSpacedAmPm()) && MayHoldAmPmForm(phrase.View().Text());
    // No notation and no designator to rewrite: the grammar alone reads the text, as
    // ReadText would after finding neither.
    if (!phrase.HasDigit() && !mayHoldAmPm)
        return ReadPhrase < kWhole ? Reading::WholeUntried
                                   : Reading::Any > (ctx, phrase.View(), flags, out);
    return ReadText<kWhole>(ctx, whole.substr(phrase.First(), phrase.Last() - phrase.First()),
                            phrase.First() > 0, flags, phrase.HasDigit(), mayHoldAmPm,
                            &phrase.View(), out);
}

// Inline in its two callers: a parse is mostly short, and each frame on its way is a good part
// of it. kWhole: `whole` is a whole text (ParseText), not a part of one.
template <bool kWhole>
[[gnu::always_inline]] inline bool RunPipeline(ParseContext& ctx, std::string_view whole,
                                               DWORD flags, COleDateTime& out) {
    // The canonical phrase first: for a text of phrase length it also finds the visible part
    // and what kinds of character it holds, in the same pass.
    const CanonicalPhrase phrase(whole);
    if (phrase.Ok())
        return ReadCanonical<kWhole>(ctx, whole, phrase, flags, out);
    // Too long for a phrase. The A.M./P.M. step turns at most four visible characters into
    // two, and the standard parser reads no notation of even a hundred: a text with more than
    // that can succeed nowhere, and is refused before any further pass over it.
    const VisibleExtent visible = MeasureVisible(whole, kLongestPhrase + 2);
    if (visible.tooMany)
        return false;
    return ReadText<kWhole>(ctx, whole.substr(visible.first, visible.last - visible.first),
                            visible.first > 0, flags, visible.hasDigit,
                            visible.hasPeriod || visible.hasBlankM, nullptr, out);
}

// ParseText, inline in ParseDateTime too.
[[gnu::always_inline]] inline bool ParseWhole(ParseContext& ctx, std::string_view text, DWORD flags,
                                              COleDateTime& out) {
    // Both flags clear, as the first reading of the phrase takes them (ExtendedEntry::Whole).
    ctx.ClearRules();
    ctx.refused = false;
    ctx.countMayBeWord = false;
    COleDateTime value;
    const bool parsed = RunPipeline<true>(ctx, text, flags, value);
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

}  // namespace

bool ParseText(ParseContext& ctx, std::string_view text, DWORD flags, COleDateTime& out) {
    return ParseWhole(ctx, text, flags, out);
}

bool ParseTextPart(ParseContext& ctx, std::string_view text, DWORD flags, COleDateTime& out) {
    const SubPhraseLevel level(ctx);
    return RunPipeline<false>(ctx, text, flags, out);
}

bool ParseCanonicalPart(ParseContext& ctx, const CanonicalPart& part, DWORD flags,
                        COleDateTime& out) {
    const SubPhraseLevel level(ctx);
    return ReadCanonical<false>(ctx, part.View().Text(), part, flags, out);
}

}  // namespace vantrell::core

using namespace vantrell::core;

BOOL CNaturalDateTime::ParseDateTime(LPCTSTR lpszText, DWORD dwFlags, LCID) {
    ParseContext ctx(m_nHourRule, m_nMorningStartHour, m_grammar);
    COleDateTime value;
    if (!ParseWhole(ctx, lpszText ? lpszText : "", dwFlags, value)) {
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

#pragma once
// The extended grammar: the phrases people type beyond the exact Seed grammar. The parse
// pipeline hands it every canonical phrase of a parse whose context asks for
// Grammar::Extended, in place of the Seed grammar; it reads the phrase by its own rules and
// calls the Seed grammar itself (ParseSeedPhrase) where its policy says so. Phrases inside a
// phrase come back here through ParseSubPhrase, so a whole parse keeps one grammar.

#include <cstdint>
#include <string_view>

#include "core/ParseContext.h"
#include "core/Phrase.h"
#include "platform/datetime/COleDateTime.h"

namespace vantrell::core {

// The entry itself, ParseExtended, is inline in core/PhraseParser.h: a phrase the Seed grammar
// reads (most texts) is answered there, at the cost of the Seed's reading and one flag. TRUE
// with the value in out (whose status may be invalid, as for the Seed grammar); FALSE when the
// phrase is not read, with ctx.refused set when a rule turned it down (out may then hold
// anything, as with the Seed grammar). Records the rule that read the phrase in ctx
// (SetRuleNumber with a number from Rule::FirstExtended on). The ones below are its out-of-line
// parts.

// The entry for a phrase inside a phrase, called from the Seed families that read one: out of
// line, as the entry inline would make the frame of every such family larger, and with it every
// Seed reading of an anchor slower. One for each mode (its callers know theirs).
template <ParseMode kMode>
bool ParseExtendedInner(ParseContext& ctx, const Phrase& phrase, COleDateTime& out);

// The whole extended parse of a phrase the entry does not hand the Seed grammar first: nested
// to the depth bound, or an ISO 8601 date-time.
bool ParseExtendedWholly(ParseContext& ctx, const Phrase& phrase, ParseMode mode,
                         COleDateTime& out);

// The rest of the entry once the Seed grammar has read the phrase one level down (`read`, with
// `seed`), with the context's refusal flag cleared for that reading and `refusedBefore` what it
// was: the count-word exception, a Seed refusal, or the rules. The caller's depth level is
// still taken.
bool ParseExtendedAfterSeed(ParseContext& ctx, const Phrase& phrase, ParseMode mode, bool read,
                            const COleDateTime& seed, bool refusedBefore, COleDateTime& out);

// The entry for a text nested to within a level of the depth bound, or which MayBeIsoDateTime:
// the whole extended parse when it is beyond the bound or an ISO 8601 date-time, otherwise the
// entry's common path with its levels checked against the bound.
bool ParseExtendedNearBound(ParseContext& ctx, const Phrase& phrase, ParseMode mode,
                            COleDateTime& out);

// What LooksLikeIsoDateTime asks first, in one comparison for most texts: long enough, and the
// hyphen after four characters.
inline bool MayBeIsoDateTime(std::string_view text) {
    return text.size() >= 16 && text[4] == '-';
}

// Four digits, a hyphen, and at the eleventh character a T, or a zone after the time: no phrase
// of the exact grammar, whose arithmetic would read "+0530" as a count of days.
inline bool LooksLikeIsoDateTime(std::string_view text) {
    if (!MayBeIsoDateTime(text) || text[0] < '0' || text[0] > '9')
        return false;
    return text[10] == 'T' || text.back() == 'Z' || text.find('+', 10) != std::string_view::npos ||
           text.find('-', 11) != std::string_view::npos;
}

// The name of an extended rule number (and detail); empty for a number it does not know.
std::string_view ExtendedRuleName(std::uint8_t rule, std::uint8_t detail);

}  // namespace vantrell::core

#pragma once
// The parse as functions of a context: the whole pipeline of ParseDateTime (the standard
// notations, then the canonical phrase by the grammar of the context), the grammar stage on a
// phrase, and the Seed grammar alone. CNaturalDateTime's parsing members make a context from
// the value's settings and the clock and come here; the library and the extended grammar call
// these directly.
//
// Reads no global state and writes nothing but the context and the output value: any number
// of parses may run at once, each on its own context.

#include <bit>
#include <cstdint>
#include <string_view>

#include "core/ExtendedGrammar.h"
#include "core/ParseContext.h"
#include "core/Phrase.h"
#include "platform/base/WinTypes.h"
#include "platform/datetime/COleDateTime.h"

namespace vantrell::core {

// The longest canonical text handed to the grammars.
inline constexpr std::size_t kLongestPhrase = CanonicalPhrase::kLongestCanonical;

// A whole top-level parse of a text with the parse flags of ParseDateTime (0 both, 1 time,
// 2 date). TRUE with the value in out (its status may be invalid: the clock number 799);
// FALSE leaves out alone. Sets ctx.outcome, and the chain of rules that read the text.
// The context is one no parse is running on: not handed down from inside another parse.
bool ParseText(ParseContext& ctx, std::string_view text, DWORD flags, COleDateTime& out);

// The same pipeline for a part of a text being parsed (the DATE of "DATE at TIME"), one level
// down in the rule chain; sets no outcome.
bool ParseTextPart(ParseContext& ctx, std::string_view text, DWORD flags, COleDateTime& out);
// ParseTextPart of a part's text, from the canonical phrase the part already is.
bool ParseCanonicalPart(ParseContext& ctx, const CanonicalPart& part, DWORD flags,
                        COleDateTime& out);

// The date grammar and the time grammar of the Seed grammar.
bool ParseSeedDate(ParseContext& ctx, const Phrase& phrase, COleDateTime& out);
bool ParseSeedTime(ParseContext& ctx, const Phrase& phrase, COleDateTime& out);

// The parts of the date grammar (core/grammar/DatePhraseDriver): the compact numeric date of
// six or eight digits (true with its rule recorded when it is one), the families that can read
// a phrase (bits, in the order they are tried), and the families themselves.
bool ParseSeedCompactDate(ParseContext& ctx, std::string_view text, COleDateTime& out);
std::uint32_t SeedDateFamilies(const Phrase& phrase);
using SeedDateFamily = bool (*)(ParseContext&, const Phrase&, COleDateTime&);
extern const SeedDateFamily kSeedDateFamilies[];

// The ones below are inline: an anchor nested a hundred levels deep returns through every
// frame of every level, and past the processor's return prediction each frame costs a
// misprediction. With them, a level of "1+1+...+NOW" is the one frame of its anchored family:
// the family of the anchor is called from it directly.

// ParseSeedDate: the compact date, then the candidate families in their order until one reads
// the phrase.
[[gnu::always_inline]] inline bool ReadSeedDate(ParseContext& ctx, const Phrase& phrase,
                                                COleDateTime& out) {
    const std::string_view text = phrase.Text();
    if ((text.size() == 6 || text.size() == 8) && ParseSeedCompactDate(ctx, text, out))
        return true;
    out = ctx.Now();
    for (std::uint32_t families = SeedDateFamilies(phrase); families != 0;
         families &= families - 1) {
        if (kSeedDateFamilies[std::countr_zero(families)](ctx, phrase, out))
            return true;
    }
    return false;
}

// The Seed grammar alone, in a mode: the date grammar, the time grammar, or the date grammar
// and then the time grammar.
inline bool ParseSeedPhrase(ParseContext& ctx, const Phrase& phrase, ParseMode mode,
                            COleDateTime& out) {
    switch (mode) {
        case ParseMode::Date:
            return ReadSeedDate(ctx, phrase, out);
        case ParseMode::Time:
            return ParseSeedTime(ctx, phrase, out);
        case ParseMode::Both:
            break;
    }
    const ParseDepth depth(ctx);
    if (!depth.WithinLimit())
        return false;
    return ReadSeedDate(ctx, phrase, out) || ParseSeedTime(ctx, phrase, out);
}

// Where the extended grammar's entry runs, and so what it may take as given there.
enum class ExtendedEntry : std::uint8_t {
    // Anywhere, with both of its levels within the depth bound.
    Within,
    // Anywhere, within a level of the bound: the Seed's level in the Both mode may be beyond it.
    NearBound,
    // The phrase of a whole text (ParseText), its first reading by the grammar: the context is
    // at rest (the depth far from its bound, no anchor reading being recorded, which alone asks
    // the deepest depth and sets it first) and the count flag is clear. Once the phrase is read
    // no one looks at the refusal flag again.
    Whole,
    // Whole, for a text without a digit: no notation was tried on it before, so the refusal
    // flag is clear as well, and it is no ISO 8601 date-time.
    WholeUntried,
};

// The extended grammar's entry past its bound checks, in one mode: the Seed grammar first, one
// depth level down, and its answer at once unless the family that gave it may have read a count
// word (ParseContext::countMayBeWord). A mode of its own for each path, so that none asks the
// mode again after the Seed's read.
template <ParseMode kMode, ExtendedEntry kEntry>
[[gnu::always_inline]] inline bool ParseExtendedSeedFirst(ParseContext& ctx, const Phrase& phrase,
                                                          COleDateTime& out) {
    constexpr bool kWhole = kEntry == ExtendedEntry::Whole || kEntry == ExtendedEntry::WholeUntried;
    // The Seed's reading must start with both flags clear; the refusal flag of before is put
    // back when the Seed's answer stands, or handed to the rest of the entry.
    bool refusedBefore = false;
    if constexpr (kEntry != ExtendedEntry::WholeUntried) {
        refusedBefore = ctx.refused;
        ctx.refused = false;
    }
    if constexpr (!kWhole)
        ctx.countMayBeWord = false;
    // The extension's own level, and in the Both mode the one ParseSeedPhrase takes, counted
    // at once. The deepest depth need not count them where no anchor reading is recorded, nor
    // in the Time mode: the time grammar takes a level of its own before it reads anything,
    // which reaches deeper.
    constexpr int kLevels = kMode == ParseMode::Both ? 2 : 1;
    constexpr bool kCountPeak = !kWhole && kMode != ParseMode::Time;
    bool within = true;
    if constexpr (kEntry == ExtendedEntry::NearBound && kMode == ParseMode::Both)
        within = ctx.EnterDepth(kLevels);
    else if constexpr (kCountPeak)
        ctx.EnterDepthWithin(kLevels);
    else
        ctx.depth += kLevels;
    bool read = false;
    if constexpr (kMode == ParseMode::Both)
        read = within && (ReadSeedDate(ctx, phrase, out) || ParseSeedTime(ctx, phrase, out));
    else if constexpr (kMode == ParseMode::Date)
        read = ReadSeedDate(ctx, phrase, out);
    else
        read = ParseSeedTime(ctx, phrase, out);
    // The levels are given back before the answer is looked at: the common path then ends in
    // one write of the depth, and the rest takes the extension's own level again.
    ctx.LeaveDepth(kLevels);
    if (read && !ctx.countMayBeWord) [[likely]] {
        if constexpr (!kWhole)
            ctx.refused = refusedBefore;
        return true;
    }
    ctx.depth += 1;
    const COleDateTime seed = out;
    const bool parsed = ParseExtendedAfterSeed(ctx, phrase, kMode, read, seed, refusedBefore, out);
    ctx.LeaveDepth(1);
    return parsed;
}

template <ExtendedEntry kEntry>
[[gnu::always_inline]] inline bool ParseExtendedSeedFirst(ParseContext& ctx, const Phrase& phrase,
                                                          ParseMode mode, COleDateTime& out) {
    switch (mode) {
        case ParseMode::Date:
            return ParseExtendedSeedFirst<ParseMode::Date, kEntry>(ctx, phrase, out);
        case ParseMode::Time:
            return ParseExtendedSeedFirst<ParseMode::Time, kEntry>(ctx, phrase, out);
        case ParseMode::Both:
            break;
    }
    return ParseExtendedSeedFirst<ParseMode::Both, kEntry>(ctx, phrase, out);
}

// The extended grammar's entry (core/ExtendedGrammar.h). Inline where a whole phrase is read; a
// phrase inside a phrase comes here through ParseExtendedInner. A text nested to within a
// level of the depth bound, or that may be an ISO 8601 date-time, takes the out-of-line
// ParseExtendedNearBound, so that the common path needs no bound check of its own levels.
[[gnu::always_inline]] inline bool ParseExtended(ParseContext& ctx, const Phrase& phrase,
                                                 ParseMode mode, COleDateTime& out) {
    if (ctx.depth >= ParseContext::kMaxDepth - 1 || MayBeIsoDateTime(phrase.Text())) [[unlikely]]
        return ParseExtendedNearBound(ctx, phrase, mode, out);
    return ParseExtendedSeedFirst<ExtendedEntry::Within>(ctx, phrase, mode, out);
}

// The grammar stage: a phrase (trimmed, upper case) read in a mode by the grammar of the
// context.
[[gnu::always_inline]] inline bool ParsePhrase(ParseContext& ctx, const Phrase& phrase,
                                               ParseMode mode, COleDateTime& out) {
    if (ctx.GetGrammar() == Grammar::Extended)
        return ParseExtended(ctx, phrase, mode, out);
    return ParseSeedPhrase(ctx, phrase, mode, out);
}

// ParsePhrase for the first reading of the phrase of a whole text by the grammar (see
// ExtendedEntry::Whole), which then holds a digit unless `kUntried` (ExtendedEntry::WholeUntried).
template <bool kUntried>
[[gnu::always_inline]] inline bool ParseWholePhrase(ParseContext& ctx, const Phrase& phrase,
                                                    ParseMode mode, COleDateTime& out) {
    if (ctx.GetGrammar() != Grammar::Extended)
        return ParseSeedPhrase(ctx, phrase, mode, out);
    if constexpr (kUntried)
        return ParseExtendedSeedFirst<ExtendedEntry::WholeUntried>(ctx, phrase, mode, out);
    if (MayBeIsoDateTime(phrase.Text())) [[unlikely]]
        return ParseExtendedNearBound(ctx, phrase, mode, out);
    return ParseExtendedSeedFirst<ExtendedEntry::Whole>(ctx, phrase, mode, out);
}

// A phrase inside a phrase (an anchor, the time after "10 TILL"): ParsePhrase one level down,
// with the extended grammar's entry out of line (ParseExtendedInner).
[[gnu::always_inline]] inline bool ParseSubPhrase(ParseContext& ctx, const Phrase& phrase,
                                                  ParseMode mode, COleDateTime& out) {
    const SubPhraseLevel level(ctx);
    if (ctx.GetGrammar() != Grammar::Extended)
        return ParseSeedPhrase(ctx, phrase, mode, out);
    switch (mode) {
        case ParseMode::Date:
            return ParseExtendedInner<ParseMode::Date>(ctx, phrase, out);
        case ParseMode::Time:
            return ParseExtendedInner<ParseMode::Time>(ctx, phrase, out);
        case ParseMode::Both:
            break;
    }
    return ParseExtendedInner<ParseMode::Both>(ctx, phrase, out);
}

}  // namespace vantrell::core

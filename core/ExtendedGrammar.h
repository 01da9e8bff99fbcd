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

// TRUE with the value in out (whose status may be invalid, as for the Seed grammar); FALSE
// when the phrase is not read, with ctx.refused set when a rule turned it down. Records the
// rule that read the phrase in ctx (SetRuleNumber with a number from Rule::FirstExtended on).
bool ParseExtended(ParseContext& ctx, const Phrase& phrase, ParseMode mode, COleDateTime& out);

// The name of an extended rule number (and detail); empty for a number it does not know.
std::string_view ExtendedRuleName(std::uint8_t rule, std::uint8_t detail);

}  // namespace vantrell::core

// Until the extended rules exist, the extended grammar reads exactly what the Seed grammar
// reads.

#include "core/ExtendedGrammar.h"

#include "core/PhraseParser.h"

namespace vantrell::core {

bool ParseExtended(ParseContext& ctx, const Phrase& phrase, ParseMode mode, COleDateTime& out) {
    return ParseSeedPhrase(ctx, phrase, mode, out);
}

std::string_view ExtendedRuleName(std::uint8_t, std::uint8_t) {
    return {};
}

}  // namespace vantrell::core

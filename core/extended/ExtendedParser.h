#pragma once
// The extended grammar's entry on the parse context: the exact grammar first, unchanged, and
// for a phrase it leaves unrecognized the rules of the extension (ExtendedRules.h), tried in
// the order of their table.
//
// A Parser is a small view of the context for the rules: the reference moment, inner parses of
// parts of the text, and the record of the rules that read it. Everything that outlives one
// call (nesting, the budget of extension passes, the rule chain) lives in the context, so that
// however a text nests the work of one top-level parse stays bounded.

#include <string>
#include <string_view>

#include "core/ParseContext.h"
#include "core/Phrase.h"
#include "core/extended/ExtendedRules.h"
#include "core/extended/Words.h"

namespace vantrell::extended {

// The rule the exact grammar recorded for the phrase just read at the context's level.
inline core::Rule SeedRuleOf(const core::ParseContext& ctx) {
    const auto rules = ctx.Rules();
    const auto at = static_cast<std::size_t>(ctx.level);
    return at < rules.size() ? static_cast<core::Rule>(rules[at].rule) : core::Rule::None;
}

using core::Outcome;
using core::ParseContext;
using core::ParseMode;

class Parser {
public:
    using Mode = ParseMode;

    explicit Parser(ParseContext& ctx) : m_ctx(ctx) {}

    // A canonical phrase (trimmed, upper case, shortcut codes expanded) read in a mode.
    Answer Run(const core::Phrase& phrase, DWORD flags, COleDateTime& out);
    // The rest of Run once the exact grammar has read the phrase (`read`, with `value`), with
    // the context's refusal flag cleared for that reading and `refusedBefore` what it was.
    Answer AfterSeed(const core::Phrase& phrase, DWORD flags, bool read, const COleDateTime& value,
                     bool refusedBefore, COleDateTime& out);

    const COleDateTime& Now() const { return m_ctx.Now(); }
    ParseContext& Context() const { return m_ctx; }

    // A part of the text read in a mode by the whole pipeline (the standard notations too) with
    // this grammar, one level down in the rule chain. A refusal inside stays inside.
    Answer Inner(std::string_view text, Mode mode, COleDateTime& out);

    static DWORD FlagsOf(Mode mode);
    static Mode ModeOf(DWORD flags);

private:
    // The rules on the text of a phrase the exact grammar did not read.
    Answer RunRules(const core::Phrase& phrase, DWORD flags, COleDateTime& out);
    // A rewritten text read again: by the whole pipeline at the top, by the grammar alone
    // inside an anchor (which the standard notations never are).
    Answer Reread(std::string_view text, DWORD flags, COleDateTime& out);
    // Run on a text cut into tokens as it stands (upper case already).
    Answer RunCut(std::string_view text, DWORD flags, COleDateTime& out);
    void Record(const Answer& answer);

    // The phrase whose words the readers read, while they read them (null before any), and
    // where the text of those words begins, a text the same as the phrase's: Inner cuts a part
    // of it from the phrase's tokens.
    struct Reading {
        const core::Phrase* phrase = nullptr;
        const char* words = nullptr;
    };
    class ReadingScope;
    // The part of the reading's phrase at `text`, when `text` lies in its words' text (Ok
    // false otherwise, and for a phrase that is not canonical).
    core::CanonicalPart PartOfReading(std::string_view text) const;

    ParseContext& m_ctx;
    Reading m_reading;
};

}  // namespace vantrell::extended

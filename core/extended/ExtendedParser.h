#pragma once
// The extended grammar: the exact grammar first, unchanged, and for a text it leaves
// unrecognized the rules of the extension (ExtendedRules.h), tried in the order of their table.
//
// One parser object lives for one top-level parse. It holds the reference moment, the nesting
// depth and the budget of inner parses, so that however a text nests the work stays bounded.
// Inner phrases (anchors, the date and the time of "tomorrow at 3pm") are read with this same
// grammar.

#include <cstddef>
#include <string>
#include <string_view>

#include "core/NaturalDateTime.h"
#include "core/extended/ExtendedRules.h"
#include "core/extended/Words.h"

namespace vantrell::extended {

// How a parse ended. Valid and InvalidValue are the TRUE answers of the pipeline (the second
// carries a value whose status is invalid, like the clock number 799).
enum class Outcome { Valid, InvalidValue, Refused, Unrecognized };

struct Answer {
    Outcome outcome = Outcome::Unrecognized;
    std::string rule;  // the chain of rule names that read the text, joined by " > "

    bool Parsed() const { return outcome == Outcome::Valid || outcome == Outcome::InvalidValue; }
};

class Parser {
public:
    // The mode of a parse, from the pipeline's flags.
    enum class Mode { Both, Time, Date };

    Parser(CNaturalDateTime& value, const COleDateTime& now);

    // A whole text as the pipeline reads it (the standard parser first).
    Answer Parse(std::string_view text, DWORD flags, COleDateTime& out);
    // The anchor of an anchored phrase: like the exact grammar's anchors, without the standard
    // parser, date first and then time.
    Answer ParseAnchor(std::string_view text, COleDateTime& out);

    const COleDateTime& Now() const { return m_now; }
    CNaturalDateTime& Value() const { return m_value; }

    // ---- Used by the rules ------------------------------------------------------------------

    // An inner phrase read in a given mode with this grammar; counts against the budget.
    Answer Inner(std::string_view text, Mode mode, COleDateTime& out);
    static DWORD FlagsOf(Mode mode);
    static Mode ModeOf(DWORD flags);

private:
    // What a parse of one text tries first: the whole pipeline, or the anchor grammar.
    enum class Entry { Pipeline, Anchor };

    Answer Run(std::string_view text, DWORD flags, Entry entry, COleDateTime& out);
    Answer RunSeed(std::string_view text, DWORD flags, Entry entry, COleDateTime& out);
    Answer RunRules(const std::string& working, DWORD flags, Entry entry, COleDateTime& out);

    CNaturalDateTime& m_value;
    COleDateTime m_now;
    int m_depth = 0;
    int m_budget;
};

// The working text of the extension: trimmed, upper case, single blanks. Shortcut codes stay
// as typed, so that a rule can tell a one-letter code from a phrase; inner parses expand them.
std::string WorkingText(std::string_view text);

// The text as the exact grammar's families see it: the working text with shortcut codes
// expanded.
std::string ExpandedText(const CNaturalDateTime& value, std::string_view working);

}  // namespace vantrell::extended

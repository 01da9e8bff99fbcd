#pragma once
// What reading one anchor of a phrase did, kept for the rest of the parse: a machine-made text
// reaches the same anchor along many paths ("1-1 DAYS FROM 1-1 DAYS FROM ..."), and a reading
// that failed once is replayed instead of being read again. A replay makes every effect the
// reading made (the rules it recorded, its refusals, the anchor budget and the depth it used,
// and under the extended grammar the refusal flag and the extension passes), and happens only where
// reading again would do the very same: see core/grammar/AnchorOffsets.

#include <cstdint>

namespace vantrell::core {

struct AnchorMemo {
    static constexpr int kOps = 4;

    struct Op {
        std::uint8_t kind;  // ParseContext::RuleOp::Kind
        std::uint8_t rule;
        std::uint8_t detail;
        int level;  // relative to the level the anchor was read at
    };

    const void* context = nullptr;  // the parse it belongs to; null while nothing is kept
    int startParses = 0;            // anchor parses counted when the reading began
    int parses = 0;                 // anchor parses made inside it
    int budgetRefusals = 0;         // anchor parses inside it turned down by the budget
    int startDepth = 0;
    int depthPeak = 0;  // relative to startDepth
    int depthRefusals = 0;
    // The extended grammar also reads the refusal flag and its budget of passes: a reading is
    // replayed only from the very state it began in, and leaves the state it ended in.
    int startExtendedBudget = 0;
    int endExtendedBudget = 0;
    bool startRefused = false;
    bool endRefused = false;
    int opCount = 0;
    Op ops[kOps];
};

}  // namespace vantrell::core

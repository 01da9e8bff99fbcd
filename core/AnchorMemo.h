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

    // The parse it belongs to; null while nothing is kept. The rest is written when a reading
    // is kept and read only then, so a fresh memo leaves it unset: a long phrase makes one per
    // tail, most of which are never kept.
    const void* context = nullptr;
    int startParses;     // anchor parses counted when the reading began
    int parses;          // anchor parses made inside it
    int budgetRefusals;  // anchor parses inside it turned down by the budget
    int startDepth;
    int depthPeak;  // relative to startDepth
    int depthRefusals;
    // The extended grammar also reads the refusal flag and its budget of passes: a reading is
    // replayed only from the very state it began in, and leaves the state it ended in.
    int startExtendedBudget;
    int endExtendedBudget;
    bool startRefused;
    bool endRefused;
    int opCount;
    Op ops[kOps];
};

}  // namespace vantrell::core

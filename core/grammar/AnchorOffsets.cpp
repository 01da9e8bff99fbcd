// Offsets from an anchor phrase: counted keywords ("3 days after christmas", "6 months before
// 4th thursday in november") and plus/minus arithmetic ("christmas + 3", "today - 2 weeks").
// The anchor is any phrase that the date or the time grammar reads, another anchored phrase
// included.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/NaturalDateTime.h"
#include "core/PhraseParser.h"
#include "core/grammar/CalendarDay.h"
#include "core/grammar/DateFamilies.h"
#include "platform/text/AsciiText.h"

using namespace vantrell;
using namespace vantrell::grammar;
using core::ParseMode;
using core::PhraseTokens;
using core::Rule;

namespace {

// Anchor parses one top-level phrase may run. At every level of nesting both anchored families
// may try an anchor, so the work of a machine-made text could double with each level; the
// budget caps it at about a hundred short parses. It is as deep as the deepest chain that fits
// the longest canonical text ("1+1+...+now" nests once per two characters), so no phrase that
// nests without branching is turned down.
constexpr int kMaxAnchorParses = static_cast<int>(core::kLongestPhrase + 1) / 2;

enum class Step { Days, Months };

struct Keyword {
    std::string_view prefix;
    Step step;
    int sign;
    int factor;  // days per unit or months per unit
};

constexpr Keyword kKeywords[] = {
    {"DAYS FROM ", Step::Days, +1, 1},       {"DAYS AFTER ", Step::Days, +1, 1},
    {"DAYS BEFORE ", Step::Days, -1, 1},     {"WEEKS FROM ", Step::Days, +1, 7},
    {"WEEKS AFTER ", Step::Days, +1, 7},     {"WEEKS BEFORE ", Step::Days, -1, 7},
    {"MONTHS BEFORE ", Step::Months, -1, 1}, {"MONTHS FROM ", Step::Months, +1, 1},
    {"MONTHS AFTER ", Step::Months, +1, 1},  {"YEARS BEFORE ", Step::Months, -1, 12},
    {"YEARS FROM ", Step::Months, +1, 12},   {"YEARS AFTER ", Step::Months, +1, 12},
};

struct Operator {
    std::string_view text;
    int sign;
    bool symbol;  // written with '+' or '-' rather than a word
};

// The first that occurs anywhere in the text decides: a plus sign always makes an addition.
constexpr Operator kOperators[] = {
    {" + ", +1, true}, {" +", +1, true}, {"+ ", +1, true}, {"+", +1, true}, {" PLUS ", +1, false},
    {" - ", -1, true}, {"- ", -1, true}, {" -", -1, true}, {"-", -1, true}, {" MINUS ", -1, false},
};

// Counts one level of anchor nesting for as long as it lives.
class AnchorLevel {
public:
    explicit AnchorLevel(int& depth) : m_depth(depth) { ++m_depth; }
    ~AnchorLevel() { --m_depth; }
    AnchorLevel(const AnchorLevel&) = delete;
    AnchorLevel& operator=(const AnchorLevel&) = delete;

private:
    int& m_depth;
};

// "n DAYS" or "n WEEKS" as one side of an operator: the count in days.
bool CountedDays(std::string_view side, std::int64_t& days) {
    if (!FirstWordIsNumeric(side))
        return false;
    const BlankSplit split = AtFirstBlank(side);
    if (EqualNoCase(split.after, "DAYS")) {
        days = TextToInt(split.before);
        return true;
    }
    if (EqualNoCase(split.after, "WEEKS")) {
        days = 7 * static_cast<std::int64_t>(TextToInt(split.before));
        return true;
    }
    return false;
}

static_assert(std::size(kOperators) == core::OperatorIndex::kOperators);

// The operators of the table that begin with a blank, as bits.
constexpr std::uint32_t kBlankFirst = [] {
    std::uint32_t bits = 0;
    for (std::size_t op = 0; op < std::size(kOperators); ++op)
        bits |= kOperators[op].text.front() == ' ' ? 1u << op : 0u;
    return bits;
}();

// A tail of a token array of more tokens than this finds its operator through the operator
// index of the array instead of searching its text: an anchor nested in an anchor then costs
// no new search.
constexpr std::uint32_t kSearchedTokens = 32;

// Whether the phrase is a tail of its token array: its tokens and its text run to the end of
// the array's.
bool IsTail(const Phrase& phrase) {
    const core::PhraseShared& shared = *phrase.Shared();
    return phrase.FirstIndex() + phrase.Size() == shared.count &&
           phrase.Text().data() + phrase.Text().size() == shared.base + shared.size &&
           (phrase.Size() == 0 || phrase.Text().data() == shared.base + phrase[0].begin);
}

// The first operator of the table that occurs in the phrase, and where (as the text search
// would find it: at the blank in front of an operator that begins with one).
const Operator* FindOperatorByTokens(const Phrase& phrase, std::size_t& at) {
    const core::PhraseShared& shared = *phrase.Shared();
    const core::OperatorIndex& index = shared.Operators();
    const std::uint32_t first = phrase.FirstIndex();
    // A blank in front of the phrase's first token lies outside the phrase: an operator that
    // begins with one counts from the second token on.
    const std::uint32_t present =
        (index.Present(first) & ~kBlankFirst) | (index.Present(first + 1) & kBlankFirst);
    if (present == 0)
        return nullptr;
    const int op = std::countr_zero(present);
    const bool blankFirst = (kBlankFirst >> op) & 1u;
    const std::uint32_t t = index.Next(op, first + (blankFirst ? 1 : 0));
    const std::size_t start = static_cast<std::size_t>(phrase.Text().data() - shared.base);
    at = shared.tokens[t].begin - start - (blankFirst ? 1 : 0);
    return &kOperators[op];
}

// A phrase of more tokens than this keeps what its failed anchor readings did (AnchorMemo.h):
// only such a phrase can nest deep enough for the same anchor to come up again and again.
constexpr std::uint32_t kMemoTokens = 16;

// The place of the anchor's memo when it is a tail of a token array that keeps memos (the first
// token's index); -1 otherwise.
// The exact grammar's readings read nothing of the context but its settings, the anchor budget
// and the depth, and write nothing but rules and refusals; the extended grammar's also read and
// write the refusal flag and the budget of extension passes, which a memo keeps as well.
int MemoIndexOf(const Phrase& anchor) {
    const core::PhraseShared* shared = anchor.Shared();
    if (!shared || shared->count <= kMemoTokens || !IsTail(anchor))
        return -1;
    return static_cast<int>(anchor.FirstIndex());
}

// The memos of a token array, made when the first is kept: a phrase whose anchors are all
// read needs none.
core::AnchorMemo& MemoAt(const core::PhraseShared& shared, int index) {
    if (!shared.anchorMemos)
        shared.anchorMemos = std::make_unique_for_overwrite<core::AnchorMemo[]>(shared.count + 1);
    return shared.anchorMemos[static_cast<std::size_t>(index)];
}

// Whether reading the anchor again now would do exactly what the kept reading did: the same
// parse, and a budget and a depth that turn down nothing it was not turned down before.
//
// A reading that spent the budget is read the same way with any smaller budget when it made no
// rule and no refusal: it reads the same anchors in the same order until the budget runs out,
// earlier, and fails as it did, having spent the budget again.
bool Replays(const core::AnchorMemo& memo, const ParseContext& ctx) {
    if (memo.context != &ctx)
        return false;
    const bool budget = memo.budgetRefusals == 0
                            ? ctx.anchorParses + memo.parses <= kMaxAnchorParses
                            : ctx.anchorParses == memo.startParses ||
                                  (memo.opCount == 0 && ctx.anchorParses > memo.startParses);
    const bool depth = memo.depthRefusals == 0
                           ? ctx.depth + memo.depthPeak <= ParseContext::kMaxDepth
                           : ctx.depth == memo.startDepth;
    // The extended grammar reads the refusal flag and its budget of passes too: a reading that
    // begins from the state the kept one began from reads the same. One cut short earlier by
    // the anchor budget would make fewer extension passes.
    const bool extended =
        ctx.GetGrammar() == core::Grammar::Seed ||
        (ctx.extendedBudget == memo.startExtendedBudget && ctx.refused == memo.startRefused &&
         (memo.budgetRefusals == 0 || ctx.anchorParses == memo.startParses));
    return budget && depth && extended;
}

// Makes the effects of the kept reading at the present level.
void Replay(const core::AnchorMemo& memo, ParseContext& ctx) {
    ctx.anchorParses = memo.budgetRefusals == 0 ? ctx.anchorParses + memo.parses : kMaxAnchorParses;
    ctx.anchorRefusals += memo.budgetRefusals;
    ctx.depthPeak = std::max(ctx.depthPeak, ctx.depth + memo.depthPeak);
    ctx.depthRefusals += memo.depthRefusals;
    const int level = ctx.level;
    for (int i = 0; i < memo.opCount; ++i) {
        const core::AnchorMemo::Op& op = memo.ops[i];
        ctx.level = level + op.level;
        if (op.kind == ParseContext::RuleOp::Refusal)
            ctx.Refuse();
        else if (op.kind == ParseContext::RuleOp::Outer)
            ctx.SetOuterRuleNumber(op.rule, op.detail);
        else
            ctx.SetRuleNumber(op.rule, op.detail);
    }
    ctx.level = level;
    if (ctx.GetGrammar() != core::Grammar::Seed) {
        // Its refusals may have been made inside a part whose refusal stays inside.
        ctx.refused = memo.endRefused;
        ctx.extendedBudget = memo.endExtendedBudget;
    }
}

// Records the effects of one anchor reading on the context, for as long as it lives.
class AnchorRecording {
public:
    explicit AnchorRecording(ParseContext& ctx)
        : m_ctx(ctx),
          m_parses(ctx.anchorParses),
          m_budgetRefusals(ctx.anchorRefusals),
          m_depth(ctx.depth),
          m_depthPeak(ctx.depthPeak),
          m_depthRefusals(ctx.depthRefusals),
          m_level(ctx.level),
          m_journal(ctx.journalSize),
          m_extendedBudget(ctx.extendedBudget),
          m_refused(ctx.refused) {
        ctx.depthPeak = ctx.depth;
        ++ctx.recording;
    }
    ~AnchorRecording() {
        m_ctx.depthPeak = std::max(m_ctx.depthPeak, m_depthPeak);
        if (--m_ctx.recording == 0)
            m_ctx.journalSize = 0;
    }
    AnchorRecording(const AnchorRecording&) = delete;
    AnchorRecording& operator=(const AnchorRecording&) = delete;

    // Keeps what the reading did; nothing when it made more rules than a memo holds.
    void Keep(core::AnchorMemo& memo) const {
        const std::uint32_t ops = m_ctx.journalSize - m_journal;
        if (ops > core::AnchorMemo::kOps || m_ctx.journalSize > ParseContext::kJournal)
            return;
        memo.context = &m_ctx;
        memo.startParses = m_parses;
        memo.parses = m_ctx.anchorParses - m_parses;
        memo.budgetRefusals = m_ctx.anchorRefusals - m_budgetRefusals;
        memo.startDepth = m_depth;
        memo.depthPeak = m_ctx.depthPeak - m_depth;
        memo.depthRefusals = m_ctx.depthRefusals - m_depthRefusals;
        memo.startExtendedBudget = m_extendedBudget;
        memo.endExtendedBudget = m_ctx.extendedBudget;
        memo.startRefused = m_refused;
        memo.endRefused = m_ctx.refused;
        memo.opCount = static_cast<int>(ops);
        for (std::uint32_t i = 0; i < ops; ++i) {
            const ParseContext::RuleOp& op = m_ctx.journal[m_journal + i];
            memo.ops[i] = {op.kind, op.rule, op.detail, op.level - m_level};
        }
    }

private:
    ParseContext& m_ctx;
    int m_parses;
    int m_budgetRefusals;
    int m_depth;
    int m_depthPeak;
    int m_depthRefusals;
    int m_level;
    std::uint32_t m_journal;
    int m_extendedBudget;
    bool m_refused;
};

// Reads the anchor of an anchored phrase as a whole phrase of the date or the time grammar.
// out is written when the anchor is read; callers use it only then.
// Inlined into each family: a phrase nested a hundred levels deep returns through every frame
// of every level, and past the processor's return prediction each frame costs a misprediction.
[[gnu::always_inline]] inline bool ParseAnchor(ParseContext& ctx, const Phrase& anchor,
                                               COleDateTime& out) {
    if (ctx.anchorDepth == 0)
        ctx.anchorParses = 0;  // a new outermost anchor
    if (ctx.anchorParses >= kMaxAnchorParses) {
        ++ctx.anchorRefusals;
        return false;
    }
    ++ctx.anchorParses;
    const AnchorLevel level(ctx.anchorDepth);
    const int memo = MemoIndexOf(anchor);
    if (memo < 0)
        return core::ParseSubPhrase(ctx, anchor, ParseMode::Both, out);
    const core::PhraseShared& shared = *anchor.Shared();
    if (shared.anchorMemos && Replays(shared.anchorMemos[static_cast<std::size_t>(memo)], ctx)) {
        Replay(shared.anchorMemos[static_cast<std::size_t>(memo)], ctx);
        return false;
    }
    const AnchorRecording recording(ctx);
    if (core::ParseSubPhrase(ctx, anchor, ParseMode::Both, out))
        return true;
    recording.Keep(MemoAt(shared, memo));
    return false;
}

// An anchor in front of the operator. It ends before the phrase does, so it is cut into tokens
// of its own, which take kilobytes of stack: out of line, they are not on the stack of every
// level of a phrase that nests to the right.
[[gnu::noinline]] bool ParseLeftAnchor(ParseContext& ctx, std::string_view left,
                                       COleDateTime& out) {
    const PhraseTokens leftPhrase(left);
    return ParseAnchor(ctx, leftPhrase.View(), out);
}

}  // namespace

bool grammar::ParseCountedAnchorOffset(ParseContext& ctx, const Phrase& phrase, COleDateTime& out) {
    const std::string_view text = phrase.Text();
    if (!phrase.FirstWordIsNumeric())
        return false;
    // The count word: the first word, in front of a blank that is there.
    const BlankSplit first = AtFirstBlank(text);
    const std::int64_t n = TextToInt(first.before);
    const std::string_view rest = TrimWhiteSpace(first.after);

    for (const Keyword& k : kKeywords) {
        if (!StartsWithNoCase(rest, k.prefix))
            continue;
        // The anchor runs to the end of the phrase: its tokens are the phrase's own.
        const std::string_view anchorText = rest.substr(std::min(k.prefix.size(), rest.size()));
        COleDateTime anchor;
        if (!ParseAnchor(ctx, phrase.Tail(anchorText), anchor))
            return false;
        out = k.step == Step::Days ? ShiftDays(anchor, k.sign * k.factor * n)
                                   : (k.sign > 0 ? AddMonths(k.factor * n, anchor)
                                                 : SubtractMonths(k.factor * n, anchor));
        ctx.SetOuterRule(Rule::AnchoredOffset);
        return true;
    }
    return false;
}

bool grammar::ParseAnchorArithmetic(ParseContext& ctx, const Phrase& phrase, COleDateTime& out) {
    const std::string_view text = phrase.Text();
    const Operator* op = nullptr;
    std::size_t at = std::string_view::npos;
    const core::PhraseShared* shared = phrase.Shared();
    if (shared && shared->count > kSearchedTokens && phrase.Size() > 0 && IsTail(phrase)) {
        op = FindOperatorByTokens(phrase, at);
    } else {
        // Operators with a sign can occur only when the sign does.
        const bool plus = text.find('+') != std::string_view::npos;
        const bool minus = text.find('-') != std::string_view::npos;
        for (const Operator& o : kOperators) {
            if (o.symbol && !(o.sign > 0 ? plus : minus))
                continue;
            at = text.find(o.text);
            if (at != std::string_view::npos) {
                op = &o;
                break;
            }
        }
    }
    if (!op)
        return false;
    const std::string_view left = text.substr(0, at);
    const std::string_view right = text.substr(at + op->text.size());

    // The number may stand on either side, bare or with DAYS or WEEKS; the side does not change
    // the direction.
    std::int64_t days = 0;
    bool anchorOnLeft = false;
    if (IsNumericText(left)) {
        days = TextToInt(left);
    } else if (IsNumericText(right)) {
        days = TextToInt(right);
        anchorOnLeft = true;
    } else if (CountedDays(left, days)) {
    } else if (CountedDays(right, days)) {
        anchorOnLeft = true;
    } else {
        return false;
    }

    COleDateTime anchor;
    const bool parsed = anchorOnLeft ? ParseLeftAnchor(ctx, left, anchor)
                                     : ParseAnchor(ctx, phrase.Tail(right), anchor);
    if (!parsed)
        return false;
    out = ShiftDays(anchor, op->sign * days);
    ctx.SetOuterRule(Rule::AnchorArithmetic);
    return true;
}

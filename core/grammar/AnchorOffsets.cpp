// Offsets from an anchor phrase: counted keywords ("3 days after christmas", "6 months before
// 4th thursday in november") and plus/minus arithmetic ("christmas + 3", "today - 2 weeks").
// The anchor is any phrase that the date or the time grammar reads, another anchored phrase
// included.

#include <cstddef>
#include <cstdint>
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

// Reads the anchor of an anchored phrase as a whole phrase of the date or the time grammar.
bool ParseAnchor(ParseContext& ctx, const Phrase& anchor, COleDateTime& out) {
    if (ctx.anchorDepth == 0)
        ctx.anchorParses = 0;  // a new outermost anchor
    if (ctx.anchorParses >= kMaxAnchorParses)
        return false;
    ++ctx.anchorParses;
    const AnchorLevel level(ctx.anchorDepth);
    return core::ParseSubPhrase(ctx, anchor, ParseMode::Both, out);
}

}  // namespace

bool grammar::ParseCountedAnchorOffset(ParseContext& ctx, const Phrase& phrase, COleDateTime& out) {
    const std::string_view text = phrase.Text();
    if (!FirstWordIsNumeric(text))
        return false;
    const std::int64_t n = CountWord(text);
    const std::string_view rest = TrimWhiteSpace(AtFirstBlank(text).after);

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
    bool parsed = false;
    if (anchorOnLeft) {
        // The left side ends before the phrase does: it is cut into tokens of its own.
        const PhraseTokens leftPhrase(left);
        parsed = ParseAnchor(ctx, leftPhrase.View(), anchor);
    } else {
        parsed = ParseAnchor(ctx, phrase.Tail(right), anchor);
    }
    if (!parsed)
        return false;
    out = ShiftDays(anchor, op->sign * days);
    ctx.SetOuterRule(Rule::AnchorArithmetic);
    return true;
}

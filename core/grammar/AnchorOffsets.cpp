// Offsets from an anchor phrase: counted keywords ("3 days after christmas", "6 months before
// 4th thursday in november") and plus/minus arithmetic ("christmas + 3", "today - 2 weeks").
// The anchor is any phrase that the date or the time grammar reads, another anchored phrase
// included.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/NaturalDateTime.h"
#include "core/extended/ExtendedParser.h"
#include "core/grammar/CalendarDay.h"
#include "core/grammar/PhraseText.h"

using namespace vantrell;
using vantrell::grammar::ShiftDays;

namespace {

// Anchor parses one top-level phrase may run. At every level of nesting both anchored families
// may try an anchor, so the work of a machine-made text could double with each level; the
// budget caps it at about a hundred short parses. It is as deep as the deepest chain that fits
// the longest canonical text ("1+1+...+now" nests once per two characters), so no phrase that
// nests without branching is turned down.
constexpr int kMaxAnchorParses = (CNaturalDateTime::kLongestPhrase + 1) / 2;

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
    if (!phrase::FirstWordIsNumeric(side))
        return false;
    const phrase::Split split = phrase::AtFirstBlank(side);
    if (phrase::EqualNoCase(split.after, "DAYS")) {
        days = phrase::TextToInt(split.before);
        return true;
    }
    if (phrase::EqualNoCase(split.after, "WEEKS")) {
        days = 7 * static_cast<std::int64_t>(phrase::TextToInt(split.before));
        return true;
    }
    return false;
}

}  // namespace

BOOL CNaturalDateTime::ParseAnchor(LPCTSTR lpszText, COleDateTime& out) {
    if (m_nAnchorDepth == 0)
        m_nAnchorParses = 0;  // a new top-level phrase
    if (m_nAnchorParses >= kMaxAnchorParses)
        return FALSE;
    ++m_nAnchorParses;
    const AnchorLevel level(m_nAnchorDepth);
    // An anchor is read with the grammar of the whole parse.
    if (m_pExtended != nullptr)
        return m_pExtended->ParseAnchor(lpszText ? lpszText : "", out).Parsed() ? TRUE : FALSE;
    return ParseDateOrTime(lpszText, out);
}

BOOL CNaturalDateTime::ParseCountedAnchorOffset(const CString& strText, const COleDateTime&,
                                                COleDateTime& out) {
    const std::string_view text = strText.View();
    if (!phrase::FirstWordIsNumeric(text))
        return FALSE;
    const std::int64_t n = phrase::CountWord(text);
    const std::string_view rest = phrase::Trim(phrase::AtFirstBlank(text).after);

    for (const Keyword& k : kKeywords) {
        if (!phrase::StartsWith(rest, k.prefix))
            continue;
        // The anchor runs to the end of the working text, so it can be read in place.
        const std::size_t at = static_cast<std::size_t>(rest.data() - text.data()) +
                               (k.prefix.size() < rest.size() ? k.prefix.size() : rest.size());
        COleDateTime anchor;
        if (!ParseAnchor(strText.GetString() + at, anchor))
            return FALSE;
        out = k.step == Step::Days ? ShiftDays(anchor, k.sign * k.factor * n)
                                   : (k.sign > 0 ? AddMonths(k.factor * n, anchor)
                                                 : SubtractMonths(k.factor * n, anchor));
        return TRUE;
    }
    return FALSE;
}

BOOL CNaturalDateTime::ParseAnchorArithmetic(const CString& strText, const COleDateTime&,
                                             COleDateTime& out) {
    const std::string_view text = strText.View();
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
        return FALSE;
    const std::string_view left = text.substr(0, at);
    const std::size_t rightAt = at + op->text.size();
    const std::string_view right = text.substr(rightAt);

    // The number may stand on either side, bare or with DAYS or WEEKS; the side does not change
    // the direction.
    std::int64_t days = 0;
    bool anchorOnLeft = false;
    if (phrase::IsNumeric(left)) {
        days = phrase::TextToInt(left);
    } else if (phrase::IsNumeric(right)) {
        days = phrase::TextToInt(right);
        anchorOnLeft = true;
    } else if (CountedDays(left, days)) {
    } else if (CountedDays(right, days)) {
        anchorOnLeft = true;
    } else {
        return FALSE;
    }

    COleDateTime anchor;
    // The right side ends with the working text and is read in place; the left one is copied.
    const BOOL parsed = anchorOnLeft ? ParseAnchor(CString(left), anchor)
                                     : ParseAnchor(strText.GetString() + rightAt, anchor);
    if (!parsed)
        return FALSE;
    out = ShiftDays(anchor, op->sign * days);
    return TRUE;
}

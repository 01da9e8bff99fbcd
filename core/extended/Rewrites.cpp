// The rewriting rules: each turns a text into the phrase it means ("in a week" -> "in 1 weeks",
// "quarter to 3" -> "15 till 3"), which the whole grammar then reads. Every rewrite leaves its
// own output unchanged, so reading a rewritten text again rewrites nothing more.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "core/Phrase.h"
#include "core/extended/ExtendedParser.h"
#include "core/extended/ExtendedRules.h"
#include "core/extended/Words.h"
#include "core/grammar/DateFamilies.h"
#include "platform/datetime/CivilDays.h"
#include "platform/text/AsciiText.h"

namespace vantrell::extended {

namespace {

// A view of the word itself, not of a replacement of it.
bool IsTheWord(std::string_view word, std::string_view was) {
    return word.data() == was.data() && word.size() == was.size();
}

// Writes a rewritten text a part at a time, a blank between each two, into the rewrite's
// buffer, which the texts of a parse reuse; and takes its words down as it goes (Words::Open ..
// Close), so that the text is not cut again.
class Writer {
public:
    Writer(Rewritten& out, const Words& before)
        : m_text(out.text), m_words(out.words), m_before(before) {
        m_text.clear();
        m_words.Open();
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    ~Writer() {
        Flush();
        m_words.Close(m_text.view());
    }

    // Words [from, to) of the text before.
    void Take(std::size_t from, std::size_t to) {
        if (from >= to)
            return;
        Flush();
        Write(from, to);
    }
    // New text, of one word or several.
    void Add(std::string_view part) {
        if (part.empty())
            return;
        Flush();
        const std::size_t at = Part();
        m_text.append(part);
        m_words.CutWritten(m_text.view(), at);
    }
    // Word i of the text before, or what replaces it (a view into that text's word itself
    // is the word). The words given in turn and kept are written as one span where the text
    // before has them one blank apart (the span then reads as the words joined by blanks).
    void Word(std::size_t i, std::string_view word) {
        if (!IsTheWord(word, m_before[i])) {
            Add(word);
            return;
        }
        if (m_keptTo == i && m_keptFrom < m_keptTo && OneBlankApart()) {
            m_keptTo = i + 1;
            return;
        }
        Flush();
        m_keptFrom = i;
        m_keptTo = i + 1;
    }
    // Words [from, to) of the text before, kept: as Word(i, the word) for each of them.
    void Keep(std::size_t from, std::size_t to) {
        if (from >= to)
            return;
        if (!OneBlankApart()) {
            for (std::size_t i = from; i < to; ++i)
                Word(i, m_before[i]);
            return;
        }
        if (m_keptTo != from || m_keptFrom >= m_keptTo) {
            Flush();
            m_keptFrom = from;
        }
        m_keptTo = to;
    }

private:
    // Writes the words kept and not yet written.
    void Flush() {
        if (m_keptFrom >= m_keptTo)
            return;
        Write(m_keptFrom, m_keptTo);
        m_keptFrom = m_keptTo = 0;
    }

    // Writes words [from, to) of the text before, from < to, with none kept before them.
    void Write(std::size_t from, std::size_t to) {
        const std::size_t at = Part();
        m_text.append(m_before.Span(from, to));
        m_words.Take(m_before, from, to, at);
    }

    // Whether the words of the text before lie one blank apart (found out once).
    bool OneBlankApart() {
        if (m_oneBlank < 0) {
            m_oneBlank = 1;
            for (std::size_t i = 1; i < m_before.size() && m_oneBlank == 1; ++i) {
                if (m_before[i].data() != m_before[i - 1].data() + m_before[i - 1].size() + 1)
                    m_oneBlank = 0;
            }
        }
        return m_oneBlank == 1;
    }

    // Where the next part begins, after the blank in front of it.
    std::size_t Part() {
        if (!m_text.empty())
            m_text.AppendBlank();
        return m_text.size();
    }

    RewrittenText& m_text;
    Words& m_words;
    const Words& m_before;
    std::size_t m_keptFrom = 0;  // the words kept by Word and not yet written
    std::size_t m_keptTo = 0;
    int m_oneBlank = -1;  // not found out yet
};

// The words with [from, to) replaced by `with` (nothing when it is empty).
void ReplaceInto(Writer& out, const Words& w, std::size_t from, std::size_t to,
                 std::string_view with) {
    out.Take(0, from);
    out.Add(with);
    out.Take(to, w.size());
}

void Replace(Rewritten& out, const Words& w, std::size_t from, std::size_t to,
             std::string_view with) {
    Writer writer(out, w);
    ReplaceInto(writer, w, from, to, with);
}

// Replace into a string of its own, whose words no rule reads: the same text, without the
// words taken down.
void Replace(std::string& out, const Words& w, std::size_t from, std::size_t to,
             std::string_view with) {
    out.clear();
    for (const std::string_view part : {w.Span(0, from), with, w.Span(to, w.size())}) {
        if (part.empty())
            continue;
        if (!out.empty())
            out += ' ';
        out += part;
    }
}

// Rebuilds the text word by word; `map` returns the replacement of a word, or the word itself.
template <typename Map>
bool MapWords(const Words& w, Rewritten& out, Map map) {
    // The first word that changes: a text with none is left unwritten.
    std::size_t i = 0;
    std::string_view word;
    while (i < w.size() && IsTheWord(word = map(i, w[i]), w[i]))
        ++i;
    if (i == w.size())
        return false;
    Writer writer(out, w);
    writer.Keep(0, i);
    writer.Add(word);
    std::size_t kept = i + 1;  // the words from here to i are kept
    for (++i; i < w.size(); ++i) {
        word = map(i, w[i]);
        if (IsTheWord(word, w[i]))
            continue;
        writer.Keep(kept, i);
        writer.Add(word);
        kept = i + 1;
    }
    writer.Keep(kept, w.size());
    return true;
}

// A count written in digits, in place: no string is made for it.
class Digits {
public:
    // The decimal digits of a value >= 0.
    std::string_view Of(int value) {
        char* end = m_text + sizeof m_text;
        char* at = end;
        do {
            *--at = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value > 0);
        return std::string_view(at, static_cast<std::size_t>(end - at));
    }

private:
    char m_text[10];
};

// The second test demands at least one digit, so a word of signs or points alone never passes as a
// count.
bool IsNumberWord(std::string_view word) {
    return IsNumericText(word) && word.find_first_of("0123456789") != std::string_view::npos;
}

// OCLOCK, O'CLOCK or O CLOCK opens at word i.
bool IsOClockAt(const Words& w, std::size_t i) {
    return w.IsKind(i, kind::kOClock) ||
           (w.IsKind(i, kind::kLetterO) && w.IsKind(i + 1, kind::kClock));
}

bool HoldsOClock(const Words& w) {
    for (std::size_t i = 0; i < w.size(); ++i) {
        if (IsOClockAt(w, i))
            return true;
    }
    return false;
}

}  // namespace

// ---- Counts --------------------------------------------------------------------------------

struct SpelledCount {
    int value;
    // How many words the count takes up, 1 or 2; callers add it to their index to reach the word
    // after the count.
    std::size_t words;
};

// A count written in words at word i: A or AN directly before a unit counts 1, ONE to
// FIFTY-NINE their value ("TWENTY-ONE" and "TWENTY ONE" alike).
std::optional<SpelledCount> SpelledCountAt(const Words& w, std::size_t i) {
    if (i >= w.size() || !w.Tells(i, feature::kSpelled))
        return std::nullopt;
    if (w.IsKind(i, kind::kArticle) && w.IsKind(i + 1, kind::kUnit))
        return SpelledCount{1, 1};
    // One look at the word: a tens word spells a multiple of ten, which no compound does.
    const int n = w.SpelledValue(i);
    if (n == 0)
        return std::nullopt;
    if (n >= 20 && n % 10 == 0 && i + 1 < w.size()) {
        if (const int unit = w.SpelledValue(i + 1); unit >= 1 && unit <= 9)
            return SpelledCount{n + unit, 2};
    }
    if (n <= 59)
        return SpelledCount{n, 1};
    return std::nullopt;
}

namespace {

// One leading sign is skipped, so "-3" and "+3" count as digits while a lone "+" does not.
bool StartsWithDigit(std::string_view word) {
    if (!word.empty() && (word[0] == '-' || word[0] == '+'))
        word.remove_prefix(1);
    return !word.empty() && word[0] >= '0' && word[0] <= '9';
}

}  // namespace

namespace {

// Past the unit of a count opening at word i ("3 DAYS", "A WEEK", "TWENTY ONE DAYS"), else 0.
std::size_t CountedUnitEnd(const Words& w, std::size_t i) {
    std::size_t unit = 0;
    if (IsNumberWord(w[i]))
        unit = i + 1;
    else if (const auto count = SpelledCountAt(w, i))
        unit = i + count->words;
    return unit > i && w.IsKind(unit, kind::kUnit) ? unit + 1 : 0;
}

// Counted units joined by AND or OR ("in a week and a day", "in 1 month or 1 week"), or one
// after the other ("15 hours 29 min ago"), are no phrase of the exact grammar, whose trailing
// units and offsets read "in 1 weeks and 1 days" and "1 hours 10 minutes ago" as their first
// count of their last unit: a count or a unit written into such a text would take that reading.
bool JoinsCountedUnits(const Words& w) {
    // The joining words first: most texts have none, and a count is a look-up.
    for (std::size_t join = 1; join + 1 < w.size(); ++join) {
        if (!w.IsKind(join, kind::kJoin) || CountedUnitEnd(w, join + 1) == 0)
            continue;
        for (std::size_t i = 0; i < join; ++i) {
            if (CountedUnitEnd(w, i) == join)
                return true;
        }
    }
    // One after the other: a counted unit opening where another ends. The counts first, as
    // for the joining words: few words are one.
    for (std::size_t next = 2; next + 1 < w.size(); ++next) {
        if ((!IsNumberWord(w[next]) && !w.MayTell(next, feature::kSpelled)) ||
            CountedUnitEnd(w, next) == 0) {
            continue;
        }
        for (std::size_t i = 0; i + 1 < next; ++i) {
            if (CountedUnitEnd(w, i) == next)
                return true;
        }
    }
    return false;
}

}  // namespace

CountException FindCountException(const core::Phrase& phrase, core::Rule seedRule) {
    const std::string_view text = phrase.Text();
    // A count in digits, the common case, needs no look at the words.
    if (!MayCountInWords(text, seedRule))
        return {};
    std::size_t at = seedRule == core::Rule::TrailingUnit && text.substr(0, 3) == "IN " ? 1 : 0;
    Words w;
    w.CutTokens(phrase);
    if (!w.complete())
        return {};
    // Leading fillers hide the count from the exact grammar ("around 3 days from now" counts
    // AROUND as 0): read past them.
    std::size_t fillers = 0;
    while (at + fillers + 1 < w.size() && w.IsKind(at + fillers, kind::kLeadingFiller))
        ++fillers;
    if (at + fillers + 1 >= w.size())
        return {};
    if (StartsWithDigit(w[at + fillers])) {
        if (fillers == 0)
            return {};
        CountException exception;
        exception.applies = true;
        Replace(exception.rewritten, w, at, at + fillers, "");
        return exception;
    }
    at += fillers;

    CountException exception;
    exception.applies = true;
    // "a week and 2 days from now": the count written in would be read as the exact grammar
    // reads two joined units, its first count of its last unit.
    if (JoinsCountedUnits(w))
        return exception;
    const auto count = SpelledCountAt(w, at);
    if (!count)
        return exception;
    const std::size_t next = at + count->words;
    if (!w.IsKind(next, kind::kUnit) && !IsOClockAt(w, next))
        return exception;
    Replace(exception.rewritten, w, at, next, std::to_string(count->value));
    return exception;
}

namespace {

// The count at word i that the count rule writes in digits: before a unit or an o'clock, or as
// the minutes or the hour of a time offset.
std::optional<SpelledCount> CountInDigitsAt(const Words& w, std::size_t i) {
    // SpelledCountAt's first look, without the call.
    if (!w.Tells(i, feature::kSpelled))
        return std::nullopt;
    const auto count = SpelledCountAt(w, i);
    if (!count)
        return std::nullopt;
    const std::size_t next = i + count->words;
    const bool beforeUnit = w.IsKind(next, kind::kUnit) || IsOClockAt(w, next);
    // "ten to five": a count of minutes opening a time offset.
    const bool opensOffset = i == 0 && w.IsKind(next, kind::kOffset) && !HoldsOClock(w);
    // "half past five": the hour a time offset ends with.
    const bool endsOffset = next == w.size() && i > 0 && w.IsKind(i - 1, kind::kOffset) &&
                            count->words == 1 && count->value <= 12 && !w.IsKind(i, kind::kArticle);
    if (beforeUnit || opensOffset || endsOffset)
        return count;
    return std::nullopt;
}

// The first count from word i on that the count rule writes in digits, with i where it opens
// (the number of words when there is none).
std::optional<SpelledCount> NextCountInDigits(const Words& w, std::size_t& i) {
    for (; i < w.size(); ++i) {
        if (const auto count = CountInDigitsAt(w, i))
            return count;
    }
    return std::nullopt;
}

}  // namespace

bool RewriteCountWord(const Parser&, const Words& w, Rewritten& out) {
    std::size_t i = 0;
    auto count = NextCountInDigits(w, i);
    // A text with no count to write is left unwritten.
    if (!count || JoinsCountedUnits(w))
        return false;
    Writer writer(out, w);
    std::size_t kept = 0;  // the words from here to i are kept
    for (; count; count = NextCountInDigits(w, i)) {
        writer.Keep(kept, i);
        Digits digits;
        writer.Add(digits.Of(count->value));
        i += count->words;
        kept = i;
    }
    writer.Keep(kept, w.size());
    return true;
}

namespace {

// Where the unit of a count typed with no blank before it begins ("3DAYS", "-1WEEK", "5MINS"),
// else 0; a letter alone (M, H, D) is no unit.
std::size_t JoinedUnitAt(std::string_view word) {
    std::size_t i = !word.empty() && (word[0] == '-' || word[0] == '+') ? 1 : 0;
    const std::size_t digits = i;
    while (i < word.size() && word[i] >= '0' && word[i] <= '9')
        ++i;
    if (i == digits || word.size() - i < 2 || !IsUnitWord(word.substr(i)))
        return 0;
    return i;
}

}  // namespace

// "1week", "3days ago", "in 5mins", "now + 40minutes": a count and its unit typed as one word
// opening the text (or after IN, or after NOW and its sign), when no other count stands in it
// ("3years 2weeks" would be the exact grammar's reading of joined units, and one after other words
// the last unit of such units).
bool RewriteJoinedUnit(const Parser&, const Words& w, Rewritten& out) {
    const bool nowAndSign =
        w.Is(0, "NOW") && (w.Is(1, "+") || w.Is(1, "-") || w.Is(1, "PLUS") || w.Is(1, "MINUS"));
    const std::size_t joined = nowAndSign ? 2 : w.Is(0, "IN") ? 1 : 0;
    if (joined >= w.size() || !StartsWithDigit(w[joined]) || JoinedUnitAt(w[joined]) == 0)
        return false;
    for (std::size_t i = joined + 1; i < w.size(); ++i) {
        if (IsUnitWord(w[i]) || (StartsWithDigit(w[i]) && JoinedUnitAt(w[i]) != 0))
            return false;
    }
    const std::size_t unit = JoinedUnitAt(w[joined]);
    Writer writer(out, w);
    writer.Take(0, joined);
    writer.Add(w[joined].substr(0, unit));
    writer.Add(w[joined].substr(unit));
    writer.Take(joined + 1, w.size());
    return true;
}

bool RewriteHalfAnHour(const Parser&, const Words& w, Rewritten& out) {
    for (std::size_t i = 0; i < w.size(); ++i) {
        // Each form opens with A, HALF or HALF-HOUR.
        if (!w.IsKind(i, kind::kArticle) && !w.Tells(i, feature::kQuarterHalf))
            continue;
        std::size_t end = 0;
        if (w.Is(i, "HALF") && w.Is(i + 1, "AN") && w.Is(i + 2, "HOUR"))
            end = i + 3;
        else if (w.Is(i, "A") && w.Is(i + 1, "HALF") && w.Is(i + 2, "HOUR"))
            end = i + 3;
        else if (w.Is(i, "A") && w.Is(i + 1, "HALF-HOUR"))
            end = i + 2;
        else if (w.Is(i, "HALF") && w.Is(i + 1, "HOUR"))
            end = i + 2;
        else if (w.Is(i, "HALF-HOUR"))
            end = i + 1;
        if (end != 0) {
            Replace(out, w, i, end, "30 MINUTES");
            return true;
        }
    }
    return false;
}

bool RewriteUnitAbbreviation(const Parser&, const Words& w, Rewritten& out) {
    if (JoinsCountedUnits(w))
        return false;
    return MapWords(w, out, [&](std::size_t i, std::string_view word) -> std::string_view {
        // The feature also marks a count run into its unit ("3DAYS"), which no abbreviation is.
        if (w.Tells(i, feature::kUnitShort) && i > 0 && IsNumberWord(w[i - 1])) {
            if (const auto unit = UnitOfAbbreviation(word))
                return *unit;
        }
        return word;
    });
}

bool RewriteSingularUnit(const Parser&, const Words& w, Rewritten& out) {
    // A count other than 1 before a singular unit ("15 minute ago", "in 3 day") means the
    // plural as much; only as the count the text opens with, as the exact grammar's trailing
    // units would otherwise read the last count and unit of any text.
    // The words' features tell the count 1 and the singular units without a look at them.
    const auto counts = [&](std::size_t i) {
        if (i == 0)
            return false;
        if (w.MayTell(i - 1, feature::kOne) && IsCountOfOne(w[i - 1]))
            return true;
        const bool opens = i == 1 || (i == 2 && w[0] == "IN");
        return opens && w.MayTell(i, feature::kSingularUnit) && IsNumberWord(w[i - 1]);
    };
    bool any = false;
    for (std::size_t i = 1; i < w.size() && !any; ++i)
        any = counts(i) && PluralOfUnit(w[i]);
    if (!any || JoinsCountedUnits(w))
        return false;
    return MapWords(w, out, [&](std::size_t i, std::string_view word) -> std::string_view {
        if (counts(i)) {
            // "1 monday in may": the ordinal of an n-th weekday, no count.
            if ((w.Is(i + 1, "IN") || w.Is(i + 1, "OF")) && w.Tells(i, feature::kWeekdayName))
                return word;
            if (w.IsKind(i, kind::kSingularUnit))
                return *PluralOfUnit(word);
        }
        return word;
    });
}

namespace {

// N UNITS written as the count of a smaller unit they hold: "2 FORTNIGHTS" -> "4 WEEKS".
bool RewriteMultipleOfUnit(const Words& w, Rewritten& out, std::string_view units, int factor,
                           std::string_view into) {
    for (std::size_t i = 1; i < w.size(); ++i) {
        // The word itself: FORTNIGHTS and DECADES tell features of their own.
        if (w[i] != units)
            continue;
        const auto n = Number(w[i - 1]);
        if (!n || *n > 100000)
            return false;
        Replace(out, w, i - 1, i + 1, std::to_string(factor * *n) + ' ' + std::string(into));
        return true;
    }
    return false;
}

}  // namespace

bool RewriteFortnight(const Parser&, const Words& w, Rewritten& out) {
    return RewriteMultipleOfUnit(w, out, "FORTNIGHTS", 2, "WEEKS");
}

bool RewriteDecade(const Parser&, const Words& w, Rewritten& out) {
    return RewriteMultipleOfUnit(w, out, "DECADES", 10, "YEARS");
}

bool RewriteDayBeforeOrAfter(const Parser&, const Words& w, Rewritten& out) {
    // "day after christmas": one day from the anchor, as "1 days after christmas".
    if (w.size() < 3 || w[0] != "DAY" || (w[1] != "AFTER" && w[1] != "BEFORE"))
        return false;
    // "day after tomorrow" and "day before yesterday" are words of their own, also when a
    // time follows: "day after tomorrow at noon" is that day at noon in every mode.
    if (w[2] == "TOMORROW" || w[2] == "YESTERDAY")
        return false;
    Writer writer(out, w);
    writer.Add("1 DAYS");
    writer.Take(1, w.size());
    return true;
}

bool RewriteHence(const Parser&, const Words& w, Rewritten& out) {
    if (w.size() < 2 || w.back() != "HENCE")
        return false;
    Replace(out, w, w.size() - 1, w.size(), "FROM NOW");
    return true;
}

bool RewriteInHoursOrMinutes(const Parser&, const Words& w, Rewritten& out) {
    if (w.size() != 3 || !w.Tells(0, feature::kInWord) ||
        (!w.Tells(2, feature::kHours) && w[2] != "MINUTES") || !IsNumberWord(w[1])) {
        return false;
    }
    Writer writer(out, w);
    writer.Take(1, 3);
    writer.Add("FROM NOW");
    return true;
}

// "5 minutes", "an hour": a count of hours or minutes alone is that long from now, as the exact
// grammar's trailing units read "6 weeks" alone.
bool RewriteHoursOrMinutesAlone(const Parser&, const Words& w, Rewritten& out) {
    if (w.size() != 2 || !Number(w[0]) || (w[1] != "HOURS" && w[1] != "MINUTES"))
        return false;
    // "0600 hours" is a clock, and "1300 hours" may be one.
    if ((w[0][0] == '0' && w[0].size() > 1) || (w[1] == "HOURS" && w[0].size() > 3))
        return false;
    Writer writer(out, w);
    writer.Take(0, 2);
    writer.Add("FROM NOW");
    return true;
}

bool RewriteNowPlusOrMinus(const Parser&, const Words& w, Rewritten& out) {
    if (w.size() < 3 || w[0] != "NOW")
        return false;
    std::string_view count;
    std::string_view unit;
    int sign = 0;
    if (w.size() == 4 && (w[1] == "+" || w[1] == "PLUS" || w[1] == "-" || w[1] == "MINUS")) {
        sign = (w[1] == "+" || w[1] == "PLUS") ? 1 : -1;
        count = w[2];
        unit = w[3];
    } else if (w.size() == 3 && w[1].size() > 1 && (w[1][0] == '+' || w[1][0] == '-')) {
        sign = w[1][0] == '+' ? 1 : -1;
        count = w[1].substr(1);
        unit = w[2];
    } else {
        return false;
    }
    if (!Number(count))
        return false;
    // "now +1 hour": the sign keeps the singular-unit rule from seeing the count 1.
    if (count == "1") {
        if (const auto plural = PluralOfUnit(unit))
            unit = *plural;
    }
    constexpr std::string_view kUnits[] = {"MINUTES", "HOURS", "DAYS", "WEEKS", "MONTHS", "YEARS"};
    bool known = false;
    for (const std::string_view u : kUnits)
        known = known || unit == u;
    if (!known)
        return false;
    Writer writer(out, w);
    writer.Add(count);
    writer.Add(unit);
    writer.Add(sign > 0 ? "FROM NOW" : "AGO");
    return true;
}

// ---- Words ---------------------------------------------------------------------------------

namespace {

// A comma with a digit before it and three after, as in "1,000".
bool GroupsDigits(std::string_view word, std::size_t comma) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t end = comma + 1;
    while (end < word.size() && digit(word[end]))
        ++end;
    return comma > 0 && digit(word[comma - 1]) && end - comma - 1 == 3;
}

// A word of the filler rule's output: without commas, the at sign that opens the first word,
// the period that ends the last, and the apostrophe of a final S ("new year's eve",
// "presidents' day"); ST. reads ST. An at sign after the first word is AT ("tomorrow @ 3pm",
// "tomorrow @3pm"), as a date and a time take it.
std::string CleanWord(std::string_view typed, bool first, bool last) {
    std::string word(typed);
    if (first && word.size() > 1 && word[0] == '@')
        word.erase(0, 1);
    else if (!first && !word.empty() && word[0] == '@')
        word.replace(0, 1, word.size() > 1 ? "AT " : "AT");
    // A comma typed with no blank after it parts two words ("dec 25,2003", "tomorrow,noon"),
    // unless it groups the digits of a number ("1,000").
    for (std::size_t c = word.find(','); c != std::string::npos; c = word.find(',', c)) {
        if (c > 0 && c + 1 < word.size() && word[c + 1] != ',' && !GroupsDigits(word, c))
            word[c++] = ' ';
        else
            word.erase(c, 1);
    }
    if (last && !word.empty() && word.back() == '.')
        word.pop_back();  // "christmas." and "christmas ." alike
    if (word == "ST.")
        word = "ST";
    const std::size_t n = word.size();
    if (n >= 3 && word[n - 2] == '\'' && word[n - 1] == 'S')
        word.erase(n - 2, 1);
    else if (n >= 3 && word[n - 1] == '\'' && word[n - 2] == 'S')
        word.pop_back();
    return word;
}

// Whether CleanWord may change the word: only a comma, at sign, period or apostrophe does.
bool MayClean(std::string_view word) {
    for (const char c : word) {
        if (c == ',' || c == '@' || c == '.' || c == '\'')
            return true;
    }
    return false;
}

}  // namespace

bool RewriteFiller(const Parser& parser, const Words& w, Rewritten& out) {
    // The exact grammar's arithmetic cuts a numeric date at its hyphens ("12-25-2002." as
    // 12 - 25 - "2002."), and a number it reads as a clock time: inside an anchor, such a piece
    // is left unread, and the filler's reading of the whole text finds the date.
    if (parser.Context().anchorDepth > 0 && !w.empty() && StartsWithDigit(w[0]))
        return false;
    std::size_t first = 0;
    while (w.IsKind(first, kind::kLeadingFiller))
        ++first;
    {
        Writer writer(out, w);
        if (!w.HoldsMarks())
            writer.Keep(first, w.size());
        for (std::size_t i = first; w.HoldsMarks() && i < w.size(); ++i) {
            if (!MayClean(w[i])) {
                writer.Word(i, w[i]);
                continue;
            }
            const std::string cleaned = CleanWord(w[i], i == first, i + 1 == w.size());
            writer.Word(i, cleaned == w[i] ? w[i] : std::string_view(cleaned));
        }
    }  // the writer holds words back until it closes the text
    return parser.Context().anchorDepth == 0 || !IsNumberWord(out.text.view());
}

namespace {

// The years that two digits stand for, as the standard notation reads them ("12/25/06"):
// 2000 + YY below 30, else 1900 + YY.
constexpr auto kTwoDigitYears = [] {
    std::array<std::array<char, 4>, 100> years{};
    for (int yy = 0; yy < 100; ++yy) {
        const int year = yy < 30 ? 2000 + yy : 1900 + yy;
        for (int k = 3, rest = year; k >= 0; --k, rest /= 10)
            years[static_cast<std::size_t>(yy)][static_cast<std::size_t>(k)] =
                static_cast<char>('0' + rest % 10);
    }
    return years;
}();

}  // namespace

// "easter '06", "jan 10, '00": a year cut to two digits after an apostrophe, in full, after
// what it is the year of (alone, "2006" would be a clock number).
bool RewriteAbbreviatedYear(const Parser&, const Words& w, Rewritten& out) {
    return MapWords(w, out, [](std::size_t i, std::string_view word) -> std::string_view {
        if (i == 0 || word.size() != 3 || word[0] != '\'' || !Number(word.substr(1)))
            return word;
        const auto& year = kTwoDigitYears[static_cast<std::size_t>(*Number(word.substr(1)))];
        return std::string_view(year.data(), year.size());
    });
}

namespace {

// The month of a name or an abbreviation ("FEB", "SEPT", "FEBRUARY"), else 0.
int MonthOfWord(std::string_view word) {
    if (const int month = MonthOfName(word); month != 0)
        return month;
    const auto full = MonthOfAbbreviation(word);
    return full ? MonthOfName(*full) : 0;
}

bool IsDayDigits(std::string_view s) {
    return (s.size() == 1 || s.size() == 2) && Number(s) && *Number(s) >= 1;
}

bool IsYearDigits(std::string_view s) {
    return s.size() == 4 && Number(s);
}

// A date word with a month's name, its parts parted by hyphens or by slashes: "28-FEB-2010",
// "10/AUGUST/2012", "2006-JUN-16", "AUG-10-2012", "AUGUST/10", "9-APR"; as MONTH DAY [YEAR],
// the year of four digits or two ("10-AUG-12"). Empty when the word is no such date, or has no
// year and `needsYear`.
std::string MonthNameDate(std::string_view word, bool needsYear) {
    const std::size_t first = word.find_first_of("-/");
    if (first == std::string_view::npos)
        return {};
    const char mark = word[first];
    std::string_view parts[3];
    std::size_t count = 0;
    for (std::size_t from = 0; from <= word.size();) {
        const std::size_t at = std::min(word.find(mark, from), word.size());
        if (count == 3)
            return {};
        parts[count++] = word.substr(from, at - from);
        from = at + 1;
    }
    if (count < (needsYear ? 3u : 2u) ||
        word.find(mark == '-' ? '/' : '-') != std::string_view::npos)
        return {};
    std::string_view day = parts[0];
    std::string_view year = count == 3 ? parts[2] : std::string_view();
    int month = MonthOfWord(parts[1]);
    if (month == 0) {
        month = MonthOfWord(parts[0]);  // AUG-10-2012
        day = parts[1];
    } else if (count == 3 && IsYearDigits(parts[0])) {
        day = parts[2];  // 2006-JUN-16
        year = parts[0];
    }
    const bool yearOk = count == 2 || IsYearDigits(year) || (year.size() == 2 && Number(year));
    if (month == 0 || !IsDayDigits(day) || !yearOk)
        return {};
    std::string date(MonthName(month));
    date += ' ';
    date += day;
    if (count == 3) {
        date += ' ';
        date += year;
    }
    return date;
}

// "2006/08/25", "2006/8/25", "2015.05.25": the year first, as the standard notation's
// 2006-08-25.
std::string YearFirstDate(std::string_view word) {
    const char mark = word.size() > 4 ? word[4] : '\0';
    const std::size_t second = word.find(mark, 5);
    if (word.size() < 8 || (mark != '/' && mark != '.') || !IsYearDigits(word.substr(0, 4)) ||
        second == std::string_view::npos) {
        return {};
    }
    const std::string_view month = word.substr(5, second - 5);
    const std::string_view day = word.substr(second + 1);
    if (!IsDayDigits(month) || !IsDayDigits(day) || *Number(month) > 12)
        return {};
    // A day that does not exist, or a year before 100, is written as the standard notation
    // refuses it: with hyphens it would be arithmetic.
    const int year = *Number(word.substr(0, 4));
    if (year < 100 || static_cast<unsigned>(*Number(day)) >
                          LastDayOfMonth(year, static_cast<unsigned>(*Number(month)))) {
        std::string date(month);
        date += '/';
        date += day;
        date += '/';
        date += word.substr(0, 4);
        return date;
    }
    std::string date(word.substr(0, 4));
    date += month.size() == 1 ? "-0" : "-";
    date += month;
    date += day.size() == 1 ? "-0" : "-";
    date += day;
    return date;
}

}  // namespace

// A date with a month's name between hyphens or slashes, or with the year first between
// slashes or periods, as the shape the standard notation reads.
bool RewriteDateNotation(const Parser& parser, const Words& w, Rewritten& out) {
    // Inside an anchor a date without its year may be the piece the exact grammar's arithmetic
    // cut from a date at a hyphen: "10-AUG" of "10-AUG-12", which is no date less 12 days.
    const bool needsYear = parser.Context().anchorDepth > 0;
    for (std::size_t i = 0; i < w.size(); ++i) {
        // A word opening with a digit tells whether it may be such a date; one opening with a
        // letter is looked at as the first word only.
        if (i > 0 && (!StartsWithDigit(w[i]) || !w.MayTell(i, feature::kDigitWordTail)))
            continue;
        std::string date = MonthNameDate(w[i], needsYear);
        // First, as no anchor's arithmetic can take the hyphens of the date written for it.
        if (date.empty() && i == 0)
            date = YearFirstDate(w[i]);
        if (date.empty())
            continue;
        Replace(out, w, i, i + 1, date);
        return true;
    }
    return false;
}

bool RewriteWeekdayAbbreviation(const Parser&, const Words& w, Rewritten& out) {
    return MapWords(w, out, [](std::size_t, std::string_view word) -> std::string_view {
        if (const auto full = WeekdayOfAbbreviation(word))
            return *full;
        return word;
    });
}

bool RewriteMonthAbbreviation(const Parser&, const Words& w, Rewritten& out) {
    return MapWords(w, out, [](std::size_t, std::string_view word) -> std::string_view {
        if (const auto full = MonthOfAbbreviation(word))
            return *full;
        return word;
    });
}

bool RewriteThisComing(const Parser&, const Words& w, Rewritten& out) {
    if (w.size() < 3 || w[0] != "THIS" || (w[1] != "COMING" && w[1] != "UPCOMING"))
        return false;
    Replace(out, w, 0, 2, "NEXT");
    return true;
}

bool RewritePrevious(const Parser&, const Words& w, Rewritten& out) {
    return MapWords(w, out, [](std::size_t, std::string_view word) -> std::string_view {
        return word == "PREVIOUS" ? std::string_view("LAST") : word;
    });
}

// "final thursday in april", "final day of the month": FINAL as LAST, where LAST counts from
// the end of a month.
bool RewriteFinal(const Parser&, const Words& w, Rewritten& out) {
    for (std::size_t i = 0; i + 2 < w.size(); ++i) {
        if (w[i] != "FINAL")
            continue;
        const bool weekday = WeekdayOfName(w[i + 1]) != 0 && (w[i + 2] == "IN" || w[i + 2] == "OF");
        const bool day = w[i + 1] == "DAY" && w[i + 2] == "OF";
        if (!weekday && !day)
            return false;
        Replace(out, w, i, i + 1, "LAST");
        return true;
    }
    return false;
}

namespace {

struct SpelledDay {
    int day = 0;
    std::size_t words = 0;
};

// A day spelled as an ordinal at word i: "FIRST", "TWENTY-FIRST", "TWENTY FIRST".
SpelledDay SpelledDayAt(const Words& w, std::size_t i) {
    if (const auto n = SpelledOrdinal(w[i]))
        return {*n, 1};
    if (i + 1 < w.size()) {
        const auto tens = SpelledTens(w[i]);
        const auto unit = SpelledOrdinal(w[i + 1]);
        if (tens && unit && *unit <= 9 && *tens + *unit <= 31)
            return {*tens + *unit, 2};
    }
    return {};
}

std::string NumericOrdinalOf(int n) {
    const int last = n % 10;
    const bool teen = n % 100 >= 11 && n % 100 <= 13;
    const char* suffix = teen        ? "TH"
                         : last == 1 ? "ST"
                         : last == 2 ? "ND"
                         : last == 3 ? "RD"
                                     : "TH";
    return std::to_string(n) + suffix;
}

}  // namespace

// "october first", "the second of february", "thirty-first of december 1980": a day spelled as
// an ordinal next to its month, in digits. "first of march" alone is the month edge's, next
// year's once passed; with a year it is a day.
bool RewriteSpelledDay(const Parser&, const Words& w, Rewritten& out) {
    for (std::size_t at = 0; at < w.size(); ++at) {
        if (!w.MayTell(at, feature::kSpelledOrdinal))
            continue;
        // The ordinal closes its day: "TWENTY FIRST" opens at the tens word.
        const std::size_t i = at > 0 && SpelledTens(w[at - 1]) ? at - 1 : at;
        const SpelledDay spelled = SpelledDayAt(w, i);
        if (spelled.words == 0)
            continue;
        const std::size_t next = i + spelled.words;
        const bool afterMonth = i > 0 && MonthOfName(w[i - 1]) != 0;
        const bool beforeMonth =
            w.Is(next, "OF") && next + 1 < w.size() && MonthOfName(w[next + 1]) != 0;
        if (!afterMonth && !beforeMonth)
            continue;
        if (!afterMonth && spelled.day == 1 &&
            !(next + 2 < w.size() && Number(w[next + 2]) && w[next + 2].size() == 4))
            continue;
        Replace(out, w, i, next, NumericOrdinalOf(spelled.day));
        return true;
    }
    return false;
}

// "the 2nd of february in the year 1980": the year alone, after the date it closes.
bool RewriteInTheYear(const Parser&, const Words& w, Rewritten& out) {
    const std::size_t n = w.size();
    if (n < 5 || w[n - 4] != "IN" || w[n - 3] != "THE" || w[n - 2] != "YEAR" ||
        w[n - 1].size() != 4 || !Number(w[n - 1])) {
        return false;
    }
    Writer writer(out, w);
    writer.Take(0, n - 4);
    writer.Take(n - 1, n);
    return true;
}

bool RewriteThisPastMonthOrYear(const Parser&, const Words& w, Rewritten& out) {
    if (w.size() != 3 || w[0] != "THIS" || w[1] != "PAST" || (w[2] != "MONTH" && w[2] != "YEAR"))
        return false;
    Writer writer(out, w);
    writer.Add("LAST");
    writer.Take(2, 3);
    return true;
}

// EOM and EOY, as business writing has them: the end of this month or year. (EOD stays as
// typed: close of business or midnight?)
bool RewriteEdgeAbbreviation(const Parser&, const Words& w, Rewritten& out) {
    if (w.size() != 1 || (w[0] != "EOM" && w[0] != "EOY"))
        return false;
    Writer writer(out, w);
    writer.Add(w[0] == "EOM" ? "END OF THE MONTH" : "END OF THE YEAR");
    return true;
}

bool RewriteThisPeriod(const Parser&, const Words& w, Rewritten& out) {
    if (w.size() != 2 || w[0] != "THIS" || (w[1] != "WEEK" && w[1] != "MONTH" && w[1] != "YEAR"))
        return false;
    Writer writer(out, w);
    writer.Add("TODAY");
    return true;
}

bool RewriteOfAsIn(const Parser&, const Words& w, Rewritten& out) {
    constexpr std::string_view kForms[] = {
        "LAST",  "1ST", "1", "FIRST",  "2ND",   "2",   "SECOND", "3RD",   "3",
        "THIRD", "4TH", "4", "FOURTH", "FORTH", "5TH", "5",      "FIFTH",
    };
    if (w.size() < 4 || w[2] != "OF" || WeekdayOfName(w[1]) == 0)
        return false;
    bool form = false;
    for (const std::string_view f : kForms)
        form = form || w[0] == f;
    if (!form)
        return false;
    Replace(out, w, 2, 3, "IN");
    return true;
}

bool RewriteHolidayDay(const Parser& parser, const Words& w, Rewritten& out) {
    for (std::size_t j = 1; j < w.size(); ++j) {
        if (!w.Tells(j, feature::kDay))
            continue;
        // The name may follow a direction word and be followed by a year.
        std::size_t start = 0;
        if (w.Is(0, "THIS") && (w.Is(1, "NEXT") || w.Is(1, "LAST") || w.Is(1, "PAST")))
            start = 2;
        else if (w.Is(0, "NEXT") || w.Is(0, "LAST") || w.Is(0, "PAST"))
            start = 1;
        if (start >= j || (j + 1 < w.size() && !(j + 2 == w.size() && Number(w[j + 1]))))
            continue;
        COleDateTime probe;
        if (grammar::HolidayDate(probe, w.Span(start, j + 1), 2000, parser.Now()) ||
            !grammar::HolidayDate(probe, w.Span(start, j), 2000, parser.Now())) {
            continue;
        }
        Replace(out, w, j, j + 1, "");
        return true;
    }
    return false;
}

bool RewriteTimeWords(const Parser&, const Words& w, Rewritten& out) {
    for (std::size_t i = 0; i < w.size(); ++i) {
        if (w.Is(i, "RIGHT") && w.Is(i + 1, "NOW")) {
            Replace(out, w, i, i + 2, "NOW");
            return true;
        }
        if (w.Is(i, "MIDDAY") || w.Is(i, "MID-DAY")) {
            Replace(out, w, i, i + 1, "NOON");
            return true;
        }
        if (w.Is(i, "MID-NIGHT")) {
            Replace(out, w, i, i + 1, "MIDNIGHT");
            return true;
        }
        if (w.Is(i, "12") && (w.Is(i + 1, "NOON") || w.Is(i + 1, "MIDNIGHT"))) {
            Replace(out, w, i, i + 1, "");
            return true;
        }
    }
    return false;
}

// "6 in the morning" is 6 AM, "4 in the afternoon", "9 in the evening" and "11 at night" are
// P.M. (an hour 1 to 11, as after a part of the day), and "10 am in the morning" is 10 AM;
// "friday in the evening" is "friday evening". Alone, "in the morning" may be this one or
// tomorrow's, and stays as typed.
bool RewriteInThePartOfTheDay(const Parser&, const Words& w, Rewritten& out) {
    const std::size_t n = w.size();
    const std::string_view part = n > 0 ? w[n - 1] : std::string_view();
    const bool atNight = n >= 3 && part == "NIGHT" && w[n - 2] == "AT";
    if (!atNight && (n < 4 || w[n - 3] != "IN" || w[n - 2] != "THE" ||
                     (part != "MORNING" && part != "AFTERNOON" && part != "EVENING"))) {
        return false;
    }
    const std::size_t partWords = atNight ? 2 : 3;
    const std::size_t at = n - partWords - 1;
    const std::string_view before = w[at];
    // "10 am in the morning", "7pm in the evening": the time says it already, when its
    // designator agrees with the part of the day.
    if (EndsWithDesignator(before) &&
        (StartsWithDigit(before) || (at > 0 && StartsWithDigit(w[at - 1])))) {
        const bool am = before[before.find_last_of("AP")] == 'A';
        if (am != (part == "MORNING"))
            return false;
        Writer writer(out, w);
        writer.Take(0, at + 1);
        return true;
    }
    if (!StartsWithDigit(before)) {
        // "friday at night" is the date and time pair's own.
        if (atNight)
            return false;
        Writer writer(out, w);
        writer.Take(0, n - 3);
        writer.Take(n - 1, n);
        return true;
    }
    const std::string_view hour = before.substr(0, before.find(':'));
    const auto h = Number(hour);
    if (!h || *h < 1 || *h > 11 || hour.size() > 2)
        return false;
    if (hour.size() < before.size()) {
        const std::string_view minutes = before.substr(hour.size() + 1);
        if (minutes.size() != 2 || !Number(minutes) || minutes[0] > '5')
            return false;
    }
    Writer writer(out, w);
    writer.Take(0, n - partWords);
    writer.Add(part == "MORNING" ? "AM" : "PM");
    return true;
}

namespace {

// The word at `hour` closes the text, alone or with the designator it takes ("5 PM").
bool HourClosesText(const Words& w, std::size_t hour) {
    return hour + 1 == w.size() || (hour + 2 == w.size() && !StartsWithDigit(w[hour + 1]) &&
                                    EndsWithDesignator(w[hour + 1]));
}

}  // namespace

bool RewriteQuarterAndHalf(const Parser&, const Words& w, Rewritten& out) {
    // "quarter past five oclock": the exact grammar reads an o'clock before any offset, and
    // would take the minutes for the hour.
    if (HoldsOClock(w))
        return false;
    for (std::size_t i = 0; i + 1 < w.size(); ++i) {
        if (!w.Tells(i, feature::kQuarterHalf) || !w.IsKind(i + 1, kind::kOffset))
            continue;
        const bool quarter = w[i] == "QUARTER";
        if (!quarter && w[i] != "HALF")
            continue;
        // The hour closes the text. Words after it are no part of the time, and the exact
        // grammar would count the minutes of what follows: "half past 7 in 3 days" as 30 days,
        // "a quarter of an hour ago" as 15 hours ago. A date with the time is split by the
        // pair reader, which reads the time alone.
        if (!HourClosesText(w, i + 2))
            return false;
        const std::size_t from = (i > 0 && w[i - 1] == "A") ? i - 1 : i;
        // BEFORE reads as TILL only after a count of MINUTES, which a quarter is.
        const bool before = w[i + 1] == "BEFORE";
        Replace(out, w, from, i + 1,
                quarter ? (before ? "15 MINUTES" : "15") : (before ? "30 MINUTES" : "30"));
        return true;
    }
    return false;
}

bool RewriteToAsTill(const Parser&, const Words& w, Rewritten& out) {
    if (w.size() < 3 || !IsNumberWord(w[0]))
        return false;
    std::size_t at = 1;
    if (w[1] == "MINUTES")
        at = 2;
    // The hour closes the text, as for a quarter: with a date after it ("10 to 5 on friday")
    // the pair reader splits the text and reads the time alone.
    if (!HourClosesText(w, at + 1))
        return false;
    const bool to = w[at] == "TO" || w[at] == "OF";
    const bool before = w[at] == "BEFORE" && at == 2;
    if (!to && !before)
        return false;
    Replace(out, w, at, at + 1, "TILL");
    return true;
}

namespace {

bool AllDigits(std::string_view text) {
    if (text.empty())
        return false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// "7", "11:30" with an hour of 1 to 12: the clock a designator can follow.
bool IsTwelveHourClock(std::string_view clock) {
    const std::size_t colon = clock.find(':');
    const std::string_view hour = clock.substr(0, colon);
    if (hour.size() > 2 || !AllDigits(hour))
        return false;
    const int h = *Number(hour);
    if (h < 1 || h > 12)
        return false;
    if (colon == std::string_view::npos)
        return true;
    const std::string_view minutes = clock.substr(colon + 1);
    return minutes.size() == 2 && AllDigits(minutes) && minutes[0] <= '5';
}

// "730", "0600": three or four digits read as HMM or HHMM, the hour from `firstHour` to
// `lastHour`; "7:30" or "07:30" written out, empty when they are no such clock.
std::string ClockOfDigits(std::string_view digits, int firstHour, int lastHour) {
    if ((digits.size() != 3 && digits.size() != 4) || !AllDigits(digits))
        return {};
    const std::string_view hour = digits.substr(0, digits.size() - 2);
    const std::string_view minutes = digits.substr(digits.size() - 2);
    if (*Number(hour) < firstHour || *Number(hour) > lastHour || minutes[0] > '5')
        return {};
    std::string clock(hour);
    clock += ':';
    clock += minutes;
    return clock;
}

// "06:00", "13:30": a 24-hour clock with a two-digit hour.
bool IsTwentyFourHourClock(std::string_view clock) {
    return clock.size() == 5 && clock[2] == ':' && AllDigits(clock.substr(0, 2)) &&
           AllDigits(clock.substr(3)) && *Number(clock.substr(0, 2)) <= 23 && clock[3] <= '5';
}

// The designator a word ends with, and where it begins; empty when there is none.
std::string_view DesignatorOf(std::string_view word) {
    for (const std::string_view d : {"A.M.", "P.M.", "AM", "PM"}) {
        if (word.size() > d.size() && word.substr(word.size() - d.size()) == d)
            return word.substr(word.size() - d.size());
    }
    return {};
}

// What word i and the words after it stand for as a standard clock, and how many words that
// takes; 0 words when they are no shorthand.
struct Clock {
    std::string text;
    std::size_t words = 0;
};

Clock ClockShorthandAt(const Words& w, std::size_t i) {
    const std::string_view word = w[i];
    const char last = word.back();
    const std::string_view body = word.substr(0, word.size() - 1);
    Clock clock;
    // "11p", "6:30a": the letter of the designator alone.
    if ((last == 'A' || last == 'P') && IsTwelveHourClock(body)) {
        clock.text = std::string(body) + (last == 'A' ? " AM" : " PM");
        clock.words = 1;
        return clock;
    }
    // "0600h", "13:00h": a 24-hour clock of four digits marked as one.
    if (last == 'H') {
        if (IsTwentyFourHourClock(body))
            clock.text = std::string(body);
        else if (body.size() == 4)  // "100h" may count hours
            clock.text = ClockOfDigits(body, 0, 23);
        clock.words = clock.text.empty() ? 0 : 1;
        return clock;
    }
    // "730am", "0730 pm": the hour and minutes run together before a designator.
    const std::string_view designator = DesignatorOf(word);
    const bool designatorNext =
        w.Is(i + 1, "AM") || w.Is(i + 1, "PM") || w.Is(i + 1, "A.M.") || w.Is(i + 1, "P.M.");
    if (!designator.empty() || designatorNext) {
        const std::string_view digits = word.substr(0, word.size() - designator.size());
        clock.text = ClockOfDigits(digits, 1, 12);
        if (!clock.text.empty() && !designator.empty()) {
            clock.text += ' ';
            clock.text += designator;
        }
        clock.words = clock.text.empty() ? 0 : 1;
        return clock;
    }
    // "0600 hours", "06:00 hours": the military way, with its leading zero or colon; "1300
    // hours" may be a count of hours and stays as typed.
    if (w.Is(i + 1, "HOURS")) {
        if (IsTwentyFourHourClock(word))
            clock.text = std::string(word);
        else if (word[0] == '0')
            clock.text = ClockOfDigits(word, 0, 9);
        clock.words = clock.text.empty() ? 0 : 2;
    }
    return clock;
}

}  // namespace

bool RewriteClockShorthand(const Parser&, const Words& w, Rewritten& out) {
    for (std::size_t i = 0; i < w.size(); ++i) {
        if (!StartsWithDigit(w[i]) || w[i][0] == '-' || w[i][0] == '+')
            continue;
        // Digits alone may be a clock written short before a designator or HOURS, as their
        // features tell ("730", "0600").
        if (!w.MayTell(i, feature::kDigitWordTail))
            continue;
        const Clock clock = ClockShorthandAt(w, i);
        if (clock.words == 0)
            continue;
        Replace(out, w, i, i + clock.words, clock.text);
        return true;
    }
    return false;
}

bool RewriteLaterOrEarlier(const Parser&, const Words& w, Rewritten& out) {
    // "2 days later" counts from the present as "2 days from now"; "2 days earlier" as "2 days
    // ago". Only a count and its unit: "later" after any other phrase says when nothing.
    if (w.size() != 3 || !IsNumberWord(w[0]) || !IsUnitWord(w[1]) ||
        (w[2] != "LATER" && w[2] != "EARLIER")) {
        return false;
    }
    Replace(out, w, 2, 3, w[2] == "LATER" ? "FROM NOW" : "AGO");
    return true;
}

bool RewriteInAbout(const Parser&, const Words& w, Rewritten& out) {
    // "IN ABOUT AN HOUR": the filler after IN, as "IN AN HOUR".
    if (w.size() < 3 || w[0] != "IN" ||
        (w[1] != "ABOUT" && w[1] != "AROUND" && w[1] != "APPROXIMATELY")) {
        return false;
    }
    Replace(out, w, 1, 2, {});
    return true;
}

bool RewriteInUnitsTime(const Parser&, const Words& w, Rewritten& out) {
    // "IN 3 WEEKS TIME" ("in 3 weeks' time"): "IN 3 WEEKS".
    if (w.size() < 4 || w[0] != "IN" || w.back() != "TIME" || !IsUnitWord(w[w.size() - 2]))
        return false;
    Replace(out, w, w.size() - 1, w.size(), {});
    return true;
}

bool RewriteYearAfterTime(const Parser&, const Words& w, Rewritten& out) {
    // "[WED] AUG 05 12:00:00 2015", the order the C library writes a date in: the year goes
    // back to its day, "[WED] AUG 05 2015 12:00:00".
    const std::size_t n = w.size();
    // The month as its name: the abbreviation's rewrite comes first in every mode.
    if (n < 4 || n > 5 || w[n - 1].size() != 4 || w[n - 2].find(':') == std::string_view::npos ||
        !IsNumberWord(w[n - 1]) || !IsNumberWord(w[n - 3]) || MonthOfName(w[n - 4]) == 0 ||
        (n == 5 && WeekdayOfName(w[0]) == 0 && !WeekdayOfAbbreviation(w[0]))) {
        return false;
    }
    Writer writer(out, w);
    writer.Take(0, n - 2);
    writer.Take(n - 1, n);
    writer.Take(n - 2, n - 1);
    return true;
}

}  // namespace vantrell::extended

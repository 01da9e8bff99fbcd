// The date grammar's driver: the compact numeric date, then the phrase families in their fixed
// order. The words of a phrase choose the families that can read it (a table from the first
// and the last word, and from words anywhere, to the families that need them); the rest are
// not tried. Where more than one family can read a phrase, they are tried in the fixed order,
// so the choice never changes an answer.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/NaturalDateTime.h"
#include "core/PhraseParser.h"
#include "core/grammar/DateFamilies.h"
#include "platform/datetime/StandardDateParser.h"

using namespace vantrell;
using namespace vantrell::core;

namespace {

using Family = SeedDateFamily;

// The order decides between phrases that more than one family could read: the first family
// that produces a date ends the parse.
enum FamilyIndex : unsigned {
    kFixedDayWord,          // today, tomorrow, next week
    kMonthWord,             // next month, last month
    kHolidayName,           // christmas, thanksgiving
    kYearWord,              // next year, this past year
    kFixedWeekday,          // last friday, next monday, sunday
    kOffsetFromToday,       // a day ago, 2 weeks from now, 6 months ago
    kNthWeekdayInMonth,     // 3rd thursday in november
    kCountedAnchorOffset,   // 3 days after christmas
    kAnchorArithmetic,      // christmas + 3, today - 2 weeks
    kWeekdaysAgo,           // 2 tuesdays ago
    kWeekdaysAhead,         // 2 tuesdays from now
    kHolidayWithDirection,  // next easter, this past labor day
    kHolidayInYear,         // easter 2005
    kTrailingUnit,          // in 3 days, 6 weeks
    kFamilyCount,
};

}  // namespace

const Family vantrell::core::kSeedDateFamilies[kFamilyCount] = {
    grammar::ParseFixedDayWord,      grammar::ParseMonthWord,
    grammar::ParseHolidayName,       grammar::ParseYearWord,
    grammar::ParseFixedWeekday,      grammar::ParseOffsetFromToday,
    grammar::ParseNthWeekdayInMonth, grammar::ParseCountedAnchorOffset,
    grammar::ParseAnchorArithmetic,  grammar::ParseWeekdaysAgo,
    grammar::ParseWeekdaysAhead,     grammar::ParseHolidayWithDirection,
    grammar::ParseHolidayInYear,     grammar::ParseTrailingUnit,
};

namespace {

constexpr std::uint32_t Bit(FamilyIndex family) {
    return 1u << family;
}

// A family that can read a phrase only when a word of the phrase (the first, the last, any)
// has one of the classes.
struct ClassRule {
    std::uint32_t classes;
    std::uint32_t families;
};

constexpr ClassRule kLastWordRules[] = {
    {kw::kDayWordEnd, Bit(kFixedDayWord)},
    {kw::kMonth, Bit(kMonthWord)},
    {kw::kYear, Bit(kYearWord)},
    {kw::kWeekday, Bit(kFixedWeekday)},
    {kw::kAgo, Bit(kOffsetFromToday) | Bit(kWeekdaysAgo)},
    {kw::kUnitPlural, Bit(kTrailingUnit)},
};

constexpr ClassRule kFirstWordRules[] = {
    {kw::kHolidayStart, Bit(kHolidayName) | Bit(kHolidayInYear)},
    {kw::kDirection, Bit(kHolidayWithDirection)},
};

// The families of a set of rules for every value of the classes, looked up a byte at a time:
// each rule asks for any one of its classes, so the families of a value are those of its
// bytes together.
struct FamiliesByClass {
    static constexpr int kBytes = 2;
    std::uint32_t byByte[kBytes][256];

    std::uint32_t Of(std::uint32_t classes) const {
        return byByte[0][classes & 0xFFu] | byByte[1][(classes >> 8) & 0xFFu];
    }
};

template <std::size_t N>
constexpr FamiliesByClass TableOf(const ClassRule (&rules)[N]) {
    FamiliesByClass table{};
    for (int byte = 0; byte < FamiliesByClass::kBytes; ++byte) {
        for (std::uint32_t value = 0; value < 256; ++value) {
            for (const ClassRule& rule : rules) {
                if (rule.classes & (value << (8 * byte)))
                    table.byByte[byte][value] |= rule.families;
            }
        }
    }
    return table;
}

template <std::size_t N>
constexpr bool FitTheTable(const ClassRule (&rules)[N]) {
    for (const ClassRule& rule : rules) {
        if (rule.classes >> (8 * FamiliesByClass::kBytes) != 0)
            return false;
    }
    return true;
}
static_assert(FitTheTable(kLastWordRules) && FitTheTable(kFirstWordRules),
              "every class the rules ask for has its byte in the tables");

constexpr FamiliesByClass kByLastWord = TableOf(kLastWordRules);
constexpr FamiliesByClass kByFirstWord = TableOf(kFirstWordRules);

}  // namespace

// The families that can read the phrase. Each test is a condition that every phrase of the
// family meets (a family whose phrases are whole texts ending in WEEK is only tried on a
// phrase whose last word is WEEK), so no family that could read the phrase is left out.
std::uint32_t vantrell::core::SeedDateFamilies(const Phrase& phrase) {
    if (phrase.Empty())
        return 0;
    const std::uint32_t first = phrase.FirstClasses();
    const std::uint32_t all = phrase.Classes();
    const std::uint32_t last = phrase.LastClasses();
    std::uint32_t families = kByLastWord.Of(last) | kByFirstWord.Of(first);
    // What ends in NOW or TODAY ends in FROM NOW or FROM TODAY.
    if (phrase.Size() >= 2 && phrase[phrase.Size() - 2].keyword == Keyword::From) {
        if (last & kw::kNow)
            families |= Bit(kOffsetFromToday);
        if (last & (kw::kNow | kw::kToday))
            families |= Bit(kWeekdaysAhead);
    }
    if ((first & kw::kOrdinalForm) && (all & kw::kIn) && (all & kw::kWeekday))
        families |= Bit(kNthWeekdayInMonth);
    // The count is numeric: digits and minus signs.
    const Token& firstToken = *phrase.First();
    if ((firstToken.kind == TokenKind::Number || firstToken.keyword == Keyword::MinusSign) &&
        (all & kw::kUnitPlural) && (all & kw::kAnchorLink))
        families |= Bit(kCountedAnchorOffset);
    if (all & kw::kSign)
        families |= Bit(kAnchorArithmetic);
    return families;
}

namespace {

int YearOfContext(void* context) {
    const auto& today = static_cast<ParseContext*>(context)->Today();
    return today ? today->year : COleDateTime::kError;
}

// Six or eight digits read as a date written with slashes, in the locale's order of the parts:
// 122502 and 12252002 are both 25 December 2002.
bool ParseCompactDate(ParseContext& ctx, std::string_view text, COleDateTime& out) {
    char slashed[10];
    slashed[0] = text[0];
    slashed[1] = text[1];
    slashed[2] = '/';
    slashed[3] = text[2];
    slashed[4] = text[3];
    slashed[5] = '/';
    const std::size_t length = text.size() < 8 ? text.size() : 8;
    for (std::size_t i = 4; i < length; ++i)
        slashed[i + 2] = text[i];
    const NotationResult read = ParseStandardNotation(
        std::string_view(slashed, length + 2), VAR_DATEVALUEONLY, {YearOfContext, &ctx}, out);
    if (read == NotationResult::NoSuchMoment)
        ctx.Refuse();
    if (read != NotationResult::Read)
        return false;
    const std::optional<grammar::CalendarDay> day = grammar::DayOf(out);
    return day && !(day->year == 1899 && day->month == 12 && day->day == 30);
}

}  // namespace

bool vantrell::core::ParseSeedCompactDate(ParseContext& ctx, std::string_view text,
                                          COleDateTime& out) {
    if (!IsNumericText(text) || !ParseCompactDate(ctx, text, out))
        return false;
    ctx.SetRule(Rule::CompactDate);
    return true;
}

bool vantrell::core::ParseSeedDate(ParseContext& ctx, const Phrase& phrase, COleDateTime& out) {
    return ReadSeedDate(ctx, phrase, out);
}

// ---- The members: a context from the value's settings, then the functions above ------------

namespace {

// The working text of a member call: the text trimmed and upper-cased, and its tokens.
struct WorkingPhrase {
    explicit WorkingPhrase(const CString& text) : upper(text.View()), tokens(upper) {}
    const std::string upper;
    const PhraseTokens tokens;
};

// A family called on its own: the text as given, at the given reference moment.
bool CallFamily(Family family, const CNaturalDateTime& value, const CString& text,
                const COleDateTime& now, COleDateTime& out) {
    ParseContext ctx(now, value.GetHourRule(), value.GetMorningStartHour(), value.GetGrammar());
    const PhraseTokens tokens(text.View());
    return family(ctx, tokens.View(), out);
}

}  // namespace

BOOL CNaturalDateTime::ParseDatePhrase(LPCTSTR lpszText, COleDateTime& out) {
    ParseContext ctx = MakeContext();
    const WorkingPhrase phrase(TrimText(lpszText, TRUE));
    return ParsePhrase(ctx, phrase.tokens.View(), ParseMode::Date, out) ? TRUE : FALSE;
}

BOOL CNaturalDateTime::FirstWordIsNumeric(const CString& strText) const {
    return core::FirstWordIsNumeric(strText.View()) ? TRUE : FALSE;
}

BOOL CNaturalDateTime::LastWordIsNumeric(const CString& strText) const {
    return core::LastWordIsNumeric(strText.View()) ? TRUE : FALSE;
}

int CNaturalDateTime::CountWord(const CString& strText) const {
    return core::CountWord(strText.View());
}

#define VANTRELL_FAMILY_MEMBER(name)                                               \
    BOOL CNaturalDateTime::name(const CString& strText, const COleDateTime& now,   \
                                COleDateTime& out) {                               \
        return CallFamily(grammar::name, *this, strText, now, out) ? TRUE : FALSE; \
    }
VANTRELL_FAMILY_MEMBER(ParseFixedDayWord)
VANTRELL_FAMILY_MEMBER(ParseMonthWord)
VANTRELL_FAMILY_MEMBER(ParseHolidayName)
VANTRELL_FAMILY_MEMBER(ParseYearWord)
VANTRELL_FAMILY_MEMBER(ParseFixedWeekday)
VANTRELL_FAMILY_MEMBER(ParseOffsetFromToday)
VANTRELL_FAMILY_MEMBER(ParseNthWeekdayInMonth)
VANTRELL_FAMILY_MEMBER(ParseCountedAnchorOffset)
VANTRELL_FAMILY_MEMBER(ParseAnchorArithmetic)
VANTRELL_FAMILY_MEMBER(ParseWeekdaysAgo)
VANTRELL_FAMILY_MEMBER(ParseWeekdaysAhead)
VANTRELL_FAMILY_MEMBER(ParseHolidayWithDirection)
VANTRELL_FAMILY_MEMBER(ParseHolidayInYear)
VANTRELL_FAMILY_MEMBER(ParseTrailingUnit)
#undef VANTRELL_FAMILY_MEMBER

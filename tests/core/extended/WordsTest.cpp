// The words of a phrase cut from its tokens, and those a rewrite takes down as it writes its
// text from the words of the text before: they are the words, and give the features, that
// cutting the text afresh does.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/ParseContext.h"
#include "core/Phrase.h"
#include "core/extended/ExtendedParser.h"
#include "core/extended/ExtendedRules.h"
#include "core/extended/Words.h"
#include "platform/datetime/Clock.h"
#include "tests/core/grammar/PhraseTable.h"

namespace vantrell::extended {
namespace {

std::vector<std::string_view> All(const Words& w) {
    std::vector<std::string_view> words;
    for (std::size_t i = 0; i < w.size(); ++i)
        words.push_back(w[i]);
    return words;
}

std::string Repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// The same words as a fresh cut of the same text, and the same features, word by word.
void ExpectSameWords(const Words& made, std::string_view text) {
    const Words fresh(text);
    EXPECT_EQ(All(made), All(fresh));
    EXPECT_EQ(made.complete(), fresh.complete());
    EXPECT_EQ(FeaturesOf(made), FeaturesOf(fresh));
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        for (int bit = 0; bit < 32; ++bit)
            EXPECT_EQ(made.MayTell(i, 1u << bit), fresh.MayTell(i, 1u << bit)) << i << " " << bit;
        for (int bit = 0; bit < 16; ++bit) {
            const auto k = static_cast<std::uint16_t>(1u << bit);
            EXPECT_EQ(made.IsKind(i, k), fresh.IsKind(i, k)) << i << " " << bit;
        }
        EXPECT_EQ(made.SpelledValue(i), fresh.SpelledValue(i)) << i;
    }
}

// What the word table tells of a word is what its vocabulary tells of the word itself, whether
// the word comes from a cut of the text or from the tokens of a phrase.
TEST(WordsTest, TheKindsOfAWordAreThoseItsVocabulariesGive) {
    const char* const texts[] = {
        "A AN THE ON AT @ AROUND ABOUT APPROXIMATELY AND OR O CLOCK OCLOCK O'CLOCK",
        "DAY DAYS WEEK WEEKS MONTH MONTHS YEAR YEARS HOUR HOURS MINUTE MINUTES FORTNIGHT",
        "FORTNIGHTS MIN MINS HR HRS WK WKS YR YRS MONDAY MONDAYS SATURDAYS SUNDAY",
        "TO TILL TIL UNTIL PAST AFTER BEFORE OF FROM IN NOW AGO NEXT LAST",
        "ONE NINE TEN NINETEEN TWENTY TWENTY-ONE FIFTY-NINE SIXTY TWENTY-ZERO THIRTY-",
        "1 -1 +1 TODAY+1 3PM 10:30 A.M. 1ST 21 DAYS. WEEK, MINUTESS MIN. THE. ANN",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const core::PhraseTokens tokens(text);
        Words fromTokens;
        fromTokens.CutTokens(tokens.View());
        Words cut(text);
        for (const Words* w : {&cut, &fromTokens}) {
            for (std::size_t i = 0; i < w->size(); ++i) {
                const std::string_view word = (*w)[i];
                SCOPED_TRACE(word);
                const bool filler = word == "THE" || word == "ON" || word == "AT" || word == "@" ||
                                    word == "AROUND" || word == "ABOUT" || word == "APPROXIMATELY";
                EXPECT_EQ(w->IsKind(i, kind::kUnit), IsUnitWord(word));
                EXPECT_EQ(w->IsKind(i, kind::kSingularUnit), PluralOfUnit(word).has_value());
                EXPECT_EQ(w->IsKind(i, kind::kOffset), IsOffsetWord(word));
                EXPECT_EQ(w->IsKind(i, kind::kJoin), word == "AND" || word == "OR");
                EXPECT_EQ(w->IsKind(i, kind::kArticle), word == "A" || word == "AN");
                EXPECT_EQ(w->IsKind(i, kind::kOClock), word == "OCLOCK" || word == "O'CLOCK");
                EXPECT_EQ(w->IsKind(i, kind::kLetterO), word == "O");
                EXPECT_EQ(w->IsKind(i, kind::kClock), word == "CLOCK");
                EXPECT_EQ(w->IsKind(i, kind::kLeadingFiller), filler);
                EXPECT_EQ(w->SpelledValue(i), SpelledNumber(word).value_or(0));
            }
            EXPECT_FALSE(w->IsKind(w->size(), 0xFFFF));  // no word past the last
        }
    }
}

TEST(WordsTest, AWordOfTokensHasTheFeaturesOfAFreshCut) {
    // Keywords alone, run into other tokens, shared by several words, and no keyword at all.
    const char* const texts[] = {
        "NOW + 2 HOURS",        "NOW+2 HOURS",         "IN A WEEK",
        "THIS COMING FRIDAY",   "FRIDAY, MARCH 14",    "FRIDAY. AT NOON",
        "LAST MONDAY IN MAY",   "1 HOUR FROM NOW",     "4TH OF JULY",
        "HALF PAST FIVE",       "TONIGHT AT 8",        "THE DAY BEFORE CHRISTMAS",
        "FIRST OF MARCH",       "O'CLOCK 5 MINUTES",   "10 MINUTES TILL 5",
        "2002-03-14T14:30:00Z", "TWENTY-ONE DAYS AGO", "WEDNESDAYS",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const core::PhraseTokens tokens(text);
        Words cut;
        cut.CutTokens(tokens.View());
        ExpectSameWords(cut, text);
    }
}

TEST(WordsTest, ARewriteTakesDownTheWordsOfAFreshCut) {
    struct Case {
        RewriteFn rewrite;
        std::string text;
    };
    const Case cases[] = {
        {RewriteFiller, "THE DAY AFTER TOMORROW"},
        {RewriteFiller, "ON THURSDAY, MARCH 14 2002"},
        {RewriteFiller, "ST. PATRICK'S DAY"},
        {RewriteCountWord, "A WEEK FROM FRIDAY"},
        {RewriteCountWord, "TWENTY ONE DAYS AGO"},
        {RewriteCountWord, "HALF PAST FIVE"},
        {RewriteSingularUnit, "1 WEEK FROM FRIDAY"},
        {RewriteUnitAbbreviation, "5 MINS AGO"},
        {RewriteHalfAnHour, "IN HALF AN HOUR"},
        {RewriteQuarterAndHalf, "A QUARTER PAST 3"},
        {RewriteOfAsIn, "FIRST FRIDAY OF NEXT MONTH"},
        {RewriteHolidayDay, "NEXT CHRISTMAS DAY 2003"},
        {RewriteWeekdayAbbreviation, "NEXT FRI"},
        {RewriteFortnight, "2 FORTNIGHTS FROM NOW"},
        // Long texts rewritten at the front, at the back, and in the middle.
        {RewriteFiller, "THE " + Repeated("DAY AFTER ", 12) + "FRIDAY"},
        {RewriteDayBeforeOrAfter, Repeated("DAY AFTER ", 12) + "FRIDAY"},
        {RewriteHence, Repeated("X ", 40) + "3 DAYS HENCE"},
        {RewriteTimeWords, Repeated("X ", 30) + "RIGHT NOW" + Repeated(" Y", 30)},
        {RewriteNowPlusOrMinus, "NOW +2 HOURS"},
        {RewriteInHoursOrMinutes, "IN 2 HOURS"},
        {RewriteHoursOrMinutesAlone, "5 MINUTES"},
        {RewriteSingularUnit, "IN 5 HOUR"},
        {RewriteJoinedUnit, "3DAYS AGO"},
        {RewriteClockShorthand, "TOMORROW AT 730 PM"},
        {RewriteClockShorthand, "0600 HOURS ON FRIDAY"},
        {RewriteDateNotation, "28-FEB-2010 AT 5PM"},
        {RewriteAbbreviatedYear, "JAN 10 '00"},
        {RewriteSpelledDay, "THE TWENTY FIRST OF MARCH 2003"},
        {RewriteInTheYear, "1ST OF OCTOBER IN THE YEAR 1989"},
        {RewriteInThePartOfTheDay, "MONDAY 6 IN THE MORNING"},
        {RewriteInThePartOfTheDay, "FRIDAY IN THE EVENING"},
        {RewriteEdgeAbbreviation, "EOM"},
        {RewriteFinal, "FINAL THURSDAY IN APRIL"},
        {RewriteDateNotation, "AUG-10-2012 AT 5PM"},
        {RewriteLaterOrEarlier, "2 DAYS LATER"},
        {RewriteDecade, "2 DECADES FROM NOW"},
        {RewriteInAbout, "IN ABOUT AN HOUR"},
        {RewriteInUnitsTime, "IN 3 WEEKS TIME"},
        {RewriteYearAfterTime, "WED AUGUST 05 12:00:00 2015"},
        {RewriteThisPastMonthOrYear, "THIS PAST MONTH"},
        {RewriteThisPeriod, "THIS WEEK"},
        {RewriteFiller, "AT, ST. X'S 3PM."},
        // Marks in the words kept, in the words written, and in both.
        {RewriteHence, "10:30, 3 DAYS HENCE"},
        {RewriteWeekdayAbbreviation, "FRI. AT 10:30"},
        {RewriteTimeWords, "X'S MIDDAY Y, Z."},
        // Longer than a rewritten text holds in place (the units parted by a word: units one
        // after the other are no count the rules write into).
        {RewriteUnitAbbreviation, Repeated("1 MIN ABCDEFGH ", 20)},
        // One word more than a cut holds.
        {RewriteHalfAnHour, Repeated("X ", 63) + "HALF-HOUR"},
    };
    ScopedClock clock(test::Moment("2002-12-18 10:00:00"));
    core::ParseContext ctx(0, 7, core::Grammar::Extended);
    const Parser parser(ctx);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Words before(c.text);
        FeaturesOf(before);  // what it finds of each word is taken over
        Rewritten out;
        ASSERT_TRUE(c.rewrite(parser, before, out));
        ExpectSameWords(out.words, out.text.view());
    }
    // Words kept from a text with more than one blank between them are joined by one.
    {
        const std::string spaced = "THE  DAY   AFTER 5 MINS  FROM  NOW";
        const Words words(spaced);
        Rewritten joined;
        ASSERT_TRUE(RewriteUnitAbbreviation(parser, words, joined));
        EXPECT_EQ(joined.text.view(), "THE DAY AFTER 5 MINUTES FROM NOW");
        ExpectSameWords(joined.words, joined.text.view());
    }
    // Past what a rewritten text holds in place it goes on on the heap, whole.
    const std::string text = Repeated("1 MIN ABCDEFGH ", 20);
    const Words before(text);
    FeaturesOf(before);
    Rewritten out;
    ASSERT_TRUE(RewriteUnitAbbreviation(parser, before, out));
    const std::string expected = Repeated("1 MINUTES ABCDEFGH ", 20);
    EXPECT_EQ(out.text.view(), std::string_view(expected).substr(0, expected.size() - 1));
}

}  // namespace
}  // namespace vantrell::extended

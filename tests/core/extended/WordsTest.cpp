// The words of a phrase cut from its tokens, and those of a rewritten text cut from the words
// of the text it was rewritten from: they are the words, and give the features, that cutting
// the text afresh does.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/Phrase.h"
#include "core/extended/Words.h"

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

struct Rewrite {
    std::string before;
    std::string after;
};

TEST(WordsTest, ARewrittenTextHasTheWordsAndFeaturesOfAFreshCut) {
    const std::string tail = Repeated("THE DAY AFTER ", 6) + "FRIDAY";
    const Rewrite rewrites[] = {
        {"THE DAY AFTER " + tail, "DAY AFTER " + tail},         // a word dropped in front
        {"DAY AFTER " + tail, "1 DAYS AFTER " + tail},          // words replaced in front
        {"1 DAY AFTER " + tail, "1 DAYS AFTER " + tail},        // a word longer in the middle
        {"THE DAY AFTER " + tail, "XDAY AFTER " + tail},        // alike from inside a word
        {"A WEEK FROM " + tail, "A WEEK FROM " + tail + " X"},  // alike only in front
        {tail, tail},                                           // the same text
        {"NOW " + tail, tail},                                  // the rest of the text
        {"AT " + tail + ", ST. X'S", tail + ", ST. X'S"},       // marks in the part kept
        {"A WEEK FROM FRIDAY", "1 WEEK FROM FRIDAY"},           // short texts
        {"THE " + Repeated("1 ", 70), Repeated("1 ", 70)},      // more words than kept
        {"THE " + Repeated("1 ", 62), "A B " + Repeated("1 ", 62)},
    };
    for (const Rewrite& r : rewrites) {
        SCOPED_TRACE(r.after);
        const Words before(r.before);
        FeaturesOf(before);  // what it finds of each word is taken over
        Words rewritten;
        rewritten.CutRewrite(r.after, before);
        const Words fresh(r.after);
        EXPECT_EQ(All(rewritten), All(fresh));
        EXPECT_EQ(rewritten.complete(), fresh.complete());
        EXPECT_EQ(FeaturesOf(rewritten), FeaturesOf(fresh));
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
        const Words fresh(text);
        EXPECT_EQ(All(cut), All(fresh));
        EXPECT_EQ(FeaturesOf(cut), FeaturesOf(fresh));
        for (std::size_t i = 0; i < fresh.size(); ++i) {
            for (int bit = 0; bit < 32; ++bit)
                EXPECT_EQ(cut.MayTell(i, 1u << bit), fresh.MayTell(i, 1u << bit))
                    << i << " " << bit;
        }
    }
}

}  // namespace
}  // namespace vantrell::extended

// The words of a rewritten text: cut from the words of the text it was rewritten from, they are
// the words, and give the features, that cutting it afresh does.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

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

}  // namespace
}  // namespace vantrell::extended

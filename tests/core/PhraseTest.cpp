/*
 * Checks that a tokenized phrase and the plain text functions agree on whether a text, or just its
 * first word, is numeric. Each sample is tokenized once, and each token then starts a tail
 * reaching to the end of the sample.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/Phrase.h"

namespace {

using vantrell::core::Phrase;
using vantrell::core::PhraseTokens;

// Every tail of a long phrase answers from the index of its token array what the text tests
// answer from its text.
TEST(Phrase, LongTailsTellNumericTextAsTheTextDoes) {
    const std::string texts[] = {
        [] {
            // There is no blank in this sample, so it passes the size check below only if tokens
            // also break inside a word.
            std::string t;
            for (int i = 0; i < 40; ++i)
                t += "1-";
            return t + "SOON";
        }(),
        [] {
            std::string t;
            for (int i = 0; i < 30; ++i)
                t += "12-3 ";
            return t + "-4";
        }(),
        [] {
            std::string t;
            for (int i = 0; i < 20; ++i)
                t += "1-1 DAYS FROM ";
            return t + "10-10";
        }(),
        "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 MINUTES TILL 5",
        "1-2-3-4-5-6-7-8-9-10-11-12-13-14-15-16-17-18-19-20 21X",
        "- - - - - - - - - - - - - - - - - - - -",
    };
    for (const std::string& text : texts) {
        const PhraseTokens tokens(text);
        const Phrase& whole = tokens.View();
        ASSERT_GT(whole.Size(), 16u) << text;
        for (std::uint32_t i = 0; i < whole.Size(); ++i) {
            const std::string_view from = whole.TextOf(whole[i]);
            // The length is a pointer difference, so TextOf must return a view into the sample's
            // own buffer; a view of a copy would make the subtraction meaningless.
            const Phrase tail = whole.Tail(std::string_view(
                from.data(), static_cast<std::size_t>(text.data() + text.size() - from.data())));
            EXPECT_EQ(tail.IsNumeric(), vantrell::IsNumericText(tail.Text())) << tail.Text();
            EXPECT_EQ(tail.FirstWordIsNumeric(), vantrell::core::FirstWordIsNumeric(tail.Text()))
                << tail.Text();
        }
    }
}

}  // namespace

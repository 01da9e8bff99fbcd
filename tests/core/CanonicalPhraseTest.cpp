#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/Phrase.h"
#include "core/Shortcuts.h"

namespace {

using vantrell::core::CanonicalPart;
using vantrell::core::CanonicalPhrase;
using vantrell::core::Keyword;
using vantrell::core::Phrase;
using vantrell::core::PhraseTokens;
using vantrell::core::Token;
using vantrell::core::TokenKind;

// A token as the tests spell it: its text, and a letter for its kind (n number, o ordinal,
// w word, s separator), with a leading blank when white space comes before it.
std::string Spell(const Phrase& phrase, const Token& t) {
    const char kinds[] = {'n', 'o', 'w', 's'};
    std::string out = t.blankBefore ? " " : "";
    out += kinds[static_cast<int>(t.kind)];
    out += ':';
    out += phrase.TextOf(t);
    if (t.kind == TokenKind::Number || t.kind == TokenKind::Ordinal)
        out += '=' + std::to_string(t.value);
    return out;
}

std::vector<std::string> SpellAll(const Phrase& phrase) {
    std::vector<std::string> out;
    for (std::uint32_t i = 0; i < phrase.Size(); ++i)
        out.push_back(Spell(phrase, phrase[i]));
    return out;
}

TEST(CanonicalPhrase, TextAndTokens) {
    struct Case {
        std::string_view text;
        std::string_view canonical;
        std::vector<std::string> tokens;
    };
    const Case cases[] = {
        {"  next   Friday \t", "NEXT FRIDAY", {"w:NEXT", " w:FRIDAY"}},
        {"3pm", "3PM", {"n:3=3", "w:PM"}},
        {"21st of june", "21ST OF JUNE", {"o:21ST=21", " w:OF", " w:JUNE"}},
        {"1stx 2nd", "1STX 2ND", {"n:1=1", "w:STX", " o:2ND=2"}},
        {"99999999999 days", "99999999999 DAYS", {"n:99999999999=2147483647", " w:DAYS"}},
        {"5:30\tp.m.", "5:30\tP.M.", {"n:5=5", "s::", "n:30=30", " w:P", "s:.", "w:M", "s:."}},
        {"+2-x", "+2-CHRISTMAS", {"s:+", "n:2=2", "s:-", "w:CHRISTMAS"}},
        // Shortcut codes expand where they stand as whole words; the words they only begin or
        // end stay as they are.
        {"dt", "DAY AFTER TOMORROW", {"w:DAY", " w:AFTER", " w:TOMORROW"}},
        {"2 days before x",
         "2 DAYS BEFORE CHRISTMAS",
         {"n:2=2", " w:DAYS", " w:BEFORE", " w:CHRISTMAS"}},
        {"j4 xe nye",
         "JULY 4TH CHRISTMAS EVE NEW YEARS EVE",
         {"w:JULY", " o:4TH=4", " w:CHRISTMAS", " w:EVE", " w:NEW", " w:YEARS", " w:EVE"}},
        {"5t tx", "5T TX", {"n:5=5", "w:T", " w:TX"}},
        {"", "", {}},
    };
    for (const Case& c : cases) {
        const CanonicalPhrase phrase{c.text};
        ASSERT_TRUE(phrase.Ok()) << c.text;
        EXPECT_EQ(phrase.View().Text(), c.canonical) << c.text;
        EXPECT_EQ(SpellAll(phrase.View()), c.tokens) << c.text;
    }
}

TEST(CanonicalPhrase, KeywordsAndLetterCodes) {
    const CanonicalPhrase phrase{"x + 3 weeks from t"};
    ASSERT_TRUE(phrase.Ok());
    const Phrase& p = phrase.View();
    ASSERT_EQ(p.Size(), 6u);
    const Keyword expected[] = {Keyword::HolidayStart, Keyword::PlusSign, Keyword::OrdinalForm,
                                Keyword::Weeks,        Keyword::From,     Keyword::Today};
    for (std::uint32_t i = 0; i < p.Size(); ++i)
        EXPECT_EQ(p[i].keyword, expected[i]) << i;
    // The one-letter codes X and T are marked; their phrases' tokens carry the mark.
    EXPECT_TRUE(p[0].fromLetterCode);
    EXPECT_FALSE(p[1].fromLetterCode);
    EXPECT_TRUE(p[5].fromLetterCode);
    EXPECT_EQ(p.Classes(), p[0].classes | p[1].classes | p[2].classes | p[3].classes |
                               p[4].classes | p[5].classes);
    const Phrase tail = p.Tail(p.Text().substr(p.Text().find("WEEKS")));
    EXPECT_EQ(tail.Classes(), p[3].classes | p[4].classes | p[5].classes);
}

TEST(CanonicalPhrase, KeywordOfMatchesWholeWordsOnly) {
    using vantrell::core::KeywordOf;
    EXPECT_EQ(KeywordOf("NOW", TokenKind::Word), Keyword::Now);
    EXPECT_EQ(KeywordOf("INDEPENDENCE", TokenKind::Word), Keyword::HolidayStart);
    EXPECT_EQ(KeywordOf(std::string_view("NOW\0", 4), TokenKind::Word), Keyword::None);
    EXPECT_EQ(KeywordOf("NOWS", TokenKind::Word), Keyword::None);
    EXPECT_EQ(KeywordOf("INDEPENDENCES", TokenKind::Word), Keyword::None);
    EXPECT_EQ(KeywordOf("now", TokenKind::Word), Keyword::None);  // upper case only
    EXPECT_EQ(KeywordOf("TM", TokenKind::Word), Keyword::None);   // a code, no keyword
    EXPECT_EQ(KeywordOf("", TokenKind::Word), Keyword::None);
}

// However the canonical pass reads a text (short texts and long ones, single blanks and runs of
// them take different ways), its tokens are those the general cutter finds in the canonical
// text.
TEST(CanonicalPhrase, EveryWayOfReadingCutsAsTheGeneralCutter) {
    const std::string_view texts[] = {
        "tomorrow at 3pm",
        "the 4th thursday in november",
        "2 weeks from next friday + 3 days",
        "5:30 P.M. - 2 HOURS",
        "1st monday of 12 2002 #$%&",
        "12345678901234567890 abcdefghijklmnop thanksgiving independence",
    };
    for (const std::string_view text : texts) {
        for (const std::string& variant : {std::string(text), std::string(text) + "  ",
                                           std::string(text) + " " + std::string(70, '.'), [&] {
                                               std::string spaced;
                                               for (const char c : text)
                                                   spaced += c == ' ' ? std::string("   ")
                                                                      : std::string(1, c);
                                               return spaced;
                                           }()}) {
            const CanonicalPhrase phrase{variant};
            ASSERT_TRUE(phrase.Ok()) << variant;
            const PhraseTokens general(phrase.View().Text());
            const Phrase& a = phrase.View();
            const Phrase& b = general.View();
            ASSERT_EQ(a.Size(), b.Size()) << variant;
            for (std::uint32_t i = 0; i < a.Size(); ++i) {
                EXPECT_EQ(Spell(a, a[i]), Spell(b, b[i])) << variant << " @" << i;
                EXPECT_EQ(a[i].keyword, b[i].keyword) << variant << " @" << i;
                EXPECT_EQ(a[i].classes, b[i].classes) << variant << " @" << i;
            }
        }
    }
}

// What the pass tells of the text, the same however it reads it (a short text with single
// blanks, runs of blanks, a text longer than the short pass takes).
TEST(CanonicalPhrase, TellsDigitsPeriodsAndSpacedDesignators) {
    struct Case {
        std::string_view text;
        bool digit;
        bool period;
        bool spacedAmPm;
    };
    const Case cases[] = {
        {"next month", false, false, false}, {"7 a m", true, false, true},
        {"7 P m.", true, true, true},        {"a.m.", false, true, false},
        {"3 months", true, false, false},    {"pm am", false, false, false},
        {"la m", false, false, true},        {"today a", false, false, false},
    };
    for (const Case& c : cases) {
        std::string spaced;
        for (const char ch : c.text)
            spaced += ch == ' ' ? std::string("  ") : std::string(1, ch);
        for (const std::string& variant :
             {std::string(c.text), spaced, std::string(70, '+') + " " + std::string(c.text)}) {
            const CanonicalPhrase phrase{variant};
            ASSERT_TRUE(phrase.Ok()) << variant;
            EXPECT_EQ(phrase.HasDigit(), c.digit) << variant;
            EXPECT_EQ(phrase.HasPeriod(), c.period) << variant;
            EXPECT_EQ(phrase.HasSpacedAmPm(), c.spacedAmPm) << variant;
        }
    }
}

TEST(CanonicalPhrase, TooLongFailsAndBlanksDoNotCount) {
    EXPECT_FALSE(CanonicalPhrase(std::string(256, 'a')).Ok());
    EXPECT_TRUE(CanonicalPhrase(std::string(255, 'a')).Ok());
    EXPECT_TRUE(CanonicalPhrase("today" + std::string(1000, ' ') + "noon").Ok());
    // A code that would grow the text past the limit.
    EXPECT_FALSE(CanonicalPhrase(std::string(250, '+') + " dy").Ok());
}

// Every field of every token, and what the phrase tells of its text.
std::string Describe(const Phrase& phrase, bool digit, bool period, bool spacedAmPm) {
    std::string out(phrase.Text());
    out += " |";
    for (std::uint32_t i = 0; i < phrase.Size(); ++i) {
        const Token& t = phrase[i];
        out += ' ' + Spell(phrase, t) + '@' + std::to_string(t.begin) + '/' +
               std::to_string(static_cast<int>(t.keyword)) + '/' + std::to_string(t.classes) +
               (t.fromLetterCode ? "/code" : "");
    }
    out += " | classes " + std::to_string(phrase.Classes());
    out += digit ? " digit" : "";
    out += period ? " period" : "";
    out += spacedAmPm ? " spaced" : "";
    return out;
}

// The words of a canonical text, parted at blanks: [begin, end) of each.
std::vector<std::pair<std::size_t, std::size_t>> WordsOf(std::string_view text) {
    std::vector<std::pair<std::size_t, std::size_t>> words;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t end = std::min(text.find(' ', i), text.size());
        words.emplace_back(i, end);
        i = end + 1;
    }
    return words;
}

// Every run of whole words of a canonical text, cut from its tokens, is the canonical phrase
// of its own text: the same text, tokens, classes and marks of the text, with no token marked
// as a letter code that the part does not expand.
TEST(CanonicalPart, IsTheCanonicalPhraseOfItsText) {
    const std::string_view texts[] = {
        "tomorrow at 3pm",       "t at 3 p m",       "next friday at 7:30 a.m.", "j4 xe nye",
        "2 days before x + 1",   "5:30\tp.m. on dt", "5t tx 1stx 21st of june",  "  noon   on n1  ",
        "+2-x 12/25/2002 3 A M",
    };
    for (const std::string_view typed : texts) {
        const CanonicalPhrase whole{typed};
        ASSERT_TRUE(whole.Ok()) << typed;
        const std::string_view text = whole.View().Text();
        const auto words = WordsOf(text);
        for (std::size_t from = 0; from < words.size(); ++from) {
            for (std::size_t to = from + 1; to <= words.size(); ++to) {
                const std::size_t offset = words[from].first;
                const std::size_t length = words[to - 1].second - offset;
                const std::string own(text.substr(offset, length));
                const CanonicalPart part(whole.View(), offset, length);
                const CanonicalPhrase expected{own};
                ASSERT_TRUE(part.Ok()) << typed << " : " << own;
                ASSERT_TRUE(expected.Ok()) << own;
                EXPECT_EQ(part.View().Text().data(), text.data() + offset) << own;
                EXPECT_EQ(
                    Describe(part.View(), part.HasDigit(), part.HasPeriod(), part.HasSpacedAmPm()),
                    Describe(expected.View(), expected.HasDigit(), expected.HasPeriod(),
                             expected.HasSpacedAmPm()))
                    << typed;
                EXPECT_EQ(part.First(), expected.First()) << own;
                EXPECT_EQ(part.Last(), expected.Last()) << own;
            }
        }
        // A tail of the whole, and a part, are parts of a canonical text too.
        const std::string_view tail = text.substr(words.back().first);
        const CanonicalPart ofTail(whole.View().Tail(tail), 0, tail.size());
        ASSERT_TRUE(ofTail.Ok()) << tail;
        const CanonicalPart ofPart(ofTail.View(), 0, tail.size());
        ASSERT_TRUE(ofPart.Ok()) << tail;
        EXPECT_EQ(Describe(ofPart.View(), false, false, false),
                  Describe(CanonicalPhrase(tail).View(), false, false, false))
            << tail;
    }
}

// Why the words of a canonical text need no second pass: no code's phrase holds a code.
TEST(CanonicalPart, ShortcutPhrasesAreTheirOwnCanonicalText) {
    for (const vantrell::core::Shortcut& s : vantrell::core::kShortcuts) {
        const CanonicalPhrase phrase{s.phrase};
        ASSERT_TRUE(phrase.Ok()) << s.code;
        EXPECT_EQ(phrase.View().Text(), s.phrase) << s.code;
        EXPECT_FALSE(phrase.View().Empty()) << s.code;
        EXPECT_FALSE(phrase.View()[0].fromLetterCode) << s.code;
    }
}

// No part is made where its text could read otherwise on its own: part of a run ("PM" of
// "3PM", the code T of "5T"), a text the canonical pass never saw, white space at an end,
// nothing.
TEST(CanonicalPart, OnlyWholeRunsOfACanonicalText) {
    const CanonicalPhrase whole{"5t at 3pm"};
    ASSERT_TRUE(whole.Ok());
    ASSERT_EQ(whole.View().Text(), "5T AT 3PM");
    struct Case {
        std::size_t offset;
        std::size_t length;
        bool ok;
    };
    const Case cases[] = {
        {0, 2, true},  {0, 9, true},  {3, 6, true},  {1, 1, false}, {8, 1, false},
        {6, 2, false}, {2, 4, false}, {0, 3, false}, {0, 0, false}, {0, 10, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CanonicalPart(whole.View(), c.offset, c.length).Ok(), c.ok)
            << c.offset << "+" << c.length;
    }
    const PhraseTokens cut("5T AT 3PM");
    EXPECT_FALSE(CanonicalPart(cut.View(), 0, 2).Ok());
    EXPECT_FALSE(CanonicalPart().Ok());
}

}  // namespace

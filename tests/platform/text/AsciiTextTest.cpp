/*
 * Checks the case-blind ASCII compares in two ways: an exhaustive sweep against a slow
 * character-by-character reference, and a table of prefix cases. The reference shares AsciiToUpper
 * with the sweep, so the sweep proves agreement with that function's rule, not the rule itself.
 */
#include "platform/text/AsciiText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// EqualsUpper (SameNoCase, when both sides are upper-cased) as the contract states it, one
// character at a time.
bool SameByCharacter(std::string_view text, std::string_view other, bool upperBoth) {
    // Equal lengths are settled first, so indexing other[i] below stays in range.
    if (text.size() != other.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (vantrell::AsciiToUpper(text[i]) !=
            (upperBoth ? vantrell::AsciiToUpper(other[i]) : other[i]))
            return false;
    }
    return true;
}

}  // namespace

// Every byte value, at every position of texts short and long enough for whole-word compares,
// against the literal as upper-cased, as typed and with the case bit flipped.
TEST(AsciiText, CaseBlindComparesAgreeWithTheCharacterRuleForEveryByte) {
    for (std::size_t size = 1; size <= 20; ++size) {
        for (std::size_t at = 0; at < size; ++at) {
            for (int byte = 0; byte < 256; ++byte) {
                std::string text(size, 'q');
                std::string upper(size, 'Q');
                text[at] = static_cast<char>(byte);
                // For '[' (0x5B) the flipped literal is '{' (0x7B), which must not match: only
                // letters may differ in the case bit. The q/Q filler matches elsewhere, so this
                // one position decides the result.
                for (const char literal :
                     {vantrell::AsciiToUpper(text[at]), text[at], static_cast<char>(byte ^ 0x20)}) {
                    upper[at] = literal;
                    ASSERT_EQ(vantrell::EqualsUpper(text, upper),
                              SameByCharacter(text, upper, false))
                        << "size " << size << ", byte " << byte << " at " << at;
                    ASSERT_EQ(vantrell::SameNoCase(upper, text), SameByCharacter(upper, text, true))
                        << "size " << size << ", byte " << byte << " at " << at;
                }
            }
        }
    }
    EXPECT_FALSE(vantrell::EqualsUpper("NOON", "NOON "));
    // As static_asserts these also require both compares to be usable in constant expressions.
    static_assert(vantrell::EqualsUpper("thanksgiving", "THANKSGIVING"));
    static_assert(vantrell::SameNoCase("Thanksgiving", "thanksGIVING"));
}

TEST(AsciiText, StartsWithNoCaseTrimsTheLiteralAndTheText) {
    struct Case {
        std::string_view text, prefix;
        bool starts;
    };
    // The rows fit one rule: cut the text to the prefix's length, drop trailing blanks from both,
    // compare without case. "TILL\tX" is cut to "TILL\t" and matches "TILL ", while "TILLX" keeps
    // its X and fails.
    const Case cases[] = {
        {"till noon", "TILL ", true},
        {"TILL", "TILL ", true},
        {"till\t", "TILL ", true},
        {"tilt noon", "TILL ", false},
        {"", "TILL ", false},
        {"", "", true},
        {"noon", "", true},
        {"  noon", "  ", true},
        {"x", " ", false},
        {"HALF PAST 7", "HALF PAST ", true},
        {"half", "HALF PAST ", false},
        {"TILL\tX", "TILL ", true},
        {"TILLX", "TILL ", false},
        {"TI", "TILL ", false},
        {"HALF  PAST", "HALF PAST ", false},
        {"till \t", "TILL \t", true},
        {"till x", "TILL \t", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vantrell::StartsWithNoCase(c.text, c.prefix), c.starts)
            << '"' << c.text << "\" / \"" << c.prefix << '"';
}

#include <gtest/gtest.h>

#include <string>

#include "platform/display/x11/Latin1Utf8.h"

namespace vantrell {
namespace {

TEST(Latin1Utf8Test, Latin1RoundTripsThroughUtf8) {
    std::string all;
    for (int c = 1; c < 256; ++c)
        all += static_cast<char>(c);
    const std::string utf8 = Utf8FromLatin1(all);
    EXPECT_EQ(utf8.size(), 127U + 2 * 128U);
    EXPECT_EQ(Latin1FromUtf8(utf8), all);
    EXPECT_EQ(Utf8FromLatin1("Gr\xFC\xDF"
                             "e"),
              "Gr\xC3\xBC\xC3\x9F"
              "e");
}

TEST(Latin1Utf8Test, Utf8BeyondLatin1OrMalformedBecomesQuestionMarks) {
    const struct {
        const char* utf8;
        const char* latin1;
    } cases[] = {
        {"", ""},
        {"plain", "plain"},
        {"d\xC3\xAD"
         "a",
         "d\xED"
         "a"},
        {"5 \xE2\x82\xAC", "5 ?"},    // the euro sign is not Latin-1
        {"\xF0\x9F\x98\x80!", "?!"},  // one character outside the basic plane
        {"\xC3", "?"},                // cut off at the end
        {"\xE2\x82"
         "a",
         "??a"},                       // cut off before an ASCII byte
        {"\x80\xBF", "??"},            // continuation bytes on their own
        {"\xC0\xAF", "??"},            // overlong form of '/'
        {"\xED\xA0\x80", "???"},       // a surrogate
        {"\xF4\x90\x80\x80", "????"},  // beyond U+10FFFF
        {"\xFF"
         "x",
         "?x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(Latin1FromUtf8(c.utf8), c.latin1);
    }
}

}  // namespace
}  // namespace vantrell

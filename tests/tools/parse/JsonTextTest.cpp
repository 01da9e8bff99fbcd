#include "tools/parse/JsonText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Json(std::string_view bytes) {
    std::string out;
    vantrell::cli::AppendJsonString(out, bytes);
    return out;
}

TEST(JsonText, WellFormedUtf8PassesThroughByteForByte) {
    const char* texts[] = {
        "",
        "christmas",
        "caf\xC3\xA9",                                       // two-byte
        "\xE2\x82\xAC 5",                                    // three-byte, the euro sign
        "\xF0\x9F\x8E\x84 christmas",                        // four-byte
        "\xC2\x80\xDF\xBF",                                  // the ends of the two-byte range
        "\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF",  // around the surrogates
        "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",                  // U+10000 and U+10FFFF
    };
    for (const char* text : texts)
        EXPECT_EQ(Json(text), std::string("\"") + text + "\"") << text;
}

TEST(JsonText, EveryByteOutsideUtf8BecomesItsLatin1Escape) {
    struct Case {
        std::string in;
        const char* out;
    };
    const Case cases[] = {
        {"caf\xE9", "\"caf\\u00e9\""},                  // Latin-1 text
        {"\x80", "\"\\u0080\""},                        // a lone continuation byte
        {"\xC3", "\"\\u00c3\""},                        // cut at the end
        {"\xC3(", "\"\\u00c3(\""},                      // cut before ASCII
        {"\xE2\x82", "\"\\u00e2\\u0082\""},             // a three-byte sequence cut short
        {"\xC0\xAF", "\"\\u00c0\\u00af\""},             // overlong '/'
        {"\xE0\x80\xAF", "\"\\u00e0\\u0080\\u00af\""},  // overlong, three bytes
        {"\xF0\x80\x80\xAF", "\"\\u00f0\\u0080\\u0080\\u00af\""},
        {"\xED\xA0\x80", "\"\\u00ed\\u00a0\\u0080\""},             // an encoded surrogate
        {"\xF4\x90\x80\x80", "\"\\u00f4\\u0090\\u0080\\u0080\""},  // above U+10FFFF
        {"\xF5\xFF\xFE", "\"\\u00f5\\u00ff\\u00fe\""},
        // A bad byte does not swallow the good sequence after it.
        {"\xC3\xC3\xA9", "\"\\u00c3\xC3\xA9\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Json(c.in), c.out) << c.out;
}

TEST(JsonText, QuotesBackslashesAndControlsAreEscaped) {
    EXPECT_EQ(Json(std::string("a\"b\\c\x01\t\n\x7F", 9)),
              "\"a\\\"b\\\\c\\u0001\\u0009\\u000a\\u007f\"");
    EXPECT_EQ(Json(std::string("x\0y", 3)), "\"x\\u0000y\"");
}

TEST(JsonText, SequenceLengths) {
    EXPECT_EQ(vantrell::cli::Utf8SequenceLength(""), 0u);
    EXPECT_EQ(vantrell::cli::Utf8SequenceLength("a"), 1u);
    EXPECT_EQ(vantrell::cli::Utf8SequenceLength("\xC3\xA9x"), 2u);
    EXPECT_EQ(vantrell::cli::Utf8SequenceLength("\xF0\x9F\x8E\x84"), 4u);
    EXPECT_EQ(vantrell::cli::Utf8SequenceLength("\xC1\xBF"), 0u);
    EXPECT_EQ(vantrell::cli::Utf8SequenceLength("\xF0\x9F\x8E"), 0u);
}

}  // namespace

/*
 * Checks the built-in pictures and the command line of the application against fixed tables. The
 * picture tests render or walk the character rows of a PixelArt and compare pixels, size, palette
 * and mask. The command line tests pass argument lists to ParseCommandLine and read the action,
 * grammar and error text it returns. No state passes from one test to another.
 */
#include <gtest/gtest.h>

#include "app/AppImages.h"
#include "app/CommandLine.h"

namespace vantrell {
namespace {

// Colours are 0xRRGGBB: black, middle grey and light grey.
constexpr std::uint32_t K = 0x000000;
constexpr std::uint32_t G = 0x808080;
constexpr std::uint32_t S = 0xC0C0C0;

TEST(DropArrow, IsTheSevenByFourTriangleOnTheButtonFace) {
    const std::uint32_t expected[4][7] = {
        {K, K, K, K, K, K, K},
        {G, K, K, K, K, K, G},
        {S, G, K, K, K, G, S},
        {S, S, S, K, S, S, S},
    };
    // The second argument is a colour that occurs nowhere in the expected table, so a single pixel
    // taking it would fail the comparison.
    PixelBuffer arrow = RenderPixelArt(DropArrowBitmap(), 0x123456);
    ASSERT_EQ(arrow.Width(), 7);
    ASSERT_EQ(arrow.Height(), 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(arrow.At(x, y), expected[y][x]) << x << "," << y;
}

TEST(AppIcon, HasBothSizesFullyDrawnInTheSixteenColourPalette) {
    struct Case {
        PixelArt art;
        int size;
    };
    for (const Case& c : {Case{AppIconLarge(), 32}, Case{AppIconSmall(), 16}}) {
        ASSERT_EQ(c.art.width, c.size);
        ASSERT_EQ(c.art.height, c.size);
        ASSERT_EQ(static_cast<int>(c.art.rows.size()), c.size);
        // Counts the cells other than '.'. The total must pass half the square: more than 512 of
        // 1024 cells for the large icon, more than 128 of 256 for the small one.
        int opaque = 0;
        for (std::string_view row : c.art.rows) {
            ASSERT_EQ(static_cast<int>(row.size()), c.size);
            for (char ch : row) {
                EXPECT_TRUE(ch == '.' || (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F'))
                    << ch;
                opaque += ch != '.';
            }
        }
        // A picture, not a blank: most of the square is covered.
        EXPECT_GT(opaque, c.size * c.size / 2);
        PixelBuffer mask = PixelArtMask(c.art);
        // The mask must tell uncovered from covered cells: 0 in the top left corner, 1 in the
        // middle, which is (16, 16) or (8, 8).
        EXPECT_EQ(mask.At(0, 0), 0u);
        EXPECT_EQ(mask.At(c.size / 2, c.size / 2), 1u);
    }
}

TEST(CommandLine, RecognisesVersionHelpAndRejectsTheRest) {
    using A = CommandLine::Action;
    struct Case {
        std::vector<std::string_view> args;
        A action;
    };
    const Case cases[] = {
        {{}, A::Run},
        {{"--version"}, A::Version},
        {{"-V"}, A::Version},
        {{"--help"}, A::Help},
        {{"-h"}, A::Help},
        {{"--verbose"}, A::Error},
        {{"christmas"}, A::Error},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseCommandLine(c.args).action, c.action);
    // The message has to quote the argument that was refused, so the user can see which one it
    // was.
    EXPECT_NE(ParseCommandLine({"--bogus"}).error.find("--bogus"), std::string::npos);
}

TEST(CommandLine, GrammarDefaultsToExtendedAndSeedGivesTheExactOne) {
    // The program starts with Extended although a CNaturalDateTime by itself starts with Seed.
    EXPECT_EQ(ParseCommandLine({}).grammar, vantrell::core::Grammar::Extended);
    EXPECT_EQ(ParseCommandLine({"--grammar", "seed"}).grammar, vantrell::core::Grammar::Seed);
    EXPECT_EQ(ParseCommandLine({"--grammar=seed"}).grammar, vantrell::core::Grammar::Seed);
    EXPECT_EQ(ParseCommandLine({"--grammar", "extended"}).grammar,
              vantrell::core::Grammar::Extended);
    EXPECT_EQ(ParseCommandLine({"--grammar", "seed"}).action, CommandLine::Action::Run);
    const CommandLine bad = ParseCommandLine({"--grammar", "loose"});
    EXPECT_EQ(bad.action, CommandLine::Action::Error);
    EXPECT_NE(bad.error.find("loose"), std::string::npos);
    // The option as the last argument has no value to take, which is an error and not a fall back
    // to the default.
    EXPECT_EQ(ParseCommandLine({"--grammar"}).action, CommandLine::Action::Error);
}

TEST(CommandLine, VersionTextCarriesTheVersionBlock) {
    std::string text = VersionText();
    for (const char* fact :
         {"Vantrell Application 1.0.0.1", "FileVersion: 1, 0, 0, 1", "ProductVersion: 1, 0, 0, 1",
          "FileDescription: Vantrell MFC Application", "InternalName: Vantrell",
          "OriginalFilename: Vantrell.EXE", "ProductName: Vantrell Application",
          "LegalCopyright: "}) {
        EXPECT_NE(text.find(fact), std::string::npos) << fact;
    }
}

}  // namespace
}  // namespace vantrell

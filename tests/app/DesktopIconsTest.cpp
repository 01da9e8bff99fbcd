// The desktop icons: every size drawn from the window icon's own art, with its transparency,
// and written where a freedesktop icon theme keeps them.

#include <gtest/gtest.h>
#include <png.h>

#include <unistd.h>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AppImages.h"
#include "app/DesktopIcons.h"

namespace vantrell {
namespace {

TEST(DesktopIconsTest, EverySizeIsTheWindowIconArtInSquareBlocks) {
    struct Case {
        int size;
        bool large;  // drawn from the 32-pixel art, else from the 16-pixel one
    };
    // A size that is a whole multiple of 32 uses the large art. 48 is not, so it is built from the
    // 16-pixel art in blocks of 3.
    for (const Case c :
         {Case{16, false}, Case{32, true}, Case{48, false}, Case{64, true}, Case{128, true}}) {
        SCOPED_TRACE(c.size);
        DesktopIcon icon;
        ASSERT_TRUE(DrawDesktopIcon(c.size, icon));
        ASSERT_EQ(icon.pixels.Width(), c.size);
        ASSERT_EQ(icon.pixels.Height(), c.size);
        const PixelArt art = c.large ? AppIconLarge() : AppIconSmall();
        const PixelBuffer colours = RenderPixelArt(art);
        const PixelBuffer mask = PixelArtMask(art);
        // Maps an icon pixel back to its art pixel. At size 48 the block is 48 / 16 = 3, so icon
        // pixel (7, 4) must match art pixel (2, 1).
        const int block = c.size / art.width;
        // Mismatches are summed and checked once per size, so a wrong picture gives one failure
        // instead of up to 128 x 128 of them.
        int mismatches = 0;
        for (int y = 0; y < c.size; ++y) {
            for (int x = 0; x < c.size; ++x) {
                const bool drawn = mask.At(x / block, y / block) != 0;
                mismatches += (icon.opacity.At(x, y) != 0) != drawn;
                // Colour counts only where the mask draws; what a transparent pixel holds is left
                // open.
                mismatches += drawn && icon.pixels.At(x, y) != colours.At(x / block, y / block);
            }
        }
        EXPECT_EQ(mismatches, 0);
        EXPECT_EQ(icon.opacity.At(0, 0), 0U) << "the corner is transparent";
    }
    DesktopIcon icon;
    // 0 and -16 divide by 16 but are not positive; 20 and 40 are positive but not multiples of 16.
    for (const int size : {0, -16, 20, 40})
        EXPECT_FALSE(DrawDesktopIcon(size, icon)) << size;
}

// The pixels of a PNG as 0xAARRGGBB, read with the library's own reader.
std::vector<std::uint32_t> ReadRgba(const std::string& path, int& width, int& height) {
    // libpng wants the struct zeroed and its version set before the first read call.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0)
        return {};
    // Bytes in B, G, R, A order read as 0xAARRGGBB in a little-endian 32-bit word.
    image.format = PNG_FORMAT_BGRA;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(image.width) * image.height);
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    // A row stride of 0 means tightly packed rows, which is how the vector was sized. A failed
    // read returns an empty vector, which the caller asserts against.
    if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0)
        return {};
    return pixels;
}

TEST(DesktopIconsTest, TheThemeFoldersGetOnePngPerSizeWithItsTransparency) {
    // mkdtemp overwrites the six X's in place, so afterwards the string names the new folder.
    std::string dir = testing::TempDir() + "vantrell-icons-XXXXXX";
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    const std::array<int, 3> sizes = {16, 48, 128};
    std::string error;
    ASSERT_TRUE(WriteDesktopIcons(dir + "/hicolor", sizes, &error)) << error;
    for (const int size : sizes) {
        SCOPED_TRACE(size);
        const std::string edge = std::to_string(size);
        int width = 0, height = 0;
        const std::vector<std::uint32_t> png =
            ReadRgba(dir + "/hicolor/" + edge + "x" + edge + "/apps/vantrell.png", width, height);
        ASSERT_FALSE(png.empty());
        EXPECT_EQ(width, size);
        EXPECT_EQ(height, size);
        DesktopIcon icon;
        ASSERT_TRUE(DrawDesktopIcon(size, icon));
        int mismatches = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const std::uint32_t p = png[static_cast<std::size_t>(y) * size + x];
                const bool opaque = icon.opacity.At(x, y) != 0;
                // Alpha must be exactly 0xFF or 0; a half-transparent pixel counts as a mismatch.
                mismatches += (p >> 24) != (opaque ? 0xFFU : 0U);
                mismatches += opaque && (p & 0xFFFFFF) != icon.pixels.At(x, y);
            }
        }
        EXPECT_EQ(mismatches, 0);
    }

    // A size that cannot be drawn, or a folder that cannot be made, is an error with a reason.
    const std::array<int, 1> odd = {20};
    EXPECT_FALSE(WriteDesktopIcons(dir + "/other", odd, &error));
    EXPECT_NE(error.find("20"), std::string::npos) << error;
    // This path is a regular file written above, so no folder can be created below it.
    const std::string file = dir + "/hicolor/16x16/apps/vantrell.png";
    EXPECT_FALSE(WriteDesktopIcons(file + "/below", sizes, &error));
    EXPECT_NE(error.find("cannot"), std::string::npos) << error;
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace vantrell

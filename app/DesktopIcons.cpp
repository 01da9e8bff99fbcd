/*
 * Draws the icon at a requested size and writes it as a PNG into a theme's folder tree. For each
 * size WriteDesktopIcons calls DrawDesktopIcon, which renders the fitting picture and its mask and
 * enlarges both by the same factor, so that colours and opacity still line up in WritePng. The
 * first failure ends the run, and files written before it stay.
 */
#include "app/DesktopIcons.h"

#include <filesystem>
#include <system_error>

#include "app/AppImages.h"
#include "platform/drawing/Png.h"

namespace vantrell {

namespace {

// Each output pixel divides its position by the factor, so at factor 3 the columns 0 to 2 all copy
// column 0.
PixelBuffer ScaledUp(const PixelBuffer& in, int factor) {
    PixelBuffer out(in.Width() * factor, in.Height() * factor, 0);
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Width(); ++x)
            out.Set(x, y, in.At(x / factor, y / factor));
    return out;
}

}  // namespace

bool DrawDesktopIcon(int size, DesktopIcon& icon) {
    if (size <= 0 || size % 16 != 0)
        return false;
    const bool large = size % 32 == 0;
    const PixelArt art = large ? AppIconLarge() : AppIconSmall();
    // This divides evenly: 48 takes the small picture at factor 3, 64 the large one at factor 2.
    const int factor = size / art.width;
    icon.pixels = ScaledUp(RenderPixelArt(art), factor);
    icon.opacity = ScaledUp(PixelArtMask(art), factor);
    return true;
}

bool WriteDesktopIcons(const std::string& themeDir, std::span<const int> sizes,
                       std::string* error) {
    auto fail = [error](const std::string& why) {
        if (error != nullptr)
            *error = why;
        return false;
    };
    for (const int size : sizes) {
        DesktopIcon icon;
        if (!DrawDesktopIcon(size, icon))
            return fail("no icon is drawn at " + std::to_string(size) + " pixels");
        const std::string edge = std::to_string(size);
        const std::filesystem::path folder =
            std::filesystem::path(themeDir) / (edge + "x" + edge) / "apps";
        // With an error_code the call reports a failure here instead of throwing, and a folder
        // that already exists is no failure.
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec)
            return fail("cannot make " + folder.string() + ": " + ec.message());
        const std::string file = (folder / "vantrell.png").string();
        if (!WritePng(file, icon.pixels, &icon.opacity))
            return fail("cannot write " + file);
    }
    return true;
}

}  // namespace vantrell

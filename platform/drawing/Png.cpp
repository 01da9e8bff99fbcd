/*
 * Converts between PixelBuffer and PNG files through libpng. Writing uses the row-by-row
 * interface, whose errors jump back into WritePng, so everything with a destructor is set up
 * before the jump point and both outcomes share one cleanup. Reading uses the simplified
 * interface, which reports errors by return value, and the caller's buffer is replaced only on
 * success.
 */
#include "platform/drawing/Png.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace vantrell {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f != nullptr)
            std::fclose(f);
    }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

bool WritePng(const std::string& path, const PixelBuffer& pixels, const PixelBuffer* opacity) {
    if (pixels.Width() <= 0 || pixels.Height() <= 0)
        return false;
    if (opacity != nullptr &&
        (opacity->Width() != pixels.Width() || opacity->Height() != pixels.Height()))
        return false;
    File file(std::fopen(path.c_str(), "wb"));
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    // Covers both failures, since info is also null when png could not be created.
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    std::vector<png_byte> row(static_cast<std::size_t>(pixels.Width()) * (opacity ? 4 : 3));
    // Changed after setjmp, so without volatile its value would be indeterminate after a longjmp.
    volatile bool ok = false;
    // libpng reports errors by longjmp; nothing with a destructor is created below this point.
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file.get());
        png_set_IHDR(png, info, static_cast<png_uint_32>(pixels.Width()),
                     static_cast<png_uint_32>(pixels.Height()), 8,
                     opacity != nullptr ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        const std::size_t channels = opacity != nullptr ? 4 : 3;
        for (int y = 0; y < pixels.Height(); ++y) {
            const std::uint32_t* in = pixels.Row(y);
            for (int x = 0; x < pixels.Width(); ++x) {
                png_byte* out = &row[static_cast<std::size_t>(x) * channels];
                out[0] = static_cast<png_byte>((in[x] >> 16) & 0xFF);
                out[1] = static_cast<png_byte>((in[x] >> 8) & 0xFF);
                out[2] = static_cast<png_byte>(in[x] & 0xFF);
                if (opacity != nullptr)
                    out[3] = opacity->At(x, y) != 0 ? 0xFF : 0x00;
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
        ok = true;
    }
    png_destroy_write_struct(&png, &info);
    // Closes the file before the removal below, because some platforms refuse to delete an open
    // file.
    file.reset();
    if (!ok)
        std::remove(path.c_str());
    return ok;
}

bool ReadPng(const std::string& path, PixelBuffer& pixels) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0)
        return false;
    image.format = PNG_FORMAT_BGRA;  // little-endian 0xAARRGGBB words
    // Each side and the total are limited: 8192 x 8192 is exactly 64 << 20 pixels and passes,
    // while 32768 x 32768 fails on the total. The product is computed in 64 bits so that it cannot
    // wrap.
    if (image.width == 0 || image.height == 0 || image.width > 32768 || image.height > 32768 ||
        static_cast<unsigned long long>(image.width) * image.height > (64ULL << 20)) {
        png_image_free(&image);
        return false;
    }
    PixelBuffer result(static_cast<int>(image.width), static_cast<int>(image.height), 0);
    // A row stride of 0 means tightly packed rows, which is how PixelBuffer stores them.
    if (png_image_finish_read(&image, nullptr, result.Data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return false;
    }
    // Clears the alpha byte without blending: 0x80FF0000 becomes 0x00FF0000.
    for (int y = 0; y < result.Height(); ++y) {
        std::uint32_t* row = result.Row(y);
        for (int x = 0; x < result.Width(); ++x)
            row[x] &= 0xFFFFFF;
    }
    pixels = std::move(result);
    return true;
}

}  // namespace vantrell

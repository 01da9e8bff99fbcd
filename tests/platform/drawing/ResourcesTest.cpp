/*
 * Checks bitmaps and icons registered under numeric ids, and PNG files written and read back.
 * Pictures are built in memory, registered, loaded by id and drawn through a device context, where
 * single pixels show which picture arrived and where. Loaded bitmaps are copies that may be drawn
 * on, while a loaded icon is one shared handle. The PNG test needs a writable test folder and
 * removes its files at the end.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/drawing/CDC.h"
#include "platform/drawing/Icon.h"
#include "platform/drawing/Png.h"
#include "platform/drawing/Resources.h"
#include "tests/support/TestFolder.h"

namespace {

constexpr COLORREF K = RGB(0, 0, 0);
constexpr COLORREF G = RGB(128, 128, 128);
constexpr COLORREF S = RGB(192, 192, 192);

vantrell::PixelBuffer DropArrow() {
    // Each string is a row and each letter a pixel, looked up in the table that follows; the black
    // part narrows from 7 to 5, 3 and 1 pixels.
    return vantrell::Resources::PixelsFromRows({"KKKKKKK", "GKKKKKG", "SGKKKGS", "SSSKSSS"},
                                               {{'K', K}, {'G', G}, {'S', S}});
}

}  // namespace

TEST(Resources, BitmapsLoadByIdAsIndependentCopies) {
    vantrell::Resources::RegisterBitmap(129, DropArrow());
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(129));
    BITMAP info;
    ASSERT_EQ(bitmap.GetBitmap(&info), static_cast<int>(sizeof(BITMAP)));
    EXPECT_EQ(info.bmWidth, 7);
    EXPECT_EQ(info.bmHeight, 4);
    EXPECT_EQ(info.bmBitsPixel, 32);

    // Shown through a memory context, as a bitmap button does.
    vantrell::PixelBuffer face(16, 10, vantrell::PixelFromColorRef(S));
    CDC target;
    target.AttachSurface(&face, CPoint(0, 0), face.Bounds());
    CDC memory;
    memory.CreateCompatibleDC(&target);
    CBitmap* old = memory.SelectObject(&bitmap);
    target.BitBlt(4, 3, 7, 4, &memory, 0, 0, SRCCOPY);
    // Taken out of the memory context again, as the bitmap is used directly further down.
    memory.SelectObject(old);
    EXPECT_EQ(target.GetPixel(4, 3), K);
    EXPECT_EQ(target.GetPixel(4, 4), G);
    // Bitmap pixel (x,y) lands at (4+x, 3+y), so this is the black point of the arrow, column 3 of
    // row 3. Column 11 below is the first one right of the copy.
    EXPECT_EQ(target.GetPixel(7, 6), K);
    EXPECT_EQ(target.GetPixel(6, 6), S);
    EXPECT_EQ(target.GetPixel(11, 3), S);

    // Drawing on a loaded bitmap leaves the resource alone.
    vantrell::BitmapPixels(bitmap)->Set(0, 0, 0x123456);
    CBitmap again;
    ASSERT_TRUE(again.LoadBitmap(MAKEINTRESOURCE(129)));
    // The resource's corner is black, 0; a shared bitmap would show the 0x123456 set above.
    EXPECT_EQ(vantrell::BitmapPixels(again)->At(0, 0), 0u);

    CBitmap missing;
    EXPECT_FALSE(missing.LoadBitmap(4242));
    EXPECT_FALSE(missing.LoadBitmap("IDB_BYNAME"));
    // A failed load leaves the object without a handle.
    EXPECT_EQ(missing.m_hObject, nullptr);
}

TEST(Icons, DrawWithTransparencyInBothSizes) {
    vantrell::IconImages images;
    // The top byte is the opacity. The two sizes differ in colour, so a pixel tells which picture
    // was drawn.
    images.large = vantrell::PixelBuffer(32, 32, 0xFF0000FF);  // opaque blue
    images.large.Set(0, 0, 0x00FFFFFF);                        // one transparent corner
    images.small = vantrell::PixelBuffer(16, 16, 0xFFFF0000);  // opaque red
    vantrell::Resources::RegisterIcon(128, images);
    HICON icon = vantrell::LoadIconResource(128);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(vantrell::LoadIconResource(128), icon);  // shared
    EXPECT_EQ(vantrell::LoadIconResource(4242), nullptr);

    vantrell::PixelBuffer surface(60, 40, 0x00FF00);
    CDC dc;
    dc.AttachSurface(&surface, CPoint(0, 0), surface.Bounds());
    ASSERT_TRUE(dc.DrawIcon(4, 2, icon));
    EXPECT_EQ(dc.GetPixel(4, 2), RGB(0, 255, 0));  // transparent
    EXPECT_EQ(dc.GetPixel(5, 2), RGB(0, 0, 255));
    // The 32-pixel picture drawn at (4,2) ends at column 35 and row 33.
    EXPECT_EQ(dc.GetPixel(35, 33), RGB(0, 0, 255));
    EXPECT_EQ(dc.GetPixel(36, 33), RGB(0, 255, 0));
    EXPECT_EQ(dc.GetPixel(35, 34), RGB(0, 255, 0));
    ASSERT_TRUE(DrawIconEx(dc, 40, 2, icon, 16, 16, 0, nullptr, DI_NORMAL));
    // Asking for 16 by 16 picks the small, red picture instead of shrinking the blue one.
    EXPECT_EQ(dc.GetPixel(40, 2), RGB(255, 0, 0));
    EXPECT_EQ(dc.GetPixel(55, 17), RGB(255, 0, 0));
    EXPECT_EQ(dc.GetPixel(56, 17), RGB(0, 255, 0));
    EXPECT_TRUE(DestroyIcon(icon));  // shared icons survive
    EXPECT_TRUE(dc.DrawIcon(4, 2, icon));

    // An icon given one size gets the other by scaling.
    vantrell::IconImages onlyLarge;
    onlyLarge.large = vantrell::PixelBuffer(32, 32, 0xFF00FFFF);
    HICON made = vantrell::CreateIconFromImages(onlyLarge);
    ASSERT_NE(vantrell::IconPictures(made), nullptr);
    EXPECT_EQ(vantrell::IconPictures(made)->small.Width(), 16);
    EXPECT_TRUE(DestroyIcon(made));
    // An icon made directly is not shared: the first call really destroyed it, so the second fails
    // and it can no longer be drawn.
    EXPECT_FALSE(DestroyIcon(made));
    EXPECT_FALSE(dc.DrawIcon(0, 0, made));
}

TEST(Png, RoundTripsAndReportsFailures) {
    vantrell::PixelBuffer picture(5, 3, 0);
    for (int y = 0; y < 3; ++y) {
        // The column goes into the top colour byte, up to 4 * 0x33 = 0xCC, and the row into the
        // middle one, up to 0xAA. Nothing carries over, so every pixel is different and swapped
        // axes or channels would show.
        for (int x = 0; x < 5; ++x)
            picture.Set(x, y, static_cast<std::uint32_t>(x * 0x330000 + y * 0x5500 + 7));
    }
    const std::string path = vantrell::test::TestFile("png_roundtrip.png");
    ASSERT_TRUE(vantrell::WritePng(path, picture));
    vantrell::PixelBuffer back;
    ASSERT_TRUE(vantrell::ReadPng(path, back));
    ASSERT_EQ(back.Width(), 5);
    ASSERT_EQ(back.Height(), 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(back.At(x, y), picture.At(x, y));
    }
    std::remove(path.c_str());

    EXPECT_FALSE(vantrell::WritePng("/nonexistent-folder/x.png", picture));
    // A picture without pixels is refused, even with a path that worked before.
    EXPECT_FALSE(vantrell::WritePng(path, vantrell::PixelBuffer()));
    EXPECT_FALSE(vantrell::ReadPng("/nonexistent-folder/x.png", back));
    const std::string junk = vantrell::test::TestFile("png_junk.png");
    if (std::FILE* f = std::fopen(junk.c_str(), "wb")) {
        // The eight signature bytes are correct, so the failure has to come from what follows
        // them.
        std::fputs("\x89PNG\r\n\x1a\n not really", f);
        std::fclose(f);
    }
    EXPECT_FALSE(vantrell::ReadPng(junk, back));
    // The buffer still holds the picture from the round trip, after both failed reads.
    EXPECT_EQ(back.Width(), 5);  // untouched on failure
    std::remove(junk.c_str());
}

/*
 * Creates bitmaps as registered BitmapObjects and gives access to their pixels through handles.
 * CreateBitmap, LoadBitmap and CreateBitmapFromPixels all end in NewBitmap, which registers the
 * object; the CBitmap methods then attach the handle, while CreateBitmapFromPixels returns it
 * bare.
 */
#include "platform/drawing/CBitmap.h"

#include <cstring>

#include "platform/drawing/CDC.h"
#include "platform/drawing/DrawingObjects.h"
#include "platform/drawing/Gdi.h"
#include "platform/drawing/Resources.h"

namespace {

HBITMAP NewBitmap(vantrell::PixelBuffer pixels) {
    auto bitmap = std::make_unique<vantrell::BitmapObject>();
    bitmap->pixels = std::move(pixels);
    return static_cast<HBITMAP>(vantrell::Register(std::move(bitmap)));
}

// Bitmaps larger than this are refused rather than exhausting memory (64 M pixels).
constexpr long long kMaxPixels = 64LL * 1024 * 1024;

// The product is formed in 64 bits, since 100000 x 100000 would overflow int. 8192 x 8192 is
// exactly the limit and still passes.
bool SizeIsSane(int width, int height) {
    return width > 0 && height > 0 && static_cast<long long>(width) * height <= kMaxPixels;
}

}  // namespace

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int width, int height) {
    return Attach(::CreateCompatibleBitmap(pDC != nullptr ? pDC->m_hDC : nullptr, width, height));
}

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel,
                           const void* bits) {
    if (!SizeIsSane(width, height) || planes != 1 || bitsPerPixel != 32)
        return FALSE;
    vantrell::PixelBuffer pixels(width, height, 0);
    if (bits != nullptr) {
        // Copies all rows in one block, so the caller's rows must follow each other without
        // padding.
        std::memcpy(pixels.Data(), bits,
                    sizeof(std::uint32_t) * static_cast<std::size_t>(width) * height);
        // Clears the top byte to keep pixels in the form 0x00RRGGBB: 0xFF112233 becomes
        // 0x00112233.
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                pixels.Row(y)[x] &= 0xFFFFFF;
        }
    }
    return Attach(NewBitmap(std::move(pixels)));
}

BOOL CBitmap::LoadBitmap(UINT id) {
    const vantrell::PixelBuffer* pixels = vantrell::Resources::FindBitmap(id);
    if (pixels == nullptr)
        return FALSE;
    // The pixels are copied, so drawing on the loaded bitmap leaves the resource unchanged.
    return Attach(NewBitmap(*pixels));
}

BOOL CBitmap::LoadBitmap(LPCTSTR resourceName) {
    // Only ids packed by MAKEINTRESOURCE are accepted; a pointer to a real name fails, and so does
    // id 0, which looks like null.
    if (resourceName == nullptr || !IS_INTRESOURCE(resourceName))
        return FALSE;
    return LoadBitmap(static_cast<UINT>(reinterpret_cast<std::uintptr_t>(resourceName)));
}

int CBitmap::GetBitmap(BITMAP* info) const {
    return GetObject(sizeof(BITMAP), info);
}

CBitmap* CBitmap::FromHandle(HBITMAP hBitmap) {
    return dynamic_cast<CBitmap*>(CGdiObject::FromHandle(hBitmap));
}

namespace vantrell {
// The pointer leads into the registered object, so it must not be used after the bitmap is
// deleted.
PixelBuffer* BitmapPixels(HBITMAP bitmap) {
    auto* b = LookUp<BitmapObject>(bitmap, OBJ_BITMAP);
    return b != nullptr ? &b->pixels : nullptr;
}

HBITMAP CreateBitmapFromPixels(PixelBuffer pixels) {
    if (!SizeIsSane(pixels.Width(), pixels.Height()))
        return nullptr;
    return NewBitmap(std::move(pixels));
}
}  // namespace vantrell

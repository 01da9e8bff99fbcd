#pragma once
// A 32-bit bitmap. It can be selected into a memory device context to draw on it, loaded from
// the program's resources by id, and read as pixels by the window layer.

#include "platform/drawing/CGdiObject.h"
#include "platform/drawing/PixelBuffer.h"

class CDC;

class CBitmap : public CGdiObject {
public:
    // A bitmap of width x height pixels, black, that can be selected into a context
    // compatible with pDC.
    BOOL CreateCompatibleBitmap(CDC* pDC, int width, int height);
    // bits, when given, are rows of 32-bit 0x00RRGGBB pixels; other depths are not supported.
    BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
    // A copy of the bitmap registered under id in vantrell::Resources.
    BOOL LoadBitmap(UINT id);
    BOOL LoadBitmap(LPCTSTR resourceName);
    int GetBitmap(BITMAP* info) const;
    operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }  // NOLINT
    static CBitmap* FromHandle(HBITMAP hBitmap);
};

namespace vantrell {
// The pixels of a bitmap (null for an invalid handle).
PixelBuffer* BitmapPixels(HBITMAP bitmap);
// A new bitmap holding pixels (null when the size is empty or absurd); owned by the caller,
// who usually attaches it to a CBitmap.
HBITMAP CreateBitmapFromPixels(PixelBuffer pixels);
}  // namespace vantrell

// Resource ids travel as pointers in some interfaces, as the original does.
inline LPCTSTR MAKEINTRESOURCE(UINT id) {
    return reinterpret_cast<LPCTSTR>(static_cast<std::uintptr_t>(id & 0xFFFF));
}
inline bool IS_INTRESOURCE(LPCTSTR name) {
    return (reinterpret_cast<std::uintptr_t>(name) >> 16) == 0;
}

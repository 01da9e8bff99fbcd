#pragma once
// The state behind a device context handle and the pixel work of every drawing operation.
// Programs use CDC or the handle functions of Gdi.h; the window layer also uses RegisterDC,
// LookUpDC, DestroyDC and FillSurface directly for the contexts it lends to WM_ERASEBKGND.
// Coordinates taken by these members are logical unless a name says "surface".

#include <memory>
#include <string_view>
#include <vector>

#include "platform/drawing/DrawingObjects.h"
#include "platform/drawing/GdiTypes.h"
#include "platform/drawing/PixelBuffer.h"

#include "platform/drawing/CDC.h"

namespace vantrell {

// Coordinates are clamped to this range on the way in, so that no sum of a few of them can
// overflow, whatever a caller passes. Nothing drawable lies that far out anyway.
inline constexpr int kCoordLimit = 1 << 26;
constexpr int Coord(long long v) {
    return static_cast<int>(v < -kCoordLimit ? -kCoordLimit : (v > kCoordLimit ? kCoordLimit : v));
}
constexpr CRect SafeRect(const RECT& r) {
    return CRect(Coord(r.left), Coord(r.top), Coord(r.right), Coord(r.bottom));
}

class DeviceContext {
public:
    // A memory context (its surface is its selected bitmap).
    DeviceContext();
    // A context on an external surface.
    DeviceContext(PixelBuffer* surface, CPoint surfaceOffset, const CRect& clipInSurface);
    ~DeviceContext();
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    struct State {
        PenObject* pen = nullptr;
        BrushObject* brush = nullptr;
        FontObject* font = nullptr;
        BitmapObject* bitmap = nullptr;  // memory contexts only
        COLORREF textColor = RGB(0, 0, 0);
        COLORREF bkColor = RGB(255, 255, 255);
        int bkMode = OPAQUE;
        UINT textAlign = TA_LEFT | TA_TOP;
        CPoint windowOrg;
        CPoint viewportOrg;
        CPoint position;
        bool hasExtraClip = false;
        CRect extraClip;  // surface pixels
    };

    bool IsMemory() const { return m_memory; }
    State& Current() { return m_state; }
    const State& Current() const { return m_state; }
    PixelBuffer* Surface() const;
    CRect ClipSurface() const;
    CPoint ToSurface(int x, int y) const;
    CPoint FromSurface(CPoint p) const;
    CRect ToSurface(const CRect& logical) const;

    HGDIOBJ Select(GdiObject* object);  // returns the previous object of that type
    GdiObject* Selected(UINT type) const;
    int Save();
    bool Restore(int level);

    // ---- Pixel work --------------------------------------------------------------------------
    void FillSurface(const CRect& surfaceRect, std::uint32_t pixel);
    void FillLogical(CRect logical, COLORREF color) {
        FillSurface(ToSurface(logical), PixelFromColorRef(color));
    }
    void InvertSurface(const CRect& surfaceRect);
    void PlotSurface(int x, int y, std::uint32_t pixel);
    void Line(CPoint from, CPoint to);  // logical, end point excluded, current pen
    bool Blt(const CRect& destLogical, DeviceContext* source, CPoint sourceLogical, DWORD rop);
    void BlendIcon(int x, int y, const PixelBuffer& argb, int cx, int cy);

    // ---- Text --------------------------------------------------------------------------------
    FontInstance& Font();
    bool Underlined() const;
    bool StruckOut() const;
    // Draws a run with its cell's top-left at the logical point, clipped also to clipSurface.
    // underlined lists characters to underline one by one (mnemonics), null for none.
    void DrawRun(int x, int y, std::string_view text, const CRect& clipSurface,
                 const int* advances = nullptr, const std::vector<int>* underlined = nullptr);

    CDC* owner = nullptr;              // the permanent wrapper, if attached to one
    std::unique_ptr<CDC> tempWrapper;  // made by CDC::FromHandle for unowned contexts

private:
    void Init();
    void ReleaseState(State& state);
    bool m_memory;
    PixelBuffer* m_external = nullptr;
    CPoint m_surfaceOffset;
    CRect m_baseClip;
    State m_state;
    std::vector<State> m_saved;
};

// The live context behind a handle, or null.
DeviceContext* LookUpDC(HDC handle);
HDC RegisterDC(std::unique_ptr<DeviceContext> dc);
bool DestroyDC(HDC handle);

// Resolves a brush handle to a colour; brushes made from a system colour index + 1 count too.
// False for a null brush or an unusable handle.
bool BrushColor(HBRUSH brush, COLORREF& color);

}  // namespace vantrell

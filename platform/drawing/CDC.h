#pragma once
// A device context: the state (selected objects, colours, origins, clip) with which drawing
// lands on a pixel surface. The object wraps a context handle the way the class library does:
// output goes through m_hDC, measurement through m_hAttribDC (normally the same context).
//
// Coordinates. Callers draw in logical coordinates. A logical point p lands on the device at
// p - windowOrg + viewportOrg, and the device point d lands on the surface at d + surfaceOffset.
// Everything is clipped to the clip rectangle, which is kept in surface pixels.
//
// Where the surface comes from:
//  - AttachSurface: any PixelBuffer (the window layer uses this for paint and client contexts,
//    with the client origin as surfaceOffset and the invalid area as clip);
//  - CreateCompatibleDC: a memory context; its surface is the bitmap selected into it (a 1x1
//    stock bitmap until the caller selects one).

#include "platform/drawing/CBitmap.h"
#include "platform/drawing/CBrush.h"
#include "platform/drawing/CFont.h"
#include "platform/drawing/CPen.h"
#include "platform/drawing/Gdi.h"
#include "platform/drawing/GdiTypes.h"
#include "platform/drawing/PixelBuffer.h"
#include "platform/text/CString.h"

class CDC {
public:
    HDC m_hDC = nullptr;
    HDC m_hAttribDC = nullptr;
    BOOL m_bPrinting = FALSE;

    CDC() = default;
    // Deletes the attached context, if any (the window layer's contexts detach theirs first
    // when they must release it differently).
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }  // NOLINT: implicit like the original
    static CDC* FromHandle(HDC hDC);

    BOOL Attach(HDC hDC);
    HDC Detach();
    BOOL DeleteDC();
    // A memory context compatible with pDC (or with the screen when null), attached to this.
    BOOL CreateCompatibleDC(CDC* pDC);
    // A new context drawing onto surface, attached to this. The surface must outlive it.
    BOOL AttachSurface(vantrell::PixelBuffer* surface, CPoint surfaceOffset,
                       const CRect& clipInSurface);
    BOOL IsPrinting() const { return m_bPrinting; }

    int SaveDC();
    BOOL RestoreDC(int savedDC);  // -1: the most recent

    // ---- Objects -----------------------------------------------------------------------------
    // Each returns the previously selected object, or null when the argument is unusable.
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    CBitmap* SelectObject(CBitmap* bitmap);
    CGdiObject* SelectObject(CGdiObject* object);
    CGdiObject* SelectStockObject(int index);
    HGDIOBJ GetCurrentObject(UINT objectType) const;
    CPen* GetCurrentPen() const;
    CBrush* GetCurrentBrush() const;
    CFont* GetCurrentFont() const;
    CBitmap* GetCurrentBitmap() const;

    // ---- Attributes ------------------------------------------------------------------------
    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const;
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const;
    int SetBkMode(int mode);
    int GetBkMode() const;
    UINT SetTextAlign(UINT flags);
    UINT GetTextAlign() const;

    // ---- Coordinates -----------------------------------------------------------------------
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(POINT point) { return SetWindowOrg(point.x, point.y); }
    CPoint OffsetWindowOrg(int dx, int dy);
    CPoint GetWindowOrg() const;
    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(POINT point) { return SetViewportOrg(point.x, point.y); }
    CPoint OffsetViewportOrg(int dx, int dy);
    CPoint GetViewportOrg() const;
    void LPtoDP(LPPOINT points, int count = 1) const;
    void LPtoDP(LPRECT rect) const;
    void DPtoLP(LPPOINT points, int count = 1) const;
    void DPtoLP(LPRECT rect) const;

    // ---- Clipping --------------------------------------------------------------------------
    // The clip rectangle in logical coordinates; NULLREGION when nothing is drawable.
    int GetClipBox(LPRECT rect) const;
    int IntersectClipRect(int left, int top, int right, int bottom);
    int IntersectClipRect(LPCRECT rect);
    BOOL PtVisible(int x, int y) const;
    BOOL RectVisible(LPCRECT rect) const;

    // ---- Filling and lines -----------------------------------------------------------------
    // Fills with color and makes it the background colour, as the original does. Rectangles
    // with negative extents are normalised.
    void FillSolidRect(LPCRECT rect, COLORREF color);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    void FillRect(LPCRECT rect, CBrush* brush);
    void FrameRect(LPCRECT rect, CBrush* brush);
    void InvertRect(LPCRECT rect);
    // A 1-pixel frame: top and left edges in topLeft, right and bottom edges in bottomRight
    // (which owns the top-right and bottom-left corner pixels).
    void Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight);
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight);
    void DrawFocusRect(LPCRECT rect);
    BOOL DrawEdge(LPRECT rect, UINT edge, UINT flags);
    // Outline with the pen, interior with the brush; right and bottom edges excluded.
    BOOL Rectangle(int left, int top, int right, int bottom);
    BOOL Rectangle(LPCRECT rect);
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
    // Draws from the current position up to, not including, (x, y) and moves there.
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
    CPoint GetCurrentPosition() const;
    BOOL Polyline(const POINT* points, int count);
    COLORREF SetPixel(int x, int y, COLORREF color);
    COLORREF SetPixel(POINT point, COLORREF color) { return SetPixel(point.x, point.y, color); }
    BOOL SetPixelV(int x, int y, COLORREF color);
    // CLR_INVALID outside the clip rectangle.
    COLORREF GetPixel(int x, int y) const;
    COLORREF GetPixel(POINT point) const { return GetPixel(point.x, point.y); }

    // ---- Block transfers and icons ---------------------------------------------------------
    BOOL PatBlt(int x, int y, int width, int height, DWORD rop);
    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop);
    BOOL DrawIcon(int x, int y, HICON icon);
    BOOL DrawIcon(POINT point, HICON icon) { return DrawIcon(point.x, point.y, icon); }

    // ---- Text ------------------------------------------------------------------------------
    BOOL TextOut(int x, int y, LPCTSTR text, int count);
    BOOL TextOut(int x, int y, const CString& text);
    BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, LPCTSTR text, UINT count,
                    const int* dx = nullptr);
    // count -1: up to the terminating NUL. Returns the height of the text (with DT_VCENTER or
    // DT_BOTTOM: the offset from the rectangle's top to the bottom of the text).
    int DrawText(LPCTSTR text, int count, LPRECT rect, UINT format);
    int DrawText(const CString& text, LPRECT rect, UINT format);
    // Width: the sum of the advance widths; height: the line height of the font.
    CSize GetTextExtent(LPCTSTR text, int count) const;
    CSize GetTextExtent(const CString& text) const;
    CSize GetOutputTextExtent(LPCTSTR text, int count) const;
    CSize GetOutputTextExtent(const CString& text) const;
    BOOL GetTextMetrics(LPTEXTMETRIC metrics) const;
    int GetTextFace(int count, LPTSTR faceName) const;

    int GetDeviceCaps(int index) const;
};

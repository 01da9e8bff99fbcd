/*
 * The flat C interface to the drawing services. Each function that works on an existing context or
 * object looks its handle up among the live ones, returns its failure value if that finds nothing,
 * and otherwise passes the work to the DeviceContext, the object or the context's current font.
 * Creation functions build an object, hand its ownership to a table and return the handle. Text is
 * measured with the same FontInstance advances that the font engine caches, and contexts keep
 * colours and modes in their current state.
 */
#include "platform/drawing/Gdi.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/drawing/CDC.h"
#include "platform/drawing/DeviceContext.h"
#include "platform/drawing/DrawingObjects.h"
#include "platform/drawing/ScreenMetrics.h"

using vantrell::LookUp;
using vantrell::LookUpDC;
using vantrell::LookUpObject;

// Computes a * b / c through a 64-bit product, so the product cannot overflow. Returns -1 when c
// is zero or the result does not fit an int; -1 can also be a genuine result.
int MulDiv(int a, int b, int c) {
    if (c == 0)
        return -1;
    long long n = static_cast<long long>(a) * b;
    const long long d = c;
    // Round half away from zero.
    const bool negative = (n < 0) != (d < 0);
    // Magnitudes are taken by unsigned subtraction, which is defined for every value.
    const unsigned long long un =
        n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    const unsigned long long ud =
        d < 0 ? 0ULL - static_cast<unsigned long long>(d) : static_cast<unsigned long long>(d);
    // Adding half the divisor rounds halves up in magnitude, and the sign is put back later: 5 * 3
    // / 2 gives (15 + 1) / 2 = 8, and -5 * 3 / 2 gives -8.
    const unsigned long long q = (un + ud / 2) / ud;
    // The negative range reaches one further than the positive one.
    if (q > (negative ? 2147483648ULL : 2147483647ULL))
        return -1;
    return negative ? static_cast<int>(-static_cast<long long>(q)) : static_cast<int>(q);
}

HGDIOBJ GetStockObject(int index) {
    return vantrell::HandleOf(vantrell::StockObject(index));
}

BOOL DeleteObject(HGDIOBJ object) {
    vantrell::GdiObject* o = LookUpObject(object);
    if (o == nullptr)
        return FALSE;
    if (o->stock)
        return TRUE;  // deleting a stock object is harmless and does nothing
    o->deleted = true;
    // An unselected object goes from 0 to 1 and back to 0, so it can be freed at once; one held by
    // a context goes from 1 to 2 and back to 1, and lives until it is deselected. The object may
    // be gone after the next call, so it must not be touched again.
    o->selections += 1;  // let RemoveSelection do the bookkeeping of the last reference
    vantrell::RemoveSelection(o);
    return TRUE;
}

int GetObject(HGDIOBJ object, int count, void* buffer) {
    vantrell::GdiObject* o = LookUpObject(object);
    if (o == nullptr)
        return 0;
    // A null buffer asks for the size needed. Otherwise at most count bytes are copied, possibly
    // only part of the structure, and the number copied is returned; a negative count copies
    // nothing.
    auto copy = [&](const auto& value) {
        const int size = static_cast<int>(sizeof(value));
        if (buffer == nullptr)
            return size;
        const int n = std::clamp(count, 0, size);
        std::memcpy(buffer, &value, static_cast<std::size_t>(n));
        return n;
    };
    switch (o->type) {
        case OBJ_PEN:
            return copy(static_cast<vantrell::PenObject*>(o)->logPen);
        case OBJ_BRUSH:
            return copy(static_cast<vantrell::BrushObject*>(o)->logBrush);
        case OBJ_FONT:
            return copy(static_cast<vantrell::FontObject*>(o)->logFont);
        case OBJ_BITMAP: {
            auto* b = static_cast<vantrell::BitmapObject*>(o);
            BITMAP info;
            info.bmWidth = b->pixels.Width();
            info.bmHeight = b->pixels.Height();
            // Pixels take four bytes each, so rows need no padding to stay aligned.
            info.bmWidthBytes = info.bmWidth * 4;
            info.bmPlanes = 1;
            info.bmBitsPixel = 32;
            return copy(info);
        }
        default:
            return 0;
    }
}

UINT GetObjectType(HGDIOBJ object) {
    // Contexts are looked up apart from the other objects, so both look-ups are needed before a
    // handle counts as unknown.
    if (LookUpDC(static_cast<HDC>(object)) != nullptr) {
        return LookUpDC(static_cast<HDC>(object))->IsMemory() ? OBJ_MEMDC : OBJ_DC;
    }
    vantrell::GdiObject* o = LookUpObject(object);
    return o != nullptr ? o->type : 0;
}

HFONT CreateFontIndirect(const LOGFONT* logFont) {
    if (logFont == nullptr)
        return nullptr;
    auto font = std::make_unique<vantrell::FontObject>();
    font->logFont = *logFont;
    // The caller's name may fill the whole array, so the stored copy is always terminated. No font
    // file is looked for until the font is first used.
    font->logFont.lfFaceName[LF_FACESIZE - 1] = 0;
    return static_cast<HFONT>(vantrell::Register(std::move(font)));
}

HPEN CreatePen(int style, int width, COLORREF color) {
    if (style < PS_SOLID || style > PS_INSIDEFRAME)
        return nullptr;
    auto pen = std::make_unique<vantrell::PenObject>();
    pen->logPen.lopnStyle = static_cast<UINT>(style);
    // The width is held in the x member alone. Negative widths become 0 and large ones stop at
    // 100.
    pen->logPen.lopnWidth.x = std::clamp(width, 0, 100);
    pen->logPen.lopnColor = color;
    return static_cast<HPEN>(vantrell::Register(std::move(pen)));
}

HBRUSH CreateSolidBrush(COLORREF color) {
    auto brush = std::make_unique<vantrell::BrushObject>();
    brush->logBrush.lbStyle = BS_SOLID;
    // Keeps the three colour bytes and drops the top one.
    brush->logBrush.lbColor = color & 0xFFFFFF;
    return static_cast<HBRUSH>(vantrell::Register(std::move(brush)));
}

// The context is not consulted: bitmaps have the same pixel layout whichever context they are
// meant for.
HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
    return vantrell::CreateBitmapFromPixels(vantrell::PixelBuffer(width, height, 0));
}

HDC CreateCompatibleDC(HDC) {
    return vantrell::RegisterDC(std::make_unique<vantrell::DeviceContext>());
}

BOOL DeleteDC(HDC dc) {
    return vantrell::DestroyDC(dc) ? TRUE : FALSE;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    vantrell::DeviceContext* d = LookUpDC(dc);
    if (d == nullptr)
        return nullptr;
    // An object handle that is not live reaches Select as null.
    return d->Select(LookUpObject(object));
}

HGDIOBJ GetCurrentObject(HDC dc, UINT objectType) {
    vantrell::DeviceContext* d = LookUpDC(dc);
    if (d == nullptr)
        return nullptr;
    return vantrell::HandleOf(d->Selected(objectType));
}

COLORREF SetTextColor(HDC dc, COLORREF color) {
    vantrell::DeviceContext* d = LookUpDC(dc);
    if (d == nullptr)
        return CLR_INVALID;
    // Returns the previous colour so that the caller can restore it. The mask also keeps a stored
    // colour from being equal to CLR_INVALID, the failure value.
    return std::exchange(d->Current().textColor, color & 0xFFFFFF);
}

COLORREF SetBkColor(HDC dc, COLORREF color) {
    vantrell::DeviceContext* d = LookUpDC(dc);
    if (d == nullptr)
        return CLR_INVALID;
    return std::exchange(d->Current().bkColor, color & 0xFFFFFF);
}

int SetBkMode(HDC dc, int mode) {
    vantrell::DeviceContext* d = LookUpDC(dc);
    // Zero can serve as the failure value because it is neither of the two modes.
    if (d == nullptr || (mode != TRANSPARENT && mode != OPAQUE))
        return 0;
    return std::exchange(d->Current().bkMode, mode);
}

int GetDeviceCaps(HDC dc, int index) {
    (void)dc;  // every context is compatible with the one screen
    const CSize screen = vantrell::ScreenMetrics::ScreenSize();
    switch (index) {
        case LOGPIXELSX:
        case LOGPIXELSY:
            return vantrell::ScreenMetrics::kPixelsPerInch;
        case HORZRES:
            return screen.cx;
        case VERTRES:
            return screen.cy;
        case HORZSIZE:
            // Millimetres are pixels * 25.4 / pixels per inch; both factors are scaled by ten to
            // stay in integers. At 96 pixels per inch, 960 pixels would give 254.
            return MulDiv(screen.cx, 254, vantrell::ScreenMetrics::kPixelsPerInch * 10);
        case VERTSIZE:
            return MulDiv(screen.cy, 254, vantrell::ScreenMetrics::kPixelsPerInch * 10);
        case BITSPIXEL:
            return 32;
        case PLANES:
            return 1;
        case NUMCOLORS:
            // The conventional answer of a device with more than 256 colours.
            return -1;
        case TECHNOLOGY:
            return DT_RASDISPLAY;
        case RASTERCAPS:
            return RC_BITBLT;
        default:
            return 0;
    }
}

BOOL GetTextExtentPoint32(HDC dc, LPCSTR text, int count, LPSIZE size) {
    vantrell::DeviceContext* d = LookUpDC(dc);
    if (d == nullptr || size == nullptr || count < 0 || (text == nullptr && count > 0))
        return FALSE;
    vantrell::FontInstance& font = d->Font();
    // The text is measured by count and need not be terminated. An empty text still reports the
    // full line height.
    size->cx = text != nullptr
                   ? font.TextWidth(std::string_view(text, static_cast<std::size_t>(count)))
                   : 0;
    size->cy = font.Metrics().height;
    return TRUE;
}

BOOL GetTextExtentExPoint(HDC dc, LPCSTR text, int count, int maxExtent, LPINT fit,
                          LPINT partialWidths, LPSIZE size) {
    vantrell::DeviceContext* d = LookUpDC(dc);
    if (d == nullptr || size == nullptr || count < 0 || (text == nullptr && count > 0))
        return FALSE;
    vantrell::FontInstance& font = d->Font();
    long long width = 0;
    int fitting = 0;
    for (int i = 0; i < count; ++i) {
        // The running width is 64-bit, so a very long text cannot overflow it.
        width += font.Advance(static_cast<unsigned char>(text[i]));
        const int clamped = vantrell::Coord(width);
        if (partialWidths != nullptr)
            partialWidths[i] = clamped;
        // Advances are not negative, so the last index that passes gives the number of characters
        // that fit. Three advances of 6 with a limit of 13 store 6, 12 and 18 and fit 2. The loop
        // goes on past the limit because the size covers the whole text.
        if (width <= maxExtent)
            fitting = i + 1;
    }
    if (fit != nullptr)
        *fit = fitting;
    size->cx = vantrell::Coord(width);
    size->cy = font.Metrics().height;
    return TRUE;
}

BOOL GetTextMetrics(HDC dc, LPTEXTMETRIC tm) {
    vantrell::DeviceContext* d = LookUpDC(dc);
    if (d == nullptr || tm == nullptr)
        return FALSE;
    const vantrell::FontMetrics& m = d->Font().Metrics();
    *tm = TEXTMETRIC{};
    tm->tmHeight = m.height;
    tm->tmAscent = m.ascent;
    tm->tmDescent = m.descent;
    tm->tmInternalLeading = m.internalLeading;
    tm->tmExternalLeading = m.externalLeading;
    tm->tmAveCharWidth = m.aveCharWidth;
    tm->tmMaxCharWidth = m.maxCharWidth;
    tm->tmWeight = m.weight;
    tm->tmItalic = m.italic ? 1 : 0;
    // Underline and strike-out come from the context, since font instances are shared between
    // fonts that differ only in these.
    tm->tmUnderlined = d->Underlined() ? 1 : 0;
    tm->tmStruckOut = d->StruckOut() ? 1 : 0;
    tm->tmPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    tm->tmCharSet = ANSI_CHARSET;
    return TRUE;
}

int FillRect(HDC dc, LPCRECT rect, HBRUSH brush) {
    vantrell::DeviceContext* d = LookUpDC(dc);
    COLORREF color = 0;
    if (d == nullptr || rect == nullptr)
        return 0;
    // Having nothing to paint, through a brush without a colour or an empty rectangle, still
    // counts as success; only a bad context or a null rectangle returns 0.
    if (!vantrell::BrushColor(brush, color))
        return 1;
    const CRect r(*rect);
    if (r.IsRectEmpty())
        return 1;
    d->FillLogical(r, color);
    return 1;
}

int DrawText(HDC dc, LPCSTR text, int count, LPRECT rect, UINT format) {
    // Goes through the wrapper class so that both interfaces share one text layout.
    CDC* wrapper = CDC::FromHandle(dc);
    return wrapper != nullptr ? wrapper->DrawText(text, count, rect, format) : 0;
}

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int xSrc, int ySrc,
            DWORD rop) {
    vantrell::DeviceContext* d = LookUpDC(dest);
    if (d == nullptr)
        return FALSE;
    // The leading 0LL makes the edge sums 64-bit, so x + width cannot overflow before Coord brings
    // it back to an int. An unknown source is passed on as null.
    return d->Blt(vantrell::SafeRect(CRect(x, y, vantrell::Coord(0LL + x + width),
                                           vantrell::Coord(0LL + y + height))),
                  LookUpDC(source), CPoint(vantrell::Coord(xSrc), vantrell::Coord(ySrc)), rop)
               ? TRUE
               : FALSE;
}

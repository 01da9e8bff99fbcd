/*
 * Turns font descriptions into font handles owned by the wrapper. The creation methods fill or
 * adjust a LOGFONT and end in CreateFontIndirect, which attaches the new handle; the point-size
 * variants first convert tenths of a point to pixels using a resolution.
 */
#include "platform/drawing/CFont.h"

#include <cstdlib>
#include <cstring>

#include "platform/drawing/CDC.h"
#include "platform/drawing/DrawingObjects.h"
#include "platform/drawing/Gdi.h"
#include "platform/drawing/ScreenMetrics.h"

BOOL CFont::CreateFontIndirect(const LOGFONT* logFont) {
    if (logFont == nullptr)
        return FALSE;
    // The leading :: selects the global function; without it the member would call itself forever.
    return Attach(::CreateFontIndirect(logFont));
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight,
                       BYTE italic, BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                       BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, LPCTSTR faceName) {
    LOGFONT lf;
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    lf.lfUnderline = underline;
    lf.lfStrikeOut = strikeOut;
    lf.lfCharSet = charSet;
    lf.lfOutPrecision = outPrecision;
    lf.lfClipPrecision = clipPrecision;
    lf.lfQuality = quality;
    lf.lfPitchAndFamily = pitchAndFamily;
    if (faceName != nullptr)
        std::strncpy(lf.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

BOOL CFont::CreatePointFont(int pointSize, LPCTSTR faceName, CDC* pDC) {
    LOGFONT lf;
    lf.lfCharSet = DEFAULT_CHARSET;
    // Still in tenths of a point here; CreatePointFontIndirect does the conversion.
    lf.lfHeight = pointSize;
    if (faceName != nullptr)
        std::strncpy(lf.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreatePointFontIndirect(&lf, pDC);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONT* logFont, CDC* pDC) {
    if (logFont == nullptr)
        return FALSE;
    LOGFONT lf = *logFont;
    // The screen resolution stands in when there is no context to measure with.
    int dpi = vantrell::ScreenMetrics::kPixelsPerInch;
    if (pDC != nullptr && pDC->m_hAttribDC != nullptr)
        dpi = pDC->GetDeviceCaps(LOGPIXELSY);
    // Tenths of a point to pixels, truncated, as a negative (character) height.
    const long long pixels = static_cast<long long>(dpi) * lf.lfHeight / 720;
    // 720 is 72 points per inch times ten: at 96 dpi, 85 gives 8160 / 720 = 11, stored as -11. A
    // height that was already negative also ends up negative.
    lf.lfHeight = -static_cast<LONG>(std::llabs(pixels));
    return CreateFontIndirect(&lf);
}

int CFont::GetLogFont(LOGFONT* logFont) const {
    return GetObject(sizeof(LOGFONT), logFont);
}

CFont* CFont::FromHandle(HFONT hFont) {
    return dynamic_cast<CFont*>(CGdiObject::FromHandle(hFont));
}

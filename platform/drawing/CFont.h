#pragma once
// A font description. It becomes pixels lazily: the first measurement or drawing resolves the
// face (FontResolver) and rasterises glyphs through a shared cache, so creating fonts is cheap.

#include "platform/drawing/CGdiObject.h"

class CDC;

class CFont : public CGdiObject {
public:
    BOOL CreateFontIndirect(const LOGFONT* logFont);
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                    BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                    BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, LPCTSTR faceName);
    // pointSize is in tenths of a point; the height follows the vertical resolution of pDC
    // (of the screen when pDC is null), truncated to whole pixels.
    BOOL CreatePointFont(int pointSize, LPCTSTR faceName, CDC* pDC = nullptr);
    // Like CreatePointFont, with lfHeight of logFont in tenths of a point.
    BOOL CreatePointFontIndirect(const LOGFONT* logFont, CDC* pDC = nullptr);
    int GetLogFont(LOGFONT* logFont) const;
    operator HFONT() const { return static_cast<HFONT>(m_hObject); }  // NOLINT
    static CFont* FromHandle(HFONT hFont);
};

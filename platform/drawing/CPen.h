/*
 * Declares the pen wrapper, which adds creation and typed access to the handle ownership it
 * inherits.
 */
#pragma once

#include "platform/drawing/CGdiObject.h"

class CPen : public CGdiObject {
public:
    CPen() = default;
    // A failed creation leaves m_hObject null.
    CPen(int style, int width, COLORREF color);
    BOOL CreatePen(int style, int width, COLORREF color);
    BOOL CreatePenIndirect(const LOGPEN* logPen);
    int GetLogPen(LOGPEN* logPen) const;
    operator HPEN() const { return static_cast<HPEN>(m_hObject); }  // NOLINT
    static CPen* FromHandle(HPEN hPen);
};

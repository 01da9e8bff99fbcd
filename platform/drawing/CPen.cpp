/*
 * Creates pens through the global drawing functions and hands the handles to the inherited Attach,
 * which takes ownership.
 */
#include "platform/drawing/CPen.h"

#include "platform/drawing/DrawingObjects.h"
#include "platform/drawing/Gdi.h"

CPen::CPen(int style, int width, COLORREF color) {
    CreatePen(style, width, color);
}

BOOL CPen::CreatePen(int style, int width, COLORREF color) {
    return Attach(::CreatePen(style, width, color));
}

BOOL CPen::CreatePenIndirect(const LOGPEN* logPen) {
    if (logPen == nullptr)
        return FALSE;
    // Only the x part of the width is used.
    return CreatePen(static_cast<int>(logPen->lopnStyle), logPen->lopnWidth.x, logPen->lopnColor);
}

int CPen::GetLogPen(LOGPEN* logPen) const {
    return GetObject(sizeof(LOGPEN), logPen);
}

CPen* CPen::FromHandle(HPEN hPen) {
    // Null when the wrapper found is not a CPen.
    return dynamic_cast<CPen*>(CGdiObject::FromHandle(hPen));
}

/*
 * Wraps brush handles; brushes made by colour are attached, while system colour brushes are only
 * borrowed.
 */
#include "platform/drawing/CBrush.h"

#include "platform/drawing/DrawingObjects.h"
#include "platform/drawing/Gdi.h"
#include "platform/drawing/SysColors.h"

CBrush::CBrush(COLORREF color) {
    CreateSolidBrush(color);
}

BOOL CBrush::CreateSolidBrush(COLORREF color) {
    return Attach(::CreateSolidBrush(color));
}

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* logBrush) {
    if (logBrush == nullptr)
        return FALSE;
    if (logBrush->lbStyle == BS_NULL)
        return CreateStockObject(NULL_BRUSH);
    // Every style other than BS_NULL becomes a solid brush of lbColor.
    return CreateSolidBrush(logBrush->lbColor);
}

BOOL CBrush::CreateSysColorBrush(int index) {
    HBRUSH h = ::GetSysColorBrush(index);
    // Checked before the old brush is deleted, so a failed call leaves this object as it was.
    if (h == nullptr)
        return FALSE;
    DeleteObject();
    m_hObject = h;  // shared: not owned
    return TRUE;
}

int CBrush::GetLogBrush(LOGBRUSH* logBrush) const {
    return GetObject(sizeof(LOGBRUSH), logBrush);
}

CBrush* CBrush::FromHandle(HBRUSH hBrush) {
    return dynamic_cast<CBrush*>(CGdiObject::FromHandle(hBrush));
}

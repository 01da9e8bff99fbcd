#pragma once
// Flicker-free painting: wraps a paint context for one pass so that everything drawn lands in
// a memory bitmap of the target's clip box, in the target's own coordinates, and reaches the
// target in one block transfer when the wrapper goes out of scope. A printing target is drawn
// on directly, and so is any target for which no memory context or bitmap can be made.

#include "platform/drawing/CBitmap.h"
#include "platform/drawing/CDC.h"

class COffscreenDC : public CDC {
public:
    explicit COffscreenDC(CDC* pDC);
    ~COffscreenDC() override;
    COffscreenDC(const COffscreenDC&) = delete;
    COffscreenDC& operator=(const COffscreenDC&) = delete;

    CBitmap m_bitmap;
    CBitmap* m_pOldBitmap = nullptr;
    CDC* m_pDC = nullptr;  // the target, not owned
    CRect m_rect;          // the target's clip box, logical coordinates
    BOOL m_bMemDC = FALSE;

private:
    BOOL MakeMemorySurface();
    void DrawStraightToTarget();
};

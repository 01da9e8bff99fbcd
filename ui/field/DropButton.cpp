/*
 * Turns a click on the arrow button into a call to the owning field's ShowDropDown. While its
 * window is being created, the button makes sure an arrow bitmap is registered, loads it and takes
 * it as its picture; clicks arrive later as reflected BN_CLICKED notifications.
 */
#include "ui/field/DropButton.h"

#include "platform/controls/ControlStyles.h"
#include "platform/drawing/Resources.h"
#include "platform/windows/WinApi.h"
#include "ui/field/NaturalEdit.h"

CDropButton::CDropButton() = default;

CDropButton::~CDropButton() {
    // The window goes before the picture it shows.
    if (::IsWindow(GetSafeHwnd()))
        DestroyWindow();
}

void CDropButton::RegisterArrowBitmap() {
    using vantrell::Resources;
    if (Resources::FindBitmap(kArrowBitmapId) != nullptr)
        return;
    // Black, with grey edges fading into the button face.
    Resources::RegisterBitmap(
        kArrowBitmapId,
        Resources::PixelsFromRows(
            {"0000000", "8000008", "7800087", "7770777"},
            {{'0', RGB(0, 0, 0)}, {'8', RGB(128, 128, 128)}, {'7', RGB(192, 192, 192)}}));
}

int CDropButton::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CButton::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Has to come before the load, which looks the picture up by the same id.
    RegisterArrowBitmap();
    // If the load fails, the button simply has no picture; its creation still succeeds.
    if (m_bitmap.LoadBitmap(kArrowBitmapId))
        SetBitmap(static_cast<HBITMAP>(m_bitmap));
    return 0;
}

BOOL CDropButton::OnCommandReflect(UINT nNotifyCode, LRESULT* pResult) {
    if (nNotifyCode != BN_CLICKED)
        return CButton::OnCommandReflect(nNotifyCode, pResult);
    if (m_pOwner != nullptr)
        m_pOwner->ShowDropDown();
    if (pResult != nullptr)
        *pResult = 0;
    // TRUE reports the click as handled, even when there is no owner to open anything.
    return TRUE;
}

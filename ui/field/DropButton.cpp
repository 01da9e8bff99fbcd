#include "ui/field/DropButton.h"

#include "platform/controls/ControlStyles.h"
#include "platform/windows/WinApi.h"
#include "ui/field/NaturalEdit.h"

CDropButton::CDropButton() = default;

CDropButton::~CDropButton() {
    // The window goes before the picture it shows.
    if (::IsWindow(GetSafeHwnd()))
        DestroyWindow();
}

int CDropButton::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CButton::OnCreate(lpCreateStruct) == -1)
        return -1;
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
    return TRUE;
}

#pragma once
// The small tooltip-like window under a field that shows what the field's text will become. It
// is owned and placed by the field, shows one line in the field's font, never takes the focus
// or the activation (a press on it does nothing), and stays inside the work area.

#include "platform/text/CString.h"
#include "platform/windows/CWnd.h"

class CDatePreview : public CWnd {
public:
    CDatePreview() = default;
    ~CDatePreview() override;

    // Makes the window (hidden) for `pField`, whose font it uses.
    BOOL CreateFor(CWnd* pField);
    // Shows `text` under `anchor` (the field's outer rectangle on the screen), in the info
    // colours, or in grey when it is not understood; the window is sized to the text.
    void ShowText(const CString& text, BOOL bUnderstood, const CRect& anchor);

    const CString& GetText() const { return m_strText; }
    BOOL IsUnderstood() const { return m_bUnderstood; }

    // Blank pixels around the text, inside the 1-pixel border.
    static constexpr int kPaddingX = 4;
    static constexpr int kPaddingY = 2;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* pDC) override;

private:
    CSize MeasureText() const;
    HWND m_hField = nullptr;
    CString m_strText;
    BOOL m_bUnderstood = TRUE;
};

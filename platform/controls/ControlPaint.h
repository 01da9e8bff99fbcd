#pragma once
// Drawing shared by the controls: the paint scope of a control window and the classic
// three-dimensional edges and faces.

#include "platform/drawing/CDC.h"
#include "platform/windows/WinMessages.h"

namespace vantrell {

// The sunken edge of a bordered edit control is this many pixels on each side.
inline constexpr int kClientEdge = 2;
// Blank pixels between the edge of an edit and its text.
inline constexpr int kEditMargin = 1;

// BeginPaint/EndPaint of a window procedure that has no window object of its own.
class PaintScope {
public:
    explicit PaintScope(HWND hWnd);
    ~PaintScope();
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
    CDC& dc() { return m_dc; }
    // The area being painted, in client coordinates.
    const CRect& Area() const { return m_area; }

private:
    HWND m_hWnd;
    CRect m_area;
    CDC m_dc;
};

// The two-pixel sunken edge of an edit control, drawn on the outermost pixels of `rect`.
void DrawClientEdge(CDC& dc, const CRect& rect);
// A raised push-button frame with its face filled; `pressed` draws the pushed-in look.
// `isDefault` adds the black outer frame of the default button. Returns the face rectangle
// left for the content.
CRect DrawButtonFrame(CDC& dc, const CRect& rect, bool pressed, bool isDefault);
// Text in the context's text colour with '&' access keys underlined (unless DT_NOPREFIX), or
// greyed and embossed when disabled. The background is left as it is.
void DrawControlText(CDC& dc, const CString& text, CRect rect, UINT format, bool enabled);

}  // namespace vantrell

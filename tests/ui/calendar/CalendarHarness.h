#pragma once
// A calendar on the headless display: a borderless top-level host at a fixed screen position
// with the calendar as its child at (0, 0), sized to the calendar's minimum size, on a fixed
// reference moment. Pixels are read back from the composed screen.

#include <cstdint>

#include "platform/drawing/FontResolver.h"
#include "platform/drawing/PixelBuffer.h"
#include "platform/drawing/SysColors.h"
#include "platform/windows/CWnd.h"
#include "tests/support/HeadlessSession.h"
#include "ui/calendar/CalendarCtrl.h"

namespace vantrell::test {

// Friday 14 March 2003, 10:30.
inline constexpr LocalDateTime kReferenceMoment{2003, 3, 14, 10, 30, 0, 0};

struct CalendarOptions {
    DWORD style = 0;
    int rows = 1;
    int cols = 1;
    int month = 3;
    int year = 2003;
    CSize screen{1024, 768};
    CSize hostSize{900, 700};
};

class CalendarHarness {
public:
    static constexpr int kHostX = 40;
    static constexpr int kHostY = 30;

    explicit CalendarHarness(const CalendarOptions& options = {})
        : m_session(options.screen, kReferenceMoment) {
        vantrell::FontResolver::PinForTests();
        vantrell::ResetSysColors();
        m_host.CreateEx(0, AfxRegisterWndClass(0), "host", WS_POPUP | WS_VISIBLE, kHostX, kHostY,
                        options.hostSize.cx, options.hostSize.cy, nullptr, 0);
        m_cal.Create(nullptr, "", WS_CHILD | WS_VISIBLE | options.style, CRect(0, 0, 0, 0), &m_host,
                     IDC_CALENDAR);
        m_cal.SetRowsCols(options.rows, options.cols);
        m_cal.SetMonthYear(options.month, options.year);
        Fit();
    }

    // Sizes the calendar to its minimum size and paints it.
    void Fit() {
        const CSize size = m_cal.GetMinSize();
        m_cal.SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
        Repaint();
    }
    void Repaint() {
        m_cal.Repaint();
        m_session.Manager().PresentPending();
    }

    // A pixel of the calendar's client area, as 0x00RRGGBB.
    std::uint32_t Pixel(int x, int y) const {
        return m_session.Display().ScreenPixel(kHostX + x, kHostY + y);
    }
    std::uint32_t Pixel(CPoint p) const { return Pixel(p.x, p.y); }
    // The calendar's client area as it is on the screen.
    PixelBuffer Capture() const {
        CRect client;
        m_cal.GetClientRect(&client);
        PixelBuffer out(client.Width(), client.Height());
        for (int y = 0; y < out.Height(); ++y) {
            for (int x = 0; x < out.Width(); ++x)
                out.Set(x, y, Pixel(x, y));
        }
        return out;
    }
    CSize ClientSize() const {
        CRect client;
        m_cal.GetClientRect(&client);
        return client.Size();
    }

    HeadlessSession& Session() { return m_session; }
    CCalendarCtrl& Cal() { return m_cal; }
    CWnd& Host() { return m_host; }

private:
    mutable HeadlessSession m_session;
    CWnd m_host;
    CCalendarCtrl m_cal;
};

inline std::uint32_t SysPixel(int index) {
    return PixelFromColorRef(GetSysColor(index));
}

}  // namespace vantrell::test

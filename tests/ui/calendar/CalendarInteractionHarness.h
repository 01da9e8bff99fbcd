#pragma once
// A calendar driven by the pointer on the headless display: a top-level host that records the
// notifications the calendar sends it (with the selection at that moment), the calendar as its
// child at (0, 0) sized to its minimum size, on a fixed reference moment, Friday 14 March 2003.
// Input goes through the display, as a person produces it, and the virtual clock only moves
// when a test lets time pass.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/drawing/SysColors.h"
#include "platform/windows/CWnd.h"
#include "platform/windows/EventLoop.h"
#include "platform/windows/WinApi.h"
#include "tests/support/HeadlessSession.h"
#include "ui/calendar/CalendarCtrl.h"
#include "ui/calendar/MonthYearPicker.h"

namespace vantrell::test {

struct Notification {
    UINT code = 0;
    UINT_PTR idFrom = 0;
    WPARAM wParam = 0;
    HWND hwndFrom = nullptr;
    COleDateTime selStart;
    COleDateTime selEnd;
};

class NotifyRecorder : public CWnd {
public:
    CCalendarCtrl* m_pCal = nullptr;
    std::vector<Notification> m_log;

    std::vector<UINT> Codes() const {
        std::vector<UINT> codes;
        for (const Notification& n : m_log)
            codes.push_back(n.code);
        return codes;
    }

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        Notification n;
        n.code = header->code;
        n.idFrom = header->idFrom;
        n.wParam = wParam;
        n.hwndFrom = header->hwndFrom;
        if (m_pCal != nullptr) {
            n.selStart = m_pCal->m_dtSelStart;
            n.selEnd = m_pCal->m_dtSelEnd;
        }
        m_log.push_back(n);
        *pResult = 0;
        return TRUE;
    }
};

struct InteractionOptions {
    DWORD style = CALS_TODAYBUTTON | CALS_NONEBUTTON;
    int rows = 1;
    int cols = 1;
    int month = 3;
    int year = 2003;
};

inline COleDateTime Day(int y, int m, int d) {
    return COleDateTime(y, m, d, 0, 0, 0);
}

class CalendarInteraction {
public:
    static constexpr int kHostX = 60;
    static constexpr int kHostY = 200;
    static constexpr LocalDateTime kNow{2003, 3, 14, 10, 30, 0, 0};

    explicit CalendarInteraction(const InteractionOptions& o = {})
        : m_session(CSize(1024, 768), kNow) {
        ResetSysColors();
        m_host.CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS), "host", WS_POPUP | WS_VISIBLE, kHostX,
                        kHostY, 900, 520, nullptr, 0);
        m_cal.Create(nullptr, "", WS_CHILD | WS_VISIBLE | o.style, CRect(0, 0, 0, 0), &m_host,
                     IDC_CALENDAR);
        m_host.m_pCal = &m_cal;
        m_cal.SetRowsCols(o.rows, o.cols);
        m_cal.SetMonthYear(o.month, o.year);
        const CSize size = m_cal.GetMinSize();
        m_cal.SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
        m_cal.Repaint();
        Idle();
    }

    static void Idle() { RunUntilIdle(); }
    HeadlessDisplay& Display() { return m_session.Display(); }
    CCalendarCtrl& Cal() { return m_cal; }
    NotifyRecorder& Host() { return m_host; }

    // Screen position of a point in the calendar's client area.
    CPoint Screen(CPoint client) const {
        m_cal.ClientToScreen(&client);
        return client;
    }
    static CPoint Centre(const CRect& r) {
        return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }

    // Client centre of the cell of block `block` that shows day d (status valid), or (-1, -1).
    CPoint CellOf(const COleDateTime& d, int block = 0) {
        CMonthBlock* b = m_cal.GetBlock(block);
        for (const CDayCell& cell : b->pCells) {
            if (!cell.rc.IsRectEmpty() && cell.date == d)
                return Centre(cell.rc);
        }
        ADD_FAILURE() << "no drawn cell for " << d.Format("%Y-%m-%d").GetString();
        return CPoint(-1, -1);
    }
    CPoint TitleOf(int block) { return Centre(m_cal.GetBlock(block)->rcHeader); }

    void Press(CPoint client) {
        const CPoint s = Screen(client);
        Display().PressButtonAt(s.x, s.y);
        Idle();
    }
    void Release(CPoint client) {
        const CPoint s = Screen(client);
        Display().ReleaseButtonAt(s.x, s.y);
        Idle();
    }
    void Move(CPoint client) {
        const CPoint s = Screen(client);
        Display().MoveMouse(s.x, s.y);
        Idle();
    }
    void MoveScreen(CPoint screen) {
        Display().MoveMouse(screen.x, screen.y);
        Idle();
    }
    void ReleaseScreen(CPoint screen) {
        Display().ReleaseButtonAt(screen.x, screen.y);
        Idle();
    }
    void Click(CPoint client) {
        // A pause first, so that two clicks never make a double click by accident.
        AdvanceTime(1000);
        Press(client);
        Release(client);
    }

    // A pixel of the calendar's client area as it is on the screen now, as 0x00RRGGBB.
    std::uint32_t PixelAt(CPoint client) {
        m_session.Manager().PresentPending();
        const CPoint s = Screen(client);
        return Display().ScreenPixel(s.x, s.y);
    }
    // The pixels of a client rectangle, row by row.
    std::vector<std::uint32_t> PixelsOf(const CRect& r) {
        std::vector<std::uint32_t> out;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                out.push_back(PixelAt(CPoint(x, y)));
        return out;
    }

    vantrell::MonthYear FirstMonth() const { return {m_cal.m_nMonth, m_cal.m_nYear}; }

private:
    HeadlessSession m_session;
    NotifyRecorder m_host;
    CCalendarCtrl m_cal;
};

}  // namespace vantrell::test

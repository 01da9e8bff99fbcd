// The popup with an owner that is no entry field: all it needs of its owner is the small
// interface that takes the picked date and a window for the close requests.

#include <gtest/gtest.h>

#include <vector>

#include "platform/drawing/SysColors.h"
#include "platform/windows/EventLoop.h"
#include "platform/windows/WinApi.h"
#include "tests/support/HeadlessSession.h"
#include "ui/calendar/CalendarPopup.h"

namespace {

// An owner window that records what the popup tells it.
class RecordingOwner : public CWnd, public CCalendarPopupOwner {
public:
    std::vector<COleDateTime> dates;
    int closeRequests = 0;

    void SetDate(const COleDateTime& date) override { dates.push_back(date); }
    HWND GetDropDownOwnerWindow() const override { return GetSafeHwnd(); }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_CLOSEDROPDOWN) {
            ++closeRequests;
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

}  // namespace

TEST(CalendarPopup, TellsAnyOwnerThePickedDateAndAsksItToClose) {
    vantrell::HeadlessSession session(CSize(800, 600),
                                      vantrell::LocalDateTime{2003, 3, 14, 10, 30, 0, 0});
    vantrell::ResetSysColors();
    RecordingOwner owner;
    ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), "owner", WS_POPUP | WS_VISIBLE, 10, 10,
                               200, 100, nullptr, 0));
    CCalendarPopup popup;
    popup.m_pOwner = &owner;
    popup.m_date = COleDateTime(2003, 3, 2, 0, 0, 0);
    ASSERT_TRUE(popup.CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS), "", WS_POPUP, 20, 120, 0, 0,
                               owner.GetSafeHwnd(), 0));
    popup.ShowWindow(SW_SHOWNORMAL);
    vantrell::RunUntilIdle();
    // The keyboard given to the popup is the calendar's.
    EXPECT_EQ(::GetFocus(), popup.m_calendar.GetSafeHwnd());

    session.Display().KeyPress(VK_RIGHT);
    session.Display().KeyPress(VK_RETURN);
    vantrell::RunUntilIdle();
    ASSERT_EQ(owner.dates.size(), 1u);
    EXPECT_EQ(owner.dates[0], COleDateTime(2003, 3, 3, 0, 0, 0));
    EXPECT_EQ(owner.closeRequests, 1);

    session.Display().KeyPress(VK_ESCAPE);
    vantrell::RunUntilIdle();
    EXPECT_EQ(owner.closeRequests, 2);
    EXPECT_EQ(owner.dates.size(), 1u);

    // An owner whose window is gone gets no requests posted.
    popup.m_pOwner = nullptr;
    popup.DestroyWindow();
    owner.DestroyWindow();
    vantrell::RunUntilIdle();
}

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "XvfbDisplayTest.h"
#include "XvfbServer.h"
#include "platform/display/x11/X11Display.h"

// A click on another program's window, as quick as xdotool makes it, falls between two looks
// at the pointer's state; the display must still report it once.

namespace vantrell {
namespace {

using Kind = InputEvent::Kind;
using test::HaveProgram;
using test::XvfbDisplayTest;

// The other connection, m_other, is another program, with a window that takes its own clicks.
class ScreenButtonWatchTest : public XvfbDisplayTest {
protected:
    void SetUp() override {
        XvfbDisplayTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (!HaveProgram("xdotool"))
            FAIL() << "xdotool is not installed (Debian package xdotool)";
        m_otherWindow =
            XCreateSimpleWindow(m_other, DefaultRootWindow(m_other), 500, 400, 200, 100, 0, 0, 0);
        XSelectInput(m_other, m_otherWindow, ButtonPressMask | ButtonReleaseMask);
        XMapRaised(m_other, m_otherWindow);
        XSync(m_other, False);
    }

    // Waits until the other program has had its click, so that the server has sent everything
    // of it to every client.
    void AwaitOtherRelease(unsigned button) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        XEvent event;
        while (std::chrono::steady_clock::now() < deadline) {
            while (XPending(m_other) > 0) {
                XNextEvent(m_other, &event);
                if (event.type == xev::kButtonRelease && event.xbutton.button == button)
                    return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        FAIL() << "the other program never saw its click";
    }

    Window m_otherWindow = 0;
};

TEST_F(ScreenButtonWatchTest, AQuickClickOnAnotherProgramIsSeenOnceByTheNextQuestion) {
    // Nothing pressed yet: the first question is not fooled by the watch starting up.
    EXPECT_FALSE(m_display->IsMouseButtonDown(VK_LBUTTON));
    Xdo("mousemove 550 450 click 1");
    AwaitOtherRelease(Button1);
    EXPECT_EQ(m_display->CursorPos(), CPoint(550, 450));
    EXPECT_FALSE(m_display->IsMouseButtonDown(VK_RBUTTON));
    EXPECT_FALSE(m_display->IsMouseButtonDown(VK_MBUTTON));
    EXPECT_TRUE(m_display->IsMouseButtonDown(VK_LBUTTON));
    EXPECT_FALSE(m_display->IsMouseButtonDown(VK_LBUTTON));
    EXPECT_FALSE(m_display->IsMouseButtonDown(VK_LBUTTON));

    // Two clicks between two questions are one press since the last question.
    Xdo("click 1 click 1");
    AwaitOtherRelease(Button1);
    AwaitOtherRelease(Button1);
    EXPECT_TRUE(m_display->IsMouseButtonDown(VK_LBUTTON));
    EXPECT_FALSE(m_display->IsMouseButtonDown(VK_LBUTTON));

    // The click was the other program's: the layer gets no event of it.
    PumpFor(100);
    EXPECT_TRUE(Collected(Kind::ButtonPress).empty());
    EXPECT_FALSE(m_display->IsMouseButtonDown(VK_LBUTTON));
}

TEST_F(ScreenButtonWatchTest, APressBeforeAPauseInTheQuestionsIsHistory) {
    // Someone clicks another program, comes back with the keyboard and opens a drop-down: its
    // first question must not find that click.
    EXPECT_FALSE(m_display->IsMouseButtonDown(VK_LBUTTON));
    Xdo("mousemove 550 450 click 1");
    AwaitOtherRelease(Button1);
    PumpFor(static_cast<int>(ScreenButtonWatch::kAskingGap.count()) + 200);
    EXPECT_FALSE(m_display->IsMouseButtonDown(VK_LBUTTON));
    // Asking again soon after is asking on: the next click counts.
    Xdo("click 1");
    AwaitOtherRelease(Button1);
    EXPECT_TRUE(m_display->IsMouseButtonDown(VK_LBUTTON));
}

TEST_F(ScreenButtonWatchTest, EachButtonKeepsItsOwnPress) {
    EXPECT_FALSE(m_display->IsMouseButtonDown(VK_RBUTTON));
    Xdo("mousemove 550 450 click 3");
    AwaitOtherRelease(Button3);
    EXPECT_FALSE(m_display->IsMouseButtonDown(VK_LBUTTON));
    EXPECT_TRUE(m_display->IsMouseButtonDown(VK_RBUTTON));
    EXPECT_FALSE(m_display->IsMouseButtonDown(VK_RBUTTON));

    // A left-handed mapping swaps what the device calls 1 and 3; questions are about the
    // buttons as mapped, like the pointer's state and the layer's events.
    unsigned char straight[256] = {};
    const int count = XGetPointerMapping(m_other, straight, static_cast<int>(sizeof straight));
    ASSERT_GE(count, 3);
    unsigned char swapped[256] = {};
    std::copy(straight, straight + count, swapped);
    std::swap(swapped[0], swapped[2]);
    ASSERT_EQ(XSetPointerMapping(m_other, swapped, count), MappingSuccess);
    XSync(m_other, False);
    EXPECT_FALSE(m_display->IsMouseButtonDown(VK_LBUTTON));
    Xdo("click 3");  // the device's 3, the left button now
    AwaitOtherRelease(Button1);
    const bool left = m_display->IsMouseButtonDown(VK_LBUTTON);
    const bool right = m_display->IsMouseButtonDown(VK_RBUTTON);
    XSetPointerMapping(m_other, straight, count);
    XSync(m_other, False);
    EXPECT_TRUE(left);
    EXPECT_FALSE(right);
}

TEST_F(ScreenButtonWatchTest, AHeldButtonStaysDownAndItsPressIsNotCountedAgainAfterRelease) {
    Xdo("mousemove 550 450 mousedown 1");
    EXPECT_TRUE(m_display->IsMouseButtonDown(VK_LBUTTON));
    EXPECT_TRUE(m_display->IsMouseButtonDown(VK_LBUTTON));
    Xdo("mouseup 1");
    AwaitOtherRelease(Button1);
    EXPECT_FALSE(m_display->IsMouseButtonDown(VK_LBUTTON));
}

TEST_F(ScreenButtonWatchTest, AClickTheLayerGetsAsAnEventIsNotCountedLater) {
    // The click that opens a drop-down is on the program's own window; counting it at the
    // first question afterwards would close what it opened.
    const NativeHandle window = Show(CRect(100, 100, 300, 250));
    Xdo("mousemove 150 150 click 1");
    ASSERT_TRUE(PumpUntil([window](const InputEvent& e) {
        return e.kind == Kind::ButtonRelease && e.window == window;
    }));
    EXPECT_FALSE(m_display->IsMouseButtonDown(VK_LBUTTON));
}

TEST_F(ScreenButtonWatchTest, AskingLeavesTheOtherEventsInTheirOrder) {
    const NativeHandle window = Show(CRect(100, 100, 300, 250));
    m_display->FocusNativeWindow(window);
    ASSERT_TRUE(PumpUntil(
        [window](const InputEvent& e) { return e.kind == Kind::FocusIn && e.window == window; }));
    m_events.clear();
    EXPECT_FALSE(m_display->IsMouseButtonDown(VK_LBUTTON));
    // Keys for our window, a click on the other program's, more keys: all waiting unread
    // when the question comes.
    Xdo("key a mousemove 550 450 click 1 key b");
    AwaitOtherRelease(Button1);
    XSync(m_other, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(m_display->IsMouseButtonDown(VK_LBUTTON));
    PumpFor(200);
    std::string typed;
    for (const InputEvent& e : m_events)
        if (e.kind == Kind::KeyPress || e.kind == Kind::KeyRelease)
            typed += std::string(e.kind == Kind::KeyPress ? "+" : "-") + static_cast<char>(e.vk);
    EXPECT_EQ(typed, "+A-A+B-B");
    EXPECT_FALSE(m_display->IsMouseButtonDown(VK_LBUTTON));
}

TEST_F(ScreenButtonWatchTest, AClickWhileWaitingForTheClipboardIsNotLost) {
    // The other program owns the clipboard and never answers: asking for its text waits,
    // reading and setting aside the events that come meanwhile.
    const Atom clipboard = XInternAtom(m_other, "CLIPBOARD", False);
    XSetSelectionOwner(m_other, clipboard, m_otherWindow, CurrentTime);
    XSync(m_other, False);
    EXPECT_FALSE(m_display->IsMouseButtonDown(VK_LBUTTON));
    const pid_t clicker = test::StartWithDisplay(
        s_server->Name(), "xdotool mousemove 550 450 sleep 0.1 click 1", "/dev/null");
    ASSERT_GT(clicker, 0);
    CString text;
    EXPECT_FALSE(m_display->GetClipboardText(text));
    int status = -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!test::HasEnded(clicker, status) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(status, 0);
    AwaitOtherRelease(Button1);
    EXPECT_TRUE(m_display->IsMouseButtonDown(VK_LBUTTON));
    EXPECT_FALSE(m_display->IsMouseButtonDown(VK_LBUTTON));
}

}  // namespace
}  // namespace vantrell

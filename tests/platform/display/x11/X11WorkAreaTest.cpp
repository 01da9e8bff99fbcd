// The work area on a real X server: what a window manager announces in _NET_WORKAREA on the root
// window (the current desktop's entry), held to the screen, and the whole screen without one.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "XvfbServer.h"
#include "platform/display/x11/X11Display.h"

namespace vantrell {
namespace {

using test::XvfbServer;

class X11WorkAreaTest : public testing::Test {
protected:
    static void SetUpTestSuite() { s_server = new XvfbServer("800x600x24"); }
    static void TearDownTestSuite() {
        delete s_server;
        s_server = nullptr;
    }
    void SetUp() override {
        if (!s_server->Running())
            GTEST_SKIP() << "no X server for this test: " << s_server->Error();
        std::string error;
        m_display = X11Display::Open(s_server->Name().c_str(), &error);
        ASSERT_NE(m_display, nullptr) << error;
        // A window manager of our own making: another connection writes the root properties.
        m_wm = XOpenDisplay(s_server->Name().c_str());
        ASSERT_NE(m_wm, nullptr);
    }
    void TearDown() override {
        if (m_wm != nullptr) {
            Window root = DefaultRootWindow(m_wm);
            XDeleteProperty(m_wm, root, XInternAtom(m_wm, "_NET_WORKAREA", False));
            XDeleteProperty(m_wm, root, XInternAtom(m_wm, "_NET_CURRENT_DESKTOP", False));
            XCloseDisplay(m_wm);
        }
        m_display.reset();
    }
    void Announce(const char* name, std::vector<long> values) {
        XChangeProperty(m_wm, DefaultRootWindow(m_wm), XInternAtom(m_wm, name, False), XA_CARDINAL,
                        32, PropModeReplace, reinterpret_cast<unsigned char*>(values.data()),
                        static_cast<int>(values.size()));
        XSync(m_wm, False);
    }

    static inline XvfbServer* s_server = nullptr;
    std::unique_ptr<X11Display> m_display;
    Display* m_wm = nullptr;
};

TEST_F(X11WorkAreaTest, TheAnnouncedAreaOfTheCurrentDesktopHeldToTheScreen) {
    EXPECT_EQ(m_display->WorkArea(), CRect(0, 0, 800, 600)) << "no window manager";
    Announce("_NET_WORKAREA", {0, 24, 800, 546});
    EXPECT_EQ(m_display->WorkArea(), CRect(0, 24, 800, 570));
    // Two desktops; the second is current and has a dock on the left.
    Announce("_NET_WORKAREA", {0, 24, 800, 546, 60, 0, 740, 600});
    Announce("_NET_CURRENT_DESKTOP", {1});
    EXPECT_EQ(m_display->WorkArea(), CRect(60, 0, 800, 600));
    // A desktop number out of range falls back to the first; an area past the screen is cut.
    Announce("_NET_CURRENT_DESKTOP", {7});
    Announce("_NET_WORKAREA", {-10, 0, 900, 500});
    EXPECT_EQ(m_display->WorkArea(), CRect(0, 0, 800, 500));
    // Nonsense (off the screen, or too short) gives the whole screen.
    Announce("_NET_WORKAREA", {900, 700, 10, 10});
    EXPECT_EQ(m_display->WorkArea(), CRect(0, 0, 800, 600));
    Announce("_NET_WORKAREA", {0, 0});
    EXPECT_EQ(m_display->WorkArea(), CRect(0, 0, 800, 600));
}

}  // namespace
}  // namespace vantrell

// The work area on a real X server: what a window manager announces in _NET_WORKAREA on the root
// window (the current desktop's entry), held to the screen, and the whole screen without one.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "XvfbDisplayTest.h"
#include "platform/display/x11/X11Display.h"

namespace vantrell {
namespace {

using test::XvfbDisplayTest;

// A window manager of our own making: the other connection, m_other, writes the root
// properties.
class X11WorkAreaTest : public XvfbDisplayTest {
protected:
    static void SetUpTestSuite() { StartServer("800x600x24"); }
    void TearDown() override {
        if (m_other != nullptr) {
            Window root = DefaultRootWindow(m_other);
            XDeleteProperty(m_other, root, XInternAtom(m_other, "_NET_WORKAREA", False));
            XDeleteProperty(m_other, root, XInternAtom(m_other, "_NET_CURRENT_DESKTOP", False));
            XSync(m_other, False);
        }
        XvfbDisplayTest::TearDown();
    }
    void Announce(const char* name, std::vector<long> values) {
        XChangeProperty(m_other, DefaultRootWindow(m_other), XInternAtom(m_other, name, False),
                        XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(values.data()),
                        static_cast<int>(values.size()));
        XSync(m_other, False);
    }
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

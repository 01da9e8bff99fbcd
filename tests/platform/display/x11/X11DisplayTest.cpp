/*
 * Drives X11Display against a private Xvfb server and checks the results from outside. The display
 * under test has one connection, while a second one, the observer, reads pixels, properties and
 * focus and plays the window manager or another program; xdotool and xclip supply real input and
 * clipboard partners. Events reach a test only while it pumps, and gather in a shared list that is
 * usually cleared just before the action of interest. Requests on one connection must be
 * synchronised before the other can rely on their effect.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "XvfbServer.h"
#include "platform/display/x11/OpenX11Display.h"
#include "platform/display/x11/X11Display.h"
#include "platform/display/x11/X11Surface.h"
#include "tests/support/TestFolder.h"

namespace vantrell {
namespace {

using Kind = InputEvent::Kind;
using test::HaveProgram;
using test::XvfbServer;

TEST(OpenX11DisplayTest, SaysWhyThereIsNoDisplay) {
    const char* saved = std::getenv("DISPLAY");
    // A copy is kept because the pointer from getenv may no longer be valid once the environment
    // is changed. The variable is put back only if it was set before, since unset and empty are
    // different states.
    const std::string restore = saved != nullptr ? saved : "";
    unsetenv("DISPLAY");
    std::string error;
    EXPECT_EQ(OpenX11Display(nullptr, &error), nullptr);
    EXPECT_NE(error.find("DISPLAY is not set"), std::string::npos) << error;
    if (saved != nullptr)
        setenv("DISPLAY", restore.c_str(), 1);

    error.clear();
    EXPECT_EQ(OpenX11Display(":4093", &error), nullptr);
    // The message must quote the name that was asked for, so that a mistyped display name can be
    // recognised.
    EXPECT_NE(error.find("cannot open the X display \":4093\""), std::string::npos) << error;
    EXPECT_EQ(OpenX11Display(":4093", nullptr), nullptr);  // the message is optional
}

class X11DisplayTest : public testing::Test {
protected:
    // One server serves all tests of a suite. GoogleTest runs this pair once for the plain suite
    // and once for the clipboard suite derived from it, so the pointer is reset after deletion and
    // the next suite starts a server of its own.
    static void SetUpTestSuite() { s_server = new XvfbServer(); }
    static void TearDownTestSuite() {
        delete s_server;
        s_server = nullptr;
    }

    // Without a server the tests are skipped, but a server that runs and cannot be reached is a
    // failure. Both ways of leaving early still lead to TearDown, which therefore has to cope with
    // a missing display, observer or server.
    void SetUp() override {
        if (!s_server->Running())
            GTEST_SKIP() << "no X server for this test: " << s_server->Error();
        std::string error;
        m_display = X11Display::Open(s_server->Name().c_str(), &error);
        ASSERT_NE(m_display, nullptr) << error;
        m_observer = XOpenDisplay(s_server->Name().c_str());
        ASSERT_NE(m_observer, nullptr);
    }

    void TearDown() override {
        m_display.reset();
        if (m_observer != nullptr)
            XCloseDisplay(m_observer);
        // The pointer of one test must not start the next one pressed.
        if (s_server != nullptr && s_server->Running() && HaveProgram("xdotool"))
            test::RunWithDisplay(s_server->Name(), "xdotool mouseup 1 mousemove 1000 750");
    }

    // A missing tool counts as a failure rather than a skip. The caller has to return on false,
    // because a failure recorded here does not end the test.
    bool NeedXdotool() {
        if (HaveProgram("xdotool"))
            return true;
        ADD_FAILURE() << "xdotool is not installed (Debian package xdotool)";
        return false;
    }

    // The assertion leaves only this helper; after a failed command the calling test goes on with
    // its next line.
    void Xdo(const std::string& arguments) {
        ASSERT_EQ(test::RunWithDisplay(s_server->Name(), "xdotool " + arguments), 0) << arguments;
    }

    // Pumps until an event matches, collecting everything that arrives; false on timeout.
    bool PumpUntil(const std::function<bool(const InputEvent&)>& match, int timeoutMs = 3000) {
        // Pumps in slices of at most 50 ms so that the deadline is looked at regularly. Events
        // delivered in the same slice after the match are still recorded. Only events arriving
        // from now on are tried, so a match already sitting in m_events does not end the wait.
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        bool found = false;
        while (!found && std::chrono::steady_clock::now() < deadline) {
            m_display->PumpEvents(50, [&](const InputEvent& e) {
                m_events.push_back(e);
                found = found || match(e);
            });
        }
        return found;
    }

    // The condition never matches, so the whole time is spent pumping. Tests use it to give
    // unwanted events a chance to arrive before asserting that there were none.
    void PumpFor(int ms) {
        PumpUntil([](const InputEvent&) { return false; }, ms);
    }

    // Captures by value, so the returned condition may outlive the arguments.
    static std::function<bool(const InputEvent&)> Is(Kind kind, NativeHandle window) {
        return [kind, window](const InputEvent& e) { return e.kind == kind && e.window == window; };
    }

    // Returns only after the first Expose, when the server has really put the window on the
    // screen. A timeout is recorded without ending the test, and the handle is returned all the
    // same. The rectangle is in screen coordinates, with right and bottom exclusive.
    NativeHandle Show(const CRect& rect, bool popup = false, NativeHandle owner = 0,
                      const char* title = "test") {
        NativeWindowSpec spec;
        spec.screenRect = rect;
        spec.popup = popup;
        spec.owner = owner;
        spec.title = title;
        const NativeHandle window = m_display->CreateNativeWindow(spec);
        m_display->ShowNativeWindow(window, true);
        EXPECT_TRUE(PumpUntil(Is(Kind::Expose, window))) << "window never exposed";
        return window;
    }

    // Setting the focus is only a request; the FocusIn event is the proof that keys typed from now
    // on go to this window.
    void FocusAndWait(NativeHandle window) {
        m_display->FocusNativeWindow(window);
        ASSERT_TRUE(PumpUntil(Is(Kind::FocusIn, window)));
    }

    // The synchronisation makes the server finish our drawing before the observer reads, as
    // requests on two connections have no order between them. A failed read gives 0xDEADBEEF,
    // which no real result can equal because pixels are cut to 24 bits.
    std::uint32_t ScreenPixel(int x, int y) {
        XSync(m_display->Connection(), False);
        XImage* image =
            XGetImage(m_observer, DefaultRootWindow(m_observer), x, y, 1, 1, AllPlanes, ZPixmap);
        if (image == nullptr)
            return 0xDEADBEEF;
        const auto pixel = static_cast<std::uint32_t>(XGetPixel(image, 0, 0) & 0xFFFFFF);
        XDestroyImage(image);
        return pixel;
    }

    std::vector<InputEvent> Collected(Kind kind) const {
        std::vector<InputEvent> out;
        for (const InputEvent& e : m_events)
            if (e.kind == kind)
                out.push_back(e);
        return out;
    }

    // Our requests reach the server on another connection than the observer's: wait until
    // they are done before looking.
    void Settle() { XSync(m_display->Connection(), False); }

    // Returns the raw bytes of a property in 8-bit format, including embedded zero bytes, since
    // the length comes from the server and not from a terminator. A property that does not exist
    // gives an empty string. The data belongs to Xlib and must be released with XFree.
    std::string TextProperty(NativeHandle window, const char* name) {
        Settle();
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        XGetWindowProperty(m_observer, static_cast<Window>(window),
                           XInternAtom(m_observer, name, False), 0, 4096, False, AnyPropertyType,
                           &type, &format, &count, &after, &data);
        std::string text =
            data != nullptr ? std::string(reinterpret_cast<char*>(data), count) : std::string();
        if (data != nullptr)
            XFree(data);
        return text;
    }

    // Xlib hands out 32-bit property items as an array of long, which takes eight bytes for each
    // item on 64-bit Linux. Reading them as 32-bit integers would give wrong values there. An
    // absent property, or one in another format, gives an empty vector.
    std::vector<long> LongProperty(NativeHandle window, const char* name) {
        Settle();
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        XGetWindowProperty(m_observer, static_cast<Window>(window),
                           XInternAtom(m_observer, name, False), 0, 1 << 20, False, AnyPropertyType,
                           &type, &format, &count, &after, &data);
        std::vector<long> values;
        if (data != nullptr && format == 32) {
            const long* longs = reinterpret_cast<const long*>(data);
            values.assign(longs, longs + count);
        }
        if (data != nullptr)
            XFree(data);
        return values;
    }

    static XvfbServer* s_server;
    std::unique_ptr<X11Display> m_display;
    // A separate connection to the same server, so it sees what any other program would see and
    // can act as one.
    Display* m_observer = nullptr;
    // Everything pumped so far, in order of arrival. It grows until a test clears it, so checks
    // that something did not happen depend on where the last clear was.
    std::vector<InputEvent> m_events;
};

XvfbServer* X11DisplayTest::s_server = nullptr;

TEST_F(X11DisplayTest, PresentShowsTheDirtyPartOfThePixels) {
    EXPECT_EQ(m_display->ScreenSize(), CSize(1024, 768));
    // The window is 200 by 150 pixels at (100, 80), so its last pixel on the screen is (299, 229).
    const NativeHandle window = Show(CRect(100, 80, 300, 230));
    PixelBuffer red(200, 150, 0xFF0000);
    m_display->Present(window, red, red.Bounds());
    EXPECT_EQ(ScreenPixel(100, 80), 0xFF0000U);
    EXPECT_EQ(ScreenPixel(299, 229), 0xFF0000U);
    EXPECT_NE(ScreenPixel(300, 230), 0xFF0000U);  // just outside

    // Only the dirty rectangle goes up, with its colours intact.
    PixelBuffer mixed(200, 150, 0x0000FF);
    // Pixel (15, 12) of the buffer lies inside the dirty rectangle below and must appear at (115,
    // 92) on the screen. Its three bytes all differ, so swapped colour channels would show.
    mixed.Set(15, 12, 0x123456);
    m_display->Present(window, mixed, CRect(10, 10, 30, 20));
    // The dirty rectangle covers columns 110 to 129 and rows 90 to 99 of the screen. Column 130
    // and row 100 must keep the red of the first picture, which shows that right and bottom are
    // exclusive.
    EXPECT_EQ(ScreenPixel(110, 90), 0x0000FFU);
    EXPECT_EQ(ScreenPixel(115, 92), 0x123456U);
    EXPECT_EQ(ScreenPixel(129, 99), 0x0000FFU);
    EXPECT_EQ(ScreenPixel(130, 99), 0xFF0000U);
    EXPECT_EQ(ScreenPixel(110, 100), 0xFF0000U);

    // A rectangle reaching beyond the pixels is clipped to them, not read out of range.
    m_display->Present(window, mixed, CRect(-50, -50, 5000, 5000));
    EXPECT_EQ(ScreenPixel(299, 229), 0x0000FFU);
    EXPECT_TRUE(m_display->UsesSharedMemory()) << "Xvfb on this machine offers MIT-SHM";
}

TEST_F(X11DisplayTest, PlainImagesWorkWithoutSharedMemory) {
    const NativeHandle window = Show(CRect(400, 300, 440, 330));
    bool shmAllowed = false;
    Display* x = m_display->Connection();
    // Built directly with shared memory ruled out, because the display of the fixture uses it on
    // this server and would leave the plain path untried.
    X11Surface surface(x, DefaultVisual(x, DefaultScreen(x)), 24, shmAllowed);
    PixelBuffer pixels(40, 30, 0x00FF00);
    // The last pixel of the buffer is marked so that a wrong row length or a short transfer is
    // noticed at (439, 329).
    pixels.Set(39, 29, 0xA0B0C0);
    GC gc = XCreateGC(x, static_cast<Window>(window), 0, nullptr);
    surface.Put(static_cast<Window>(window), gc, pixels, pixels.Bounds());
    XFreeGC(x, gc);
    EXPECT_FALSE(surface.UsesSharedMemory());
    EXPECT_EQ(ScreenPixel(400, 300), 0x00FF00U);
    EXPECT_EQ(ScreenPixel(439, 329), 0xA0B0C0U);
}

TEST_F(X11DisplayTest, UncoveringAWindowAsksForItAgain) {
    const NativeHandle window = Show(CRect(100, 100, 300, 300));
    // Drops the Expose of the first showing, which would otherwise be mixed with the one caused by
    // uncovering.
    m_events.clear();
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    // The cover takes 150 to 199 across and 120 to 159 down. Less the window's origin of (100,
    // 100), that is the rectangle from (50, 20) to (100, 60).
    const Window cover =
        XCreateWindow(m_observer, DefaultRootWindow(m_observer), 150, 120, 50, 40, 0,
                      CopyFromParent, InputOutput, CopyFromParent, CWOverrideRedirect, &attributes);
    XMapRaised(m_observer, cover);
    XSync(m_observer, False);
    XUnmapWindow(m_observer, cover);
    XSync(m_observer, False);
    ASSERT_TRUE(PumpUntil(Is(Kind::Expose, window)));
    const CRect exposed = Collected(Kind::Expose).back().rect;
    EXPECT_EQ(exposed, CRect(50, 20, 100, 60));  // window coordinates of the uncovered part
    XDestroyWindow(m_observer, cover);
}

TEST_F(X11DisplayTest, CaptionedWindowsCarryTitleClassIconAndNoServerDecorations) {
    const NativeHandle window = Show(CRect(120, 90, 420, 290), false, 0, "Caf\xE9 table");
    // The same title is stored twice: WM_NAME holds the Latin-1 byte E9, while _NET_WM_NAME holds
    // the same letter in UTF-8 as C3 A9.
    EXPECT_EQ(TextProperty(window, "WM_NAME"), "Caf\xE9 table");
    EXPECT_EQ(TextProperty(window, "_NET_WM_NAME"), "Caf\xC3\xA9 table");
    m_display->SetNativeWindowTitle(window, "Vantrell: Demonstration");
    EXPECT_EQ(TextProperty(window, "_NET_WM_NAME"), "Vantrell: Demonstration");
    // The property holds two strings, each with its own terminator: 8 + 1 + 8 + 1 = 18 bytes. The
    // length is given explicitly because the literal would otherwise be cut at the first zero.
    EXPECT_EQ(TextProperty(window, "WM_CLASS"), std::string("vantrell\0Vantrell\0", 18));

    const std::vector<long> protocols = LongProperty(window, "WM_PROTOCOLS");
    ASSERT_EQ(protocols.size(), 1U);
    EXPECT_EQ(static_cast<Atom>(protocols[0]), XInternAtom(m_observer, "WM_DELETE_WINDOW", False));
    const std::vector<long> motif = LongProperty(window, "_MOTIF_WM_HINTS");
    ASSERT_EQ(motif.size(), 5U);
    EXPECT_EQ(motif[0] & 2, 2);  // decorations are given...
    EXPECT_EQ(motif[2], 0);      // ...and there are none

    PixelBuffer large(32, 32, 0x336699), small(16, 16, 0xFFCC00);
    large.Set(31, 31, 0x010203);
    m_display->SetNativeWindowIcon(window, large, small);
    const std::vector<long> icon = LongProperty(window, "_NET_WM_ICON");
    // Each picture is stored as width, height and then its pixels row by row: 2 + 1024 for the
    // large one and 2 + 256 for the small one, 1284 items in all.
    ASSERT_EQ(icon.size(), 2U + 32 * 32 + 2U + 16 * 16);
    EXPECT_EQ(icon[0], 32);
    EXPECT_EQ(icon[1], 32);
    // The pixels carry a full alpha byte in front of the colour. That sets the top bit of the
    // 32-bit item, which may be sign-extended in a wider long, so the mask keeps the lower 32 bits
    // before comparing.
    EXPECT_EQ(static_cast<unsigned long>(icon[2]) & 0xFFFFFFFFUL, 0xFF336699UL);
    // Index 1025 is the last pixel of the large picture. The small one begins with its width at
    // 1026, and its first pixel is at 1028.
    EXPECT_EQ(static_cast<unsigned long>(icon[2 + 32 * 32 - 1]) & 0xFFFFFFFFUL, 0xFF010203UL);
    EXPECT_EQ(icon[2 + 32 * 32], 16);
    EXPECT_EQ(static_cast<unsigned long>(icon[2 + 32 * 32 + 2]) & 0xFFFFFFFFUL, 0xFFFFCC00UL);

    XSizeHints hints{};
    long supplied = 0;
    Settle();
    ASSERT_TRUE(XGetWMNormalHints(m_observer, static_cast<Window>(window), &hints, &supplied));
    // The position is marked as chosen by the user, which asks a window manager to leave the
    // window where it was put.
    EXPECT_NE(hints.flags & USPosition, 0);
    int x = 0, y = 0;
    Window child = 0;
    // Translates the window's own origin to root coordinates, giving its true place on the screen
    // whatever its parent may be.
    XTranslateCoordinates(m_observer, static_cast<Window>(window), DefaultRootWindow(m_observer), 0,
                          0, &x, &y, &child);
    EXPECT_EQ(CPoint(x, y), CPoint(120, 90));
}

TEST_F(X11DisplayTest, PopupsAreUnmanagedAtExactPlacesAboveTheirOwner) {
    const NativeHandle owner = Show(CRect(100, 80, 500, 380));
    const NativeHandle popup = Show(CRect(150, 200, 330, 350), true, owner);
    XWindowAttributes attributes{};
    Settle();
    ASSERT_TRUE(XGetWindowAttributes(m_observer, static_cast<Window>(popup), &attributes));
    // With override_redirect set, a window manager neither places nor decorates the window, which
    // is what lets a popup keep its exact rectangle.
    EXPECT_TRUE(attributes.override_redirect);
    EXPECT_EQ(attributes.map_state, IsViewable);
    EXPECT_EQ(CRect(attributes.x, attributes.y, attributes.x + attributes.width,
                    attributes.y + attributes.height),
              CRect(150, 200, 330, 350));
    Settle();
    ASSERT_TRUE(XGetWindowAttributes(m_observer, static_cast<Window>(owner), &attributes));
    EXPECT_FALSE(attributes.override_redirect);

    // Children of the root are listed bottom to top.
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    Settle();
    XQueryTree(m_observer, DefaultRootWindow(m_observer), &root, &parent, &children, &count);
    // Both start at -1, so a window missing from the list cannot pass: the owner must be at 0 or
    // above, and the popup above the owner.
    int ownerAt = -1, popupAt = -1;
    for (unsigned i = 0; i < count; ++i) {
        if (children[i] == static_cast<Window>(owner))
            ownerAt = static_cast<int>(i);
        if (children[i] == static_cast<Window>(popup))
            popupAt = static_cast<int>(i);
    }
    if (children != nullptr)
        XFree(children);
    EXPECT_GT(popupAt, ownerAt);
    EXPECT_GE(ownerAt, 0);

    // Raising the owner keeps its popup on top of it.
    m_display->RaiseNativeWindow(owner);
    XSync(m_display->Connection(), False);
    Settle();
    XQueryTree(m_observer, DefaultRootWindow(m_observer), &root, &parent, &children, &count);
    // Guards the two indexes below, which count from the end and would wrap round on a shorter
    // list.
    ASSERT_GE(count, 2U);
    EXPECT_EQ(children[count - 1], static_cast<Window>(popup));
    EXPECT_EQ(children[count - 2], static_cast<Window>(owner));
    XFree(children);

    // A rectangle beyond what the protocol can carry is clamped, not refused.
    m_display->SetNativeWindowRect(popup, CRect(10, 10, 10, 100000));
    Settle();
    ASSERT_TRUE(XGetWindowAttributes(m_observer, static_cast<Window>(popup), &attributes));
    // The width of 0 becomes 1, because X has no empty windows, and the height of 99990 becomes
    // 32767, the largest signed 16-bit number.
    EXPECT_EQ(CSize(attributes.width, attributes.height), CSize(1, 32767));

    // Moving a popup puts it exactly where asked, and the window layer hears nothing back.
    m_events.clear();
    m_display->SetNativeWindowRect(popup, CRect(600, 500, 700, 560));
    // An echo of our own move would come as a Configure event; the pause gives it time to arrive
    // before its absence is checked.
    PumpFor(150);
    EXPECT_TRUE(Collected(Kind::Configure).empty());
    Settle();
    ASSERT_TRUE(XGetWindowAttributes(m_observer, static_cast<Window>(popup), &attributes));
    EXPECT_EQ(CPoint(attributes.x, attributes.y), CPoint(600, 500));
    EXPECT_EQ(CSize(attributes.width, attributes.height), CSize(100, 60));
}

TEST_F(X11DisplayTest, MovesByOthersAndCloseRequestsArrive) {
    const NativeHandle window = Show(CRect(100, 100, 300, 250));
    XMoveResizeWindow(m_observer, static_cast<Window>(window), 220, 160, 320, 210);
    XSync(m_observer, False);
    ASSERT_TRUE(PumpUntil(Is(Kind::Configure, window)));
    // The observer gave a position and a size, the event reports edges: 220 + 320 = 540 and 160 +
    // 210 = 370.
    EXPECT_EQ(Collected(Kind::Configure).back().rect, CRect(220, 160, 540, 370));

    // What a window manager sends when the user closes the window.
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = static_cast<Window>(window);
    close.xclient.message_type = XInternAtom(m_observer, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = static_cast<long>(XInternAtom(m_observer, "WM_DELETE_WINDOW", False));
    close.xclient.data.l[1] = CurrentTime;
    // The message goes straight to the window. With an empty event mask the server delivers it to
    // the client that created the window, which is the display under test.
    XSendEvent(m_observer, static_cast<Window>(window), False, NoEventMask, &close);
    XSync(m_observer, False);
    EXPECT_TRUE(PumpUntil(Is(Kind::CloseRequest, window)));
}

TEST_F(X11DisplayTest, FocusMovesBetweenCaptionedWindows) {
    const NativeHandle first = Show(CRect(50, 50, 250, 200));
    const NativeHandle second = Show(CRect(300, 50, 500, 200));
    FocusAndWait(first);
    m_events.clear();
    m_display->FocusNativeWindow(second);
    ASSERT_TRUE(PumpUntil(Is(Kind::FocusIn, second)));
    PumpFor(100);
    // The keyboard never left the program: no other program took it.
    EXPECT_TRUE(Collected(Kind::FocusOut).empty());
}

// Another program's window, mapped and ready to take the keyboard.
Window ShowOtherProgram(Display* other, int x, int y) {
    // Returns the window once it is viewable, because the server refuses to give the focus to one
    // that is not. The wait is bounded at 200 rounds of 5 ms, about a second, and the window is
    // returned even if that runs out.
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;  // no window manager here to wait for
    const Window window =
        XCreateWindow(other, DefaultRootWindow(other), x, y, 80, 60, 0, CopyFromParent, InputOutput,
                      CopyFromParent, CWOverrideRedirect, &attributes);
    XMapWindow(other, window);
    XWindowAttributes state{};
    for (int i = 0; i < 200; ++i) {
        XSync(other, False);
        XGetWindowAttributes(other, window, &state);
        if (state.map_state == IsViewable)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return window;
}

TEST_F(X11DisplayTest, AnotherProgramTakingTheKeyboardIsAFocusOutAndOurClickTakesItBack) {
    if (!NeedXdotool())
        return;
    const NativeHandle window = Show(CRect(100, 100, 300, 250));
    const NativeHandle popup = Show(CRect(120, 240, 260, 330), true, window);
    Xdo("mousemove 150 150 click 1");  // the person's latest input to us
    ASSERT_TRUE(PumpUntil(Is(Kind::ButtonRelease, window)));
    // The click may itself move the focus; what follows from it has to be over before the other
    // program takes the keyboard.
    PumpFor(50);
    const Window other = ShowOtherProgram(m_observer, 600, 400);
    m_events.clear();
    XSetInputFocus(m_observer, other, RevertToParent, CurrentTime);
    XSync(m_observer, False);
    ASSERT_TRUE(PumpUntil(Is(Kind::FocusOut, window)));

    // Asked without new input from the person (a popup closing on a timer), the keyboard
    // stays with the program that took it later.
    m_display->FocusNativeWindow(popup);
    // Time for a wrong answer to show. The request above follows no new input, so neither the
    // server's focus nor our event list may change.
    PumpFor(150);
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(m_observer, &focus, &revert);
    EXPECT_EQ(focus, other);
    EXPECT_TRUE(Collected(Kind::FocusIn).empty());

    // A click on our popup gives the keyboard back to its owner.
    Xdo("mousemove 190 300 click 1");
    // The click is at (190, 300), inside the popup, but the FocusIn is expected for the owner,
    // since popups do not hold the keyboard themselves.
    ASSERT_TRUE(PumpUntil(Is(Kind::FocusIn, window)));
    XGetInputFocus(m_observer, &focus, &revert);
    EXPECT_EQ(focus, static_cast<Window>(window));
    XDestroyWindow(m_observer, other);
    XSync(m_observer, False);
}

TEST_F(X11DisplayTest, KeyboardGrabsAndFocusOnOurOwnPopupAreNoFocusOut) {
    const NativeHandle window = Show(CRect(100, 100, 300, 250));
    const NativeHandle popup = Show(CRect(120, 240, 260, 330), true, window);
    FocusAndWait(window);
    m_events.clear();
    // A window manager's grab (a key binding, a keyboard move) only borrows the keyboard.
    ASSERT_EQ(XGrabKeyboard(m_observer, DefaultRootWindow(m_observer), False, GrabModeAsync,
                            GrabModeAsync, CurrentTime),
              GrabSuccess);
    // While the observer holds the grab, the server sends focus notices to our window although its
    // focus has not really changed. The display has to tell these apart from a true loss.
    XSync(m_observer, False);
    PumpFor(100);
    XUngrabKeyboard(m_observer, CurrentTime);
    XSync(m_observer, False);
    PumpFor(100);
    // Someone puts the keyboard on our popup: its owner still holds it for us.
    XSetInputFocus(m_observer, static_cast<Window>(popup), RevertToParent, CurrentTime);
    XSync(m_observer, False);
    PumpFor(100);
    EXPECT_TRUE(Collected(Kind::FocusOut).empty());
    // Neither direction is reported: a FocusIn without a FocusOut before it would be just as
    // misleading to the window layer.
    EXPECT_TRUE(Collected(Kind::FocusIn).empty());
}

TEST_F(X11DisplayTest, AFocusChangeOvertakenByAnotherIsNotReported) {
    const NativeHandle first = Show(CRect(50, 50, 250, 200));
    const NativeHandle second = Show(CRect(300, 50, 500, 200));
    m_events.clear();
    m_display->FocusNativeWindow(first);
    // Both requests go out before anything is pumped, so by the time the notice for the first
    // window is read, the keyboard already belongs to the second.
    m_display->FocusNativeWindow(second);
    ASSERT_TRUE(PumpUntil(Is(Kind::FocusIn, second)));
    PumpFor(100);
    for (const InputEvent& e : Collected(Kind::FocusIn))
        EXPECT_NE(e.window, first) << "stale focus notice";
}

TEST_F(X11DisplayTest, FocusAskedBeforeTheWindowIsShownArrivesWhenItIs) {
    NativeWindowSpec spec;
    spec.screenRect = CRect(50, 50, 250, 200);
    const NativeHandle window = m_display->CreateNativeWindow(spec);
    m_display->ShowNativeWindow(window, true);
    m_display->FocusNativeWindow(window);  // before the server has told us it is mapped
    // The server refuses the focus to a window that is not yet viewable, so the display must keep
    // the request and carry it out when the window has been mapped.
    EXPECT_TRUE(PumpUntil(Is(Kind::FocusIn, window)));
}

TEST_F(X11DisplayTest, KeysBecomeVirtualKeysCharactersAndModifiers) {
    if (!NeedXdotool())
        return;
    const NativeHandle window = Show(CRect(100, 100, 400, 300));
    FocusAndWait(window);
    m_events.clear();
    Xdo("key --delay 5 a shift+b Return Tab Escape BackSpace Delete Left F1 ctrl+c alt+x 5 "
        "shift+Tab");
    ASSERT_TRUE(
        PumpUntil([](const InputEvent& e) { return e.kind == Kind::KeyRelease && e.vk == 0x09; }));
    struct Expected {
        unsigned vk;
        unsigned char ch;
        unsigned modifiers;
    };
    // The virtual key names the key and is the same with or without Shift, while the character
    // depends on the modifiers: 'a' comes from key 'A', Ctrl+C gives the control character 3, and
    // Alt+x keeps its 'x'. Delete, Left and F1 type nothing and have character 0.
    const Expected expected[] = {
        {'A', 'a', 0},
        {'B', 'B', InputEvent::kShift},
        {0x0D, 0x0D, 0},
        {0x09, 0x09, 0},
        {0x1B, 0x1B, 0},
        {0x08, 0x08, 0},
        {0x2E, 0, 0},
        {0x25, 0, 0},
        {0x70, 0, 0},
        {'C', 0x03, InputEvent::kControl},
        {'X', 'x', InputEvent::kAlt},
        {'5', '5', 0},
        {0x09, 0x09, InputEvent::kShift},
    };
    std::vector<InputEvent> presses;
    for (const InputEvent& e : Collected(Kind::KeyPress)) {
        EXPECT_EQ(e.window, window);
        if (e.vk != 0x10 && e.vk != 0x11 && e.vk != 0x12)
            presses.push_back(e);  // not the modifiers themselves
    }
    // Must stop the test on a mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(presses.size(), std::size(expected));
    for (std::size_t i = 0; i < presses.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(presses[i].vk, expected[i].vk);
        EXPECT_EQ(presses[i].ch, expected[i].ch);
        EXPECT_EQ(presses[i].modifiers, expected[i].modifiers);
    }
    const std::vector<InputEvent> releases = Collected(Kind::KeyRelease);
    ASSERT_FALSE(releases.empty());
    EXPECT_EQ(releases.front().vk, 'A');
    // Only presses carry a character. One on the release as well would type every letter twice.
    EXPECT_EQ(releases.front().ch, 0);
}

// Gives two unused key codes the keysyms e-acute and euro, the way a keyboard layout would.
void MapSpareKeys(Display* x) {
    // The mapping is a table with perCode keysyms for every key code, beginning at the lowest
    // code. A key code is free if its whole row is NoSymbol. The search runs from the highest code
    // down and stops when both keysyms have found a place.
    int low = 0, high = 0, perCode = 0;
    XDisplayKeycodes(x, &low, &high);
    KeySym* map = XGetKeyboardMapping(x, static_cast<KeyCode>(low), high - low + 1, &perCode);
    const KeySym wanted[] = {XK_eacute, XK_EuroSign};
    std::size_t next = 0;
    for (int code = high; code >= low && next < std::size(wanted); --code) {
        const KeySym* syms = map + static_cast<std::ptrdiff_t>(code - low) * perCode;
        bool unused = true;
        for (int i = 0; i < perCode; ++i)
            unused = unused && syms[i] == NoSymbol;
        if (!unused)
            continue;
        // Only the first entry of the row is filled, the one used without modifiers, so the
        // character is typed without Shift.
        std::vector<KeySym> entry(static_cast<std::size_t>(perCode), NoSymbol);
        entry[0] = wanted[next++];
        XChangeKeyboardMapping(x, code, perCode, entry.data(), 1);
    }
    XFree(map);
    // The change has to be complete on the server before xdotool looks for a key that produces
    // these keysyms.
    XSync(x, False);
}

TEST_F(X11DisplayTest, Latin1KeysTypeTheirCharacterAndKeysBeyondLatin1TypeNothing) {
    if (!NeedXdotool())
        return;
    const NativeHandle window = Show(CRect(100, 100, 400, 300));
    FocusAndWait(window);
    MapSpareKeys(m_observer);
    PumpFor(100);  // the keyboard mapping changed; we must have heard of it
    m_events.clear();
    Xdo("key --delay 10 d eacute EuroSign exclam");
    // The exclamation mark is sent last and serves as an end mark: events keep their order, so
    // when it arrives the three keys before it have been handled.
    ASSERT_TRUE(
        PumpUntil([](const InputEvent& e) { return e.kind == Kind::KeyPress && e.ch == '!'; }));
    std::string typed;
    for (const InputEvent& e : Collected(Kind::KeyPress))
        if (e.ch != 0)
            typed += static_cast<char>(e.ch);
    EXPECT_EQ(typed, "d\xE9!");
}

TEST_F(X11DisplayTest, KeysStayWithTheOwnerWhilePointerIsOverItsPopup) {
    if (!NeedXdotool())
        return;
    const NativeHandle owner = Show(CRect(100, 100, 400, 300));
    const NativeHandle popup = Show(CRect(150, 280, 330, 420), true, owner);
    m_display->FocusNativeWindow(popup);  // the popup cannot have it: its owner gets it
    ASSERT_TRUE(PumpUntil(Is(Kind::FocusIn, owner)));
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(m_observer, &focus, &revert);
    EXPECT_EQ(focus, static_cast<Window>(owner));
    m_events.clear();
    // The point (200, 380) is inside the popup and below the owner, which ends at 300. Without a
    // focus of its own choosing, a server could pass keys to the window under the pointer.
    Xdo("mousemove 200 380 key Escape");
    ASSERT_TRUE(
        PumpUntil([](const InputEvent& e) { return e.kind == Kind::KeyPress && e.vk == 0x1B; }));
    EXPECT_EQ(Collected(Kind::KeyPress).back().window, owner);
}

TEST_F(X11DisplayTest, ClicksArriveWithScreenPositionsAndButtons) {
    if (!NeedXdotool())
        return;
    const NativeHandle window = Show(CRect(100, 100, 400, 300));
    m_events.clear();
    Xdo("mousemove 150 120 click 1");
    ASSERT_TRUE(PumpUntil(Is(Kind::ButtonRelease, window)));
    Xdo("mousemove 390 290 click 3");
    // Waits for button 3 by number, so the release of the first click cannot satisfy it.
    ASSERT_TRUE(PumpUntil(
        [](const InputEvent& e) { return e.kind == Kind::ButtonRelease && e.button == 3; }));
    const std::vector<InputEvent> presses = Collected(Kind::ButtonPress);
    ASSERT_EQ(presses.size(), 2U);
    EXPECT_EQ(presses[0].window, window);
    EXPECT_EQ(presses[0].button, 1);
    EXPECT_EQ(presses[0].screenPos, CPoint(150, 120));
    EXPECT_EQ(presses[1].button, 3);
    EXPECT_EQ(presses[1].screenPos, CPoint(390, 290));
    // The time stamps of the events must not run backwards, as the distance between two clicks is
    // judged by them.
    EXPECT_LE(presses[0].timeMs, presses[1].timeMs);
    const std::vector<InputEvent> moves = Collected(Kind::PointerMove);
    ASSERT_FALSE(moves.empty());
    // The move is reported for the window under the pointer, even though no button is held and no
    // grab is active.
    EXPECT_EQ(moves.back().window, window);

    // Nobody else gives a window the keyboard when there is no window manager: a click does.
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(m_observer, &focus, &revert);
    EXPECT_EQ(focus, static_cast<Window>(window));
}

TEST_F(X11DisplayTest, AGrabSeesThePointerOutsideEveryWindowAndReleasingEndsIt) {
    if (!NeedXdotool())
        return;
    const NativeHandle window = Show(CRect(100, 100, 300, 250));
    m_display->GrabPointer(window);
    // Clears what the grab itself may have caused, so the list holds only the scripted press,
    // moves and release.
    m_events.clear();
    Xdo("mousemove 700 600 mousedown 1");
    ASSERT_TRUE(PumpUntil([](const InputEvent& e) { return e.kind == Kind::ButtonPress; }));
    // Asked while the button is still held. The matching question after the release must be
    // answered with no, although the press was seen in between.
    EXPECT_TRUE(m_display->IsMouseButtonDown(VK_LBUTTON));
    Xdo("mousemove 710 620 mouseup 1");
    ASSERT_TRUE(PumpUntil([](const InputEvent& e) { return e.kind == Kind::ButtonRelease; }));
    const InputEvent press = Collected(Kind::ButtonPress).back();
    const InputEvent release = Collected(Kind::ButtonRelease).back();
    EXPECT_EQ(press.window, 0U);  // over no window of ours
    EXPECT_EQ(press.screenPos, CPoint(700, 600));
    EXPECT_EQ(release.window, 0U);
    EXPECT_EQ(release.screenPos, CPoint(710, 620));
    const std::vector<InputEvent> moves = Collected(Kind::PointerMove);
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.back().window, 0U);
    EXPECT_FALSE(m_display->IsMouseButtonDown(VK_LBUTTON));

    // Without the grab the pointer outside is none of our business.
    m_display->UngrabPointer();
    // From here on a single event of whatever kind fails the test, as the list must still be empty
    // after the click outside.
    m_events.clear();
    Xdo("mousemove 800 650 click 1");
    PumpFor(200);
    EXPECT_TRUE(m_events.empty());
}

TEST_F(X11DisplayTest, APressThatStartsInsideFollowsThePointerOut) {
    if (!NeedXdotool())
        return;
    const NativeHandle window = Show(CRect(100, 100, 300, 250));
    m_events.clear();
    Xdo("mousemove 150 150 mousedown 1");
    ASSERT_TRUE(PumpUntil(Is(Kind::ButtonPress, window)));
    // The grab is taken only after the press has arrived, the order in which a control captures
    // the mouse in its button handler. The release at (600, 500) then still reaches us, with
    // window 0 because it is over none of ours.
    m_display->GrabPointer(window);
    Xdo("mousemove 600 500 mouseup 1");
    ASSERT_TRUE(PumpUntil([](const InputEvent& e) { return e.kind == Kind::ButtonRelease; }));
    EXPECT_EQ(Collected(Kind::ButtonRelease).back().screenPos, CPoint(600, 500));
    EXPECT_EQ(Collected(Kind::ButtonRelease).back().window, 0U);
    m_display->UngrabPointer();
}

TEST_F(X11DisplayTest, APressOnAnotherProgramsWindowIsSeenThroughThePointerState) {
    if (!NeedXdotool())
        return;
    Show(CRect(100, 100, 300, 250));
    const Window other =
        XCreateSimpleWindow(m_observer, DefaultRootWindow(m_observer), 500, 400, 200, 100, 0, 0, 0);
    // The other window selects button events for itself, so the server gives the click to the
    // observer and the display gets no event of it. The button must be found by asking for the
    // pointer's state.
    XSelectInput(m_observer, other, ButtonPressMask | ButtonReleaseMask);
    XMapRaised(m_observer, other);
    XSync(m_observer, False);
    m_events.clear();
    Xdo("mousemove 550 450 mousedown 1");
    EXPECT_TRUE(m_display->IsMouseButtonDown(VK_LBUTTON));
    // 0x02 is the virtual key of the right button; it must not be confused with the left one that
    // is held.
    EXPECT_FALSE(m_display->IsMouseButtonDown(0x02));
    EXPECT_EQ(m_display->CursorPos(), CPoint(550, 450));
    Xdo("mouseup 1");
    EXPECT_FALSE(m_display->IsMouseButtonDown(VK_LBUTTON));
    PumpFor(100);
    EXPECT_TRUE(Collected(Kind::ButtonPress).empty());
    XDestroyWindow(m_observer, other);
    XSync(m_observer, False);
}

class X11ClipboardTest : public X11DisplayTest {
protected:
    // The counterpart of NeedXdotool for the clipboard tool, with the same duty for the caller to
    // return on false.
    bool NeedXclip() {
        if (HaveProgram("xclip"))
            return true;
        ADD_FAILURE() << "xclip is not installed (Debian package xclip)";
        return false;
    }

    // Puts text on the clipboard from another program (printf's escapes are understood) and
    // waits until that program owns it: xclip takes the selection in a process of its own
    // after the command returns.
    void CopyElsewhere(const char* printfText, const std::string& selection = "clipboard") {
        // xclip takes the selection's name in lower case while the X atoms are in upper case, so
        // "primary" becomes PRIMARY. The cast to unsigned char is needed because toupper is
        // undefined for negative values.
        std::string atom = selection;
        for (char& c : atom)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const Atom clipboard = XInternAtom(m_observer, atom.c_str(), False);
        // The previous owner is read before the command runs. Waiting for just some owner would
        // end at once when the display under test still holds the selection.
        const Window before = XGetSelectionOwner(m_observer, clipboard);
        ASSERT_EQ(
            test::RunWithDisplay(s_server->Name(), std::string("printf '") + printfText +
                                                       "' | xclip -selection " + selection + " -i"),
            0);
        // Waits at most 300 rounds of 10 ms, about three seconds; the assertion below then tells a
        // change of owner from a timeout.
        for (int i = 0; i < 300 && XGetSelectionOwner(m_observer, clipboard) == before; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_NE(XGetSelectionOwner(m_observer, clipboard), before);
    }

    // Runs xclip reading the clipboard while this process answers, and returns what it got.
    std::string PasteElsewhere(const char* arguments, const std::string& selection = "clipboard") {
        const std::string path = test::TestFile("x11_paste.txt");
        const pid_t pid = test::StartWithDisplay(
            s_server->Name(), "xclip -selection " + selection + " -o " + arguments, path);
        // Stays -1 if xclip has not ended by the deadline, so a timeout fails the check for exit
        // status 0.
        int status = -1;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // This process owns the selection, and xclip's request is answered from inside PumpEvents.
        // Simply waiting for the child would leave both sides waiting for each other.
        while (!test::HasEnded(pid, status) && std::chrono::steady_clock::now() < deadline)
            m_display->PumpEvents(20, [](const InputEvent&) {});
        EXPECT_EQ(status, 0) << "xclip " << arguments;
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(X11ClipboardTest, CopiedTextPastesIntoAnotherProgram) {
    if (!NeedXclip())
        return;
    // The literal is split after \xDF because the following 'e' is a hexadecimal digit and would
    // be read as part of the escape.
    m_display->SetClipboardText(
        "Gr\xFC\xDF"
        "e 12/25");
    EXPECT_EQ(PasteElsewhere(""),
              "Gr\xC3\xBC\xC3\x9F"
              "e 12/25");  // xclip asks for UTF-8
    // STRING is the Latin-1 form of the same text, so here the two letters come out as single
    // bytes.
    EXPECT_EQ(PasteElsewhere("-t STRING"),
              "Gr\xFC\xDF"
              "e 12/25");
    const std::string targets = PasteElsewhere("-t TARGETS");
    EXPECT_NE(targets.find("UTF8_STRING"), std::string::npos) << targets;
    EXPECT_NE(targets.find("STRING"), std::string::npos) << targets;
    CString back;
    // Reading back while we are the owner ourselves must work without another program and without
    // anyone pumping.
    ASSERT_TRUE(m_display->GetClipboardText(back));
    EXPECT_EQ(back,
              "Gr\xFC\xDF"
              "e 12/25");
}

TEST_F(X11ClipboardTest, TextCopiedElsewherePastesHereWithoutLosingOtherEvents) {
    if (!NeedXclip())
        return;
    const NativeHandle window = Show(CRect(100, 100, 300, 250));
    // The doubled backslashes leave the octal escapes to printf. The bytes 303 255 are an accented
    // i, which becomes ED in Latin-1, and 342 202 254 are the euro sign, which becomes a question
    // mark.
    CopyElsewhere("d\\303\\255a \\342\\202\\254");
    // An event that reaches us while we wait for the owner's answer.
    XMoveWindow(m_observer, static_cast<Window>(window), 140, 130);
    XSync(m_observer, False);
    // Empties only the list of the test. The move just made is still unread on the connection, so
    // GetClipboardText comes across it while waiting and has to keep it for the next pump.
    m_events.clear();
    CString text;
    ASSERT_TRUE(m_display->GetClipboardText(text));
    EXPECT_EQ(text,
              "d\xED"
              "a ?");
    PumpFor(100);
    ASSERT_FALSE(Collected(Kind::Configure).empty());
    // The size of 200 by 150 is unchanged, so the new origin (140, 130) gives the edges 340 and
    // 280.
    EXPECT_EQ(Collected(Kind::Configure).back().rect, CRect(140, 130, 340, 280));
}

TEST_F(X11ClipboardTest, ThePrimarySelectionGoesBothWaysBesideTheClipboard) {
    if (!NeedXclip())
        return;
    // The two selections get different texts, so an answer taken from the wrong one is noticed.
    m_display->SetClipboardText("noon");
    m_display->SetPrimaryText("12/25/2026");
    EXPECT_EQ(PasteElsewhere("", "primary"), "12/25/2026");
    EXPECT_EQ(PasteElsewhere(""), "noon");

    // Another program selects: the primary selection is its, the clipboard is still ours.
    CopyElsewhere("half past 7", "primary");
    CString text;
    ASSERT_TRUE(m_display->GetPrimaryText(text));
    EXPECT_EQ(text, "half past 7");
    ASSERT_TRUE(m_display->GetClipboardText(text));
    EXPECT_EQ(text, "noon");
    EXPECT_EQ(PasteElsewhere(""), "noon");
}

TEST_F(X11ClipboardTest, PastedTextEndsAtItsFirstNul) {
    if (!NeedXclip())
        return;
    CopyElsewhere("noon\\000tail");
    CString text;
    ASSERT_TRUE(m_display->GetClipboardText(text));
    // The other program offers nine bytes, "noon", a zero and "tail". The length is checked on its
    // own because comparing text alone might also stop at the zero.
    EXPECT_EQ(text.GetLength(), 4);
    EXPECT_EQ(text, "noon");
}

TEST_F(X11ClipboardTest, AnOwnerThatNeverAnswersCostsABoundedWait) {
    // The window belongs to the observer, which never reads its events here, so a request for the
    // selection is sent to it and stays unanswered.
    const Window silent =
        XCreateSimpleWindow(m_observer, DefaultRootWindow(m_observer), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(m_observer, XInternAtom(m_observer, "CLIPBOARD", False), silent,
                       CurrentTime);
    XSync(m_observer, False);
    // A recognisable content shows that a failed read leaves the caller's string as it was.
    CString text = "unchanged";
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(m_display->GetClipboardText(text));
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(text, "unchanged");
    EXPECT_LT(waited, std::chrono::seconds(2));
    XDestroyWindow(m_observer, silent);  // the selection has no owner again
    XSync(m_observer, False);
    // Now there is no owner to ask, a different path from an owner that keeps silent; it has to
    // fail as well.
    EXPECT_FALSE(m_display->GetClipboardText(text));
}

// User and system time of the whole process, all threads together, in seconds. Only differences
// between two calls are of use.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

TEST_F(X11DisplayTest, WaitingUsesNoProcessorAndWakeEndsIt) {
    Show(CRect(100, 100, 200, 200));
    // Takes in the events left over from showing the window; one of them would otherwise end the
    // measured wait early or be counted as delivered.
    PumpFor(50);
    const double cpuBefore = CpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    int delivered = 0;
    m_display->PumpEvents(300, [&](const InputEvent&) { ++delivered; });
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(delivered, 0);
    // The limit is 10 ms below the requested 300 to allow for rounding in the timer.
    EXPECT_GE(waited, std::chrono::milliseconds(290));
    EXPECT_LT(CpuSeconds() - cpuBefore, 0.05) << "the wait must sleep, not spin";

    // Wake is called from a second thread while this one is blocked in the pump, so it has to work
    // across threads.
    std::thread waker([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        m_display->Wake();
    });
    const auto wakeStart = std::chrono::steady_clock::now();
    // A timeout of -1 waits without limit. No input is on its way, so Wake is what brings this
    // call back.
    m_display->PumpEvents(-1, [](const InputEvent&) {});
    EXPECT_LT(std::chrono::steady_clock::now() - wakeStart, std::chrono::seconds(5));
    // The thread uses the display through this fixture and must have ended before the test does;
    // destroying a thread that is still joinable would also terminate the program.
    waker.join();

    // A wake that comes before the wait is not lost either.
    m_display->Wake();
    const auto earlyStart = std::chrono::steady_clock::now();
    // The earlier Wake must be remembered: the call may take up to 5000 ms but has to return
    // within one second.
    m_display->PumpEvents(5000, [](const InputEvent&) {});
    EXPECT_LT(std::chrono::steady_clock::now() - earlyStart, std::chrono::seconds(1));
}

}  // namespace
}  // namespace vantrell

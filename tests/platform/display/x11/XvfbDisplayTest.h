#pragma once
// The fixture of the tests that run the X11 display on a real server: one Xvfb for the suite
// and, for each test, our display plus a second connection standing for another program (a
// window manager, an observer that reads what the server holds, a program with windows of its
// own). A test is skipped when Xvfb cannot be started.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "XvfbServer.h"
#include "platform/display/x11/X11Display.h"

namespace vantrell::test {

class XvfbDisplayTest : public testing::Test {
protected:
    // A suite that needs another screen size hides this with its own, calling StartServer.
    static void SetUpTestSuite() { StartServer(); }
    static void TearDownTestSuite() {
        delete s_server;
        s_server = nullptr;
    }
    static void StartServer(const char* screen = "1024x768x24") {
        s_server = new XvfbServer(screen);
    }

    // A fixture that adds to these calls them first; after SetUp, it returns when
    // IsSkipped() or HasFatalFailure().
    void SetUp() override {
        if (!s_server->Running())
            GTEST_SKIP() << "no X server for this test: " << s_server->Error();
        std::string error;
        m_display = X11Display::Open(s_server->Name().c_str(), &error);
        ASSERT_NE(m_display, nullptr) << error;
        m_other = XOpenDisplay(s_server->Name().c_str());
        ASSERT_NE(m_other, nullptr);
    }

    void TearDown() override {
        m_display.reset();
        if (m_other != nullptr)
            XCloseDisplay(m_other);
        m_other = nullptr;
        // The pointer of one test must not start the next one pressed.
        if (s_server != nullptr && s_server->Running() && HaveProgram("xdotool"))
            RunWithDisplay(s_server->Name(),
                           "xdotool mouseup 1 mouseup 2 mouseup 3 mousemove 1000 750");
    }

    void Xdo(const std::string& arguments) {
        ASSERT_EQ(RunWithDisplay(s_server->Name(), "xdotool " + arguments), 0) << arguments;
    }

    // Pumps until an event matches, collecting everything that arrives; false on timeout.
    bool PumpUntil(const std::function<bool(const InputEvent&)>& match, int timeoutMs = 3000) {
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

    void PumpFor(int ms) {
        PumpUntil([](const InputEvent&) { return false; }, ms);
    }

    static std::function<bool(const InputEvent&)> Is(InputEvent::Kind kind, NativeHandle window) {
        return [kind, window](const InputEvent& e) { return e.kind == kind && e.window == window; };
    }

    // Creates and shows a window of ours, waiting until the server has exposed it.
    NativeHandle Show(const CRect& rect, bool popup = false, NativeHandle owner = 0,
                      const char* title = "test") {
        NativeWindowSpec spec;
        spec.screenRect = rect;
        spec.popup = popup;
        spec.owner = owner;
        spec.title = title;
        const NativeHandle window = m_display->CreateNativeWindow(spec);
        m_display->ShowNativeWindow(window, true);
        EXPECT_TRUE(PumpUntil(Is(InputEvent::Kind::Expose, window))) << "window never exposed";
        return window;
    }

    std::vector<InputEvent> Collected(InputEvent::Kind kind) const {
        std::vector<InputEvent> out;
        for (const InputEvent& e : m_events)
            if (e.kind == kind)
                out.push_back(e);
        return out;
    }

    static inline XvfbServer* s_server = nullptr;
    std::unique_ptr<X11Display> m_display;
    Display* m_other = nullptr;
    std::vector<InputEvent> m_events;
};

}  // namespace vantrell::test

#pragma once
// Everything a test of windows needs: a headless display, a fresh window manager on it, the
// virtual clock and the pinned test fonts (so that text metrics are the same on every
// machine), all but the fonts undone when the session ends.

#include <memory>

#include "platform/datetime/Clock.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/drawing/FontResolver.h"
#include "platform/windows/EventLoop.h"
#include "platform/windows/WindowManager.h"

namespace vantrell {

class HeadlessSession {
public:
    explicit HeadlessSession(CSize screen = CSize(1024, 768),
                             const LocalDateTime& start = LocalDateTime{2003, 1, 5, 10, 0, 0, 0})
        : m_clock(start, true), m_display(screen) {
        if (!FontResolver::IsPinned())
            FontResolver::PinForTests();
        WindowManager::Install(m_display);
    }
    ~HeadlessSession() { WindowManager::Uninstall(); }
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    HeadlessDisplay& Display() { return m_display; }
    WindowManager& Manager() { return *WindowManager::Current(); }

private:
    ScopedClock m_clock;
    HeadlessDisplay m_display;
};

}  // namespace vantrell

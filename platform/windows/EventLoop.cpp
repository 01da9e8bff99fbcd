/*
 * Takes messages from the thread's queue and offers each to pretranslation before translating and
 * dispatching it. PumpMessage and RunMessageLoop wait for messages, while RunUntilIdle only drains
 * what is ready. AdvanceTime builds on RunUntilIdle, alternating between draining the queue and
 * moving the virtual clock. The single thread hook is shared by all of these paths.
 */
#include "platform/windows/EventLoop.h"

#include <stdexcept>

#include "platform/datetime/Clock.h"
#include "platform/windows/CWnd.h"
#include "platform/windows/WinApi.h"
#include "platform/windows/WindowManager.h"

namespace vantrell {

namespace {
std::function<bool(MSG&)>& ThreadHook() {
    static std::function<bool(MSG&)> hook;
    return hook;
}

// A loop that keeps producing work without end (a paint handler that never validates, a
// message that posts itself) is a program fault; a test must see it rather than hang.
constexpr int kMaxMessagesPerIdleRun = 200000;
}  // namespace

void SetThreadPreTranslateHook(std::function<bool(MSG&)> hook) {
    ThreadHook() = std::move(hook);
}

bool PreTranslateTree(MSG& msg) {
    for (HWND h = msg.hwnd; h; h = ::GetParent(h)) {
        CWnd* w = CWnd::FromHandlePermanent(h);
        if (w && w->PreTranslateMessage(&msg))
            return true;
    }
    // Also reached by messages without a window, for which the loop above doesn't run at all.
    auto& hook = ThreadHook();
    return hook && hook(msg);
}

static void Dispatch(MSG& msg) {
    if (!PreTranslateTree(msg)) {
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
}

bool PumpMessage() {
    MSG msg;
    if (!::GetMessage(&msg, nullptr, 0, 0))
        return false;
    Dispatch(msg);
    return true;
}

int RunMessageLoop() {
    MSG msg;
    while (::GetMessage(&msg, nullptr, 0, 0))
        Dispatch(msg);
    return static_cast<int>(msg.wParam);
}

bool RunUntilIdle() {
    WindowManager* wm = WindowManager::Current();
    if (!wm)
        return true;
    for (int n = 0; n < kMaxMessagesPerIdleRun; ++n) {
        MSG msg;
        if (!::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            // Looked up again because a handler dispatched above may have ended the manager found
            // at the start.
            if (WindowManager* now = WindowManager::Current())
                now->PresentPending();
            return true;
        }
        if (msg.message == WM_QUIT) {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            return false;
        }
        Dispatch(msg);
    }
    throw std::runtime_error("the message queue never ran dry");
}

void AdvanceTime(std::int64_t ms) {
    if (!Clock::IsVirtual())
        throw std::logic_error("AdvanceTime needs the virtual clock");
    const std::int64_t target = Clock::TickMs() + (ms > 0 ? ms : 0);
    // Work that is ready now runs before time moves, and timers it sets count from the present
    // tick.
    if (!RunUntilIdle())
        return;
    for (;;) {
        WindowManager* wm = WindowManager::Current();
        if (!wm)
            return;
        // Asked anew on each pass, since handlers may set or kill timers. With one 30 ms timer set
        // at tick 0, AdvanceTime(100) stops at 30, 60 and 90; 120 lies past the target, so the
        // last 10 ms are added after the loop.
        const auto next = wm->Queue().NextTimerDeadline();
        if (!next || *next > target)
            break;
        const std::int64_t now = Clock::TickMs();
        if (*next > now)
            Clock::Advance(std::chrono::milliseconds(*next - now));
        if (!RunUntilIdle())
            return;
    }
    const std::int64_t now = Clock::TickMs();
    if (target > now)
        Clock::Advance(std::chrono::milliseconds(target - now));
    RunUntilIdle();
}

}  // namespace vantrell

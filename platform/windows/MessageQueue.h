#pragma once
// The user-interface thread's queue: posted messages in the order they were posted, the quit
// request, and timers. Timer messages are not queued: like the platform's, they are made when
// a reader finds nothing else, so a busy queue delays them instead of piling them up, and a
// killed timer never delivers a late message.

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "platform/windows/WinMessages.h"

namespace vantrell {

struct MessageFilter {
    HWND hwnd = nullptr;  // null: any window
    UINT first = 0;
    UINT last = 0;  // 0 and 0: any message

    bool Accepts(const MSG& msg) const;
};

class MessageQueue {
public:
    void Post(const MSG& msg);
    // Takes (or, with remove false, copies) the first posted message the filter accepts.
    std::optional<MSG> TakePosted(const MessageFilter& filter, bool remove);
    bool HasPosted() const { return !m_posted.empty(); }
    std::size_t PostedCount() const { return m_posted.size(); }
    // Drops the posted messages addressed to a window that no longer exists.
    void DropFor(HWND hwnd);

    void PostQuit(int exitCode);
    std::optional<int> TakeQuit(bool remove);

    UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc, std::int64_t now);
    bool KillTimer(HWND hwnd, UINT_PTR id);
    void KillTimersOf(HWND hwnd);
    // The due timer whose deadline is earliest; with remove it is rescheduled a period later.
    std::optional<MSG> TakeDueTimer(const MessageFilter& filter, std::int64_t now, bool remove);
    // Milliseconds until the next deadline (0 if one is due), -1 when there are no timers.
    std::int64_t MsUntilNextTimer(std::int64_t now) const;
    std::optional<std::int64_t> NextTimerDeadline() const;

    void Clear();

private:
    struct Timer {
        HWND hwnd = nullptr;
        UINT_PTR id = 0;
        std::int64_t periodMs = 0;
        std::int64_t dueMs = 0;
        TIMERPROC proc = nullptr;
        std::uint64_t order = 0;
    };
    std::deque<MSG> m_posted;
    std::optional<int> m_quit;
    std::vector<Timer> m_timers;
    std::uint64_t m_timerOrder = 0;
    UINT_PTR m_nextThreadTimerId = 0x7F00;
};

}  // namespace vantrell

/*
 * Stores posted messages, one pending exit code and the timers, and hands each out through its own
 * Take method. Which kind goes first is up to the reader. Timer messages are built on demand from
 * deadlines, measured against the time the caller passes in, as the queue reads no clock. With
 * remove false a Take method only looks and changes nothing.
 */
#include "platform/windows/MessageQueue.h"

#include <algorithm>

namespace vantrell {

bool MessageFilter::Accepts(const MSG& msg) const {
    // A filter with a window also rejects messages that have no window.
    if (hwnd && msg.hwnd != hwnd)
        return false;
    if (first == 0 && last == 0)
        return true;
    return msg.message >= first && msg.message <= last;
}

void MessageQueue::Post(const MSG& msg) {
    m_posted.push_back(msg);
}

std::optional<MSG> MessageQueue::TakePosted(const MessageFilter& filter, bool remove) {
    for (auto it = m_posted.begin(); it != m_posted.end(); ++it) {
        if (!filter.Accepts(*it))
            continue;
        // Copied first, because erasing destroys the element and invalidates the iterator.
        MSG msg = *it;
        if (remove)
            m_posted.erase(it);
        return msg;
    }
    return std::nullopt;
}

void MessageQueue::DropFor(HWND hwnd) {
    std::erase_if(m_posted, [hwnd](const MSG& m) { return m.hwnd == hwnd; });
}

void MessageQueue::PostQuit(int exitCode) {
    // There is one slot, so a later request replaces the exit code of an earlier one.
    m_quit = exitCode;
}

std::optional<int> MessageQueue::TakeQuit(bool remove) {
    std::optional<int> quit = m_quit;
    if (remove)
        m_quit.reset();
    return quit;
}

UINT_PTR MessageQueue::SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc,
                                std::int64_t now) {
    // The platform never fires faster than every 10 ms, and an elapse of 0 means that too.
    const std::int64_t period = std::max<std::int64_t>(elapseMs, 10);
    if (!hwnd) {
        // Thread timers get an id of their own; a known id is reset instead.
        auto known = std::find_if(m_timers.begin(), m_timers.end(),
                                  [&](const Timer& t) { return !t.hwnd && t.id == id && id != 0; });
        if (known == m_timers.end())
            id = m_nextThreadTimerId++;
    }
    // Setting an existing timer again restarts its period from now but keeps its order, so its
    // place among equal deadlines doesn't change.
    for (Timer& t : m_timers) {
        if (t.hwnd == hwnd && t.id == id) {
            t.periodMs = period;
            t.dueMs = now + period;
            t.proc = proc;
            return hwnd ? (id ? id : 1) : id;
        }
    }
    // The timer is stored under the id given, so one set with id 0 is killed with 0, not with the
    // returned 1.
    m_timers.push_back(Timer{hwnd, id, period, now + period, proc, m_timerOrder++});
    // A window timer with id 0 still succeeds; the platform reports success as nonzero.
    return hwnd ? (id ? id : 1) : id;
}

bool MessageQueue::KillTimer(HWND hwnd, UINT_PTR id) {
    const auto before = m_timers.size();
    std::erase_if(m_timers, [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
    return m_timers.size() != before;
}

void MessageQueue::KillTimersOf(HWND hwnd) {
    std::erase_if(m_timers, [&](const Timer& t) { return t.hwnd == hwnd; });
}

std::optional<MSG> MessageQueue::TakeDueTimer(const MessageFilter& filter, std::int64_t now,
                                              bool remove) {
    Timer* best = nullptr;
    for (Timer& t : m_timers) {
        if (t.dueMs > now)
            continue;
        MSG probe;
        probe.hwnd = t.hwnd;
        probe.message = WM_TIMER;
        if (!filter.Accepts(probe))
            continue;
        // Equal deadlines go to the timer created first, which keeps the firing order repeatable.
        if (!best || t.dueMs < best->dueMs || (t.dueMs == best->dueMs && t.order < best->order))
            best = &t;
    }
    if (!best)
        return std::nullopt;
    MSG msg;
    msg.hwnd = best->hwnd;
    msg.message = WM_TIMER;
    msg.wParam = best->id;
    msg.lParam = reinterpret_cast<LPARAM>(best->proc);
    // A late timer fires once, not once per missed period.
    if (remove)
        best->dueMs = now + best->periodMs;
    return msg;
}

std::int64_t MessageQueue::MsUntilNextTimer(std::int64_t now) const {
    const auto next = NextTimerDeadline();
    if (!next)
        return -1;
    // An overdue deadline gives 0 rather than a negative number, which keeps -1 free to mean no
    // timers.
    return std::max<std::int64_t>(0, *next - now);
}

std::optional<std::int64_t> MessageQueue::NextTimerDeadline() const {
    std::optional<std::int64_t> next;
    for (const Timer& t : m_timers)
        if (!next || t.dueMs < *next)
            next = t.dueMs;
    return next;
}

// The counters for order and thread timer ids run on, so numbers given out earlier are not reused.
void MessageQueue::Clear() {
    m_posted.clear();
    m_quit.reset();
    m_timers.clear();
}

}  // namespace vantrell

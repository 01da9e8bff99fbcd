#pragma once
// The one source of "now" for the whole program: the current local date and time that every
// relative phrase is computed from, and the millisecond tick count that timers run on.
//
// It reads the real clock by default. Tests, benchmarks and the command-line tool fix the wall
// time with SetFixed; the headless display switches to virtual time, where both the wall time
// and the tick count move only when Advance is called, so that timers are deterministic.

#include <chrono>
#include <cstdint>

namespace vantrell {

struct LocalDateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

class Clock {
public:
    // The current local wall time.
    static LocalDateTime Now();
    // The same moment as milliseconds on the local time line (ToLocalMs of Now()).
    static std::int64_t NowLocalMs();
    // Whether Now() reads the system's clock (and its time zone) rather than a set moment.
    static bool IsReal();
    // Milliseconds on a monotonic scale with an arbitrary origin.
    static std::int64_t TickMs();

    // Freezes the wall time at the given moment; ticks keep following the real clock.
    static void SetFixed(const LocalDateTime& moment);
    // The wall time starts at the given moment and runs on with the real clock from there.
    static void StartAt(const LocalDateTime& moment);
    // Virtual time: wall time starts at the given moment and, like the tick count, moves only
    // through Advance.
    static void SetVirtual(const LocalDateTime& start);
    // Moves the clock forward in fixed, running and virtual modes; ignored while it is real.
    static void Advance(std::chrono::milliseconds delta);
    // Back to the real clock.
    static void UseReal();

    static bool IsVirtual();

    // Wall-time moments as milliseconds since 1970-01-01 00:00 on the local scale (no zone).
    static std::int64_t ToLocalMs(const LocalDateTime& moment);
    static LocalDateTime FromLocalMs(std::int64_t ms);
};

// Restores the real clock when a test or benchmark that fixed it ends.
class ScopedClock {
public:
    explicit ScopedClock(const LocalDateTime& fixed, bool virtualTicks = false);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;
};

}  // namespace vantrell

#include "platform/datetime/Clock.h"

#include <ctime>

#include "platform/datetime/CivilDays.h"
#include "platform/datetime/LocalZone.h"

namespace vantrell {
namespace {

enum class Mode { Real, Fixed, Running, Virtual };

// Set from one thread (a test, a benchmark, the tool or the display, before they parse or
// between runs); any number of threads may read it while nobody sets it.
struct State {
    Mode mode = Mode::Real;
    std::int64_t wallMs = 0;  // fixed and virtual modes
    std::int64_t tickMs = 0;  // virtual mode; the real tick at the start in running mode
};

State& TheState() {
    static State state;
    return state;
}

std::int64_t RealTickMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The real clock, read with one clock_gettime. The local-time conversion (ToLocalTime, which
// consults the zone) is made once per second and per thread and reused for every read within
// that second; the cache is thread_local, so no thread sees another's. A change of TZ takes
// effect from the next second, at the next tzset() the program makes.
struct RealReading {
    LocalDateTime wall;       // millisecond excluded
    std::int64_t wallMs = 0;  // the same second on the local millisecond scale
};

RealReading RealNow() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    struct SecondCache {
        bool filled = false;
        std::time_t second = 0;
        LocalDateTime wall;
        std::int64_t wallMs = 0;
    };
    thread_local SecondCache cache;
    if (!cache.filled || cache.second != ts.tv_sec) {
        std::tm tm{};
        ToLocalTime(ts.tv_sec, tm);
        cache.wall = LocalDateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                                   tm.tm_min,         tm.tm_sec,     0};
        cache.wallMs = Clock::ToLocalMs(cache.wall);
        cache.second = ts.tv_sec;
        cache.filled = true;
    }
    const int millisecond = static_cast<int>(ts.tv_nsec / 1000000);
    RealReading reading{cache.wall, cache.wallMs + millisecond};
    reading.wall.millisecond = millisecond;
    return reading;
}

}  // namespace

std::int64_t Clock::ToLocalMs(const LocalDateTime& m) {
    const std::int64_t days =
        DaysFromCivil(m.year, static_cast<unsigned>(m.month), static_cast<unsigned>(m.day));
    return ((days * 24 + m.hour) * 60 + m.minute) * 60000 + m.second * 1000 + m.millisecond;
}

LocalDateTime Clock::FromLocalMs(std::int64_t ms) {
    const std::int64_t days = FloorDiv(ms, 86400000);
    std::int64_t rest = ms - days * 86400000;
    const CivilDate date = CivilFromDays(days);
    LocalDateTime out;
    out.year = static_cast<int>(date.year);
    out.month = static_cast<int>(date.month);
    out.day = static_cast<int>(date.day);
    out.hour = static_cast<int>(rest / 3600000);
    rest %= 3600000;
    out.minute = static_cast<int>(rest / 60000);
    rest %= 60000;
    out.second = static_cast<int>(rest / 1000);
    out.millisecond = static_cast<int>(rest % 1000);
    return out;
}

LocalDateTime Clock::Now() {
    const State& s = TheState();
    if (s.mode == Mode::Real)
        return RealNow().wall;
    if (s.mode == Mode::Running)
        return FromLocalMs(s.wallMs + (RealTickMs() - s.tickMs));
    return FromLocalMs(s.wallMs);
}

std::int64_t Clock::NowLocalMs() {
    const State& s = TheState();
    if (s.mode == Mode::Real)
        return RealNow().wallMs;
    if (s.mode == Mode::Running)
        return s.wallMs + (RealTickMs() - s.tickMs);
    return s.wallMs;
}

bool Clock::IsReal() {
    return TheState().mode == Mode::Real;
}

std::int64_t Clock::TickMs() {
    const State& s = TheState();
    return s.mode == Mode::Virtual ? s.tickMs : RealTickMs();
}

void Clock::SetFixed(const LocalDateTime& moment) {
    State& s = TheState();
    s.mode = Mode::Fixed;
    s.wallMs = ToLocalMs(moment);
}

void Clock::StartAt(const LocalDateTime& moment) {
    State& s = TheState();
    s.mode = Mode::Running;
    s.wallMs = ToLocalMs(moment);
    s.tickMs = RealTickMs();
}

void Clock::SetVirtual(const LocalDateTime& start) {
    State& s = TheState();
    s.mode = Mode::Virtual;
    s.wallMs = ToLocalMs(start);
    s.tickMs = 0;
}

void Clock::Advance(std::chrono::milliseconds delta) {
    State& s = TheState();
    if (s.mode == Mode::Real)
        return;
    s.wallMs += delta.count();
    if (s.mode == Mode::Virtual)
        s.tickMs += delta.count();
}

void Clock::UseReal() {
    TheState().mode = Mode::Real;
}

bool Clock::IsVirtual() {
    return TheState().mode == Mode::Virtual;
}

ScopedClock::ScopedClock(const LocalDateTime& fixed, bool virtualTicks) {
    if (virtualTicks) {
        Clock::SetVirtual(fixed);
    } else {
        Clock::SetFixed(fixed);
    }
}

ScopedClock::~ScopedClock() {
    Clock::UseReal();
}

}  // namespace vantrell

// The date services around a parse: formatting a value for display and reading the clock.
//
//   bench_DateServicesBench [benchmark flags]
//       Format with the field's date and time formats and with the longer ones that tools use;
//       Clock::Now and COleDateTime::GetCurrentTime on the real and on a fixed clock; the
//       corpus of ParseCorpus.h parsed with the real clock and with a fixed one.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "bench/ParseCorpus.h"
#include "core/NaturalDateTime.h"
#include "platform/datetime/Clock.h"

namespace {

constexpr vantrell::LocalDateTime kReference{2002, 12, 18, 10, 0, 0, 0};

// Values spread over the calendar and the clock, so that no digit or name is always the same.
std::array<COleDateTime, 16> SampleValues() {
    std::array<COleDateTime, 16> values;
    std::uint32_t seed = 12345;
    for (COleDateTime& v : values) {
        seed = seed * 1103515245u + 12345u;
        const int year = 1900 + static_cast<int>(seed >> 8) % 200;
        seed = seed * 1103515245u + 12345u;
        const int day = 1 + static_cast<int>(seed >> 8) % 28;
        seed = seed * 1103515245u + 12345u;
        const int second = static_cast<int>((seed >> 8) % 86400);
        v = COleDateTime(year, 1 + day % 12, day, second / 3600, second / 60 % 60, second % 60);
    }
    return values;
}

void FormatWith(benchmark::State& state, const char* format) {
    const auto values = SampleValues();
    std::size_t i = 0;
    for (auto _ : state) {
        CString text = values[i++ % values.size()].Format(format);
        benchmark::DoNotOptimize(text);
    }
    state.SetLabel(format);
}

void BM_FormatDate(benchmark::State& state) {
    FormatWith(state, "%m/%d/%Y");
}
BENCHMARK(BM_FormatDate);

void BM_FormatTime(benchmark::State& state) {
    FormatWith(state, "%I:%M %p");
}
BENCHMARK(BM_FormatTime);

void BM_FormatIsoMoment(benchmark::State& state) {
    FormatWith(state, "%Y-%m-%d %H:%M:%S");
}
BENCHMARK(BM_FormatIsoMoment);

void BM_FormatNames(benchmark::State& state) {
    FormatWith(state, "%A %#d %B %Y");
}
BENCHMARK(BM_FormatNames);

void BM_FormatLocaleDefault(benchmark::State& state) {
    const auto values = SampleValues();
    std::size_t i = 0;
    for (auto _ : state) {
        CString text = values[i++ % values.size()].Format();
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_FormatLocaleDefault);

// The zone codes ask the C library for the offset of the moment: dearer by nature.
void BM_FormatZone(benchmark::State& state) {
    FormatWith(state, "%s %z %Z");
}
BENCHMARK(BM_FormatZone);

void BM_ClockNowReal(benchmark::State& state) {
    vantrell::Clock::UseReal();
    for (auto _ : state)
        benchmark::DoNotOptimize(vantrell::Clock::Now());
}
BENCHMARK(BM_ClockNowReal);

void BM_CurrentTimeReal(benchmark::State& state) {
    vantrell::Clock::UseReal();
    for (auto _ : state)
        benchmark::DoNotOptimize(COleDateTime::GetCurrentTime());
}
BENCHMARK(BM_CurrentTimeReal);

void BM_CurrentTimeFixed(benchmark::State& state) {
    vantrell::ScopedClock clock(kReference);
    for (auto _ : state)
        benchmark::DoNotOptimize(COleDateTime::GetCurrentTime());
}
BENCHMARK(BM_CurrentTimeFixed);

// One pass over the corpus in date-and-time mode; the answers differ between the two clocks,
// the work per phrase hardly does, so the difference is the price of reading the clock.
void ParseCorpusPass(benchmark::State& state) {
    for (auto _ : state) {
        for (const char* text : vantrell::bench::kParseCorpus) {
            CNaturalDateTime value;
            benchmark::DoNotOptimize(value.ParseDateTime(text, 0, LANG_USER_DEFAULT));
            benchmark::DoNotOptimize(value.m_dt);
        }
    }
    const auto parses = static_cast<double>(state.iterations()) *
                        static_cast<double>(std::size(vantrell::bench::kParseCorpus));
    state.counters["time/parse"] =
        benchmark::Counter(parses, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ParseCorpusRealClock(benchmark::State& state) {
    vantrell::Clock::UseReal();
    ParseCorpusPass(state);
}
BENCHMARK(BM_ParseCorpusRealClock);

void BM_ParseCorpusFixedClock(benchmark::State& state) {
    vantrell::ScopedClock clock(kReference);
    ParseCorpusPass(state);
}
BENCHMARK(BM_ParseCorpusFixedClock);

}  // namespace

BENCHMARK_MAIN();

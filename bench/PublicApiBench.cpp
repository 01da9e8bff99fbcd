// What the public entry point costs over the date value it wraps: the corpus of ParseCorpus.h
// through vantrell::parse (with a reference moment in the options, the rule chain named) and
// through CNaturalDateTime::ParseDateTime at the same moment on the set clock, in both mode;
// and vantrell::format of a date.

#include <benchmark/benchmark.h>

#include "bench/ParseCorpus.h"
#include "core/NaturalDateTime.h"
#include "platform/datetime/Clock.h"
#include "vantrell/vantrell.h"

namespace {

void BM_PublicParse(benchmark::State& state) {
    vantrell::Options options;
    options.now = vantrell::DateTime{2002, 12, 18, 10, 0, 0};
    std::size_t phrases = 0;
    for (auto _ : state) {
        for (const char* text : vantrell::bench::kParseCorpus) {
            benchmark::DoNotOptimize(vantrell::parse(text, options));
            ++phrases;
        }
    }
    state.counters["ns/phrase"] = benchmark::Counter(
        static_cast<double>(phrases), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PublicParse);

void BM_DateValueParse(benchmark::State& state) {
    const vantrell::ScopedClock clock(vantrell::LocalDateTime{2002, 12, 18, 10, 0, 0, 0});
    std::size_t phrases = 0;
    for (auto _ : state) {
        for (const char* text : vantrell::bench::kParseCorpus) {
            CNaturalDateTime value;
            benchmark::DoNotOptimize(value.ParseDateTime(text));
            ++phrases;
        }
    }
    state.counters["ns/phrase"] = benchmark::Counter(
        static_cast<double>(phrases), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DateValueParse);

void BM_PublicFormat(benchmark::State& state) {
    vantrell::Result result;
    result.status = vantrell::ParseStatus::Valid;
    result.value = vantrell::DateTime{2002, 12, 25, 0, 0, 0};
    for (auto _ : state)
        benchmark::DoNotOptimize(vantrell::format(result, "%Y-%m-%d %H:%M:%S"));
}
BENCHMARK(BM_PublicFormat);

}  // namespace

BENCHMARK_MAIN();

// The cost of one parse of a hostile 1 MiB text, per shape of text, in all three modes. Every
// shape must be refused (or read) in time that is small next to one keystroke.

#include <benchmark/benchmark.h>

#include <string>

#include "core/NaturalDateTime.h"
#include "platform/datetime/Clock.h"

namespace {

constexpr std::size_t kMiB = 1 << 20;

std::string Repeat(const std::string& piece) {
    std::string text;
    while (text.size() < kMiB)
        text += piece;
    return text;
}

void Parse(benchmark::State& state, const std::string& text) {
    vantrell::ScopedClock clock({2002, 12, 18, 10, 0, 0});
    const DWORD flags = static_cast<DWORD>(state.range(0));
    for (auto _ : state) {
        CNaturalDateTime value;
        benchmark::DoNotOptimize(value.ParseDateTime(text.c_str(), flags, LANG_USER_DEFAULT));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_Letters(benchmark::State& s) {
    Parse(s, Repeat("A"));
}
void BM_Blanks(benchmark::State& s) {
    Parse(s, Repeat(" ") + "tomorrow" + Repeat(" "));
}
void BM_Tabs(benchmark::State& s) {
    Parse(s, "tomorrow" + Repeat("\t"));
}
void BM_MixedWhiteSpace(benchmark::State& s) {
    // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on "7" + string + "p.m.".
    std::string text = "7";
    text += Repeat(" \t\r\n");
    text += "p.m.";
    Parse(s, text);
}
void BM_Words(benchmark::State& s) {
    Parse(s, Repeat("X "));
}
void BM_AmPmForms(benchmark::State& s) {
    Parse(s, Repeat("A M P M"));
}
void BM_Digits(benchmark::State& s) {
    Parse(s, Repeat("7"));
}
void BM_NestedOffsets(benchmark::State& s) {
    Parse(s, Repeat("1 TILL ") + "NOON");
}
void BM_Operators(benchmark::State& s) {
    Parse(s, Repeat("1 + "));
}

BENCHMARK(BM_Letters)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Blanks)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Tabs)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MixedWhiteSpace)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Words)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AmPmForms)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Digits)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NestedOffsets)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Operators)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

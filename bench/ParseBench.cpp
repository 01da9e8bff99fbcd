// How fast ParseDateTime is, and how much it allocates.
//
//   bench_ParseBench [benchmark flags]
//       The corpus of ParseCorpus.h through ParseDateTime in each mode at a fixed reference
//       moment, hostile inputs of 1 MiB, and afterwards a profile of the corpus: mean and
//       slowest nanoseconds per parse and heap allocations per parse.
//   bench_ParseBench --corpus FILE [--now 'YYYY-MM-DD[ HH:MM[:SS]]'] [--mode date|time|both]
//       Times any phrase list (one phrase per line): a warm-up, then six rounds of half a second
//       of repeated passes in one process; prints phrases per second and mean ns per phrase of
//       the fastest round, the same for a loop that only upper-cases the phrases and cuts them
//       into words (and the ratio of the two), and the means of the recognized and the
//       unrecognized phrases.
//   bench_ParseBench --grammar seed|extended ...
//       The grammar every parse above uses (default seed). The profile also prints the extended
//       grammar's figures: the corpus under both grammars (the parses it answers as the exact
//       grammar apart from those it reads otherwise), the extension's own phrases, texts
//       that nothing reads, and the slowest text up to the length cap.
//       With --passes N it runs exactly N untimed passes instead (for valgrind's counts).
//   bench_ParseBench --dump-corpus
//       Prints the built-in corpus, one phrase per line, for use with --corpus elsewhere.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/ExtendedCorpus.h"
#include "bench/ParseCorpus.h"
#include "core/NaturalDateTime.h"
#include "core/ParseContext.h"
#include "core/PhraseParser.h"
#include "platform/datetime/Clock.h"

// ---- Heap allocations, counted by replacing the global allocation functions ----------------

namespace {
std::atomic<long long> g_allocations{0};
}  // namespace

// Out of line, so that the compiler never pairs an inlined malloc with an inlined free.
#define VANTRELL_ALLOCATOR __attribute__((noinline))

VANTRELL_ALLOCATOR void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
VANTRELL_ALLOCATOR void* operator new[](std::size_t size) {
    return operator new(size);
}
VANTRELL_ALLOCATOR void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
VANTRELL_ALLOCATOR void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
VANTRELL_ALLOCATOR void operator delete(void* p) noexcept {
    std::free(p);
}
VANTRELL_ALLOCATOR void operator delete[](void* p) noexcept {
    std::free(p);
}
VANTRELL_ALLOCATOR void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
VANTRELL_ALLOCATOR void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using Clock = std::chrono::steady_clock;

// Wednesday 18 December 2002, 10:00: every relative phrase has somewhere to go.
constexpr vantrell::LocalDateTime kReference{2002, 12, 18, 10, 0, 0, 0};

constexpr DWORD kModes[] = {0, VAR_TIMEVALUEONLY, VAR_DATEVALUEONLY};

const char* ModeName(DWORD flags) {
    return flags == VAR_DATEVALUEONLY ? "date" : flags == VAR_TIMEVALUEONLY ? "time" : "both";
}

// The grammar of every parse (--grammar).
vantrell::core::Grammar g_grammar = vantrell::core::Grammar::Seed;

// One parse as a caller makes it: a fresh value per text.
inline BOOL ParseOnce(const char* text, DWORD flags, vantrell::core::Grammar grammar = g_grammar) {
    CNaturalDateTime value;
    value.SetGrammar(grammar);
    const BOOL parsed = value.ParseDateTime(text, flags, LANG_USER_DEFAULT);
    benchmark::DoNotOptimize(value.m_dt);
    return parsed;
}

void BM_ParseCorpus(benchmark::State& state) {
    vantrell::ScopedClock clock(kReference);
    const auto flags = static_cast<DWORD>(state.range(0));
    const long long before = g_allocations.load();
    for (auto _ : state) {
        for (const char* text : vantrell::bench::kParseCorpus) {
            benchmark::DoNotOptimize(ParseOnce(text, flags));
        }
    }
    const double parses = static_cast<double>(state.iterations()) *
                          static_cast<double>(std::size(vantrell::bench::kParseCorpus));
    state.SetItemsProcessed(static_cast<std::int64_t>(parses));
    state.counters["allocs/parse"] = static_cast<double>(g_allocations.load() - before) / parses;
    state.counters["time/parse"] =
        benchmark::Counter(parses, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetLabel(ModeName(flags));
}
BENCHMARK(BM_ParseCorpus)->Arg(0)->Arg(1)->Arg(2);

// Pasted text of any shape: the grammars never see more than a short canonical text.
std::string HostileText(int shape) {
    constexpr std::size_t kSize = 1 << 20;
    std::string text;
    text.reserve(kSize);
    const char* unit = "A";
    switch (shape) {
        case 0:
            unit = "A";
            break;
        case 1:
            unit = " ";
            break;
        case 2:
            unit = "1+";
            break;
        case 3:
            unit = "1 days from ";
            break;
        case 4:
            unit = "x ";
            break;
        case 5:
            unit = "7";
            break;
        case 6:
            unit = "1-1 DAYS FROM ";
            break;
        case 7:
            unit = "A.M";
            break;
    }
    while (text.size() < kSize)
        text += unit;
    text.resize(kSize);
    return text;
}

void BM_Hostile1MiB(benchmark::State& state) {
    vantrell::ScopedClock clock(kReference);
    const std::string text = HostileText(static_cast<int>(state.range(0)));
    const auto flags = static_cast<DWORD>(state.range(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseOnce(text.c_str(), flags));
    state.SetLabel(std::string(text.substr(0, 14)) + "... " + ModeName(flags));
}
BENCHMARK(BM_Hostile1MiB)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7}, {0, 1, 2}})
    ->Unit(benchmark::kMicrosecond);

// Short machine-made texts that nest anchors as deep and as wide as the length cap allows: a
// unit repeated in front of a last anchor, which a failing one ("SOON") makes every level fail.
struct NestedShape {
    const char* unit;
    const char* anchor;
};
constexpr NestedShape kNestedShapes[] = {
    {"1-1 DAYS FROM ", "SOON"},
    {"1 DAYS FROM 1+", "SOON"},
    {"1+", "TODAY"},
    {"1-", "SOON"},
    {"1-", "TOMORROW AT NOON"},
    {"1+", "NOW"},
    {"1-", "1 DAYS FROM SOON"},
    {"1-", "1 MINUTES PAST TODAY"},
    {"1+", "1 MONTHS FROM NOW"},
};

std::string NestedText(int shape) {
    const NestedShape& s = kNestedShapes[shape];
    const std::size_t tail = std::max<std::size_t>(5, std::strlen(s.anchor));
    std::string text;
    while (text.size() + std::strlen(s.unit) + tail <= 255)
        text += s.unit;
    return text + s.anchor;
}

void BM_NestedAnchors(benchmark::State& state) {
    vantrell::ScopedClock clock(kReference);
    const std::string text = NestedText(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseOnce(text.c_str(), 0));
    state.SetLabel(text.substr(0, 28) + "...");
}
BENCHMARK(BM_NestedAnchors)
    ->DenseRange(0, static_cast<int>(std::size(kNestedShapes)) - 1)
    ->Unit(benchmark::kMicrosecond);

// ---- Profile of the corpus: mean, slowest phrase, allocations ----------------------------

struct Sample {
    double ns;
    const char* text;
    DWORD flags;
};

// Nanoseconds of one parse of the text, the best of several timed batches.
double TimeParse(const char* text, DWORD flags, vantrell::core::Grammar grammar = g_grammar) {
    constexpr int kBatch = 200;
    constexpr int kBatches = 7;
    double best = 1e300;
    for (int b = 0; b < kBatches; ++b) {
        const auto start = Clock::now();
        for (int i = 0; i < kBatch; ++i)
            benchmark::DoNotOptimize(ParseOnce(text, flags, grammar));
        const std::chrono::duration<double, std::nano> spent = Clock::now() - start;
        best = std::min(best, spent.count() / kBatch);
    }
    return best;
}

void PrintProfile() {
    vantrell::ScopedClock clock(kReference);
    std::vector<Sample> samples;
    double total = 0;
    long long allocations = 0;
    for (const DWORD flags : kModes) {
        for (const char* text : vantrell::bench::kParseCorpus) {
            const long long before = g_allocations.load();
            ParseOnce(text, flags);
            allocations += g_allocations.load() - before;
            samples.push_back({TimeParse(text, flags), text, flags});
            total += samples.back().ns;
        }
    }
    std::sort(samples.begin(), samples.end(),
              [](const Sample& a, const Sample& b) { return a.ns > b.ns; });
    const double count = static_cast<double>(samples.size());
    std::printf("\nCorpus profile: %zu phrases x 3 modes = %zu parses\n",
                std::size(vantrell::bench::kParseCorpus), samples.size());
    std::printf("  mean   %8.1f ns/parse\n", total / count);
    std::printf("  median %8.1f ns/parse\n", samples[samples.size() / 2].ns);
    std::printf("  allocations %.2f per parse\n", static_cast<double>(allocations) / count);
    std::printf("  slowest:\n");
    for (std::size_t i = 0; i < 8 && i < samples.size(); ++i) {
        std::printf("    %8.1f ns  %-5s \"%s\"\n", samples[i].ns, ModeName(samples[i].flags),
                    samples[i].text);
    }
}

// ---- The extended grammar's figures ----------------------------------------------------------

template <std::size_t N>
double MeanNs(const char* const (&texts)[N], vantrell::core::Grammar grammar) {
    double total = 0;
    for (const DWORD flags : kModes) {
        for (const char* text : texts) {
            double best = 1e300;
            for (int b = 0; b < 7; ++b) {
                const auto start = Clock::now();
                for (int i = 0; i < 200; ++i)
                    benchmark::DoNotOptimize(ParseOnce(text, flags, grammar));
                const std::chrono::duration<double, std::nano> spent = Clock::now() - start;
                best = std::min(best, spent.count() / 200);
            }
            total += best;
        }
    }
    return total / static_cast<double>(N * std::size(kModes));
}

// What a parse answers: whether it read the text, the status and bits of the value, and the
// outcome. Two grammars give the same answer when all four agree.
struct Answer {
    bool parsed;
    int status;
    std::uint64_t bits;
    vantrell::core::Outcome outcome;
    bool operator==(const Answer&) const = default;
};

Answer AnswerOf(const char* text, DWORD flags, vantrell::core::Grammar grammar) {
    vantrell::core::ParseContext ctx(vantrell::core::ParseContext::kDefaultHourRule,
                                     vantrell::core::ParseContext::kDefaultMorningStart, grammar);
    COleDateTime value;
    const bool parsed = vantrell::core::ParseText(ctx, text, flags, value);
    return {parsed, static_cast<int>(value.GetStatus()), std::bit_cast<std::uint64_t>(value.m_dt),
            ctx.outcome};
}

// Nanoseconds of a set of parses under each grammar.
struct PairedTimes {
    double seed = 0;
    double extended = 0;
    int count = 0;
    void Add(const char* text, DWORD flags) {
        seed += TimeParse(text, flags, vantrell::core::Grammar::Seed);
        extended += TimeParse(text, flags, vantrell::core::Grammar::Extended);
        ++count;
    }
};

void PrintGrammarProfile() {
    vantrell::ScopedClock clock(kReference);
    constexpr auto kSeed = vantrell::core::Grammar::Seed;
    constexpr auto kExtended = vantrell::core::Grammar::Extended;
    const double seed = MeanNs(vantrell::bench::kParseCorpus, kSeed);
    // The corpus parses the exact grammar reads, timed under both grammars, and apart from them
    // those the extended grammar answers otherwise (a count in words), which are no longer the
    // exact grammar's parses to be matched.
    PairedTimes sameAnswer, otherAnswer, unread;
    for (const DWORD flags : kModes) {
        for (const char* text : vantrell::bench::kParseCorpus) {
            const Answer exact = AnswerOf(text, flags, kSeed);
            PairedTimes& set = !exact.parsed                               ? unread
                               : exact == AnswerOf(text, flags, kExtended) ? sameAnswer
                                                                           : otherAnswer;
            set.Add(text, flags);
        }
    }
    const int read = sameAnswer.count + otherAnswer.count;
    const double seedRead = sameAnswer.seed + otherAnswer.seed;
    const double seedReadExtended = sameAnswer.extended + otherAnswer.extended;
    const double extended = MeanNs(vantrell::bench::kExtendedCorpus, kExtended);
    const double unrecognized = MeanNs(vantrell::bench::kUnrecognizedCorpus, kExtended);
    std::printf(
        "\nGrammars (best of 7 batches per parse; x: times the seed mean of the corpus):\n");
    std::printf("  corpus, seed grammar                  %8.1f ns/parse\n", seed);
    std::printf("  %4d parses seed reads, seed          %8.1f ns/parse\n", read, seedRead / read);
    std::printf(
        "  %4d parses seed reads, extended      %8.1f ns/parse  (%.2f x the same with seed)\n",
        read, seedReadExtended / read, seedReadExtended / seedRead);
    std::printf(
        "  %4d parses seed reads, extended gives the seed's answer        %8.1f ns/parse  "
        "(%.2f x the same with seed, %.1f ns)\n",
        sameAnswer.count, sameAnswer.extended / sameAnswer.count,
        sameAnswer.extended / sameAnswer.seed, sameAnswer.seed / sameAnswer.count);
    if (otherAnswer.count > 0) {
        std::printf(
            "  %4d parses seed reads, extended reads otherwise (count words) %8.1f "
            "ns/parse  (%.2f x the same with seed, %.1f ns)\n",
            otherAnswer.count, otherAnswer.extended / otherAnswer.count,
            otherAnswer.extended / otherAnswer.seed, otherAnswer.seed / otherAnswer.count);
    }
    std::printf("  %4d parses seed does not read, seed  %8.1f ns/parse\n", unread.count,
                unread.seed / unread.count);
    std::printf("  %4d parses seed does not read, ext.  %8.1f ns/parse  (%.2f x)\n", unread.count,
                unread.extended / unread.count, unread.extended / unread.count / seed);
    std::printf("  extended phrases, extended            %8.1f ns/parse  (%.2f x)\n", extended,
                extended / seed);
    std::printf("  unrecognized texts, extended          %8.1f ns/parse  (%.2f x)\n", unrecognized,
                unrecognized / seed);
    // Texts at the length cap, nested every way the rules can nest.
    const std::string nested[] = {
        NestedText(0),
        NestedText(1),
        NestedText(2),
        NestedText(3),
        NestedText(4),
        NestedText(5),
        NestedText(6),
        NestedText(7),
        NestedText(8),
        [] {
            std::string t;
            while (t.size() + 20 < 250)
                t += "tomorrow at noon on ";
            return t + "friday";
        }(),
        [] {
            std::string t;
            while (t.size() + 16 < 250)
                t += "the 1 day after ";
            return t + "a week from now";
        }(),
        [] {
            std::string t;
            while (t.size() + 13 < 250)
                t += "3pm tomorrow ";
            return t + "blah";
        }(),
    };
    for (const auto grammar : {kSeed, kExtended}) {
        double slowest = 0;
        std::string slowestText;
        for (const std::string& text : nested) {
            for (const DWORD flags : kModes) {
                const double ns = TimeParse(text.c_str(), flags, grammar);
                if (ns > slowest) {
                    slowest = ns;
                    slowestText = text;
                }
            }
        }
        std::printf("  slowest capped text, %-8s %.1f us  \"%.40s...\"\n",
                    grammar == kSeed ? "seed" : "extended", slowest / 1000, slowestText.c_str());
    }
}

// ---- Timing any phrase list -----------------------------------------------------------------

std::optional<vantrell::LocalDateTime> ParseMoment(std::string_view text) {
    vantrell::LocalDateTime m{};
    int consumed = 0;
    const std::string s(text);
    const int fields =
        std::sscanf(s.c_str(), "%4d-%2d-%2d%n", &m.year, &m.month, &m.day, &consumed);
    if (fields != 3)
        return std::nullopt;
    std::string_view rest = text.substr(static_cast<std::size_t>(consumed));
    if (!rest.empty()) {
        if (rest[0] != ' ' && rest[0] != 'T')
            return std::nullopt;
        const std::string r(rest.substr(1));
        int n = std::sscanf(r.c_str(), "%2d:%2d:%2d", &m.hour, &m.minute, &m.second);
        if (n < 2)
            return std::nullopt;
    }
    COleDateTime check;
    if (check.SetDateTime(m.year, m.month, m.day, m.hour, m.minute, m.second) != 0)
        return std::nullopt;
    return m;
}

// The work that bounds a parse from below: the text upper-cased and cut into words at white
// space, as a parse must read it at least once. Returns the number of words.
std::size_t UpperCaseAndCut(const std::string& text) {
    char upper[256];
    std::string_view words[128];
    std::size_t count = 0;
    std::size_t start = 0;
    const std::size_t n = std::min<std::size_t>(text.size(), sizeof upper);
    for (std::size_t i = 0; i < n; ++i) {
        const char c = text[i];
        upper[i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
        if (c == ' ' || c == '\t') {
            if (i > start && count < std::size(words))
                words[count++] = std::string_view(upper + start, i - start);
            start = i + 1;
        }
    }
    if (n > start && count < std::size(words))
        words[count++] = std::string_view(upper + start, n - start);
    benchmark::DoNotOptimize(words);
    return count;
}

constexpr int kRounds = 6;

struct Timing {
    double best = 0;      // ns per item of the fastest round
    long long items = 0;  // over all rounds
    double seconds = 0;
};

// A warm-up, then rounds of about half a second of repeated passes; the machine's other load
// slows some rounds, so the fastest round is the figure.
template <typename Pass>
Timing TimeRounds(std::size_t perPass, Pass pass) {
    Timing timing;
    timing.best = 1e300;
    const auto warmUpEnd = Clock::now() + std::chrono::milliseconds(200);
    while (Clock::now() < warmUpEnd)
        pass();
    for (int round = 0; round < kRounds; ++round) {
        long long items = 0;
        const auto start = Clock::now();
        const auto end = start + std::chrono::milliseconds(500);
        auto stop = start;
        while ((stop = Clock::now()) < end) {
            pass();
            items += static_cast<long long>(perPass);
        }
        const double seconds = std::chrono::duration<double>(stop - start).count();
        timing.best = std::min(timing.best, seconds * 1e9 / static_cast<double>(items));
        timing.items += items;
        timing.seconds += seconds;
    }
    return timing;
}

int RunCorpusFile(const std::string& path, vantrell::LocalDateTime now, DWORD flags,
                  long long passes) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return 2;
    }
    std::vector<std::string> phrases;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        phrases.push_back(std::move(line));
    }
    if (phrases.empty()) {
        std::fprintf(stderr, "%s holds no phrases\n", path.c_str());
        return 2;
    }
    vantrell::ScopedClock clock(now);
    long long recognized = 0;
    for (const std::string& p : phrases)
        recognized += ParseOnce(p.c_str(), flags) ? 1 : 0;

    const auto pass = [&] {
        for (const std::string& p : phrases)
            benchmark::DoNotOptimize(ParseOnce(p.c_str(), flags));
    };
    if (passes > 0) {
        // A fixed amount of work and no timing, for instruction counts under valgrind.
        for (long long i = 0; i < passes; ++i)
            pass();
        std::printf("phrases: %zu (%lld recognized), mode %s, %lld passes\n", phrases.size(),
                    recognized, ModeName(flags), passes);
        return 0;
    }
    std::vector<const std::string*> read;
    std::vector<const std::string*> unread;
    for (const std::string& p : phrases)
        (ParseOnce(p.c_str(), flags) ? read : unread).push_back(&p);

    // Half a second of passes before anything is timed: the first timing of a run came out
    // slower than the same work timed later.
    const auto settled = Clock::now() + std::chrono::milliseconds(500);
    while (Clock::now() < settled)
        pass();
    const Timing cut = TimeRounds(phrases.size(), [&] {
        for (const std::string& p : phrases)
            benchmark::DoNotOptimize(UpperCaseAndCut(p));
    });
    const long long allocationsBefore = g_allocations.load();
    const Timing parse = TimeRounds(phrases.size(), pass);
    const double allocations = static_cast<double>(g_allocations.load() - allocationsBefore);
    const auto timeSubset = [&](const std::vector<const std::string*>& subset) {
        return TimeRounds(subset.size(), [&] {
            for (const std::string* p : subset)
                benchmark::DoNotOptimize(ParseOnce(p->c_str(), flags));
        });
    };
    std::printf("phrases: %zu (%lld recognized), mode %s, grammar %s\n", phrases.size(), recognized,
                ModeName(flags),
                g_grammar == vantrell::core::Grammar::Extended ? "extended" : "seed");
    std::printf("parses: %lld in %.3f s (%d rounds; the figures are of the fastest)\n", parse.items,
                parse.seconds, kRounds);
    std::printf("phrases/second: %.0f\n", 1e9 / parse.best);
    std::printf("mean ns/phrase: %.1f\n", parse.best);
    std::printf("upper-case and cut into words only, ns/phrase: %.1f\n", cut.best);
    std::printf("ratio to cutting: %.2f\n", parse.best / cut.best);
    if (!read.empty())
        std::printf("recognized mean ns/phrase: %.1f\n", timeSubset(read).best);
    if (!unread.empty())
        std::printf("unrecognized mean ns/phrase: %.1f\n", timeSubset(unread).best);
    std::printf("allocations/phrase: %.2f\n", allocations / static_cast<double>(parse.items));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::string> corpus;
    vantrell::LocalDateTime now = kReference;
    DWORD flags = 0;
    long long passes = 0;
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const auto value = [&](std::string_view name) -> std::optional<std::string> {
            if (arg.substr(0, name.size() + 1) == std::string(name) + "=")
                return std::string(arg.substr(name.size() + 1));
            if (arg == name && i + 1 < argc)
                return std::string(argv[++i]);
            return std::nullopt;
        };
        if (arg == "--dump-corpus") {
            for (const char* text : vantrell::bench::kParseCorpus)
                std::puts(text);
            return 0;
        }
        if (arg.starts_with("--corpus")) {
            corpus = value("--corpus");
            if (!corpus)
                return std::fprintf(stderr, "--corpus needs a file\n"), 2;
        } else if (arg.starts_with("--now")) {
            const auto text = value("--now");
            const auto moment = text ? ParseMoment(*text) : std::nullopt;
            if (!moment)
                return std::fprintf(stderr, "--now needs 'YYYY-MM-DD[ HH:MM[:SS]]'\n"), 2;
            now = *moment;
        } else if (arg.starts_with("--grammar")) {
            const auto text = value("--grammar");
            if (text == "seed") {
                g_grammar = vantrell::core::Grammar::Seed;
            } else if (text == "extended") {
                g_grammar = vantrell::core::Grammar::Extended;
            } else {
                return std::fprintf(stderr, "--grammar is seed or extended\n"), 2;
            }
        } else if (arg.starts_with("--passes")) {
            const auto text = value("--passes");
            passes = text ? std::atoll(text->c_str()) : 0;
            if (passes <= 0)
                return std::fprintf(stderr, "--passes needs a positive count\n"), 2;
        } else if (arg.starts_with("--mode")) {
            const auto text = value("--mode");
            if (text == "date") {
                flags = VAR_DATEVALUEONLY;
            } else if (text == "time") {
                flags = VAR_TIMEVALUEONLY;
            } else if (text == "both") {
                flags = 0;
            } else {
                return std::fprintf(stderr, "--mode is date, time or both\n"), 2;
            }
        } else {
            rest.push_back(argv[i]);
        }
    }
    if (corpus)
        return RunCorpusFile(*corpus, now, flags, passes);

    int restCount = static_cast<int>(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    if (benchmark::ReportUnrecognizedArguments(restCount, rest.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintProfile();
    PrintGrammarProfile();
    return 0;
}

#!/usr/bin/env bash
# Builds and runs every test: the normal build, the same tests under ASan+UBSan, and a short
# run of each fuzz target. Installs whatever is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."

# How long the stage that just ended took: the CI run has a time budget.
stage_start=$SECONDS
stage_done() {
    echo "== $1: $((SECONDS - stage_start)) s"
    stage_start=$SECONDS
}

bash tools/deps.sh
stage_done "dependencies"
jobs=$(nproc)
fuzz_seconds=${FUZZ_SECONDS:-60}

echo "== build and test"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTRELL_WERROR=ON \
      -DVANTRELL_BUILD_PYTHON=ON -DPython3_EXECUTABLE=/usr/bin/python3 -DVANTRELL_BUILD_QT=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"
stage_done "build and test"

echo "== ASan+UBSan build and test"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVANTRELL_SANITIZE=ON -DVANTRELL_WERROR=ON \
      -DVANTRELL_BUILD_BENCH=OFF -DVANTRELL_BUILD_QT=ON >/dev/null
cmake --build build-asan -j"$jobs"
# The end-to-end run under a window manager repeats the plain run's steps (which run here), and
# the Qt widget is covered here by its QTest cases: those two end-to-end runs are left to the
# normal build, for time.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    LSAN_OPTIONS=suppressions="$PWD/tools/lsan.supp" ctest --test-dir build-asan --output-on-failure -j"$jobs" \
    -E '^e2e_vantrell_(wm|qt)$'
stage_done "ASan+UBSan"

# The parser keeps no shared mutable state: its tests, and eight threads parsing at once, under
# ThreadSanitizer. Only the parser's own test programs are built.
echo "== ThreadSanitizer: the parser's tests"
tsan_tests=(test_platform_text test_platform_datetime test_core test_core_grammar test_core_threads
            test_core_api)
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTRELL_SANITIZE_THREAD=ON \
      -DVANTRELL_WERROR=ON -DVANTRELL_BUILD_GUI=OFF -DVANTRELL_BUILD_BENCH=OFF >/dev/null
cmake --build build-tsan -j"$jobs" --target "${tsan_tests[@]}"
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 ctest --test-dir build-tsan --output-on-failure \
    -j"$jobs" -R "^($(IFS='|'; echo "${tsan_tests[*]}"))\$"
stage_done "ThreadSanitizer"

# The second compiler: the parser, the command line and their tests built by clang at full
# optimisation. The whole tree builds with clang as well; CI keeps to the parser for time.
echo "== clang: the parser and its tests"
CXX=clang++ cmake -S . -B build-clang -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTRELL_WERROR=ON \
      -DVANTRELL_BUILD_GUI=OFF -DVANTRELL_BUILD_BENCH=OFF -DVANTRELL_BUILD_QT=OFF >/dev/null
cmake --build build-clang -j"$jobs"
ctest --test-dir build-clang --output-on-failure -j"$jobs"
stage_done "clang"

if ls fuzz/*.cpp >/dev/null 2>&1; then
    echo "== fuzz smoke (${fuzz_seconds}s per target)"
    CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DVANTRELL_BUILD_FUZZ=ON -DVANTRELL_BUILD_TESTS=OFF -DVANTRELL_BUILD_BENCH=OFF \
        -DVANTRELL_BUILD_GUI=OFF -DVANTRELL_BUILD_QT=OFF >/dev/null
    cmake --build build-fuzz -j"$jobs"
    for target in build-fuzz/fuzz/fuzz_*; do
        name=$(basename "$target")
        seeds="fuzz/corpus/${name#fuzz_}"
        work=$(mktemp -d)
        [ -d "$seeds" ] && cp -r "$seeds"/. "$work"/
        "$target" -max_total_time="$fuzz_seconds" -max_len=4096 -print_final_stats=1 "$work"
        rm -rf "$work"
    done
    stage_done "fuzz smoke"
fi
echo "== all tests passed"

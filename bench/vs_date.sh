#!/usr/bin/env bash
# vantrell-parse against GNU `date -f` as whole processes: both read the same file of phrases
# (by default the 242 typed phrases of bench/corpus/typed_phrases.txt, repeated to 242,000
# lines), both under faketime at the same moment, both writing "%Y-%m-%d %H:%M:%S". Prints the
# best wall time of each over a few runs and the ratio. Build vantrell-parse in Release for
# figures worth quoting.
#
#   bench/vs_date.sh [--tool PATH] [--corpus FILE] [--lines N] [--runs N]
set -euo pipefail
cd "$(dirname "$0")/.."

tool=${VANTRELL_PARSE:-build/tools/vantrell-parse}
corpus=bench/corpus/typed_phrases.txt
lines=242000
runs=5
while [ $# -gt 0 ]; do
    case "$1" in
        --tool) tool=$2; shift 2 ;;
        --corpus) corpus=$2; shift 2 ;;
        --lines) lines=$2; shift 2 ;;
        --runs) runs=$2; shift 2 ;;
        *) echo "usage: $0 [--tool PATH] [--corpus FILE] [--lines N] [--runs N]" >&2; exit 2 ;;
    esac
done

if ! date --version 2>/dev/null | grep -q 'GNU coreutils'; then
    echo "skipped: GNU date is not installed"
    exit 0
fi
if ! command -v faketime >/dev/null; then
    echo "skipped: faketime is not installed (apt-get install faketime)"
    exit 0
fi
if [ ! -x "$tool" ]; then
    echo "no vantrell-parse at $tool: build it first (cmake --build build --target vantrell-parse)" >&2
    exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The phrases: one per line of the corpus file.
[ -r "$corpus" ] || { echo "cannot read the corpus $corpus" >&2; exit 2; }
cp "$corpus" "$work/phrases"
count=$(wc -l <"$work/phrases")
[ "$count" -gt 0 ] || { echo "no phrases found" >&2; exit 2; }
awk -v n="$lines" '{ p[NR] = $0 } END { for (i = 0; i < n; ++i) print p[i % NR + 1] }' \
    "$work/phrases" >"$work/input"

now='2002-12-18 10:00:00'
format='%Y-%m-%d %H:%M:%S'
pin=()
if command -v taskset >/dev/null; then
    pin=(taskset -c "$(($(nproc) - 1))")
fi

# Best wall time of $runs runs of the command, in seconds.
best() {
    local best_ns="" start end
    for _ in $(seq "$runs"); do
        start=$(date +%s%N)
        "$@" >"$work/out" 2>"$work/err" || true
        end=$(date +%s%N)
        if [ -z "$best_ns" ] || [ $((end - start)) -lt "$best_ns" ]; then
            best_ns=$((end - start))
        fi
    done
    echo "$best_ns"
}

date_ns=$(best "${pin[@]}" faketime "$now" date -f "$work/input" "+$format")
date_answered=$(wc -l <"$work/out")
vantrell_ns=$(best "${pin[@]}" faketime "$now" "$tool" --now "$now" --format "$format" -f "$work/input")
vantrell_answered=$(grep -c '^[0-9]' "$work/out" || true)

awk -v d="$date_ns" -v v="$vantrell_ns" -v n="$lines" -v k="$count" \
    -v da="$date_answered" -v va="$vantrell_answered" 'BEGIN {
    printf "%d lines (%d phrases repeated), best of runs, one core:\n", n, k
    printf "  date -f          %8.3f s  %7.0f ns/line  (%d lines with a value)\n", d / 1e9, d / n, da
    printf "  vantrell-parse   %8.3f s  %7.0f ns/line  (%d lines with a value)\n", v / 1e9, v / n, va
    ratio = d / v
    printf "  vantrell-parse is %.1f times as fast as date -f (target: 3) -- %s\n", ratio,
           (ratio >= 3 ? "met" : "missed")
}'

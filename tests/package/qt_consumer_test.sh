#!/usr/bin/env bash
# Installs the build into a fresh prefix and builds an outside Qt program against it with
# find_package(Vantrell COMPONENTS qt), then runs it on Qt's offscreen platform.
#
#   qt_consumer_test.sh BUILD_DIR CXX "EXTRA_FLAGS"
set -euo pipefail
build=$1 cxx=$2 flags=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "install"; }
[ -f "$prefix/include/vantrell/qt/NaturalDateEdit.h" ] || fail "the widget's header is not installed"
[ -x "$prefix/bin/vantrell-qt" ] || fail "vantrell-qt is not installed"
[ -f "$prefix/share/man/man1/vantrell-qt.1" ] || fail "no manual page for vantrell-qt"
"$prefix/bin/vantrell-qt" --version | grep -q "^vantrell-qt " || fail "the installed vantrell-qt does not answer --version"

cmake -S "$here/qt_consumer" -B "$work/build" "${generator[@]}" -DCMAKE_PREFIX_PATH="$prefix" \
      -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_BUILD_TYPE=Release \
      >"$work/cmake.log" 2>&1 || { cat "$work/cmake.log"; fail "configure with find_package(Vantrell COMPONENTS qt)"; }
cmake --build "$work/build" >"$work/build.log" 2>&1 || { cat "$work/build.log"; fail "build against Vantrell::qt"; }
out=$(QT_QPA_PLATFORM=offscreen LD_LIBRARY_PATH="$prefix/lib:${LD_LIBRARY_PATH:-}" "$work/build/qt_consumer" 2>&1 |
      grep -v "XDG_RUNTIME_DIR")
expect=$'2003-11-27\n11/27/2003'
[ "$out" = "$expect" ] || fail "the program said '$out', expected '$expect'"
echo "ok: find_package(Vantrell COMPONENTS qt), a NaturalDateEdit rewrote its text"

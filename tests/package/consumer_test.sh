#!/usr/bin/env bash
# Installs the build into a fresh prefix and uses it from outside, as a user would: an outside
# project through find_package(Vantrell) and through pkg-config, the header next to the X11
# and glib headers, the package's components, and the Python module when it was built. Last,
# the source tree as a sub-project of another (configured only: the code is the same).
#
#   consumer_test.sh BUILD_DIR CXX "EXTRA_FLAGS" [PYTHON]
set -euo pipefail
build=$1 cxx=$2 flags=$3 python=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "install"; }

# Only the public header folder is installed.
# (The Qt widget's header comes with the component qt; its own test looks at it.)
headers=$(cd "$prefix/include" && find . -type f -not -path ./vantrell/qt/NaturalDateEdit.h | sort)
[ "$headers" = "./vantrell/vantrell.h" ] || fail "unexpected installed headers: $headers"
[ -f "$prefix/share/doc/vantrell/LICENSE" ] || fail "no licence installed"

expect="Wednesday 2002-12-25"

check_run() {  # program, what
    local out
    out=$("$1") || fail "$2: the program failed"
    [ "$out" = "$expect" ] || fail "$2: '$out', expected '$expect'"
    echo "ok: $2"
}

# 1. find_package(Vantrell).
cmake -S "$here/consumer" -B "$work/with-cmake" "${generator[@]}" -DCMAKE_PREFIX_PATH="$prefix" \
      -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_BUILD_TYPE=Release \
      >"$work/cmake.log" 2>&1 || { cat "$work/cmake.log"; fail "configure with find_package"; }
cmake --build "$work/with-cmake" >"$work/build.log" 2>&1 || { cat "$work/build.log"; fail "build with find_package"; }
check_run "$work/with-cmake/consumer" "find_package(Vantrell)"

# A component the installation lacks fails a REQUIRED search.
if cmake -S "$here/consumer" -B "$work/missing-component" "${generator[@]}" \
        -DCMAKE_PREFIX_PATH="$prefix" -DVANTRELL_COMPONENTS=no_such_part >"$work/component.log" 2>&1; then
    fail "find_package(Vantrell COMPONENTS no_such_part) succeeded"
fi
grep -q "no_such_part" "$work/component.log" || { cat "$work/component.log"; fail "the missing component is not named"; }
echo "ok: a missing component is refused"

# 2. pkg-config --cflags --libs vantrell.
pc=$(find "$prefix" -name vantrell.pc | head -n 1)
[ -n "$pc" ] || fail "no vantrell.pc installed"
export PKG_CONFIG_PATH=$(dirname "$pc")
# shellcheck disable=SC2046,SC2086
"$cxx" -std=c++17 $flags "$here/consumer/main.cpp" -o "$work/with-pkg-config" \
    $(pkg-config --cflags --libs vantrell) || fail "build with pkg-config"
LD_LIBRARY_PATH=$(pkg-config --variable=libdir vantrell) check_run "$work/with-pkg-config" "pkg-config"

# 3. The header alone, after headers that define BOOL, TRUE and the like.
includes='#include <X11/Xmd.h>\n#include <X11/Xlib.h>\n'
if pkg-config --exists glib-2.0; then
    includes+='#include <glib.h>\n'
    glib=$(pkg-config --cflags glib-2.0)
else
    echo "note: glib-2.0 headers not installed; checking after the X11 headers only"
    glib=""
fi
# shellcheck disable=SC2086
printf "${includes}#include <vantrell/vantrell.h>\nint main() { return vantrell::parse(\"noon\") ? 0 : 1; }\n" |
    "$cxx" -std=c++17 -Wall -Wextra -Werror $flags -x c++ - $glib $(pkg-config --cflags --libs vantrell) \
        -o "$work/beside-platform-headers" || fail "the header does not compile after X11 and glib"
echo "ok: the header compiles after the X11${glib:+ and glib} headers"

# 4. The Python module from the installed path.
if [ -n "$python" ]; then
    module=$(find "$prefix" -name 'vantrell*.so' -path '*python*' | head -n 1)
    [ -n "$module" ] || fail "the Python module was built but not installed"
    out=$(cd "$work" && PYTHONPATH=$(dirname "$module") "$python" -c '
import datetime, vantrell
print(vantrell.parse("christmas", now=datetime.datetime(2002, 12, 18, 10), mode="date").strftime("%A %Y-%m-%d"))')
    [ "$out" = "$expect" ] || fail "python: '$out', expected '$expect'"
    echo "ok: python3 -c 'import vantrell' from $(dirname "${module#$prefix/}")"
fi

# 5. The source tree inside another project.
cmake -S "$here/host" -B "$work/host" "${generator[@]}" -DVANTRELL_SOURCE_DIR="$here/../.." \
      -DCMAKE_CXX_COMPILER="$cxx" >"$work/host.log" 2>&1 || { cat "$work/host.log"; fail "as a sub-project"; }
echo "ok: as a sub-project: only Vantrell::vantrell, the build type left alone"

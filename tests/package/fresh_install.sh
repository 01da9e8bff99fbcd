# Sourced by the package tests after they set $build: a work folder removed on exit, fail(),
# the CMake generator for the outside projects they configure, and the build installed into
# $prefix inside the work folder.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "install"; }

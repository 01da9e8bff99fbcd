#!/usr/bin/env bash
# Builds the program and starts it. Installs whatever is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target vantrell
exec build/app/vantrell "$@"

#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, skipping those present.
set -euo pipefail

packages=(
    cmake ninja-build g++ clang libclang-rt-14-dev llvm clang-format pkg-config
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    libfreetype-dev libfontconfig-dev libpng-dev libx11-dev libxext-dev libxi-dev fonts-dejavu-core
    xvfb xdotool x11-apps x11-utils xclip openbox desktop-file-utils python3 faketime
    python3-dev pybind11-dev python3-pybind11 libglib2.0-dev
    qt6-base-dev qt6-qpa-plugins
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# Installs what the build needs (Debian packages) when it is missing, then
# configures and builds Calvoro in build/. run.sh and test.sh run it as a script
# of its own (bash scripts/setup.sh); it changes nothing in their shell.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

packages=(cmake g++ make qt6-base-dev qt6-svg-dev libgtest-dev libgmock-dev libbenchmark-dev
          libgl-dev nlohmann-json3-dev fonts-dejavu-core pybind11-dev python3-dev python3-numpy
          python3-pytest desktop-file-utils appstream shared-mime-info poppler-utils clang-format)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi

# CI sets CALVORO_WERROR=ON: a warning in our code fails the build there.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCALVORO_WERROR="${CALVORO_WERROR:-OFF}"
cmake --build build -j"$(nproc)"

#!/usr/bin/env bash
# Builds the Debian package of Calvoro: a Release build without tests and benchmarks
# in build-package/, then CPack's DEB generator. The package's dependencies come from
# the libraries the programs link (dpkg-shlibdeps), so they follow the Qt packages of
# the machine that builds it. The .deb lands in build-package/.
#   Install it with:  sudo apt-get install ./build-package/calvoro_*.deb
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

packages=(cmake g++ make qt6-base-dev qt6-svg-dev libgl-dev nlohmann-json3-dev dpkg-dev file)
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

build="build-package"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCALVORO_BUILD_TESTS=OFF -DCALVORO_BUILD_BENCH=OFF
cmake --build "$build" -j"$(nproc)"
rm -f "$build"/calvoro_*.deb
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/calvoro_*.deb)
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"
echo "Package: $deb"

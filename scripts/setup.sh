#!/usr/bin/env bash
# Installs what the build needs (Debian packages) when it is missing, then configures and builds
# Calvoro in build/. run.sh and test.sh run it as a script of its own (bash scripts/setup.sh run
# or test); it changes nothing in their shell.
#   run   the packages to build and run the program, the batch tool and the Python module; a
#         build/ configured here for the first time leaves out the tests and benchmarks
#   test  those and the test tools (GoogleTest, Google Benchmark, pytest, Dask for the module's
#         cluster test, the desktop-file, AppStream and file-type validators, poppler's PDF tools,
#         clang-format); the tests and benchmarks are built
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

role=${1:-test}
run_packages=(cmake g++ make qt6-base-dev qt6-svg-dev libgl-dev nlohmann-json3-dev fonts-dejavu-core
              pybind11-dev python3-dev python3-numpy gzip libfftw3-dev)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev python3-pytest python3-dask python3-distributed
               desktop-file-utils appstream shared-mime-info poppler-utils clang-format man-db)
case "$role" in
    run) packages=("${run_packages[@]}") ;;
    test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
    *) echo "Usage: scripts/setup.sh run|test" >&2; exit 2 ;;
esac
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

options=()
if [ "$role" = test ]; then
    options=(-DCALVORO_BUILD_TESTS=ON -DCALVORO_BUILD_BENCH=ON)
elif [ ! -f build/CMakeCache.txt ]; then
    # A build/ of earlier test runs keeps its tests; a new one needs no test tools.
    options=(-DCALVORO_BUILD_TESTS=OFF -DCALVORO_BUILD_BENCH=OFF)
fi
# CI sets CALVORO_WERROR=ON: a warning in our code fails the build there.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCALVORO_WERROR="${CALVORO_WERROR:-OFF}" "${options[@]}"
cmake --build build -j"$(nproc)"

#!/usr/bin/env bash
# Builds the Debian package of Calvoro: a Release build without tests and benchmarks in
# build-package/, then CPack's DEB generator, then lintian, which must find no error and no
# warning. The package's dependencies come from the libraries the programs link
# (dpkg-shlibdeps), so they follow the Qt packages of the machine that builds it, and from the
# Python the module is built for. The .deb lands in build-package/.
#   Install it with:  sudo apt-get install ./build-package/calvoro_*.deb
#
# scripts/package.sh --try also installs the package it built with apt, checks that the module
# imports with /usr/bin/python3 and that the package's dependencies hold every package the module
# loads files from, runs both programs, and removes the package again.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

try=false
case "${1:-}" in
    "") ;;
    --try) try=true ;;
    *) echo "Usage: scripts/package.sh [--try]" >&2; exit 2 ;;
esac

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
packages=(cmake g++ make qt6-base-dev qt6-svg-dev libgl-dev nlohmann-json3-dev pybind11-dev python3-dev
          python3-numpy dpkg-dev file gzip man-db lintian)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi

build="build-package"
# Debian's build flags with all hardening (fortified functions, read-only relocations bound at
# start), as Debian builds its packages; the Release build's optimisation follows them.
flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCALVORO_BUILD_TESTS=OFF -DCALVORO_BUILD_BENCH=OFF \
    -DPython3_EXECUTABLE=/usr/bin/python3 \
    -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" -DCMAKE_SHARED_LINKER_FLAGS="$(flags LDFLAGS)" \
    -DCMAKE_MODULE_LINKER_FLAGS="$(flags LDFLAGS)"
cmake --build "$build" -j"$(nproc)"
rm -f "$build"/calvoro_*.deb
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/calvoro_*.deb)
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"
# The package holds the Python module (the build skips it without pybind11).
if ! dpkg-deb --contents "$deb" | grep "/usr/lib/python3/dist-packages/calvoro/_calvoro\..*\.so$" >/dev/null; then
    echo "The package has no Python module" >&2
    exit 1
fi

echo "lintian $deb"
lintian --info --display-info --fail-on error,warning "$deb"
echo "lintian: no errors, no warnings"

if $try; then
    # Every package whose files the module loads must be among the package's dependencies, or
    # among theirs: Python's own modules come with python3, numpy with python3-numpy.
    echo "Installing $deb to try it"
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "./$deb"
    trap 'DEBIAN_FRONTEND=noninteractive $SUDO apt-get remove -y -qq calvoro' EXIT
    (cd / && /usr/bin/python3 -c "
import calvoro
r = calvoro.point_contact(0.01, 0.01, 0.01, 0.01, 2e11, 0.3, 2e11, 0.3, 10.0)
assert r.valid, r.message
print('calvoro', calvoro.__version__, 'from', calvoro.__file__)")
    # What the import adds to what the interpreter loads at start (site's .pth files may load more).
    loaded=$(cd / && /usr/bin/python3 -c "
import sys
def files():
    return {m.__file__ for m in list(sys.modules.values()) if getattr(m, '__file__', None)}
before = files()
import calvoro
print('\n'.join(sorted(files() - before)))")
    owners=$(echo "$loaded" | xargs -r dpkg -S 2>/dev/null | cut -d: -f1 | tr ',' '\n' | sed 's/ //g' | sort -u)
    depends=$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
        --no-replaces --no-enhances calvoro | grep -v "^ " | sort -u)
    for owner in $owners; do
        if [ "$owner" != calvoro ] && ! grep -qx "$owner" <<<"$depends"; then
            echo "The module loads files of $owner, which the package does not depend on" >&2
            exit 1
        fi
    done
    echo "The module loads files of: $(echo $owners); all of them are dependencies"
    calvoro --version
    calvoro-cli --version
    echo '{"R1x":0.01,"R1y":0.01,"R2x":0.01,"R2y":0.01,"E1":2e11,"E2":2e11,"nu1":0.3,"nu2":0.3,"Fn":10}' \
        | calvoro-cli --names friendly | grep -q '"valid":true'
    man -w calvoro calvoro-cli
fi
echo "Package: $deb"

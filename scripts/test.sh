#!/usr/bin/env bash
# Installs what is missing to build and test Calvoro (the test tools too), builds it and runs
# all tests (headless).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/setup.sh test
export QT_QPA_PLATFORM=offscreen
# CTest also runs the Python module's pytest tests (python/tests/) with the interpreter the
# module was built for, Debian's /usr/bin/python3.
ctest --test-dir build --output-on-failure -j"$(nproc)"

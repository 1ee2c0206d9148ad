#!/usr/bin/env bash
# Installs what is missing to build and run Calvoro, builds it and starts it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/setup.sh run
exec ./build/calvoro "$@"

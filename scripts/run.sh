#!/usr/bin/env bash
# Installs what is missing, builds and starts Calvoro.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/setup.sh
exec ./build/calvoro "$@"

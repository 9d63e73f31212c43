#!/usr/bin/env bash
# Sets up a new machine, builds everything and runs the main job.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default
cmake --build build -j "$(nproc)"
exec build/desktop/lorimat-host --no-render --frames 120 "$@"

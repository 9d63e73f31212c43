#!/usr/bin/env bash
# Sets up a new machine, builds everything and runs the main job: the desktop host in a window when a display
# is present, otherwise headless with a screenshot (it says where). Extra arguments go to the host.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default
cmake --build build -j "$(nproc)"
host=build/desktop/lorimat-host
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    # Status 3: no window could be opened; fall through to the headless run.
    status=0
    "$host" "$@" || status=$?
    if [ "$status" -ne 3 ]; then exit "$status"; fi
fi
mkdir -p build/run
before="$PWD/build/run/before-tap.png"
after="$PWD/build/run/after-tap.png"
"$host" --headless --script desktop/demo-tap.script --shot "30:$before" --shot "70:$after" --stats "$@"
echo "Screenshots of the headless run: $before (frame 30) and $after (frame 70, after a tap on the button)"

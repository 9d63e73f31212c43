#!/usr/bin/env bash
# Sets up a new machine, builds everything and runs the main job: the game on its lesson menu (the launch flag),
# in a window when a display is present, otherwise headless with screenshots (it says where). Extra arguments go
# to the host.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default
cmake --build build -j "$(nproc)"
host=build/desktop/lorimat-host
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    # Status 3: no window could be opened; fall through to the headless run.
    status=0
    "$host" --launch-flag "$@" || status=$?
    if [ "$status" -ne 3 ]; then exit "$status"; fi
fi
mkdir -p build/run
before="$PWD/build/run/menu.png"
after="$PWD/build/run/lesson.png"
"$host" --headless --launch-flag --script desktop/menu-tap.script --shot "95:$before" --shot "200:$after" --stats "$@"
echo "Screenshots of the headless run: $before (frame 95, the menu after a drag) and $after (frame 200, the lesson"
echo "after a tap on its card)"

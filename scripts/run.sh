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
menu="$PWD/build/run/menu.png"
pumping="$PWD/build/run/pumping.png"
joined="$PWD/build/run/joined.png"
"$host" --headless --launch-flag --script desktop/balloon-play.script --frames 500 \
    --shot "200:$menu" --shot "300:$pumping" --shot "480:$joined" --stats "$@"
echo "Screenshots of the headless run: $menu (the menu after a drag), $pumping (the balloon lesson, pumping)"
echo "and $joined (the balloon joined the panda's bunch)"

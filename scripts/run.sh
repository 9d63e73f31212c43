#!/usr/bin/env bash
# Sets up a new machine, builds everything and runs the main job: the system as shipped (start screen, start
# animation, the hub of the game's age group) against the maker's test server on a free loopback port, in a window
# when a display is present, otherwise headless through the hub tour with screenshots (it says where). With
# --launch-flag first: the game straight on its lesson menu instead. Further arguments go to the host.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default
cmake --build build -j "$(nproc)"
host=build/desktop/lorimat-host
mkdir -p build/run

if [ "${1:-}" = "--launch-flag" ]; then
    shift
    if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
        # Status 3: no window could be opened; fall through to the headless run.
        status=0
        "$host" --launch-flag "$@" || status=$?
        if [ "$status" -ne 3 ]; then exit "$status"; fi
    fi
    menu="$PWD/build/run/menu.png"
    pumping="$PWD/build/run/pumping.png"
    joined="$PWD/build/run/joined.png"
    "$host" --headless --launch-flag --script desktop/balloon-play.script --frames 500 \
        --shot "200:$menu" --shot "300:$pumping" --shot "480:$joined" --stats "$@"
    echo "Screenshots of the headless run: $menu (the menu after a drag), $pumping (the balloon lesson, pumping)"
    echo "and $joined (the balloon joined the panda's bunch)"
    exit 0
fi

runner=(python3 tests/hub/hub-run.py --host "$host" --assets build/assets/out --out build/run)
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    status=0
    "${runner[@]}" --window -- "$@" || status=$?
    if [ "$status" -ne 3 ]; then exit "$status"; fi
fi
rm -rf build/run/run
"${runner[@]}" --tour --script tests/hub/hub-tour.script -- --stats "$@"
echo "Screenshots of the headless run in $PWD/build/run: start.png (start screen), animation.png (start"
echo "animation), hub.png (the hub of ages 1-3), ride.png (the ride to the next station), hub2.png (the hub of"
echo "ages 3-6), loading.png and menu.png (the game), back.png (the return button's way back to the hub)"

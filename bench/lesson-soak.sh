#!/usr/bin/env bash
# Memory soak through the desktop host, headless: enters the balloon lesson from the menu and goes home again,
# over and over, and prints the host's --stats line (textures, texture_bytes, rss_kb) after 20, 100 and 200 lessons
# entered. Each count is its own run; every run ends 30 frames into the lesson just entered again, so their
# texture_bytes must match and their rss_kb shows what the switches left behind.
#
#   bench/lesson-soak.sh [HOST] [COUNTS...]      (defaults: build/desktop/lorimat-host, 20 100 200)
set -euo pipefail
cd "$(dirname "$0")/.."
host=${1:-build/desktop/lorimat-host}
shift || true
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(20 100 200)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The menu keeps its carousel where it was left: one drag at the start brings the balloon card to x 210.
write_script() {
    local entries=$1 frame=210 i
    echo "160 down 1 300 428"
    for ((i = 1; i < 31; ++i)); do echo "$((160 + i)) move 1 $((300 + i * 20)) 428"; done
    echo "191 up 1 900 428"
    for ((i = 1; i <= entries; ++i)); do
        echo "$frame tap 210 428"
        if ((i < entries)); then echo "$((frame + 30)) tap 64 64"; fi
        frame=$((frame + 60))
    done
    echo "# last frame $((frame - 30))"
}

pids=()
for count in "${counts[@]}"; do
    write_script "$count" >"$work/soak-$count.script"
    frames=$(sed -n 's/^# last frame //p' "$work/soak-$count.script")
    "$host" --headless --launch-flag --data "$work/data-$count" --script "$work/soak-$count.script" \
        --frames "$frames" --stats >"$work/out-$count" 2>"$work/log-$count" &
    pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=$?; done
for count in "${counts[@]}"; do
    entered=$(grep -c "controller DeIncreaseController" "$work/log-$count" || true)
    echo "lessons_entered $entered $(tail -n 1 "$work/out-$count")"
done
exit "$status"

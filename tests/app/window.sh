#!/usr/bin/env bash
# The real executable in a real window: it takes a click and a key from outside, quits cleanly on SIGTERM and when
# its window is taken away, and ends on SIGTERM even when it is stuck in a frame.
set -euo pipefail
game=$1
data=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$data"' EXIT

if env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data "$data" 2>"$data/log"; then
    echo "it claimed success without a display" >&2
    exit 1
fi
grep -q 'no display' "$data/log"

printf '[p]\nmostrarAvisoDeCompatibilidade=0\n' >"$data/settings.txt"
"$game" --data "$data" 2>"$data/log" &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Vantor Bus$')

# Repeats an action until the log holds a text, since nothing says when the game is ready for it.
until_logged() {
    for _ in $(seq 60); do
        xdotool "${@:2}"
        sleep 0.5
        grep -q "$1" "$data/log" && return
    done
    cat "$data/log" >&2
    echo "the log never said: $1" >&2
    exit 1
}

xdotool windowfocus "$window"
# "New Game" is at the bottom left.
until_logged 'Scene: LOAD1_cenaEscolhaOnibus' mousemove --window "$window" 120 660 click 1
until_logged 'Scene: LOAD2_cenaEscolhaSkin' key Return

kill -TERM $pid
wait $pid
grep -q '^bus=' "$data/settings.txt"

# Destroyed from outside, as a desktop may do, the window ends the game as its close button does: settings written.
rm "$data/settings.txt"
printf '[p]\nmostrarAvisoDeCompatibilidade=0\n' >"$data/settings.txt"
"$game" --data "$data" 2>"$data/log" &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Vantor Bus$')
xdotool windowfocus "$window"
until_logged 'Scene: LOAD1_cenaEscolhaOnibus' mousemove --window "$window" 120 660 click 1
until_logged 'Scene: LOAD2_cenaEscolhaSkin' key Return
xdotool windowclose "$window"
wait $pid
grep -q 'window was closed from outside' "$data/log"
grep -q '^bus=' "$data/settings.txt"

# A game stuck in its frame still ends on SIGTERM, a few seconds later, as the signal would end it. A game that was
# not stuck would quit cleanly, with status 0.
printf '[p]\nmostrarAvisoDeCompatibilidade=0\n' >"$data/settings.txt"
STUCK_FRAME_AFTER="$data/stuck" LD_PRELOAD="$2" ASAN_OPTIONS=verify_asan_link_order=0 "$game" --data "$data" 2>"$data/log" &
pid=$!
timeout 60 xdotool search --sync --onlyvisible --name '^Vantor Bus$' >/dev/null
touch "$data/stuck"
sleep 1
kill -TERM $pid
status=0
timeout 30 tail --pid=$pid -f /dev/null || {
    echo "still running 30 s after SIGTERM" >&2
    kill -KILL $pid
    exit 1
}
wait $pid || status=$?
[ "$status" -eq 143 ] || { echo "ended with $status" >&2; exit 1; }

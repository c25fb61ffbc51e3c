#!/usr/bin/env bash
# Starts the real game in a real window, clicks through to the garden and makes the window wide. Needs an X display of
# 1280 x 720, which keeps its screen in the folder window-screen of the build.
set -euo pipefail
build=$1
data=$(mktemp -d)
log=$data/log
game=
trap 'status=$?; kill $game 2>/dev/null || true; ((status == 0)) || tail -n 30 "$log"; rm -rf "$data"' EXIT

# Where the buttons are, as a scripted run sees them.
states=$(printf '%s\n' 'until SystemNo' 'wait 1' state 'tap SystemNo' 'until AgreeButton' 'wait 1' state |
    "$build/skyvine-play" --quiet)

click() {
    local x y
    IFS=, read -r x y <<<"$1"
    xdotool mousemove "$(awk "BEGIN { print int($x * 1280) }")" "$(awk "BEGIN { print int($y * 720) }")" click 1
    sleep 0.7
}

place_of() {
    grep -oP "\"name\":\"$1\".*?\"at\":\[\K[^]]*" <<<"$states" | tail -n 1
}

# The brightest of the red, green and blue of the screen's pixel at X, Y, from the screen file's header: its size, its
# bytes per line and its colours.
brightest_at() {
    local screen=$build/window-screen/Xvfb_screen0 header line colours
    read -r header < <(od -An -tu4 --endian=big -j0 -N4 "$screen")
    read -r line < <(od -An -tu4 --endian=big -j48 -N4 "$screen")
    read -r colours < <(od -An -tu4 --endian=big -j76 -N4 "$screen")
    od -An -tu1 -j$((header + colours * 12 + $2 * line + $1 * 4)) -N3 "$screen" | tr ' ' '\n' | sort -n | tail -n 1
}

read -r directions < <(exec "$build/skyvine-services" --exit-with-parent "$data/services")
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$build/skyvine" --dev --data "$data" --settings "$directions" 2>"$log" &
game=$!
xdotool search --sync --name '^Skyvine$' windowmove 0 0

if "$build/skyvine" --data "$data" 2>/dev/null; then
    echo "A second game started on the same data folder."
    exit 1
fi

# The tick box toggles, so it is pressed only every other round: one of the two always finds it set.
for ((round = 0; round < 60; ++round)); do
    ! grep -q CurrentRes "$log" || break
    click "$(place_of SystemNo)"
    ((round % 2)) || click "$(place_of AgreeButton)"
    click "$(place_of AcceptButton)"
done
grep -q CurrentRes "$log"
sleep 2

# A window wider than 19.5:9 shows the garden at that shape, with a dark border of 206 pixels on either side.
xdotool search --name '^Skyvine$' windowsize 1280 400
sleep 1.5
for x in 100 1180; do
    (($(brightest_at "$x" 200) < 40)) || { echo "The wide window has no border at $x, 200."; exit 1; }
done
(($(brightest_at 640 200) > 60)) || { echo "The wide window shows no garden."; exit 1; }

rm "$data/QPSData.bin"
kill -TERM "$game"
wait "$game"
[[ -s $data/QPSData.bin ]] || { echo "The game did not save as it closed."; exit 1; }
if grep -F '[error]' "$log"; then exit 1; fi
echo "The garden was reached in a real window."

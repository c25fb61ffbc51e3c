#!/usr/bin/env bash
# Starts the real game in a real window and clicks through to the garden. Needs an X display of 1280 x 720.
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

rm "$data/QPSData.bin"
kill -TERM "$game"
wait "$game"
[[ -s $data/QPSData.bin ]] || { echo "The game did not save as it closed."; exit 1; }
if grep -F '[error]' "$log"; then exit 1; fi
echo "The garden was reached in a real window."

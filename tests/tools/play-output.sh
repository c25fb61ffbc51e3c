#!/usr/bin/env bash
# The player's state lines stay whole when its standard output and standard error go to one file, as in a saved log:
# the log's lines come between them, never inside one.
set -uo pipefail
play=$1/skyvine-play
scripts=$(dirname "$0")/../play
output=$(mktemp)
trap 'rm -f "$output"' EXIT

# Each state line is over a kilobyte, so that several fill an output buffer; the game logs as it closes.
(cd "$scripts" && printf '%s\n' 'include skip-tutorial.play' state state state state state state restart \
    'include steps/return.play' state | "$play" >"$output" 2>&1)
status=$?
whole=$(grep -c '^{"scene":.*"quit":false}$' "$output")
parts=$(grep -c '"scene":\|"quit":' "$output")
if ((status != 0 || whole != 7 || parts != 7)); then
    printf 'Exit %d, %d whole state lines of 7, and %d lines with a part of one:\n' "$status" "$whole" "$parts"
    grep -n '"scene":\|"quit":' "$output" | cut -c 1-160
    exit 1
fi

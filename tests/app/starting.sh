#!/usr/bin/env bash
# Each way of starting the game that cannot lead to a garden ends it with one clear line and no crash. Needs an X
# display with OpenGL ES 3.
set -uo pipefail
game=$1/skyvine
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
failures=0

# Runs the game with the given environment changes and arguments; expects the exit code, or with "failure" any code of
# a failure that is not a crash, and one line matching.
expect() {
    local code=$1 pattern=$2
    shift 2
    local output status
    output=$(env "$@" 2>&1 </dev/null)
    status=$?
    local lines
    lines=$(grep -c . <<<"$output")
    local right
    if [[ $code == failure ]]; then right=$((status > 0 && status < 128)); else right=$((status == code)); fi
    if ((!right)) || ((lines != 1)) || ! grep -qE "$pattern" <<<"$output"; then
        printf 'With %s: exit %d, expected %s and one line like "%s"; it said:\n%s\n' "$*" "$status" "$code" \
            "$pattern" "$output"
        ((++failures))
    fi
}

echo '{"versionServerHost": ' >"$data/broken.json"
echo '[1, 2]' >"$data/list.json"
expect 0 '^Skyvine [0-9]' "$game" --version
expect failure 'not expected: --fly' "$game" --fly
expect 1 "settings file $data/broken.json" "$game" --data "$data/a" --settings "$data/broken.json"
expect 1 "settings file $data/list.json" "$game" --data "$data/a" --settings "$data/list.json"
expect 1 "settings file $data/none.json cannot be read" "$game" --data "$data/a" --settings "$data/none.json"
expect 1 'no display' -u DISPLAY -u WAYLAND_DISPLAY "$game" --data "$data/a"
expect 1 'display :[0-9]+ cannot be reached' DISPLAY=:999 "$game" --data "$data/a"
expect 1 'OpenGL ES 3.0' MESA_GLES_VERSION_OVERRIDE=2.0 "$game" --data "$data/a"
# A game that starts says nothing, even with no sound card, and an interrupt ends it as a normal close.
output=$(timeout --preserve-status -s INT 4 "$game" --data "$data/b" 2>&1)
status=$?
if ((status != 0)) || [[ -n $output ]]; then
    printf 'A game that ran for a while and was interrupted: exit %d, and it said:\n%s\n' "$status" "$output"
    ((++failures))
fi
"$game" --help | grep -q -- '--settings' || { echo "The help names no options."; ((++failures)); }
exit $((failures > 0))

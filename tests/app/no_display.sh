#!/usr/bin/env bash
# The window with nowhere to open: one clear line on standard error and exit
# code 1, never an abort, whether no display is named or the one named is not
# there. Usage: no_display.sh <tarnel>
set -u
TARNEL=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
touch "$WORK/list.txt" # file names alone are the window's too
fail() { echo "FAIL: $*" >&2; exit 1; }
expected="tarnel: cannot open a display; set DISPLAY or WAYLAND_DISPLAY, or run a command without the window (tarnel --help)"

check() {
    local name=$1
    shift
    local code=0
    (cd "$WORK" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$TARNEL" list.txt \
        >"$WORK/out" 2>"$WORK/err") || code=$?
    [ "$code" -eq 1 ] || fail "$name: exit code $code, not 1"
    [ "$(cat "$WORK/err")" = "$expected" ] || fail "$name: standard error was: $(cat "$WORK/err")"
    [ ! -s "$WORK/out" ] || fail "$name: wrote to standard output"
    [ ! -e "$WORK/Tarnelv1.INI" ] || fail "$name: wrote a session file"
}

check "nothing named"
check "empty display" DISPLAY=
check "a display that is not there" DISPLAY=:4093
check "a platform that cannot start" QT_QPA_PLATFORM=xcb
echo "no display: ok"

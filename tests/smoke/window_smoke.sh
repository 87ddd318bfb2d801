#!/usr/bin/env bash
# The real program as a user starts it: the window appears under its exact
# title and icon, centred on the screen, and closing it ends the process with code 0.
# Usage: window_smoke.sh <tarnel> <xclose>
set -u
TARNEL=$1 XCLOSE=$2
source "$(dirname "$0")/xvfb.sh"

check_screen() {
    local width=$1 height=$2 want_x=$3 want_y=$4
    start_xvfb "${width}x${height}" || fail "no Xvfb"
    WORK_DIR=$(mktemp -d)
    (cd "$WORK_DIR" && exec "$TARNEL") &
    APP_PID=$!
    local id
    id=$(wait_for_window "Tarnel v1\\.3") || fail "no window named 'Tarnel v1.3' on ${width}x${height}"
    sleep 0.5 # let the first placement settle
    local geometry
    geometry=$(xdotool getwindowgeometry "$id")
    echo "$geometry"
    echo "$geometry" | grep -q "Position: $want_x,$want_y " ||
        fail "window not at $want_x,$want_y on ${width}x${height}"
    echo "$geometry" | grep -q "Geometry: 1062x572" || fail "window is not 1062x572"
    # The window shows the application icon: its sizes reach the window manager.
    local icon
    icon=$(xprop -id "$id" -notype _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u | tr '\n' ' ')
    echo "window icon: $icon"
    for size in 16 32 48; do
        [[ $icon == *"Icon ($size x $size)"* ]] || fail "the window does not show a ${size}x${size} icon"
    done
    "$XCLOSE" "$id" || fail "could not ask the window to close"
    wait_for_exit "$APP_PID" || fail "the program did not end after closing its window"
    APP_PID=
    [ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
    kill "$XVFB_PID"; wait "$XVFB_PID" 2>/dev/null; XVFB_PID=
    rm -rf "$WORK_DIR"; WORK_DIR=
}

check_screen 1920 1080 429 254
check_screen 1024 768 0 98
echo "window smoke: ok"

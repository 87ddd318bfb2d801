# Sourced by the smoke tests: starts a private Xvfb of the given size and sets
# DISPLAY; everything started here is stopped when the test's shell exits.
# -noreset: by default Xvfb resets when its last client (the xdpyinfo probe
# below) leaves, and a program that connects during the reset fails to start.
# Usage: start_xvfb <width>x<height>

start_xvfb() {
    local size=$1 number_file
    # Xvfb picks a free display itself and writes its number to the given fd,
    # so two runs at once never race for the same display.
    number_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$number_file" >/dev/null 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 1 100); do
        if [ -s "$number_file" ]; then
            export DISPLAY=":$(head -n 1 "$number_file")"
            rm -f "$number_file"
            xdpyinfo >/dev/null 2>&1 && return 0
        fi
        sleep 0.1
    done
    rm -f "$number_file"
    echo "Xvfb did not start" >&2
    return 1
}

stop_all() {
    [ -n "${APP_PID:-}" ] && kill "$APP_PID" 2>/dev/null
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null
    [ -n "${WORK_DIR:-}" ] && rm -rf "$WORK_DIR"
    return 0
}
trap stop_all EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Waits up to 20 s for a window whose name is exactly $1; prints its id.
wait_for_window() {
    local id
    for _ in $(seq 1 200); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

# Waits up to 20 s for process $1 to end; sets EXIT_CODE.
wait_for_exit() {
    for _ in $(seq 1 200); do
        if ! kill -0 "$1" 2>/dev/null; then
            wait "$1"
            EXIT_CODE=$?
            return 0
        fi
        sleep 0.1
    done
    return 1
}

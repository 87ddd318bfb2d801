# Sourced by the smoke tests: starts a private Xvfb of the given size and sets
# DISPLAY; everything started here is stopped when the test's shell exits.
# -noreset: by default Xvfb resets when its last client (the xdpyinfo probe
# below) leaves, and a program that connects during the reset fails to start.
# Usage: start_xvfb <width>x<height>

start_xvfb() {
    local size=$1 n
    for n in $(seq 90 140); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
    done
    Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
    XVFB_PID=$!
    export DISPLAY=":$n"
    for _ in $(seq 1 100); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.1
    done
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

#!/usr/bin/env bash
# The session file as a user meets it. Started in a folder without
# "Tarnelv1.INI", closing writes the initial template; started where the file
# is, the window shows that template, and closing writes it back byte for byte;
# with a directory of that name in the way, closing shows the error and asks
# whether to close without the template: No keeps the window open until the
# way is clear, Yes closes it.
# Usage: session_smoke.sh <tarnel> <xclose>
set -u
TARNEL=$1 XCLOSE=$2
source "$(dirname "$0")/xvfb.sh"

start_xvfb 1280x800 || fail "no Xvfb"
WORK_DIR=$(mktemp -d)
SHOTS=$(mktemp -d "$WORK_DIR/.shots.XXXXXX")
SESSION="$WORK_DIR/Tarnelv1.INI"

start_tarnel() {
    (cd "$WORK_DIR" && exec "$TARNEL") &
    APP_PID=$!
    WINDOW=$(wait_for_window "Tarnel v1\\.3") || fail "no window named 'Tarnel v1.3'"
    sleep 0.5 # let the first paint settle
}

close_tarnel() {
    "$XCLOSE" "$WINDOW" || fail "could not ask the window to close"
    wait_for_exit "$APP_PID" || fail "the program did not end after closing its window"
    APP_PID=
    [ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
}

# The frame "Estructura del árbol " with the template's fields and lists.
snapshot() { import -window "$WINDOW" -crop 593x377+242+34 +repage "$1"; }

crlf() { printf '%s\r\n' "$@"; }

# No session file: the initial template is written, the 126-byte example.
crlf base pre1 post1 pre2 post2 pre3 post3 item1 item2 item3 item4 \
    '*-*-*-*-*-*-*-*-*-*-*' subitem1 subitem2 subitem3 >"$SHOTS/initial.INI"
start_tarnel
snapshot "$SHOTS/initial.png"
close_tarnel
cmp "$SESSION" "$SHOTS/initial.INI" || fail "closing without a session did not write the initial template"
[ "$(stat -c %s "$SESSION")" -eq 126 ] || fail "the initial session is not 126 bytes"

# A session of our own: shown at start, written back unchanged on close.
crlf ' Año base ' '' 'fin' $'pre\xff' post2 pre3 '' 'uno' '' '   ' 'dos' \
    '*-*-*-*-*-*-*-*-*-*-*' 'sub' "$(printf 'x%.0s' $(seq 5000))" '*-*-*-*-*-*-*-*-*-*-*' >"$SESSION"
cp "$SESSION" "$SHOTS/own.INI"
start_tarnel
snapshot "$SHOTS/own.png"
close_tarnel
cmp "$SESSION" "$SHOTS/own.INI" || fail "closing did not write the session back byte for byte"
# The template shown differs from the initial one by far more than a caret.
differing=$(compare -metric AE "$SHOTS/initial.png" "$SHOTS/own.png" null: 2>&1)
echo "pixels differing from the initial template: $differing"
[ "${differing%%.*}" -gt 500 ] 2>/dev/null || fail "the window does not show the session's template"

# Waits up to 20 s for a visible window named exactly $1 other than window $2.
wait_for_another_window() {
    local id
    for _ in $(seq 1 200); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -vx "$2" | head -n 1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

# Closing where the session cannot be written: the error box, then the question
# whether to close without the template; prints the question box's id.
close_to_question() {
    local box
    "$XCLOSE" "$WINDOW" || fail "could not ask the window to close"
    box=$(wait_for_window "Tarnel") || fail "no error box when the session cannot be written"
    "$XCLOSE" "$box" || fail "could not dismiss the error box"
    wait_for_another_window "Tarnel" "$box" || fail "no question after the error box"
}

# A directory in the way: No keeps the window open; once the way is clear the
# next close writes the session.
rm "$SESSION"
mkdir "$SESSION"
start_tarnel
QUESTION=$(close_to_question) || exit 1
"$XCLOSE" "$QUESTION" || fail "could not dismiss the question" # as No
sleep 0.5
kill -0 "$APP_PID" 2>/dev/null || fail "the program ended although the user said No"
[ -n "$(xdotool search --onlyvisible --name '^Tarnel v1\.3$' 2>/dev/null)" ] ||
    fail "the window did not stay open"
rmdir "$SESSION"
close_tarnel
cmp "$SESSION" "$SHOTS/initial.INI" || fail "the next close did not write the session"

# Where the session can never be written, Yes closes the window without it.
rm "$SESSION"
mkdir "$SESSION"
start_tarnel
QUESTION=$(close_to_question) || exit 1
xdotool windowfocus --sync "$QUESTION" key y || fail "could not answer Yes"
wait_for_exit "$APP_PID" || fail "Yes did not close the window"
APP_PID=
[ "$EXIT_CODE" -eq 0 ] || fail "exit code $EXIT_CODE"
[ -d "$SESSION" ] || fail "the directory in the way was touched"

echo "session smoke: ok"

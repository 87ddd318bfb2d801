#!/usr/bin/env bash
# The session file as a user meets it. Started in a folder without
# "Tarnelv1.INI", closing writes the initial template; started where the file
# is, the window shows that template, and closing writes it back byte for byte;
# with a directory of that name in the way, closing shows the error and the
# window stays open until the way is clear.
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

# A directory in the way: the error box, the window stays; then it closes.
rm "$SESSION"
mkdir "$SESSION"
start_tarnel
"$XCLOSE" "$WINDOW" || fail "could not ask the window to close"
BOX=$(wait_for_window "Tarnel") || fail "no error box when the session cannot be written"
"$XCLOSE" "$BOX" || fail "could not dismiss the error box"
sleep 0.5
kill -0 "$APP_PID" 2>/dev/null || fail "the program ended although the session was not written"
[ -n "$(xdotool search --onlyvisible --name '^Tarnel v1\.3$' 2>/dev/null)" ] ||
    fail "the window did not stay open"
rmdir "$SESSION"
close_tarnel
cmp "$SESSION" "$SHOTS/initial.INI" || fail "the next close did not write the session"

echo "session smoke: ok"

#!/usr/bin/env bash
# `tarnel` without a command gives its place to the window program, found from
# its own real location: beside it (the build tree) or in ../libexec/tarnel (an
# installation), with the same arguments. Without one, a single line says so
# and the exit code is 1. And `tarnel` itself needs none of the window's
# libraries. Usage: launcher_test.sh <tarnel>
set -u
TARNEL=$1
WORK=$(cd "$(mktemp -d)" && pwd -P)
trap 'rm -rf "$WORK"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The libraries the command line may not load: those of the window.
needed=$(readelf -d "$TARNEL" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
[ -n "$needed" ] || fail "readelf shows no needed library"
echo "needed: $(echo $needed)"
for library in libQt6Widgets libQt6Gui libqscintilla2 libX11 libEGL libGL libfontconfig; do
    ! grep -q "^$library" <<<"$needed" || fail "tarnel needs $library"
done

# No window program: one line naming where it was looked for, exit code 1.
mkdir -p "$WORK/alone/bin"
cp "$TARNEL" "$WORK/alone/bin/tarnel"
touch "$WORK/list.txt" "$WORK/a b"
for args in "" "$WORK/list.txt"; do
    code=0
    "$WORK/alone/bin/tarnel" $args >"$WORK/out" 2>"$WORK/err" || code=$?
    [ "$code" -eq 1 ] || fail "no window program ($args): exit code $code, not 1"
    want="tarnel: cannot start the window: '$WORK/alone/libexec/tarnel/tarnel-window': No such file or directory"
    [ "$(cat "$WORK/err")" = "$want" ] || fail "no window program ($args): said '$(cat "$WORK/err")'"
    [ ! -s "$WORK/out" ] || fail "no window program ($args): wrote to standard output"
done
# A command needs no window program.
[ "$("$WORK/alone/bin/tarnel" --version)" = "$("$TARNEL" --version)" ] || fail "--version without the window"

# A window program that cannot run: the system's reason.
mkdir -p "$WORK/alone/libexec/tarnel"
printf 'not a program' >"$WORK/alone/libexec/tarnel/tarnel-window"
code=0
"$WORK/alone/bin/tarnel" 2>"$WORK/err" || code=$?
[ "$code" -eq 1 ] || fail "a window program that cannot run: exit code $code"
[ "$(cat "$WORK/err")" = "tarnel: cannot start the window: '$WORK/alone/libexec/tarnel/tarnel-window': Permission denied" ] ||
    fail "a window program that cannot run: said '$(cat "$WORK/err")'"

# Installed, reached through a symbolic link: the window program in libexec
# runs with the very arguments.
window() {
    cat >"$1" <<'STUB'
#!/bin/sh
printf '%s|' "$0" "$@" >"$RECORD"
STUB
    chmod +x "$1"
}
window "$WORK/alone/libexec/tarnel/tarnel-window"
ln -s "$WORK/alone/bin/tarnel" "$WORK/link"
RECORD="$WORK/record" "$WORK/link" "$WORK/list.txt" "$WORK/a b" || fail "the installed window program did not start"
[ "$(cat "$WORK/record" 2>/dev/null)" = "$WORK/alone/libexec/tarnel/tarnel-window|$WORK/list.txt|$WORK/a b|" ] ||
    fail "installed: the window program got '$(cat "$WORK/record" 2>/dev/null)'"

# A name that is no file beside one that is: the window still opens, with
# both, and says itself why the missing one does not open.
for args in "$WORK/list.txt $WORK/falta.txt" "$WORK/falta.txt $WORK/list.txt"; do
    rm -f "$WORK/record"
    # shellcheck disable=SC2086
    RECORD="$WORK/record" "$WORK/link" $args 2>"$WORK/err" || fail "$args: the window program did not start: $(cat "$WORK/err")"
    [ "$(cat "$WORK/record" 2>/dev/null)" = "$WORK/alone/libexec/tarnel/tarnel-window|${args/ /|}|" ] ||
        fail "$args: the window program got '$(cat "$WORK/record" 2>/dev/null)'"
done

# In the build tree the one beside it wins.
mkdir -p "$WORK/build"
cp "$TARNEL" "$WORK/build/tarnel"
window "$WORK/build/tarnel-window"
RECORD="$WORK/record" "$WORK/build/tarnel" || fail "the window program beside it did not start"
[ "$(cat "$WORK/record")" = "$WORK/build/tarnel-window|" ] || fail "build tree: the window program got '$(cat "$WORK/record")'"

[ "$failures" -eq 0 ] || exit 1
echo "launcher: ok"

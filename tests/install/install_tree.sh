#!/usr/bin/env bash
# The installed program: `cmake --install` into a fresh prefix puts every file
# in its place, and the desktop entry, the metainfo and the man page pass their
# validators. Usage: install_tree.sh <build dir>
set -euo pipefail
BUILD=$1
PREFIX=$(mktemp -d)
trap 'rm -rf "$PREFIX"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$BUILD" --prefix "$PREFIX" >/dev/null
ID=example.tarnel.Tarnel
SHARE=$PREFIX/share

[ -x "$PREFIX/bin/tarnel" ] || fail "no bin/tarnel"
printf 'b\na\n' >"$PREFIX/list.txt"
[ "$(env -u DISPLAY "$PREFIX/bin/tarnel" sort "$PREFIX/list.txt")" = "$(printf 'a\nb')" ] ||
    fail "the installed binary does not run its commands"
# Without a command the window program in libexec starts; here it finds no display.
[ -x "$PREFIX/libexec/tarnel/tarnel-window" ] || fail "no libexec/tarnel/tarnel-window"
code=0
err=$(cd "$PREFIX" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$PREFIX/bin/tarnel" list.txt 2>&1) || code=$?
[ "$code" -eq 1 ] && [[ $err == "tarnel: cannot open a display;"* ]] ||
    fail "the installed tarnel did not start its window program: $code $err"
for f in applications/$ID.desktop metainfo/$ID.metainfo.xml man/man1/tarnel.1 \
    icons/hicolor/scalable/apps/$ID.svg; do
    [ -s "$SHARE/$f" ] || fail "no share/$f"
done
for size in 16 24 32 48 64 128 256; do
    png=$SHARE/icons/hicolor/${size}x${size}/apps/$ID.png
    [ -s "$png" ] || fail "no ${size}x${size} icon"
    [ "$(identify -format '%wx%h' "$png")" = "${size}x${size}" ] || fail "the ${size}x${size} icon has another size"
done

desktop-file-validate "$SHARE/applications/$ID.desktop" || fail "desktop entry"
entry() { sed -n "s/^$1=//p" "$SHARE/applications/$ID.desktop"; }
[ "$(entry Categories)" = "Utility;TextTools;" ] || fail "categories"
[ "$(entry Icon)" = "$ID" ] || fail "the entry names another icon"
for key in Name Comment; do
    [ -n "$(entry "$key")" ] && [ -n "$(entry "$key\\[es\\]")" ] || fail "$key not in English and Spanish"
done

# validate-tree checks the metainfo and that its desktop entry is installed beside it.
appstreamcli validate --no-net "$SHARE/metainfo/$ID.metainfo.xml" || fail "metainfo"
appstreamcli validate-tree --no-net "$PREFIX" || fail "installed tree"
grep -q '<release version="[0-9.]*"' "$SHARE/metainfo/$ID.metainfo.xml" || fail "metainfo has no release"

# The man page renders without a single warning.
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
    "$SHARE/man/man1/tarnel.1" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man page: $warnings"

echo "install tree: ok"

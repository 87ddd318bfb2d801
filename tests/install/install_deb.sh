#!/usr/bin/env bash
# The Debian package: cpack builds it, and it holds the installed files and
# depends on the libraries the binary links. Usage: install_deb.sh <build dir>
set -euo pipefail
BUILD=$1
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$OUT" >"$OUT/cpack.log" 2>&1 ||
    { cat "$OUT/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$OUT"/*.deb)
[ "$(dpkg-deb -f "$deb" Package)" = tarnel ] || fail "package name"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libc6 libstdc++6 libicu72 libqt6core6 libqt6gui6 libqt6widgets6; do
    [[ ", $depends," == *", $library "* ]] || fail "does not depend on $library"
done
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/tarnel ./usr/libexec/tarnel/tarnel-window \
    ./usr/share/applications/example.tarnel.Tarnel.desktop \
    ./usr/share/metainfo/example.tarnel.Tarnel.metainfo.xml ./usr/share/man/man1/tarnel.1 \
    ./usr/share/icons/hicolor/scalable/apps/example.tarnel.Tarnel.svg \
    ./usr/share/icons/hicolor/48x48/apps/example.tarnel.Tarnel.png; do
    grep -qxF "$f" <<<"$contents" || fail "the package lacks $f"
done
# Nothing of the build (libraries, tests, benchmarks) goes with it.
[ "$(grep -c '^./usr/bin/.' <<<"$contents")" -eq 1 ] || fail "other programs in the package"
[ "$(grep -c '^./usr/libexec/tarnel/.' <<<"$contents")" -eq 1 ] || fail "other programs in libexec"
! grep -qE '\.(a|h)$|/lib/' <<<"$contents" || fail "build files in the package"

echo "install deb: ok"

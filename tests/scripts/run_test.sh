#!/usr/bin/env bash
# scripts/run builds in the checkout it belongs to, then starts the program in
# the folder the user called it from, so the session file and the file dialogs
# land there and not among the sources. A copy of the script runs in a fake
# checkout whose build step and program only record what they see. It builds
# the window program alone, so a first start does not wait for the tests; a
# session file written into the checkout is no change for git.
# Usage: run_test.sh <scripts/run> [checkout]
set -u
RUN=$1
SOURCE=${2:-}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

CHECKOUT="$WORK/checkout"
CALLER="$WORK/caller"
mkdir -p "$CHECKOUT/scripts" "$CHECKOUT/build/program" "$CALLER"
cp "$RUN" "$CHECKOUT/scripts/run"
cat >"$CHECKOUT/scripts/build" <<'STUB'
#!/usr/bin/env bash
echo "$*" >"$(dirname "$0")/../built"
STUB
cat >"$CHECKOUT/build/program/tarnel-window" <<'STUB'
#!/usr/bin/env bash
[ -e "$(dirname "$0")/../../built" ] || echo "started before the build" >"$RECORD"
pwd -P >>"$RECORD"
STUB
chmod +x "$CHECKOUT/scripts/run" "$CHECKOUT/scripts/build" "$CHECKOUT/build/program/tarnel-window"

# Called by an absolute path and by one relative to the caller's folder.
for command in "$CHECKOUT/scripts/run" "../checkout/scripts/run"; do
    rm -f "$CHECKOUT/built" "$WORK/record"
    (cd "$CALLER" && RECORD="$WORK/record" "$command") || fail "$command failed"
    [ -e "$CHECKOUT/built" ] || fail "$command did not build in the checkout"
    [ "$(cat "$CHECKOUT/built")" = "tarnel-window" ] ||
        fail "$command built '$(cat "$CHECKOUT/built")', not the window program alone"
    started=$(cat "$WORK/record" 2>/dev/null)
    expected=$(cd "$CALLER" && pwd -P)
    [ "$started" = "$expected" ] || fail "$command started the program in '$started', not '$expected'"
done
if [ -n "$SOURCE" ] && git -C "$SOURCE" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$SOURCE" check-ignore -q Tarnelv1.INI || fail "a Tarnelv1.INI in the checkout is not ignored"
fi
echo "scripts/run: ok"

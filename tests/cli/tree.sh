#!/usr/bin/env bash
# tarnel tree from a shell: outlines of every depth, the session file, a dry
# run that makes nothing, directories that exist, refusals and failures, with
# their exit codes and messages. Usage: tree.sh <tarnel>
set -u
TARNEL=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cd "$WORK" || exit 1
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export LC_ALL=es_ES.UTF-8
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# run <exit code> <arguments...>: runs tarnel, standard input from $STDIN,
# into out and err; fails unless the code is the one given.
run() {
    local want=$1 code=0
    shift
    "$TARNEL" "$@" >out 2>err <"${STDIN:-/dev/null}" || code=$?
    [ "$code" -eq "$want" ] || fail "$*: exit code $code, not $want ($(cat err))"
}
# tree <root>: every directory under root, relative to it, sorted.
tree_of() { (cd "$1" && find . -mindepth 1 | sort); }
said() { [ "$(cat err)" = "$1" ] || fail "said '$(cat err)', not '$1'"; }

# Outlines of depth 1 to 6, by tabs, by two and by four spaces, with CR LF
# breaks, in UTF-16 and from standard input.
for depth in 1 2 3 4 5 6; do
    for unit in $'\t' '  ' '    '; do
        rm -rf root && mkdir root && : >outline.txt
        # n1 > n2 > ... down to the depth, then back up a level a line: sibK
        # beside nK.
        want=""
        path=""
        for ((k = 1; k <= depth; k++)); do
            indent=""
            for ((u = 1; u < k; u++)); do indent+=$unit; done
            printf '%sn%d\r\n' "$indent" "$k" >>outline.txt
            want+="$path/sib$k"$'\n'
            path+="/n$k"
            want+="$path"$'\n'
        done
        for ((k = depth; k >= 1; k--)); do
            indent=""
            for ((u = 1; u < k; u++)); do indent+=$unit; done
            printf '%ssib%d\r\n' "$indent" "$k" >>outline.txt
        done
        want=$(printf '%s' "$want" | sed 's|^|.|' | sort)
        run 0 tree --outline outline.txt root
        [ "$(tree_of root)" = "$want" ] || fail "depth $depth by '$unit': $(tree_of root)"
        [ ! -s out ] && [ ! -s err ] || fail "depth $depth: wrote $(cat out err)"
    done
    [ "$(find root -mindepth $depth -type d | wc -l)" -ge 1 ] || fail "depth $depth not reached"
done
printf 'a\n\tb\n\t\tc\nd\n' | iconv -f UTF-8 -t UTF-16 >utf16.txt
rm -rf root && mkdir root
run 0 tree --outline utf16.txt root
[ "$(tree_of root)" = "$(printf './a\n./a/b\n./a/b/c\n./d')" ] || fail "UTF-16 outline: $(tree_of root)"
rm -rf root && mkdir root
printf 'Año\n  Niño\n' | iconv -f UTF-8 -t WINDOWS-1252 >legacy.txt
STDIN=legacy.txt run 0 tree --outline - root/
[ "$(tree_of root)" = "$(printf './Año\n./Año/Niño')" ] || fail "Windows-1252 outline from standard input: $(tree_of root)"

# A dry run makes nothing: the tree, indented, what exists marked.
rm -rf root && mkdir -p root/a/x
printf 'new\n\tn1\n\t\tn2\na\n\tb\n' >outline.txt
before=$(tree_of root)
run 0 tree --dry-run --outline outline.txt root
[ "$(cat out)" = "$(printf 'root/new\n  root/new/n1\n    root/new/n1/n2\nroot/a (exists)')" ] ||
    fail "dry run wrote '$(cat out)'"
[ ! -s err ] || fail "dry run said $(cat err)"
[ "$(tree_of root)" = "$before" ] || fail "a dry run made $(tree_of root)"
touch root/file
printf 'file\n\tx\n' | STDIN=/dev/stdin run 0 tree -n --outline - root
[ "$(cat out)" = "root/file (not a directory: cannot be made)" ] || fail "dry run over a file: '$(cat out)'"

# A directory that exists is left as it is and named; as after the window's
# "No", the names after it in its list are left too, and the walk goes on with
# its parent's next name.
rm -rf root && mkdir -p root/a/b
printf 'a\n\tnew\nz\n' >outline.txt
run 0 tree --outline outline.txt root
said "tarnel: 'root/a' exists; left as it is"
[ "$(tree_of root)" = "$(printf './a\n./a/b')" ] || fail "an existing top directory: $(tree_of root)"
# Deeper, the same: the second q exists when it comes, r is left, s and t made.
rm -rf root && mkdir root
printf 'top\n\tp\n\t\tq\n\t\tq\n\t\tr\n\ts\nt\n' >outline.txt
run 0 tree --outline outline.txt root
said "tarnel: 'root/top/p/q' exists; left as it is"
[ "$(tree_of root)" = "$(printf './t\n./top\n./top/p\n./top/p/q\n./top/s')" ] ||
    fail "a name twice: $(tree_of root)"

# Refusals, before anything is made: exit code 2, the reason, nothing made.
rm -rf root && mkdir root outside && ln -s ../outside root/link
refused() {
    local want=$1
    shift
    run 2 "$@"
    said "$want"
    [ -z "$(tree_of root | grep -v '^./link$')" ] && [ -z "$(ls outside)" ] || fail "$*: made $(tree_of root)"
}
printf 'a\n\t\tb\n' >bad.txt
refused "tarnel: bad.txt:2: it is indented more than one level below the name before it" tree --outline bad.txt root
printf 'a\n  b\n   c\n' >bad.txt
refused "tarnel: bad.txt:3: it is indented by 3 spaces, not a multiple of 2 (the spaces of one level)" tree --outline bad.txt root
printf 'a\n\t..\n' >bad.txt
refused "tarnel: bad.txt:2: the name .. would leave the directory above it" tree --outline bad.txt root
printf 'a\nb/c\n' >bad.txt
refused "tarnel: bad.txt:2: the name 'b/c' holds a slash" tree --outline bad.txt root
printf 'a\nlink\n\tn2\n' >bad.txt
refused "tarnel: 'root/link' leads out of 'root' through a symbolic link; nothing was made" tree --outline bad.txt root
refused "tarnel: 'root/link' leads out of 'root' through a symbolic link; nothing was made" tree -n --outline bad.txt root
[ ! -s out ] || fail "a refused dry run wrote $(cat out)"
printf 'base\n\n\n\n\n\n\nitem1\n*-*-*-*-*-*-*-*-*-*-*\nsub/../../../x\n' >escape.ini
refused "tarnel: the name 'sub/../../../x' would leave 'root'; nothing was made" tree --session escape.ini root
printf 'link\n\n\n\n\n\n\nitem1\n' >link.ini
refused "tarnel: 'root/link' leads out of 'root' through a symbolic link; nothing was made" tree --session link.ini root
printf 'base\npre\n' >short.ini
refused "tarnel: 'short.ini' holds no tree template: it has fewer than 3 lines" tree --session short.ini root

# Bad usage: exit code 2, the reason and the usage.
for arguments in "tree" "tree a b" "tree --outline x --session y root" "tree --bogus root" "tree --progress root" "tree ''"; do
    eval "run 2 $arguments"
    [[ "$(sed -n 2p err)" == "Usage: tarnel tree "* ]] || fail "$arguments: no usage after '$(head -n 1 err)'"
done

# Failures: exit code 1, the first directory not made named with the reason;
# what was made stays and the walk goes on as the window's does.
rm -rf root && mkdir root && touch root/b
printf 'a\n\tx\nb\n\ty\nc\n' >outline.txt
run 1 tree --outline outline.txt root
said "tarnel: cannot create 'root/b': File exists"
[ "$(tree_of root)" = "$(printf './a\n./a/x\n./b')" ] || fail "after a failure: $(tree_of root)"
long=$(printf 'n%.0s' $(seq 300))
rm -rf root && mkdir root
printf 'a\n\tx\n\t%s\n\ty\nb\n\t%s\nc\n' "$long" "$long" >outline.txt
run 1 tree --outline outline.txt root
said "tarnel: cannot create 'root/a/$long': File name too long"
[ "$(tree_of root)" = "$(printf './a\n./a/x\n./b\n./c')" ] || fail "after two failures: $(tree_of root)"
run 1 tree --outline missing.txt root
said "tarnel: cannot open 'missing.txt': No such file or directory"
run 1 tree --outline outline.txt missing/root
said "tarnel: cannot create 'missing/root/a': No such file or directory"

# The session file of the current folder, or --session: the window's template.
rm -rf root && mkdir root
printf 'base\r\npre1\r\npost1\r\npre2\r\npost2\r\npre3\r\npost3\r\nitem1\r\n  \r\nitem2\r\n*-*-*-*-*-*-*-*-*-*-*\r\ns1\r\n' >Tarnelv1.INI
run 0 tree root
[ "$(tree_of root)" = "$(printf './pre1basepost1\n./pre1basepost1/pre2item1post2\n./pre1basepost1/pre2item1post2/pre3s1post3\n./pre1basepost1/pre2item2post2\n./pre1basepost1/pre2item2post2/pre3s1post3')" ] ||
    fail "the session file: $(tree_of root)"
run 0 tree root
said "tarnel: 'root/pre1basepost1' exists; left as it is"
mkdir other && mv Tarnelv1.INI other/
run 1 tree root
said "tarnel: cannot open 'Tarnelv1.INI': No such file or directory"
rm -rf root && mkdir root
STDIN=other/Tarnelv1.INI run 0 tree --session - root
[ "$(tree_of root | wc -l)" -eq 5 ] || fail "a session file from standard input: $(tree_of root)"

[ "$(grep -c . <<<"$("$TARNEL" tree --help)")" -gt 10 ] || fail "tree --help"
exit $((failures > 0))

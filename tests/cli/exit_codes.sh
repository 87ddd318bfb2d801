#!/usr/bin/env bash
# The real binary from a shell, with no display: exit codes and messages for
# bad usage and for failures, outputs that stay whole, the helps, and a list
# streamed through a pipe. Usage: exit_codes.sh <tarnel>
set -u
TARNEL=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cd "$WORK" || exit 1
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export LC_ALL=es_ES.UTF-8
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
NOT_TEXT="it holds NUL bytes and is not a text file (if it is UTF-16, read it with --encoding utf-16le or --encoding utf-16be)"

printf 'perro\r\nCasa\r\nárbol\r\n' >list.txt
printf 'a\nb\0c\n' >nul.txt
printf '\xff\xfeh\0i\0\n\0' >utf16.txt
mkdir folder
printf 'previous\n' >kept.txt

# usage <first line of standard error> <arguments...>: exit code 2, that line,
# then the usage, nothing on standard output.
usage() {
    local want=$1 code=0
    shift
    "$TARNEL" "$@" >out 2>err </dev/null || code=$?
    [ "$code" -eq 2 ] || fail "$*: exit code $code, not 2"
    [ "$(head -n 1 err)" = "$want" ] || fail "$*: said '$(head -n 1 err)', not '$want'"
    [[ "$(sed -n 2p err)" == "Usage: tarnel "* ]] || fail "$*: no usage after the reason"
    [ ! -s out ] || fail "$*: wrote to standard output"
}

# failure <the one line of standard error> <arguments...>: exit code 1.
failure() {
    local want=$1 code=0
    shift
    "$TARNEL" "$@" >out 2>err <"${STDIN:-/dev/null}" || code=$?
    [ "$code" -eq 1 ] || fail "$*: exit code $code, not 1"
    [ "$(cat err)" = "$want" ] || fail "$*: said '$(cat err)', not '$want'"
}

usage "tarnel: missing ACTION" compare
usage "tarnel: missing LIST2" compare both list.txt
usage "tarnel: unknown action 'ambas' (one of 1-not-2, 2-not-1, both, only-one, union)" compare ambas list.txt list.txt
usage "tarnel: standard input can be only one of the lists" compare both - -
usage "tarnel: unexpected argument 'otra.txt'" sort list.txt otra.txt
usage "tarnel: unknown option '--bogus'" sort --bogus list.txt
usage "tarnel: unknown option '--reversed'" affix --reversed list.txt
usage "tarnel: option '-p' needs a value" affix list.txt -p
usage "tarnel: unknown locale 'xx_YY'" sort --locale xx_YY list.txt
usage "tarnel: unknown option '--bogus'" --bogus
usage "tarnel: 'compair' is neither a command nor a file" compair both list.txt list.txt
usage "tarnel: 'falta.txt' is neither a command nor a file" falta.txt

failure "tarnel: cannot open 'missing.txt': No such file or directory" sort missing.txt
failure "tarnel: cannot open 'missing.txt': No such file or directory" compare both list.txt missing.txt
failure "tarnel: cannot open 'folder': Is a directory" affix folder
failure "tarnel: cannot open 'nul.txt': $NOT_TEXT" sort nul.txt
failure "tarnel: cannot open 'nul.txt': $NOT_TEXT" compare 2-not-1 list.txt nul.txt
# Two files are read side by side: when both fail, the first list's failure is the one told.
cp nul.txt nul2.txt
failure "tarnel: cannot open 'nul.txt': $NOT_TEXT" compare both nul.txt nul2.txt
failure "tarnel: cannot open 'nul.txt': $NOT_TEXT" affix -p x nul.txt
# A result that the output's encoding cannot hold: the list's file, its line
# and the character named, nothing written.
printf 'uno\n\xe2\x86\x92\n' >arrow.txt
failure "tarnel: 'arrow.txt' line 2: '→' (U+2192), which Windows-1252 cannot hold; nothing was written" \
    compare 1-not-2 --output-encoding windows-1252 arrow.txt list.txt
[ ! -s out ] || fail "an unencodable comparison wrote to standard output"
printf 'zeta\nabc\nłódź\n' >l.txt
failure "tarnel: 'l.txt' line 3: 'ł' (U+0142), which Windows-1252 cannot hold; nothing was written" \
    sort --output-encoding windows-1252 l.txt
failure "tarnel: 'l.txt' line 3: 'ł' (U+0142), which Windows-1252 cannot hold; nothing was written" \
    compare union --output-encoding windows-1252 list.txt l.txt
failure "tarnel: 'list.txt' line 1: '→' (U+2192), which Windows-1252 cannot hold; nothing was written" \
    affix --suffix $'\xe2\x86\x92' --output-encoding cp1252 list.txt
[ ! -s out ] || fail "an unencodable affix wrote to standard output"
failure "tarnel: 'l.txt' line 3: 'ł' (U+0142), which Windows-1252 cannot hold; nothing was written" \
    affix --prefix $'x\ny' --output-encoding cp1252 l.txt -o kept.txt
# A UTF-16 file cut after an odd byte: that byte stays where it was, at the end
# of its line, and comes back as itself.
printf '\xff\xfea\0\n\0x' >odd16.txt
for command in affix sort "dedupe --keep-order"; do
    # shellcheck disable=SC2086
    [ "$("$TARNEL" $command odd16.txt | od -An -tx1 | tr -d ' \n')" = "fffe61000a00780a00" ] ||
        fail "$command of a UTF-16 file with an odd last byte: $("$TARNEL" $command odd16.txt 2>&1 | od -An -tx1)"
done
failure "tarnel: 'odd16.txt' line 2: byte 0x78, which UTF-16 LE cannot hold; nothing was written" \
    affix --suffix ! odd16.txt
[ ! -s out ] || fail "an affix of a cut UTF-16 file wrote to standard output"
# A UTF-16 unit without its pair is no UTF-8 either.
printf '\xff\xfea\0\n\0\x00\xd8\n\0' >lone16.txt
failure "tarnel: 'lone16.txt' line 2: U+D800, which UTF-8 cannot hold; nothing was written" \
    sort --output-encoding utf-8 lone16.txt
failure "tarnel: 'lone16.txt' line 2: U+D800, which UTF-8 cannot hold; nothing was written" \
    affix --output-encoding utf-8 lone16.txt
[ ! -s out ] || fail "an affix of a lone UTF-16 unit wrote to standard output"
[ "$("$TARNEL" affix lone16.txt | od -An -tx1 | tr -d ' \n')" = "fffe61000a0000d80a00" ] ||
    fail "a lone UTF-16 unit did not come back into UTF-16"
# UTF-16 without a mark in a script with no NUL high bytes.
printf '\x3f\x04\x40\x04\n\0\x30\x04\n\0' >russian16.txt
[ "$("$TARNEL" sort --output-encoding utf-8 russian16.txt)" = "$(printf 'а\nпр')" ] ||
    fail "UTF-16 LE without a mark in Cyrillic: $("$TARNEL" sort --output-encoding utf-8 russian16.txt 2>&1)"
# Short lists in a Windows page, not UTF-8.
printf '\xaf\xd3\xa3W\r\n\xaf\xd3\xa3TY\r\n' >pl.txt
[ "$(LC_ALL=pl_PL.UTF-8 "$TARNEL" affix --output-encoding utf-8 pl.txt)" = "$(printf 'ŻÓŁW\r\nŻÓŁTY\r')" ] ||
    fail "a short Windows-1250 list: $(LC_ALL=pl_PL.UTF-8 "$TARNEL" affix --output-encoding utf-8 pl.txt | od -c)"
usage "tarnel: unknown encoding 'klingon'" sort --encoding klingon list.txt
usage "tarnel: unknown encoding 'windows-1252-bom'" sort --output-encoding windows-1252-bom list.txt
STDIN=nul.txt failure "tarnel: cannot open '(standard input)': $NOT_TEXT" \
    compare both - list.txt
STDIN=nul.txt failure "tarnel: cannot open '(standard input)': $NOT_TEXT" \
    affix -
# Outputs that cannot be written: a directory in the way, a missing parent, a full device.
failure "tarnel: cannot create 'folder': Is a directory" sort list.txt -o folder
failure "tarnel: cannot create 'missing/out.txt': No such file or directory" compare both list.txt list.txt -o missing/out.txt
failure "tarnel: cannot create 'missing/out.txt': No such file or directory" affix list.txt -o missing/out.txt
if [ -w /dev/full ]; then
    code=0
    "$TARNEL" sort list.txt >/dev/full 2>err || code=$?
    [ "$code" -eq 1 ] && [ "$(cat err)" = "tarnel: write error: No space left on device" ] ||
        fail "a full standard output: exit code $code, said '$(cat err)'"
fi
[ -d folder ] && [ -z "$(ls folder)" ] || fail "the directory in the way was changed"

# A failure leaves the output file as it was and no temporary file beside it.
failure "tarnel: cannot open 'missing.txt': No such file or directory" sort missing.txt -o kept.txt
failure "tarnel: cannot open 'nul.txt': $NOT_TEXT" affix nul.txt -o kept.txt
[ "$(cat kept.txt)" = previous ] || fail "a failed command changed its output file"

# A UTF-16 list comes out in UTF-16, with its mark; another encoding when asked.
[ "$("$TARNEL" sort utf16.txt | od -An -tx1 | tr -d ' \n')" = "fffe680069000a00" ] ||
    fail "a UTF-16 list was not sorted into UTF-16"
[ "$("$TARNEL" sort --output-encoding utf-8 utf16.txt)" = "hi" ] ||
    fail "--output-encoding utf-8 of a UTF-16 list"
[ "$(ls -A | grep -c '^\.kept')" -eq 0 ] || fail "a temporary file was left behind"

# A NUL far into a file: standard output gets nothing of it.
{ seq 1 300000; printf 'late\0nul\n'; } >late.txt
failure "tarnel: cannot open 'late.txt': $NOT_TEXT" affix late.txt
[ ! -s out ] || fail "affix wrote lines of a file it refuses"

# NUL-ended lines, as find -print0 writes them: file names with line breaks too.
printf 'b\0A\nx\0a\0' >names0
[ "$("$TARNEL" sort -z names0 | od -An -c | tr -s ' ')" = " a \\0 A \\n x \\0 b \\0" ] ||
    fail "sort -z: $("$TARNEL" sort -z names0 | od -An -c)"
[ "$(printf 'b\0a\0B\0' | "$TARNEL" dedupe -z --keep-order - | od -An -c | tr -s ' ')" = " b \\0 a \\0" ] ||
    fail "dedupe -z from a pipe"
[ "$("$TARNEL" count -z names0)" = "3 names0" ] || fail "count -z"

# count: standard input (UTF-16 here) beside files, the total; a NUL far into a
# file refuses it, and nothing is printed.
[ "$(printf '\xff\xfea\0\r\0\n\0b\0' | "$TARNEL" count - list.txt utf16.txt)" = "$(printf '2 -\n3 list.txt\n1 utf16.txt\n6 total')" ] ||
    fail "count of a pipe and files: $(printf '\xff\xfea\0\r\0\n\0b\0' | "$TARNEL" count - list.txt utf16.txt)"
failure "tarnel: cannot open 'late.txt': $NOT_TEXT" count list.txt late.txt
[ ! -s out ] || fail "count printed the counts of a command that failed"

# Helps and version: standard output, exit code 0.
for arguments in "--help" "-h" "compare --help" "sort -h" "affix list.txt --help"; do
    code=0
    # shellcheck disable=SC2086
    "$TARNEL" $arguments >out 2>err || code=$?
    [ "$code" -eq 0 ] && [ ! -s err ] && [[ "$(head -n 1 out)" == "Usage: tarnel"* ]] ||
        fail "$arguments: exit code $code, first line '$(head -n 1 out)'"
done
[ "$("$TARNEL" --version)" = "tarnel 1.3" ] || fail "--version"
# A help or the version that cannot be written is a failure, as a result is.
for arguments in "--help" "-h" "--version" "compare --help" "sort -h" "affix list.txt --help" \
    "dedupe --help" "count --help"; do
    if [ -w /dev/full ]; then
        code=0
        # shellcheck disable=SC2086
        "$TARNEL" $arguments >/dev/full 2>err || code=$?
        [ "$code" -eq 1 ] && [ "$(cat err)" = "tarnel: write error: No space left on device" ] ||
            fail "$arguments >/dev/full: exit code $code, said '$(cat err)'"
    fi
    code=0
    # shellcheck disable=SC2086
    "$TARNEL" $arguments >&- 2>err || code=$?
    [ "$code" -eq 1 ] && [ "$(cat err)" = "tarnel: write error: Bad file descriptor" ] ||
        fail "$arguments with standard output closed: exit code $code, said '$(cat err)'"
done

# A long list through a pipe, in and out, crossing many read blocks.
seq 1 400000 | sed 's/$/\r/' >crlf.txt
want=$(seq 1 400000 | sed 's/.*/<&>\r/' | cksum)
got=$(cat crlf.txt | "$TARNEL" affix --prefix '<' --suffix '>' - | cksum)
[ "$got" = "$want" ] || fail "affix through a pipe"
# The lines of one list sorted: the same lines as the input.
[ "$("$TARNEL" sort crlf.txt | tr -d '\r' | sort -n | cksum)" = "$(seq 1 400000 | cksum)" ] ||
    fail "sort lost or changed lines"

# Locale names as users write them; a name that is none is bad usage.
for name in sr_RS@latin sr_RS.UTF-8@latin es@collation=traditional de@collation=phonebook \
    es-u-co-trad root und C.UTF-8; do
    "$TARNEL" sort --locale "$name" list.txt >/dev/null 2>err || fail "--locale $name: $(cat err)"
done
usage "tarnel: unknown locale '../../etc/passwd'" sort --locale ../../etc/passwd list.txt
usage "tarnel: unknown locale '.foo'" sort --locale .foo list.txt
usage "tarnel: unknown locale '@bar'" sort --locale @bar list.txt
# Names of locales that cannot be honoured: an empty one, a collation the
# language does not have, a modifier that is no word.
for name in "" es-u-co-bogus es@collation=bogus es@collation=phonebook de_DE.UTF-8@@; do
    usage "tarnel: unknown locale '$name'" sort --locale "$name" list.txt
    usage "tarnel: unknown locale '$name'" compare --locale="$name" both list.txt list.txt
done
printf 'cz\n\xc4\x8da\nca\n' >serbian.txt
[ "$("$TARNEL" sort --locale sr_RS@latin serbian.txt | tr '\n' ' ')" = "ca cz ča " ] ||
    fail "--locale sr_RS@latin does not sort č after c"
[ "$(LC_ALL=sr_RS.UTF-8@latin "$TARNEL" sort serbian.txt | tr '\n' ' ')" = "ca cz ča " ] ||
    fail "LC_ALL=sr_RS.UTF-8@latin does not sort č after c"

# A stream that never ends is refused at its first NUL, whatever the command.
for command in "sort /dev/zero" "compare both list.txt /dev/zero" "compare both /dev/urandom list.txt"; do
    code=0
    # shellcheck disable=SC2086
    timeout 60 "$TARNEL" $command >out 2>err || code=$?
    [ "$code" -eq 1 ] && [[ "$(cat err)" == *"holds NUL bytes"* ]] ||
        fail "$command: exit code $code, said '$(cat err)'"
done

# Past the file-size limit: a message and exit code 1, not a signal; the
# output file as it was and nothing beside it.
seq 1 100000 >big.txt
code=0
(ulimit -f 8 && exec "$TARNEL" affix big.txt -o kept.txt) 2>err || code=$?
[ "$code" -eq 1 ] && [ "$(cat err)" = "tarnel: cannot write 'kept.txt': File too large" ] ||
    fail "file-size limit: exit code $code, said '$(cat err)'"
[ "$(cat kept.txt)" = previous ] || fail "a save past the size limit changed its output file"
[ "$(ls -A | grep -c '^\.kept')" -eq 0 ] || fail "a save past the size limit left a file"

# Messages name the file, quoted on one line, with the system's reason.
ln -s loop2 loop1 && ln -s loop1 loop2
failure "tarnel: cannot open 'a'\$'\\n''b.txt': No such file or directory" sort "$(printf 'a\nb.txt')"
failure "tarnel: cannot create 'loop1': Too many levels of symbolic links" sort list.txt -o loop1
[ -L loop1 ] && [ -L loop2 ] || fail "a loop of links was replaced"
long=$(printf 'n%.0s' $(seq 1 300))
failure "tarnel: cannot create '$long': File name too long" sort list.txt -o "$long"

# A name of 255 bytes, the most the file system takes, can be saved.
name255=$(printf 'x%.0s' $(seq 1 255))
"$TARNEL" sort list.txt -o "$name255" 2>err && [ -s "$name255" ] || fail "255-byte name: $(cat err)"

# Devices named as the output are written to, not replaced.
"$TARNEL" sort list.txt -o /dev/null 2>err || fail "-o /dev/null: $(cat err)"
[ "$("$TARNEL" sort list.txt -o /dev/stdout | cat | cksum)" = "$("$TARNEL" sort list.txt | cksum)" ] ||
    fail "-o /dev/stdout into a pipe"
"$TARNEL" sort list.txt -o /dev/stdout >stdout.txt 2>err &&
    [ "$(cksum <stdout.txt)" = "$("$TARNEL" sort list.txt | cksum)" ] || fail "-o /dev/stdout into a file"

# A name of one of the process's own descriptors is written where that
# descriptor is: what the shell wrote before and after stays, an appended log
# stays appended to.
sorted=$("$TARNEL" sort list.txt)
for name in /dev/stdout /proc/self/fd/1 /dev/fd/1 stdout-link; do
    ln -sf /dev/stdout stdout-link
    { echo header; "$TARNEL" sort list.txt -o "$name"; echo footer; } >framed.txt 2>err ||
        fail "-o $name inside a redirected group: $(cat err)"
    [ "$(cat framed.txt)" = "$(printf 'header\n%s\nfooter' "$sorted")" ] ||
        fail "-o $name inside a redirected group gave '$(cat framed.txt)'"
done
for name in /dev/stderr /dev/fd/2 /proc/self/fd/2; do
    echo before >log.txt
    "$TARNEL" sort list.txt -o "$name" 2>>log.txt || fail "-o $name 2>>log.txt"
    [ "$(cat log.txt)" = "$(printf 'before\n%s' "$sorted")" ] || fail "-o $name 2>>log.txt gave '$(cat log.txt)'"
done
echo before >log.txt
"$TARNEL" affix -p '> ' list.txt -o /dev/fd/3 3>>log.txt || fail "-o /dev/fd/3 3>>log.txt"
[ "$(cat log.txt)" = "$(printf 'before\n> perro\r\n> Casa\r\n> árbol\r')" ] || fail "-o /dev/fd/3 3>>log.txt gave '$(cat log.txt)'"
failure "tarnel: cannot create '/dev/fd/57': No such file or directory" sort list.txt -o /dev/fd/57

# Another name of the file replaced (a hard link) keeps the previous content:
# the command says so, and still succeeds.
printf 'old\n' >h1.txt
ln h1.txt h2.txt
ln h1.txt h3.txt
code=0
"$TARNEL" sort list.txt -o h1.txt 2>err || code=$?
[ "$code" -eq 0 ] || fail "a file with other names: exit code $code"
[ "$(cat err)" = "tarnel: warning: 'h1.txt' is a new file; its 2 other hard links keep the previous content" ] ||
    fail "a file with other names: said '$(cat err)'"
[ "$(cat h1.txt)" = "$sorted" ] && [ "$(cat h2.txt)" = old ] || fail "the hard links: h1 '$(cat h1.txt)', h2 '$(cat h2.txt)'"
"$TARNEL" sort list.txt -o h2.txt 2>err # h2 and h3 are the old file's names now
[ "$(cat err)" = "tarnel: warning: 'h2.txt' is a new file; its other hard link keeps the previous content" ] ||
    fail "a file with one other name: said '$(cat err)'"
"$TARNEL" sort list.txt -o h2.txt 2>err
[ ! -s err ] || fail "a file with no other name: said '$(cat err)'"

# A line break inside an affix is the list's break, as the window saves it.
printf 'a\r\nb\r\n' >crlf2.txt
[ "$("$TARNEL" affix --suffix "$(printf 'x\ny')" crlf2.txt | od -An -c)" = \
    "$(printf 'ax\r\ny\r\nbx\r\ny\r\n' | od -An -c)" ] || fail "a break inside an affix"

# A save killed half-way leaves nothing beside its output file.
mkfifo slow
"$TARNEL" affix slow -o killed.txt 2>/dev/null &
pid=$!
exec 3>slow
printf 'one\n' >&3
for _ in $(seq 1 300); do
    # the output's temporary file is open: unnamed (#inode) or hidden
    ls -l "/proc/$pid/fd" 2>/dev/null | grep -qE "$WORK/(#|\.killed)" && break
    sleep 0.1
done
kill -9 "$pid"
wait "$pid" 2>/dev/null
exec 3>&-
[ "$(ls -A | grep -c killed)" -eq 0 ] || fail "a killed save left $(ls -A | grep killed)"

# --progress draws only on a terminal: redirected, standard error stays empty.
code=0
"$TARNEL" sort --progress crlf.txt >out 2>err || code=$?
[ "$code" -eq 0 ] && [ ! -s err ] && [ "$(cksum <out)" = "$("$TARNEL" sort crlf.txt | cksum)" ] ||
    fail "sort --progress into a file: exit code $code, said '$(cat err)'"

[ "$failures" -eq 0 ] || exit 1
echo "command line exit codes: ok"

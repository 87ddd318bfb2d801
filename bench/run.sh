#!/usr/bin/env bash
# Runs our list tools beside the tools a user would otherwise pick, on the same
# generated lists, interleaved (ours, peer, ours, peer ... for every round), checks
# that every peer gives our lines, and prints wall time, CPU time and peak memory
# side by side with the ratios. "ours" is the command line, the whole process as
# a user runs it; "engine" is the tool alone (tarnel_bench), whose figures show
# where the time goes inside.
#
#   bench/run.sh [compare] [mixed] [words] [sort] [affix] [window] [listarea] [large]
#                [encodings] [tools] [tools-words] [long] [scale]
#                                                            (all when none is given)
#
# window: the same commands through the real window (lists opened through the
# "Abrir" buttons), each run beside the peers of its tool when that tool's
# section runs too; large: a file of LARGE_MB megabytes opened into the window;
# mixed: the comparison of the same lists with 0.1 % of their lines holding a
# euro sign, a dash or typographic quotes, beside the lists without them.
# words: the comparison of two lists of real dictionary words (Debian's Spanish
# word list, in several letter cases and some without accents) beside Python.
# window also runs every list tool of a list area's context menu, and typing
# into a list right after its open and into a result whose count says where
# its lines came from. long: the lists at LONG_LINES lines opened into the
# window, each open's repaints and progress box watched, each long command
# there started, its progress box awaited, its repaints watched and "Cancelar"
# clicked; then typing into them.
# encodings: list 1 as Windows-1252 and as UTF-16 opened into the window, and
# sorted beside iconv | sort | iconv; tools: dedupe, natural sort, sort
# --unique and count beside mawk, sort -u, sort -V, sort -f | uniq -iu and wc -l; tools-words: the same on the list of
# real dictionary words. scale: each command of the command line on the
# LONG_LINES lists beside the same on LINES, for how its time grows.
#
# Environment: ROUNDS (3), LINES (1000000), BUILD (build), OUT (<BUILD>/bench-out),
# PYTHON (/usr/bin/python3), LISTAREA_LARGE_MB (0; else the list area also fills
# a text of that many megabytes behind its progress dialog), LARGE_MB (500),
# LONG_LINES (10000000), WORDS (/usr/share/dict/spanish), TARNEL
# (<BUILD>/program/tarnel: the command line measured, e.g. an older build). The
# machine's speed drifts: read the ratios, which come from runs made side by side,
# rather than the seconds.
#
# Leaves in OUT: every result file, results.tsv (one timed run a line),
# figures.log (what tarnel_bench printed) and checks.log (every comparison).
set -euo pipefail
cd "$(dirname "$0")/.."

ROUNDS=${ROUNDS:-3}
LARGE_MB=${LARGE_MB:-500}
LINES=${LINES:-1000000}
BUILD=${BUILD:-build}
OUT=${OUT:-$BUILD/bench-out}
PYTHON=${PYTHON:-$([ -x /usr/bin/python3 ] && echo /usr/bin/python3 || echo python3)}
DATA=bench/data/$LINES
PREFIX='<li>'
SUFFIX='</li>'

LONG_LINES=${LONG_LINES:-10000000}
WORDS=${WORDS:-/usr/share/dict/spanish}
sections=("$@")
[ ${#sections[@]} -gt 0 ] || sections=(compare mixed words sort affix window listarea large encodings tools tools-words long scale)
wants() { [[ " ${sections[*]} " == *" $1 "* ]]; }

# The peers and the Spanish locale they run under; only benchmarks need them.
install_peers() {
    local packages=(python3 gawk mawk sed coreutils util-linux time locales libc-bin wspanish)
    local missing=() p
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        "${sudo[@]}" apt-get update -qq
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
    if ! locale -a 2>/dev/null | grep -qix 'es_ES\.utf-\?8'; then
        echo "Generating the locale es_ES.UTF-8"
        "${sudo[@]}" localedef -i es_ES -f UTF-8 es_ES.UTF-8
    fi
}

install_peers
[ -f "$BUILD/CMakeCache.txt" ] || cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$BUILD" -j2 --target tarnel tarnel_bench listarea_bench bench_generate >/dev/null
BENCH=$BUILD/bench/tarnel_bench
TARNEL=${TARNEL:-$BUILD/program/tarnel}
ACTIONS=(1-not-2 2-not-1 both only-one)
# Ours writes to standard output redirected to a file, as the peers do: -o would
# add the flush to disk of an atomic save, which no peer pays.

# The data, made again only when the generator or the size changed.
stamp="lines=$LINES generator=$(cksum <"$BUILD/bench/bench_generate" | cut -d' ' -f1)"
if [ ! -f "$DATA/list2.txt" ] || [ "$(cat "$DATA/stamp" 2>/dev/null)" != "$stamp" ]; then
    echo "Generating $LINES lines per list in $DATA"
    "$BUILD/bench/bench_generate" "$DATA" "$LINES"
    echo "$stamp" >"$DATA/stamp"
fi
L1=$DATA/list1.txt
L2=$DATA/list2.txt
# The same lists with one line in a thousand holding €, — or “ ”.
M1=$DATA/mixed1.txt
M2=$DATA/mixed2.txt
if wants mixed && { [ ! -f "$M2" ] || [ "$M2" -ot "$L2" ]; }; then
    mix='NR % 1000 == at { k = int(NR / 1000) % 3
        $0 = k == 0 ? "\xe2\x80\x9c" $0 "\xe2\x80\x9d" : k == 1 ? $0 " \xe2\x80\x94 nota" : $0 " 5 \xe2\x82\xac" } { print }'
    LC_ALL=C awk -v at=7 "$mix" "$L1" >"$M1"
    LC_ALL=C awk -v at=3 "$mix" "$L2" >"$M2"
fi

# Real words: the dictionary's, in several cases, some without their accents.
W1=$DATA/words1.txt
W2=$DATA/words2.txt
if { wants words || wants tools-words; } && { [ ! -f "$W2" ] || [ "$(cat "$DATA/words-stamp" 2>/dev/null)" != "$stamp" ]; }; then
    echo "Generating $LINES lines of dictionary words per list in $DATA"
    "$BUILD/bench/bench_generate" --words "$WORDS" "$DATA" "$LINES"
    echo "$stamp" >"$DATA/words-stamp"
fi
# The large lists for the long commands, made as the others.
LONG_DATA=bench/data/$LONG_LINES
long_stamp="lines=$LONG_LINES ${stamp#* }"
if { wants long || wants scale; } && { [ ! -f "$LONG_DATA/list2.txt" ] || [ "$(cat "$LONG_DATA/stamp" 2>/dev/null)" != "$long_stamp" ]; }; then
    echo "Generating $LONG_LINES lines per list in $LONG_DATA"
    "$BUILD/bench/bench_generate" "$LONG_DATA" "$LONG_LINES"
    echo "$long_stamp" >"$LONG_DATA/stamp"
fi

export LC_ALL=es_ES.UTF-8
mkdir -p "$OUT"
RESULTS=$OUT/results.tsv
FIGURES=$OUT/figures.log
CHECKS=$OUT/checks.log
: >"$RESULTS"
: >"$FIGURES"
: >"$CHECKS"

echo "Machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg); $(wc -l <"$L1") + $(wc -l <"$L2") lines," \
    "$(du -h "$L1" | cut -f1) + $(du -h "$L2" | cut -f1); $ROUNDS rounds"
echo "Peers: $($PYTHON --version 2>&1) ($(command -v "$PYTHON")), $(gawk --version | head -1 | cut -d, -f1)," \
    "mawk $(mawk -W version 2>&1 | head -1 | cut -d' ' -f2), $(sort --version | head -1), $(sed --version | head -1)"

# measure <task> <variant> <who> <round> <command...>: one timed run, its line
# in results.tsv: task variant who round wall_s cpu_s peak_kb.
measure() {
    local task=$1 variant=$2 who=$3 round=$4
    shift 4
    local timing=$OUT/time.txt rc=0
    /usr/bin/time -f '%e %U %S %M' -o "$timing" "$@" >"$OUT/stdout.txt" 2>"$OUT/stderr.txt" || rc=$?
    # Each line of figures says its round, for ratios with the peers of that round.
    sed "/=/s/\$/ round=$round/" "$OUT/stdout.txt" >>"$FIGURES"
    if [ "$rc" -ne 0 ]; then
        echo "FAILED ($rc): $task $variant $who: $(tail -3 "$OUT/stderr.txt")" >&2
        exit 1
    fi
    read -r wall user sys peak < <(tail -1 "$timing")
    local cpu
    cpu=$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.2f", u + s }')
    printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$task" "$variant" "$who" "$round" "$wall" "$cpu" "$peak" >>"$RESULTS"
    printf '  %-8s %-10s %-16s wall %6ss  cpu %6ss  peak %7s KB\n' "$task" "$variant" "$who" "$wall" "$cpu" "$peak"
}

# same <label> <ours> <other>: the other's lines must be ours, byte for byte.
same() {
    if cmp -s "$2" "$3"; then
        echo "same  $1 |" >>"$CHECKS"
    else
        echo "DIFF  $1 | round $round: $(diff "$2" "$3" | grep -c '^[<>]' || true) lines differ (< ours, > other)" >>"$CHECKS"
        diff "$2" "$3" | head -10 >>"$CHECKS" || true
    fi
}

# order <label> <mode> <ours> <peer>: sorted outputs, compared on collation keys.
order() {
    local figures rc=0
    figures=$("$BENCH" check-order "$2" "$3" "$4") || rc=$?
    if [ "$rc" -eq 0 ]; then
        echo "same  $1 | round $round: $figures" >>"$CHECKS"
    elif [[ $figures == *same_multiset=yes* && $figures == *punctuation_skipped=0\ * ]]; then
        # The same lines, in our order once punctuation is skipped as glibc does.
        echo "PUNCT $1 | round $round: $figures" >>"$CHECKS"
    else
        echo "DIFF  $1 | round $round: $figures" >>"$CHECKS"
    fi
}

# The large file for the open with progress: list 1 repeated.
if wants large; then
    LARGE=$OUT/large.txt
    trap 'rm -f "$LARGE"' EXIT
    : >"$LARGE"
    while [ "$(stat -c %s "$LARGE")" -lt $((LARGE_MB << 20)) ]; do cat "$L1" >>"$LARGE"; done
fi

# List 1 as Windows programs write it: the ANSI page, and UTF-16 with its mark.
if wants encodings; then
    W1252=$OUT/list1-windows-1252.txt
    W16=$OUT/list1-utf-16.txt
    iconv -f UTF-8 -t CP1252 "$L1" >"$W1252"
    { printf '\xff\xfe'; iconv -f UTF-8 -t UTF-16LE "$L1"; } >"$W16"
fi

# Every window command runs right beside the peers of its tool, so that both
# sides of a ratio see the same minute of the machine.
# tools <task> <list> <round>: the list tools beside their shell peers.
tools() {
    local task=$1 list=$2 round=$3
    local o=$OUT/$task
    measure "$task" dedupe-order ours "$round" sh -c '"$1" dedupe --keep-order "$2" >"$3"' _ \
        "$TARNEL" "$list" "$o-dedupe-ours.txt"
    measure "$task" dedupe-order mawk-tolower "$round" \
        sh -c 'mawk "!seen[tolower(\$0)]++" "$1" >"$2"' _ "$list" "$o-dedupe-mawk.txt"
    measure "$task" dedupe-sorted ours "$round" sh -c '"$1" dedupe "$2" >"$3"' _ \
        "$TARNEL" "$list" "$o-dedupe-sorted-ours.txt"
    measure "$task" dedupe-sorted sort-fu "$round" sh -c 'sort -fu "$1" >"$2"' _ "$list" "$o-dedupe-sort.txt"
    measure "$task" natural ours "$round" sh -c '"$1" sort --natural "$2" >"$3"' _ \
        "$TARNEL" "$list" "$o-natural-ours.txt"
    measure "$task" natural sort-V "$round" sh -c 'sort -V "$1" >"$2"' _ "$list" "$o-natural-sort.txt"
    measure "$task" unique ours "$round" sh -c '"$1" sort --unique "$2" >"$3"' _ \
        "$TARNEL" "$list" "$o-unique-ours.txt"
    measure "$task" unique sort-uniq-iu "$round" sh -c 'sort -f "$1" | uniq -iu >"$2"' _ "$list" \
        "$o-unique-sort.txt"
    measure "$task" count ours "$round" sh -c '"$1" count "$2" >"$3"' _ "$TARNEL" "$list" "$o-count-ours.txt"
    measure "$task" count wc-l "$round" sh -c 'wc -l "$1" >"$2"' _ "$list" "$o-count-wc.txt"
    [ "$(cut -d' ' -f1 "$o-count-ours.txt")" = "$(cut -d' ' -f1 "$o-count-wc.txt")" ] &&
        echo "same  $task count |" >>"$CHECKS" || echo "DIFF  $task count | round $round" >>"$CHECKS"
    # mawk's tolower knows ASCII only, so it keeps more lines; the number is shown.
    echo "lines $task dedupe | round $round: ours=$(wc -l <"$o-dedupe-ours.txt") mawk=$(wc -l <"$o-dedupe-mawk.txt") sort-fu=$(wc -l <"$o-dedupe-sort.txt")" >>"$CHECKS"
    echo "lines $task unique | round $round: ours=$(wc -l <"$o-unique-ours.txt") sort-uniq-iu=$(wc -l <"$o-unique-sort.txt")" >>"$CHECKS"
}

for round in $(seq 1 "$ROUNDS"); do
    echo "Round $round (load $(cut -d" " -f1 /proc/loadavg))"
    if wants compare || wants window; then
        for action in 0 1 2 3; do
            o=$OUT/compare$action
            if wants window; then
                measure window "compare$action" ours "$round" \
                    "$BENCH" window compare "$action" "$L1" "$L2" "$o-window.txt"
            fi
            wants compare || continue
            measure compare "action$action" ours "$round" sh -c '"$1" compare "$2" "$3" "$4" >"$5"' _ \
                "$TARNEL" "${ACTIONS[$action]}" "$L1" "$L2" "$o-ours.txt"
            measure compare "action$action" engine "$round" "$BENCH" compare "$action" "$L1" "$L2" "$o-engine.txt"
            measure compare "action$action" python-casefold "$round" \
                "$PYTHON" bench/peers/compare.py "$action" "$L1" "$L2" "$o-python.txt"
            # What a gawk user writes: a hash of the other list's lowercased lines.
            only='NR == FNR { seen[tolower($0)]; next } !(tolower($0) in seen)'
            both='NR == FNR { seen[tolower($0)]; next } tolower($0) in seen'
            case $action in
            0) measure compare action0 gawk-tolower "$round" sh -c 'gawk "$1" "$3" "$2" >"$4"' _ "$only" "$L1" "$L2" "$o-gawk.txt" ;;
            1) measure compare action1 gawk-tolower "$round" sh -c 'gawk "$1" "$2" "$3" >"$4"' _ "$only" "$L1" "$L2" "$o-gawk.txt" ;;
            2) measure compare action2 gawk-tolower "$round" sh -c 'gawk "$1" "$3" "$2" >"$4"' _ "$both" "$L1" "$L2" "$o-gawk.txt" ;;
            3) measure compare action3 gawk-tolower "$round" \
                sh -c '{ gawk "$1" "$3" "$2"; gawk "$1" "$2" "$3"; } >"$4"' _ "$only" "$L1" "$L2" "$o-gawk.txt" ;;
            esac
            same "compare action$action engine" "$o-ours.txt" "$o-engine.txt"
            same "compare action$action python-casefold" "$o-ours.txt" "$o-python.txt"
            same "compare action$action gawk-tolower" "$o-ours.txt" "$o-gawk.txt"
            if wants window; then
                same "window compare$action python-casefold" "$o-window.txt" "$o-python.txt"
                same "window compare$action (against the tool alone)" "$o-window.txt" "$o-ours.txt"
            fi
        done
    fi
    if wants sort || wants window; then
        o=$OUT/sort
        for mode in 0 1; do
            if wants window; then
                measure window "sort$mode" ours "$round" "$BENCH" window sort "$mode" "$L1" "$o$mode-window.txt"
            fi
            wants sort || continue
            reversed=()
            [ "$mode" -eq 0 ] || reversed=(--reversed)
            measure sort "mode$mode" ours "$round" sh -c '"$1" sort $2 "$3" >"$4"' _ \
                "$TARNEL" "${reversed[*]}" "$L1" "$o$mode-ours.txt"
            measure sort "mode$mode" engine "$round" "$BENCH" sort "$mode" "$L1" "$o$mode-engine.txt"
            same "sort mode$mode engine" "$o$mode-ours.txt" "$o$mode-engine.txt"
            if [ "$mode" -eq 0 ]; then
                measure sort mode0 gnu-sort "$round" sh -c 'sort "$1" >"$2"' _ "$L1" "$o$mode-peer.txt"
            else
                measure sort mode1 rev-sort-rev "$round" sh -c 'rev "$1" | sort | rev >"$2"' _ "$L1" "$o$mode-peer.txt"
            fi
            order "sort mode$mode" "$mode" "$o$mode-ours.txt" "$o$mode-peer.txt"
            if wants window; then
                order "window sort$mode" "$mode" "$o$mode-window.txt" "$o$mode-peer.txt"
                same "window sort$mode (against the tool alone)" "$o$mode-window.txt" "$o$mode-ours.txt"
            fi
        done
    fi
    if wants affix || wants window; then
        o=$OUT/affix
        if wants window; then
            measure window affix ours "$round" "$BENCH" window affix "$PREFIX" "$SUFFIX" "$L1" "$o-window.txt"
        fi
        if wants affix; then
            measure affix pre+suf ours "$round" sh -c '"$1" affix --prefix "$2" --suffix "$3" "$4" >"$5"' _ \
                "$TARNEL" "$PREFIX" "$SUFFIX" "$L1" "$o-ours.txt"
            measure affix pre+suf engine "$round" "$BENCH" affix "$PREFIX" "$SUFFIX" "$L1" "$o-engine.txt"
            same "affix engine" "$o-ours.txt" "$o-engine.txt"
            measure affix pre+suf sed "$round" \
                sh -c 'sed "s|^|$1|; s|\$|$2|" "$3" >"$4"' _ "$PREFIX" "$SUFFIX" "$L1" "$o-sed.txt"
            measure affix pre+suf mawk "$round" \
                sh -c 'mawk -v p="$1" -v s="$2" "{ print p \$0 s }" "$3" >"$4"' _ "$PREFIX" "$SUFFIX" "$L1" "$o-mawk.txt"
            same "affix sed" "$o-ours.txt" "$o-sed.txt"
            same "affix mawk" "$o-ours.txt" "$o-mawk.txt"
            if wants window; then
                same "window affix mawk" "$o-window.txt" "$o-mawk.txt"
                same "window affix (against the tool alone)" "$o-window.txt" "$o-ours.txt"
            fi
        fi
    fi
    if wants mixed; then
        measure compare-mixed plain ours "$round" sh -c '"$1" compare only-one "$2" "$3" >"$4"' _ \
            "$TARNEL" "$L1" "$L2" "$OUT/mixed-plain-ours.txt"
        measure compare-mixed mixed ours "$round" sh -c '"$1" compare only-one "$2" "$3" >"$4"' _ \
            "$TARNEL" "$M1" "$M2" "$OUT/mixed-ours.txt"
        measure compare-mixed mixed python-casefold "$round" \
            "$PYTHON" bench/peers/compare.py 3 "$M1" "$M2" "$OUT/mixed-python.txt"
        same "compare-mixed python" "$OUT/mixed-ours.txt" "$OUT/mixed-python.txt"
    fi
    if wants words; then
        for action in 0 1 2 3; do
            o=$OUT/words$action
            measure compare-words "action$action" ours "$round" sh -c '"$1" compare "$2" "$3" "$4" >"$5"' _ \
                "$TARNEL" "${ACTIONS[$action]}" "$W1" "$W2" "$o-ours.txt"
            measure compare-words "action$action" python-casefold "$round" \
                "$PYTHON" bench/peers/compare.py "$action" "$W1" "$W2" "$o-python.txt"
            same "compare-words action$action python-casefold" "$o-ours.txt" "$o-python.txt"
        done
    fi
    if wants window; then
        measure window tools ours "$round" "$BENCH" window tools "$L1"
        measure window typing ours "$round" "$BENCH" window typing "$L1" "$L2"
    fi
    if wants long; then
        measure window long ours "$round" "$BENCH" window long "$LONG_DATA/list1.txt" "$LONG_DATA/list2.txt"
        measure window typing-long ours "$round" "$BENCH" window typing "$LONG_DATA/list1.txt" \
            "$LONG_DATA/list2.txt"
    fi
    if wants listarea; then
        large=()
        [ "${LISTAREA_LARGE_MB:-0}" -eq 0 ] || large=("$LISTAREA_LARGE_MB")
        measure listarea list1 ours "$round" "$BUILD/bench/listarea_bench" "$L1" "${large[@]}"
        # List 1 pasted from another program, which offers text/plain only.
        measure listarea paste-text ours "$round" "$BUILD/bench/listarea_bench" --paste-text "$L1"
    fi
    if wants scale; then
        # Each command on the LONG_LINES lists right after the same on LINES,
        # so that every long run follows a short one. On a virtual machine the
        # first process in a while to take much fresh memory waits for the host
        # to back it (seconds at 10M lines): all short runs first would put
        # that wait on the first long command of every round.
        for command in compare0 compare1 compare2 compare3 sort0 sort1 affix dedupe; do
            for size in small long; do
                d=$DATA
                [ "$size" = small ] || d=$LONG_DATA
                case $command in
                compare?)
                    measure scale "$command" "$size" "$round" sh -c '"$1" compare "$2" "$3" "$4" >/dev/null' _ \
                        "$TARNEL" "${ACTIONS[${command#compare}]}" "$d/list1.txt" "$d/list2.txt" ;;
                sort0)
                    measure scale sort0 "$size" "$round" sh -c '"$1" sort "$2" >/dev/null' _ "$TARNEL" "$d/list1.txt" ;;
                sort1)
                    measure scale sort1 "$size" "$round" sh -c '"$1" sort --reversed "$2" >/dev/null' _ \
                        "$TARNEL" "$d/list1.txt" ;;
                affix)
                    measure scale affix "$size" "$round" sh -c '"$1" affix --prefix "$2" --suffix "$3" "$4" >/dev/null' _ \
                        "$TARNEL" "$PREFIX" "$SUFFIX" "$d/list1.txt" ;;
                dedupe)
                    measure scale dedupe "$size" "$round" sh -c '"$1" dedupe "$2" >/dev/null' _ "$TARNEL" "$d/list1.txt" ;;
                esac
            done
        done
    fi
    if wants large; then
        measure window open-large ours "$round" "$BENCH" window open-large "$LARGE"
    fi
    if wants encodings; then
        o=$OUT/encodings
        measure window open-windows-1252 ours "$round" "$BENCH" window open "$W1252" windows-1252
        measure window open-utf-16 ours "$round" "$BENCH" window open "$W16" utf-16
        measure encodings sort-1252 ours "$round" sh -c '"$1" sort "$2" >"$3"' _ \
            "$TARNEL" "$W1252" "$o-ours.txt"
        measure encodings sort-1252 iconv-sort-iconv "$round" \
            sh -c 'iconv -f CP1252 -t UTF-8 "$1" | sort | iconv -f UTF-8 -t CP1252 >"$2"' _ "$W1252" "$o-peer.txt"
        iconv -f CP1252 -t UTF-8 "$o-ours.txt" >"$o-ours-utf8.txt"
        iconv -f CP1252 -t UTF-8 "$o-peer.txt" >"$o-peer-utf8.txt"
        order "encodings sort-1252" 0 "$o-ours-utf8.txt" "$o-peer-utf8.txt"
    fi
    if wants tools; then
        tools tools "$L1" "$round"
    fi
    if wants tools-words; then
        tools tools-words "$W1" "$round"
    fi
done

echo
"$PYTHON" bench/summary.py "$RESULTS" "$FIGURES"
echo
echo "Checks (all in $CHECKS):"
sed -n 's/^\(same \|DIFF \|PUNCT\) \([^|]*\) |.*/\1 \2/p' "$CHECKS" | sort -k2 | uniq -c | sed 's/^/  /'
grep '^lines ' "$CHECKS" | sed 's/^/  /' || true
if grep -q '^PUNCT' "$CHECKS"; then
    echo "PUNCT: the same lines, ordered as ours except where a line has ASCII punctuation at the"
    echo "first difference: glibc's es_ES order skips it, ICU's sorts it before digits and letters."
fi
if grep -q '^DIFF' "$CHECKS"; then
    echo "Some peers gave other lines; see $CHECKS."
fi

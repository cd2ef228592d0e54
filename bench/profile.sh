#!/usr/bin/env bash
# Where the time goes, in counted instructions: callgrind runs each measured path once and this
# prints its top entries. Instruction counts come out the same however busy the machine is, so
# two profiles can be compared where two wall-clock timings could not.
#
# Usage: bench/profile.sh [--summary] [BUILD_DIR [OUTPUT_DIR]]
#        (make profile: build/default into build/profile; --summary prints the lists again from
#        the callgrind files already in OUTPUT_DIR, without running anything)
#
# Paths profiled:
#   start-up   process start to the main window's first paint, on a virtual X display, for the
#              bare Qt program and for Zenthari (their copies that end right after that paint:
#              bench/first_paint_exit.cpp), so that the difference is Zenthari's extra cost
#   rising     press of "Find My Zodiac Rising Sign" to the result screen painted
#   vedic      press of "Find My Vedic Ascendant" to the result screen painted
#   report     press of Save on the result screen to the report painted
#   print      the report printed to a PDF file
# (the last four: bench/latency.cpp --profile=NAME, offscreen; "first" is the first press after
# the program started, "next" the mean of the presses after it).
#
# PROFILE_TOP (default 25) sets how many entries each list shows. The callgrind files stay in
# OUTPUT_DIR for callgrind_annotate or KCachegrind.
set -euo pipefail
summary_only=0
if [ "${1:-}" = --summary ]; then
    summary_only=1
    shift
fi
here=$(cd "$(dirname "$0")" && pwd)
source "$here/private_display.sh"
build=$(cd "${1:-$here/../build/default}" && pwd)
out=${2:-$build/../profile}
top=${PROFILE_TOP:-25}
# Presses counted after the first one, for the four screen paths.
next_runs=3

for tool in valgrind callgrind_annotate Xvfb; do
    command -v "$tool" >/dev/null || {
        echo "profile: $tool is missing (Debian packages valgrind, xvfb)" >&2
        exit 1
    }
done
for program in "$build/bench/bare_mdi_first_paint" "$build/bench/zenthari_first_paint" \
    "$build/bench/latency"; do
    [ -x "$program" ] || { echo "profile: $program is missing; build first (make build)" >&2; exit 1; }
done
mkdir -p "$out"
out=$(cd "$out" && pwd)

run_profiles() {
    rm -f "$out"/*.out "$out"/*.out.* "$out"/*.callgrind "$out"/*.log "$out"/summary.txt

    work=$(mktemp -d /tmp/zenthari-profile.XXXXXX)
    xvfb_pid=
    cleanup() {
        stop_private_display
        rm -rf "$work"
    }
    trap cleanup EXIT
    start_private_display "$work"

    callgrind=(valgrind --tool=callgrind --dump-instr=no --collect-jumps=no --separate-threads=no)

    # A fresh home for every run, as a first start on a new account.
    fresh_home() {
        local home
        home=$(mktemp -d "$work/home.XXXXXX")
        mkdir -p "$home/config" "$home/data" "$home/cache" "$home/runtime" "$home/tmp"
        chmod 700 "$home/runtime"
        echo "$home"
    }
    in_home() {
        local home=$1
        shift
        env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
            XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime" TMPDIR="$home/tmp" "$@"
    }

    for name in bare_mdi zenthari; do
        echo "profile: start-up of $name ..." >&2
        # A first run fills what the system caches once per machine (fontconfig's cache files).
        in_home "$(fresh_home)" env DISPLAY=":$display_number" QT_QPA_PLATFORM=xcb \
            "$build/bench/${name}_first_paint" 2>/dev/null
        in_home "$(fresh_home)" env DISPLAY=":$display_number" QT_QPA_PLATFORM=xcb \
            "${callgrind[@]}" --callgrind-out-file="$out/startup-$name.out" \
            "$build/bench/${name}_first_paint" 2>"$out/startup-$name.log"
        # The dump made at the first paint; what came after it is the exit alone.
        mv "$out/startup-$name.out.1" "$out/startup-$name.callgrind"
        rm -f "$out/startup-$name.out"
    done

    for measure in rising vedic report print; do
        echo "profile: $measure ..." >&2
        in_home "$(fresh_home)" env QT_QPA_PLATFORM=offscreen BENCH_RUNS=$next_runs \
            BENCH_MAX_RUNS=$next_runs "${callgrind[@]}" --collect-atstart=no \
            --callgrind-out-file="$out/$measure.out" "$build/bench/latency" --profile="$measure" \
            >/dev/null 2>"$out/$measure.log"
        mv "$out/$measure.out.1" "$out/$measure-first.callgrind"
        mv "$out/$measure.out.2" "$out/$measure-next.callgrind"
        rm -f "$out/$measure.out" "$out"/"$measure".out.*
    done
}
[ "$summary_only" -eq 1 ] || run_profiles

# The first N lines; reads everything, so that no command before it dies of a closed pipe.
first() { awk -v n="$1" 'NR <= n'; }

# Exclusive instructions per shared object: "instructions object", largest first.
by_object() {
    awk '
    function named(text,   id, name) {
        # "(3) /usr/lib/x.so" defines id 3, "(3)" refers to it, a plain name stands alone.
        if (text ~ /^\([0-9]+\)/) {
            id = text; sub(/\).*/, ")", id)
            name = text; sub(/^\([0-9]+\) ?/, "", name)
            if (name != "") objects[id] = name
            return objects[id]
        }
        return text
    }
    /^ob=/ { current = named(substr($0, 4)); next }
    /^cob=/ { named(substr($0, 5)); next }
    /^calls=/ { inclusiveLine = 1; next }
    /^[0-9+*-]/ {
        if (inclusiveLine) { inclusiveLine = 0; next }
        cost[current] += $2; next
    }
    END { for (o in cost) printf "%d %s\n", cost[o], o }' "$1" | sort -rn
}

total_of() { awk '/^(summary|totals):/ { print $2; exit }' "$1"; }

# callgrind_annotate's whole list as "instructions<TAB>file:function [object]", largest first.
annotate_all() {
    local file=$1 inclusive=$2
    callgrind_annotate --inclusive="$inclusive" --threshold=100 "$file" 2>/dev/null |
        awk '/^-+$/ { rule++; next }
        rule >= 3 && $1 ~ /^[0-9,]+$/ && !/PROGRAM TOTALS/ && !/ (=>|<) / {
            count = $1; gsub(/,/, "", count)
            line = $0; sub(/^ *[0-9,]+ *(\( *[0-9.]+%\))? */, "", line)
            printf "%d\t%s\n", count, line
        }'
}

# The top entries, in millions of instructions. Entries that hold (nearly) the whole total, such
# as main and what runs it, and recursive entries counted more than once say nothing and are left
# out.
annotate() {
    annotate_all "$1" "$2" |
        awk -F '\t' -v total="$(total_of "$1")" '$1 < 0.995 * total' | first "$top" |
        awk -F '\t' -v d="${3:-1}" '{ printf "%10.2f M  %s\n", $1 / d / 1e6, $2 }'
}

millions() { awk -v v="$1" -v d="${2:-1}" 'BEGIN { printf "%.2f", v / d / 1e6 }'; }

section() {
    local title=$1 file=$2 divisor=${3:-1}
    echo
    echo "=== $title: $(millions "$(total_of "$file")" "$divisor") M instructions"
    echo "--- by shared object (exclusive)"
    by_object "$file" | first 12 | awk -v d="$divisor" '{ printf "%10.2f M  %s\n", $1 / d / 1e6, $2 }'
    echo "--- top $top inclusive"
    annotate "$file" yes "$divisor"
    echo "--- top $top exclusive"
    annotate "$file" no "$divisor"
}

{
    echo "Instruction counts (callgrind), $(date -u +%Y-%m-%d), Qt $(qtpaths6 --qt-version 2>/dev/null || echo 6)"

    bare=$out/startup-bare_mdi.callgrind
    zen=$out/startup-zenthari.callgrind
    echo
    echo "=== Start-up to first paint: bare Qt program $(millions "$(total_of "$bare")") M," \
        "Zenthari $(millions "$(total_of "$zen")") M instructions"
    echo "--- Zenthari's extra cost by shared object (exclusive, M instructions)"
    printf "%10s %10s %10s  %s\n" bare zenthari extra object
    join -1 2 -2 2 -a 1 -a 2 -e 0 -o 0,1.1,2.1 \
        <(by_object "$bare" | sort -k2) <(by_object "$zen" | sort -k2) |
        awk '{ printf "%10.2f %10.2f %10.2f  %s\n", $2 / 1e6, $3 / 1e6, ($3 - $2) / 1e6, $1 }' |
        sort -k3 -rn | first 15
    echo "--- entry points in both programs (inclusive, M instructions)"
    printf "%10s %10s %10s  %s\n" bare zenthari extra function
    # Named functions only: an address stands for a function that the library does not export.
    join -t $'\t' -a 2 -e 0 -o 0,1.2,2.2 \
        <(annotate_all "$bare" yes | awk -F '\t' '{ print $2 "\t" $1 }' | sort -t $'\t' -k1,1) \
        <(annotate_all "$zen" yes | awk -F '\t' '{ print $2 "\t" $1 }' | sort -t $'\t' -k1,1) |
        awk -F '\t' '$1 !~ /^\?\?\?:0x/ {
            printf "%10.2f %10.2f %10.2f  %s\n", $2 / 1e6, $3 / 1e6, ($3 - $2) / 1e6, $1 }' |
        sort -k3 -rn | first "$top"
    section "Start-up, bare Qt program" "$bare"
    section "Start-up, Zenthari" "$zen"

    for measure in rising vedic report print; do
        section "$measure, first press" "$out/$measure-first.callgrind"
        section "$measure, each later press (mean of $next_runs)" "$out/$measure-next.callgrind" \
            "$next_runs"
    done
} | tee "$out/summary.txt"
echo >&2
echo "profile: the callgrind files and summary.txt are in $out" >&2

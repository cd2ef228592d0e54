#!/usr/bin/env bash
# Times zenthari-cli's check for a field given twice on a JSON object of many keys: `reading
# write` given an object of 10,000 and of 80,000 distinct keys and then the first one again, so
# that the whole object is looked through before the field given twice is found and refused.
# A check that stays linear takes about eight times as long for eight times the keys.
#
# Usage: bench/duplicate_keys.sh ZENTHARI_CLI [WORK_DIR]
# Prints one line per size in the form bench/run-bench.sh reads (name median q1 q3 min max runs,
# in milliseconds): duplicate_keys_10000_ms, duplicate_keys_80000_ms. Runs each between 5 and
# 15 times (fewer when BENCH_RUNS or BENCH_MAX_RUNS say so), until the middle half of the runs
# lies within BENCH_SPREAD of the median.
set -euo pipefail
cli=${1:?usage: bench/duplicate_keys.sh ZENTHARI_CLI [WORK_DIR]}
work=${2:-}
if [ -z "$work" ]; then
    work=$(mktemp -d /tmp/zenthari-duplicate-keys.XXXXXX)
    trap 'rm -rf "$work"' EXIT
fi
spread=${BENCH_SPREAD:-0.05}
runs_min=${BENCH_RUNS:-15}
runs_max=${BENCH_MAX_RUNS:-$((4 * runs_min))}
runs_min=$((runs_min < 5 ? runs_min : 5))
runs_max=$((runs_max < 15 ? runs_max : 15))

summarize() {
    sort -g | awk -v name="$1" '
    { v[NR] = $1 }
    function q(p,   pos, lo) { pos = p * (NR - 1) + 1; lo = int(pos); return v[lo] + (pos - lo) * (v[lo < NR ? lo + 1 : lo] - v[lo]) }
    END { printf "%s %.6g %.6g %.6g %.6g %.6g %d\n", name, q(0.5), q(0.25), q(0.75), v[1], v[NR], NR }'
}

for keys in 10000 80000; do
    awk -v n="$keys" 'BEGIN {
        printf "{";
        for (i = 0; i < n; i++) printf "\"k%d\":\"v\",", i;
        printf "\"k0\":\"again\"}";
    }' >"$work/keys.json"
    : >"$work/times"
    for ((i = 0; i < runs_max; i++)); do
        start=$(date +%s%N)
        status=0
        "$cli" reading write "$work/out.ved" <"$work/keys.json" 2>"$work/err" || status=$?
        end=$(date +%s%N)
        if [ "$status" -ne 2 ] || ! grep -q 'gives the field "k0" more than once' "$work/err"; then
            echo "bench: the field given twice was not refused (status $status): $(cat "$work/err")" >&2
            exit 1
        fi
        awk -v ns="$((end - start))" 'BEGIN { printf "%.3f\n", ns / 1e6 }' >>"$work/times"
        if [ "$((i + 1))" -ge "$runs_min" ] &&
            summarize x <"$work/times" | awk -v s="$spread" '{ exit !(($4 - $3) <= s * $2) }'; then
            break
        fi
    done
    summarize "duplicate_keys_${keys}_ms" <"$work/times"
done

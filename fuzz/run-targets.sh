#!/bin/sh
# Runs every libFuzzer target built in BUILD/fuzz on a working copy of its committed corpus:
# new inputs go to BUILD/corpus/NAME, what breaks a target to BUILD/findings/NAME-*.
#
#   FUZZ_SECONDS  seconds each target runs (60 by default), or
#   FUZZ_RUNS     the number of inputs each target runs instead, for a run to a set depth
#   FUZZ_JOBS     processes per target (1 by default); they share the working corpus, and
#                 FUZZ_RUNS is shared out among them
#
# Each target's line gives the inputs run and the time taken. The exit status is 1 when a target
# found an input that breaks it.
set -eu

build=${1:?usage: fuzz/run-targets.sh BUILD_DIR}
seconds=${FUZZ_SECONDS:-60}
runs=${FUZZ_RUNS:-}
jobs=${FUZZ_JOBS:-1}
case $jobs in '' | *[!0-9]* | 0) echo "FUZZ_JOBS must be a whole number from 1" >&2; exit 2 ;; esac
case $runs in *[!0-9]*) echo "FUZZ_RUNS must be a whole number" >&2; exit 2 ;; esac

if [ -n "$runs" ]; then
    budget=-runs=$(((runs + jobs - 1) / jobs))
else
    budget=-max_total_time=$seconds
fi
mkdir -p "$build/findings" "$build/logs"

found=0
for target in "$build"/fuzz/fuzz_*; do
    [ -f "$target" ] && [ -x "$target" ] || continue
    name=${target##*/fuzz_}
    mkdir -p "$build/corpus/$name"
    started=$(date +%s)
    job=1
    while [ "$job" -le "$jobs" ]; do
        "$target" "$budget" -print_final_stats=1 -artifact_prefix="$build/findings/$name-" \
            "$build/corpus/$name" "fuzz/corpus/$name" >"$build/logs/$name-$job.log" 2>&1 &
        job=$((job + 1))
    done
    wait
    inputs=0
    job=1
    while [ "$job" -le "$jobs" ]; do
        log=$build/logs/$name-$job.log
        ran=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        inputs=$((inputs + ${ran:-0}))
        grep -E '^(==[0-9]+==|SUMMARY|.*invariant broken)' "$log" || true
        job=$((job + 1))
    done
    processes="$jobs processes"
    [ "$jobs" -gt 1 ] || processes="1 process"
    echo "== $name: $inputs inputs in $(($(date +%s) - started)) s, $processes (logs in $build/logs/)"
    if ls "$build/findings/$name-"* >/dev/null 2>&1; then
        echo "$name found inputs that break it: $build/findings/$name-*"
        found=1
    fi
done
exit "$found"

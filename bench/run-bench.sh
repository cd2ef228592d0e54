#!/usr/bin/env bash
# Runs every benchmark and prints one table: each figure is a median, with how widely its runs
# spread, next to a baseline measured in the same run on the same machine, its goal and PASS/MISS.
# The check of zenthari-cli for a field given twice is timed by bench/duplicate_keys.sh, which
# also runs alone.
# Usage: bench/run-bench.sh BUILD_DIR     (make bench does this for build/default)
#
# Each measure is repeated until the middle half of its runs (the interquartile range) lies
# within BENCH_SPREAD of the median (default 0.05, that is 5 %), after at least BENCH_RUNS runs
# (default 15) and at most BENCH_MAX_RUNS (default four times BENCH_RUNS). BENCH_MAX_RUNS equal
# to BENCH_RUNS gives a fixed number of runs. The command-line batch, a second or so a run, runs
# between 5 and 15 times (fewer when BENCH_RUNS or BENCH_MAX_RUNS say so).
set -euo pipefail
build=$(cd "${1:?build directory}" && pwd)
export BENCH_RUNS=${BENCH_RUNS:-15}
export BENCH_MAX_RUNS=${BENCH_MAX_RUNS:-$((4 * BENCH_RUNS))}
export BENCH_SPREAD=${BENCH_SPREAD:-0.05}
if [ "$BENCH_MAX_RUNS" -lt "$BENCH_RUNS" ]; then BENCH_MAX_RUNS=$BENCH_RUNS; fi

for program in "$build/zenthari" "$build/zenthari-cli" "$build/bench/bare_mdi" \
    "$build/bench/startup_probe" "$build/bench/latency"; do
    [ -x "$program" ] || { echo "bench: $program is missing; build first (make build)" >&2; exit 1; }
done

source "$(dirname "$0")/private_display.sh"
work=$(mktemp -d /tmp/zenthari-bench.XXXXXX)
xvfb_pid=
cleanup() {
    stop_private_display
    rm -rf "$work"
}
trap cleanup EXIT

# A display of our own, so that nothing else maps windows while start-up is timed.
start_private_display "$work"
export DISPLAY=":$display_number"

load_before=$(cut -d' ' -f1-3 /proc/loadavg)

echo "Measuring start-up and memory (bare Qt program and Zenthari in turn, $BENCH_RUNS to" \
    "$BENCH_MAX_RUNS rounds) ..." >&2
"$build/bench/startup_probe" "$build/bench/bare_mdi" "$build/zenthari" >"$work/figures"

echo "Measuring the screens ($BENCH_RUNS to $BENCH_MAX_RUNS runs each) ..." >&2
HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=offscreen \
    "$build/bench/latency" >>"$work/figures"

# Median, quartiles, extremes and count of the numbers on standard input, as one line in the
# form the probes print (interpolated between the closest ranks, as bench/Samples.h does).
summarize() {
    sort -g | awk -v name="$1" '
    { v[NR] = $1 }
    function q(p,   pos, lo) { pos = p * (NR - 1) + 1; lo = int(pos); return v[lo] + (pos - lo) * (v[lo < NR ? lo + 1 : lo] - v[lo]) }
    END { printf "%s %.6g %.6g %.6g %.6g %.6g %d\n", name, q(0.5), q(0.25), q(0.75), v[1], v[NR], NR }'
}

echo "Measuring zenthari-cli batch over the whole lagna domain ..." >&2
# Every day that some year has, every minute of the day.
awk 'BEGIN {
    split("31 29 31 30 31 30 31 31 30 31 30 31", days, " ");
    for (m = 1; m <= 12; m++) for (d = 1; d <= days[m]; d++)
        for (h = 0; h < 24; h++) for (n = 0; n < 60; n++)
            printf "{\"op\":\"lagna\",\"month\":%d,\"day\":%d,\"hour\":%d,\"minute\":%d}\n", m, d, h, n
}' >"$work/domain.jsonl"
requests=$(wc -l <"$work/domain.jsonl")
cli_min=$((BENCH_RUNS < 5 ? BENCH_RUNS : 5))
cli_max=$((BENCH_MAX_RUNS < 15 ? BENCH_MAX_RUNS : 15))
: >"$work/cli"
for ((i = 0; i < cli_max; i++)); do
    start=$(date +%s%N)
    "$build/zenthari-cli" batch <"$work/domain.jsonl" >"$work/answers.jsonl"
    end=$(date +%s%N)
    # Requests a second.
    awk -v n="$requests" -v ns="$((end - start))" 'BEGIN { printf "%.0f\n", n / (ns / 1e9) }' >>"$work/cli"
    if [ "$((i + 1))" -ge "$cli_min" ] &&
        summarize cli <"$work/cli" | awk -v s="$BENCH_SPREAD" '{ exit !(($4 - $3) <= s * $2) }'; then
        break
    fi
done
summarize cli_per_s <"$work/cli" >>"$work/figures"
answers=$(wc -l <"$work/answers.jsonl")
errors=$(grep -c '"error"' "$work/answers.jsonl" || true)
if [ "$answers" -ne "$requests" ] || [ "$errors" -ne 0 ]; then
    echo "bench: the batch gave $answers answers ($errors errors) to $requests requests" >&2
    exit 1
fi
echo "Measuring zenthari-cli's check for a field given twice (10,000 and 80,000 keys) ..." >&2
"$(dirname "$0")/duplicate_keys.sh" "$build/zenthari-cli" "$work" >>"$work/figures"
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

awk -v requests="$requests" -v spread="$BENCH_SPREAD" -v load_before="$load_before" \
    -v load_after="$load_after" -v cores="$(nproc)" '
# Every line of the figures: name median q1 q3 min max runs (core_lagna_per_s: name value).
{ med[$1] = $2; q1[$1] = $3; q3[$1] = $4; lo[$1] = $5; hi[$1] = $6; n[$1] = $7 }
function verdict(ok) { return ok ? "PASS" : "MISS" }
function num(v, unit) { return sprintf(v >= 100 ? "%.0f%s" : v >= 10 ? "%.1f%s" : "%.2f%s", v, unit) }
# "IQR a-b (p %); min-max c-d" in the given unit, divided by `scale`.
function spreadOf(k, unit, scale) {
    return sprintf("%s-%s (%.0f %%); %s-%s", num(q1[k] / scale, ""), num(q3[k] / scale, unit),
                   med[k] ? 100 * (q3[k] - q1[k]) / med[k] : 0,
                   num(lo[k] / scale, ""), num(hi[k] / scale, unit))
}
function runsOf(k) {
    return n[k] (med[k] && (q3[k] - q1[k]) > spread * med[k] ? ", still wide" : "")
}
function row(measure, k, unit, scale, baseline, ratio, goal, result) {
    printf "| %s | %s | %s | %s | %s | %s | %s | %s |\n", measure, num(med[k] / scale, unit),
        spreadOf(k, unit, scale), runsOf(k), baseline, ratio, goal, result
}
function budget(measure, k, limit) {
    row(measure, k, " ms", 1, "-", sprintf("%.2f of goal", med[k] / limit),
        sprintf("<= %d ms", limit), verdict(med[k] <= limit))
}
END {
    print "| Measure | Median | Spread: IQR (as % of median); min-max | Runs | Baseline: median (IQR) | Ratio | Goal | Result |"
    print "|---|---|---|---|---|---|---|---|"
    b = "bare_mdi."; z = "zenthari."
    r = med[z "startup_ms"] / med[b "startup_ms"]
    row("Start-up: process start to main window painted (Xvfb)", z "startup_ms", " ms", 1,
        sprintf("%s (%s-%s) bare Qt MDI", num(med[b "startup_ms"], " ms"), num(q1[b "startup_ms"], ""),
                num(q3[b "startup_ms"], "")),
        sprintf("%.3f (per round %.2f-%.2f)", r, q1[z "ratio"], q3[z "ratio"]),
        "<= 1.10 x bare", verdict(r <= 1.10))
    r = med[z "cpu_ms"] / med[b "cpu_ms"]
    row("Start-up: processor time until painted (all threads)", z "cpu_ms", " ms", 1,
        sprintf("%s (%s-%s) bare Qt MDI", num(med[b "cpu_ms"], " ms"), num(q1[b "cpu_ms"], ""),
                num(q3[b "cpu_ms"], "")),
        sprintf("%.3f", r), "none (explains the above)", "-")
    r = med[z "peak_rss_kib"] / med[b "peak_rss_kib"]
    row("Peak memory (VmHWM) once shown", z "peak_rss_kib", " MiB", 1024,
        sprintf("%s bare Qt MDI", num(med[b "peak_rss_kib"] / 1024, " MiB")), sprintf("%.3f", r),
        "<= 1.20 x bare", verdict(r <= 1.20))
    budget("Find My Zodiac Rising Sign: press to result painted", "rising_ms", 8)
    budget("Find My Vedic Ascendant: press to result painted", "vedic_ms", 8)
    budget("Save: press to report painted", "report_ms", 8)
    budget("Report printed to a PDF file", "print_ms", 20)
    k = "cli_per_s"
    row(sprintf("zenthari-cli batch, whole lagna domain (%d requests)", requests), k, "/s", 1,
        sprintf("%.0f/s core alone", med["core_lagna_per_s"]),
        sprintf("%.2g", med[k] / med["core_lagna_per_s"]), "none set", "-")
    k = "duplicate_keys_10000_ms"
    row("zenthari-cli reading write: a field given twice, object of 10,000 keys", k, " ms", 1,
        "-", "-", "none set", "-")
    k = "duplicate_keys_80000_ms"; r = med[k] / med["duplicate_keys_10000_ms"]
    row("zenthari-cli reading write: a field given twice, object of 80,000 keys", k, " ms", 1,
        sprintf("%s 10,000 keys", num(med["duplicate_keys_10000_ms"], " ms")), sprintf("%.2f", r),
        "<= 16 (linear: 8 x the keys)", verdict(r <= 16))
    printf "\nSpread: the middle half of the runs (interquartile range), its width as a share of the\n"
    printf "median, and the fastest and slowest run. Each measure ran until that share was at most\n"
    printf "%.0f %% (\"still wide\": it was not, after the most runs allowed), after one warm-up run.\n", 100 * spread
    printf "Start-up ratio: of the two medians (the goal); per round: the middle half of the ratios\n"
    printf "of the two programs started one after the other. Load average (1, 5, 15 min) on %d cores:\n", cores
    printf "%s before, %s after.\n", load_before, load_after
}' "$work/figures"

#!/usr/bin/env bash
# A process of the same user that connects to the running copy and closes again, as fast as it
# can, holds back neither the window nor a hand-over: a start with a file is taken and its reading
# opened while the flood goes on.
source "$(dirname "$0")/shell_common.sh"
source "$(dirname "$0")/reading_common.sh"
: "${ZENTHARI_HANDOVER_PEER:?path of the handover_peer tool}"

write_reading "$work/x.ved" March 15 10 30
x_sign=$(sign_of 3 15 10 30)

start_running first
first=$running

"$ZENTHARI_HANDOVER_PEER" "$socket" --flood >"$work/flood.out" 2>&1 &
flood=$!
started+=("$flood")
sleep 1
kill -0 "$flood" 2>/dev/null || fail "the flood stopped: $(cat "$work/flood.out")"

hand_over "$work/x.ved"
# Opened while the flood goes on (the bound is generous: this is no timing).
wait_for_results "$first" "$work/first.err" 1
kill -0 "$flood" 2>/dev/null || fail "the flood stopped before the reading was opened"
[ "$(last_result "$work/first.err")" = "$x_sign" ] || fail "x.ved's sign is not shown"

kill -TERM "$flood"
wait "$flood" || fail "the flood made no connection: $(cat "$work/flood.out")"
connections=$(sed -n 's/^connections //p' "$work/flood.out")
[ "${connections:-0}" -ge 1000 ] || fail "only ${connections:-0} connections: that was no flood"
kill -0 "$first" 2>/dev/null || fail "the running copy ended"
echo "PASS: the reading was opened during a flood of $connections connections"

#!/usr/bin/env bash
# A copy killed outright leaves its lock and its hand-over socket behind. The next copy takes
# both over: it starts, and a later `zenthari FILE` reaches it.
source "$(dirname "$0")/shell_common.sh"
source "$(dirname "$0")/reading_common.sh"

write_reading "$work/x.ved" March 15 10 30
x_sign=$(sign_of 3 15 10 30)

"$ZENTHARI_BIN" 2>"$work/killed.err" &
killed=$!
started+=("$killed")
wait_for_lock_of "$killed"
for _ in $(seq 100); do
    [ -S "$socket" ] && break
    sleep 0.1
done
kill -9 "$killed"
wait "$killed" 2>/dev/null || true
[ -S "$socket" ] || fail "the killed copy left no socket behind; the test proves nothing"

"$ZENTHARI_BIN" 2>"$work/next.err" &
next=$!
started+=("$next")
wait_for_lock_of "$next"

set +e
timeout 60 "$ZENTHARI_BIN" "$work/x.ved" 2>"$work/second.err"
status=$?
set -e
[ "$status" -eq 0 ] || fail "the hand-over ended with status $status"
grep -q '^zenthari message:' "$work/second.err" &&
    fail "the hand-over showed a message: $(cat "$work/second.err")"
wait_for_results "$next" "$work/next.err" 1
[ "$(last_result "$work/next.err")" = "$x_sign" ] || fail "the next copy does not show x's sign"
echo "PASS: the stale socket was replaced and the next copy took the reading"

#!/usr/bin/env bash
# A running copy that cannot answer (stopped with SIGSTOP): a start with a file gives up at its
# time limit, says that the file was not handed over and why, on standard error and in a message
# box (a start from a file manager has no terminal), and ends with status 1. When the running
# copy goes on, it does not open that file: its sender gave up. A later hand-over goes through as
# usual.
source "$(dirname "$0")/shell_common.sh"
source "$(dirname "$0")/reading_common.sh"

write_reading "$work/x.ved" March 15 10 30
write_reading "$work/y.ved" July 4 18 0
y_sign=$(sign_of 7 4 18 0)

"$ZENTHARI_BIN" 2>"$work/first.err" &
first=$!
started+=("$first")
wait_for_lock_of "$first"
for _ in $(seq 300); do
    [ -S "$socket" ] && break
    sleep 0.1
done
[ -S "$socket" ] || fail "the running copy made no socket"

kill -STOP "$first"
set +e
timeout 60 "$ZENTHARI_BIN" "$work/x.ved" 2>"$work/second.err"
status=$?
set -e
kill -CONT "$first"
[ "$status" -eq 1 ] || fail "the start with a stopped running copy ended with status $status"
said="Zenthari is running already, and $work/x.ved could not be handed over to it: the running copy did not take the reading within 10 s"
grep -q "^zenthari: $said" "$work/second.err" ||
    fail "the start did not say why: $(cat "$work/second.err")"
[ "$(grep -c "^zenthari message: $said.*if it does not respond\.$" "$work/second.err")" -eq 1 ] ||
    fail "the start did not show why in one message box: $(cat "$work/second.err")"
grep -q '^zenthari reading:' "$work/second.err" && fail "the start opened a window of its own"

# Once going again, the running copy takes the next hand-over but never x.ved.
set +e
timeout 60 "$ZENTHARI_BIN" "$work/y.ved" 2>"$work/third.err"
status=$?
set -e
[ "$status" -eq 0 ] || fail "the later hand-over ended with status $status: $(cat "$work/third.err")"
wait_for_results "$first" "$work/first.err" 1
sleep 1
[ "$(results "$work/first.err")" -eq 1 ] || fail "the running copy opened more than y.ved"
[ "$(last_reading "$work/first.err")" = "$work/y.ved" ] || fail "the running copy opened $(last_reading "$work/first.err")"
[ "$(last_result "$work/first.err")" = "$y_sign" ] || fail "y.ved's sign is not shown"
grep -q "x.ved" "$work/first.err" && fail "the reading whose sender gave up was opened"
echo "PASS: the given-up reading was dropped and said so; the next one went through"

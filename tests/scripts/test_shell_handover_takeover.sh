#!/usr/bin/env bash
# A start with a file whose running copy goes away while the start waits for it: it takes the
# running copy's place and shows the reading itself, instead of giving up after its time limit.
#   - A running copy stopped (SIGSTOP), then killed (SIGKILL, as "Force Quit" does) while the
#     start waits for its answer.
#   - A running copy that is ending: its window closed and its socket gone, the process still
#     there (and holding the lock) for a few seconds more.
# In both, the start ends as the running copy with the reading on its screen, and a later start
# hands its reading to it.
source "$(dirname "$0")/shell_common.sh"
source "$(dirname "$0")/reading_common.sh"

write_reading "$work/x.ved" March 15 10 30
write_reading "$work/y.ved" July 4 18 0
write_reading "$work/z.ved" December 25 6 45
x_sign=$(sign_of 3 15 10 30)
y_sign=$(sign_of 7 4 18 0)
z_sign=$(sign_of 12 25 6 45)

# takes_over PID FILE SIGN: the start PID became the running copy and shows FILE's SIGN.
takes_over() {
    local pid=$1 file=$2 sign=$3
    wait_for_lock_of "$pid"
    wait_for_results "$pid" "$work/$(basename "$file").err" 1
    [ "$(last_reading "$work/$(basename "$file").err")" = "$file" ] ||
        fail "the start that took over opened $(last_reading "$work/$(basename "$file").err")"
    [ "$(last_result "$work/$(basename "$file").err")" = "$sign" ] ||
        fail "the start that took over does not show $file's sign"
    grep -q '^zenthari message:' "$work/$(basename "$file").err" &&
        fail "the start that took over showed a message: $(cat "$work/$(basename "$file").err")"
    return 0
}

# 1. Stopped, then killed while the start waits.
start_running stopped
stopped=$running
kill -STOP "$stopped"
"$ZENTHARI_BIN" "$work/x.ved" 2>"$work/x.ved.err" &
second=$!
started+=("$second")
# The start has connected and waits for an answer that does not come.
sleep 1
kill -0 "$second" 2>/dev/null || fail "the start did not wait for the stopped copy: $(cat "$work/x.ved.err")"
kill -KILL "$stopped"
wait "$stopped" 2>/dev/null || true
takes_over "$second" "$work/x.ved" "$x_sign"

# A later start hands its reading to the copy that took over.
hand_over "$work/z.ved"
wait_for_results "$second" "$work/x.ved.err" 2
[ "$(last_result "$work/x.ved.err")" = "$z_sign" ] || fail "the later reading is not shown"
kill -KILL "$second"
wait "$second" 2>/dev/null || true

# 2. Ending: the window closed and the socket gone, the process lingering with the lock.
start_running ending ZENTHARI_TEST_LINGER_MS=3000
ending=$running
kill -USR1 "$ending"
for _ in $(seq 300); do
    grep -q '^zenthari ending$' "$work/ending.err" && break
    sleep 0.1
done
grep -q '^zenthari ending$' "$work/ending.err" || fail "the running copy did not end its window"
[ -e "$socket" ] && fail "the ending copy kept its socket"
kill -0 "$ending" 2>/dev/null || fail "the ending copy did not linger"
"$ZENTHARI_BIN" "$work/y.ved" 2>"$work/y.ved.err" &
third=$!
started+=("$third")
wait "$ending" 2>/dev/null || true
takes_over "$third" "$work/y.ved" "$y_sign"
echo "PASS: a start whose running copy was killed or was ending became the running copy and showed its reading"

#!/usr/bin/env bash
# The start's own reading comes first: a reading handed over while the start's update question is
# still open waits behind it, so the screen ends on the reading that came last.
source "$(dirname "$0")/shell_common.sh"
source "$(dirname "$0")/reading_common.sh"

write_reading "$work/x.ved" March 15 10 30
write_reading "$work/y.ved" July 4 18 0
y_sign=$(sign_of 7 4 18 0)

# The reminder is due: the store holds a day years ago, scrambled (see
# test_shell_reminder_at_start.sh for how the fixture is made).
name=$(basename "$ZENTHARI_BIN")
ini=$XDG_CONFIG_HOME/$name/$name.ini
mkdir -p "$(dirname "$ini")"
old_day=$(printf '%s' "2020-01-01" | tr '0-9-' '>-G;')
printf '[Settings]\nR%%U0192%%U20ACo%%U201Aw%%7D%%7C=%s\n' "$old_day" >"$ini"

# The question stays open for a while, as it does until a person answers it.
ZENTHARI_TEST_HOLD_QUESTIONS_MS=4000 "$ZENTHARI_BIN" "$work/x.ved" 2>"$work/first.err" &
first=$!
started+=("$first")
for _ in $(seq 300); do
    grep -q '^zenthari question: There maybe an update' "$work/first.err" && break
    kill -0 "$first" 2>/dev/null || fail "the start ended"
    sleep 0.1
done
grep -q '^zenthari question:' "$work/first.err" || fail "the update question did not come"

hand_over "$work/y.ved"
# Taken while the question is still open.
[ "$(results "$work/first.err")" -eq 0 ] || fail "a reading was opened while the question was open"

wait_for_results "$first" "$work/first.err" 2
[ "$(grep '^zenthari reading: ' "$work/first.err" | sed 's/^zenthari reading: //' | tr '\n' ' ')" = \
    "$work/x.ved $work/y.ved " ] ||
    fail "the readings were opened in the wrong order: $(grep '^zenthari reading: ' "$work/first.err")"
[ "$(last_result "$work/first.err")" = "$y_sign" ] || fail "the screen does not end on y.ved's sign"
echo "PASS: the start's own reading first, then the one handed over during its question"

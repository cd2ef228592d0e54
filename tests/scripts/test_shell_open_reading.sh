#!/usr/bin/env bash
# `zenthari FILE` in real copies of the program: the first copy opens the reading and shows its
# sign; later starts with a file (absolute, relative, a file:// address, a bad file) hand it to
# the running copy, which opens it, and end without a word; a later plain start is still refused
# with "Application is already running".
source "$(dirname "$0")/shell_common.sh"
source "$(dirname "$0")/reading_common.sh"

mkdir -p "$work/readings"
write_reading "$work/x.ved" March 15 10 30
write_reading "$work/y.ved" July 4 18 0
write_reading "$work/readings/z.ved" December 1 4 45
write_reading "$work/readings/with space.ved" October 20 2 15
# A name that is not UTF-8: the Latin-1 "é" is the single byte E9.
latin1_name="$work/readings/new"$'\xe9'".ved"
write_reading "$latin1_name" July 4 18 0
printf 'not a reading\n' >"$work/notes.txt"
x_sign=$(sign_of 3 15 10 30)
y_sign=$(sign_of 7 4 18 0)
z_sign=$(sign_of 12 1 4 45)
space_sign=$(sign_of 10 20 2 15)
[ -n "$x_sign" ] && [ "$x_sign" != "$y_sign" ] && [ "$y_sign" != "$z_sign" ] &&
    [ "$z_sign" != "$space_sign" ] || fail "the fixtures should give four different signs"

"$ZENTHARI_BIN" "$work/x.ved" 2>"$work/first.err" &
first=$!
started+=("$first")
wait_for_lock_of "$first"
wait_for_results "$first" "$work/first.err" 1
[ "$(last_reading "$work/first.err")" = "$work/x.ved" ] || fail "the first copy opened another file"
[ "$(last_result "$work/first.err")" = "$x_sign" ] ||
    fail "the first copy shows $(last_result "$work/first.err"), not $x_sign"

# hand_over EXPECTED_COUNT ARGUMENT...: a second start that must end at once, quietly.
hand_over() {
    local count=$1
    shift
    set +e
    timeout 60 "$ZENTHARI_BIN" "$@" 2>"$work/second.err"
    local status=$?
    set -e
    [ "$status" -eq 0 ] || fail "the start with $* ended with status $status"
    if grep -q '^zenthari message:' "$work/second.err"; then
        fail "the start with $* showed a message: $(cat "$work/second.err")"
    fi
    wait_for_results "$first" "$work/first.err" "$count"
}

hand_over 2 "$work/y.ved"
[ "$(last_reading "$work/first.err")" = "$work/y.ved" ] || fail "y.ved was not handed over"
[ "$(last_result "$work/first.err")" = "$y_sign" ] || fail "the running copy does not show y's sign"

# A relative name is the sender's: the running copy gets the absolute path.
(cd "$work/readings" && hand_over 3 z.ved)
[ "$(last_reading "$work/first.err")" = "$work/readings/z.ved" ] ||
    fail "the relative name arrived as $(last_reading "$work/first.err")"
[ "$(last_result "$work/first.err")" = "$z_sign" ] || fail "z.ved was not shown"

# What a desktop may pass: a file:// address with an encoded blank.
hand_over 4 "file://$work/readings/with%20space.ved"
[ "$(last_reading "$work/first.err")" = "$work/readings/with space.ved" ] ||
    fail "the address arrived as $(last_reading "$work/first.err")"
[ "$(last_result "$work/first.err")" = "$space_sign" ] || fail "the address's reading was not shown"

# Names that are not UTF-8 reach the running copy byte for byte, given as they are and as an
# address; a file whose name is the UTF-8 "é" is not it.
hand_over 5 "$latin1_name"
[ "$(last_result "$work/first.err")" = "$y_sign" ] || fail "the Latin-1 name's reading was not shown"
hand_over 6 "file://$work/readings/new%E9.ved"
[ "$(last_result "$work/first.err")" = "$y_sign" ] ||
    fail "the Latin-1 name's address did not show its reading"
set +e
timeout 60 "$ZENTHARI_BIN" "$work/readings/newé.ved" 2>"$work/utf8.err"
status=$?
set -e
[ "$status" -eq 2 ] && grep -q "there is no such file" "$work/utf8.err" ||
    fail "the UTF-8 name found the Latin-1 file (status $status: $(cat "$work/utf8.err"))"

# A file that is not a reading gets the open dialog's message, in the running copy.
hand_over 7 "$work/notes.txt"
grep -q '^zenthari message: Please Check The File.$' "$work/first.err" ||
    fail "the running copy did not refuse notes.txt"
[ "$(last_result "$work/first.err")" = none ] || fail "a result is shown for notes.txt"

# A plain start is refused as before, and the running copy hears nothing of it.
set +e
timeout 60 "$ZENTHARI_BIN" 2>"$work/plain.err"
status=$?
set -e
[ "$status" -eq 0 ] || fail "the plain second start ended with status $status"
count=$(grep -c '^zenthari message: Application is already running$' "$work/plain.err" || true)
[ "$count" -eq 1 ] || fail "the plain second start showed the message $count times"
sleep 0.5
[ "$(results "$work/first.err")" -eq 7 ] || fail "the plain start changed the running copy"
kill -0 "$first" 2>/dev/null || fail "the first copy is gone"
[ "$(head -n 1 "$lock")" = "$first" ] || fail "the lock no longer names the first copy"
echo "PASS: the first copy opened its file and took every later one; a plain start was refused"

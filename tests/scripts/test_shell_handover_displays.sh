#!/usr/bin/env bash
# One running copy per display session: with a copy running on one X display, a start with a file
# on another display (another login of the same user, a remote desktop) runs a copy of its own
# there and shows the reading there, instead of handing it to a window that person cannot see.
# On the first display, a start with a file still hands it over, and a plain start still says
# "Application is already running".
source "$(dirname "$0")/shell_common.sh"
source "$(dirname "$0")/reading_common.sh"

write_reading "$work/x.ved" March 15 10 30
write_reading "$work/y.ved" July 4 18 0
x_sign=$(sign_of 3 15 10 30)
y_sign=$(sign_of 7 4 18 0)

start_x_display
first_display=$x_display
start_x_display
second_display=$x_display
export QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled: QT_NO_XDG_DESKTOP_PORTAL=1
name=$(basename "$ZENTHARI_BIN")

lock=$XDG_RUNTIME_DIR/$name@x11$first_display.lock
DISPLAY=$first_display "$ZENTHARI_BIN" 2>"$work/first.err" &
first=$!
started+=("$first")
wait_for_lock_of "$first"
for _ in $(seq 300); do
    [ -S "$XDG_RUNTIME_DIR/$name@x11$first_display.socket" ] && break
    sleep 0.1
done

# On the second display: a copy of its own, with the reading on its screen.
lock=$XDG_RUNTIME_DIR/$name@x11$second_display.lock
DISPLAY=$second_display "$ZENTHARI_BIN" "$work/x.ved" 2>"$work/second.err" &
second=$!
started+=("$second")
wait_for_lock_of "$second"
wait_for_results "$second" "$work/second.err" 1
[ "$(last_result "$work/second.err")" = "$x_sign" ] || fail "the second display does not show x.ved"
DISPLAY=$second_display xwininfo -root -tree | grep -q '"Zenthari' ||
    fail "no window of the program on the second display"
[ "$(results "$work/first.err")" -eq 0 ] || fail "the reading went to the first display"

# On the first display, as before: handed over, and a plain start is told. The start that hands
# its reading over never connects to the X server (a burst of them would use up its clients).
set +e
if command -v strace >/dev/null 2>&1 && strace -qq -o /dev/null true 2>/dev/null; then
    # (LeakSanitizer cannot work under a tracer; the sanitizer build looks for leaks elsewhere.)
    DISPLAY=$first_display ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" timeout 60 \
        strace -f -qq -e trace=connect -o "$work/connects" "$ZENTHARI_BIN" "$work/y.ved" \
        2>"$work/third.err"
else
    DISPLAY=$first_display timeout 60 "$ZENTHARI_BIN" "$work/y.ved" 2>"$work/third.err"
fi
status=$?
set -e
[ "$status" -eq 0 ] || fail "the hand-over on the first display ended with status $status"
if [ -e "$work/connects" ]; then
    grep -q "$name@x11$first_display.socket" "$work/connects" ||
        fail "the hand-over was not seen connecting: $(cat "$work/connects")"
    grep -q 'X11-unix' "$work/connects" && fail "the hand-over connected to the X server"
fi
wait_for_results "$first" "$work/first.err" 1
[ "$(last_result "$work/first.err")" = "$y_sign" ] || fail "the first display does not show y.ved"
set +e
DISPLAY=$first_display timeout 60 "$ZENTHARI_BIN" 2>"$work/plain.err"
status=$?
set -e
[ "$status" -eq 0 ] || fail "the plain start ended with status $status"
[ "$(grep -c '^zenthari message: Application is already running$' "$work/plain.err")" -eq 1 ] ||
    fail "the plain start on the first display did not say so: $(cat "$work/plain.err")"
[ "$(results "$work/second.err")" -eq 1 ] || fail "the second display's copy took more readings"
echo "PASS: a copy per display; within one, the hand-over and the message as before"

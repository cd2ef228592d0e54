#!/usr/bin/env bash
# A link whose handler fails says so: on a desktop whose xdg-open finds no way to open an address
# (status 3, "no method available"), Help > Online Help, chosen with the keyboard in the real
# program on an X display, shows the message with the address to copy, instead of nothing.
source "$(dirname "$0")/shell_common.sh"
command -v xdotool >/dev/null 2>&1 ||
    fail "xdotool is missing (scripts/debian-packages.txt lists its package)"
: "${ZENTHARI_PRODUCT_SITE_BASE:?the product site base the program was built with}"

start_x_display wm
export DISPLAY=$x_display QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled: \
    QT_NO_XDG_DESKTOP_PORTAL=1
lock=$XDG_RUNTIME_DIR/$(basename "$ZENTHARI_BIN")@x11$x_display.lock

mkdir -p "$work/bin"
cat >"$work/bin/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$1" >>'$work/opened'
echo "xdg-open: no method available for opening '\$1'" >&2
exit 3
SCRIPT
chmod +x "$work/bin/xdg-open"

PATH="$work/bin:$PATH" "$ZENTHARI_BIN" 2>"$work/run.err" &
pid=$!
started+=("$pid")
wait_for_lock_of "$pid"
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Zenthari' | head -n 1)
[ -n "$window" ] || fail "the main window did not appear"
xdotool windowactivate --sync "$window"
xdotool key --clearmodifiers alt+h
sleep 0.5
xdotool key --clearmodifiers o

address="$ZENTHARI_PRODUCT_SITE_BASE/zenthari/ssd.php?page=help-web-page"
for _ in $(seq 300); do
    grep -q '^zenthari message: No web browser could be started' "$work/run.err" && break
    kill -0 "$pid" 2>/dev/null || fail "the program ended"
    sleep 0.1
done
grep -q '^zenthari message: No web browser could be started' "$work/run.err" ||
    fail "the failing handler was not reported: $(cat "$work/run.err")"
grep -qxF "$address" "$work/run.err" || fail "the message does not end with the address"
[ "$(cat "$work/opened")" = "$address" ] || fail "xdg-open was given $(cat "$work/opened")"
kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "PASS: Help > Online Help with a failing xdg-open said so, with the address"

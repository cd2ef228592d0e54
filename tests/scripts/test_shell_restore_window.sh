#!/usr/bin/env bash
# Un-maximizing the main window gives a window that can be moved: on a private X display with a
# window manager, the main window shown as at start and then restored lies within the screen's
# available area with its title bar on the screen, at the screen sizes people meet (a small
# screen, and a high-density one at twice the pixels).
set -euo pipefail
bin_dir="${ZENTHARI_BINARY_DIR:-$(cd "$(dirname "$0")/../../build/default" && pwd)}"
probe=$bin_dir/tests/restore_window_probe

for tool in Xvfb openbox xprop; do
    command -v "$tool" >/dev/null 2>&1 ||
        { echo "FAIL: $tool is missing (scripts/debian-packages.txt lists its package)" >&2; exit 1; }
done
[ -x "$probe" ] || { echo "FAIL: $probe has not been built" >&2; exit 1; }

work=$(mktemp -d)
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache \
    XDG_RUNTIME_DIR=$work/run LANG=C.UTF-8 QT_QPA_PLATFORM=xcb
unset LC_ALL LANGUAGE QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME QT_SCREEN_SCALE_FACTORS
# No session bus: the program needs none to show its window. With no bus, Qt 6.8's question to
# the desktop portal at start is never answered and the object waiting for the answer is never
# freed, which the sanitizer build reports at exit; this test has no use for the portal.
export DBUS_SESSION_BUS_ADDRESS=disabled: QT_NO_XDG_DESKTOP_PORTAL=1
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

pids=()
stop_display() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    pids=()
}
cleanup() {
    stop_display
    rm -rf "$work"
}
trap cleanup EXIT

show_logs() {
    for log in "$work"/*.log; do
        [ -s "$log" ] && { echo "--- ${log##*/}" >&2; tail -n 20 "$log" >&2; }
    done
}

# Starts Xvfb at SIZE (it picks a free display itself) with openbox on it.
start_display() {
    local size=$1
    rm -f "$work/display"
    mkfifo "$work/display"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -dpi 96 -nolisten tcp -noreset 3>"$work/display" \
        >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    local number
    read -r -t 30 number <"$work/display" ||
        { echo "FAIL: Xvfb did not start at $size" >&2; show_logs; exit 1; }
    export DISPLAY=:$number
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    echo "FAIL: openbox did not start at $size" >&2
    show_logs
    exit 1
}

for entry in "1024x768 1" "2560x1600 2"; do
    size=${entry% *}
    scale=${entry#* }
    start_display "$size"
    set +e
    QT_SCALE_FACTOR=$scale timeout 60 "$probe" >"$work/probe.out" 2>"$work/probe.log"
    status=$?
    set -e
    sed "s/^/  $size at scale $scale: /" "$work/probe.out"
    if [ "$status" -ne 0 ]; then
        echo "FAIL: at $size (scale $scale) the restored main window does not fit the screen" \
            "(status $status)" >&2
        show_logs
        exit 1
    fi
    stop_display
done
echo "PASS: restored, the main window lies on the screen with its title bar"

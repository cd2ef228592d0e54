# Shared by the screen reader tests: a private home, a private X display with a window manager
# (focus and activation behave as on a desktop only with one), and every process started here
# ended when the script ends. Sets $work (a folder removed at the end) and $DISPLAY.
set -euo pipefail
: "${ZENTHARI_BIN:?path of the zenthari executable}"
: "${ZENTHARI_CLI:?path of the zenthari-cli executable}"
# Debian's own Python, which has the AT-SPI bindings (python3-pyatspi), whatever else is on PATH.
python=/usr/bin/python3

for tool in Xvfb openbox xprop dbus-run-session "$python"; do
    command -v "$tool" >/dev/null 2>&1 ||
        { echo "FAIL: $tool is missing (scripts/debian-packages.txt lists its package)" >&2; exit 1; }
done
"$python" -c 'import pyatspi' 2>/dev/null ||
    { echo "FAIL: the AT-SPI bindings are missing (package python3-pyatspi)" >&2; exit 1; }

work=$(mktemp -d)
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache \
    XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run LANG=C.UTF-8
unset LC_ALL LANGUAGE QT_SCALE_FACTOR QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

show_logs() {
    for log in "$work"/*.log; do
        [ -s "$log" ] && { echo "--- ${log##*/}" >&2; tail -n 40 "$log" >&2; }
    done
}

# The X server picks a free display itself and names it through a pipe.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -dpi 96 -nolisten tcp -noreset 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 30 number <"$work/display" ||
    { echo "FAIL: Xvfb did not start" >&2; show_logs; exit 1; }
export DISPLAY=:$number

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
    { echo "FAIL: openbox did not start" >&2; show_logs; exit 1; }

# Runs a Python program of tests/tools on a private session bus, which starts the accessibility
# bus and its registry when they are first asked for. Everything it starts writes to a file, not
# to this script's output, so that nothing left running holds the test's output open. Prints
# what the program printed, without the bus's own chatter; returns the program's status.
run_on_private_bus() {
    local seconds=$1
    shift
    local status=0
    PYTHONDONTWRITEBYTECODE=1 PYTHONUNBUFFERED=1 timeout "$seconds" \
        dbus-run-session -- "$python" "$@" >"$work/session.log" 2>&1 </dev/null ||
        status=$?
    grep -v -e 'Failed to set fd limit' -e 'Activating service' -e 'Successfully activated' \
        -e 'SpiRegistry daemon is running' -e 'qt.accessibility.atspi:' \
        -e 'QSpiApplication::keyEventError' "$work/session.log" || true
    return "$status"
}

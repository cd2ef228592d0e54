# Shared by the start-up script tests: a private home, config and runtime folder, the test build
# of the program (ZENTHARI_UNDER_TEST: message boxes answered automatically, each message printed
# to standard error instead of shown) as ZENTHARI_BIN, and every process started here killed when
# the script ends.
set -euo pipefail
: "${ZENTHARI_UNDER_TEST:?path of the test build of zenthari (tests/tools/zenthari_under_test.cpp)}"
ZENTHARI_BIN=$ZENTHARI_UNDER_TEST
export QT_QPA_PLATFORM=offscreen

work=$(mktemp -d)
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# One copy per display session: the lock and the socket carry the session's name.
lock=$XDG_RUNTIME_DIR/$(basename "$ZENTHARI_BIN")@offscreen.lock

started=()
cleanup() {
    # Last started first: a program goes before the X server it shows on. An X server gone first
    # would have the program end on its own, and killed in the middle of that end, the sanitizer
    # build's leak check would report the threads it could no longer stop.
    local i
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do
        kill -9 "${started[i]}" 2>/dev/null || true
        wait "${started[i]}" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    for f in "$work"/*.err; do
        [ -e "$f" ] && { echo "--- $f" >&2; cat "$f" >&2; }
    done
    exit 1
}

# Waits until the lock file names the given process (up to 30 s).
wait_for_lock_of() {
    local pid=$1
    for _ in $(seq 300); do
        if [ -s "$lock" ] && [ "$(head -n 1 "$lock")" = "$pid" ]; then
            return 0
        fi
        kill -0 "$pid" 2>/dev/null || fail "process $pid ended before it took the lock"
        sleep 0.1
    done
    fail "process $pid did not take the lock $lock"
}

# Starts a private X server (Xvfb), which picks a free display itself, and sets x_display to its
# name (":N"). With "wm", a window manager (openbox) runs on it too. The program runs there with
# QT_QPA_PLATFORM=xcb; it needs no session bus (and is given none, nor the desktop portal, whose
# question Qt 6.8 would leave unanswered).
start_x_display() {
    local number fifo
    for tool in Xvfb openbox xprop; do
        command -v "$tool" >/dev/null 2>&1 ||
            fail "$tool is missing (scripts/debian-packages.txt lists its package)"
    done
    fifo=$(mktemp -u "$work/display.XXXXXX")
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" \
        >"$fifo.log" 2>&1 &
    started+=("$!")
    read -r -t 30 number <"$fifo" || fail "Xvfb did not start: $(cat "$fifo.log")"
    x_display=:$number
    if [ "${1:-}" = wm ]; then
        DISPLAY=$x_display openbox --sm-disable >"$fifo.openbox.log" 2>&1 &
        started+=("$!")
        for _ in $(seq 100); do
            DISPLAY=$x_display xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null |
                grep -q 'window id' && return 0
            sleep 0.1
        done
        fail "openbox did not start"
    fi
}

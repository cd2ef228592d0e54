#!/usr/bin/env bash
# Without a display, or with one that cannot be reached, the program says what is missing and
# ends with status 1; it must not crash, dump core or hang. Each platform Qt tried is named with
# what it lacked: an X server, a Wayland compositor, a platform plugin.
set -euo pipefail
: "${ZENTHARI_BIN:?path of the zenthari executable}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

check() {
    local what=$1 expected=$2
    shift 2
    set +e
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work" XDG_RUNTIME_DIR="$work" \
        "$@" timeout 60 "$ZENTHARI_BIN" >"$work/out" 2>"$work/err"
    local status=$?
    set -e
    cat "$work/err"
    [ "$status" -eq 1 ] || { echo "FAIL ($what): status $status, expected 1" >&2; exit 1; }
    grep -q "$expected" "$work/err" || { echo "FAIL ($what): no clear message" >&2; exit 1; }
    ! compgen -G "$work/*.lock" >/dev/null || { echo "FAIL ($what): left a lock behind" >&2; exit 1; }
}

check "no display at all" 'needs a display'
check "a display nobody serves" 'No X server answers at DISPLAY (now ":9876")' DISPLAY=:9876
check "Wayland without a compositor" \
    'No Wayland compositor answers at WAYLAND_DISPLAY (now "nowhere").*QT_QPA_PLATFORM=xcb' \
    QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nowhere
check "a platform Qt does not have" 'Qt has no platform plugin "nosuch"' QT_QPA_PLATFORM=nosuch
check "Wayland, then X11" 'No X server answers at DISPLAY' QT_QPA_PLATFORM="wayland;xcb" \
    DISPLAY=:9876
grep -q 'No Wayland compositor answers' "$work/err" || { echo "FAIL: Wayland not named" >&2; exit 1; }
# A start with a reading takes the lock before it opens the display; failing there, it lets go.
: >"$work/x.ved"
set +e
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work" XDG_RUNTIME_DIR="$work" DISPLAY=:9876 \
    timeout 60 "$ZENTHARI_BIN" "$work/x.ved" >"$work/out" 2>"$work/err"
status=$?
set -e
[ "$status" -eq 1 ] && grep -q 'No X server answers at DISPLAY' "$work/err" ||
    { echo "FAIL (with a reading): status $status, $(cat "$work/err")" >&2; exit 1; }
! compgen -G "$work/*.lock" >/dev/null || { echo "FAIL (with a reading): left a lock behind" >&2; exit 1; }
echo "PASS: clear messages without a display"

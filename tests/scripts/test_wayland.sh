#!/usr/bin/env bash
# The program at home on Wayland, end to end: under a headless sway (a compositor with the
# activation protocol) and a private session bus, tests/tools/wayland_session.py starts the
# program on Qt's Wayland plugin and drives it over the accessibility bus: the main window shows
# with the program's application id, a calculation shows its sign, a later start's hand-over
# opens its file and, with the activation token the desktop gave that start (sway starts it, as a
# desktop does when a file is opened), brings the running copy to the front from behind another
# program; a hand-over without a token has the running copy ask for attention.
# sway does not run as root: started as root, the test runs itself as the user nobody.
set -euo pipefail
: "${ZENTHARI_BIN:?path of the zenthari executable}"
: "${ZENTHARI_CLI:?path of the zenthari-cli executable}"
: "${ZENTHARI_FOCUS_TAKER:?path of the focus_taker test program}"
: "${ZENTHARI_BINARY_DIR:?the build folder}"
here=$(cd "$(dirname "$0")" && pwd)
# Debian's own Python, which has the AT-SPI bindings (python3-pyatspi), whatever else is on PATH.
python=/usr/bin/python3

for tool in sway swaymsg dbus-run-session setpriv "$python"; do
    command -v "$tool" >/dev/null 2>&1 ||
        { echo "FAIL: $tool is missing (scripts/debian-packages.txt lists its package)" >&2; exit 1; }
done
"$python" -c 'import pyatspi' 2>/dev/null ||
    { echo "FAIL: the AT-SPI bindings are missing (package python3-pyatspi)" >&2; exit 1; }
compgen -G '/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so' >/dev/null ||
    { echo "FAIL: Qt's Wayland plugin is missing (package qt6-wayland)" >&2; exit 1; }
desktop_entry=$(compgen -G "$ZENTHARI_BINARY_DIR/packaging/*.Zenthari.desktop" | head -n 1) ||
    { echo "FAIL: no desktop entry in $ZENTHARI_BINARY_DIR/packaging" >&2; exit 1; }
app_id=$(basename "$desktop_entry" .desktop)

if [ "$(id -u)" -eq 0 ]; then
    # The user nobody may not read the source and build folders (a checkout in a private folder
    # of root's): the test runs from a copy of what it needs in a folder nobody may read, the
    # script, its tools, the programs and the desktop entry. What the sanitizers report goes
    # where the suite looks for it, through a folder that nobody may write to.
    stage=$(mktemp -d)
    trap 'rm -rf "$stage"' EXIT
    mkdir -p "$stage/scripts" "$stage/tools" "$stage/bin" "$stage/packaging" "$stage/reports"
    cp "$0" "$stage/scripts/test_wayland.sh"
    cp "$here"/../tools/wayland_session.py "$here"/../tools/wayland_activation_token.py \
        "$here"/../tools/screen_reader.py \
        "$stage/tools/"
    cp "$ZENTHARI_BIN" "$ZENTHARI_CLI" "$ZENTHARI_FOCUS_TAKER" "$stage/bin/"
    cp "$desktop_entry" "$stage/packaging/"
    # The fonts the tests see, and the leaks the sanitizer build leaves to third parties, as
    # the suite sets them, from copies nobody may read.
    if [ -f "${FONTCONFIG_FILE-}" ]; then
        sed "s|<cachedir>[^<]*</cachedir>|<cachedir>$stage/fontconfig-cache</cachedir>|" \
            "$FONTCONFIG_FILE" >"$stage/fonts.conf"
        export FONTCONFIG_FILE=$stage/fonts.conf
    fi
    suppressions=
    IFS=: read -ra lsan_options <<<"${LSAN_OPTIONS-}"
    for option in "${lsan_options[@]}"; do
        [[ $option == suppressions=* ]] && suppressions=${option#suppressions=}
    done
    if [ -n "$suppressions" ] && [ -f "$suppressions" ]; then
        cp "$suppressions" "$stage/lsan-suppressions.txt"
        export LSAN_OPTIONS=${LSAN_OPTIONS//"suppressions=$suppressions"/"suppressions=$stage/lsan-suppressions.txt"}
    fi
    mkdir -p "$stage/fontconfig-cache"
    chmod -R a+rX "$stage"
    chmod 777 "$stage/reports" "$stage/fontconfig-cache"
    reports=$(sed -n 's|.*log_path=\([^:]*\)/[^/:]*.*|\1|p' <<<"${ASAN_OPTIONS-}")
    relay=$stage/reports
    # Nor may nobody stay in a folder it cannot read.
    cd "$stage"
    status=0
    asan=${ASAN_OPTIONS-}
    ubsan=${UBSAN_OPTIONS-}
    ASAN_OPTIONS=${asan//"log_path=$reports/"/"log_path=$relay/"} \
        UBSAN_OPTIONS=${ubsan//"log_path=$reports/"/"log_path=$relay/"} \
        ZENTHARI_BIN=$stage/bin/$(basename "$ZENTHARI_BIN") \
        ZENTHARI_CLI=$stage/bin/$(basename "$ZENTHARI_CLI") \
        ZENTHARI_FOCUS_TAKER=$stage/bin/$(basename "$ZENTHARI_FOCUS_TAKER") \
        ZENTHARI_BINARY_DIR=$stage \
        setpriv --reuid=nobody --regid=nogroup --clear-groups \
        bash "$stage/scripts/test_wayland.sh" "$@" || status=$?
    if [ -n "$reports" ] && compgen -G "$relay/*" >/dev/null; then
        cp "$relay"/* "$reports"/
    fi
    exit "$status"
fi

# Mesa's EGL driver, which Qt's Wayland plugin loads when the window first shows, keeps a small
# allocation of its own and is unloaded at exit, so that LeakSanitizer's quick unwinder sees only an
# unknown caller. Unwound in full, the report names libEGL_mesa, which lsan-suppressions.txt lists.
if [ -n "${ASAN_OPTIONS-}" ]; then
    export ASAN_OPTIONS=$ASAN_OPTIONS:fast_unwind_on_malloc=0
fi

work=$(mktemp -d)
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache \
    XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run LANG=C.UTF-8
unset LC_ALL LANGUAGE QT_SCALE_FACTOR QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME DISPLAY \
    WAYLAND_DISPLAY SWAYSOCK XDG_ACTIVATION_TOKEN DESKTOP_STARTUP_ID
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

# An activation request brings the window to the front (sway's default only marks it urgent).
cat >"$work/sway.config" <<'CONFIG'
focus_on_window_activation focus
output HEADLESS-1 resolution 1600x1000
CONFIG
WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway --config "$work/sway.config" >"$work/sway.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    socket=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -type s -name 'wayland-*' | head -n 1)
    ipc=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -type s -name 'sway-ipc.*' | head -n 1)
    [ -n "$socket" ] && [ -n "$ipc" ] && break
    sleep 0.1
done
if [ -z "$socket" ] || [ -z "$ipc" ]; then
    echo "FAIL: sway did not start" >&2
    show_logs
    exit 1
fi
export WAYLAND_DISPLAY=${socket##*/} SWAYSOCK=$ipc

# The program's readings and the session's own chatter go to files; the driver's words here.
status=0
PYTHONDONTWRITEBYTECODE=1 PYTHONUNBUFFERED=1 timeout 240 dbus-run-session -- "$python" \
    "$here/../tools/wayland_session.py" "$ZENTHARI_BIN" "$ZENTHARI_CLI" "$ZENTHARI_FOCUS_TAKER" \
    "$app_id" "$work" >"$work/session.log" 2>&1 </dev/null || status=$?
grep -v -e 'Failed to set fd limit' -e 'Activating service' -e 'Successfully activated' \
    -e 'SpiRegistry daemon is running' -e 'qt.accessibility.atspi:' "$work/session.log" || true
if [ "$status" -ne 0 ]; then
    show_logs
    echo "FAIL: the program did not hold on Wayland" >&2
    exit 1
fi
echo "PASS: on Wayland the window showed, a calculation showed its sign, hand-overs opened their" \
    "files, the running copy came to the front with the token and asked for attention without"

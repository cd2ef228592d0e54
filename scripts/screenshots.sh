#!/usr/bin/env bash
# Takes the pictures of the main window and every screen at three screen sizes, each on a private
# Xvfb display with the openbox window manager (without a window manager, maximizing and focus
# behave unlike on any desktop), in the light colours into OUTPUT_DIR/WIDTHxHEIGHT/ and in the
# dark ones into OUTPUT_DIR/dark/WIDTHxHEIGHT/.
# Usage: scripts/screenshots.sh BUILD_DIR OUTPUT_DIR [NAME...]   (make screenshots: build/default
# and docs/screenshots)
# The pictures already there are replaced only once every size has been taken. With NAMEs (such
# as "manual"), only those pictures are taken and replaced; the others stay as they are.
set -euo pipefail
build=$(cd "${1:?build directory}" && pwd)
out=${2:?output directory}
shift 2
only=("$@")
tour=$build/tools/screenshot_tour

[ -x "$tour" ] || { echo "screenshots: $tour is missing; build first (make build)" >&2; exit 1; }
for tool in Xvfb openbox xprop xdpyinfo identify pngquant; do
    command -v "$tool" >/dev/null ||
        { echo "screenshots: $tool is missing (make deps installs it)" >&2; exit 1; }
done

# Screen size in pixels and Qt's scale factor: an everyday monitor, a small one, and a
# high-density one at twice the pixels.
# SHOT_SIZES="1366x768:1 800x600:1" takes other sizes instead (each WIDTHxHEIGHT:SCALE).
sizes=("1600x1000 1" "1024x768 1" "2560x1600 2")
if [ -n "${SHOT_SIZES:-}" ]; then
    sizes=()
    for entry in $SHOT_SIZES; do sizes+=("${entry%%:*} ${entry##*:}"); done
fi

work=$(mktemp -d /tmp/zenthari-shots.XXXXXX)
xvfb_pid=
wm_pid=
stop() {
    for pid in "$wm_pid" "$xvfb_pid"; do
        [ -n "$pid" ] || continue
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    wm_pid=
    xvfb_pid=
}
cleanup() {
    stop
    rm -rf "$work"
}
trap cleanup EXIT

# Says what failed, with the logs of the last try (each failed try was reported as it ended).
fail() {
    echo "screenshots: $*" >&2
    for log in "$work"/*-xvfb.log "$work"/*-openbox.log "$work"/*-tour.log; do
        [ -s "$log" ] && { echo "--- ${log##*/}" >&2; tail -n 20 "$log" >&2; }
    done
    exit 1
}

# A private home, settings and runtime folder: no update reminder, lock or saved settings of the
# user's own copy reaches the pictures, and the pictures' settings stay out of the user's.
home=$work/home
mkdir -p "$home/config" "$home/cache" "$home/run"
chmod 700 "$home/run"
run_private() {
    env -u QT_STYLE_OVERRIDE -u QT_QPA_PLATFORMTHEME -u QT_FONT_DPI -u QT_SCREEN_SCALE_FACTORS \
        -u QT_ENABLE_HIGHDPI_SCALING -u QT_SCALE_FACTOR_ROUNDING_POLICY -u LC_ALL -u LANGUAGE \
        HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" \
        XDG_RUNTIME_DIR="$home/run" LANG=C.UTF-8 "$@"
}

# Starts Xvfb at SIZE with openbox on it, and exports DISPLAY. Other programs on this machine
# start X servers and clients too, mostly on the low display numbers; ours takes a random high one
# (with a lock file, which -displayfd would skip) and is checked to be the server that answers
# there. Returns non-zero, with the reason in the log, when this try failed.
start_display() {
    local size=$1 log=$2
    export DISPLAY=":$((RANDOM % 800 + 100))"
    # -noreset: without it the server starts afresh when its last client leaves, and refuses
    # the next one meanwhile.
    Xvfb "$DISPLAY" -screen 0 "${size}x24" -dpi 96 -nolisten tcp -nocursor -noreset \
        2>"$log-xvfb.log" &
    xvfb_pid=$!
    local dimensions=
    for _ in $(seq 100); do
        if ! kill -0 "$xvfb_pid" 2>/dev/null; then
            echo "Xvfb could not start on $DISPLAY: $(tail -n 1 "$log-xvfb.log")" >>"$log-tries.log"
            return 1
        fi
        dimensions=$(xdpyinfo 2>/dev/null | awk '/dimensions:/ { print $2; exit }')
        [ -n "$dimensions" ] && break
        sleep 0.1
    done
    if [ "$dimensions" != "$size" ]; then
        echo "$DISPLAY is not ours (its screen: ${dimensions:-none})" >>"$log-tries.log"
        return 1
    fi

    run_private openbox --sm-disable >"$log-openbox.log" 2>&1 &
    wm_pid=$!
    # The window manager is ready once it has announced itself on the root window.
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        if ! kill -0 "$wm_pid" 2>/dev/null; then
            echo "openbox ended at start on $DISPLAY: $(tail -n 1 "$log-openbox.log")" \
                >>"$log-tries.log"
            return 1
        fi
        sleep 0.1
    done
    echo "openbox did not start within 10 s on $DISPLAY" >>"$log-tries.log"
    return 1
}

# Runs the tour at SIZE with Qt's SCALE factor in the SERIES' colours (light or dark). A display that went wrong under us (another
# program's window on it, a server that went away) makes a tour fail like a fault of ours would,
# so a failed try is reported and made again on a fresh display, three times at most: a fault of
# the program fails all three the same way.
shoot() {
    local series=$1 size=$2 scale=$3
    local log=$work/$series-$size
    local shots=$work/shots/$series/$size
    local options=()
    [ "$series" = dark ] && options=(--dark)
    [ ${#only[@]} -gt 0 ] && options+=(--only "$(IFS=,; echo "${only[*]}")")
    local try
    echo "Taking the $series pictures at $size, scale $scale ..." >&2
    for try in 1 2 3; do
        rm -rf "$shots"
        if ! start_display "$size" "$log"; then
            echo "screenshots: $(tail -n 1 "$log-tries.log")" >&2
        elif run_private QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" "$tour" "${options[@]}" \
            "$shots" 2>"$log-tour.log"; then
            # Whatever the tour noted besides the pictures it took.
            grep -v '^screenshot_tour: .*\.png (' "$log-tour.log" >&2 || true
            stop
            break
        else
            echo "the tour failed on $DISPLAY: $(tail -n 1 "$log-tour.log")" >>"$log-tries.log"
            echo "screenshots: $(tail -n 1 "$log-tries.log")" >&2
        fi
        stop
        [ "$try" -lt 3 ] || fail "no try of 3 at $size ($series) succeeded"
    done

    local pictures=("$shots"/*.png)
    [ -e "${pictures[0]}" ] || fail "the tour took no picture at $size ($series)"
    for picture in "${pictures[@]}"; do
        local got
        got=$(identify -format '%wx%h' "$picture")
        [ "$got" = "$size" ] || fail "${picture##*/} at $size is $got pixels"
        # A palette of 256 colours keeps a picture at about a third of its size with no change
        # the eye can see; no time stamps or other text chunks, so that an unchanged screen gives
        # the same file.
        pngquant --force --strip --speed 1 --output "$picture" -- "$picture" ||
            fail "pngquant could not reduce ${picture##*/} at $size"
    done
}

# The light series where it always was, the dark one beside it.
series=(light dark)
folder() { if [ "$1" = light ]; then echo "$out/$2"; else echo "$out/$1/$2"; fi; }

start=$(date +%s)
for colours in "${series[@]}"; do
    for entry in "${sizes[@]}"; do
        # shellcheck disable=SC2086 # two words: the size and the scale
        shoot "$colours" $entry
    done
done

for colours in "${series[@]}"; do
    for entry in "${sizes[@]}"; do
        size=${entry%% *}
        target=$(folder "$colours" "$size")
        mkdir -p "$target"
        # All of them, or only those named.
        [ ${#only[@]} -gt 0 ] || rm -f "$target"/*.png
        cp "$work/shots/$colours/$size"/*.png "$target/"
    done
done
echo "Pictures of ${#sizes[@]} sizes in ${#series[@]} colour schemes in $out, in" \
    "$(($(date +%s) - start)) s." >&2

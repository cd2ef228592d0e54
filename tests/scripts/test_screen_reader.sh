#!/usr/bin/env bash
# A screen reader's way through the program, end to end over the accessibility bus: on a private
# X display with a window manager and a private session bus, tests/tools/screen_reader.py reads
# the welcome panel's captions, presses "Vedic Ascendant", types a reading with keys only,
# calculates it and reads the sign on the result screen, and hears the result announced; then F1
# opens the manual, whose headings read as headings.
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=desktop_session.sh
source "$here/desktop_session.sh"

if ! run_on_private_bus 180 "$here/../tools/screen_reader.py" "$ZENTHARI_BIN" "$ZENTHARI_CLI"
then
    echo "FAIL: the screen reader's way through the program did not hold" >&2
    exit 1
fi
echo "PASS: captions read, calculator opened by its caption, reading typed and calculated, sign" \
    "read and announced, the manual's headings read as headings"

#!/usr/bin/env bash
# What a blind person hears: Orca, Debian's screen reader, with no speech server and its debug log
# on, listens while tests/tools/orca_walk.py walks both calculators by keyboard alone on a
# private X display and session bus, and every stop must be heard with its caption, value and
# role, and each result announced; then the manual, opened by F1, whose headings must be heard as
# headings; last, a reading handed over by a second start while another window has the focus,
# whose result must be announced as the button's is.
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=desktop_session.sh
source "$here/desktop_session.sh"
command -v orca >/dev/null 2>&1 ||
    { echo "FAIL: orca is missing (scripts/debian-packages.txt lists its package)" >&2; exit 1; }

if ! run_on_private_bus 560 "$here/../tools/orca_walk.py" "$ZENTHARI_BIN" "$ZENTHARI_CLI" \
    "$work/orca"; then
    echo "FAIL: Orca did not hear every stop of the walk" >&2
    exit 1
fi
echo "PASS: Orca heard every stop of both calculators, their lists' entries and both results," \
    "the manual's headings as headings, and the result of a reading handed over"

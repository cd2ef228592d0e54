#!/usr/bin/env bash
# What the screens tell a screen reader, event by event (tests/tools/screen_reader_events.cpp):
# Qt hands accessibility events on only where a screen reader can listen, so the test program
# runs on a private X display with a window manager and a private session bus.
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=desktop_session.sh
source "$here/desktop_session.sh"
: "${ZENTHARI_SCREEN_READER_EVENTS:?path of the screen_reader_events test program}"

# Qt joins the accessibility bus only once it is there: the bus is asked for first, as a screen
# reader would.
status=0
timeout 240 dbus-run-session -- "$python" -c '
import os, sys
import pyatspi
pyatspi.Registry.getDesktop(0)
os.execvpe(sys.argv[1], sys.argv[1:], dict(os.environ, QT_QPA_PLATFORM="xcb",
                                            QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
' "$ZENTHARI_SCREEN_READER_EVENTS" >"$work/events.log" 2>&1 </dev/null || status=$?
grep -v -e 'Failed to set fd limit' -e 'Activating service' -e 'Successfully activated' \
    -e 'SpiRegistry daemon is running' -e 'qt.accessibility.atspi:' "$work/events.log" || true
if [ "$status" -ne 0 ]; then
    echo "FAIL: the screens did not tell a screen reader what they should (status $status)" >&2
    exit 1
fi
echo "PASS: focus, lists, announcements and Tab as a screen reader hears them"

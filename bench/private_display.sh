# Sourced by the bench scripts: an X display of their own, so that nothing else maps windows
# while they measure. start_private_display WORK starts Xvfb (its log and the pipe it names its
# display through go into the folder WORK) and sets xvfb_pid and display_number;
# stop_private_display ends it again.
start_private_display() {
    mkfifo "$1/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$1/display" 2>"$1/xvfb.log" &
    xvfb_pid=$!
    read -r display_number <"$1/display"
}

stop_private_display() {
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
}

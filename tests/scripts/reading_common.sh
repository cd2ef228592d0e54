# Shared by the tests that open saved readings in real copies of the program. Source it after
# shell_common.sh. The test build of the program reports each reading it opens on
# standard error: "zenthari reading: PATH", then "zenthari result: SIGN" (the lagna sign on the
# result screen, or "none" when no result screen is shown), after the messages it gave.
: "${ZENTHARI_CLI:?path of the zenthari-cli executable}"
socket=$XDG_RUNTIME_DIR/$(basename "$ZENTHARI_BIN")@offscreen.socket

# write_reading FILE MONTH DAY HOUR MINUTE: a saved reading of that birth, as the program saves it.
write_reading() {
    local format='{"Name":"Asha","Month":"%s","Day":"%s","Year":"1980","Hour":"%s","Minute":"%s",'
    format+='"Second":"0","LongitudeDegrees":"73","LongitudeMinutes":"51",'
    format+='"LongitudeSeconds":"20","LongitudeDirection":"East","LatitudeDegrees":"18",'
    format+='"LatitudeMinutes":"31","LatitudeSeconds":"12","LatitudeDirection":"North"}'
    # shellcheck disable=SC2059
    printf "$format" "$2" "$3" "$4" "$5" | "$ZENTHARI_CLI" reading write "$1" ||
        fail "could not write the reading $1"
}

# sign_of MONTH_NUMBER DAY HOUR MINUTE: the lagna sign the rules give for that birth, read from
# the JSON answer, which is what programs are to read.
sign_of() {
    "$ZENTHARI_CLI" lagna --month "$1" --day "$2" --hour "$3" --minute "$4" --json |
        sed -n 's/.*"VedicName":"\([^"]*\)".*/\1/p'
}

# results FILE: how many readings the copy writing FILE has reported.
results() {
    grep -c '^zenthari result: ' "$1" || true
}

# wait_for_results PID FILE N: waits until the copy PID has reported N readings (up to 30 s).
wait_for_results() {
    local pid=$1 file=$2 count=$3
    for _ in $(seq 300); do
        [ "$(results "$file")" -ge "$count" ] && return 0
        kill -0 "$pid" 2>/dev/null || fail "process $pid ended before it reported $count readings"
        sleep 0.1
    done
    fail "process $pid reported $(results "$file") readings, not $count"
}

# last_result FILE: the sign of the last reading reported.
last_result() {
    grep '^zenthari result: ' "$1" | tail -n 1 | sed 's/^zenthari result: //'
}

last_reading() {
    grep '^zenthari reading: ' "$1" | tail -n 1 | sed 's/^zenthari reading: //'
}

# start_running NAME [VAR=VALUE...]: a copy of the program, with those settings in its
# environment and its standard error in $work/NAME.err, once it holds the lock and listens on its
# socket; its process id in $running.
start_running() {
    local name=$1 before
    shift
    # A copy killed earlier leaves its socket behind: the new copy's socket is the one that
    # replaced it (another file), and only once it is there does the copy answer.
    before=$(stat -c %i "$socket" 2>/dev/null || true)
    env "$@" "$ZENTHARI_BIN" 2>"$work/$name.err" &
    running=$!
    started+=("$running")
    wait_for_lock_of "$running"
    for _ in $(seq 300); do
        [ -S "$socket" ] && [ "$(stat -c %i "$socket" 2>/dev/null)" != "$before" ] && return 0
        sleep 0.1
    done
    fail "the running copy $name made no socket"
}

# hand_over FILE [VAR=VALUE...]: a later start with FILE, which must hand it over and end with
# status 0; its standard error in $work/hand-over.err.
hand_over() {
    local file=$1 status=0
    shift
    env "$@" timeout 60 "$ZENTHARI_BIN" "$file" 2>"$work/hand-over.err" || status=$?
    [ "$status" -eq 0 ] ||
        fail "the hand-over of $file ended with status $status: $(cat "$work/hand-over.err")"
}

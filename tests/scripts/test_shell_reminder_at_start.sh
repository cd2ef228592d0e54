#!/usr/bin/env bash
# A real start with the reminder due: the question comes first (answered No by the test hook),
# the stored day moves to today, and the program goes on to its main window. A day stored under
# another language is read all the same; a settings folder that cannot be written asks nothing,
# start after start.
source "$(dirname "$0")/shell_common.sh"
export LC_ALL=C LANG=C

# scrambled TEXT: as the store keeps it, every character raised by 14 (the ini file may add
# quotes and double a leading "@" around it).
scrambled() {
    printf '%s' "$1" | tr ' ./0-9A-Za-n-' '.<=>-GO-ho-|;'
}

# store_day SCRAMBLED: the store, holding that day under the scrambled key "Duration".
store_day() {
    printf '[Settings]\nR%%U0192%%U20ACo%%U201Aw%%7D%%7C=%s\n' "$1" >"$ini"
}

# The store as a start on 1 January 2020 left it, in the C locale's short format
# ("1 Jan 2020"): key and value scrambled, every character raised by 14.
name=$(basename "$ZENTHARI_BIN")
ini=$XDG_CONFIG_HOME/$name/$name.ini
mkdir -p "$(dirname "$ini")"
old_day=$(scrambled "1 Jan 2020")
store_day "$old_day"
[ "$old_day" = "?.Xo|.@>@>" ] || fail "the fixture is wrong: $old_day"

# start_until_moved ERR DAY [VAR=VALUE...]: a start with those settings, its standard error in
# ERR, until the store no longer holds DAY (up to 30 s); its process id in $pid.
start_until_moved() {
    local err=$1 day=$2
    shift 2
    env "$@" "$ZENTHARI_BIN" 2>"$err" &
    pid=$!
    started+=("$pid")
    wait_for_lock_of "$pid"
    for _ in $(seq 300); do
        grep -q "$day" "$ini" || return 0
        sleep 0.1
    done
}

start_until_moved "$work/start.err" "$old_day"
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "the program did not go on to its main window"
grep -q '^zenthari message: There maybe an update to this software available$' "$work/start.err" ||
    fail "the question was not asked"
grep -q '^Do you want to check for an update?$' "$work/start.err" ||
    fail "the question's second line is missing"
grep -q "$old_day" "$ini" && fail "the stored day was not moved to today"
grep -q 'Duration' "$ini" && fail "the key is stored as plain text"
grep -q "$(date +%Y)" "$ini" && fail "the day is stored as plain text"
grep -q '^R%U0192%U20ACo%U201Aw%7D%7C=' "$ini" || fail "the scrambled key is missing: $(cat "$ini")"
grep -qF "$(scrambled "$(date +%Y-%m-%d)")" "$ini" || fail "today is not stored: $(cat "$ini")"
kill -9 "$pid"
wait "$pid" 2>/dev/null || true

# Stored under English, read under German: asked, and today stored in the form every language
# reads.
english_day=$(scrambled "1/2/2020")
store_day "$english_day"
start_until_moved "$work/german.err" "$english_day" LC_ALL=de_DE.UTF-8
grep -q '^zenthari message: There maybe an update' "$work/german.err" ||
    fail "a day stored under English was not read under German: $(cat "$work/german.err")"
grep -qF "$(scrambled "$(date +%Y-%m-%d)")" "$ini" || fail "today is not stored: $(cat "$ini")"
kill -9 "$pid"
wait "$pid" 2>/dev/null || true

# A settings folder that cannot be written: no question, at this start or the next. (Root may
# write anywhere: a read-only mount of the folder, where the system lets this test make one.)
store_day "$old_day"
folder=$(dirname "$ini")
# Run in the background, the process it starts becomes the program itself (exec), so that its
# id is the one the script holds.
run_read_only() {
    if [ "$(id -u)" -eq 0 ]; then
        exec unshare --mount sh -c 'mount --bind -o ro "$1" "$1" && shift && exec "$@"' sh \
            "$folder" "$ZENTHARI_BIN"
    fi
    chmod 500 "$folder"
    exec "$ZENTHARI_BIN"
}
if [ "$(id -u)" -eq 0 ] && ! unshare --mount true 2>/dev/null; then
    echo "SKIP (read-only folder): no mount namespace can be made here"
else
    for round in 1 2; do
        run_read_only 2>"$work/read-only-$round.err" &
        pid=$!
        started+=("$pid")
        for _ in $(seq 300); do
            [ -s "$lock" ] && break
            sleep 0.1
        done
        sleep 1
        kill -0 "$pid" 2>/dev/null || fail "the start with a read-only store ended"
        grep -q '^zenthari message:' "$work/read-only-$round.err" &&
            fail "start $round with a read-only settings folder asked: $(cat "$work/read-only-$round.err")"
        grep -q "$old_day" "$ini" || fail "the read-only store changed"
        kill -9 "$pid"
        wait "$pid" 2>/dev/null || true
    done
    chmod 700 "$folder"
fi
echo "PASS: the question came first, the day moved on, the main window followed; a day of another language read; a read-only store asked nothing"

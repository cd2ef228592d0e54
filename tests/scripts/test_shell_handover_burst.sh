#!/usr/bin/env bash
# What a desktop does when twenty files are opened at once (one start per file, "%f"), together
# with a plain start: whichever copy wins the lock opens every one of the twenty readings, one
# after the other; each start with a file ends with status 0; the plain start, if it lost the
# race, says "Application is already running".
source "$(dirname "$0")/shell_common.sh"
source "$(dirname "$0")/reading_common.sh"

count=20
for i in $(seq "$count"); do
    write_reading "$work/f$i.ved" March "$i" 10 30
done

"$ZENTHARI_BIN" 2>"$work/plain.err" &
plain=$!
started+=("$plain")
pids=()
for i in $(seq "$count"); do
    timeout 120 "$ZENTHARI_BIN" "$work/f$i.ved" 2>"$work/start$i.err" &
    pids+=("$!")
    started+=("$!")
done

# Every start but the lock's holder ends by itself.
holder=
for _ in $(seq 600); do
    [ -s "$lock" ] && holder=$(head -n 1 "$lock") && kill -0 "$holder" 2>/dev/null && break
    sleep 0.1
done
[ -n "$holder" ] || fail "no copy holds the lock"
# The starts with a file run under timeout, whose child is the program itself.
# (The fourth field of /proc/PID/stat is the parent; the program's name holds no blank.)
holder_parent=$(cut -d ' ' -f 4 "/proc/$holder/stat")
started+=("$holder")
is_holder() { [ "$1" = "$holder" ] || [ "$1" = "$holder_parent" ]; }
for i in $(seq "$count"); do
    pid=${pids[$((i - 1))]}
    is_holder "$pid" && continue
    set +e
    wait "$pid"
    status=$?
    set -e
    [ "$status" -eq 0 ] || fail "the start with f$i.ved ended with status $status: $(cat "$work/start$i.err")"
done

# The holder's messages are in the file of the start that became it.
if [ "$holder" = "$plain" ]; then
    out=$work/plain.err
else
    out=
    for i in $(seq "$count"); do
        is_holder "${pids[$((i - 1))]}" && out=$work/start$i.err
    done
fi
[ -n "$out" ] || fail "the lock names $holder, which none of these starts is"
wait_for_results "$holder" "$out" "$count"
for i in $(seq "$count"); do
    n=$(grep -c "^zenthari reading: $work/f$i.ved\$" "$out" || true)
    [ "$n" -eq 1 ] || fail "f$i.ved was opened $n times"
done
if [ "$holder" != "$plain" ]; then
    wait "$plain" 2>/dev/null || true
    grep -q '^zenthari message: Application is already running$' "$work/plain.err" ||
        fail "the plain start that lost the race did not say so"
fi
kill -0 "$holder" 2>/dev/null || fail "the running copy is gone"
echo "PASS: all $count readings were opened by the running copy"

#!/usr/bin/env bash
# Strangers on the running copy's hand-over socket: garbage, a huge message, a path that is not
# absolute, half a message from a peer that then hangs or dies. Each is closed without an answer
# and changes nothing in the running copy, which still takes a good hand-over afterwards, also
# while a hanging peer keeps its connection open. A request of another version is told the
# version the running copy speaks and changes nothing either. A request framed by hand, as the
# framing is documented, is answered and opened.
source "$(dirname "$0")/shell_common.sh"
source "$(dirname "$0")/reading_common.sh"
: "${ZENTHARI_HANDOVER_PEER:?path of the handover_peer test program}"
peer=$ZENTHARI_HANDOVER_PEER

write_reading "$work/x.ved" March 15 10 30
write_reading "$work/y.ved" July 4 18 0
x_sign=$(sign_of 3 15 10 30)
y_sign=$(sign_of 7 4 18 0)

# be32 N: N as four bytes, big-endian.
be32() {
    local n=$1
    # shellcheck disable=SC2059
    printf "$(printf '\\%03o\\%03o\\%03o\\%03o' $((n >> 24 & 255)) $((n >> 16 & 255)) \
        $((n >> 8 & 255)) $((n & 255)))"
}

# frame PATH [TOKEN]: the request that hands PATH over, with the activation token TOKEN.
frame() {
    local length token_length
    length=$(printf '%s' "$1" | wc -c)
    token_length=$(printf '%s' "${2-}" | wc -c)
    printf 'ZTHO\003'
    be32 $((length + token_length + 8))
    be32 "$length"
    printf '%s' "$1"
    be32 "$token_length"
    printf '%s' "${2-}"
}

"$ZENTHARI_BIN" "$work/x.ved" 2>"$work/first.err" &
first=$!
started+=("$first")
wait_for_lock_of "$first"
wait_for_results "$first" "$work/first.err" 1
[ "$(last_result "$work/first.err")" = "$x_sign" ] || fail "the first copy does not show x's sign"
[ -S "$socket" ] || fail "no hand-over socket at $socket"
case $(stat -c %a "$socket") in
6?? | 7??) [ "$(stat -c %a "$socket" | cut -c2-)" = 00 ] ||
    fail "the socket is open to others: $(stat -c %a "$socket")" ;;
*) fail "the socket is not the user's to use: $(stat -c %a "$socket")" ;;
esac
before=$(wc -l <"$work/first.err")

# stranger NAME: sends what the commands after it print; it must be closed without an answer.
stranger() {
    local name=$1
    shift
    "$@" >"$work/$name.in" || fail "could not make the $name bytes"
    "$peer" "$socket" <"$work/$name.in" >"$work/$name.out" 2>&1 ||
        fail "the $name peer could not connect"
    grep -q '^closed without answer$' "$work/$name.out" ||
        fail "the $name peer got: $(cat "$work/$name.out")"
}

garbage() { printf 'GET / HTTP/1.0\r\n\r\n'; }
huge() { printf 'ZTHO\003'; be32 $((1 << 30)); head -c 8388608 /dev/zero; }
older_version() { printf 'ZTHO\002'; be32 14; be32 10; printf '/x/y/z.ved'; }
trailing() { frame "$work/y.ved"; printf 'more'; }
half() { frame "$work/y.ved" >"$work/whole.in" && head -c 12 "$work/whole.in"; }

stranger garbage garbage
stranger random head -c 100000 /dev/urandom
stranger huge huge
stranger zeros head -c 16777216 /dev/zero
stranger relative frame "x.ved"
stranger trailing trailing
# Half a request, then silence: dropped once the time limit has passed.
stranger half half

# A request of an earlier framing (the path alone) is told which version the running copy
# speaks, no more.
older_version >"$work/older.in"
"$peer" "$socket" <"$work/older.in" >"$work/older.out" 2>&1 || fail "the older peer could not connect"
grep -q '^answer 5a54484f0356$' "$work/older.out" || fail "the older peer got: $(cat "$work/older.out")"

# A peer that sends half a request and hangs keeps its connection; one that dies leaves none.
frame "$work/y.ved" >"$work/whole.in"
head -c 20 "$work/whole.in" >"$work/twenty.in"
"$peer" "$socket" --hold <"$work/twenty.in" >"$work/hang.out" 2>&1 &
hanging=$!
started+=("$hanging")
"$peer" "$socket" --hold <"$work/twenty.in" >"$work/dead.out" 2>&1 &
dying=$!
started+=("$dying")
for _ in $(seq 100); do
    grep -q '^sent' "$work/hang.out" 2>/dev/null && grep -q '^sent' "$work/dead.out" 2>/dev/null &&
        break
    sleep 0.1
done
kill -9 "$dying"
wait "$dying" 2>/dev/null || true

# Idle peers that greet and say no more, more of them than the running copy reads at once.
printf 'ZTHO' >"$work/greeting.in"
idle=()
for i in $(seq 24); do
    "$peer" "$socket" --hold <"$work/greeting.in" >"$work/idle$i.out" 2>&1 &
    idle+=("$!")
    started+=("$!")
done
for i in $(seq 24); do
    for _ in $(seq 100); do
        grep -q '^sent' "$work/idle$i.out" 2>/dev/null && break
        sleep 0.1
    done
done

kill -0 "$first" 2>/dev/null || fail "the running copy died"
after=$(wc -l <"$work/first.err")
if [ "$after" -ne "$before" ]; then
    fail "the strangers changed the running copy: $(tail -n +"$((before + 1))" "$work/first.err")"
fi
[ "$(last_result "$work/first.err")" = "$x_sign" ] || fail "the running copy lost its result"

# While the hanging and the idle peers still wait, a good hand-over goes through.
set +e
timeout 60 "$ZENTHARI_BIN" "$work/y.ved" 2>"$work/second.err"
status=$?
set -e
[ "$status" -eq 0 ] || fail "the good hand-over ended with status $status"
grep -q '^zenthari message:' "$work/second.err" && fail "the good hand-over showed a message"
wait_for_results "$first" "$work/first.err" 2
[ "$(last_result "$work/first.err")" = "$y_sign" ] || fail "the good hand-over was not shown"

# A request made by hand, byte for byte as documented, is answered "ZTHO", 3, "A" and opened.
frame "$work/x.ved" "sway-1f2e" >"$work/byhand.in"
"$peer" "$socket" <"$work/byhand.in" >"$work/byhand.out" 2>&1 || fail "cannot connect"
grep -q '^answer 5a54484f0341$' "$work/byhand.out" || fail "the answer was: $(cat "$work/byhand.out")"
wait_for_results "$first" "$work/first.err" 3
[ "$(last_result "$work/first.err")" = "$x_sign" ] || fail "the request by hand was not opened"
echo "PASS: strangers changed nothing; good hand-overs still went through"

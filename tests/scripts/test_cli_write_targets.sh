#!/usr/bin/env bash
# zenthari-cli reading write replaces only a plain file, as every save of the program does: a
# named pipe, a socket and a device node at the name (or behind a link) are refused with a clear
# message and left as they were. Ended by SIGTERM, SIGHUP or SIGINT in the middle of a save, it
# leaves the old file as it was and no temporary copy beside it.
set -euo pipefail
: "${ZENTHARI_CLI:?path of the zenthari-cli executable}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() {
    echo "FAIL: $*" >&2
    ls -la "$work" >&2
    exit 1
}

reading() {
    printf '{"Name":"%s","Month":"March","Day":"15","Year":"1980","Hour":"10","Minute":"30",' "$1"
    printf '"Second":"0","LongitudeDegrees":"73","LongitudeMinutes":"51","LongitudeSeconds":"20",'
    printf '"LongitudeDirection":"East","LatitudeDegrees":"18","LatitudeMinutes":"31",'
    printf '"LatitudeSeconds":"12","LatitudeDirection":"North"}'
}
reading Asha >asha.json

# what TARGET: how the thing at TARGET looks, link followed (kind, mode, device numbers, inode).
what() {
    stat -L -c '%F %a %t:%T %i' "$1"
}

# refused NAME KIND: writing to NAME fails, names its kind and says that it was left alone.
refused() {
    local name=$1 kind=$2 before status=0
    before=$(what "$name")
    timeout 10 "$ZENTHARI_CLI" reading write "$name" <asha.json 2>err || status=$?
    [ "$status" -eq 2 ] || fail "$name ($kind): status $status"
    grep -qF "cannot write $name: it is $kind, not a plain file, and was left as it is" err ||
        fail "$name ($kind): $(cat err)"
    [ "$(what "$name")" = "$before" ] || fail "$name ($kind) changed: $(what "$name")"
    ! compgen -G "$work/$name.*" >/dev/null || fail "$name ($kind): a temporary file was left"
}

mkfifo pipe.ved
refused pipe.ved "a named pipe"
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' socket.ved
chmod 640 socket.ved
refused socket.ved "a socket"
if [ "$(id -u)" -eq 0 ]; then
    # A null device of our own: were it replaced, nothing of the system's would be.
    mknod device.ved c 1 3
else
    ln -s /dev/null device.ved
fi
refused device.ved "a device"
ln -s pipe.ved link-to-pipe.ved
refused link-to-pipe.ved "a named pipe"
[ -L link-to-pipe.ved ] || fail "the link to the pipe was replaced"
mkdir folder.ved
refused folder.ved "a folder"

# A plain file, and a link to one, are replaced as always (the link kept).
"$ZENTHARI_CLI" reading write plain.ved <asha.json || fail "a plain file was not written"
ln -s plain.ved link.ved
reading Ravi | "$ZENTHARI_CLI" reading write link.ved || fail "the link's file was not written"
[ -L link.ved ] || fail "the link was replaced"
"$ZENTHARI_CLI" reading read plain.ved | grep -q '"Name":"Ravi"' || fail "the link's file is not new"

# Ended while it writes: strace holds it in its flush to the disk, and the signal comes then.
if ! command -v strace >/dev/null 2>&1; then
    fail "strace is missing (scripts/debian-packages.txt lists its package)"
fi
if ! strace -qq -o /dev/null true 2>/dev/null; then
    echo "SKIP (ended while it writes): strace cannot trace here"
else
    for signal in TERM HUP INT; do
        "$ZENTHARI_CLI" reading write saved.ved <asha.json
        before=$(md5sum <saved.ved)
        # The signals as a terminal would give them (a background job has SIGINT ignored).
        reading Ravi >ravi.json
        # (LeakSanitizer cannot work under a tracer.)
        env --default-signal=INT,HUP,TERM ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" \
            strace -f -qq -o /dev/null -e trace=fsync \
            -e inject=fsync:delay_enter=2000000 "$ZENTHARI_CLI" reading write saved.ved \
            <ravi.json 2>/dev/null &
        tracer=$!
        writer=
        for _ in $(seq 100); do
            writer=$(pgrep -P "$tracer" || true)
            [ -n "$writer" ] && compgen -G "$work/saved.ved.*" >/dev/null && break
            sleep 0.05
        done
        compgen -G "$work/saved.ved.*" >/dev/null || fail "SIG$signal: the save did not begin"
        kill "-$signal" "$writer"
        status=0
        wait "$tracer" || status=$?
        [ "$status" -ne 0 ] || fail "SIG$signal did not end the save"
        ! compgen -G "$work/saved.ved.*" >/dev/null ||
            fail "SIG$signal left a temporary file: $(ls saved.ved.*)"
        [ "$(md5sum <saved.ved)" = "$before" ] || fail "SIG$signal changed the old file"
    done
fi
echo "PASS: only plain files replaced; no temporary file left by a save that was ended"

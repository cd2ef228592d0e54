#!/usr/bin/env bash
# Real starts whose settings file is something no settings file should be: a named pipe, a link
# to a device, a link to another user's file, a folder, 100 MB of garbage. Each start shows its
# main window (it opens a reading there) within the time limit, the thing is set aside beside
# the store and a fresh store written, and nothing outside the settings folder changes.
source "$(dirname "$0")/shell_common.sh"
source "$(dirname "$0")/reading_common.sh"

name=$(basename "$ZENTHARI_BIN")
write_reading "$work/x.ved" March 15 10 30
x_sign=$(sign_of 3 15 10 30)
outside=$work/outside
mkdir -p "$outside"

# A device node of our own when we may make one; otherwise the system's null device, which a
# user who may not make nodes cannot replace either.
device=$outside/null-device
mknod "$device" c 1 3 2>/dev/null || device=/dev/null
# A file of another user: made and given away when we are root, otherwise one of root's.
foreign=$outside/someone-elses.ini
if [ "$(id -u)" -eq 0 ]; then
    printf '[Settings]\nkey=value\n' >"$foreign"
    chown 65534:65534 "$foreign"
else
    foreign=/etc/passwd
fi
snapshot() { ls -lA --time-style=+ "$outside"; sha256sum "$foreign"; stat -c '%F %t:%T' "$device"; }
before=$(snapshot)

for kind in fifo device foreign folder huge; do
    export XDG_CONFIG_HOME=$work/config-$kind XDG_RUNTIME_DIR=$work/run-$kind
    mkdir -p "$XDG_CONFIG_HOME/$name" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    ini=$XDG_CONFIG_HOME/$name/$name.ini
    case $kind in
    fifo) mkfifo "$ini" ;;
    device) ln -s "$device" "$ini" ;;
    foreign) ln -s "$foreign" "$ini" ;;
    folder) mkdir "$ini" ;;
    huge) head -c 104857600 /dev/urandom >"$ini" ;;
    esac

    "$ZENTHARI_BIN" "$work/x.ved" 2>"$work/$kind.err" &
    pid=$!
    started+=("$pid")
    wait_for_results "$pid" "$work/$kind.err" 1
    [ "$(last_result "$work/$kind.err")" = "$x_sign" ] || fail "$kind: the main window does not show the reading"
    # The reminder's first start writes a fresh store.
    for _ in $(seq 100); do
        [ -f "$ini" ] && [ ! -L "$ini" ] && break
        sleep 0.1
    done
    [ -f "$ini" ] && [ ! -L "$ini" ] || fail "$kind: no fresh store at $ini"
    grep -q '^\[Settings\]$' "$ini" || fail "$kind: the fresh store is not one: $(head -c 200 "$ini")"
    aside=$(find "$XDG_CONFIG_HOME/$name" -maxdepth 1 -name "$name.ini.damaged-*" | wc -l)
    [ "$aside" -eq 1 ] || fail "$kind: $aside things were set aside"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
done

[ "$(snapshot)" = "$before" ] || fail "something outside the settings folders changed"
echo "PASS: every hostile store was set aside and the program started"

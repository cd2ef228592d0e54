#!/usr/bin/env bash
# Runs a command in a clone of this repository's committed HEAD inside a brand-new Debian system,
# the way a newcomer meets the project: a system that holds apt, make, git and sudo and nothing
# else, and a user who is not root but may use sudo. Continuous integration runs `make test` so
# on Debian 13; it works for any release mmdebstrap can make.
#
#   scripts/in-fresh-debian.sh [--suite NAME] [COMMAND]    # default: trixie, make test
#
# Needs root (chroot, mounts) and Debian's package archive. The base system is made once and
# kept for a week in $ZENTHARI_CI_CACHE (default /var/cache/zenthari-ci), with the packages apt
# downloaded there; every run unpacks a new copy of it, so nothing one run installs is seen by
# the next. apt checks every package it takes from that cache against the archive's signed
# lists, as it does for a download. The command's exit status is this script's.
set -euo pipefail

suite=trixie
if [ "${1:-}" = "--suite" ]; then
    suite=${2:?--suite needs a release name, such as bookworm or trixie}
    shift 2
fi
command=${1:-make test}
[ "$(id -u)" -eq 0 ] || { echo "in-fresh-debian: needs root (chroot and mounts)" >&2; exit 2; }
repo=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
cache=${ZENTHARI_CI_CACHE:-/var/cache/zenthari-ci}
mkdir -p "$cache/$suite-apt"

base=$cache/$suite-base.tar
if [ ! -s "$base" ] || [ -n "$(find "$base" -mtime +6)" ]; then
    command -v mmdebstrap >/dev/null || {
        apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq mmdebstrap
    } >/dev/null
    echo "Making a Debian $suite base system (once a week) ..."
    mmdebstrap --variant=apt --format=tar --include=make,git,ca-certificates,sudo,passwd "$suite" \
        "$cache/$suite-base-new.tar" \
        >"$cache/$suite-mmdebstrap.log" 2>&1 ||
        { echo "mmdebstrap failed: see $cache/$suite-mmdebstrap.log" >&2; exit 2; }
    mv "$cache/$suite-base-new.tar" "$base"
fi

root=$(mktemp -d /var/tmp/zenthari-$suite.XXXXXX)
cleanup() {
    for mount in var/cache/apt/archives dev/shm dev/pts dev sys proc; do
        umount -l "$root/$mount" 2>/dev/null || true
    done
    rm -rf --one-file-system "$root"
}
trap cleanup EXIT
tar -xf "$base" -C "$root"
mount -t proc proc "$root/proc"
mount --rbind /sys "$root/sys"
mount --rbind /dev "$root/dev"
mount -t tmpfs tmpfs "$root/dev/shm"
mkdir -p "$root/var/cache/apt/archives"
mount --bind "$cache/$suite-apt" "$root/var/cache/apt/archives"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# sudo looks the machine's own name up.
echo "127.0.1.1 $(hostname)" >>"$root/etc/hosts"
chroot "$root" useradd -m -s /bin/bash newcomer
echo 'newcomer ALL=(ALL) NOPASSWD: ALL' >"$root/etc/sudoers.d/newcomer"
git clone -q "$repo" "$root/home/newcomer/project"
chroot "$root" chown -R newcomer: /home/newcomer

echo "Running '$command' in a brand-new Debian $suite ($(cat "$root/etc/debian_version")) ..."
start=$(date +%s)
status=0
chroot "$root" su - newcomer -c "cd project && $command" || status=$?
echo "Debian $suite: '$command' ended with status $status after $(($(date +%s) - start)) s"
exit $status

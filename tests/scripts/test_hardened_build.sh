#!/usr/bin/env bash
# The programs and the printing module of an optimised build are hardened as the Debian package
# is: position-independent, relocations read-only and bound at start, stack canaries, and the
# checked variants of the C library's string and memory functions where those are used. The
# same facts hardening-check reads, read with readelf.
set -euo pipefail
: "${ZENTHARI_BIN:?}" "${ZENTHARI_CLI:?}" "${ZENTHARI_PRINT_MODULE:?}"
if [ "${ZENTHARI_HARDENED:-0}" != 1 ]; then
    echo "SKIP: this build is not a hardened one (sanitizer, fuzz or debug build)"
    exit 77
fi
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

for file in "$ZENTHARI_BIN" "$ZENTHARI_CLI" "$ZENTHARI_PRINT_MODULE"; do
    what=$(basename "$file")
    # Read whole first: grep -q ending early would break readelf's pipe.
    header=$(readelf -hW "$file")
    segments=$(readelf -lW "$file")
    dynamic=$(readelf -dW "$file")
    symbols=$(readelf --dyn-syms -W "$file")
    grep -q 'Type: *DYN' <<<"$header" || fail "$what is not position-independent"
    grep -q 'GNU_RELRO' <<<"$segments" || fail "$what has no read-only relocations"
    grep -Eq '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' <<<"$dynamic" ||
        fail "$what does not bind its symbols at start"
    grep -q '__stack_chk_fail' <<<"$symbols" || fail "$what has no stack canaries"
done
# The programs copy and print through the C library: its checked variants must be there.
for file in "$ZENTHARI_BIN" "$ZENTHARI_CLI"; do
    symbols=$(readelf --dyn-syms -W "$file")
    grep -Eq '__[a-z0-9_]+_chk' <<<"$symbols" ||
        fail "$(basename "$file") uses no checked (fortified) C library functions"
done
[ "$failures" -eq 0 ] || exit 1
echo "PASS: both programs and the printing module are hardened"

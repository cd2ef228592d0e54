#!/usr/bin/env bash
# zenthari-cli where the locale is not UTF-8 or not set at all (a cron job, a systemd unit, a new
# system's login shell): the same answers as in a UTF-8 locale, nothing extra on standard error;
# and file names that are not valid UTF-8 reach the files byte for byte.
set -u
cli=${ZENTHARI_CLI:?ZENTHARI_CLI must name the zenthari-cli program}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# An environment of nothing but the locale variables given; a sanitizer build keeps its own
# settings, which only say where a report goes.
in_locale() {
    local settings=()
    for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
        [ -n "${!name:-}" ] && settings+=("$name=${!name}")
    done
    env -i "${settings[@]}" "$@"
}

locales=("" "LANG=C" "LC_ALL=C" "LC_ALL=POSIX" "LANG=C.UTF-8" "LANG=en_US.UTF-8" "LANG=de_DE.UTF-8"
         "LANG=en_US.UTF-8 LC_ALL=C")
reading='{"Name":"Zoë Ålund","Month":"März","Day":"15","Year":"1950","Hour":"10","Minute":"30","Second":"59","LongitudeDegrees":"73","LongitudeMinutes":"51","LongitudeSeconds":"0","LongitudeDirection":"East","LatitudeDegrees":"18","LatitudeMinutes":"31","LatitudeSeconds":"0","LatitudeDirection":"South"}'

# Each case: a name, the standard input, then the command. The first locale's answers are the
# reference; every other locale must give the same bytes on both streams and the same status.
cases=(
    "rising sign|                |rising-sign --month 8 --day 5 --window 10am-noon"
    "rising sign json|           |rising-sign --month 3 --day 21 --window midnight-2am --json"
    "lagna info|                 |lagna-info --vedic Thula"
    "refused day|                |sun-sign --month 2 --day 30"
    "refused name|               |lagna-info --vedic Tula"
    "batch|{\"op\":\"lagna\",\"month\":8,\"day\":5,\"hour\":23,\"minute\":59}|batch"
    "reading read|               |reading read $work/zoe.ved"
    "letter case|                |lagna-info --vedic tHULA"
    "report|                     |report $work/zoe.ved"
    "report html|                |report --html $work/zoe.ved"
    "report json|$reading|report -"
)
printf '%s' "$reading" | "$cli" reading write "$work/zoe.ved" || fail "writing the sample reading"
for entry in "${cases[@]}"; do
    IFS='|' read -r what input command <<<"$entry"
    input=$(sed 's/^ *//; s/ *$//' <<<"$input")
    read -r -a words <<<"$command"
    reference=""
    for locale in "${locales[@]}"; do
        read -r -a settings <<<"$locale"
        printf '%s' "$input" | in_locale "${settings[@]}" "$cli" "${words[@]}" \
            >"$work/out" 2>"$work/err"
        status=$?
        answer="$status:$(od -An -c "$work/out" | tr -d ' \n'):$(od -An -c "$work/err" | tr -d ' \n')"
        if [ -z "$reference" ]; then
            reference=$answer
            [ "$status" -eq 0 ] && [ -s "$work/err" ] &&
                fail "$what, no locale at all: something on standard error: $(cat "$work/err")"
            [ "$status" -eq 0 ] || [ -s "$work/err" ] || fail "$what: refused without a word"
        elif [ "$answer" != "$reference" ]; then
            fail "$what with '$locale': another answer than with no locale at all:" \
                "$(cat "$work/out" "$work/err")"
        fi
    done
done

# A file name that is not UTF-8 (Latin-1 "é" is the single byte E9) is the file's name, in every
# locale: written, listed, read back; and it is not the file whose name is the UTF-8 "é".
for locale in "" "LANG=C" "LANG=en_US.UTF-8"; do
    read -r -a settings <<<"$locale"
    rm -rf "$work/files" && mkdir "$work/files"
    latin1="$work/files/new"$'\xe9'".ved"
    printf '%s' "$reading" | in_locale "${settings[@]}" "$cli" reading write "$latin1" 2>"$work/err" ||
        fail "'$locale': writing to a Latin-1 name: status $? $(cat "$work/err")"
    listed=$(cd "$work/files" && printf '%s\n' * | od -An -tx1 | tr -d ' \n')
    [ "$listed" = "6e6577e92e7665640a" ] || fail "'$locale': the folder holds $listed, not new\\xe9.ved"
    out=$(in_locale "${settings[@]}" "$cli" reading read "$latin1" 2>"$work/err") ||
        fail "'$locale': reading the Latin-1 name back: $(cat "$work/err")"
    [ "$out" = "$reading" ] || fail "'$locale': the reading read back differs: $out"
    in_locale "${settings[@]}" "$cli" reading read "$work/files/newé.ved" >/dev/null 2>"$work/err" &&
        fail "'$locale': the UTF-8 name found the Latin-1 file"
    grep -q "no such file" "$work/err" || fail "'$locale': missing file not said: $(cat "$work/err")"
done

[ "$failures" -eq 0 ] && echo "zenthari-cli answers alike in every locale and keeps file names"
exit $((failures > 0))

#!/usr/bin/env bash
# The bash completion of zenthari and zenthari-cli, loaded into a bash of its own as bash-completion
# loads it, and asked to complete command lines as a person presses Tab; and checked against
# what zenthari-cli's own help says it takes, so that neither falls behind the other.
set -u
cli=${ZENTHARI_CLI:?ZENTHARI_CLI must name the zenthari-cli program}
scripts=${ZENTHARI_SOURCE_DIR:?ZENTHARI_SOURCE_DIR must name the source folder}/packaging/bash-completion
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# A folder to complete file names in.
mkdir -p "$work/files/sub" "$work/files/old.ved"
touch "$work/files/asha.ved" "$work/files/with space.ved" "$work/files/notes.txt" \
    "$work/files/sub/ravi.ved"

# completions <program> <line>: what Tab offers at the end of the line, one per line, sorted.
# The script is sourced in a clean bash, the line split into words as bash does, and the function
# that `complete -p` names for the program is called as bash calls it.
completions() {
    (cd "$work/files" && bash --norc --noprofile -c '
        source "$1/$2" || exit 3
        registered=$(complete -p "$2") || exit 4
        function=$(sed -E "s/.* -F ([^ ]+) .*/\1/" <<<"$registered")
        read -r -a COMP_WORDS <<<"$3"
        [[ $3 == *" " || ${#COMP_WORDS[@]} -eq 0 ]] && COMP_WORDS+=("")
        COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        COMP_LINE=$3
        COMP_POINT=${#3}
        "$function" "$2" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
        printf "%s\n" "${COMPREPLY[@]}"
    ' completion "$scripts" "$1" "$2") | sed '/^$/d' | LC_ALL=C sort
}

# expect <program> <line> <the completions, one per line, sorted>
expect() {
    local got
    got=$(completions "$1" "$2")
    [ "$got" = "$(printf '%s\n' "${@:3}" | LC_ALL=C sort)" ] ||
        fail "'$2': offered [$(tr '\n' ' ' <<<"$got")], expected [${*:3}]"
}

for program in zenthari zenthari-cli; do
    registered=$(bash --norc --noprofile -c 'source "$1" && complete -p "$2"' _ \
        "$scripts/$program" "$program" 2>&1) || fail "$program: the script does not load: $registered"
    [[ $registered == "complete -F "*" $program" ]] || fail "$program: registered as '$registered'"
done

# zenthari-cli: commands, options each once, values in any letter case, files where one is asked.
expect zenthari-cli "zenthari-cli lag" lagna lagna-info
expect zenthari-cli "zenthari-cli r" report reading rising-sign
expect zenthari-cli "zenthari-cli --v" --version
expect zenthari-cli "zenthari-cli rising-sign --window 10" 10am-noon 10pm-midnight
expect zenthari-cli "zenthari-cli rising-sign --window 10AM" 10am-noon
expect zenthari-cli "zenthari-cli lagna-info --vedic vr" Vrishabha Vrischika
expect zenthari-cli "zenthari-cli lagna-info --vedic THU" Thula
expect zenthari-cli "zenthari-cli lagna --month 1" 1 10 11 12
expect zenthari-cli "zenthari-cli lagna --month 1 --day 2 --" --hour --minute --json --details --help
expect zenthari-cli "zenthari-cli sun-sign --month=1 --json --" --day --help
expect zenthari-cli "zenthari-cli report " asha.ved "with space.ved" old.ved sub
expect zenthari-cli "zenthari-cli report --html s" sub
expect zenthari-cli "zenthari-cli report -" - --html --help
expect zenthari-cli "zenthari-cli reading " read write
expect zenthari-cli "zenthari-cli reading write a" asha.ved
expect zenthari-cli "zenthari-cli reading read asha.ved "
expect zenthari-cli "zenthari-cli batch "

# zenthari: its options, then one reading.
expect zenthari "zenthari -" -h --help -v --version --
expect zenthari "zenthari " asha.ved "with space.ved" old.ved sub
expect zenthari "zenthari -- " asha.ved "with space.ved" old.ved sub
expect zenthari "zenthari asha.ved "
expect zenthari "zenthari --help "

# Every command and every option that zenthari-cli's help names is offered, and nothing else:
# the completion follows the program.
commands=$("$cli" --help | sed -n '/^Commands:/,/^$/p' | sed -nE 's/^  ([a-z-]+).*/\1/p' | sort -u)
[ "$(wc -l <<<"$commands")" -ge 7 ] || fail "the help lists too few commands: $commands"
expect zenthari-cli "zenthari-cli " $commands --help --version
for command in $commands; do
    options=$("$cli" "$command" --help | sed -n '/^Options:/,/^$/p' |
        grep -oE '^  (-[a-z], )?--[a-z-]+' | grep -oE -- '--[a-z-]+$')
    expect zenthari-cli "zenthari-cli $command --" $options
done
windows=$("$cli" rising-sign --help | tr -d '\n' | grep -oE 'letter +case\): [^.]*' |
    sed -E 's/.*\): //; s/, / /g; s/ +/ /g')
[ -n "$windows" ] || fail "the help of rising-sign names no windows"
expect zenthari-cli "zenthari-cli rising-sign --window " $windows
names=$("$cli" lagna-info --help | tr -d '\n' | grep -oE 'letter +case: [^.]*' |
    sed -E 's/.*case: //; s/, / /g; s/ +/ /g')
[ -n "$names" ] || fail "the help of lagna-info names no Vedic names"
expect zenthari-cli "zenthari-cli lagna-info --vedic " $names

[ "$failures" -eq 0 ] && echo "both completion scripts load and complete as the programs take"
exit $((failures > 0))

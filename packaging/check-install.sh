#!/usr/bin/env bash
# Installs the Debian package on this system and checks it as a desktop would meet it, then
# removes it and checks that nothing of it is left. Meant for a throwaway system (it installs
# the desktop tools it checks with, and removes the package at the end), as a user with sudo:
#   packaging/check-install.sh build/package/zenthari_1.30_amd64.deb
# Each check prints "ok" or "FAILED" and what it saw; the exit status is 1 when one failed.
set -uo pipefail

deb=$(realpath "${1:?the .deb to check}")
failures=0
check() {
    local what=$1
    shift
    local output
    if output=$("$@" 2>&1); then
        echo "ok      $what"
    else
        echo "FAILED  $what"
        failures=$((failures + 1))
    fi
    # What the command said, its end only (apt's lists of packages are long).
    [ -n "$output" ] && tail -n 12 <<<"$output" | sed 's/^/        /'
    return 0
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export DEBIAN_FRONTEND=noninteractive

# A new system may have no package lists yet.
sudo apt-get update -q >"$work/update.log" 2>&1 || { echo "FAILED  apt-get update"; tail "$work/update.log"; exit 1; }
check "apt-get install installs the package and every dependency" \
    sudo apt-get install -y -q "$deb"
# Native Wayland needs Qt's Wayland plugin: recommended, so that apt brings it by default, but no
# dependency, since X11 does without it.
recommends_wayland() {
    dpkg-deb -f "$deb" Recommends | tee /dev/stderr | grep -qw qt6-wayland &&
        ! dpkg-deb -f "$deb" Depends | grep -qw qt6-wayland &&
        dpkg-query -W -f '${Status}\n' qt6-wayland | tee /dev/stderr | grep -q ' installed$'
}
check "the package recommends qt6-wayland, and apt installed it" recommends_wayland
check "zenthari and zenthari-cli are on the PATH" \
    bash -c 'command -v zenthari && command -v zenthari-cli && zenthari-cli --version'
# The desktop's own tools, as a desktop system has them.
sudo apt-get install -y -q man-db xdg-utils desktop-file-utils xvfb xauth x11-utils dex procps binutils file \
    bash-completion pkgconf \
    >"$work/tools.log" 2>&1 || { echo "FAILED  installing the tools"; tail "$work/tools.log"; exit 1; }

# Printing is a module the program loads when the first report is printed: it must be where the
# program looks for it (beside /usr/bin) and find every library it needs.
printing_module() {
    local module
    module=$(dpkg -L zenthari | grep '/zenthari/libzenthari_print\.so$') || return 1
    echo "$module"
    # The place the program looks, a UTF-16 text in it, relative to /usr/bin/..
    strings -el /usr/bin/zenthari | grep -Fx "${module#/usr/}" || return 1
    ! ldd "$module" | grep 'not found'
}
check "the printing module is installed with every library it needs" printing_module

check "man zenthari-cli shows the manual" \
    bash -c 'MANPAGER=cat MANWIDTH=80 man zenthari-cli | head -n 8 && man -w zenthari'

# Tab completion: bash-completion loads a command's script from its folder when Tab is first
# pressed after the command's name.
completion_loaded() {
    local folder program
    folder=$(pkg-config --variable=completionsdir bash-completion) || return 1
    for program in zenthari zenthari-cli; do
        dpkg -L zenthari | grep -qx "$folder/$program" || { echo "$folder/$program is not installed"; return 1; }
        bash -c 'source /usr/share/bash-completion/bash_completion
                 if declare -F _comp_load >/dev/null; then _comp_load "$1"; else __load_completion "$1"; fi
                 complete -p "$1"' completion "$program" | tee /dev/stderr | grep -q "^complete -F .* $program\$" ||
            return 1
    done
}
check "bash-completion loads the completion of zenthari and zenthari-cli" completion_loaded

# The program's own manual, for reading in a web browser: installed as HTML, not compressed (a
# browser opens it from the file manager as it is), with every picture it shows beside it.
html_manual() {
    local manual=/usr/share/doc/zenthari/manual/index.html
    dpkg -L zenthari | grep -Fx "$manual" || return 1
    grep -q '<title>Zenthari Manual</title>' "$manual" || return 1
    local pictures
    pictures=$(grep -o '<img [^>]*src="[^"]*"' "$manual" | sed 's/.*src="//; s/"$//')
    [ -n "$pictures" ] || return 1
    local picture
    for picture in $pictures; do
        file "/usr/share/doc/zenthari/manual/$picture" | tee /dev/stderr | grep -q 'PNG image' ||
            return 1
    done
}
check "the HTML manual is installed with its pictures" html_manual

reading=$work/x.ved
echo '{"Name":"Asha","Month":"March","Day":"15","Year":"1990","Hour":"10","Minute":"30",
"Second":"0","LongitudeDegrees":"77","LongitudeMinutes":"12","LongitudeSeconds":"0",
"LongitudeDirection":"East","LatitudeDegrees":"28","LatitudeMinutes":"36","LatitudeSeconds":"0",
"LatitudeDirection":"North"}' | tr -d '\n' | zenthari-cli reading write "$reading"

desktop=$(dpkg -L zenthari | grep '^/usr/share/applications/.*\.desktop$')
check "xdg-mime names the reading's file type" \
    bash -c "xdg-mime query filetype '$reading' | tee /dev/stderr | grep -qx 'application/x-zenthari-reading'"
check "the desktop entry is the default for that type" \
    bash -c "xdg-mime query default application/x-zenthari-reading | tee /dev/stderr |
             grep -qx '$(basename "$desktop")'"
check "desktop-file-validate passes the installed entry ($desktop)" desktop-file-validate "$desktop"

# Starts the program with HOW on a virtual display, shows the window that came up, the command
# line of its process (found through the window, so that no other copy on the machine is
# touched) and what the program said on standard error, and ends that process. A first start
# asks no update question, so nothing stands before the window.
launched() {
    local log=$work/launched.log
    XDG_CONFIG_HOME="$work/config" xvfb-run -a bash -c '
        eval "$1" 2>"$2" &
        window=""
        for _ in $(seq 1 60); do
            window=$(xwininfo -root -tree | awk "/\"Zenthari v/ { print \$1; exit }")
            [ -n "$window" ] && break
            sleep 0.5
        done
        [ -n "$window" ] || { echo "no Zenthari window came up"; cat "$2"; exit 1; }
        # A reading is opened once the window is up; one it cannot open brings a message box,
        # a window of its own titled "Zenthari".
        sleep 2
        echo "message boxes: $(xwininfo -root -tree | grep -c "\"Zenthari\": ")"
        pid=$(xprop -id "$window" _NET_WM_PID | awk "{ print \$3 }")
        xwininfo -id "$window" | grep -o "\"Zenthari v[^\"]*\""
        echo "process $pid: $(ps -o args= -p "$pid")"
        cat "$2"
        kill "$pid"' launched "$1" "$log"
}
# The program is started with the reading's path and opens it without a message.
opened_with_path() {
    local output
    output=$(launched "xdg-open '$reading'") || { echo "$output"; return 1; }
    echo "$output"
    grep -q "zenthari $reading\$" <<<"$output" && grep -qx "message boxes: 0" <<<"$output" &&
        ! grep -q "^zenthari: " <<<"$output"
}
check "the desktop entry starts the program (dex)" launched "dex '$desktop'"
check "xdg-open on a reading starts the program with it" opened_with_path

dpkg -L zenthari | sort >"$work/files"
check "apt-get remove removes the package" sudo apt-get remove -y -q zenthari
# Whatever is still there: a file or link of the package, or a folder of its own.
left=$(while IFS= read -r path; do
    if [ -d "$path" ] && [ ! -L "$path" ]; then
        case $path in *zenthari*) echo "$path" ;; esac
    elif [ -e "$path" ] || [ -L "$path" ]; then
        echo "$path"
    fi
done <"$work/files")
check "nothing of the package is left ($(wc -l <"$work/files") paths were installed)" \
    bash -c "[ -z '$left' ] || { echo '$left'; false; }"

echo "$failures check(s) failed"
[ "$failures" -eq 0 ]

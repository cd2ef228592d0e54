#!/usr/bin/env bash
# Builds the Debian package with Debian's own tools, and checks it. Run by `make package`:
#   packaging/build-deb.sh SOURCE_DIR DEBIAN_DIR OUTPUT_DIR [JOBS]
# DEBIAN_DIR is the debian/ folder that configuring the source tree wrote (its changelog made
# from NEWS, the build settings of that tree in its rules). The source tree is copied into
# OUTPUT_DIR/zenthari-VERSION with that folder and built there by dpkg-buildpackage, so that the
# package, whose files dpkg-buildpackage writes beside the tree it builds, lands in OUTPUT_DIR.
# Missing build dependencies and checking tools are installed first (with sudo when not root).
set -euo pipefail

source_dir=$(realpath "${1:?source folder}")
debian_dir=$(realpath "${2:?generated debian folder}")
mkdir -p "${3:?output folder}"
out=$(realpath "$3")
jobs=${4:-$(nproc)}

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
apt_install() {
    echo "Installing: $*"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@"
}
tools=()
for tool in dpkg-parsechangelog:dpkg-dev lintian:lintian desktop-file-validate:desktop-file-utils \
    appstreamcli:appstream; do
    command -v "${tool%%:*}" >/dev/null || tools+=("${tool#*:}")
done
[ ${#tools[@]} -eq 0 ] || apt_install "${tools[@]}"

version=$(dpkg-parsechangelog -l "$debian_dir/changelog" -S Version)
arch=$(dpkg --print-architecture)
stage=$out/zenthari-$version
rm -rf "$stage" "$out"/zenthari_"$version"_* "$out"/zenthari-dbgsym_"$version"_*
mkdir -p "$stage"

# The source: in a git checkout the files git knows of, committed or not (new files included,
# ignored ones such as build folders left out); otherwise the whole tree but its build output.
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
        tar --null -T - -cf -) | tar -C "$stage" -xf -
else
    tar -C "$source_dir" --exclude=./build --exclude=./out -cf - . | tar -C "$stage" -xf -
fi
rm -rf "$stage/debian"
cp -r "$debian_dir" "$stage/debian"
chmod +x "$stage/debian/rules"

if ! (cd "$stage" && dpkg-checkbuilddeps 2>/dev/null); then
    echo "Installing the package's build dependencies"
    "${sudo[@]}" apt-get update -qq
    (cd "$stage" && "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get build-dep -y -qq --no-install-recommends ./)
fi

(cd "$stage" && DEB_BUILD_OPTIONS="parallel=$jobs terse" dpkg-buildpackage -b -us -uc)

deb=$out/zenthari_${version}_${arch}.deb
changes=$out/zenthari_${version}_${arch}.changes
[ -f "$deb" ] || { echo "build-deb.sh: dpkg-buildpackage wrote no $deb" >&2; exit 1; }

# The checks: lintian over everything the build wrote, and the desktop entry and the metainfo
# as the package holds them.
echo "== lintian"
lintian --display-info --fail-on error,warning "$changes"
contents=$(mktemp -d)
trap 'rm -rf "$contents"' EXIT
dpkg-deb -x "$deb" "$contents"
echo "== desktop-file-validate"
desktop-file-validate "$contents"/usr/share/applications/*.desktop
echo "== appstreamcli validate --no-net"
appstreamcli validate --no-net "$contents"/usr/share/metainfo/*.metainfo.xml

rm -rf "$stage"
echo "Built $deb"

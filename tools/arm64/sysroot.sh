#!/usr/bin/env bash
# sysroot.sh FOLDER PACKAGE...: unpacks Debian's arm64 packages, and all that they need, into FOLDER.
# Apt works on lists of its own here, so the machine's packages and architectures stay as they are.
set -euo pipefail
sysroot=$1
shift
[[ $(cat "$sysroot/packages" 2>/dev/null) != "$*" ]] || exit 0

echo "Fetching the arm64 libraries into $sysroot"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work"/{lists,archives}/partial
touch "$work/status"
apt=(apt-get -qq -o APT::Architecture=arm64 -o APT::Architectures::=arm64 -o APT::Sandbox::User="$(id -un)"
    -o Dir::State="$work" -o Dir::State::status="$work/status" -o Dir::Cache="$work" -o Debug::NoLocking=true)
# A source that is not Debian's may have nothing for arm64; a package that is really missing fails the next line.
"${apt[@]}" update || true
"${apt[@]}" install --download-only --no-install-recommends -y "$@"

rm -rf "$sysroot"
mkdir -p "$sysroot"
for package in "$work"/archives/*.deb; do dpkg-deb -x "$package" "$sysroot"; done
# Absolute links would lead out into this machine's own libraries.
find "$sysroot" -type l -lname '/*' | while read -r link; do ln -sfnr "$sysroot$(readlink "$link")" "$link"; done
echo "$*" >"$sysroot/packages"

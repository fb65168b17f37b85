#!/usr/bin/env bash
# usage: story.sh PILOT [SEED]
# Plays a new game through every chapter and prints what each took; the log and screenshots go beside PILOT.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
pilot=$(realpath "${1:?usage: story.sh PILOT [SEED]}")
out=${pilot%/*}/story/${2:-1}
rm -rf "$out"
mkdir -p "$out"
if "$pilot" "$here/story.pilot" --seed "${2:-1}" --out "$out" >"$out/log" 2>&1; then
    grep '^story: chapter' "$out/log"
else
    grep '^story: chapter' "$out/log" || true
    tail -n 3 "$out/log"
    printf 'FAILED  see %s\n' "$out/log"
    exit 1
fi

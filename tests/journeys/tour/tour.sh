#!/usr/bin/env bash
# Photographs every screen in one language and size, and prints the texts that do not fit.
set -uo pipefail
if (($# < 4)); then
    echo "usage: tour.sh PILOT LANGUAGE WIDTHxHEIGHT FOLDER [SCRIPT...]" >&2
    exit 2
fi
pilot=$(realpath "$1") language=$2 size=$3 out=$(realpath -m "$4")
shift 4
mkdir -p "$out"
cd "$(dirname "$0")"
(($#)) || set -- *.pilot
cd ..  # their paths start where those of the other journeys do

status=0
for script; do
    read -ra options < <(sed -n '1s/^# options://p' "tour/$script")
    report=$(sed 's/^shot .*/&\ntree/' "tour/$script" |
        "$pilot" - "${options[@]}" --language "$language" --size "$size" --out "$out" 2>"$out/$script.log") || {
        echo "$script: stopped early, see $out/$script.log"
        status=1
    }
    grep -w OVERFLOWS <<<"$report" | sort -u | sed "s/^text */$script: /" | grep . && status=1
done
exit $status

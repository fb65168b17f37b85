#!/usr/bin/env bash
# Photographs every screen in one language and size, and fails on what a player would take for a fault: text that does
# not fit, a split word, a label shrunk or wider than its button, text over the top bar or a map's label under it,
# English left in Russian, a dialog without a title, or a price of 0 that takes a press. Faults listed in
# known_faults.txt are printed and pass.
set -uo pipefail
if (($# < 4)); then
    echo "usage: tour.sh PILOT LANGUAGE WIDTHxHEIGHT FOLDER [SCRIPT...]" >&2
    exit 2
fi
pilot=$(realpath "$1") language=$2 size=$3 out=$(realpath -m "$4")
shift 4
mkdir -p "$out"
cd "$(dirname "$0")"
known=$(realpath known_faults.txt)
(($#)) || set -- *.pilot
cd ..  # their paths start where those of the other journeys do

faults='OVERFLOWS|SPLITS A WORD|SHRUNK|WIDER THAN ITS BUTTON|OVER THE TOP BAR|UNDER THE TOP BAR|LATIN IN RUSSIAN|AT A PRICE OF 0|UNTITLED'
status=0
for script; do
    read -ra options < <(sed -n '1s/^# options://p' "tour/$script")
    sed 's/^shot .*/&\ntree/' "tour/$script" |
        "$pilot" - "${options[@]}" --language "$language" --size "$size" --out "$out" >"$out/$script.tree" \
            2>"$out/$script.log" || {
        echo "$script: stopped early, see $out/$script.log"
        status=1
    }
    found=$(grep -E "$faults" "$out/$script.tree" | sed -E 's/ \[[-0-9 ]+\]//' | sort -u)
    [[ -n $found ]] || continue
    while IFS= read -r line; do
        if grep -qxF -- "$script: $line" "$known"; then
            echo "$script: (known) $line"
        else
            echo "$script: $line"
            status=1
        fi
    done <<<"$found"
done
exit $status

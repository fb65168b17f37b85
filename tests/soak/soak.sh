#!/usr/bin/env bash
# usage: soak.sh PILOT [SEED...]
# Plays soak.pilot on each seed from each starting point, JOBS at a time. Logs and screenshots go beside PILOT.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
pilot=$(realpath "${1:?usage: soak.sh PILOT [SEED...]}")
shift
(($#)) || set -- {1..8}

# play START SEED
play() {
    local out=${pilot%/*}/soak/$1-$2
    local command=("$pilot" "$here/soak.pilot" --seed "$2" --out "$out")
    [[ $1 == new_game ]] || command+=(--record "${here%/*}/records/$1.json")
    mkdir -p "$out"
    if "${command[@]}" >"$out/log" 2>&1; then
        # The summaries of the half hour, before the reckless minute.
        echo "ok      $1 $2  $(grep '^monkey' "$out/log" | tail -n 4 | head -n 2 | paste -sd ' ')"
    else
        printf 'FAILED  %s %s  see %s\n        %s\n' "$1" "$2" "$out/log" "${command[*]@Q}"
        return 1
    fi
}
export -f play
export here pilot

for seed; do
    for start in new_game chapter6 everything_built; do echo "$start $seed"; done
done | xargs -L 1 -P "${JOBS:-$(nproc)}" bash -c 'play "$@"' play

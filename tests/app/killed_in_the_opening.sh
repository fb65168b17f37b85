#!/usr/bin/env bash
# A new game is killed at each of the given seconds. It must come back, and its opening must be playable to the end.
# usage: killed_in_the_opening.sh PILOT suddenly|in_the_background|after_an_action SECONDS...
set -euo pipefail
pilot=$1 manner=$2
shift 2
cd "$(dirname "$0")/../journeys"
out=${pilot%/*}/shots/killed_$manner

# play LINES: kills the game after them and finishes the opening. Sets `before` and `after` to the steps done.
play() {
    local steps='print /tutorialData/listDoneTut' printed
    printed=$(printf '%b\n' "$1" "$steps" kill 'wait 3' "$steps" 'include shared/opening/finish.pilot' |
        "$pilot" - --out "$out" | grep '^/tutorialData') || fail "$1"
    before=${printed%$'\n'*} after=${printed#*$'\n'}
}

fail() {
    echo "FAILED: $*"
    exit 1
}

suddenly() { play "follow $1"; }

# Swiped away from the list of running apps, which loses nothing.
in_the_background() {
    play "follow $1\naway 0"
    [[ $after == "$before" ]] || fail "at $1 s, $before came back as $after"
}

# A return to the game restarts the 15 s between saves. What a step or the player's own action finished is in the
# file at once, even just before the next save.
after_an_action() {
    play "follow $(($1 - 15))\naway 0\nfollow 14.9"
    [[ $after == "$before" ]] || fail "at $1 s, $before came back as $after"
}

for seconds; do "$manner" "$seconds"; done

#!/usr/bin/env bash
# Tests of the built programs from outside.  usage: programs.sh BUILD_FOLDER CASE
set -euo pipefail
build=$1
game=$build/wallkeep
pilot=$build/wallkeep-pilot
tests=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'for job in $(jobs -p); do kill "$job" 2>/dev/null || true; done; wait; rm -rf "$scratch"' EXIT
cd "$scratch"
mkdir tmp
export TMPDIR=$scratch/tmp SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0  # the desktop's libraries keep memory to the end
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
    echo "FAILED: $*"
    tail -n 40 ./*.log 2>/dev/null
    exit 1
}

# fails PATTERN COMMAND...: ends by itself with a status other than 0, and says why.
fails() {
    local pattern=$1 status=0
    shift
    timeout 60 "$@" >out.log 2>error.log || status=$?
    ((status == 1 || status == 2)) || fail "$* ended with status $status"
    grep -qE -- "$pattern" error.log || fail "$* did not say '$pattern'"
}

# The same, in one line.
refuses() {
    fails "$@"
    (($(wc -l <error.log) == 1)) || fail "${*:2} said more than one line"
}

eventually() {
    for _ in {1..600}; do
        "$@" >/dev/null 2>&1 && return
        sleep 0.1
    done
    fail "never true: $*"
}

start_display() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 3>display 2>/dev/null &
    eventually test -s display
    DISPLAY=:$(<display)
    export DISPLAY
    # On a busy machine the server may name its display a moment before it takes connections.
    eventually xdotool getmouselocation
}

find_window() {
    eventually xdotool search --onlyvisible --name Wallkeep
    window=$(xdotool search --onlyvisible --name Wallkeep)
}

bad_input() {
    refuses 'unknown option --fly' "$game" --fly
    refuses '--size needs WxH' "$game" --size 0x900
    refuses '--host needs URL' "$game" --host
    refuses 'no display' "$game" --data data
    DISPLAY=:64999 refuses 'no display' "$game" --data data
    echo mine >file
    refuses 'cannot write to the data folder' "$game" --data file
    [[ $(<file) == mine ]] || fail "a file was overwritten"

    cp "$game" copy
    refuses 'pack' ./copy --data untouched
    cp -r "$build/packs" packs
    truncate -s -9 "$(find packs -name '*.pack' | sort | head -n 1)"
    refuses 'pack' ./copy --data untouched
    [[ ! -e untouched ]] || fail "the data folder was touched"

    refuses 'stdin:2: jump: unknown command' "$pilot" - <<<$'wait 1\njump'
    refuses 'cannot read the script' "$pilot" none.pilot
    refuses '--time needs' "$pilot" - --time 2026-02-30T10:00:00
    echo '{"userAssetData": {"levle": 3}}' >typo.json
    refuses 'no /userAssetData/levle' "$pilot" - --record typo.json </dev/null
}

pilot_failures() {
    fails 'stdin:3: see "taps: 2"' "$pilot" - --gallery probe --out shots <<<$'tap countBtn\nrestart\nsee "taps: 2"'
    grep -q 'Probe/countBtn' error.log && [[ -s shots/failure.png ]] || fail "no tree or no screenshot"
    fails 'stdin:3: tap faultBtn: content fault' "$pilot" - --gallery probe <<<$'tap field\ntype "content\\n"\ntap faultBtn'
    fails 'stdin:3: tap faultBtn: the game stopped' "$pilot" - --gallery probe <<<$'tap field\ntype "handle\\n"\ntap faultBtn'
    [[ -z $(ls tmp) ]] || fail "a temporary folder was left behind"
}

same_seed() {
    local run
    for run in first:5 again:5 other:6; do
        printf 'monkey 10\nrestart 60\nmonkey 5\nshot %s.png\n' "${run%:*}" |
            "$pilot" - --gallery probe --seed "${run#*:}" >run.log
    done
    cmp first.png again.png || fail "one seed gave two pictures"
    ! cmp -s first.png other.png || fail "two seeds gave one picture"
}

second_instance() {
    start_display
    "$game" --data data --size 300x500 &>first.log &
    local first=$!
    eventually test -d data/host
    refuses 'already running' "$game" --data data
    kill -TERM $first
    wait $first || fail "the game did not end cleanly"
}

# SDL's disk driver writes down what the speakers would play.
sound_is_heard() {
    start_display
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=heard.raw SDL_RENDER_DRIVER=software "$game" --data data --size 180x320 &>window.log &
    local player=$!
    is_audible() { (($(tr -d '\0' <heard.raw | wc -c) > 50000)); }
    eventually is_audible
    kill -TERM $player
    wait $player || fail "the game did not end cleanly"
}

real_window() {
    start_display
    "$pilot" --gallery probe --window --size 414x736 --data data &>window.log &
    local player=$!
    said() { eventually grep -qx "$1" window.log; }
    find_window
    said 'taps: 0'

    xdotool windowfocus "$window" mousemove --window "$window" 207 301 click 1
    said 'taps: 1'
    xdotool mousemove --window "$window" 100 600 mousedown 1 mousemove --window "$window" 300 600 mouseup 1
    said 'input: drag right'
    xdotool mousemove --window "$window" 207 368 click 4
    said 'input: zoom in'
    xdotool key Escape
    said 'input: back'
    xdotool mousemove --window "$window" 207 500 click 1 sleep 1 type $'Ada\r'
    said 'input: Ada'

    # Wider than the canvas: it gets bars at its sides, and the button stays in the middle.
    xdotool windowsize --sync "$window" 900 500 sleep 0.5 mousemove --window "$window" 450 205 click 1
    said 'taps: 2'

    kill -TERM $player
    wait $player || fail "the game did not end cleanly"
    grep -q '"probe taps":2' data/preferences.json || fail "it did not lose focus before it ended"
}

kit_in_a_window() {
    start_display
    "$pilot" --gallery kit --window --size 414x736 --data data &>window.log &
    local player=$!
    find_window
    # Until start-up has reached the page, a click finds nothing.
    clicked() { xdotool mousemove --window "$window" "$1" "$2" click 1 sleep 0.3 && grep -qx "$3" window.log; }
    eventually clicked 207 84 'tab 1'
    eventually clicked 330 277 'claimed'
    xdotool mousemove --window "$window" 202 456 mousedown 1 mousemove --window "$window" 330 456 mouseup 1
    eventually grep -qx 'slider 10' window.log
    kill -TERM $player
    wait $player || fail "the game did not end cleanly"
}

# The shipped game and a real mouse. It clicks wherever the opening ever asks for it, as only the right place answers.
# Its patience is counted in clicks and in the game's own periodic saves, so that a slow machine only takes longer.
opening_in_a_window() {
    start_display
    "$game" --data data --size 414x736 &>window.log &
    local player=$! rounds=0 saves=0 saved='' last='' spot clicks=()
    until window=$(xdotool search --onlyvisible --name Wallkeep 2>/dev/null); do
        kill -0 $player || fail "the game opened no window"
        sleep 0.1
    done
    for spot in '207 205' '207 350' '170 695' '290 630' '355 680' '355 565' '35 20'; do
        clicks+=(mousemove --window "$window" $spot click 1 sleep 0.1)
    done
    until grep -rqs Build_Second_Factory data --exclude-dir=host; do
        ((++rounds < 400 || saves < 30)) || fail "the opening did not end"
        xdotool "${clicks[@]}" || fail "the window has gone"
        saved=$(stat -c %y data/kwv.pqj* 2>/dev/null | head -n 1) || true
        [[ $saved == "$last" ]] || last=$saved saves=$((saves + 1))
    done
    echo "$rounds rounds of clicks, $saves saves"
    kill -TERM $player
    wait $player || fail "the game did not end cleanly"
}

# The first device links its guest and plays on. The second signs in with that key, and takes the account over.
two_devices() {
    "$build/wallkeep-host" --data host --port 0 &>host.log &
    eventually grep -q 'listening on' host.log
    local host=http://127.0.0.1:$(grep -o '[0-9]*$' host.log)
    "$pilot" "$tests/journeys/shared/first_device.pilot" --host "$host" --no-story --record "$tests/records/account.json" &>first.log &
    local first=$!
    eventually test -e linked.png
    "$pilot" "$tests/journeys/shared/second_device.pilot" --host "$host" --no-story --seed 2 &>second.log || fail "the second device"
    wait $first || fail "the first device"
}

# Two players on one host, each first in the other's list of cities: each sees the other's real city, name and level,
# and robbing it takes nothing from its owner.
two_accounts() {
    "$build/wallkeep-host" --data host --port 0 &>host.log &
    eventually grep -q 'listening on' host.log
    local host=http://127.0.0.1:$(grep -o '[0-9]*$' host.log) records=$tests/records a b
    local journeys=$tests/journeys/shared
    "$pilot" - --host "$host" --data a --no-story --record "$records/raider.json" <<<'until missionBtn 600' &>a.log ||
        fail "the first sign-in"
    "$pilot" - --host "$host" --data b --no-story --record "$records/chapter6.json" --seed 2 <<<'until missionBtn 600' \
        &>b.log || fail "the second sign-in"
    a=$(grep -o 'has user: True [A-Za-z0-9]*' a.log | tail -n 1 | cut -d' ' -f4)
    b=$(grep -o 'has user: True [A-Za-z0-9]*' b.log | tail -n 1 | cut -d' ' -f4)
    [[ -n $a && -n $b && $a != "$b" ]] || fail "two accounts were not made"
    "$build/wallkeep-host" put "Recent users/0/id" "\"$a\"" --data host >/dev/null || fail "the operator's write"
    "$build/wallkeep-host" put "Recent users/1/id" "\"$b\"" --data host >/dev/null || fail "the operator's write"
    name() { "$build/wallkeep-host" get "Users/$1/userName" --data host | tr -d '"'; }

    # The first sees the second's ten factories and upgraded headquarters, and robs them.
    { cat "$journeys/visit_city0.pilot"
      printf 'see "%s"\nsee "Level 7"\ntap visitBtn\nuntil stealBtn 30\nwait 2\n' "$(name "$b")"
      printf 'see "%s"\nsee "Main Building (Lv.2)"\nsee otherSide/avatarFrame/badge/otherLvText\n' "$(name "$b")"
      printf 'see place9/factory9\nnot-see place10/factory10\ntap stealBtn\ntap MainBuilding/body\nuntil okBtn 6\n'
      printf 'tap okBtn\nexpect /battleData/currentSteal == 9\n'
    } >a.pilot
    record() { "$build/wallkeep-host" get "Users/$1" --data host; }
    local untouched
    untouched=$(record "$b")
    "$pilot" a.pilot --host "$host" --data a --no-story &>a2.log || fail "the first player's visit"
    [[ $(record "$b") == "$untouched" ]] || fail "the robbery changed the second player's record"
    # The second has lost nothing, and sees the first's four factories and higher level.
    { cat "$journeys/visit_city0.pilot"
      printf 'expect /userAssetData/listCurrency/0 == 250000\nsee "%s"\nsee "Level 10"\ntap visitBtn\n' "$(name "$a")"
      printf 'until stealBtn 30\nwait 2\nsee "%s"\nsee "Lv.10"\nsee place9/factory9\n' "$(name "$a")"
    } >b.pilot
    untouched=$(record "$a")
    "$pilot" b.pilot --host "$host" --data b --no-story &>b2.log || fail "the second player's visit"
    [[ $(record "$a") == "$untouched" ]] || fail "the visit changed the first player's record"
}

# A new device signs in by itself, and the host soon has its progress: enough to make good a save file cut short.
first_start() {
    "$pilot" "$tests/journeys/shared/first_start.pilot" --data data --no-story &>first.log || fail "the first start"
    local saves=(data/kwv.pqj*)
    [[ -e ${saves[0]} ]] || fail "no save file"
    truncate -s 100 "${saves[@]}"
    "$pilot" - --data data --no-story &>second.log <<<$'until settingBtn 600\nexpect /userAssetData/listCurrency/1 == 200' ||
        fail "the start after the save was cut short"
}

"$2"

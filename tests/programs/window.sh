#!/usr/bin/env bash
# The real game in a real window: the mouse starts a race, the keyboard pauses it, and the mouse leaves it.
source "$(dirname "$0")/common.sh"
width=640 height=360

# A rehearsal finds the buttons, so that a new layout does not break this test.
mapfile -t places < <("$build/bin/brumblo-playtest" play - --no-render --size ${width}x$height 2>"$scratch/log" <<SCRIPT |
until PLAY
restart
store tutorial 0
store avatarPopup_shown_round_preRace0 1
locate OnPlayBtn
tap OnPlayBtn
locate OnNextBtn
tap OnNextBtn
tap OnNextBtn
tap OnNextBtn
until-race Racing
key Escape
locate OnExitBtn
SCRIPT
    sed -E 's/\{"x":([0-9]+)[^,]*,"y":([0-9]+).*/\1 \2/')
((${#places[@]} == 3)) || fail "the rehearsal went wrong"
printf 'until PLAY\nrestart\nstore tutorial 0\nstore avatarPopup_shown_round_preRace0 1\n' |
    "$build/bin/brumblo-playtest" play - --no-render --data-dir "$data" 2>"$scratch/log"

click() {
    read -r x y <<<"${places[$1]}"
    xdotool mousemove --window "$window" "$x" $((height - y)) click 1
}
pause_and_exit() {
    xdotool key Escape
    sleep $((RANDOM % 2)).5
    click 2
}

start_game "$build/bin/brumblo" --size ${width}x$height
window=$(xdotool search --sync --name '^Brumblo$' | head -n 1)
xdotool windowfocus "$window"
sleep 1
click 0
until_in "$data/analytics.jsonl" level_start click 1
until_in "$data/analytics.jsonl" level_quit pause_and_exit
stop_game

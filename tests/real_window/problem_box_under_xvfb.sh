#!/usr/bin/env bash
# A picture that cannot be loaded, in the built program in a real window (run it under
# scripts/with-xvfb --screen ...): the box that says so covers none of the controls, comes back
# at each failure however it was dismissed, and a click in the middle of "Start" reaches "Start".
set -euo pipefail
program=$1
source "$(dirname "$0")/../../scripts/window-driver.sh"

# A copy of the program beside an icons folder whose pictures cannot be read.
folder=$driver_tmp/game
mkdir -p "$folder/icons"
cp "$program" "$folder/mypabu"
break_pictures() { for n in $(seq 1 30); do echo "not a picture" >"$folder/icons/$n.ico"; done; }
mend_pictures() { cp "$(dirname "$program")"/icons/*.ico "$folder/icons/"; }
break_pictures

box=""
find_box() {
    box=$(xdotool search --onlyvisible --name '^::: My Pabu :::$' 2>/dev/null |
        grep -vx "$window_id" | head -1)
    [[ -n $box ]]
}
box_gone() { ! find_box; }
box_active() { [[ $(xdotool getactivewindow 2>/dev/null) == "$box" ]]; }

# The box, title bar included, lies to the right of the controls or below them.
check_place() {
    local info x y
    info=$(xwininfo -id "$box")
    x=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
    y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
    ((x >= origin_x + 793 || y - 30 >= origin_y + 489)) ||
        fail "the box at $x,$y lies over the controls (window at $origin_x,$origin_y)"
}

fail_a_start() {
    # A press soon after the last one, in the same place, would be the second of a double click,
    # which raises no Click.
    sleep 0.6
    at 464 372 && xdotool click 1 # the middle of "Start"
    wait_for 60 find_box || fail "no box after a picture failed ($1)"
    check_place
    pictures_hidden || fail "pictures left shown after the failure"
}

start_program "$folder/mypabu" --zoom=1
fail_a_start "first"
# Dismissed by a key sent by another program, then by the window manager's close, which is
# what the close button asks for.
for dismissal in Escape alt+F4 Return; do
    wait_for 60 box_active || fail "the box never got the focus"
    xdotool key "$dismissal"
    wait_for 60 box_gone || fail "$dismissal did not dismiss the box"
    kill -0 "$app" 2>/dev/null || fail "$dismissal ended the program"
    fail_a_start "after $dismissal"
done

# The box is still up: a click in the middle of "Start" starts a question.
mend_pictures
sleep 0.6
at 464 372 && xdotool click 1
wait_for 60 pictures_shown || fail "a click on Start with the box up started no question"
at 464 452 && xdotool click 1 # Exit
wait_for 60 bash -c "! kill -0 $app 2>/dev/null" || fail "the program did not end"
echo "the box kept the board free at each failure; Start started a question beside it"

#!/usr/bin/env bash
# Plays one question in the built program in a real window (run it under scripts/with-xvfb),
# with real pointer input: Start, a tile pressed, carried and released over the answer box, a
# double click on the description toggle, Exit. Then starts it again and closes the window from
# its frame. Each run must end with status 0.
set -euo pipefail
program=$1
source "$(dirname "$0")/../../scripts/window-driver.sh"

expect_exit() {
    wait_for 60 bash -c "! kill -0 $app 2>/dev/null" || {
        local shown=gone
        find_window && shown="still shown, the active window being $(xdotool getactivewindow)"
        fail "the program did not end; its window is $shown"
    }
    local status=0
    wait "$app" || status=$?
    ((status == 0)) || fail "the program ended with status $status"
}

start_program "$program" --zoom=1
pictures_hidden || fail "pictures shown before Start"
at 464 372 && xdotool click 1 # Start
wait_for 60 pictures_shown || fail "no pictures after Start"
at 40 372 && xdotool mousedown 1 # the tile "1"
at 60 300 && at 40 120 && at 40 108 && xdotool mouseup 1 # over the answer box
wait_for 60 pictures_hidden || fail "pictures still shown after the answer"
# The description panel's top: one colour while it is hidden, its caption once it is shown.
description_colours() {
    import -window root "$driver_tmp/shot.png"
    convert "$driver_tmp/shot.png" -crop "200x30+$((origin_x + 580))+$((origin_y + 76))" \
        -format '%k' info:
}
at 680 36 && xdotool click --repeat 2 --delay 50 1 # the toggle, twice in quick succession
description_shown() { (($(description_colours) > 1)); }
wait_for 30 description_shown || fail "a double click on the toggle left the description hidden"
at 464 452 && xdotool click 1 # Exit
expect_exit

start_program "$program" --zoom=1
# The key goes to the focused window, which on a busy machine the new window may not be yet.
wait_for 60 bash -c "[[ \$(xdotool getactivewindow 2>/dev/null) == $window_id ]]" ||
    fail "the window never got the focus"
xdotool key alt+F4 # openbox closes the focused window
# On a loaded machine the window manager has been seen to lose the key now and then (about one
# run in twenty); a close request the program itself ignored would be ignored again.
if ! wait_for 60 bash -c "! kill -0 $app 2>/dev/null"; then
    echo "the first alt+F4 changed nothing (active window $(xdotool getactivewindow), ours $window_id); sent again" >&2
    xdotool key alt+F4
fi
expect_exit
echo "played one question; Exit and closing the window both ended with status 0"

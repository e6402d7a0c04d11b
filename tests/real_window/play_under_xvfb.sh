#!/usr/bin/env bash
# Plays one question in the built program in a real window (run it under scripts/with-xvfb),
# with real pointer input: Start, a tile pressed, carried and released over the answer box, Exit.
# Then starts it again and closes the window from its frame. Each run must end with status 0.
set -euo pipefail
program=$1
shots=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$shots"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Polls a condition every tenth of a second, for at most the given number of seconds.
wait_for() {
    local seconds=$1; shift
    for ((i = 0; i < seconds * 10; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# The client area's top-left corner on the screen, once the window is up and maximized.
window_id=""
origin_x=0 origin_y=0
find_window() {
    window_id=$(xdotool search --onlyvisible --name '^::: My Pabu :::$' 2>/dev/null | head -1)
    [[ -n $window_id ]] || return 1
    local info width
    info=$(xwininfo -id "$window_id")
    width=$(awk '/Width:/ {print $2}' <<<"$info")
    origin_x=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
    origin_y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
    ((width > 1000))
}

# How many colours the first picture's place shows: one while it is hidden.
picture_colours() {
    import -window root "$shots/shot.png"
    convert "$shots/shot.png" -crop "30x30+$((origin_x + 90))+$((origin_y + 98))" \
        -format '%k' info:
}
pictures_shown() { (($(picture_colours) > 1)); }
pictures_hidden() { (($(picture_colours) == 1)); }

at() { xdotool mousemove --sync $((origin_x + $1)) $((origin_y + $2)); }

start_program() {
    "$program" &
    app=$!
    pids+=($app)
    wait_for 20 find_window || fail "the window did not open maximized"
    sleep 0.3 # the first frame is painted just after the window maps
}

expect_exit() {
    wait_for 10 bash -c "! kill -0 $app 2>/dev/null" || fail "the program did not end"
    local status=0
    wait "$app" || status=$?
    ((status == 0)) || fail "the program ended with status $status"
}

start_program
pictures_hidden || fail "pictures shown before Start"
at 464 372 && xdotool click 1 # Start
wait_for 10 pictures_shown || fail "no pictures after Start"
at 40 372 && xdotool mousedown 1 # the tile "1"
at 60 300 && at 40 120 && at 40 108 && xdotool mouseup 1 # over the answer box
wait_for 10 pictures_hidden || fail "pictures still shown after the answer"
at 464 452 && xdotool click 1 # Exit
expect_exit

start_program
xdotool key --window "$window_id" alt+F4
expect_exit
echo "played one question; Exit and closing the window both ended with status 0"

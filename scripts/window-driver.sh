# Drives the game's window on an X display (see scripts/with-xvfb) with real pointer input.
# Sourced; places are given in the window's own pixels, as its layout lays them out.

driver_tmp=$(mktemp -d)
driver_pids=()
driver_cleanup() {
    for pid in "${driver_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$driver_tmp"
}
trap driver_cleanup EXIT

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

# The window, and its client area's top-left corner on the screen, once it is maximized.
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

# Starts the program in the background ($app) and waits for its window.
start_program() {
    "$1" &
    app=$!
    driver_pids+=("$app")
    wait_for 20 find_window || fail "the window did not open maximized"
    sleep 0.3 # the first frame is painted just after the window maps
}

# mousemove --sync waits for the pointer to move: it would wait in vain for a pointer that is
# there already.
at() {
    local x=$((origin_x + $1)) y=$((origin_y + $2)) X Y SCREEN WINDOW
    eval "$(xdotool getmouselocation --shell)"
    ((X == x && Y == y)) || xdotool mousemove --sync "$x" "$y"
}

# How many colours the first picture's place shows: one while it is hidden.
picture_colours() {
    import -window root "$driver_tmp/shot.png"
    convert "$driver_tmp/shot.png" -crop "30x30+$((origin_x + 90))+$((origin_y + 98))" \
        -format '%k' info:
}
pictures_shown() { (($(picture_colours) > 1)); }
pictures_hidden() { (($(picture_colours) == 1)); }

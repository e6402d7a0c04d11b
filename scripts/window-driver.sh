# Drives the game's window on an X display (see scripts/with-xvfb) with real pointer input.
# Sourced; places are given in the window's own pixels, as its layout lays them out at zoom 1
# on a screen of one device pixel to a pixel, and multiplied by $scale on the screen.

driver_tmp=$(mktemp -d)
driver_pids=()
driver_cleanup() {
    for pid in "${driver_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$driver_tmp"
}
trap driver_cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Polls a condition every tenth of a second, for at most the given number of seconds of the
# clock: a condition slow to look at takes no more of them.
wait_for() {
    local until=$((SECONDS + $1)); shift
    while ((SECONDS < until)); do
        "$@" && return 0
        sleep 0.1
    done
    "$@"
}

# The window, its client area's top-left corner on the screen and its size, once it is
# maximized: as wide as the screen but for the window frame.
window_id=""
origin_x=0 origin_y=0 client_width=0 client_height=0
find_window() {
    window_id=$(xdotool search --onlyvisible --name '^::: My Pabu :::$' 2>/dev/null | head -1)
    [[ -n $window_id ]] || return 1
    local info screen_width
    info=$(xwininfo -id "$window_id")
    client_width=$(awk '/Width:/ {print $2}' <<<"$info")
    client_height=$(awk '/Height:/ {print $2}' <<<"$info")
    origin_x=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
    origin_y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
    screen_width=$(xdotool getdisplaygeometry | cut -d' ' -f1)
    ((client_width > screen_width - 20))
}

# The client area drawn and holding still: not of one colour, and the same in two looks in a
# row. However busy the machine, what follows sees the frame the window settled on.
window_settled() {
    import -window root "$driver_tmp/settled.png"
    local now
    now=$(convert "$driver_tmp/settled.png" \
        -crop "${client_width}x${client_height}+${origin_x}+${origin_y}" +repage \
        -format '%k %#' info:)
    [[ ${now%% *} -gt 1 && $now == "${last_look:-}" ]] && return 0
    last_look=$now
    return 1
}
wait_settled() {
    last_look=""
    wait_for 60 window_settled || fail "the window's frame was never drawn, or never held still"
}

# Starts the program, with any arguments, in the background ($app) and waits for its window
# and its first frame.
start_program() {
    "$@" &
    app=$!
    driver_pids+=("$app")
    wait_for 60 find_window || fail "the window did not open maximized"
    wait_settled
}

# The window restored from maximized by the adult, as a double click on its title bar does
# under openbox, and its client area found again.
restore_window() {
    local x=$((origin_x + 100)) y=$((origin_y - 8))
    xdotool mousemove --sync "$x" "$y" click --repeat 2 --delay 80 1
    restored() {
        find_window && return 1
        [[ -n $window_id ]]
    }
    wait_for 60 restored || fail "the window was not restored"
    wait_settled # laid out and painted again
}

# Screen pixels for a length in the window's own pixels.
scale=1
scaled() { awk -v pixels="$1" -v scale="$scale" 'BEGIN { printf "%d", pixels * scale + 0.5 }'; }

# mousemove --sync waits for the pointer to move: it would wait in vain for a pointer that is
# there already.
at() {
    local x=$((origin_x + $(scaled "$1"))) y=$((origin_y + $(scaled "$2"))) X Y SCREEN WINDOW
    eval "$(xdotool getmouselocation --shell)"
    ((X == x && Y == y)) || xdotool mousemove --sync "$x" "$y"
}

# A region of the screen, given in the window's own pixels, as an image file.
shot() {
    import -window root "$driver_tmp/screen.png"
    convert "$driver_tmp/screen.png" \
        -crop "$(scaled "$3")x$(scaled "$4")+$((origin_x + $(scaled "$1")))+$((origin_y + $(scaled "$2")))" \
        +repage "$driver_tmp/$5"
}

# How many colours the first picture's place shows: one while it is hidden.
picture_colours() {
    shot 90 98 30 30 picture.png
    convert "$driver_tmp/picture.png" -format '%k' info:
}
pictures_shown() { (($(picture_colours) > 1)); }
pictures_hidden() { (($(picture_colours) == 1)); }

#!/usr/bin/env bash
# The built program in a real window on one screen (run it under scripts/with-xvfb --screen),
# with real pointer input: the form at the zoom asked for, or smaller
# where it would not fit, measured on the screen; the copy of a carried tile under the pointer;
# a question answered; "Exit" reached.
# Arguments: the program, the device pixels to a pixel (QT_SCALE_FACTOR), the zoom asked for
# (fit or a factor, or default for no --zoom at all, which fits), and the checks: fits (the whole form on the screen), fills (it also
# reaches the client area's right or bottom edge), crisp (the first picture is not blown up),
# restored (all of it after the window is restored from maximized, the form's own layout drawn
# at the factor that fits it).
set -euo pipefail
program=$1 ratio=$2 zoom=$3 checks=$4
source "$(dirname "$0")/../../scripts/window-driver.sh"
export QT_SCALE_FACTOR=$ratio

has() { [[ " $checks " == *" $1 "* ]]; }

if [[ $zoom == default ]]; then
    start_program "$program"
else
    start_program "$program" --zoom="$zoom"
fi
has restored && restore_window
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
# The form reaches 793 x 489 pixels at factor 1; the factor is the largest that fits, or the
# one asked for if it is smaller.
factor=$(awk -v w="$client_width" -v h="$client_height" -v r="$ratio" -v zoom="$zoom" 'BEGIN {
    f = w / r / 793; if (h / r / 489 < f) f = h / r / 489
    if (zoom != "fit" && zoom != "default" && zoom < f) f = zoom
    print f }')
scale=$(awk -v f="$factor" -v r="$ratio" 'BEGIN { print f * r }')
line=$(awk -v f="$factor" -v r="$ratio" 'BEGIN { l = int(f + 0.5); if (l < 1) l = 1; print l * r }')
echo "client area ${client_width}x${client_height} at (${origin_x}, ${origin_y}) on a" \
    "${screen_width}x${screen_height} screen: factor $factor, $ratio device pixels a pixel"

# The right column's frame is the form's right and bottom edge: its grey line, and the white
# one beside it. Nothing else right of the score box is that grey.
room_width=$(awk -v w="$client_width" -v s="$scale" 'BEGIN { printf "%d", w / s }')
shot 565 0 $((room_width - 565)) 489 column.png
read -r frame_width frame_height frame_x frame_y < <(convert "$driver_tmp/column.png" \
    -fill black +opaque 'rgb(128,128,128)' -fill white -opaque 'rgb(128,128,128)' \
    -format '%@\n' info: | tr 'x+' '  ')
right=$(($(scaled 565) + frame_x + frame_width + line))
bottom=$((frame_y + frame_height + line))
echo "the form reaches ${right}x${bottom} on the screen, ${client_width}x${client_height} in room"
near() { (($1 - $2 <= 3 && $2 - $1 <= 3)); }
near "$right" "$(scaled 793)" && near "$bottom" "$(scaled 489)" ||
    fail "the form is not drawn at factor $factor"
if has fits; then
    # Qt gives a window of an odd number of device pixels, at two to a pixel, the next whole
    # pixel: the form may reach one device pixel beyond.
    ((right <= client_width + ratio - 1 && bottom <= client_height + ratio - 1)) ||
        fail "the form is off the window"
    ((origin_x + client_width <= screen_width && origin_y + client_height <= screen_height)) ||
        fail "the window is off the screen"
fi
if has fills; then
    ((right >= client_width - 2 || bottom >= client_height - 2)) ||
        fail "the form fills neither the width nor the height of the window"
fi

at 464 372 && xdotool click 1 # Start
wait_for 60 pictures_shown || fail "no pictures after Start"
if has crisp; then
    # Blown up from 32 x 32, every 2 x 2 block of device pixels would be one colour; drawn from
    # the file's 64 x 64 image, it is that image over the frame's lavender.
    shot 89 97 32 32 shown.png
    convert "$driver_tmp/shown.png" -sample 50% -sample 200% "$driver_tmp/doubled.png"
    mixed=$(compare -metric AE "$driver_tmp/shown.png" "$driver_tmp/doubled.png" null: 2>&1 ||
        true)
    echo "$mixed of the picture's device pixels differ from the first of their 2 x 2 block"
    ((${mixed%%.*} > 64)) || fail "the picture is blown up from 32 x 32"
    closest=$(for number in $(seq 1 30); do
        convert "$(dirname "$program")/icons/$number.ico[1]" -background 'rgb(192,192,255)' \
            -flatten "$driver_tmp/image.png"
        differing=$(compare -metric AE -fuzz 2% "$driver_tmp/shown.png" "$driver_tmp/image.png" \
            null: 2>&1 || true)
        echo "${differing%%.*} $number"
    done | sort -n | head -1)
    echo "the picture is icons/${closest#* }.ico's 64 x 64 image but for ${closest%% *} pixels"
    ((${closest%% *} <= 16)) || fail "the picture is not drawn from a 64 x 64 image"
fi

colour_at() {
    shot "$1" "$2" 1 1 pixel.png
    convert "$driver_tmp/pixel.png" -format '%[pixel:p{0,0}]' info:
}
# The tile "1" is pressed at its centre and carried over the black message panel: the tile's
# colour, at two places beside its caption, is at the same places from the pointer.
tile_corner=$(colour_at 15 342) tile_foot=$(colour_at 40 403)
at 40 372 && xdotool mousedown 1
at 200 300 && at 300 250
carried() {
    carried_corner=$(colour_at 275 220) carried_foot=$(colour_at 300 281)
    [[ $carried_corner == "$tile_corner" && $carried_foot == "$tile_foot" ]]
}
wait_for 30 carried ||
    fail "beside the pointer $carried_corner and $carried_foot, not the tile's $tile_corner"
at 40 120 && at 40 108 && xdotool mouseup 1 # over the answer box
wait_for 60 pictures_hidden || fail "pictures still shown after the answer"
[[ $(colour_at 275 220) != "$tile_corner" ]] || fail "the tile's copy is left behind"

at 464 452 && xdotool click 1 # Exit
wait_for 60 bash -c "! kill -0 $app 2>/dev/null" || fail "Exit did not end the program"
wait "$app" || fail "the program ended with status $?"
echo "the form at factor $factor: $checks; the carried tile under the pointer; Exit reached"

#!/usr/bin/env bash
# The installed program draws what the built one draws, pixel for pixel: each in turn opens its
# window on the same screen (run it under scripts/with-xvfb) and is grabbed as it opens, where
# nothing is drawn at random. The installed one sees only the fonts of the packages the .deb
# brings, as on a machine that installed nothing else; the built one sees all of this one's.
# Arguments: the built program, the installed one, and the font packages the .deb brings.
set -euo pipefail
built=$1 installed=$2
shift 2
source "$(dirname "$0")/../../scripts/window-driver.sh"

# fontconfig reads a folder of links to those packages' font files alone, with the system's
# rules for choosing among them.
fonts=$driver_tmp/fonts
mkdir "$fonts"
while read -r file; do
    [[ -f $file ]] && ln -s "$file" "$fonts/"
done < <(dpkg-query -L "$@" | grep -E '\.(ttf|otf|ttc|pfb)$')
[[ -n $(ls "$fonts") ]] || fail "no font files in $*"
cat >"$driver_tmp/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
    <dir>$fonts</dir>
    <cachedir>$driver_tmp/font-cache</cachedir>
    <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
EOF

# The window as it opens, once two grabs in a row agree: its first frame is painted only after
# it maps.
grab() {
    local name=$1 previous=$driver_tmp/previous.png
    shift
    start_program "$@"
    import -window "$window_id" +repage "$previous"
    for ((i = 0; i < 50; i++)); do
        import -window "$window_id" +repage "$driver_tmp/$name"
        cmp -s "$previous" "$driver_tmp/$name" && break
        mv "$driver_tmp/$name" "$previous"
    done
    [[ -f $driver_tmp/$name ]] || fail "the window of $* kept changing"
    kill "$app"
    wait "$app" || true
    wait_for 60 bash -c "! xdotool search --onlyvisible --name '^::: My Pabu :::$'" ||
        fail "the window of $* stayed open"
    identify -format "${name%.png}: %wx%h\n" "$driver_tmp/$name"
}

grab built.png "$built"
grab installed.png env FONTCONFIG_FILE="$driver_tmp/fonts.conf" "$installed"
differing=$(compare -metric AE "$driver_tmp/built.png" "$driver_tmp/installed.png" null: 2>&1) ||
    fail "the installed program's window differs from the built one's: $differing pixels in" \
        "$(compare "$driver_tmp/built.png" "$driver_tmp/installed.png" -compose src \
            -highlight-color white -lowlight-color black png:- | convert - -format '%@' info:)"
echo "the installed program's window is the built one's, pixel for pixel"

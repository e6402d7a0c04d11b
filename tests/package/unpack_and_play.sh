#!/usr/bin/env bash
# Builds the .deb from a build tree and checks it as Debian and software centres do: lintian
# with no error or warning, AppStream compose with no hint. Then checks its dependencies and
# desktop files, unpacks it into a temporary root, plays one question in the unpacked program
# in a real window, and finds its window drawn as the built program's.
set -euo pipefail
build=$1
here=$(dirname "$0")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$root/out" >/dev/null
package=$(ls "$root"/out/mypabu_*.deb)

# Every finding is printed; errors and warnings fail.
lintian --fail-on error,warning --display-info "$package" || fail "lintian found errors or warnings"

depends=$(dpkg-deb -f "$package" Depends)
runtime_depends=$(grep -v '^#' "$here/../../packaging/runtime-depends")
for needed in libqt6widgets6 libqt6gui6 libxcb1 fonts-thai-tlwg fonts-liberation libthai0 \
    $runtime_depends; do
    [[ $depends == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
done

# The font packages the .deb brings: those it depends on, and the ones they depend on as this
# machine has them (fonts-thai-tlwg's Loma comes as fonts-tlwg-loma-ttf, say).
names() { tr ',|' '\n\n' | sed 's/([^)]*)//g' | awk '{ print $1 }'; }
brought=()
bring() {
    local name
    for name in "$@"; do
        [[ $name == fonts-* && " ${brought[*]} " != *" $name "* ]] || continue
        dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q 'install ok installed' ||
            continue
        brought+=("$name")
        bring $(dpkg-query -W -f='${Depends}' "$name" | names)
    done
}
bring $(names <<<"$depends")
# Each face the game asks for, bold or not, finds its Latin letters and digits and its Thai
# ones in those packages' files, as fontconfig chooses here: a face this machine has from
# elsewhere would draw the game differently where only the .deb's fonts are installed. The
# problem box is drawn in Qt's own face.
faces=$(sed -n 's/.*constexpr Font [A-Za-z0-9]*{"\([^"]*\)", [0-9]*, \([0-9]*\),.*/\2 \1/p' \
    "$here/../../form/description/layout.cpp")
[[ -n $faces ]] || fail "no faces found in form/description/layout.cpp"
while read -r weight face; do
    ((weight >= 700)) && face+=:bold
    for letters in "" ":charset=e01 e51"; do
        file=$(readlink -f "$(fc-match -f '%{file}' "$face$letters")")
        owner=$(dpkg -S "$file" 2>/dev/null | cut -d: -f1) ||
            fail "\"$face$letters\" is drawn from $file, of no package"
        [[ " ${brought[*]} " == *" $owner "* ]] ||
            fail "\"$face$letters\" is drawn from $file, of $owner, which the package does not" \
                "bring: ${brought[*]}"
        echo "\"$face$letters\": $file, of $owner"
    done
done < <(printf '%s\n' "$faces" "400 Sans Serif" | sort -u)

dpkg-deb -x "$package" "$root/tree"
usr=$root/tree/usr
[[ -L $usr/games/mypabu ]] || fail "games/mypabu is not a link"
[[ -f $usr/lib/mypabu/icons/30.ico ]] || fail "the icons are not beside the program"
module=$usr/lib/mypabu/sound/libmypabu_sounds.so
[[ -f $module ]] || fail "the sound module is not beside the program"
# The program loads the module only when it matches its record, made after the stripping.
[[ $(<"$module.sum") == "$(stat -c %s "$module") $(sha256sum <"$module" | cut -d' ' -f1)" ]] ||
    fail "the sound module does not match its record: $(<"$module.sum")"
for size in 16 32 48 64 128 256; do
    icon=$usr/share/icons/hicolor/${size}x${size}/apps/mypabu.png
    [[ -f $icon ]] || fail "no ${size}px icon in hicolor"
    [[ $(identify -format '%wx%h' "$icon") == "${size}x${size}" ]] ||
        fail "the ${size}px icon is $(identify -format '%wx%h' "$icon")"
done
man --warnings -l "$usr/share/man/man6/mypabu.6.gz" 2>&1 >/dev/null | grep . &&
    fail "the manual page has mistakes"
# Read once, then searched: grep -q leaves at its first match, and a pipe still being written
# into it would then end with SIGPIPE, which pipefail counts as a failure.
manual=$(zcat "$usr/share/man/man6/mypabu.6.gz" | sed 's/\\-/-/g')
for option in --help --version --zoom=fit --sound --digits=thai; do
    grep -q -- "$option" <<<"$manual" || fail "the manual page does not document $option"
done
entry=$usr/share/applications/org.mypabu.MyPabu.desktop
# Hints count too: two main categories, say, list the game twice in some menus.
findings=$(desktop-file-validate "$entry" 2>&1) || fail "the desktop entry is not valid: $findings"
[[ -z $findings ]] || fail "desktop-file-validate reports: $findings"
# Every action of the menu entry is named in Thai too.
untranslated=$(awk '/^\[/ { if (action && !thai) print action
                       action = /^\[Desktop Action / ? $0 : ""; thai = 0 }
    /^Name\[th\]=/ { thai = 1 }
    END { if (action && !thai) print action }' "$entry")
[[ -z $untranslated ]] || fail "no Name[th] in $untranslated"
# Every launcher's command line is one the program reads: where no window can be opened it
# ends for that reason (status 1), not for an option it does not know (status 2).
while read -r exec_line; do
    read -ra command <<<"${exec_line#Exec=mypabu}"
    status=0
    env -i PATH="$PATH" DISPLAY=:65432 "$usr/games/mypabu" "${command[@]}" 2>/dev/null || status=$?
    ((status == 1)) || fail "the launcher's $exec_line ends with status $status"
done < <(grep '^Exec=' "$entry")
appstreamcli validate --no-net --strict "$usr/share/metainfo/org.mypabu.MyPabu.metainfo.xml" ||
    fail "the AppStream file does not validate"

# Compose, as a software centre's catalogue is made, prints every hint but the pedantic ones:
# none may be printed. Nothing is fetched: the screenshot stays a link.
report=$(appstreamcli compose --no-net --no-color --print-report=full --origin=mypabu \
    --result-root="$root/catalog" "$root/tree") || fail "AppStream compose failed: $report"
echo "$report"
grep -q 'Overview of generated hints' <<<"$report" && fail "AppStream compose gave hints"
catalog=$(zcat "$root"/catalog/usr/share/swcatalog/xml/*.xml.gz)
for wanted in '<icon type="cached" width="128"' '<summary xml:lang="th">' '<screenshot ' \
    '<content_rating type="oars-1.1"'; do
    [[ $catalog == *"$wanted"* ]] || fail "the catalogue has no $wanted"
done

"$here/../../scripts/with-xvfb" bash "$here/../real_window/play_under_xvfb.sh" "$usr/games/mypabu"
"$here/../../scripts/with-xvfb" --screen 1920x1080 bash "$here/draws_as_built.sh" \
    "$build/mypabu" "$usr/games/mypabu" "${brought[@]}"

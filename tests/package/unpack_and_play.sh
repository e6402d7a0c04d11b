#!/usr/bin/env bash
# Builds the .deb from a build tree, checks its dependencies and desktop files, unpacks it
# into a temporary root, and plays one question in the unpacked program in a real window.
set -euo pipefail
build=$1
here=$(dirname "$0")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$root/out" >/dev/null
package=$(ls "$root"/out/mypabu_*.deb)
depends=$(dpkg-deb -f "$package" Depends)
for needed in libqt6widgets6 libqt6gui6 fonts-thai-tlwg fonts-liberation libthai0; do
    [[ $depends == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
done

dpkg-deb -x "$package" "$root/tree"
usr=$root/tree/usr
[[ -L $usr/bin/mypabu ]] || fail "bin/mypabu is not a link"
[[ -f $usr/lib/mypabu/icons/30.ico ]] || fail "the icons are not beside the program"
[[ -f $usr/lib/mypabu/libmypabu_sounds.so ]] || fail "the sound module is not beside the program"
[[ -f $usr/share/icons/hicolor/32x32/apps/mypabu.png ]] || fail "no window icon in hicolor"
desktop-file-validate "$usr/share/applications/org.mypabu.MyPabu.desktop"
appstreamcli validate --no-net --pedantic "$usr/share/metainfo/org.mypabu.MyPabu.metainfo.xml" \
    >/dev/null || fail "the AppStream file does not validate"

"$here/../../scripts/with-xvfb" bash "$here/../real_window/play_under_xvfb.sh" "$usr/bin/mypabu"

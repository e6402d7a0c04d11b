#!/usr/bin/env bash
# A kiosk whose window manager has stopped (run it under scripts/with-xvfb
# --no-window-manager): openbox is started and stopped by a signal, as a script or a crash
# stops it, which leaves its property on the root window; the program, started then, takes
# the whole screen itself, the board fitted to it, and Exit ends it.
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/../../scripts/window-driver.sh"

# A kiosk's session keeps a client of the display connected: with none, Xvfb would start afresh
# when the window manager's connection closed, its root window bare. The client is connected
# once it has said what the property holds.
xprop -root -spy _NET_SUPPORTING_WM_CHECK >"$driver_tmp/spy" 2>&1 &
driver_pids+=($!)
wait_for 10 test -s "$driver_tmp/spy" || fail "no client stays connected to the display"
names_window() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
openbox >/dev/null 2>&1 &
manager=$!
driver_pids+=("$manager")
wait_for 10 names_window || fail "openbox did not start"
kill "$manager"
wait "$manager" 2>/dev/null || true
names_window || fail "openbox took its property with it: nothing is left to mislead the program"
echo "openbox stopped; the root window still names $(xprop -root _NET_SUPPORTING_WM_CHECK)"
bash "$here/screens_under_xvfb.sh" "$program" 1 default "fits fills"

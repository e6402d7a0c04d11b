#!/usr/bin/env bash
# What a desktop sees of the built program's window (run it under scripts/with-xvfb and
# dbus-run-session): a window class that matches its desktop entry, and through AT-SPI a
# name for every shown control, the layout's roles, Thai names and order, press actions that
# play a question, and a second question by real keys alone (atspi_play.py).
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/../../scripts/window-driver.sh"

# The accessibility bus is started on request; the program connects once it is there.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null || fail "no accessibility bus"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program "$program"

entry=$here/../../packaging/org.mypabu.MyPabu.desktop
wm_class=$(grep '^StartupWMClass=' "$entry" | cut -d= -f2)
xprop -id "$window_id" WM_CLASS | grep -q "\"$wm_class\"\$" ||
    fail "the window's class is not $wm_class: $(xprop -id "$window_id" WM_CLASS)"

/usr/bin/python3 "$here/atspi_play.py"
wait_for 60 bash -c "! kill -0 $app 2>/dev/null" || fail "Exit did not end the program"
status=0
wait "$app" || status=$?
((status == 0)) || fail "the program ended with status $status"

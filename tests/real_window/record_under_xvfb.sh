#!/usr/bin/env bash
# The session's record (--record) of the built program in a real window (run it under
# scripts/with-xvfb), with real pointer input: a right answer after counting, a wrong one and
# a right one uncounted, the program killed (SIGKILL) after them, then started again on the
# same file. The file must hold every answer given, its header once; a file that cannot be
# written is one line, and the game plays.
set -euo pipefail
program=$1
source "$(dirname "$0")/../../scripts/window-driver.sh"
record=$driver_tmp/record.csv

# Start, a tap on the first picture if asked, the tile at x carried onto the answer box.
answer() {
    local tile_x=$1 taps=$2
    at 464 372 && xdotool click 1 # Start
    wait_for 10 pictures_shown || fail "no pictures after Start"
    ((taps == 0)) || { at 105 113 && xdotool click 1; }
    at "$tile_x" 372 && xdotool mousedown 1
    at 60 300 && at 40 120 && at 40 108 && xdotool mouseup 1 # over the answer box
    wait_for 10 pictures_hidden || fail "pictures still shown after the answer"
}
rows() { [[ -f $record ]] && wc -l <"$record" || echo 0; }
killed_after() {
    local lines=$1
    wait_for 10 bash -c "(( \$(wc -l <'$record') == $lines ))" ||
        fail "the record holds $(rows) lines, not $lines"
    kill -KILL "$app"
    wait "$app" 2>/dev/null || true
}
# Every field but the time, which the clock gives: "1,2,1,2,1,1".
fields() { cut -d, -f1,3-6,8 "$record"; }

# Two pictures a question: the tile "2" (x 112) is right, "1" (x 40) wrong.
start_program "$program" --zoom=1 --counts=2-2 --record "$record"
answer 112 1
answer 40 0
answer 112 0
killed_after 4
expected="question,count,tapped,answer,right,score
1,2,1,2,1,1
2,2,0,1,0,0
3,2,0,2,1,1"
[[ $(fields) == "$expected" ]] || fail "after SIGKILL the record reads: $(cat "$record")"
grep -Eq '^1,[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2},2,1,2,1,[0-9]+\.[0-9],1$' \
    "$record" || fail "the first row's time or seconds are not as stated: $(sed -n 2p "$record")"

start_program "$program" --zoom=1 --counts=2-2 --record="$record"
answer 40 1
killed_after 5
[[ $(fields | tail -n 1) == "1,2,1,1,0,-1" ]] ||
    fail "the second run's row reads: $(tail -n 1 "$record")"
(($(grep -c '^question,' "$record") == 1)) || fail "the header was written again"

start_program "$program" --zoom=1 --record "$driver_tmp/no such folder/record.csv" \
    2>"$driver_tmp/stderr"
answer 40 0
kill -KILL "$app"
wait "$app" 2>/dev/null || true
# The toolkit may say things of its own there.
[[ $(grep -c '^mypabu:' "$driver_tmp/stderr") == 1 ]] &&
    grep -q "^mypabu: the record cannot be written to" "$driver_tmp/stderr" || fail "an unwritable record said: $(cat "$driver_tmp/stderr")"
echo "the record kept every answer through SIGKILL, its header once; an unwritable one is one line"

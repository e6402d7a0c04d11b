#!/usr/bin/env bash
# Plays with and without sound in a real window (run it under scripts/with-xvfb and
# scripts/with-null-sink), recording the null sink's monitor while a picture is counted, a
# right answer and then a wrong one are given: with --sound the recording holds the count,
# right and wrong cues in that order, without it silence. With sound, a count right after a
# right answer cuts its chime off. Without a sound server the game says so in one line and
# plays on.
set -euo pipefail
program=$1
cues=$2 # the folder of the stored cue files
source "$(dirname "$0")/../../scripts/window-driver.sh"
rate=44100

# The program with the given arguments in the background ($app), once its window is open.
launch() {
    "$program" --zoom=1 "$@" 2>"$driver_tmp/stderr" &
    app=$!
    driver_pids+=("$app")
    wait_for 60 find_window || fail "the window did not open maximized"
    wait_settled
}

quit_program() {
    at 464 452 && xdotool click 1 # Exit
    wait_for 60 bash -c "! kill -0 $app 2>/dev/null" || fail "the program did not end"
    wait "$app" || fail "the program ended with status $?"
}

audio_libraries() { grep -c -E 'libQt6Multimedia|libpulse' "/proc/$app/maps" || true; }

shown_pictures() {
    import -window root "$driver_tmp/shot.png"
    local shown=0 place
    for ((i = 0; i < 10; i++)); do
        place="30x30+$((origin_x + 90 + 40 * i))+$((origin_y + 98))"
        (($(convert "$driver_tmp/shot.png" -crop "$place" -format '%k' info:) > 1)) &&
            shown=$((shown + 1))
    done
    echo "$shown"
}

# Presses the tile showing the value and carries it over the answer box; answer drops it.
carry() {
    local v=$1
    at $((40 + 72 * ((v - 1) % 5))) $((v <= 5 ? 372 : 452)) && xdotool mousedown 1
    at 60 300 && at 40 120 && at 40 108
}
answer() { carry "$1" && xdotool mouseup 1; }

start_question() {
    at 464 372 && xdotool click 1 # Start
    wait_for 60 pictures_shown || fail "no pictures after Start"
    sleep 0.2
}

# Records while a picture is counted, then a right answer and a wrong one are given, each
# well apart from the next.
record_one_game() {
    parec -d null.monitor --format=s16le --rate=$rate --channels=1 --latency-msec=20 \
        >"$driver_tmp/$1.raw" &
    local recorder=$!
    driver_pids+=("$recorder")
    sleep 0.5
    start_question
    local pictures
    pictures=$(shown_pictures)
    ((pictures >= 2)) || fail "only $pictures pictures shown"
    at 105 113 && xdotool click 1 # the first picture
    sleep 1
    answer "$pictures"
    sleep 1
    start_question
    answer 1 # never right: a question shows two pictures at least
    sleep 1.2
    [[ ${2:-} != cut ]] || cut_off_chime
    kill "$recorder"
    wait "$recorder" 2>/dev/null || true
    sox -t raw -r $rate -e signed -b 16 -c 1 "$driver_tmp/$1.raw" "$driver_tmp/$1.wav"
}

# A right answer at once followed by Start and a count, in one run of input: the count cuts
# the chime off.
cut_off_chime() {
    start_question
    carry "$(shown_pictures)"
    xdotool mouseup 1 \
        mousemove --sync $((origin_x + 464)) $((origin_y + 372)) click 1 \
        mousemove --sync $((origin_x + 105)) $((origin_y + 113)) click 1 # Start, a picture
    sleep 1.2
}

# Seconds from the first to the last sample above -40 dBFS.
sounding() {
    sox "$1" "$driver_tmp/trimmed.wav" silence 1 0.002 1% reverse silence 1 0.002 1% reverse
    soxi -D "$driver_tmp/trimmed.wav"
}

peak() { sox "$1" -n stat 2>&1 | awk '/Maximum amplitude/ {print $3}'; }
pitch() { sox "$1" -n stat 2>&1 | awk '/Rough +frequency/ {print $3}'; }

# The stored cue whose rough pitch lies nearest (by ratio) to that of the sound.
nearest_cue() {
    local heard best="" distance best_distance=1000
    heard=$(pitch "$1")
    for cue in count right wrong; do
        distance=$(awk -v a="$heard" -v b="$(pitch "$cues/$cue.wav")" \
            'BEGIN { d = log(a / b); print (d < 0 ? -d : d) }')
        if awk -v d="$distance" -v e="$best_distance" 'BEGIN { exit !(d < e) }'; then
            best=$cue best_distance=$distance
        fi
    done
    echo "$best"
}

launch --sound
(($(audio_libraries) > 0)) || fail "with --sound no audio library is loaded"
record_one_game sound cut
quit_program
# The recording split at every stretch of 0.3 s below -40 dBFS: one file for each cue heard.
sox "$driver_tmp/sound.wav" "$driver_tmp/cue.wav" silence 1 0.002 1% 1 0.3 1% : newfile : restart
heard=() parts=() seen=""
for part in "$driver_tmp"/cue*.wav; do
    if awk -v p="$(peak "$part")" 'BEGIN { exit !(p > 0.05) }'; then
        heard+=("$(nearest_cue "$part")") parts+=("$part")
        seen+=" ${heard[-1]} ($(pitch "$part") Hz, $(soxi -D "$part") s, peak $(peak "$part"))"
    fi
done
[[ ${heard[*]:0:3} == "count right wrong" ]] ||
    fail "with --sound heard${seen:- nothing}, not count right wrong"
((${#heard[@]} == 4)) || fail "with --sound heard$seen: not the cut-off chime last"
cut=$(sounding "${parts[3]}") chime=$(sounding "$cues/right.wav")
awk -v cut="$cut" -v chime="$chime" 'BEGIN { exit !(cut < 0.7 * chime) }' ||
    fail "the chime sounds for $cut s when a count follows it at once, $chime s alone"

launch
(($(audio_libraries) == 0)) || fail "without --sound an audio library is loaded"
record_one_game silent
quit_program
silent_peak=$(peak "$driver_tmp/silent.wav")
awk -v p="$silent_peak" 'BEGIN { exit !(p < 0.001) }' ||
    fail "without --sound the recording peaks at $silent_peak"

# Without a sound server: one more line on standard error than without --sound, and the game.
PULSE_SERVER=unix:$driver_tmp/no-server launch
quit_program
quiet_lines=$(wc -l <"$driver_tmp/stderr")
PULSE_SERVER=unix:$driver_tmp/no-server launch --sound
start_question
answer 1
wait_for 60 pictures_hidden || fail "without a sound server the answer was not given"
quit_program
lines=$(wc -l <"$driver_tmp/stderr")
((lines == quiet_lines + 1)) || { cat "$driver_tmp/stderr" >&2; fail "without a sound server \
standard error has $lines lines, against $quiet_lines without --sound"; }
echo "heard ${heard[*]} with --sound (the last chime cut off by a count after $cut s, against" \
    "$chime s alone), silence without; without a sound server: $(tail -1 "$driver_tmp/stderr")"

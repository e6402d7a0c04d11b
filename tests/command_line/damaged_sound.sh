#!/usr/bin/env bash
# The built program with --sound, its sound module damaged in each way an installation can be:
# the program plays on without sound (it is still running when stopped) and says so in one
# line, which names the file to mend. A module cut short used to crash the program as it was
# loaded, even when its record had been written after the cut.
# Arguments: the program; its sound module, with its record, is in the folder sound beside it.
set -uo pipefail
program=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failures=0

# A copy of the program with its module damaged by the command, run on the offscreen platform,
# with no sound server, until it has said why it plays without sound (or has ended, or a
# machine however busy would have said it), then stopped; then $status (124 when it was still
# playing) and $stderr.
run_damaged() {
    local damage=$1
    rm -rf "$out/app" && mkdir -p "$out/app/sound" "$out/runtime" && chmod 700 "$out/runtime"
    cp "$program" "$out/app/"
    ln -s "$(dirname "$program")/icons" "$out/app/icons"
    cp "$(dirname "$program")"/sound/libmypabu_sounds.so* "$out/app/sound/"
    module=$(realpath "$out/app/sound")/libmypabu_sounds.so
    size=$(stat -c %s "$module")
    eval "$damage"
    env -i PATH="$PATH" HOME="$out" XDG_RUNTIME_DIR="$out/runtime" QT_QPA_PLATFORM=offscreen \
        PULSE_SERVER="unix:$out/no-server" "$out/app/mypabu" --sound \
        >/dev/null 2>"$out/stderr" </dev/null &
    local game=$! tenths
    for ((tenths = 0; tenths < 3000; tenths++)); do
        [[ -s $out/stderr ]] || ! kill -0 "$game" 2>/dev/null && break
        sleep 0.1
    done
    sleep 0.5 # for a second line, which must not come
    if kill "$game" 2>/dev/null; then
        wait "$game"
        status=124
    else
        status=0
        wait "$game" || status=$?
    fi
    stderr=$(<"$out/stderr")
}

# The record of the module as it is now, as an installation that wrote it after a cut has it.
record() {
    echo "$(stat -c %s "$module") $(sha256sum <"$module" | cut -d ' ' -f 1)" >"$module.sum"
}

# A library of this machine that is not the module: one the program itself is linked with.
foreign=$(ldd "$program" | awk '$1 ~ /^libz\.so/ { print $3; exit }')

# name | how the module is damaged | words the line on standard error must hold
while IFS='|' read -r name damage words; do
    run_damaged "$damage"
    eval "words=\"$words\""
    if ((status != 124)) || [[ $stderr == *$'\n'* ]] ||
        [[ $stderr != "mypabu: playing without sound: "*"$words"* ]]; then
        echo "FAIL: $name: status $status (124 is still playing when stopped), standard error:"
        echo "$stderr"
        failures=$((failures + 1))
    fi
done <<'EOF_CASES'
cut short|truncate -s $((size / 2)) "$module"|is damaged: $((size / 2)) bytes, not the $size
one byte short|truncate -s -1 "$module"|bytes, not the
empty|: >"$module"|is damaged: 0 bytes
two bytes changed|dd if=<(printf '\xa5\x5a') of="$module" bs=1 seek=$((size / 3)) conv=notrunc status=none|its SHA-256 is not the one
random bytes|head -c "$size" /dev/urandom >"$module"|its SHA-256 is not the one
no record|rm "$module.sum"|has no record of its size and SHA-256
record damaged|echo nothing >"$module.sum"|the record
missing|rm "$module"|the sound module $module is missing; reinstall the game
cut short, recorded after|truncate -s $((size / 2)) "$module"; record|the sound module $module is cut short: $((size / 2)) of $size bytes; reinstall the game
cut in its headers, recorded after|truncate -s 100 "$module"; record|the sound module $module is cut short: only 100 bytes; reinstall
random bytes, recorded after|head -c "$size" /dev/urandom >"$module"; record|the sound module $module is not a library for this machine; reinstall
a foreign library, recorded|cp "$foreign" "$module"; record|the library $module is not the game's sound module; reinstall the game
a named pipe|rm "$module"; mkfifo "$module"|the sound module $module is a named pipe, not a regular file; reinstall
a link to /dev/zero|rm "$module"; ln -s /dev/zero "$module"|the sound module $module is a device, not a regular file; reinstall
its record a named pipe|rm "$module.sum"; mkfifo "$module.sum"|the record $module.sum of the sound module is a named pipe, not a regular file
EOF_CASES

# The whole module passes its check: whatever else it says, nothing about damage.
run_damaged :
if ((status != 124)) || [[ $stderr == *"damaged"* || $stderr == *"no record"* ||
    $stderr == *"sound module"* || $stderr == *"reinstall"* ]]; then
    echo "FAIL: the whole module: status $status, standard error: $stderr"
    failures=$((failures + 1))
fi

((failures == 0)) || exit 1
echo "a damaged sound module: the game plays on without sound and says so in one line"

#!/usr/bin/env bash
# The built program started where no window can be opened, and with --help and --version:
# each run ends with the expected status, one line on standard error for a failure.
# Arguments: the program, the version it must report.
set -uo pipefail
program=$1
expected_version=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failures=0

# Runs the program with only the given environment and the words of the last argument as its
# arguments; then $status, $stdout and $stderr.
run() {
    local environment=("${@:1:$#-1}") arguments
    read -ra arguments <<<"${!#}"
    status=0
    env -i PATH="$PATH" HOME="$out" "${environment[@]}" "$program" "${arguments[@]}" \
        >"$out/stdout" 2>"$out/stderr" </dev/null || status=$?
    stdout=$(<"$out/stdout")
    stderr=$(<"$out/stderr")
}

check() {
    local name=$1 condition=$2
    if ! eval "$condition"; then
        echo "FAIL: $name: $condition (status $status)"
        echo "  stdout: $stdout"
        echo "  stderr: $stderr"
        failures=$((failures + 1))
    fi
}

one_line() { [[ -n $stderr && $stderr != *$'\n'* ]]; }

# name | environment | words the line on standard error must hold
while IFS='|' read -r name environment words; do
    read -ra environment <<<"$environment"
    run "${environment[@]}" ""
    check "$name" '((status == 1))'
    check "$name" 'one_line'
    check "$name" '[[ $stderr == "mypabu: no window could be opened: "*"$words"* ]]'
    check "$name" '[[ -z $stdout ]]'
done <<'EOF_CASES'
no display variable|TERM=dumb|neither DISPLAY nor WAYLAND_DISPLAY is set
unreachable display|DISPLAY=:65432|the X display ":65432" named by DISPLAY cannot be reached
missing plugin|QT_QPA_PLATFORM=nosuch|platform plugin "nosuch" named by QT_QPA_PLATFORM is not installed
xcb named|QT_QPA_PLATFORM=xcb DISPLAY=:65432|X display ":65432" named by DISPLAY cannot be reached
Wayland without its plugin|WAYLAND_DISPLAY=wayland-0|DISPLAY is not set, and WAYLAND_DISPLAY needs
EOF_CASES

for environment in "TERM=dumb" "DISPLAY=:65432" "QT_QPA_PLATFORM=nosuchplatform"; do
    for help in --help -h; do
        run "$environment" $help
        check "$help with $environment" '((status == 0)) && [[ -z $stderr ]]'
        check "$help with $environment" \
            '[[ $stdout == "Usage: mypabu "*"-h, --help"*"--version"*"--sound"*"--digits"* ]]'
        check "$help with $environment" \
            '[[ $stdout == *"Exit status:"*"  1  no window"*"  2  an option could not be read"* ]]'
    done
    run "$environment" --version
    check "--version with $environment" '((status == 0)) && [[ -z $stderr ]]'
    check "--version with $environment" '[[ $stdout == "mypabu $expected_version" ]]'
done

# A refused argument ends with status 2 and one line naming it, as --help says.
refused() {
    local name=$1 words=$2
    check "$name" '((status == 2)) && one_line && [[ -z $stdout ]]'
    check "$name" '[[ $stderr == "mypabu: $words (mypabu --help lists the options)" ]]'
}

# name | argument, its escapes (\xHH) turned into bytes | words the line on standard error must
# hold
while IFS='|' read -r name argument words; do
    run "DISPLAY=:65432" "$(printf '%b' "$argument")"
    refused "$name" "$words"
done <<'EOF_CASES'
an unknown option|--colour|unknown option --colour
a toolkit option|-platform|unknown option -platform
a value for an option without one|--help=yes|--help takes no value
a value for the sound switch|--sound=yes|--sound takes no value
a zoom out of range|--zoom=9|--zoom takes fit or a factor from 0.5 to 4, not 9
a zoom apart, out of range|--zoom 9|--zoom takes fit or a factor from 0.5 to 4, not 9
a zoom without its value|--zoom|--zoom needs a value: --zoom=fit|FACTOR
digits not known|--digits=lao|--digits takes thai or arabic, not lao
an empty zoom|--zoom=|--zoom takes fit or a factor from 0.5 to 4, not an empty value
empty digits|--digits=|--digits takes thai or arabic, not an empty value
a byte not UTF-8|--digits=\xff|--digits takes thai or arabic, not \xff
a terminal's escape|--colour\x1b[2J|unknown option --colour\x1b[2J
EOF_CASES

# A value pasted whole is echoed cut short.
nines() { printf '9%.0s' $(seq "$1"); }
run "DISPLAY=:65432" "--zoom=$(nines 100000)"
refused "a value of 100 kB" "--zoom takes fit or a factor from 0.5 to 4, not $(nines 59)…"

# Options read well get as far as opening the window.
for arguments in "--zoom 2" "--zoom fit --sound" "--digits=thai" "--digits thai --zoom=1.5"; do
    run "DISPLAY=:65432" "$arguments"
    check "$arguments" '((status == 1)) && [[ $stderr == "mypabu: no window could be opened: "* ]]'
done

# The offscreen platform needs no display: the program starts, and runs until it is stopped.
status=0
env -i PATH="$PATH" HOME="$out" QT_QPA_PLATFORM=offscreen timeout 3 "$program" \
    >"$out/stdout" 2>"$out/stderr" </dev/null || status=$?
stdout=$(<"$out/stdout") stderr=$(<"$out/stderr")
# Nor does it warn of the runtime folder no session gave it (env -i leaves XDG_RUNTIME_DIR out).
check "offscreen, without a display" '((status == 124)) && [[ -z $stderr ]]'

((failures == 0)) || exit 1
echo "no window: status 1 and one line in each case; --help and --version: status 0; offscreen runs"

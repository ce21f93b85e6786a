#!/usr/bin/env bash
# The command line and the script runner's verdicts: usage, bad options and lines, failed checks.
set -uo pipefail
game=$1 work=$3
rm -rf "$work"; mkdir -p "$work"
fails=0
check() {   # check NAME WANTED_STATUS [PATTERN_IN_OUTPUT] -- command...
    local name=$1 want=$2 pattern=$3; shift 4
    local out status
    out=$("$@" 2>&1); status=$?
    if [ "$status" != "$want" ]; then echo "FAIL $name: status $status, wanted $want"; echo "$out"; fails=$((fails+1)); return; fi
    if [ -n "$pattern" ] && ! grep -q -- "$pattern" <<<"$out"; then echo "FAIL $name: no '$pattern' in:"; echo "$out"; fails=$((fails+1)); return; fi
    echo "ok   $name"
}
check help 0 "usage: vellumoor" -- "$game" --help
check version 0 "Vellumoor 0.0.9" -- "$game" --version
check unknown-option 2 "unknown option '--bogus'" -- "$game" --bogus
check missing-value 2 "--frames needs" -- "$game" --frames
printf '1 expect frame_counter = 1\n5 expect frame_counter = 6\n' > "$work/fail.txt"
check failed-expect 1 "fail.txt:2: expect frame_counter = 6 failed: it is 5" -- "$game" --headless --user-dir "$work/u1" --script "$work/fail.txt"
printf '# fine\n1 expect screen_state = -3\n3 jump 4 5\n' > "$work/bad.txt"
check bad-command 2 "bad.txt:3: unknown command 'jump'" -- "$game" --headless --user-dir "$work/u2" --script "$work/bad.txt"
printf '1 expect no_such_thing = 1\n' > "$work/badname.txt"
check bad-name 2 "badname.txt:1: unknown state name no_such_thing" -- "$game" --headless --user-dir "$work/u3" --script "$work/badname.txt"
printf '1 waitfor frame_counter = 0 20\n' > "$work/wait.txt"
check waitfor-timeout 1 "wait.txt:1: waitfor frame_counter = 0 did not happen within 20 frames" -- "$game" --headless --user-dir "$work/u4" --script "$work/wait.txt"
printf '1 expect frame_counter = 1\n50 expect frame_counter = 50\n' > "$work/short.txt"
check cut-short 1 "short.txt:2: the run ended before" -- "$game" --headless --user-dir "$work/u5" --script "$work/short.txt" --frames 10
check no-script 2 "cannot read script" -- "$game" --headless --user-dir "$work/u6" --script "$work/none.txt"
exit $fails

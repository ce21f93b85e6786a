#!/usr/bin/env bash
# The effects gallery: headless, every table fills and keeps running; under a virtual X display,
# full screen, three moments of it written to PNG pictures that must show something, and something
# different each time.
set -uo pipefail
game=$1 probe=$2 work=$3
rm -rf "$work"; mkdir -p "$work"
. "$(dirname "$0")/lib/screens.sh"

cat > "$work/run.txt" <<SCRIPT
300 expect effects_live > 50
300 expect glows_live > 20
300 expect mapglows_live > 0
300 expect screen_state = 91
900 expect effects_live > 50
900 print effects_live glows_live mapglows_live draw_calls
901 quit
SCRIPT
"$game" --headless --effects-gallery --seed 7 --user-dir "$work/user-headless" --script "$work/run.txt" \
    > "$work/headless.txt" 2>&1
status=$?
[ $status = 0 ] || { echo "FAIL headless gallery exited $status"; cat "$work/headless.txt"; exit 1; }
grep "=" "$work/headless.txt"

cat > "$work/shots.txt" <<SCRIPT
60 screenshot $work/early.png
240 screenshot $work/middle.png
480 screenshot $work/late.png
482 quit
SCRIPT
run_x 1920x1080x24 "$work/log.txt" "$game" --fullscreen --effects-gallery --seed 7 --user-dir "$work/user" \
    --script "$work/shots.txt"
status=$?
[ $status = 0 ] || { echo "FAIL game exited $status"; cat "$work/log.txt"; exit 1; }
fails=0
for shot in early middle late; do
    read -r w h lit colours < <("$probe" "$work/$shot.png") || { echo "FAIL no picture $shot"; fails=$((fails+1)); continue; }
    echo "$shot.png: ${w}x${h}, $lit lit pixels, $colours colours"
    [ "$lit" -ge 100000 ] || { echo "FAIL $shot: only $lit lit pixels"; fails=$((fails+1)); }
    [ "$colours" -ge 500 ] || { echo "FAIL $shot: only $colours colours"; fails=$((fails+1)); }
done
# The effects move: no two moments look the same.
cmp -s "$work/early.png" "$work/middle.png" && { echo "FAIL early and middle are the same"; fails=$((fails+1)); }
cmp -s "$work/middle.png" "$work/late.png" && { echo "FAIL middle and late are the same"; fails=$((fails+1)); }
[ $fails = 0 ] && echo "ok   effects gallery"
exit $fails

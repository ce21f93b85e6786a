#!/usr/bin/env bash
# The gl back end under a virtual X display: a 1200 x 674 window with the pointer drawn, written
# to a PNG by the harness.
set -uo pipefail
game=$1 probe=$2 work=$3
rm -rf "$work"; mkdir -p "$work"
printf '5 set input_enabled 1\n6 move 960 540\n12 screenshot %s\n14 quit\n' "$work/shot.png" > "$work/shot.txt"
xvfb-run -a -s "-screen 0 1920x1080x24" "$game" --windowed --user-dir "$work/user" --script "$work/shot.txt" > "$work/log.txt" 2>&1
status=$?
[ $status = 0 ] || { echo "FAIL game exited $status"; cat "$work/log.txt"; exit 1; }
read -r w h nonblack colours < <("$probe" "$work/shot.png") || { echo "FAIL no picture"; exit 1; }
echo "screenshot: ${w}x${h}, $nonblack lit pixels, $colours colours"
[ "$w" = 1200 ] && [ "$h" = 674 ] || { echo "FAIL size ${w}x${h}"; exit 1; }
# The pointer (about 30 x 35 window pixels at this scale) must be there, and nothing else lit.
[ "$nonblack" -gt 300 ] && [ "$nonblack" -lt 5000 ] || { echo "FAIL lit pixels $nonblack"; exit 1; }
[ "$colours" -gt 8 ] || { echo "FAIL only $colours colours"; exit 1; }
echo "ok   screenshot"

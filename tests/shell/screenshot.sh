#!/usr/bin/env bash
# The gl back end under a virtual X display: a 1200 x 674 window with the pointer drawn, then the
# pause panel after a focus loss, each written to a PNG by the harness.
set -uo pipefail
game=$1 probe=$2 work=$3
rm -rf "$work"; mkdir -p "$work"
cat > "$work/shot.txt" <<SCRIPT
5 set input_enabled 1
6 move 960 540
12 screenshot $work/pointer.png
20 focus lost
25 focus gained
30 screenshot $work/pause.png
32 quit
SCRIPT
# The GL driver is loaded and unloaded by the system libraries, and what it keeps until exit
# shows up as leaks without names; our own leaks are caught by every headless run.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" \
xvfb-run -a -s "-screen 0 1920x1080x24" "$game" --windowed --user-dir "$work/user" --script "$work/shot.txt" > "$work/log.txt" 2>&1
status=$?
[ $status = 0 ] || { echo "FAIL game exited $status"; cat "$work/log.txt"; exit 1; }
fails=0
probe_shot() {   # probe_shot FILE MIN_LIT MAX_LIT MIN_COLOURS
    local w h lit colours
    read -r w h lit colours < <("$probe" "$1") || { echo "FAIL no picture $1"; fails=$((fails+1)); return; }
    echo "$(basename "$1"): ${w}x${h}, $lit lit pixels, $colours colours"
    if [ "$w" != 1200 ] || [ "$h" != 674 ]; then echo "FAIL size ${w}x${h}"; fails=$((fails+1)); fi
    if [ "$lit" -lt "$2" ] || [ "$lit" -gt "$3" ]; then echo "FAIL lit pixels $lit"; fails=$((fails+1)); fi
    if [ "$colours" -lt "$4" ]; then echo "FAIL only $colours colours"; fails=$((fails+1)); fi
}
# The pointer alone: about 30 x 35 window pixels at this scale, nothing else lit.
probe_shot "$work/pointer.png" 300 5000 8
# The pause panel (760 x 680 virtual, about 475 x 424 in the window) over a black screen.
probe_shot "$work/pause.png" 150000 260000 200
[ $fails = 0 ] && echo "ok   screenshots"
exit $fails

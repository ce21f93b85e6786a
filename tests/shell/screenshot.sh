#!/usr/bin/env bash
# The gl back end under a virtual X display, in the 1200 x 674 window: the intro's first page,
# the loading screen half way, the main menu with the pointer, and the pause panel after a focus
# loss, each written to a PNG by the harness.
set -uo pipefail
game=$1 probe=$2 work=$3
rm -rf "$work"; mkdir -p "$work"
cat > "$work/shot.txt" <<SCRIPT
120 screenshot $work/splash.png
121 key escape
+40 key escape
+0 waitfor screen_state = -1
+200 screenshot $work/loading.png
+0 waitfor screen_state = 0
+100 move 1200 500
+2 screenshot $work/menu.png
+1 focus lost
+5 focus gained
+5 screenshot $work/pause.png
+2 quit
SCRIPT
# The GL driver is loaded and unloaded by the system libraries, and what it keeps until exit
# shows up as leaks without names; our own leaks are caught by every headless run.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" \
xvfb-run -a -s "-screen 0 1920x1080x24" "$game" --windowed --user-dir "$work/user" --script "$work/shot.txt" > "$work/log.txt" 2>&1
status=$?
[ $status = 0 ] || { echo "FAIL game exited $status"; cat "$work/log.txt"; exit 1; }
fails=0
probe_shot() {   # probe_shot FILE MIN_LIT MIN_COLOURS
    local w h lit colours
    read -r w h lit colours < <("$probe" "$1") || { echo "FAIL no picture $1"; fails=$((fails+1)); return; }
    echo "$(basename "$1"): ${w}x${h}, $lit lit pixels, $colours colours"
    if [ "$w" != 1200 ] || [ "$h" != 674 ]; then echo "FAIL size ${w}x${h}"; fails=$((fails+1)); fi
    if [ "$lit" -lt "$2" ]; then echo "FAIL lit pixels $lit"; fails=$((fails+1)); fi
    if [ "$colours" -lt "$3" ]; then echo "FAIL only $colours colours"; fails=$((fails+1)); fi
}
# Full-screen paintings: nearly every pixel lit, many colours.
probe_shot "$work/splash.png" 400000 1000
probe_shot "$work/loading.png" 400000 1000
probe_shot "$work/menu.png" 400000 1000
probe_shot "$work/pause.png" 400000 1000
# The pause panel darkens nothing it does not cover, but it changes the picture.
cmp -s "$work/menu.png" "$work/pause.png" && { echo "FAIL the pause panel did not show"; fails=$((fails+1)); }
[ $fails = 0 ] && echo "ok   screenshots"
exit $fails

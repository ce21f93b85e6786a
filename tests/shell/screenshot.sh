#!/usr/bin/env bash
# The gl back end under a virtual X display, in the 1200 x 674 window: the intro's first page,
# the loading screen half way, the main menu with the pointer, and the pause panel after a focus
# loss, each written to a PNG by the harness and checked where its parts stand.
set -uo pipefail
game=$1 probe=$2 work=$3
rm -rf "$work"; mkdir -p "$work"
fails=0
. "$(dirname "$0")/lib/screens.sh"
cat > "$work/shot.txt" <<SCRIPT
$(through_intro 120 "$work")
+100 move 1200 500
+2 screenshot $work/menu.png
+1 focus lost
+5 focus gained
+5 screenshot $work/pause.png
+2 quit
SCRIPT
run_x 1920x1080x24 "$work/log.txt" "$game" --windowed --user-dir "$work/user" --script "$work/shot.txt"
status=$?
[ $status = 0 ] || { echo "FAIL game exited $status"; cat "$work/log.txt"; exit 1; }
probe_shot() {   # probe_shot FILE MIN_LIT MIN_COLOURS
    local w h lit colours
    read -r w h lit colours < <("$probe" "$1") || { fail "no picture $1"; return; }
    echo "$(basename "$1"): ${w}x${h}, $lit lit pixels, $colours colours"
    if [ "$w" != 1200 ] || [ "$h" != 674 ]; then fail "size ${w}x${h}"; fi
    if [ "$lit" -lt "$2" ]; then fail "lit pixels $lit"; fi
    if [ "$colours" -lt "$3" ]; then fail "only $colours colours"; fi
}
# Full-screen paintings: nearly every pixel lit, many colours.
probe_shot "$work/splash.png" 400000 1000
probe_shot "$work/loading.png" 400000 1000
probe_shot "$work/menu.png" 400000 1000
probe_shot "$work/pause.png" 400000 1000
expect_splash "$work/splash.png" 960
expect_loading "$work/loading.png" 960
expect_menu "$work/menu.png" 960
# The pause panel in the middle: its gold frame, a plain dark body with the title and the line
# under it lettered inside; around it the menu goes on, dimmed.
cmp -s "$work/menu.png" "$work/pause.png" && fail "the pause panel did not show"
expect_region "pause: the panel's frame" "$work/pause.png" 590 210 12 640 "r>b" "luma>=70"
expect_region "pause: the title" "$work/pause.png" 880 280 160 45 "edges>=60"
expect_region "pause: the line to carry on" "$work/pause.png" 800 555 320 50 "edges>=40"
expect_region "pause: the body between them" "$work/pause.png" 700 400 520 120 "spread<=12" "edges<=5" "luma<=50"
region "$work/menu.png" 100 250 400 500 && before=$LUMA
region "$work/pause.png" 100 250 400 500 && after=$LUMA
[ "$((after * 10))" -le "$((${before:-0} * 7))" ] || fail "pause: the menu beside the panel is not dimmed ($before, then $after)"
[ $fails = 0 ] && echo "ok   screenshots"
exit $fails

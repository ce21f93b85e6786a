#!/usr/bin/env bash
# The front end as a player sees it, under a virtual X display, at 1920 x 1080 (mode 1), in the
# 1200 x 674 window and at 1024 x 768 (mode 5, a 1440-wide drawing space): a splash page, the
# loading screen half way, the menu with a greeting, the name entry, the player list with three
# players and the options. The pictures are left in the work folder for people to look at.
set -uo pipefail
game=$1 probe=$2 work=$3
rm -rf "$work"; mkdir -p "$work"
fails=0

run() {   # run NAME SCREEN OPTIONS CX CY EXPECT_W EXPECT_H
    local name=$1 screen=$2 opts=$3 cx=$4 cy=$5 ew=$6 eh=$7
    local out="$work/$name"
    mkdir -p "$out"
    cat > "$out/script.txt" <<SCRIPT
60 screenshot $out/splash.png
61 key escape
+40 key escape
+0 waitfor screen_state = -1
+200 screenshot $out/loading.png
+0 waitfor screen_state = 0
+60 click $cx 670
+20 text Ada
+1 key enter
+20 click $((cx - 145)) $((cy + 250))
+30 click $cx 900
+20 click $((cx - 350)) $((cy + 380))
+20 text Brom
+1 key enter
+20 click $((cx - 145)) $((cy + 250))
+30 click $cx 900
+20 click $((cx - 350)) $((cy + 380))
+20 text Cal
+10 screenshot $out/nameentry.png
+1 text ix
+1 key enter
+20 click $((cx - 145)) $((cy + 250))
+40 move $((cx + 500)) 300
+30 screenshot $out/menu.png
+1 click $cx 900
+30 screenshot $out/players.png
+1 key escape
+30 click $cx 800
+30 screenshot $out/options.png
+1 quit
SCRIPT
    ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" \
    xvfb-run -a -s "-screen 0 $screen" "$game" $opts --user-dir "$out/user" --script "$out/script.txt" > "$out/log.txt" 2>&1
    local status=$?
    if [ $status != 0 ]; then echo "FAIL $name: game exited $status"; tail -5 "$out/log.txt"; fails=$((fails+1)); return; fi
    for shot in splash loading nameentry menu players options; do
        local w h lit colours
        if ! read -r w h lit colours < <("$probe" "$out/$shot.png"); then echo "FAIL $name: no $shot.png"; fails=$((fails+1)); continue; fi
        echo "$name/$shot.png: ${w}x${h}, $colours colours"
        [ "$w" = "$ew" ] && [ "$h" = "$eh" ] || { echo "FAIL $name/$shot: ${w}x${h}"; fails=$((fails+1)); }
        [ "$colours" -ge 1000 ] || { echo "FAIL $name/$shot: only $colours colours"; fails=$((fails+1)); }
    done
}

run mode1 1920x1080x24 --fullscreen 960 540 1920 1080
run window 1920x1080x24 --windowed 960 540 1200 674
run mode5 1024x768x24 --fullscreen 720 540 1024 768
[ $fails = 0 ] && echo "ok   front-end screens in three sizes"
exit $fails

#!/usr/bin/env bash
# The front end as a player sees it, under a virtual X display, at 1920 x 1080 (mode 1), in the
# 1200 x 674 window and at 1024 x 768 (mode 5, a 1440-wide drawing space): a splash page, the
# loading screen half way, the menu with a greeting, the name entry, the player list with three
# players and the options. Each picture is checked where its parts stand: the panels where they
# belong, their lettering inside them. The pictures are left in the work folder for people to
# look at.
set -uo pipefail
game=$1 probe=$2 work=$3
rm -rf "$work"; mkdir -p "$work"
fails=0
. "$(dirname "$0")/lib/screens.sh"

# Script lines that type NAME into the open name entry and take the start choice, which opens
# the story; the story's menu button leads back to the main menu.
enter_name() {   # CX CY NAME [FRAMES_BEFORE]
    echo "+${4:-20} text $3"
    echo "+1 key enter"
    echo "+20 click $(($1 - 145)) $(($2 + 250))"
    echo "+0 waitfor screen_state = 14 300"
    echo "+30 click 160 1030"
    echo "+0 waitfor screen_state = 0 300"
}

# Script lines that open the player list and its name entry for a new player.
new_from_list() {   # CX CY
    echo "+30 click $1 900"
    echo "+20 click $(($1 - 350)) $(($2 + 380))"
}

# The popups, laid out from the drawing space's centre (CX, 540).
check_popups() {   # DIR CX
    local out=$1 cx=$2
    # The name entry: its title on the ribbon, the prompt and the typed name on the panel, plain
    # paper below the field.
    expect_region "name entry: the title" "$out/nameentry.png" $((cx - 200)) 275 400 50 "edges>=40" "b>r"
    expect_region "name entry: the prompt" "$out/nameentry.png" $((cx - 260)) 430 520 40 "edges>=40" "luma>=130"
    expect_region "name entry: the typed name" "$out/nameentry.png" $((cx - 60)) 525 120 40 "edges>=30" "luma>=180"
    expect_region "name entry: paper below the field" "$out/nameentry.png" $((cx - 300)) 610 600 120 \
        "luma>=130" "spread<=15" "edges<=5"
    expect_panel_edge "name entry" "$out/nameentry.png" $((cx - 360)) 350 250
    # The player list: three named rows, the chosen (last made) one lit, the rows below empty.
    local k y
    for k in 1 2 3 4 5; do
        y=$((309 + 71 * (k - 1) - 18))
        if [ $k -le 3 ]; then
            expect_region "player list: row $k holds a player" "$out/players.png" $((cx - 330)) $y 660 36 "edges>=50"
        else
            expect_region "player list: row $k is empty" "$out/players.png" $((cx - 330)) $y 660 36 "edges<=5" "luma<=60"
        fi
    done
    expect_region "player list: the rows of the others" "$out/players.png" $((cx - 330)) 291 660 107 "luma>=150"
    expect_region "player list: the chosen player's row" "$out/players.png" $((cx - 330)) 433 660 36 "luma<=120" "b>r"
    expect_panel_edge "player list" "$out/players.png" $((cx - 560)) 300 500
    # The options: the title, a checkbox's label on the paper, plain paper between the rows.
    expect_region "options: the title" "$out/options.png" $((cx - 120)) 240 240 45 "edges>=60" "b>r"
    expect_region "options: the full-screen label" "$out/options.png" $((cx - 135)) 646 150 38 "edges>=60" "luma>=130"
    expect_region "options: paper between the rows" "$out/options.png" $((cx - 170)) 580 480 40 \
        "luma>=130" "spread<=15" "edges<=5"
    expect_panel_edge "options" "$out/options.png" $((cx - 395)) 300 400
}

run() {   # run NAME SCREEN OPTIONS CX CY EXPECT_W EXPECT_H
    local name=$1 screen=$2 opts=$3 cx=$4 cy=$5 ew=$6 eh=$7
    local out="$work/$name"
    mkdir -p "$out"
    cat > "$out/script.txt" <<SCRIPT
$(through_intro 60 "$out")
+60 click $cx 670
$(enter_name "$cx" "$cy" Ada)
$(new_from_list "$cx" "$cy")
$(enter_name "$cx" "$cy" Brom)
$(new_from_list "$cx" "$cy")
+20 text Cal
+10 screenshot $out/nameentry.png
$(enter_name "$cx" "$cy" ix 1)
+40 move $((cx + 500)) 300
+30 screenshot $out/menu.png
+1 click $cx 900
+30 screenshot $out/players.png
+1 key escape
+30 click $cx 800
+30 screenshot $out/options.png
+1 quit
SCRIPT
    # shellcheck disable=SC2086
    run_x "$screen" "$out/log.txt" "$game" $opts --user-dir "$out/user" --script "$out/script.txt"
    local status=$?
    if [ $status != 0 ]; then fail "$name: game exited $status"; tail -5 "$out/log.txt"; return; fi
    local shot w h lit colours
    for shot in splash loading nameentry menu players options; do
        if ! read -r w h lit colours < <("$probe" "$out/$shot.png"); then fail "$name: no $shot.png"; continue; fi
        echo "$name/$shot.png: ${w}x${h}, $colours colours"
        [ "$w" = "$ew" ] && [ "$h" = "$eh" ] || fail "$name/$shot: ${w}x${h}"
        [ "$colours" -ge 1000 ] || fail "$name/$shot: only $colours colours"
    done
    space="$((cx * 2)) 1080"
    expect_splash "$out/splash.png" "$cx"
    expect_loading "$out/loading.png" "$cx"
    expect_menu "$out/menu.png" "$cx"
    check_popups "$out" "$cx"
}

run mode1 1920x1080x24 --fullscreen 960 540 1920 1080
run window 1920x1080x24 --windowed 960 540 1200 674
run mode5 1024x768x24 --fullscreen 720 540 1024 768
[ $fails = 0 ] && echo "ok   front-end screens in three sizes"
exit $fails

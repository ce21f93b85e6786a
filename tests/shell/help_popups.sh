#!/usr/bin/env bash
# The help popups under a virtual X display: level 2 opens the card help by itself at its first
# page, Escape closes it, the in-game menu opens it again and next pages through to the still
# ninth page; then the match, tile puzzle, feast, hidden things and adventure room helps are shown
# in turn (German and French for some). Every moment is written to a PNG that must show
# something, the pages must differ from each other, and each shows the big parchment panel with
# its title on the ribbon and its words on the paper.
set -uo pipefail
game=$1 probe=$2 work=$3
rm -rf "$work"; mkdir -p "$work"
fails=0
. "$(dirname "$0")/lib/screens.sh"
cat > "$work/help.txt" <<SCRIPT
1 waitfor screen_state = 0 3000
+30 startlevel 2
+5 waitfor popup_id = 102 400
+0 waitfor popup_state = 16 100
+100 screenshot $work/card1.png
+1 key escape
+0 waitfor popup_state = 0 100
+40 key escape
+0 waitfor popup_id = 298 100
+20 click 810 590
+0 waitfor popup_id = 102 50
+20 click 1260 920
+5 click 1260 920
+5 click 1260 920
+5 click 1260 920
+5 click 1260 920
+5 click 1260 920
+5 click 1260 920
+5 click 1260 920
+5 click 1260 920
+40 screenshot $work/card9.png
+1 set popup_id 505
+100 screenshot $work/match.png
+1 set popup_id 509
+1 key d
+60 screenshot $work/tile_de.png
+1 set popup_id 510
+1 key f
+60 screenshot $work/feast_fr.png
+1 key e
+1 set popup_id 511
+60 screenshot $work/hidden.png
+1 set popup_id 506
+1 key d
+60 screenshot $work/room_de.png
+1 expect popup_id = 506
+0 key escape
+0 waitfor popup_state = 0 60
+1 quit
SCRIPT
run_x 1920x1080x24 "$work/log.txt" "$game" --fullscreen --developer --seed 3 --user-dir "$work/user" \
    --script "$work/help.txt"
status=$?
[ $status = 0 ] || { echo "FAIL game exited $status"; tail -20 "$work/log.txt"; exit 1; }
shots="card1 card9 match tile_de feast_fr hidden room_de"
for shot in $shots; do
    read -r w h lit colours < <("$probe" "$work/$shot.png") || { echo "FAIL no picture $shot"; fails=$((fails+1)); continue; }
    echo "$shot.png: ${w}x${h}, $lit lit pixels, $colours colours"
    [ "$lit" -ge 100000 ] || { echo "FAIL $shot: only $lit lit pixels"; fails=$((fails+1)); }
    f="$work/$shot.png"
    expect_region "$shot: the title on the ribbon" "$f" 710 160 500 45 "edges>=100" "b>r"
    # The words stand under the title on every page but the hidden things', which has them below
    # its row of pictures.
    if [ "$shot" = hidden ]; then text="480 680 960 150"; else text="480 215 960 60"; fi
    # shellcheck disable=SC2086
    expect_region "$shot: the words on the paper" "$f" $text "edges>=60" "luma>=130"
    expect_region "$shot: paper at the panel's right" "$f" 1400 300 100 500 "luma>=130" "edges<=25"
    expect_panel_edge "$shot" "$f" 400 520 180
done
set -- $shots
prev=$1; shift
for shot in "$@"; do
    cmp -s "$work/$prev.png" "$work/$shot.png" && { echo "FAIL $prev and $shot are the same"; fails=$((fails+1)); }
    prev=$shot
done
[ $fails = 0 ] && echo "ok   help popups"
exit $fails

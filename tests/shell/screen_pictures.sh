#!/usr/bin/env bash
# What stays loaded as a player goes from screen to screen, headless: entering a screen lets go of
# every other screen's pictures, so each screen holds the same number of pictures however it was
# reached, and a round menu → map → shop → level → map → menu leaves nothing behind.
# The run first makes a player (through the shop before level 3 into the level, out to the map and
# the menu), then walks that round once more and compares the two visits of each screen.
set -uo pipefail
game=$1 probe=$2 work=$3
rm -rf "$work"; mkdir -p "$work"
# Each screen's count is taken once its fade-in is over and it has drawn for a second.
settle() { echo "+0 waitfor screen_state = $1 3000"; echo "+0 waitfor fade_mode = 1"; echo "+50 print images_live"; }
# Level 3 opens its help page first; it is closed, then the in-game menu leads to the map. The
# level is left during its deal, so it is not kept as interrupted and the map opens the shop again.
leave_level() {
    echo "+0 waitfor popup_id = 102 300"
    echo "+0 waitfor popup_state >= 16 100"
    echo "+10 key escape"
    echo "+0 waitfor popup_state = 0 100"
    echo "+0 print gamestat"
    echo "+40 key escape"
    echo "+0 waitfor popup_id = 298 100"
    echo "+0 waitfor popup_state >= 16 100"
    echo "+10 click 810 790"
}
# From the shop (its tutorial's first page closed) into level 3, out to the map and back to the menu.
shop_level_map_menu() {
    settle 21
    echo "+0 waitfor popup_id = 112 300"
    echo "+40 click 1760 50"
    echo "+30 click 1160 900"
    settle 12
    leave_level
    settle 13
    echo "+0 click 660 1030"
    settle 0
}
{
echo "1 waitfor screen_state = 0 3000"
echo "+50 print images_live"
echo "+0 startlevel 3"
shop_level_map_menu
# The round.
echo "+0 click 960 670"
echo "+0 waitfor popup_state >= 16 100"
echo "+10 click 1105 790"
settle 13
echo "+0 click 960 1030"
shop_level_map_menu
echo "+5 quit"
} > "$work/round.txt"
"$game" --headless --seed 5 --user-dir "$work/user" --script "$work/round.txt" --frames 20000 > "$work/log.txt" 2>&1
status=$?
[ $status = 0 ] || { echo "FAIL game exited $status"; tail -20 "$work/log.txt"; exit 1; }
mapfile -t n < <(sed -n 's/^images_live=//p' "$work/log.txt")
names=(menu shop level map menu map shop level map menu)
[ ${#n[@]} = ${#names[@]} ] || { echo "FAIL expected ${#names[@]} counts, got ${#n[@]}: ${n[*]}"; exit 1; }
fails=0
same() {   # visits of one screen hold the same pictures
    for i in "$@"; do
        if [ "${n[$i]}" != "${n[$1]}" ]; then
            echo "FAIL the ${names[$i]} holds ${n[$1]} pictures on one visit and ${n[$i]} on another"
            fails=$((fails + 1))
        fi
    done
}
same 1 6      # shop
same 2 7      # level
same 3 5 8    # map, from the level and from the menu
same 4 9      # menu, from the map
# The menu reached from the map holds no more than after the loading screen (whose background it
# keeps), and the map holds none of the level's pictures.
if [ "${n[4]}" -gt "${n[0]}" ]; then echo "FAIL the menu holds ${n[4]} pictures after the map, ${n[0]} at start"; fails=$((fails + 1)); fi
if [ "${n[3]}" -ge "${n[2]}" ]; then echo "FAIL the map holds ${n[3]} pictures, the level ${n[2]}"; fails=$((fails + 1)); fi
[ $fails = 0 ] || { echo "counts: ${n[*]}"; exit 1; }
echo "ok   screen pictures: menu ${n[0]}, shop ${n[1]}, level ${n[2]}, map ${n[3]}, menu ${n[4]}; the same on the second round"

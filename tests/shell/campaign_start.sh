#!/usr/bin/env bash
# The start of the campaign as a new player meets it, headless, from a fresh user folder: a player
# made from the main menu, the story skipped, level 1 won by the built-in player, back on the map
# where the next level unlocks, then the built-in player chooses each newly opened level on the
# map in turn — through the shop before level 3 — until six levels are won. The player file on
# disk holds the new frontier.
set -uo pipefail
game=$1 probe=$2 work=$3
rm -rf "$work"; mkdir -p "$work"
{
cat <<'SCRIPT'
1 waitfor screen_state = 0 3000
+60 click 960 670
+1 expect popup_id = 105
+20 text Rowan
+1 key enter
+1 expect popup_id = 504
+20 click 815 790
+1 expect fade_target = 14
+0 waitfor screen_state = 14 100
+0 autoplay on
+1 waitfor screen_state = 12 3000
+0 expect current_level = 1
+0 waitfor screen_state = 13 20000
+0 expect level_reached = 2
+0 expect unlock_point = 2
+0 waitfor unlock_timer > 100 300
+0 print unlock_timer map_frame
SCRIPT
for L in 2 3 4 5 6; do
    [ "$L" = 3 ] && echo "+1 waitfor screen_state = 21 3000" && echo "+0 expect map_level_chosen = 3"
    echo "+1 waitfor screen_state = 12 3000"
    echo "+0 expect current_level = $L"
    echo "+0 waitfor screen_state = 13 30000"
    echo "+0 expect level_reached = $(( L + 1 ))"
done
echo "+0 print level_reached player_gold level_stars[1][1] level_stars[1][6]"
echo "+30 quit"
} > "$work/start.txt"
"$game" --headless --seed 21 --user-dir "$work/user" --script "$work/start.txt" --frames 400000 > "$work/log.txt" 2>&1
status=$?
[ $status = 0 ] || { echo "FAIL game exited $status"; grep -v "^prepare\|^set \|^sticker" "$work/log.txt" | tail -20; exit 1; }
if grep -q "not found" "$work/log.txt"; then echo "FAIL a file was not found:"; grep "not found" "$work/log.txt" | head; exit 1; fi
file="$work/user/players1.ppp"
[ -f "$file" ] || { echo "FAIL no player file"; exit 1; }
reached=$(od -An -t d4 -j 44 -N 4 "$file" | tr -d ' ')
[ "$reached" = 7 ] || { echo "FAIL the player file says level_reached $reached"; exit 1; }
echo "ok   story, six levels won from the map, the shop on the way ($(grep '^player_gold=' "$work/log.txt"))"

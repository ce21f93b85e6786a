#!/usr/bin/env bash
# A match-3 level from start to saved result, headless: a player who has reached level 8 (the
# first board) starts it as the map would, the move question comes up and the built-in player
# takes counted moves, plays the board out through the pointer, the win sequence pays the stars,
# the button back to the map saves, and the player file on disk holds the frontier and the gold.
set -uo pipefail
game=$1 probe=$2 work=$3
rm -rf "$work"; mkdir -p "$work"
cat > "$work/level.txt" <<SCRIPT
1 waitfor screen_state = 0 3000
+30 startlevel 8
+5 waitfor screen_state = 12 300
+0 set level_reached 8
+0 expect current_level = 8
+0 expect m3_move_mode = -1
+0 expect m3_cells_live > 50
+0 autoplay on
+0 waitfor popup_id = 502 200
+0 waitfor m3_move_mode = 0 300
+0 waitfor levelend > 0 20000
+0 autoplay off
+0 expect levelresult = 1
+0 expect m3_targets_left = 0
+0 print stars level_gold m3_moves_used m3_matches
+0 waitfor levelend >= 720 1500
+0 print player_gold
+10 click 1260 840
+1 expect level_reached = 9
+0 expect level_stars[1][8] > 0
+0 print player_gold level_stars[1][8]
+5 quit
SCRIPT
"$game" --headless --seed 5 --user-dir "$work/user" --script "$work/level.txt" --frames 30000 > "$work/log.txt" 2>&1
status=$?
fails=0
[ $status = 0 ] || { echo "FAIL game exited $status"; grep -av "not found" "$work/log.txt" | tail -20; exit 1; }
grep -aq "not found" "$work/log.txt" && { echo "FAIL a file was not found:"; grep -a "not found" "$work/log.txt" | head -5; fails=$((fails+1)); }
file="$work/user/players1.ppp"
[ -f "$file" ] || { echo "FAIL no player file"; exit 1; }
int_at() { od -An -t d4 -j $(( $1 * 4 )) -N 4 "$file" | tr -d ' '; }
gold=$(sed -n 's/^player_gold=//p' "$work/log.txt" | tail -1)
stars=$(sed -n 's/^level_stars\[1\]\[8\]=//p' "$work/log.txt" | tail -1)
moves=$(sed -n 's/^m3_moves_used=//p' "$work/log.txt" | tail -1)
[ "$(int_at 11)" = 9 ] || { echo "FAIL level_reached on disk is $(int_at 11)"; fails=$((fails+1)); }
[ "$(int_at 10)" = "$gold" ] || { echo "FAIL gold on disk $(int_at 10), in the game $gold"; fails=$((fails+1)); }
grep -q "^stars=$stars" "$work/log.txt" || { echo "FAIL the stored stars ($stars) are not the level's"; fails=$((fails+1)); }
[ "${gold:-0}" -gt 0 ] || { echo "FAIL no gold"; fails=$((fails+1)); }
[ $fails = 0 ] && echo "ok   level 8 played in $moves moves, won and saved (gold $gold, stars $stars)"
exit $fails

#!/usr/bin/env bash
# A solitaire level from start to saved result, headless: a new player starts level 2 as the map
# would, the built-in player plays it out, the win sequence pays the stars, the button back to the
# map saves, and the player file on disk holds the new frontier, the stars and the gold.
set -uo pipefail
game=$1 probe=$2 work=$3
rm -rf "$work"; mkdir -p "$work"
cat > "$work/level.txt" <<SCRIPT
1 waitfor screen_state = 0 3000
+30 startlevel 2
+5 waitfor screen_state = 12 300
+0 expect current_level = 2
+0 expect level_reached = 2
+0 expect gamestat = 1
+200 expect gamestat = 2
+0 expect talon_count > 0
+0 autoplay on
+0 waitfor levelend > 0 8000
+0 autoplay off
+0 expect levelresult = 1
+0 print stars level_gold best_streak cards_on_table
+0 waitfor levelend >= 720 1500
+0 expect player_gold > 0
+0 print player_gold
+10 click 1260 870
+1 expect level_reached = 3
+0 expect levelend = 1500
+0 expect fade_target = 13
+0 expect level_stars[1][2] > 0
+0 print player_gold level_stars[1][2]
+5 quit
SCRIPT
"$game" --headless --seed 5 --user-dir "$work/user" --script "$work/level.txt" --frames 20000 > "$work/log.txt" 2>&1
status=$?
fails=0
[ $status = 0 ] || { echo "FAIL game exited $status"; grep -v "not found" "$work/log.txt" | tail -20; exit 1; }
grep -q "kleiner hopser" "$work/log.txt" || { echo "FAIL the frontier did not move"; fails=$((fails+1)); }
grep -q "gamestat=gameend" "$work/log.txt" || { echo "FAIL no end of the level in the log"; fails=$((fails+1)); }
file="$work/user/players1.ppp"
[ -f "$file" ] || { echo "FAIL no player file"; exit 1; }
int_at() { od -An -t d4 -j $(( $1 * 4 )) -N 4 "$file" | tr -d ' '; }
gold=$(sed -n 's/^player_gold=//p' "$work/log.txt" | tail -1)
stars=$(sed -n 's/^level_stars\[1\]\[2\]=//p' "$work/log.txt" | tail -1)
[ "$(int_at 11)" = 3 ] || { echo "FAIL level_reached on disk is $(int_at 11)"; fails=$((fails+1)); }
[ "$(int_at 10)" = "$gold" ] || { echo "FAIL gold on disk $(int_at 10), in the game $gold"; fails=$((fails+1)); }
grep -q "^stars=$stars" "$work/log.txt" || { echo "FAIL the stored stars ($stars) are not the level's"; fails=$((fails+1)); }
[ $fails = 0 ] && echo "ok   level 2 played, won and saved (gold $gold, stars $stars)"
exit $fails

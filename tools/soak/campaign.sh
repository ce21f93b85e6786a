#!/usr/bin/env bash
# One player through the whole campaign, headless: a new player from the main menu, the story
# skipped, every level in turn with the built-in player (solitaire, match-3, zombie-feast, tile-puzzle,
# hidden-things and room levels all played), ending in the
# outro and the main menu. Prints the wall time, the peak memory and the player's progress on disk.
#   tools/soak/campaign.sh GAME WORKDIR [SEED]
set -uo pipefail
game=$1 work=$2 seed=${3:-11}
rm -rf "$work"; mkdir -p "$work"
cat > "$work/campaign.txt" <<SCRIPT
1 waitfor screen_state = 0 3000
+60 click 960 670
+1 expect popup_id = 105
+20 text Soak
+1 key enter
+1 expect popup_id = 504
+20 click 815 790
+0 autoplay on
+1 waitfor screen_state = 14 300
+1 waitfor screen_state = 12 3000
+0 expect current_level = 1
+0 waitfor level_reached = 51 2000000
+0 print level_reached player_gold frame_counter
+0 waitfor level_reached = 101 2000000
+0 print level_reached player_gold frame_counter
+1 waitfor screen_state = 15 3000
+1 waitfor screen_state = 0 20000
+0 expect level_reached = 101
+0 print level_reached player_gold player_score frame_counter
+30 quit
SCRIPT
start=$(date +%s)
/usr/bin/time -v "$game" --headless --seed "$seed" --user-dir "$work/user" --script "$work/campaign.txt" \
    > "$work/log.txt" 2> "$work/time.txt"
status=$?
wall=$(( $(date +%s) - start ))
peak=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt")
grep -E "^(level_reached|player_gold|player_score|frame_counter)=" "$work/log.txt"
echo "exit $status  wall ${wall} s  peak memory $(( ${peak:-0} / 1024 )) MB"
fails=0
[ $status = 0 ] || { echo "FAIL the game exited $status"; grep -v "^prepare\|^set \|^sticker" "$work/log.txt" | tail -5; fails=1; }
if grep -q "not found" "$work/log.txt"; then echo "FAIL a file was not found:"; grep "not found" "$work/log.txt" | sort | uniq -c | head; fails=1; fi
if grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$work/log.txt" "$work/time.txt"; then echo "FAIL sanitizer report"; fails=1; fi
file="$work/user/players1.ppp"
if [ -f "$file" ]; then
    reached=$(od -An -t d4 -j 44 -N 4 "$file" | tr -d ' ')
    echo "on disk: level_reached $reached"
    [ "$reached" = 101 ] || { echo "FAIL the player file says level_reached $reached"; fails=1; }
else
    echo "FAIL no player file"; fails=1
fi
echo "frontier moves: $(grep -c "kleiner hopser" "$work/log.txt")  solitaire deals: $(grep -c "^preparelevel_solitaire()" "$work/log.txt")"
exit $fails

#!/usr/bin/env bash
# Match-3 levels from start to saved result, headless: a player who has reached the level starts it
# as the map would, the move question comes up and the built-in player takes counted moves, plays
# the board out through the pointer (serving the fairies' orders on level 44, the first board with
# orders), the win sequence pays the stars, the button back to the map saves, and the player file
# on disk holds the frontier, the gold and the stars.
set -uo pipefail
game=$1 probe=$2 work=$3
rm -rf "$work"; mkdir -p "$work"
fails=0
play() {   # LEVEL ORDERS
    local level=$1 orders=$2 out="$work/$1"
    mkdir -p "$out"
    cat > "$out/level.txt" <<SCRIPT
1 waitfor screen_state = 0 3000
+30 startlevel $level
+5 waitfor screen_state = 12 300
+0 set level_reached $level
+0 expect current_level = $level
+0 expect m3_move_mode = -1
+0 expect m3_cells_live > 50
+0 expect m3_orders_required = $orders
+0 autoplay on
+0 waitfor popup_id = 502 400
+0 waitfor m3_move_mode = 0 300
+0 waitfor levelend > 0 30000
+0 autoplay off
+0 expect levelresult = 1
+0 expect m3_targets_left = 0
+0 expect m3_orders_served >= $orders
+0 print stars level_gold m3_moves_used m3_matches m3_served
+0 waitfor levelend >= 720 1500
+0 print player_gold
+10 click 1260 870
+1 expect level_reached = $((level + 1))
+0 expect level_stars[1][$level] > 0
+0 print player_gold level_stars[1][$level]
+5 quit
SCRIPT
    "$game" --headless --seed 5 --user-dir "$out/user" --script "$out/level.txt" --frames 40000 > "$out/log.txt" 2>&1
    local status=$?
    if [ $status != 0 ]; then
        echo "FAIL level $level: game exited $status"; grep -av "not found" "$out/log.txt" | tail -20
        fails=$((fails + 1)); return
    fi
    if grep -aq "not found" "$out/log.txt"; then
        echo "FAIL level $level: $(grep -a -m1 'not found' "$out/log.txt")"; fails=$((fails + 1))
    fi
    local file="$out/user/players1.ppp"
    [ -f "$file" ] || { echo "FAIL level $level: no player file"; fails=$((fails + 1)); return; }
    int_at() { od -An -t d4 -j $(( $1 * 4 )) -N 4 "$file" | tr -d ' '; }
    local gold stars moves
    gold=$(sed -n 's/^player_gold=//p' "$out/log.txt" | tail -1)
    stars=$(sed -n "s/^level_stars\[1\]\[$level\]=//p" "$out/log.txt" | tail -1)
    moves=$(sed -n 's/^m3_moves_used=//p' "$out/log.txt" | tail -1)
    [ "$(int_at 11)" = $((level + 1)) ] || { echo "FAIL level $level: level_reached on disk is $(int_at 11)"; fails=$((fails + 1)); }
    [ "$(int_at 10)" = "$gold" ] || { echo "FAIL level $level: gold on disk $(int_at 10), in the game $gold"; fails=$((fails + 1)); }
    grep -q "^stars=$stars" "$out/log.txt" || { echo "FAIL level $level: the stored stars ($stars) are not the level's"; fails=$((fails + 1)); }
    [ "${gold:-0}" -gt 0 ] || { echo "FAIL level $level: no gold"; fails=$((fails + 1)); }
    echo "level $level played in $moves moves, $orders orders served, won and saved (gold $gold, stars $stars)"
}
play 8 0
play 44 6
[ $fails = 0 ] && echo "ok   match-3 levels played, won and saved"
exit $fails

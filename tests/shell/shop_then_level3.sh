#!/usr/bin/env bash
# The shop before level 3 and what it sells at work, headless: a new player with gold in hand starts
# level 3 as the map would, reads the shop's tutorial, buys the shotgun, the bowling ball and the
# wild-card set, goes on to the level, and the built-in player wins it. The talon is cut short after
# the deal, so the player runs out of cards to draw and must use what it bought.
set -uo pipefail
game=$1 probe=$2 work=$3
rm -rf "$work"; mkdir -p "$work"
cat > "$work/shop.txt" <<SCRIPT
1 waitfor screen_state = 0 3000
+30 startlevel 3
+1 waitfor screen_state = 21 400
+0 set player_gold 3000
+1 waitfor popup_id = 112 300
+40 click 1760 50
+30 expect popup_state = 0
+5 click 835 475
+20 click 1085 475
+20 click 1670 1040
+20 expect extra_slot[1][1] = 2
+0 expect extra_slot[1][2] = 3
+0 expect extra_slot[1][3] = 0
+0 expect wc_stock[1][2] = 1
+0 expect wc_stock[1][9] = 1
+0 expect player_gold < 3000
+0 print player_gold
+5 click 1160 900
+1 waitfor screen_state = 12 300
+0 expect current_level = 3
+0 waitfor gamestat = 2 400
+0 set talon_count 4
+0 autoplay on
+0 waitfor levelend > 0 12000
+0 autoplay off
+0 expect levelresult = 1
+0 expect extra_slot[1][1] = 0
+0 expect extra_slot[1][2] = 0
+0 expect wildcard_used = 1
+0 print cards_on_table stars level_gold
+5 quit
SCRIPT
"$game" --headless --seed 3 --user-dir "$work/user" --script "$work/shop.txt" --frames 30000 > "$work/log.txt" 2>&1
status=$?
[ $status = 0 ] || { echo "FAIL game exited $status"; grep -v "not found" "$work/log.txt" | tail -20; exit 1; }
if grep -q "not found" "$work/log.txt"; then echo "FAIL a file was not found:"; grep "not found" "$work/log.txt" | head; exit 1; fi
echo "ok   shop before level 3: bought, carried in, used and won ($(grep '^cards_on_table=' "$work/log.txt"))"

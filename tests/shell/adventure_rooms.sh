#!/usr/bin/env bash
# The three rooms (levels 62, 76, 93), headless: a player who has reached the level starts it as the
# map would; the room's help opens at its start; the built-in player closes it and solves the room
# through the pointer, with two wrong clicks on the way; the room is won, the game goes back to the
# map, and the player file on disk holds the next level as the frontier. No picture or sound of a
# room may be missing.
set -uo pipefail
game=$1 probe=$2 work=$3
rm -rf "$work"; mkdir -p "$work"
fails=0
fail() { echo "FAIL $*"; fails=$((fails + 1)); }
for level in 62 76 93; do
    out="$work/$level"
    mkdir -p "$out"
    cat > "$out/level.txt" <<SCRIPT
1 waitfor screen_state = 0 3000
+30 startlevel $level
+5 waitfor screen_state = 12 300
+0 set level_reached $level
+0 waitfor popup_id = 506 200
+0 autoplay on
+0 waitfor level_reached = $((level + 1)) 30000
+0 print adv_room adv_wrong_clicks adv_win
+0 waitfor screen_state = 13 600
+0 print frame_counter
+5 quit
SCRIPT
    "$game" --headless --seed 4 --user-dir "$out/user" --script "$out/level.txt" --frames 40000 > "$out/log.txt" 2>&1
    status=$?
    if [ $status != 0 ]; then
        fail "level $level: game exited $status"; grep -av "not found" "$out/log.txt" | tail -8; continue
    fi
    grep -aq "not found" "$out/log.txt" && fail "level $level: $(grep -a -m1 'not found' "$out/log.txt")"
    wrong=$(sed -n 's/^adv_wrong_clicks=//p' "$out/log.txt" | tail -1)
    [ "${wrong:-0}" -ge 2 ] || fail "level $level: ${wrong:-no} wrong clicks answered"
    file="$out/user/players1.ppp"
    reached=$(od -An -t d4 -j 44 -N 4 "$file" 2>/dev/null | tr -d ' ')
    [ "$reached" = $((level + 1)) ] || fail "level $level: level_reached on disk is ${reached:-missing}"
    echo "room $(sed -n 's/^adv_room=//p' "$out/log.txt" | tail -1) (level $level) won at frame" \
         "$(sed -n 's/^frame_counter=//p' "$out/log.txt" | tail -1), wrong clicks $wrong"
done
[ $fails = 0 ] && echo "adventure rooms: all passed"
exit $((fails > 0))

#!/usr/bin/env bash
# The tile puzzles (levels 16, 47, 84) and the hidden-things scenes (21, 70, 98), headless: a
# player who has reached the level starts it as the map would, and the built-in player solves the
# puzzle by turning every tile upright and swapping it home, or finds every object by clicking
# where it shows through the scene; the level is won, the map opens the next one, and the player
# file on disk holds the frontier. Then the object editor of developer mode, in a copy of the data
# folder: object 1 dragged 100 pixels right and 50 down, F1 writes positions.txt (90 lines, CR LF)
# and the original stays as it was.
set -uo pipefail
game=$1 probe=$2 work=$3
rm -rf "$work"; mkdir -p "$work"
fails=0
fail() { echo "FAIL $*"; fails=$((fails + 1)); }
for level in 16 47 84 21 70 98; do
    out="$work/$level"
    mkdir -p "$out"
    cat > "$out/level.txt" <<SCRIPT
1 waitfor screen_state = 0 3000
+30 startlevel $level
+5 waitfor screen_state = 12 300
+0 set level_reached $level
+0 autoplay on
+0 waitfor level_reached = $((level + 1)) 30000
+0 waitfor screen_state = 13 600
+0 print frame_counter tp_solved ho_found_count ho_misses
+5 quit
SCRIPT
    "$game" --headless --seed 4 --user-dir "$out/user" --script "$out/level.txt" --frames 40000 > "$out/log.txt" 2>&1
    status=$?
    if [ $status != 0 ]; then
        fail "level $level: game exited $status"; grep -av "not found" "$out/log.txt" | tail -8; continue
    fi
    grep -aq "not found" "$out/log.txt" && fail "level $level: $(grep -a -m1 'not found' "$out/log.txt")"
    file="$out/user/players1.ppp"
    reached=$(od -An -t d4 -j 44 -N 4 "$file" 2>/dev/null | tr -d ' ')
    [ "$reached" = $((level + 1)) ] || fail "level $level: level_reached on disk is ${reached:-missing}"
    echo "level $level won at frame $(sed -n 's/^frame_counter=//p' "$out/log.txt" | tail -1)" \
         "(misses $(sed -n 's/^ho_misses=//p' "$out/log.txt" | tail -1))"
done

# The editor, in a copy of the data folder whose positions.txt is a file of its own.
data="$(dirname "$game")/data"
cp -al "$data" "$work/data"
pos="$work/data/hiddenobject/1/positions.txt"
rm "$pos"; cp "$data/hiddenobject/1/positions.txt" "$pos"
cat > "$work/find.txt" <<SCRIPT
1 waitfor screen_state = 0 3000
+30 startlevel 21
+5 waitfor screen_state = 12 300
+0 waitfor popup_id = 511 200
+20 key escape
+0 waitfor popup_state = 0 100
+0 waitfor levelframe > 160 600
+0 print ho_pick_x ho_pick_y
+0 quit
SCRIPT
"$game" --headless --developer --data "$work/data" --seed 4 --user-dir "$work/eu" --script "$work/find.txt" \
    --frames 3000 > "$work/find.log" 2>&1
px=$(sed -n 's/^ho_pick_x=//p' "$work/find.log" | tail -1)
py=$(sed -n 's/^ho_pick_y=//p' "$work/find.log" | tail -1)
x0=$(sed -n 1p "$pos" | tr -d '\r'); y0=$(sed -n 2p "$pos" | tr -d '\r')
if [ -z "$px" ] || [ "$px" = 0 ]; then
    fail "editor: object 1 shows nowhere"
else
    cat > "$work/edit.txt" <<SCRIPT
1 waitfor screen_state = 0 3000
+30 startlevel 21
+5 waitfor screen_state = 12 300
+0 waitfor popup_id = 511 200
+20 key escape
+0 waitfor popup_state = 0 100
+0 waitfor levelframe > 160 600
+1 press $px $py
+2 expect ho_editing = 1
+1 move $((px + 50)) $((py + 25))
+1 move $((px + 100)) $((py + 50))
+2 release
+2 keydown f1
+2 keyup f1
+2 quit
SCRIPT
    "$game" --headless --developer --data "$work/data" --seed 4 --user-dir "$work/eu" --script "$work/edit.txt" \
        --frames 3000 > "$work/edit.log" 2>&1 || fail "editor: game exited $? ($(tail -1 "$work/edit.log"))"
    [ "$(sed -n 1p "$pos" | tr -d '\r')" = $((x0 + 100)) ] || fail "editor: x of object 1 is $(sed -n 1p "$pos"), not $((x0 + 100))"
    [ "$(sed -n 2p "$pos" | tr -d '\r')" = $((y0 + 50)) ] || fail "editor: y of object 1 is $(sed -n 2p "$pos"), not $((y0 + 50))"
    [ "$(wc -l < "$pos")" = 90 ] || fail "editor: positions.txt has $(wc -l < "$pos") lines"
    [ "$(grep -c $'\r$' "$pos")" = 90 ] || fail "editor: positions.txt lines do not end in CR LF"
    cmp -s "$data/hiddenobject/1/positions.txt" "$pos" && fail "editor: nothing was written"
    [ "$(sed -n 1p "$data/hiddenobject/1/positions.txt" | tr -d '\r')" = "$x0" ] || fail "editor: the original data folder changed"
    echo "editor: object 1 moved from $x0,$y0 to $((x0 + 100)),$((y0 + 50)) and written"
fi
exit $fails

#!/usr/bin/env bash
# Zombie-feast levels from start to saved result, headless. A new player's first feast (level 12)
# opens with the tutorial, which the script plays through with clicks: the treats 2, 1 and 3 from
# the shelf, the zombie, then the continue button; the built-in player wins the rest. The other
# four levels of the campaign are won by the built-in player. Each time the button back to the
# map saves, and the player file on disk holds the frontier, the gold and the tutorial done.
set -uo pipefail
game=$1 probe=$2 work=$3
rm -rf "$work"; mkdir -p "$work"
fails=0
fail() { echo "FAIL $*"; fails=$((fails + 1)); }
run() {   # LEVEL SCRIPT-BODY
    local level=$1 body=$2 out="$work/$1"
    mkdir -p "$out"
    cat > "$out/level.txt" <<SCRIPT
1 waitfor screen_state = 0 3000
+30 startlevel $level
+5 waitfor screen_state = 12 300
+0 set level_reached $level
$body
+0 waitfor levelend > 0 40000
+0 autoplay off
+0 expect levelresult = 1
+0 expect tm_alive = 0
+0 print level_gold tm_spawned tm_zombies_total tm_peak_attack
+0 waitfor levelend >= 720 1500
+10 click 1260 870
+1 expect level_reached = $((level + 1))
+0 print player_gold
+0 expect level_stars[1][$level] = 3
+5 quit
SCRIPT
    "$game" --headless --seed 5 --user-dir "$out/user" --script "$out/level.txt" --frames 60000 > "$out/log.txt" 2>&1
    local status=$?
    if [ $status != 0 ]; then
        fail "level $level: game exited $status"; grep -av "not found" "$out/log.txt" | tail -20; return
    fi
    grep -aq "not found" "$out/log.txt" && fail "level $level: $(grep -a -m1 'not found' "$out/log.txt")"
    local file="$out/user/players1.ppp"
    [ -f "$file" ] || { fail "level $level: no player file"; return; }
    int_at() { od -An -t d4 -j $(( $1 * 4 )) -N 4 "$file" | tr -d ' '; }
    local gold total
    gold=$(sed -n 's/^player_gold=//p' "$out/log.txt" | tail -1)
    total=$(sed -n 's/^tm_zombies_total=//p' "$out/log.txt" | tail -1)
    [ "$(int_at 11)" = $((level + 1)) ] || fail "level $level: level_reached on disk is $(int_at 11)"
    [ "$(int_at 10)" = "$gold" ] || fail "level $level: gold on disk $(int_at 10), in the game $gold"
    [ "$(int_at 28)" = 1 ] || fail "level $level: the tutorial is not marked done on disk ($(int_at 28))"
    [ "$(sed -n 's/^tm_spawned=//p' "$out/log.txt" | tail -1)" = "$total" ] || fail "level $level: not every zombie came"
    echo "level $level won: $total zombies served, gold $gold, longest at the wall $(sed -n 's/^tm_peak_attack=//p' "$out/log.txt" | tail -1) frames"
}

# The tutorial by hand. Level 12 has three treats (shelf at y 528, 612, 696) and three tray places.
run 12 "+0 expect tm_tutorial_done = 0
+0 waitfor tm_tut_step = 1 400
+0 expect tm_alive = 0
+0 waitfor tm_frame > 570 1000
+0 expect tm_tut_zombie_x > 1500
+0 expect tm_spawned = 0
+0 click 100 612
+15 click 100 528
+15 click 100 696
+20 expect tm_slot_count = 3
+0 expect tm_slots[1] = 2
+0 expect tm_slots[2] = 1
+0 expect tm_slots[3] = 3
+0 click 1661 612
+1 expect tm_throw_busy = 1
+0 waitfor tm_tut_step = 2 300
+0 expect tm_tut_zombie = 0
+0 waitfor tm_tut_step = 3 1000
+0 expect tm_tutorial_running = 1
+0 click 960 300
+0 waitfor tm_tutorial_done = 1 100
+0 autoplay on"

for level in 33 52 73 95; do
    run "$level" "+0 set tm_flag 1
+0 autoplay on"
done
exit $fails

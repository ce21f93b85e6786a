#!/usr/bin/env bash
# Plays every zombie-feast level of the campaign with the game's own code (headless, the built-in
# player clicking through the pointer) over several seeds and at three paces: the casual player
# the built-in player is set to (25 frames to see a new zombie, a click every 15 frames), a slow
# one (40, 25) and a very slow one (60, 35). Prints how each game ended and how hard it pressed.
#   tools/balance/timemanagement.sh GAME WORKDIR [SEEDS] [LEVEL ...]    (no levels: all of them)
# Output: "level pace seed result frames peak hammering" a line: result 1 won, 2 lost; peak the
# longest a zombie hammered at the wall (200 breaks through); hammering the frames of all of them.
# TM_EXTRA may hold script lines run before the level starts (to try other numbers for a level:
# "+0 set level_tm_c[95] 3").
set -uo pipefail
game=$1 work=$2 seeds=${3:-8}
shift 3 2>/dev/null || shift $#
mkdir -p "$work"
levels="$*"
[ -n "$levels" ] || levels=$(for f in "$(dirname "$0")"/../../assets/levels/*.txt; do
    grep -q '^type *timemanagement' "$f" && basename "$f" .txt | sed 's/^0*//'
done)
for level in $levels; do
    for pace in casual:30:25 slow:45:35 quick:20:12; do
        IFS=: read -r name react gap <<<"$pace"
        for seed in $(seq 1 "$seeds"); do
            cat > "$work/run.txt" <<SCRIPT
1 waitfor screen_state = 0 3000
${TM_EXTRA:-}
+30 startlevel $level
+5 waitfor screen_state = 12 300
+0 set tm_flag 1
+0 set tm_autoplay_react $react
+0 set tm_autoplay_gap $gap
+0 autoplay on
+0 waitfor levelend > 0 60000
+0 print levelresult tm_frame tm_peak_attack tm_hammer_frames
+1 quit
SCRIPT
            out=$("$game" --headless --seed "$seed" --user-dir "$work/user-$seed" --script "$work/run.txt" \
                --frames 80000 2>/dev/null | tr -d '\r')
            get() { sed -n "s/^$1=//p" <<<"$out" | tail -1; }
            echo "$level $name $seed $(get levelresult) $(get tm_frame) $(get tm_peak_attack) $(get tm_hammer_frames)"
            rm -rf "$work/user-$seed"
        done
    done
done

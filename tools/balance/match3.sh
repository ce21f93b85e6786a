#!/usr/bin/env bash
# Plays every match-3 level of the campaign with the game's own code
# (headless, the built-in player clicking through the pointer) over several seeds, once as a
# strong player (the swap that does most for the level) and once as a casual one (a good swap,
# not always the best), with no move limit, and prints the moves each game took.
#   tools/balance/match3.sh GAME WORKDIR [SEEDS] [LEVEL ...]    (no levels: all of them)
# Output: "level mode seed moves" a line (mode strong or casual; moves -1: not finished).
set -uo pipefail
game=$1 work=$2 seeds=${3:-8}
shift 3 2>/dev/null || shift $#
mkdir -p "$work"
levels="$*"
[ -n "$levels" ] || levels=$(for f in "$(dirname "$0")"/../../assets/levels/*.txt; do
    grep -q '^type *match3' "$f" && basename "$f" .txt | sed 's/^0*//'
done)
for level in $levels; do
    for mode in strong casual; do
        casual=0; [ $mode = casual ] && casual=1
        for seed in $(seq 1 "$seeds"); do
            cat > "$work/run.txt" <<SCRIPT
1 waitfor screen_state = 0 3000
+30 startlevel $level
+5 waitfor screen_state = 12 300
+0 set level_m3_limit[$level] 999
+0 set m3_autoplay_casual $casual
+0 autoplay on
+0 waitfor levelend > 0 60000
+0 print levelresult m3_moves_used
+1 quit
SCRIPT
            out=$("$game" --headless --seed "$seed" --user-dir "$work/user-$seed" --script "$work/run.txt" \
                --frames 80000 2>/dev/null | tr -d '\r')
            moves=$(sed -n 's/^m3_moves_used=//p' <<<"$out" | tail -1)
            result=$(sed -n 's/^levelresult=//p' <<<"$out" | tail -1)
            [ "$result" = 1 ] || moves=-1
            echo "$level $mode $seed ${moves:--1}"
            rm -rf "$work/user-$seed"
        done
    done
done

#!/usr/bin/env bash
# Every match-3 level of the campaign, fairy orders and all, played headless from its start by the
# built-in player in counted moves, must be won within the level's move limit, with no missing file.
# How the new pieces fall decides much of a game: a level lost on its first seed is played once
# more on another, as a person would try again; losing both fails.
set -uo pipefail
game=$1 probe=$2 work=$3
rm -rf "$work"; mkdir -p "$work"
fails=0 played=0
for f in "$(dirname "$0")"/../../assets/levels/*.txt; do
    grep -q '^type *match3' "$f" || continue
    level=$(basename "$f" .txt | sed 's/^0*//')
    cat > "$work/$level.txt" <<SCRIPT
1 waitfor screen_state = 0 3000
+30 startlevel $level
+5 waitfor screen_state = 12 300
+0 autoplay on
+0 waitfor m3_move_mode = 0 400
+0 waitfor levelend > 0 40000
+0 print levelresult stars m3_moves_used level_m3_limit[$level]
+1 quit
SCRIPT
    played=$((played + 1))
    for seed in "$level" "$((level + 1000))"; do
        log="$work/log-$level-$seed.txt"
        "$game" --headless --seed "$seed" --user-dir "$work/user-$level-$seed" --script "$work/$level.txt" \
            --frames 60000 > "$log" 2>&1
        status=$?
        result=$(sed -n 's/^levelresult=//p' "$log" | tail -1)
        moves=$(sed -n 's/^m3_moves_used=//p' "$log" | tail -1)
        limit=$(sed -n "s/^level_m3_limit\[$level\]=//p" "$log" | tail -1)
        stars=$(sed -n 's/^stars=//p' "$log" | tail -1)
        [ $status = 0 ] && [ "$result" = 1 ] && break
        echo "level $level, seed $seed: exit $status, result ${result:-none}, moves ${moves:-?} of ${limit:-?}"
    done
    if [ $status != 0 ] || [ "$result" != 1 ]; then
        echo "FAIL level $level lost on both seeds"
        grep -av "not found" "$log" | tail -5
        fails=$((fails + 1))
    elif grep -aq "not found" "$work"/log-"$level"-*.txt; then
        echo "FAIL level $level: $(grep -ah -m1 'not found' "$work"/log-"$level"-*.txt)"
        fails=$((fails + 1))
    else
        echo "level $level: won in $moves of $limit moves, $stars stars (seed $seed)"
    fi
done
[ $played -gt 0 ] || { echo "FAIL no match-3 level found"; exit 1; }
[ $fails = 0 ] && echo "ok   $played match-3 levels won by the built-in player"
exit $fails

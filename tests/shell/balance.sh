#!/usr/bin/env bash
# The balance tool on a small sample: it plays the first solitaire levels of the built catalogue
# with the game's own rules, and the gentle opening levels stay winnable at their star limits.
set -uo pipefail
game=$1 probe=$2 work=$3
rm -rf "$work"; mkdir -p "$work"
build=$(dirname "$game")
fails=0
for level in 1 2 4; do
    "$build/tools/balance/balance" --data "$build/data" --deals 12 --level "$level" > "$work/b$level.txt" 2> "$work/err$level.txt" \
        || { echo "FAIL balance on level $level"; cat "$work/err$level.txt"; fails=$((fails+1)); continue; }
    row=$(awk -v L="$level" '$1 == L' "$work/b$level.txt")
    [ -n "$row" ] || { echo "FAIL no row for level $level"; fails=$((fails+1)); continue; }
    win=$(echo "$row" | awk '{print int($4)}')
    echo "level $level: won $win% of 12 deals"
    [ "$win" -ge 75 ] || { echo "FAIL level $level is won in only $win% of the player's deals"; fails=$((fails+1)); }
done
[ $fails = 0 ] && echo "ok   the opening levels stay winnable"
exit $fails

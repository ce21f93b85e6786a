#!/usr/bin/env bash
# Plays every solitaire level of the campaign once with the built-in player, headless, one game per
# level with the level's number as its seed: through the shop where the campaign has one, with two
# wild cards and a power-up in hand so the player's helpers are used when it gets stuck. Every
# level must end; no file may be missing; the game must exit cleanly (a sanitizer report fails it).
#   tools/soak/solitaire.sh GAME WORKDIR [JOBS]
set -uo pipefail
game=$1 work=$2 jobs=${3:-2}
here=$(cd "$(dirname "$0")" && pwd)
levels=$(grep -l "^type *solitaire" "$here/../../assets/levels/"*.txt | sed 's|.*/0*\([0-9]*\)\.txt|\1|' | sort -n)
rm -rf "$work"; mkdir -p "$work"
one() {
    local L=$1 game=$2 work=$3
    local d="$work/$L" s="$work/$L/play.txt"
    mkdir -p "$d"
    {
        echo "1 waitfor screen_state = 0 3000"
        echo "+30 startlevel $L"
        # The built-in player also skips the story, reads the helps and leaves the shop.
        echo "+0 autoplay on"
        echo "+1 waitfor screen_state = 12 3000"
        echo "+0 expect current_level = $L"
        echo "+0 waitfor gamestat = 2 600"
        echo "+0 set wc_stock[1][$(( L % 8 + 2 ))] 1"
        echo "+0 set wc_stock[1][$(( (L * 3) % 8 + 2 ))] 1"
        echo "+0 set extra_slot[1][$(( L % 3 + 1 ))] $(( (L % 4) == 3 ? 7 : L % 4 + 1 ))"
        echo "+0 waitfor levelend > 0 20000"
        echo "+0 print levelresult cards_on_table best_streak wildcard_used"
        echo "+5 quit"
    } > "$s"
    local t0=$(date +%s.%N)
    "$game" --headless --seed "$L" --user-dir "$d/user" --script "$s" --frames 40000 > "$d/log.txt" 2>&1
    local status=$? t1=$(date +%s.%N)
    local result=$(sed -n 's/^levelresult=//p' "$d/log.txt") left=$(sed -n 's/^cards_on_table=//p' "$d/log.txt")
    local used=$(sed -n 's/^wildcard_used=//p' "$d/log.txt")
    local verdict=ok
    [ $status = 0 ] || verdict="FAIL(exit $status)"
    grep -q "not found" "$d/log.txt" && verdict="FAIL(not found)"
    grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$d/log.txt" && verdict="FAIL(sanitizer)"
    [ -n "$result" ] || verdict="FAIL(no end)"
    printf "%-16s level %3d  result %s  cards left %2s  wild card used %s  %.1f s\n" "$verdict" "$L" "${result:--}" \
        "${left:--}" "${used:--}" "$(echo "$t1 - $t0" | bc)"
}
export -f one
start=$(date +%s)
echo "$levels" | xargs -P "$jobs" -I{} bash -c 'one "$@"' _ {} "$game" "$work" | sort -k3 -n > "$work/summary.txt"
cat "$work/summary.txt"
n=$(wc -l < "$work/summary.txt"); bad=$(grep -c "^FAIL" "$work/summary.txt"); won=$(grep -c "result 1 " "$work/summary.txt")
echo "levels $n  won $won  failed $bad  wall $(( $(date +%s) - start )) s"
[ "$bad" = 0 ] && [ "$n" -gt 0 ]

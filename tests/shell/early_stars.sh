#!/usr/bin/env bash
# No star before the first card, headless: every solitaire level of the campaign is started as the
# map would start it and dealt, and a few frames into play, before any card is played, none of the
# card bar's three marks is lit and the star sound was never asked for. (The deal leaves 52 less
# the layout in the count until the first play frame counts the table; level 100's 50 cards and
# low limits once lit all three stars on the frame the deal ended.)
set -uo pipefail
game=$1 probe=$2 work=$3
rm -rf "$work"; mkdir -p "$work"
levels_dir="$(cd "$(dirname "$0")/../../assets/levels" && pwd)"
levels=()
for f in "$levels_dir"/[0-9][0-9][0-9].txt; do
    grep -Eq '^type[[:space:]]+solitaire' "$f" && levels+=("$((10#$(basename "$f" .txt)))")
done
[ ${#levels[@]} -ge 60 ] || { echo "FAIL only ${#levels[@]} solitaire levels found in $levels_dir"; exit 1; }
{
echo "1 waitfor screen_state = 0 3000"
for level in "${levels[@]}"; do
    echo "+30 startlevel $level"
    # From level 3 on the shop comes first (with its tutorial before level 3); its button starts the level.
    if [ "$level" -gt 2 ]; then
        echo "+0 waitfor screen_state = 21 300"
        echo "+0 waitfor fade_mode = 1 200"
        if [ "$level" = 3 ]; then echo "+0 waitfor popup_id = 112 300"; echo "+40 click 1760 50"; fi
        echo "+30 click 1160 900"
    fi
    # Level 1 comes after the story; holding the button hurries it on.
    if [ "$level" = 1 ]; then echo "+0 waitfor screen_state = 14 300"; echo "+30 press 960 540"; echo "+0 waitfor screen_state = 12 8000"; echo "+0 release"; fi
    echo "+0 waitfor screen_state = 12 300"
    # The first levels open a help page as the deal starts; it is closed.
    case $level in 2|3|4|5) echo "+0 waitfor popup_id = 102 300"; echo "+0 waitfor popup_state >= 16 100"; echo "+10 key escape"; echo "+0 waitfor popup_state = 0 100";; esac
    echo "+0 waitfor gamestat = 2 600"
    echo "+0 print current_level layout_cards cards_on_table cardbar_star[1][1] cardbar_star[1][2] cardbar_star[1][3]"
    for i in 1 2 3; do echo "+0 expect cardbar_star[1][$i] = 0"; done
    echo "+40 print history_count"
    for i in 1 2 3; do echo "+0 expect cardbar_star[1][$i] = 0"; done
    echo "+0 expect sound_requests[38] = 0"
    # Out through the in-game menu to the map, as a player leaving the level would.
    echo "+0 key escape"
    echo "+0 waitfor popup_id = 298 100"
    echo "+0 waitfor popup_state >= 16 100"
    echo "+10 click 810 790"
    echo "+0 waitfor screen_state = 13 300"
done
echo "+5 quit"
} > "$work/levels.txt"
"$game" --headless --seed 6 --user-dir "$work/user" --script "$work/levels.txt" --frames 200000 > "$work/log.txt" 2>&1
status=$?
if [ $status != 0 ]; then
    echo "FAIL game exited $status"
    grep -E "expect|waitfor|FAIL|Error" "$work/log.txt" | tail -20
    exit 1
fi
started=$(grep -c "^current_level=" "$work/log.txt")
[ "$started" = ${#levels[@]} ] || { echo "FAIL only $started of ${#levels[@]} levels were dealt"; exit 1; }
echo "ok   ${#levels[@]} solitaire levels dealt: no star mark lit and no star sound before the first card"

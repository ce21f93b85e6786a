#!/usr/bin/env bash
# A player's first start, headless, from a fresh user folder: the splash pages and the loading
# screen run their frames, the menu's play button asks for a name, a second player is made in
# the player list and deleted again, and the quit popup ends the program after saving.
set -uo pipefail
game=$1 work=$3
rm -rf "$work"; mkdir -p "$work"
# After the start choice: the story, skipped into the first level; the in-game menu leads back
# to the main menu.
level_and_back='+1 expect fade_target = 14
+60 expect screen_state = 14
+0 expect story_scene = 1
+20 click 1760 1030
+1 expect fade_target = 12
+60 expect screen_state = 12
+0 expect current_level = 1
+40 key escape
+1 expect popup_id = 298
+20 click 1110 690
+60 expect screen_state = 0
'
cat > "$work/front.txt" <<SCRIPT
1 expect screen_state = -2
1 expect splash_count = 2
1 expect intro_page = 1
+0 waitfor intro_page = 2
+0 waitfor screen_state = -1
+0 waitfor screen_state = 0
+0 expect load_progress = 300
+0 expect load_timer = 397
+0 expect previous_state = -1
# A focus loss with no player chosen writes the settings only.
+10 focus lost
+5 focus gained
+2 click 1500 200
+0 expect paused = -1
# Play with no player: the name entry for slot 1; Escape leaves no player behind.
+60 click 960 670
+1 expect popup_id = 105
+0 expect current_player = 1
+20 key escape
+1 expect current_player = -1
+0 expect popup_phase = 2
# The options: a volume knob dragged past either end of its track stops at 300 and at 0.
+30 click 960 800
+1 expect popup_id = 100
+20 press 1068 410
+3 move 1500 410
+2 expect music_volume = 300
+0 expect drag_music = 1
+1 move 100 410
+2 expect music_volume = 0
+1 release
+1 expect drag_music = 0
+1 press 1068 410
+1 release
+10 key escape
+1 expect popup_phase = 2
# Play again: the name entry for slot 1.
+30 click 960 670
+1 expect popup_id = 105
+0 expect current_player = 1
+0 expect first_player = 1
+20 text Rowan
+1 key enter
+1 expect popup_id = 504
+0 expect player_name_length = 5
+20 click 815 790
+1 expect start_choice = 1
+0 expect popup_phase = 2
${level_and_back}# The player list; a new player in it, chosen, then deleted again.
+30 click 960 900
+1 expect popup_id = 103
+20 click 610 920
+1 expect popup_id = 105
+0 expect current_player = 2
+20 text Wren
+1 key enter
+1 expect popup_id = 504
+20 click 815 790
${level_and_back}+30 click 960 900
+1 expect popup_id = 103
+20 expect player_ranking[1] = 1
+0 expect player_ranking[2] = 2
+0 expect current_player = 2
# Choosing a player by clicking a row (rows every 71 pixels from the list's top).
+0 click 700 309
+1 expect current_player = 1
+5 click 700 380
+1 expect current_player = 2
+5 click 1310 920
+1 expect popup_id = 106
+20 click 815 790
+1 expect popup_id = 103
+0 expect current_player = 1
+20 click 960 920
+1 expect popup_phase = 2
# Quit: the quit popup's right button saves and fades out to the end.
+30 click 960 1000
+1 expect popup_id = 99
+20 click 1105 790
+1 expect fade_target = -999
SCRIPT
out=$("$game" --headless --seed 3 --user-dir "$work/user" --script "$work/front.txt" --frames 4000 2>&1)
status=$?
fails=0
[ $status = 0 ] || { echo "FAIL game exited $status"; echo "$out" | grep -v "not found" | tail -20; exit 1; }
size() { stat -c %s "$work/user/players$1.ppp" 2>/dev/null || echo missing; }
[ "$(size 1)" = 29729 ] || { echo "FAIL players1.ppp is $(size 1) bytes"; fails=$((fails+1)); }
for p in 2 3 15; do [ "$(size $p)" = 29724 ] || { echo "FAIL players$p.ppp is $(size $p) bytes"; fails=$((fails+1)); }; done
# Block 15 of slot 1: the name's length, then the name.
len=$(od -An -t d4 -j 29720 -N 4 "$work/user/players1.ppp" | tr -d ' ')
[ "$len" = 5 ] || { echo "FAIL name length $len"; fails=$((fails+1)); }
[ "$(tail -c 5 "$work/user/players1.ppp")" = Rowan ] || { echo "FAIL name not saved"; fails=$((fails+1)); }
# The settings remember the chosen player and the music volume set in the options.
sed -n 3p "$work/user/settings.txt" | tr -d '\r' | grep -qx 0 || { echo "FAIL settings line 3: $(sed -n 3p "$work/user/settings.txt")"; fails=$((fails+1)); }
sed -n 5p "$work/user/settings.txt" | tr -d '\r' | grep -qx 1 || { echo "FAIL settings line 5: $(sed -n 5p "$work/user/settings.txt")"; fails=$((fails+1)); }
# The program ended by itself, before the frame limit.
echo "$out" | grep -q "the run ended before" && { echo "FAIL script not finished"; fails=$((fails+1)); }
[ $fails = 0 ] && echo "ok   first start, players and quit"
exit $fails

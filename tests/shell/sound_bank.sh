#!/usr/bin/env bash
# The sound bank against the baked data, headless: every effect loads with no "not found" line;
# without the probe file no effect loads but the music still plays; a missing track is logged.
set -uo pipefail
game=$1 work=$3
data=$(dirname "$game")/data
rm -rf "$work"; mkdir -p "$work"
fails=0
fail() { echo "FAIL $*"; fails=$((fails+1)); }

cat > "$work/bank.txt" <<'SCRIPT'
1 expect sound_enabled = 1
1 expect sounds_loaded = 164
1 waitfor screen_state = 0
+40 expect music_playing = 1
+0 expect music_level > 0
SCRIPT
out=$("$game" --headless --user-dir "$work/u1" --script "$work/bank.txt" --frames 2000 2>&1) || fail "full bank run: $out"
grep -q "not found" <<<"$out" && fail "a sound is missing: $(grep "not found" <<<"$out" | head -3)"

# A copy of the data without the click: no bank at all, but music.
cp -r "$data" "$work/data"
rm "$work/data/sound/menu/click.ogg"
cat > "$work/noprobe.txt" <<'SCRIPT'
1 expect sound_enabled = 0
1 expect sounds_loaded = 0
1 waitfor screen_state = 0
+40 expect music_playing = 1
SCRIPT
out=$("$game" --headless --data "$work/data" --user-dir "$work/u2" --script "$work/noprobe.txt" --frames 2000 2>&1) || fail "no-probe run: $out"
[ "$(grep -c 'not found' <<<"$out")" = 1 ] || fail "expected one missing line, got: $(grep 'not found' <<<"$out" | head -3)"
grep -q '^data\\sound\\menu/click.ogg not found$' <<<"$out" || fail "the probe's line is not as expected"

# Without the menu's track the music stays silent and says so.
rm "$work/data/music/menu.ogg"
cat > "$work/nomusic.txt" <<'SCRIPT'
1 waitfor screen_state = 0
+40 expect music_playing = 0
SCRIPT
out=$("$game" --headless --data "$work/data" --user-dir "$work/u3" --script "$work/nomusic.txt" --frames 2000 2>&1) || fail "no-music run: $out"
grep -q "^Musikfehler: menu.ogg$" <<<"$out" || fail "no Musikfehler line"
rm -rf "$work/data"
[ $fails = 0 ] && echo "ok   sound bank and music"
exit $fails

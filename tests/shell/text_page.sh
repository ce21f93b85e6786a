#!/usr/bin/env bash
# The text page under a virtual X display, in English, German and French: every style, a wrapped
# box and both banner sizes, one screenshot per language.
set -uo pipefail
game=$1 probe=$2 work=$3
rm -rf "$work"; mkdir -p "$work"
. "$(dirname "$0")/lib/screens.sh"
cat > "$work/page.txt" <<SCRIPT
160 screenshot $work/text-EN.png
161 key d
320 screenshot $work/text-DE.png
321 key f
480 screenshot $work/text-FR.png
482 quit
SCRIPT
run_x 1920x1080x24 "$work/log.txt" "$game" --fullscreen --developer --text-page --user-dir "$work/user" \
    --script "$work/page.txt"
status=$?
[ $status = 0 ] || { echo "FAIL game exited $status"; cat "$work/log.txt"; exit 1; }
grep -q "Reload language: Deutsch" "$work/log.txt" || { echo "FAIL German was not loaded"; exit 1; }
grep -q "Reload language: Fran" "$work/log.txt" || { echo "FAIL French was not loaded"; exit 1; }
fails=0
for lang in EN DE FR; do
    read -r w h lit colours < <("$probe" "$work/text-$lang.png") || { echo "FAIL no picture for $lang"; fails=$((fails+1)); continue; }
    echo "text-$lang.png: ${w}x${h}, $lit lit pixels, $colours colours"
    [ "$colours" -ge 2000 ] || { echo "FAIL $lang: only $colours colours"; fails=$((fails+1)); }
done
# Different languages give different pictures.
cmp -s "$work/text-EN.png" "$work/text-DE.png" && { echo "FAIL EN and DE pages are the same"; fails=$((fails+1)); }
[ $fails = 0 ] && echo "ok   text page in three languages"
exit $fails

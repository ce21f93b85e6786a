#!/usr/bin/env bash
# Screens every player meets, in English, German and French at 1920 x 1080 and in the 1440-wide
# drawing space (a 1024 x 768 screen), under a virtual display: the shop's tutorial, the card bar of
# level 3, the win panel, and the sticker album's explanation. Each screenshot is checked by regions:
# the tutorial's notes lie wholly on the screen and its welcome stands clear of the sheet's top, the
# card bar's stars keep apart within the bar, the win title and buttons are drawn where they belong,
# and the album's title stands on its ribbon.
set -uo pipefail
game=$1 probe=$2 work=$3
rm -rf "$work"; mkdir -p "$work"
command -v xvfb-run > /dev/null || { echo "FAIL xvfb-run is missing"; exit 1; }
fails=0
fail() { echo "FAIL $*"; fails=$((fails + 1)); }
# region FILE W X Y WIDTH HEIGHT: "R G B SPREAD EDGES" of a rectangle in the drawing space W x 1080
region() { "$probe" "$1" --space "$2" 1080 "$3" "$4" "$5" "$6" | tail -1; }
field() { echo "$1" | awk -v k="$2" '{print int($k)}'; }
for size in 1920x1080 1024x768; do
    if [ $size = 1920x1080 ]; then W=1920; gotit="1760 50"; play="1160 900"; else W=1440; gotit="1280 50"; play="720 935"; fi
    cx=$((W / 2)); cy=540
    for lang in EN DE FR; do
        tag="${lang}_$W"; out="$work/$tag"; mkdir -p "$out"
        key=""; [ $lang = DE ] && key="+10 key d"; [ $lang = FR ] && key="+10 key f"
        cat > "$out/s.txt" <<SCRIPT
1 waitfor screen_state = 0 3000
$key
+30 startlevel 3
+0 waitfor screen_state = 21 300
+0 waitfor popup_id = 112 300
+60 screenshot $out/shop.png
+10 click $gotit
+40 click $play
+0 waitfor screen_state = 12 300
+0 waitfor popup_id = 102 300
+0 waitfor popup_state >= 16 100
+10 key escape
+0 waitfor popup_state = 0 100
+0 waitfor gamestat = 2 600
+30 screenshot $out/bar.png
+0 print cardbar_star_x[1] cardbar_star_x[2] cardbar_star_x[3]
+0 autoplay on
+0 waitfor levelend >= 720 9000
+20 screenshot $out/win.png
+0 autoplay off
+10 click $((cx + 300)) $((cy + 330))
+0 waitfor screen_state = 13 300
+100 click $((cx + 300)) 1030
+60 click $((cx + 200)) $((cy + 390))
+60 screenshot $out/album.png
+5 quit
SCRIPT
        # As in lib/screens.sh: what the GL driver keeps until exit would show as leaks without names;
        # our own leaks are caught by every headless run.
        ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" xvfb-run -a -s "-screen 0 ${size}x24" "$game" --developer --fullscreen --seed 9 --user-dir "$out/user" \
            --script "$out/s.txt" --frames 20000 > "$out/log.txt" 2>&1 || { fail "$tag: the game exited $?"; grep -E "waitfor|expect" "$out/log.txt" | tail -3; continue; }
        for f in shop bar win album; do [ -f "$out/$f.png" ] || fail "$tag: no $f.png"; done
        [ -f "$out/album.png" ] || continue
        # The tutorial: the pockets note and the play note end above the screen's foot (their paper is
        # bright, the strip under them is the dark shop), and the welcome starts below the sheet's top.
        for note in "60 330" "$((cx + (W == 1440 ? 60 : 80) - 120)) 240"; do
            set -- $note
            paper=$(region "$out/shop.png" $W "$1" 940 "$2" 30); foot=$(region "$out/shop.png" $W "$1" 1074 "$2" 6)
            [ "$(field "$paper" 1)" -gt 150 ] || fail "$tag: a tutorial note is missing at x $1 ($paper)"
            [ "$(field "$foot" 1)" -lt "$(( $(field "$paper" 1) - 40 ))" ] || fail "$tag: a tutorial note runs off the screen at x $1 ($foot)"
        done
        gap=$(region "$out/shop.png" $W $((cx - 300)) 88 600 12); text=$(region "$out/shop.png" $W $((cx - 300)) 105 600 60)
        [ "$(field "$gap" 1)" -gt 200 ] && [ "$(field "$gap" 5)" -lt 15 ] || fail "$tag: the welcome is jammed against the sheet's top ($gap)"
        [ "$(field "$text" 5)" -gt 20 ] || fail "$tag: no welcome text on the sheet ($text)"
        # The card bar: three stars inside the bar, at least a star's width apart.
        xs=$(sed -n 's/^cardbar_star_x\[[123]\]=//p' "$out/log.txt" | sort -n | tr '\n' ' ')
        set -- $xs
        if [ $# != 3 ]; then fail "$tag: the card bar's stars were not printed"
        else
            [ $(( $2 - $1 )) -ge 48 ] && [ $(( $3 - $2 )) -ge 48 ] || fail "$tag: card bar stars too close: $xs"
            [ "$1" -ge 271 ] && [ "$3" -le 609 ] || fail "$tag: card bar stars outside the bar: $xs"
            for x in "$@"; do
                star=$(region "$out/bar.png" $W $((x - 20)) 60 40 40)
                [ "$(field "$star" 5)" -gt 40 ] || fail "$tag: no star drawn at x $x ($star)"
            done
        fi
        # The win panel: its title in the band above the first row, the buttons' words below it.
        title=$(region "$out/win.png" $W $((cx - 220)) $((cy - 95 + 8)) 440 28)
        buttons=$(region "$out/win.png" $W $((cx - 420)) $((cy + 330 - 16)) 840 32)
        [ "$(field "$title" 5)" -gt 20 ] || fail "$tag: no win title where it belongs ($title)"
        [ "$(field "$buttons" 5)" -gt 20 ] || fail "$tag: no button words under the win panel ($buttons)"
        # The album's explanation: its title on the purple ribbon, white letters on it.
        ribbon=$(region "$out/album.png" $W $((cx - 300)) 74 40 30); words=$(region "$out/album.png" $W $((cx - 150)) 76 300 26)
        [ "$(field "$ribbon" 3)" -gt "$(field "$ribbon" 2)" ] || fail "$tag: no ribbon above the album's help ($ribbon)"
        [ "$(field "$words" 5)" -gt 20 ] || fail "$tag: the album's title is not on its ribbon ($words)"
    done
done
[ $fails = 0 ] && echo "ok   tutorial, card bar, win panel and album help in EN, DE and FR at 1920 and 1440"
exit $fails

#!/usr/bin/env bash
# The level compiler as a designer uses it: the campaign compiles to the catalogue the build
# made, a dump compiles back to the same bytes, a broken source is refused with its file, line
# and reason (and leaves the old catalogue alone), and previews are screen-sized pictures.
set -uo pipefail
game=$1 probe=$2 work=$3
rm -rf "$work"; mkdir -p "$work"
here=$(cd "$(dirname "$0")" && pwd)
sources="$here/../../assets/levels"
build=$(dirname "$game")
levelc="$build/tools/levelc/levelc"
fails=0
fail() { echo "FAIL $*"; fails=$((fails+1)); }

"$levelc" compile "$sources" "$work/levels.lvl" || fail "the campaign does not compile"
cmp -s "$work/levels.lvl" "$build/data/levels/levels.lvl" || fail "the build's catalogue differs from a fresh compile"
[ "$(stat -c %s "$work/levels.lvl")" = 569616 ] || fail "the catalogue is not 569,616 bytes"
"$levelc" dump "$work/levels.lvl" "$work/dump" || fail "dump reports a difference"
"$levelc" compile "$work/dump" "$work/again.lvl" || fail "the dump does not compile"
cmp -s "$work/levels.lvl" "$work/again.lvl" || fail "compile(dump(x)) differs from x"

# A broken level: the file, the line and the reason, exit status 1, the old catalogue kept.
cp -r "$sources" "$work/broken"
printf 'card 900 100 0 normal\n' >> "$work/broken/017.txt"
line=$(wc -l < "$work/broken/017.txt")
cp "$work/levels.lvl" "$work/kept.lvl"
"$levelc" compile "$work/broken" "$work/kept.lvl" 2> "$work/err.txt"
status=$?
[ $status = 1 ] || fail "a broken source gave status $status"
grep -q "017.txt:$line: .*reaches off the table" "$work/err.txt" || { fail "unclear message:"; cat "$work/err.txt"; }
cmp -s "$work/levels.lvl" "$work/kept.lvl" || fail "a failed compile touched the old catalogue"
rm "$work/broken/042.txt"
"$levelc" check "$work/broken" 2> "$work/err2.txt" && fail "a missing level was accepted"
grep -q "017.txt\|042.txt" "$work/err2.txt" || fail "no file named for a missing level"

# Previews at two widths, of a card level and a board.
for spec in "1 1440" "100 1920" "8 1440"; do
    set -- $spec
    "$levelc" preview "$sources" "$1" "$work/p$1.png" --width "$2" || { fail "no preview of level $1"; continue; }
    read -r w h lit colours < <("$probe" "$work/p$1.png") || { fail "preview $1 unreadable"; continue; }
    [ "$w" = "$2" ] && [ "$h" = 1080 ] || fail "preview $1 is ${w}x${h}"
    [ "$colours" -ge 20 ] || fail "preview $1 has only $colours colours"
done
[ $fails = 0 ] && echo "ok   levelc compile, dump, refusals and previews"
exit $(( fails > 0 ))

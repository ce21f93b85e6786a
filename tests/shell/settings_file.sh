#!/usr/bin/env bash
# settings.txt on disk: nine CR LF lines of defaults at the first start, a hand-added tenth line
# gone after the next run, and one copy per user folder at a time.
set -uo pipefail
game=$1 work=$3
rm -rf "$work"; mkdir -p "$work"
fails=0
fail() { echo "FAIL $*"; fails=$((fails+1)); }

"$game" --headless --user-dir "$work/D" --frames 100 > "$work/out1.txt" || fail "first run exited $?"
grep -q "^Userpath: $work/D/$" "$work/out1.txt" || fail "no Userpath line"
printf '1\r\n1\r\n200\r\n280\r\n-1\r\n1\r\n1\r\n0\r\n-1\r\n' > "$work/want.txt"
cmp -s "$work/D/settings.txt" "$work/want.txt" || { fail "default settings differ"; od -c "$work/D/settings.txt"; }

# A tenth line written by hand disappears with the next save (a focus loss saves the settings).
printf '0\r\n1\r\n150\r\n280\r\n-1\r\n1\r\n1\r\n0\r\n-1\r\n12345\r\n' > "$work/D/settings.txt"
printf '5 focus lost\n' > "$work/focus.txt"
"$game" --headless --user-dir "$work/D" --frames 10 --script "$work/focus.txt" > /dev/null || fail "second run exited $?"
printf '0\r\n1\r\n150\r\n280\r\n-1\r\n1\r\n1\r\n0\r\n-1\r\n' > "$work/want2.txt"
cmp -s "$work/D/settings.txt" "$work/want2.txt" || { fail "tenth line survived"; od -c "$work/D/settings.txt"; }

# A second copy with the same folder ends at once, silently, with status 0; another folder runs.
"$game" --headless --user-dir "$work/D" --frames 100000000 > /dev/null &
first=$!
sleep 1
start=$(date +%s%N)
out=$("$game" --headless --user-dir "$work/D" --frames 100 2>&1); status=$?
took=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$status" = 0 ] || fail "second copy exited $status"
[ -z "$out" ] || fail "second copy printed: $out"
[ "$took" -lt 3000 ] || fail "second copy took $took ms"
kill -0 "$first" 2>/dev/null || fail "first copy is gone"
"$game" --headless --user-dir "$work/E" --frames 10 > /dev/null || fail "copy with its own folder exited $?"
kill "$first" 2>/dev/null; wait "$first" 2>/dev/null
[ $fails = 0 ] && echo "ok   settings file and single copy"
exit $fails

#!/usr/bin/env bash
# A new player's first two runs of the executable, headless, on a fresh data folder.
set -u
exe="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The player taps to play once the first level waits for it.
printf '3 press PlayBtn\n' >"$dir/play.txt"
"$exe" --headless --seconds 5 --data-dir "$dir/data" --input "$dir/play.txt" >"$dir/run1.txt" 2>&1 || fail "first run exited $?"
# Info lines go to the log file in the data folder.
grep -q "Player Data Can't Load. New Data Created" "$dir/data/zarvo-gears.log" || fail "no new-game line"
grep -q "Player Data Saved" "$dir/data/zarvo-gears.log" || fail "no save line"
[ -s "$dir/data/data.json" ] || fail "no data.json"
grep -q '"kind":"level_started"' "$dir/data/analytics.jsonl" || fail "no level start in analytics.jsonl"

"$exe" --headless --frames 30 --data-dir "$dir/data" >"$dir/run2.txt" 2>&1 || fail "second run exited $?"
grep -q "Player Data Loaded" "$dir/data/zarvo-gears.log" || fail "the second run did not load the save"

"$exe" --headless --no-such-flag >"$dir/bad.txt" 2>&1
[ $? -eq 2 ] || fail "a wrong flag must exit 2"
[ "$(wc -l <"$dir/bad.txt")" -eq 1 ] || fail "a wrong flag must print one line"
"$exe" --headless --frames 1 --data-dir "$dir/data" --scene NoSuchLevel >"$dir/scene.txt" 2>&1
[ $? -eq 2 ] || fail "an unknown scene must exit 2"
printf '1.0 tap 270 480\nnonsense here\n' >"$dir/bad-script.txt"
"$exe" --headless --frames 1 --data-dir "$dir/data" --input "$dir/bad-script.txt" >"$dir/script.txt" 2>&1
[ $? -eq 2 ] || fail "a bad input script must exit 2"
grep -q "line 2" "$dir/script.txt" || fail "the bad script line is not named"
printf '0.5 tap 270 480\n' >"$dir/good-script.txt"
"$exe" --headless --seconds 2 --data-dir "$dir/data" --input "$dir/good-script.txt" >"$dir/script2.txt" 2>&1 || fail "a good input script run exited $?"
echo "first run: 1 passed, 0 failed"

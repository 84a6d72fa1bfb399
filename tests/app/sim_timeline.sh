#!/usr/bin/env bash
# The balance simulator: a short run's timeline rises, the bot merged and bought, a seed gives the
# same timeline twice, the player's data folder is never touched, and bad flags are one line, exit 2.
set -u
exe="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The player's folder and the temporary folders live under $dir, so that both can be looked at.
export HOME="$dir/home" XDG_DATA_HOME="$dir/home/.local/share" TMPDIR="$dir/tmp"
mkdir -p "$HOME" "$TMPDIR"

run() {
  timeout -s KILL 240 "$exe" --hours 0.1 --seed 1 --no-charts --out "$1" >"$1.txt" 2>&1
}
run "$dir/a" || fail "the run exited $?: $(cat "$dir/a.txt")"
csv="$dir/a/timeline.csv"
[ -s "$csv" ] || fail "no timeline"

# Columns by name, so that a new upgrade column does not move the checks.
col() { head -1 "$csv" | tr ',' '\n' | grep -nx "$1" | cut -d: -f1; }
for name in time_s level coins income_per_s top_gear_level merges purchases duels_won duels_lost events; do
  [ -n "$(col "$name")" ] || fail "no column $name: $(head -1 "$csv")"
done
[ -n "$(head -1 "$csv" | tr ',' '\n' | grep '^step_')" ] || fail "no upgrade step columns"
rows=$(($(wc -l <"$csv") - 1))
[ "$rows" -ge 30 ] || fail "only $rows rows for 6 minutes"
field() { sed -n "$1p" "$csv" | cut -d, -f"$(col "$2")"; }
last=$((rows + 1))
time=$(field "$last" time_s)
awk -v t="$time" 'BEGIN { exit !(t >= 359.9 && t < 362) }' || fail "the last row is at $time s, not 360"
second=$(awk -F, 'NR > 1 && $2 > 0 { print NR; exit }' "$csv")
awk -v a="$(field "$second" coins)" -v b="$(field "$last" coins)" 'BEGIN { exit !(b > a && b > 0) }' ||
  fail "coins did not rise: $(field "$second" coins) to $(field "$last" coins)"
awk -v a="$(field 2 income_per_s)" -v b="$(field "$last" income_per_s)" 'BEGIN { exit !(b > a) }' ||
  fail "income per second did not rise: $(field 2 income_per_s) to $(field "$last" income_per_s)"
[ "$(field "$last" merges)" -gt 0 ] || fail "the bot never merged"
[ "$(field "$last" purchases)" -gt 0 ] || fail "the bot never bought"
grep -q "merge:" "$csv" || fail "no merge events"
grep -q "buy:" "$csv" || fail "no purchase events"

run "$dir/b" || fail "the second run exited $?: $(cat "$dir/b.txt")"
cmp -s "$csv" "$dir/b/timeline.csv" || fail "two runs of seed 1 differ: $(diff "$csv" "$dir/b/timeline.csv" | head -4)"

[ ! -e "$XDG_DATA_HOME/Zarvo" ] || fail "the player's data folder was written"
[ -z "$(ls -A "$TMPDIR")" ] || fail "a clean run left its temporary folder: $(ls "$TMPDIR")"

# A game that logs an error fails the run and names the line (here a save that cannot be read).
mkdir -p "$dir/broken"
echo '{"m_Currencies": ' >"$dir/broken/data.json"
timeout -s KILL 60 "$exe" --hours 0.01 --no-charts --data-dir "$dir/broken" --out "$dir/c" >"$dir/c.txt" 2>&1
status=$?
[ $status -eq 1 ] || fail "a run with an error line exited $status, not 1"
grep -q "zarvo-sim: the game logged an error: .*data.json is not a usable save" "$dir/c.txt" ||
  fail "the error line is not named: $(cat "$dir/c.txt")"

for args in "--hours nan" "--hours 0" "--hours -1" "--seed -1" "--runs 0" "--policy lazy" \
  "--remote-config $dir/missing.json"; do
  # shellcheck disable=SC2086
  timeout -s KILL 60 "$exe" --no-charts --out "$dir/bad" $args >"$dir/out.txt" 2>&1
  status=$?
  [ $status -eq 2 ] || fail "$args exited $status, not 2"
  [ "$(wc -l <"$dir/out.txt")" -eq 1 ] || fail "$args printed more than one line: $(cat "$dir/out.txt")"
done
echo "sim timeline: 1 passed, 0 failed"

#!/usr/bin/env bash
# The shipped content's pacing as one game hour of the player policy on seed 1 (ads filled at 0.8)
# shows it: the first level ends within 3 to 8 minutes, no upgrade ladder reaches its top, and coins
# on hand stay within 5 times the cheapest useful price (median over the rows). Also: the summary is
# printed and written, the player plays the board for a minute after every lost duel, and the first
# three opponents (the duels of levels 1 to 3, met with the board the tutorial teaches and four taps
# a second) are each beaten within three tries.
set -u
exe="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
export HOME="$dir/home" XDG_DATA_HOME="$dir/home/.local/share" TMPDIR="$dir/tmp"
mkdir -p "$HOME" "$TMPDIR"

timeout -s KILL 280 "$exe" --hours 1 --seed 1 --policy player --ads fill=0.8 --no-charts --out "$dir/a" \
  >"$dir/a.txt" 2>&1 || fail "the run exited $?: $(tail -3 "$dir/a.txt")"
summary="$dir/a/summary.json"
[ -s "$summary" ] || fail "no summary.json"
[ -s "$dir/a/figures.json" ] || fail "no figures.json"
grep -q "^balance summary: policy player, 1 run (seed 1), 1 h each" "$dir/a.txt" ||
  fail "no printed summary: $(cat "$dir/a.txt")"
target() { grep "\"id\":\"$1\"" "$summary"; }
for id in level_1_minutes coins_to_cheapest_median_first_hour; do
  target "$id" | grep -q '"in_range":true' || fail "$id is out of range: $(target "$id")"
  grep -q " in$" <(grep -F "$(target "$id" | sed 's/.*"name":"\([^"]*\)".*/\1/')" "$dir/a.txt") ||
    fail "the printed summary does not show $id in range"
done
target first_ladder_top_minutes | grep -q '"values":\[null\]' ||
  fail "a ladder reached its top within the hour: $(grep -o '"ladders":{[^}]*}[^}]*}' "$dir/a/figures.json")"

# The ladder's first three opponents (the figures list them in ladder order): each won, after at
# most two losses.
early=$(tr -d ' \n' <"$dir/a/figures.json" | grep -o '"duels":\[[^]]*\]' | grep -o '{[^}]*}' | head -3)
[ "$(printf '%s\n' "$early" | grep -c .)" -eq 3 ] || fail "fewer than three opponents met: $early"
printf '%s\n' "$early" | while read -r duel; do
  won=$(printf '%s' "$duel" | sed 's/.*"won":\([0-9]*\).*/\1/')
  lost=$(printf '%s' "$duel" | sed 's/.*"lost":\([0-9]*\).*/\1/')
  [ "$won" -ge 1 ] && [ "$lost" -le 2 ] || { echo "an early duel too hard: $duel"; exit 1; }
done || fail "an early opponent was not beaten within three tries"

# After a lost duel the next result comes a minute of board play (and a duel) later, at the
# timeline's 10 s rows.
csv="$dir/a/timeline.csv"
col() { head -1 "$csv" | tr ',' '\n' | grep -nx "$1" | cut -d: -f1; }
t=$(col time_s)
e=$(col events)
grep -q "duel:lost" "$csv" || fail "the player never lost a duel in the hour"
awk -F, -v t="$t" -v e="$e" 'NR > 1 && $e ~ /duel:/ {
    if (lost != "" && $t - lost < 50) { print "a try " $t - lost " s after a loss"; bad = 1 }
    lost = ($e ~ /duel:lost/) ? $t : ""
  } END { exit bad }' "$csv" || fail "the player retried too soon"
echo "sim pacing: 1 passed, 0 failed"

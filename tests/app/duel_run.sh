#!/usr/bin/env bash
# A level ended by a duel, headless through an input script: a board with a level-6 gear, DUEL
# pressed, the match played out by the physics, the completed screen's COLLECT, level 2 started.
set -u
exe="$1"
docs="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir -p "$dir/data"
cp "$docs/duel-board.json" "$dir/data/data.json"
"$exe" --headless --seconds 58 --seed "${3:-1}" --data-dir "$dir/data" --input "$docs/duel.txt" >"$dir/run.txt" 2>&1 || fail "the run exited $?"
grep -q "input script line" "$dir/run.txt" && fail "a scripted press found no button: $(grep 'input script line' "$dir/run.txt")"
# Info lines go to the log file in the data folder.
line=$(grep -o "\[Duel\] Won after [0-9.]* s; the level's coins are [0-9]*" "$dir/data/zarvo-gears.log") || fail "the duel was not won"
coins=${line##* }
[ "$coins" -gt 0 ] || fail "a won duel paid nothing"
analytics="$dir/data/analytics.jsonl"
for event in '"name":"duel_start","parameters":{"entries_count":1}' '"name":"duel_win"' '"kind":"level_completed","level":1' \
             '"name":"btn_rewardcollect_tapped"' "\"amount\":$coins,[^}]*\"source\":\"ingame_coin_save\"" '"kind":"level_started","level":2'; do
  grep -q "$event" "$analytics" || fail "analytics.jsonl lacks $event"
done
grep -q '"m_CurrentLevelIndex":1' "$dir/data/data.json" || grep -q '"m_CurrentLevelIndex": 1' "$dir/data/data.json" ||
  fail "the save is not on level 2"
echo "duel run: 1 passed, 0 failed"

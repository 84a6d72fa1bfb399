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

# The level's result and its coins survive a quit on its end screen: the same duel won (then one
# lost), the app quit while the completed (failed) screen is up, then two launches without a tap.
# The first banks the coins once, on the next level after a win; the second changes nothing.
# The value of a top-level number key of the save.
saved() { grep -o "\"$1\":-\?[0-9]*" "$dir/data/data.json" | head -1 | cut -d: -f2; }
coins() { grep -o '"m_Currencies":{"m_Coin":{"m_Value":[0-9]*' "$dir/data/data.json" | grep -o '[0-9]*$'; }

# The duel of duel.txt, without its COLLECT and PLAY: the run ends on the end screen.
head -n -2 "$docs/duel.txt" >"$dir/duel.txt"
# Every opponent four times the player's army: the duel is lost.
printf '{"DuelAI": {"m_Data": [{"m_Difficulty":0,"m_Percent":400},{"m_Difficulty":1,"m_Percent":400},{"m_Difficulty":2,"m_Percent":400},{"m_Difficulty":3,"m_Percent":400}]}}\n' >"$dir/strong.json"
printf '{}\n' >"$dir/none.json"

for outcome in Won Lost; do
  remote="$dir/none.json"
  [ "$outcome" = Lost ] && remote="$dir/strong.json"
  rm -rf "$dir/data" && mkdir -p "$dir/data"
  cp "$docs/duel-board.json" "$dir/data/data.json"
  # The stored opponent of the board's save (25 levels) for the win; for the loss it is drawn anew,
  # by the remote percent.
  [ "$outcome" = Lost ] && sed -i 's/"m_CurrentAILevel":[-0-9]*/"m_CurrentAILevel":-1/' "$dir/data/data.json"
  "$exe" --headless --seconds 30 --seed 1 --data-dir "$dir/data" --remote-config "$remote" --input "$dir/duel.txt" \
    >"$dir/run.txt" 2>&1 || fail "$outcome: the run exited $?"
  line=$(grep -o "\[Duel\] $outcome after [0-9.]* s; the level's coins are [0-9]*" "$dir/data/zarvo-gears.log") ||
    fail "$outcome: the duel did not end so"
  reward=${line##* }
  [ "$reward" -gt 0 ] || fail "$outcome: the duel paid nothing"
  before=$(coins)
  opponent=$(saved m_CurrentAIIndex)
  level=0 && [ "$outcome" = Won ] && level=1
  for launch in first second; do
    "$exe" --headless --seconds 3 --data-dir "$dir/data" --remote-config "$remote" >"$dir/run.txt" 2>&1 ||
      fail "$outcome, $launch launch: exited $?"
    [ "$(coins)" = "$((before + reward))" ] ||
      fail "$outcome, $launch launch: $(coins) coins saved, $((before + reward)) expected"
    [ "$(saved m_CurrentLevelIndex)" = "$level" ] ||
      fail "$outcome, $launch launch: level index $(saved m_CurrentLevelIndex), $level expected"
    [ "$(saved m_CurrentAIIndex)" = "$opponent" ] || fail "$outcome, $launch launch: the opponent ladder moved again"
    [ "$(saved m_LevelResult)" = 0 ] || fail "$outcome, $launch launch: the result is still pending"
  done
done
echo "duel run: 3 passed, 0 failed"

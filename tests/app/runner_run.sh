#!/usr/bin/env bash
# The runner level headless through an input script: steered through the "x2" gate, over the wall
# by the jump pad, to the finish; the level completes.
set -u
exe="$1"
docs="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# A scene named with --scene is the level of the loop, debug mode or not.
"$exe" --headless --seconds 25 --scene RunnerLevel_1 --data-dir "$dir/data" \
  --input "$docs/runner_level_1.txt" --verbose >"$dir/run.txt" 2>&1 || fail "the run exited $?"
grep -q "input script line" "$dir/run.txt" && fail "a scripted press found no button"
grep -q "\[Runner\] Through the gate Speed x2" "$dir/run.txt" || fail "the runner did not pass the x2 gate"
grep -q "\[Runner\] Finished" "$dir/run.txt" || fail "the runner did not reach the finish: $(grep '\[Runner\]' "$dir/run.txt")"
analytics="$dir/data/analytics.jsonl"
for event in '"kind":"level_started","level":1' '"kind":"level_completed","level":1'; do
  grep -q "$event" "$analytics" || fail "analytics.jsonl lacks $event"
done
# Each coin picked up pays the level's coins: one in-level transaction a pickup.
collected=$(sed -n 's/.*\[Runner\] Finished with \([0-9]*\) collected.*/\1/p' "$dir/run.txt")
[ "${collected:-0}" -gt 0 ] || fail "no coin picked up on the way"
pickups=$(grep -c '"name":"ingame_coin","amount":10,.*"source":"runner_collectible"' "$analytics")
[ "$pickups" -eq "$collected" ] || fail "$collected coins picked up, $pickups paid"
echo "runner run: 1 passed, 0 failed"

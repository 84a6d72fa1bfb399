#!/usr/bin/env bash
# The shape board headless through an input script: the free shape carried onto the bottom row
# makes the first crossing pay 1 x (1 + 1) = 2 coins every 10 s; at 31 s a shape is bought at the
# first GEAR price of the content and at 33 s merged on that slot (the crossing then pays 1 + 3 =
# 4). After 60 s: 20 + 2 + 2 + 2 - price + 4 + 4 coins, every payment and the purchase reported as
# transactions.
set -u
exe="$1"
docs="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

content="$docs/../content/assets/remote_variables.json"
price=$(grep -o '"m_Id": "Add", "m_Formula": {[^}]*"m_FirstCost": [0-9]*' "$content" | grep -o '[0-9]*$')
[ -n "$price" ] && [ "$price" -le 30 ] || fail "no first GEAR price of 30 or less in $content (the script buys at 31 s)"
coins=$((20 + 2 + 2 + 2 - price + 4 + 4))

"$exe" --headless --seconds 60 --scene ShapeBoard_1 --data-dir "$dir/data" \
  --input "$docs/shape-board.txt" --verbose >"$dir/run.txt" 2>&1 || fail "the run exited $?"
grep -q "input script line" "$dir/run.txt" && fail "a scripted press found no button"
grep -q "level 1, $coins coins" "$dir/run.txt" || fail "expected $coins coins after 60 s: $(grep 'coins' "$dir/run.txt")"
analytics="$dir/data/analytics.jsonl"
payments=$(grep -c '"name":"coin","amount":[24],.*"source":"Gear"' "$analytics")
[ "$payments" = 5 ] || fail "expected 5 crossing payments, saw $payments"
grep -q "\"amount\":-$price,\"final_amount\":$((26 - price)),\"source\":\"incremental_Add_payout\"" "$analytics" ||
  fail "the shape was not bought"
# One purchase, one piece: the merge left one shape on the bottom row and none waiting.
save="$dir/data/data.json"
grep -q '"m_Id":"Slot_H1","m_State":3,"m_PlacementItemId":"Shape_2"' "$save" || fail "no merged shape on Slot_H1"
grep -q '"m_Id":"Slot_M1","m_State":3,"m_PlacementItemId":""' "$save" || fail "a shape is left on Slot_M1"
grep -q '"m_Id":"Slot_M2","m_State":3,"m_PlacementItemId":""' "$save" || fail "a shape is left on Slot_M2"
echo "shape board run: 1 passed, 0 failed"

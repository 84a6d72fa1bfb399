#!/usr/bin/env bash
# Offline earnings end to end: two headless runs an hour apart (by --now) on one data folder; the
# second takes the plain amount with the claim button.
set -u
exe="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# A board of three powered gears on the first map: levels 5, 3, 3 earn 36 + 7 + 7 = 50 a revolution
# (the first row is not full, so its multiplier does not count). No upgrades.
mkdir -p "$dir/data"
slots=""
for i in $(seq 1 40); do
  case $i in 1) gear=Gear_5 ;; 2 | 3) gear=Gear_3 ;; *) gear="" ;; esac
  state=3; [ "$i" -gt 16 ] && state=0
  slots+="{\"m_Id\":\"Slot_$i\",\"m_State\":$state,\"m_PlacementItemId\":\"$gear\"},"
done
for i in 1 2 3; do slots+="{\"m_Id\":\"Slot_M$i\",\"m_State\":3,\"m_PlacementItemId\":\"\"},"; done
printf '{"m_isTutorialCompleted":true,"m_MapLocalData":{"m_ActiveMap":0,"m_Data":[{"m_Id":"Map_1","m_SlotData":[%s]},{"m_Id":"Map_2"}]}}' \
  "${slots%,}" >"$dir/data/data.json"

# Run 1 at 10:00 (UTC+1) for 12 s: nothing stored yet, so nothing to offer; the time of the run is
# stored every 10 s and as it quits, 10:00:12.
printf '1.5 press PlayBtn\n' >"$dir/play.txt"
"$exe" --headless --seconds 12 --data-dir "$dir/data" --input "$dir/play.txt" --now 2026-12-25T10:00:00+01:00 \
  >"$dir/run1.txt" 2>&1 || fail "first run exited $?"
grep -q '"m_LastLoginTime":"2026-12-25T10:00:12+01:00"' "$dir/data/data.json" || fail "run 1 did not store its time"
grep -q '"source":"offline_earning' "$dir/data/analytics.jsonl" && fail "run 1 paid offline earnings"

# Run 2 an hour later. The board is live about 2 s in: away 59.8 min plus those seconds (under 12),
# so 59.8..60 min x 50 / 10 = 299..300 coins, truncated: 299.
printf '1.5 press PlayBtn\n8 press OfflineClaimBtn\n' >"$dir/claim.txt"
"$exe" --headless --seconds 10 --data-dir "$dir/data" --input "$dir/claim.txt" --now 2026-12-25T11:00:00+01:00 \
  >"$dir/run2.txt" 2>&1 || fail "second run exited $?"
grep -q '^error' "$dir/run2.txt" && fail "run 2 logged an error: $(grep error "$dir/run2.txt" | head -1)"
claims=$(grep -c '"source":"offline_earning_no"' "$dir/data/analytics.jsonl")
[ "$claims" -eq 1 ] || fail "expected one offline_earning_no transaction, found $claims"
# The coins rise by the amount: the claim's final balance is the previous coin transaction's plus 299.
awk '
  /"kind":"transaction"/ && /"name":"coin"/ {
    match($0, /"amount":-?[0-9]+/); amount = substr($0, RSTART + 9, RLENGTH - 9) + 0
    match($0, /"final_amount":-?[0-9]+/); final = substr($0, RSTART + 15, RLENGTH - 15) + 0
    if ($0 ~ /"source":"offline_earning_no"/) { found = 1; ok = (amount == 299 && final == previous + 299); exit }
    previous = final
  }
  END { exit !(found && ok) }' "$dir/data/analytics.jsonl" ||
  fail "the claim did not add 299 coins: $(grep offline_earning_no "$dir/data/analytics.jsonl")"

"$exe" --headless --frames 1 --data-dir "$dir/data" --now 2026-12-25T25:00:00+01:00 >"$dir/bad.txt" 2>&1
[ $? -eq 2 ] || fail "a bad --now must exit 2"
[ "$(wc -l <"$dir/bad.txt")" -eq 1 ] || fail "a bad --now must print one line"
echo "offline earning: 1 passed, 0 failed"

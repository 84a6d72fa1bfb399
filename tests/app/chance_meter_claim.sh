#!/usr/bin/env bash
# A won level whose reward is claimed with a video on the chance meter, headless: the coins banked
# are the level's coins times the multiplier the needle stood on, in the save and in the analytics.
set -u
exe="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Debug mode shows the buttons that add coins and win the level.
printf '{"Parameters": {"m_IsDebug": true}}\n' >"$dir/remote.json"
cat >"$dir/claim.txt" <<'SCRIPT'
1 press PlayBtn
2 press DebugIncreaseCoinBtn
2.2 press DebugIncreaseCoinBtn
2.4 press DebugIncreaseCoinBtn
3 press DebugCompleteBtn
# the meter starts 0.2 s after the completed screen; the video lasts 10 s
5 press RewardClaimBtn
SCRIPT
# A player past the first-play tutorial (a new game quit before its end starts over, coins and all).
mkdir -p "$dir/data" && printf '{"m_isTutorialCompleted":true}\n' >"$dir/data/data.json"
"$exe" --headless --seconds 20 --ads always --data-dir "$dir/data" --remote-config "$dir/remote.json" \
  --input "$dir/claim.txt" >"$dir/run.txt" 2>&1 || fail "the run exited $?"
grep -q "no active, interactable button" "$dir/run.txt" && fail "a button of the script was not there"
lines="$dir/data/analytics.jsonl"
grep -q '"name":"btn_rewardclaim_tapped"' "$lines" || fail "no claim in analytics.jsonl"
grep -q '"name":"rw_chancemeter_claim_success"' "$lines" || fail "the claim video did not succeed"

# The level's coins: the in-level balance when the claim was pressed.
base=$(sed -n '/"name":"btn_rewardclaim_tapped"/q;/"name":"ingame_coin"/p' "$lines" | tail -1 |
  sed -n 's/.*"final_amount":\([0-9]*\).*/\1/p')
banked_line=$(grep '"source":"ingame_coin_save"' "$lines" | tail -1)
banked=$(sed -n 's/.*"amount":\([0-9]*\).*/\1/p' <<<"$banked_line")
balance=$(sed -n 's/.*"final_amount":\([0-9]*\).*/\1/p' <<<"$banked_line")
[ -n "$base" ] && [ "$base" -gt 0 ] || fail "no coins earned in the level"
[ -n "$banked" ] || fail "nothing banked"
[ $((banked % base)) -eq 0 ] || fail "banked $banked is not a multiple of the level's $base coins"
multiplier=$((banked / base))
case "$multiplier" in 2 | 3 | 5) ;; *) fail "banked $banked for $base coins: x$multiplier is no zone of the meter" ;; esac
saved=$(grep -o '"m_Currencies":{"m_Coin":{"m_Value":[0-9]*' "$dir/data/data.json" | grep -o '[0-9]*$')
[ "$saved" = "$balance" ] || fail "the save holds $saved coins, analytics says $balance"
echo "chance meter claim: $base coins x$multiplier = $banked banked, saved $saved"

#!/usr/bin/env bash
# Haptics switched by the player stay as chosen across starts, as sound does; a player who never
# switched them follows the remote default at every start.
set -u
exe="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
run() {  # data folder, seconds, script
  "$exe" --headless --seconds "$2" --data-dir "$1" --input "$3" >"$dir/run.txt" 2>&1 || fail "a run exited $?"
  grep -q "no active, interactable" "$dir/run.txt" && fail "a control of the script was not there"
  return 0
}
settings() { grep -o '"m_Settings":{[^}]*}' "$1/data.json"; }

printf '1 press PlayBtn\n2 press SettingsButton\n2.5 press HapticButton\n3 press SoundButton\n' >"$dir/switch.txt"
printf '1 press PlayBtn\n' >"$dir/play.txt"
# Past the first-play tutorial, whose unfinished run would start the save over at quit.
mkdir -p "$dir/chosen" && printf '{"m_isTutorialCompleted":true}\n' >"$dir/chosen/data.json"
run "$dir/chosen" 5 "$dir/switch.txt"
settings "$dir/chosen" | grep -q '"m_IsSoundOn":false,"m_IsHapticOn":true' || fail "the switches were not saved: $(settings "$dir/chosen")"
run "$dir/chosen" 3 "$dir/play.txt"
settings "$dir/chosen" | grep -q '"m_IsSoundOn":false,"m_IsHapticOn":true' ||
  fail "the player's choice was not kept at the next start: $(settings "$dir/chosen")"

# Never switched: the remote value decides, at each start.
mkdir -p "$dir/remote" && printf '{"m_isTutorialCompleted":true}\n' >"$dir/remote/data.json"
printf '{"Parameters": {"m_isActiveAndroidHaptic": true}}\n' >"$dir/remote/remote-config.json"
run "$dir/remote" 3 "$dir/play.txt"
settings "$dir/remote" | grep -q '"m_IsHapticOn":true' || fail "the remote default was not taken: $(settings "$dir/remote")"
printf '{"Parameters": {"m_isActiveAndroidHaptic": false}}\n' >"$dir/remote/remote-config.json"
run "$dir/remote" 3 "$dir/play.txt"
settings "$dir/remote" | grep -q '"m_IsHapticOn":false' || fail "a changed remote default was not taken: $(settings "$dir/remote")"

echo "haptics: the player's choice kept across starts, the remote default otherwise"

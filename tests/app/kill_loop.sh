#!/usr/bin/env bash
# Kills the headless game with SIGKILL at random moments while it plays and saves every game second,
# and checks each next start: it loads data.json or data.json.bak (never a new game), the save is
# whole, and no coin earned before the previous start is lost.
#   tests/app/kill_loop.sh EXE [KILLS (default 20)] [SEED (default 1)]
set -u
exe="$1"
kills="${2:-20}"
RANDOM="${3:-1}"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL (kill $k): $*"; exit 1; }
k=0

# A started board that only earns: three powered gears, the tutorial done, no purchase scripted.
mkdir -p "$dir/data"
slots=""
for i in $(seq 1 40); do
  case $i in 1) gear=Gear_5 ;; 2 | 3) gear=Gear_3 ;; *) gear="" ;; esac
  state=3; [ "$i" -gt 16 ] && state=0
  slots+="{\"m_Id\":\"Slot_$i\",\"m_State\":$state,\"m_PlacementItemId\":\"$gear\"},"
done
for i in 1 2 3; do slots+="{\"m_Id\":\"Slot_M$i\",\"m_State\":3,\"m_PlacementItemId\":\"\"},"; done
printf '{"m_isTutorialCompleted":true,"m_Currencies":{"m_Coin":{"m_Value":0,"m_MaxValue":0}},"m_MapLocalData":{"m_ActiveMap":0,"m_Data":[{"m_Id":"Map_1","m_SlotData":[%s]},{"m_Id":"Map_2"}]}}' \
  "${slots%,}" >"$dir/data/data.json"
printf '{"Parameters": {"m_SavePeriod": 1}}\n' >"$dir/remote.json"
{
  echo "1.5 press PlayBtn"
  for t in $(seq 3 2 400); do echo "$t tap 540 1200"; done
} >"$dir/play.txt"

coins_of() { sed -n 's/.*"m_Currencies":{"m_Coin":{"m_Value":\(-\{0,1\}[0-9]*\).*/\1/p' "$1"; }
previous=0
reached=0
for k in $(seq 1 "$kills"); do
  "$exe" --headless --seconds 100000 --data-dir "$dir/data" --remote-config "$dir/remote.json" \
    --input "$dir/play.txt" --ads never --verbose >"$dir/run.txt" 2>&1 &
  pid=$!
  # 0.2 to 3 s of real time: before the level loads, while it plays, in the middle of a save.
  ms=$((200 + RANDOM % 2800))
  sleep "$((ms / 1000)).$(printf '%03d' $((ms % 1000)))"
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  grep -q "New Data Created" "$dir/run.txt" && fail "a new game was created: $(grep -m1 'Player Data' "$dir/run.txt")"
  # A run killed before it read the save has no line of it; one that read it names the file.
  if grep -q "Player Data" "$dir/run.txt"; then
    grep -q "Player Data Loaded .*/data.json\(.bak\)\?$" "$dir/run.txt" || fail "no save loaded: $(grep -m1 'Player Data' "$dir/run.txt")"
  fi
  grep -qi "corrupt" "$dir/run.txt" && fail "a save was found damaged: $(grep -im1 corrupt "$dir/run.txt")"
  loaded=$(grep -m1 "Player Data Loaded" "$dir/run.txt")
  coins=$(coins_of "$dir/data/data.json")
  [ -n "$coins" ] || coins=$(coins_of "$dir/data/data.json.bak")
  [ -n "$coins" ] || fail "neither file holds a save"
  [ "$coins" -ge "$previous" ] || fail "coins went back from $previous to $coins ($loaded)"
  previous=$coins
  grep -q "Player Data" "$dir/run.txt" && reached=$((reached + 1))
done
# Most kills must land after the save was read, or the loop checked nothing.
[ "$reached" -ge $((kills / 2)) ] || fail "only $reached of $kills runs reached the save"
echo "kill loop: $kills kills, every start loaded a save, coins $previous"

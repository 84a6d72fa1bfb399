#!/usr/bin/env bash
# Kills the headless game with SIGKILL at random moments while it plays and saves every game second,
# and checks each next start: it loads data.json or data.json.bak (never a new game), the save is
# whole, and the progress went back by at most one save period.
#
# The game logs where the progress stands at each save ("Saving at T s of game time, C coins"),
# followed by the save's own line once the file is written. For each killed run:
#   - its saves came at most one period (and a frame) of game time apart, the first one period
#     after the start, so the kill came less than one period after its last written save (or, when
#     it came in the middle of a save, where the game waits for the disk, at that save's time);
#   - the save the next start reads holds at least the coins of that last written save.
# Together: what a kill loses is the play since the last written save, less than one period.
#   tests/app/kill_loop.sh EXE [KILLS (default 20)] [SEED (default 1)]
set -u
exe="$1"
kills="${2:-20}"
RANDOM="${3:-1}"
period=1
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
printf '{"Parameters": {"m_SavePeriod": %s}}\n' "$period" >"$dir/remote.json"
{
  echo "1.5 press PlayBtn"
  for t in $(seq 3 2 400); do echo "$t tap 540 1200"; done
} >"$dir/play.txt"

coins_of() { sed -n 's/.*"m_Currencies":{"m_Coin":{"m_Value":\(-\{0,1\}[0-9]*\).*/\1/p' "$1"; }

# The saves of a run's log, one line each: "written|begun TIME COINS". A save is written when the
# save line follows its progress line.
saves_of() {
  awk '/\[GameManager\] Saving at / { if (t != "") print "begun", t, c
                                        line = $0; sub(/.*Saving at /, "", line); split(line, f, " ")
                                        t = f[1]; c = f[6]; next }
       /Player Data Saved/ { if (t != "") print "written", t, c; t = "" }
       END { if (t != "") print "begun", t, c }' "$1"
}

# "ok", or the first two saves too far apart.
check_saves() {
  awk -v period="$period" -v slack=0.1 '
    !bad && $2 - last > period + slack { printf "saves %.2f s of game time apart (at %s s)\n", $2 - last, $2; bad = 1 }
    { last = $2 }
    END { if (!bad) print "ok" }' "$1"
}

previous=0
reached=0
measured=0
with_saves=0
most_coins=0
most_time=0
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
  grep -q "Can't Save" "$dir/run.txt" && fail "a save failed: $(grep -m1 "Can't Save" "$dir/run.txt")"
  loaded=$(grep -m1 "Player Data Loaded" "$dir/run.txt")
  coins=$(coins_of "$dir/data/data.json")
  [ -n "$coins" ] || coins=$(coins_of "$dir/data/data.json.bak")
  [ -n "$coins" ] || fail "neither file holds a save"
  [ "$coins" -ge "$previous" ] || fail "coins went back from $previous to $coins ($loaded)"

  saves_of "$dir/run.txt" >"$dir/saves.txt"
  timing=$(check_saves "$dir/saves.txt")
  [ "$timing" = ok ] || fail "$timing"
  written=$(awk '$1 == "written" { t = $2; c = $3 } END { if (c != "") print t, c }' "$dir/saves.txt")
  if [ -n "$written" ]; then
    with_saves=$((with_saves + 1))
    [ "$coins" -ge "${written#* }" ] || fail "the last written save held ${written#* } coins, the next start reads $coins"
  fi
  # Killed while saving: the game time and coins at the kill are known; what was lost, measured.
  at_kill=$(awk 'END { if ($1 == "begun") print $2, $3 }' "$dir/saves.txt")
  if [ -n "$at_kill" ] && [ "$coins" -lt "${at_kill#* }" ]; then
    measured=$((measured + 1))
    [ $((${at_kill#* } - coins)) -gt "$most_coins" ] && most_coins=$((${at_kill#* } - coins))
    [ -n "$written" ] && most_time=$(awk -v a="${at_kill% *}" -v w="${written% *}" -v m="$most_time" \
      'BEGIN { d = a - w; print (d > m ? d : m) }')
  elif [ -n "$at_kill" ]; then
    measured=$((measured + 1))
  fi
  # The analytics lines reach their file at each save: the last coin transaction on disk is at
  # least the balance of the save the next start reads (coins only grow here).
  if [ -n "$written" ]; then
    logged=$(cat "$dir/data/analytics.jsonl.1" "$dir/data/analytics.jsonl" 2>/dev/null |
      sed -n 's/.*"kind":"transaction".*"name":"coin".*"final_amount":\(-\{0,1\}[0-9]*\).*/\1/p' | sort -n | tail -1)
    [ "${logged:-0}" -ge "${written#* }" ] ||
      fail "the analytics file's last coin balance is ${logged:-none}, the last written save held ${written#* }"
  fi
  previous=$coins
  grep -q "Player Data" "$dir/run.txt" && reached=$((reached + 1))
done
# Most kills must land after the save was read, or the loop checked nothing.
[ "$reached" -ge $((kills / 2)) ] || fail "only $reached of $kills runs reached the save"
[ "$with_saves" -ge $((kills / 4)) ] || fail "only $with_saves of $kills runs wrote a save before the kill"
echo "kill loop: $kills kills ($with_saves after a written save), every start loaded a save;" \
  "$measured killed while saving lost at most" \
  "$most_time s of game time ($most_coins coins) with a save period of $period s; coins $previous"

#!/usr/bin/env bash
# A headless run without a limit plays at real time until a signal ends it as a quit does.
set -u
exe="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

for signal in TERM INT HUP; do
  rm -rf "$dir/data"
  "$exe" --headless --data-dir "$dir/data" >"$dir/out.txt" 2>"$dir/err.txt" &
  pid=$!
  # Until the game has booted (its first save record is in the log), then the signal.
  for _ in $(seq 100); do
    grep -q "New Data Created" "$dir/data/zarvo-gears.log" 2>/dev/null && break
    sleep 0.1
  done
  sleep 1
  kill -"$signal" "$pid"
  wait "$pid"
  status=$?
  [ "$status" -eq 0 ] || fail "SIG$signal: exit status $status"
  grep -q "Player Data Saved" "$dir/data/zarvo-gears.log" || fail "SIG$signal: no quit save"
  [ -s "$dir/data/data.json" ] || fail "SIG$signal: no data.json"
  grep -q "s of game time, level 1, " "$dir/out.txt" || fail "SIG$signal: no summary line"
  # Paced at real time: about a second and a bit of play, not thousands of frames flat out.
  seconds=$(sed -n 's/^zarvo-gears: \([0-9.]*\) s of game time.*/\1/p' "$dir/out.txt")
  awk -v s="$seconds" 'BEGIN { exit !(s > 0.5 && s < 30) }' || fail "SIG$signal: $seconds s of game time"
  saves=$(grep -c "Player Data Saved" "$dir/data/zarvo-gears.log")
  [ "$saves" -le 2 ] || fail "SIG$signal: $saves saves"
  ! grep -q "^info:" "$dir/err.txt" || fail "SIG$signal: info lines on standard error without --verbose"
done

"$exe" --headless --frames 10 --verbose --data-dir "$dir/data" >/dev/null 2>"$dir/verbose.txt" || fail "verbose run"
grep -q "^info: \[PlayerData\]" "$dir/verbose.txt" || fail "--verbose shows no info lines"
"$exe" --version >"$dir/version.txt" || fail "--version exited $?"
grep -q "^zarvo-gears [0-9]" "$dir/version.txt" || fail "--version prints no version"
echo "headless run: passed"

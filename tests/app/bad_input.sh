#!/usr/bin/env bash
# Bad numbers and files on the command line, and a data folder in use: one line, exit 2.
set -u
exe="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# A content folder with nothing of the game in it, and a remote file that is not JSON.
mkdir -p "$dir/empty"
echo '{ not json' >"$dir/bad-remote.json"
printf '1.0 tap 10 10\nsoon tap 10 10\n2.0 fly 1 2\n' >"$dir/bad-lines.txt"

# Each run is bounded by a timeout, so a value taken by mistake still ends.
for args in "--seconds nan" "--seconds inf" "--seconds -1" "--seconds abc" "--frames nan" "--frames -3" \
  "--frames 1.5" "--at-frame 0" "--at-frame inf" "--seed -1" "--seed nan" "--input /dev/zero" \
  "--now 9999-12-31T23:59:59+01:00" "--content-dir $dir/empty" "--remote-config $dir/bad-remote.json" \
  "--screenshot $dir/no-such-folder/shot.png" "--input $dir/bad-lines.txt" "--ads sometimes" "--scene Nope" \
  "--bogus" "--frames"; do
  # shellcheck disable=SC2086
  timeout -s KILL 60 "$exe" --headless --data-dir "$dir/data" $args >"$dir/out.txt" 2>&1
  status=$?
  [ $status -eq 2 ] || fail "$args exited $status, not 2"
  [ "$(wc -l <"$dir/out.txt")" -eq 1 ] || fail "$args printed more than one line: $(cat "$dir/out.txt")"
  # Every such line names the flag it is about, in one form.
  grep -q "^zarvo-gears: ${args%% *}: " "$dir/out.txt" || fail "$args: not 'zarvo-gears: ${args%% *}: ...': $(cat "$dir/out.txt")"
  # A refused run keeps nothing, so no line may say that something goes on with defaults.
  ! grep -q "defaults" "$dir/out.txt" || fail "$args: $(cat "$dir/out.txt")"
done
[ ! -e "$dir/data/data.json" ] || fail "a refused run wrote a save"

# A second instance on a folder whose lock is held says so and leaves the folder alone.
mkdir -p "$dir/busy"
flock "$dir/busy/zarvo-gears.lock" timeout 60 "$exe" --headless --frames 5 --data-dir "$dir/busy" >"$dir/busy.txt" 2>&1
status=$?
[ $status -eq 2 ] || fail "a second instance exited $status, not 2"
grep -q "is in use" "$dir/busy.txt" || fail "no in-use line: $(cat "$dir/busy.txt")"
[ ! -e "$dir/busy/data.json" ] || fail "the second instance wrote a save"
timeout 60 "$exe" --headless --frames 5 --data-dir "$dir/busy" >"$dir/free.txt" 2>&1 || fail "the freed folder is refused"
echo "bad input: 1 passed, 0 failed"

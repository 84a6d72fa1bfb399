#!/usr/bin/env bash
# Content a designer got wrong: a file that does not parse stops the game and the simulator with one
# line naming the file, line and column (exit 2); typos, wrong types and a misnamed list are each
# named once, with the value used or the nearest known key; --check lists them all and fails.
set -u
exe="$1"
sim="$2"
content="$3"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
once() {  # once FILE TEXT: the text is on exactly one line of the file
  [ "$(grep -cF -- "$2" "$1")" -eq 1 ] || fail "$(basename "$1") has not exactly one line with: $2
$(cat "$1")"
}

timeout 120 "$exe" --check --content-dir "$content" >"$dir/shipped.txt" 2>&1 || fail "the shipped content fails --check: $(cat "$dir/shipped.txt")"
once "$dir/shipped.txt" "no problems"

# Four mistakes in one folder; the game still runs, with one warning for each.
cp -r "$content" "$dir/typos"
remote="$dir/typos/assets/remote_variables.json"
sed -i 's/"m_StarterBaseSpeed"/"m_StarterBaseSped"/' "$remote"
sed -i 's/{"m_Difficulty": 3, "m_Percent": [0-9]*/{"m_Difficulty": 3, "m_Percent": "300"/' "$remote"
sed -i 's/{"m_Id": "Income", "m_Formula"/{"m_Id": "Income", "m_Formul"/' "$remote"
sed -i '0,/"m_BaseIncome"/s//"m_BaseIncom"/' "$dir/typos/gearpacks/gear_pack_circle.json"
expected=(
  'm_Parameters.m_StarterBaseSped: unknown key, ignored; did you mean m_StarterBaseSpeed?'
  'm_DuelAIRemoteDatas.m_Data[3].m_Percent: expected a whole number, not "300"; using 0'
  'm_IncrementalData.m_List[1].m_Formul: unknown key, ignored; did you mean m_Formula?'
  'Incremental.m_List[1]: an upgrade needs at least one level; the entry is left out'
  'm_BaseIncom: unknown key, ignored; did you mean m_BaseIncome?'
)
timeout 120 "$exe" --headless --seconds 5 --content-dir "$dir/typos" --data-dir "$dir/run" >"$dir/run.txt" 2>&1
status=$?
[ $status -eq 0 ] || fail "a run with typos exited $status: $(cat "$dir/run.txt")"
timeout 120 "$exe" --check --content-dir "$dir/typos" >"$dir/check.txt" 2>&1
status=$?
[ $status -eq 1 ] || fail "--check on typos exited $status, not 1: $(cat "$dir/check.txt")"
for line in "${expected[@]}"; do
  once "$dir/run.txt" "$line"
  once "$dir/check.txt" "$line"
done

# A missing comma: nothing starts.
cp -r "$content" "$dir/broken"
sed -i '0,/"m_SavePeriod": \([0-9]*\),/s//"m_SavePeriod": \1/' "$dir/broken/assets/remote_variables.json"
line=$(grep -n '"m_SavePeriod"' "$dir/broken/assets/remote_variables.json" | cut -d: -f1)
where="broken/assets/remote_variables.json: parse error at line $((line + 1))"
timeout 60 "$exe" --headless --seconds 5 --content-dir "$dir/broken" --data-dir "$dir/broken-run" >"$dir/b-run.txt" 2>&1
status=$?
[ $status -eq 2 ] || fail "a run with a parse error exited $status, not 2"
[ "$(wc -l <"$dir/b-run.txt")" -eq 1 ] || fail "the run printed more than one line: $(cat "$dir/b-run.txt")"
once "$dir/b-run.txt" "$where"
[ ! -e "$dir/broken-run/data.json" ] || fail "the refused run wrote a save"
timeout 60 "$exe" --check --content-dir "$dir/broken" >"$dir/b-check.txt" 2>&1
[ $? -eq 1 ] || fail "--check on a parse error did not exit 1"
once "$dir/b-check.txt" "$where"
timeout 60 "$sim" --hours 0.1 --content-dir "$dir/broken" --out "$dir/sim" --no-progress >"$dir/b-sim.txt" 2>&1
status=$?
[ $status -eq 2 ] || fail "the simulator on a parse error exited $status, not 2"
[ "$(wc -l <"$dir/b-sim.txt")" -eq 1 ] || fail "the simulator printed more than one line: $(cat "$dir/b-sim.txt")"
once "$dir/b-sim.txt" "$where"

# A remote file with a misspelt section.
echo '{"DuelAl": {"m_Data": []}, "Parameters": {"m_SavePeriod": 30}}' >"$dir/remote.json"
timeout 120 "$exe" --check --content-dir "$content" --remote-config "$dir/remote.json" >"$dir/r-check.txt" 2>&1
[ $? -eq 1 ] || fail "--check on a misspelt section did not exit 1: $(cat "$dir/r-check.txt")"
once "$dir/r-check.txt" 'unknown section "DuelAl", ignored; did you mean DuelAI?'
echo "content check: 1 passed, 0 failed"

#!/usr/bin/env bash
# Two tunings on the same seeds: both summaries (with the duels per opponent), the comparison and
# charts of both; a content warning of several runs is shown once.
set -u
sim="$1"
content="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cp -r "$content" "$dir/typo"
sed -i 's/"m_StarterBaseSpeed"/"m_StarterBaseSped"/' "$dir/typo/assets/remote_variables.json"
echo '{"Parameters": {"m_StarterBaseSpeed": 200}}' >"$dir/fast.json"
timeout 300 "$sim" --compare "$dir/typo" "$dir/fast.json" --hours 0.1 --runs 2 --out "$dir/out" --no-progress \
  >"$dir/stdout.txt" 2>"$dir/stderr.txt"
status=$?
[ $status -eq 0 ] || fail "--compare exited $status: $(cat "$dir/stderr.txt")"
for file in compare.json coins.png level.png steps.svg A/summary.json B/summary.json A/seed-1/timeline.csv \
  A/seed-2/figures.json B/seed-2/timeline.csv; do
  [ -s "$dir/out/$file" ] || fail "no $file"
done
grep -q '"duels"' "$dir/out/A/summary.json" || fail "no duels in A's summary"
grep -q '"opponents"' "$dir/out/B/summary.json" || fail "no opponents in B's summary"
python3 - "$dir/out/compare.json" <<'PY' || fail "compare.json does not hold both summaries"
import json, sys
c = json.load(open(sys.argv[1]))
assert set(c) == {"A", "B"}, c.keys()
assert c["B"]["source"].endswith("fast.json")
assert len(c["A"]["summary"]["seeds"]) == 2 and c["A"]["summary"]["seeds"] == c["B"]["summary"]["seeds"]
PY
grep -q "comparison, the same seeds on both sides" "$dir/stdout.txt" || fail "no side-by-side table"
# The typo is in the two runs of A: one line.
[ "$(grep -c "m_StarterBaseSped: unknown key" "$dir/stderr.txt")" -eq 1 ] || fail "the warning is not shown once:
$(cat "$dir/stderr.txt")"

timeout 60 "$sim" --compare "$dir/typo" "$dir/no-such-file.json" --hours 0.1 --out "$dir/bad" >"$dir/bad.txt" 2>&1
[ $? -eq 2 ] || fail "a missing side did not exit 2"
grep -q "neither a content folder nor a remote configuration file" "$dir/bad.txt" || fail "$(cat "$dir/bad.txt")"
echo "sim compare: 1 passed, 0 failed"

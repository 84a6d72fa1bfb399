#!/usr/bin/env bash
# The player renames themselves from the rank panel, headless: the name is kept after the rewarded
# video, and a second rename whose video is closed early keeps it.
set -u
exe="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cat >"$dir/rename.txt" <<'SCRIPT'
1 press PlayBtn
2 press RankBtn
2.5 press RankEditBtn
3 type NameInput "Zed the Great"
3.5 press SaveNameBtn
SCRIPT
"$exe" --headless --seconds 16 --ads always --data-dir "$dir/data" --input "$dir/rename.txt" >"$dir/run.txt" 2>&1 ||
  fail "the run exited $?"
grep -q "no active, interactable" "$dir/run.txt" && fail "a control of the script was not there"
grep -q '"m_YouName":"Zed the Great"' "$dir/data/data.json" || fail "the new name was not saved"

# The simulated video's close button (top right of the 540 by 960 window) ends it early: no reward.
cat >"$dir/skip.txt" <<'SCRIPT'
1 press PlayBtn
2 press RankBtn
2.5 press RankEditBtn
3 type NameInput "Nobody"
3.5 press SaveNameBtn
5.5 tap 485 75
SCRIPT
"$exe" --headless --seconds 8 --ads always --data-dir "$dir/data" --input "$dir/skip.txt" >"$dir/skip-run.txt" 2>&1 ||
  fail "the second run exited $?"
grep -q '"name":"rw_save_name_skip' "$dir/data/analytics.jsonl" || fail "the second video was not closed early"
grep -q '"m_YouName":"Zed the Great"' "$dir/data/data.json" || fail "a skipped video changed the name"
echo "rename: kept after the video, unchanged after a skipped one"

#!/usr/bin/env bash
# The player renames themselves from the rank panel, headless: the typed name is kept after the
# rewarded video.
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
# A player past the first-play tutorial (its steps leave only what they teach touchable).
mkdir -p "$dir/data" && printf '{"m_isTutorialCompleted":true}\n' >"$dir/data/data.json"
"$exe" --headless --seconds 16 --ads always --data-dir "$dir/data" --input "$dir/rename.txt" >"$dir/run.txt" 2>&1 ||
  fail "the run exited $?"
grep -q "no active, interactable" "$dir/run.txt" && fail "a control of the script was not there"
grep -q '"m_YouName":"Zed the Great"' "$dir/data/data.json" || fail "the new name was not saved"

echo "rename: the typed name kept after the video"

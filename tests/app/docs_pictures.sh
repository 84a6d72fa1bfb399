#!/usr/bin/env bash
# `make docs` runs every command of docs/README.md; here they run in a copy of docs/ with no
# pictures in it, and each picture of docs/ must come back. Arguments: the game, the simulator,
# the source tree.
set -u
exe="$1"
sim="$2"
src="$3"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
# The balance charts of the content before its tuning: a record of the past, not remade; the
# browser build's picture, which its own test takes (make web-test; docs/README.md says how).
kept="balance-before-coins.png balance-before-level.png balance-before-steps.png browser-phone.png"

mkdir -p "$dir/tree/build/default/app" "$dir/tree/build/default/tools" "$dir/tmp"
cp -r "$src/docs" "$dir/tree/docs"
rm -f "$dir"/tree/docs/*.png
ln -s "$exe" "$dir/tree/build/default/app/zarvo-gears"
ln -s "$sim" "$dir/tree/build/default/tools/zarvo-sim"
# The commands' scratch folders go under this run's own folder, away from other runs.
"$src/scripts/make-docs" --print | sed "s|/tmp/zarvo-|$dir/tmp/zarvo-|g" >"$dir/commands.sh"
(cd "$dir/tree" && bash -euo pipefail "$dir/commands.sh" >"$dir/out.txt" 2>"$dir/err.txt") ||
  fail "a command failed: $(tail -n 5 "$dir/err.txt")"
missing=""
for picture in "$src"/docs/*.png; do
  name=$(basename "$picture")
  case " $kept " in *" $name "*) continue ;; esac
  [ -s "$dir/tree/docs/$name" ] || missing="$missing $name"
done
[ -z "$missing" ] || fail "no command in docs/README.md makes:$missing"
made=$(ls "$dir"/tree/docs/*.png | wc -l)
echo "docs pictures: $made remade; 1 passed, 0 failed"

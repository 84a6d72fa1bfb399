#!/usr/bin/env bash
# The folder-order check on small trees: each case builds a tree, runs the check and compares its
# verdict and the line it prints. Argument: the check script.
set -u
check="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# A tree of three levels: top/, then the peers left/ and right/, then low/.
make_tree() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree/game/top" "$work/tree/game/left" "$work/tree/game/right" "$work/tree/game/low" \
    "$work/tree/engine/core" "$work/tree/tests/app"
  printf '# game/\n\n## Order\n\n```\ntop/\nleft/ right/\nlow/\n```\n' > "$work/tree/game/README.md"
  printf '#include "game/left/a.h"\n#include "game/low/b.h"\n#include "engine/core/c.h"\n' > "$work/tree/game/top/t.cpp"
  printf '#include "game/low/b.h"\n' > "$work/tree/game/left/a.h"
  printf '#pragma once\n#include <vector>\n' > "$work/tree/game/low/b.h"
  printf '#pragma once\n' > "$work/tree/engine/core/c.h"
}

# expect CASE STATUS TEXT: the check exits with STATUS and, when it fails, prints TEXT.
expect() {
  local out status
  out=$("$check" "$work/tree" 2>&1)
  status=$?
  if [ "$status" -ne "$2" ] || { [ -n "$3" ] && ! grep -qF -- "$3" <<< "$out"; }; then
    echo "FAIL: $1: status $status (wanted $2), output: $out"
    failed=1
  fi
}

make_tree
expect "includes that point down" 0 ""

make_tree
printf '#include "game/top/x.h"\n' >> "$work/tree/game/low/b.h"
expect "an include up" 1 "FAIL: game/low/b.h includes game/top/x.h: top/ is above low/"

make_tree
printf '  #  include "game/left/a.h"\n' > "$work/tree/game/right/r.cpp"
expect "an include between peers" 1 "FAIL: game/right/r.cpp includes game/left/a.h: right/ and left/ are peers"

make_tree
mkdir -p "$work/tree/game/extra"
expect "a folder outside the order" 1 "FAIL: game/extra/ is not in the order"

make_tree
rmdir "$work/tree/game/right"
expect "an ordered folder that is gone" 1 "orders game/right/, which does not exist"

make_tree
printf '#include "game/low/b.h"\n' > "$work/tree/engine/core/d.cpp"
expect "the engine including the game" 1 "FAIL: engine/core/d.cpp includes game/low/b.h"

make_tree
printf '#include "game/top/x.h"\n' >> "$work/tree/game/low/b.h"
printf '# known\ngame/low/b.h game/top/x.h\n' > "$work/tree/tests/app/include_order_exceptions.txt"
expect "a listed exception" 0 ""

make_tree
printf 'game/low/b.h game/top/x.h\n' > "$work/tree/tests/app/include_order_exceptions.txt"
expect "a listed exception that is gone" 1 "\"game/low/b.h game/top/x.h\" no longer happens"

make_tree
sed -i 's/^```$/~~~/' "$work/tree/game/README.md"
expect "a README without the order" 1 "has no order"

exit "$failed"

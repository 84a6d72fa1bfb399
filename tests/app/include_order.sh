#!/usr/bin/env bash
# The folders under game/ form one order, drawn in game/README.md: a file may include files of its
# own folder and of the folders below it, never of a folder above it or beside it. The engine
# includes nothing of the game. Argument: the source tree.
set -u
src="$1"
readme="$src/game/README.md"
[ -f "$readme" ] || { echo "FAIL: no game/README.md"; exit 1; }

# Includes that still point up, one "file include" a line, in the file beside this script. Each
# goes when its include is turned round; an entry that no longer matches an include fails too, so
# the list only shrinks.
exceptions="$src/tests/app/include_order_exceptions.txt"
known_exceptions=""
[ -f "$exceptions" ] && known_exceptions=$(grep -vE '^[[:space:]]*(#|$)' "$exceptions")

# The order is the first fenced block after the heading "## Order": the top line is the highest
# level; folders named on one line are peers and include none of each other.
declare -A level
n=0
while IFS= read -r line; do
  n=$((n + 1))
  for folder in $line; do
    folder="${folder%/}"
    [ -n "${level[$folder]+x}" ] && { echo "FAIL: game/README.md names $folder/ twice in the order"; exit 1; }
    level[$folder]=$n
  done
done < <(awk '/^## Order/ {found = 1; next}
              found && /^```/ {if (inside) exit; inside = 1; next}
              inside {print}' "$readme")
[ "$n" -gt 0 ] || { echo "FAIL: game/README.md has no order (a fenced block after \"## Order\")"; exit 1; }

failed=0
fail() { echo "FAIL: $1"; failed=1; }

for folder in "${!level[@]}"; do
  [ -d "$src/game/$folder" ] || fail "game/README.md orders game/$folder/, which does not exist"
done
for dir in "$src"/game/*/; do
  folder=$(basename "$dir")
  [ -n "${level[$folder]+x}" ] || fail "game/$folder/ is not in the order of game/README.md"
done

declare -A excepted used
while IFS= read -r entry; do
  [ -n "$entry" ] && excepted["$entry"]=1
done <<< "$known_exceptions"

cd "$src" || exit 1
while IFS= read -r hit; do
  file="${hit%%:*}"
  rest="${hit#*:}"
  rest="${rest#*:}"
  [[ "$rest" =~ \"([^\"]+)\" ]] || continue
  include="${BASH_REMATCH[1]}"
  case "$file" in
    engine/*)
      [[ "$include" == game/* ]] && fail "$file includes $include: the engine knows nothing of the game"
      continue ;;
  esac
  [[ "$include" == game/*/* ]] || continue
  from="${file#game/}"; from="${from%%/*}"
  to="${include#game/}"; to="${to%%/*}"
  [ "$from" = "$to" ] && continue
  [ -n "${level[$from]+x}" ] && [ -n "${level[$to]+x}" ] || continue
  [ "${level[$to]}" -gt "${level[$from]}" ] && continue
  if [ -n "${excepted["$file $include"]+x}" ]; then
    used["$file $include"]=1
    continue
  fi
  if [ "${level[$to]}" -eq "${level[$from]}" ]; then
    fail "$file includes $include: $from/ and $to/ are peers in game/README.md"
  else
    fail "$file includes $include: $to/ is above $from/ in game/README.md"
  fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' game engine --include='*.h' --include='*.cpp')

for entry in "${!excepted[@]}"; do
  [ -n "${used["$entry"]+x}" ] || fail "known exception \"$entry\" no longer happens: take it off the list"
done
exit "$failed"

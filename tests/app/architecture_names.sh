#!/usr/bin/env bash
# ARCHITECTURE.md points a newcomer at files to open: every path it names must exist, so a file
# renamed or moved without the map following fails here. Argument: the source tree.
set -u
src="$1"
doc="$src/ARCHITECTURE.md"
[ -f "$doc" ] || { echo "FAIL: no ARCHITECTURE.md"; exit 1; }
missing=0
count=0
while IFS= read -r path; do
  count=$((count + 1))
  if [ ! -e "$src/$path" ]; then
    echo "FAIL: ARCHITECTURE.md names $path, which does not exist"
    missing=1
  fi
done < <(grep -oE '`[A-Za-z0-9_./-]+/[A-Za-z0-9_.-]+\.(h|cpp|json|md|sh)`' "$doc" | tr -d '`' | sort -u)
[ "$count" -gt 0 ] || { echo "FAIL: ARCHITECTURE.md names no file"; exit 1; }
exit "$missing"

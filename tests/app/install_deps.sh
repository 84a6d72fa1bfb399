#!/usr/bin/env bash
# scripts/install-deps for a user who is not root and has no sudo: one line saying what to run,
# a failing exit status, and no apt-get attempted.
set -u
script="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# A PATH of stand-ins: a plain user, no package installed, an apt-get that records being called.
mkdir -p "$dir/bin"
printf '#!/bin/sh\necho 1000\n' >"$dir/bin/id"
printf '#!/bin/sh\nexit 1\n' >"$dir/bin/dpkg-query"
printf '#!/bin/sh\ntouch "%s/apt-get-ran"\n' "$dir" >"$dir/bin/apt-get"
chmod +x "$dir/bin/"*
for tool in grep; do ln -s "$(command -v $tool)" "$dir/bin/$tool"; done

PATH="$dir/bin" "$(command -v bash)" "$script" >"$dir/out.txt" 2>&1
status=$?
[ $status -ne 0 ] || fail "exit status 0 without root or sudo"
[ "$(wc -l <"$dir/out.txt")" -eq 1 ] || fail "not one line: $(cat "$dir/out.txt")"
grep -q "apt-get install --no-install-recommends .*libsdl2-dev" "$dir/out.txt" || fail "no apt-get line: $(cat "$dir/out.txt")"
[ ! -e "$dir/apt-get-ran" ] || fail "apt-get was run"
echo "install-deps without sudo: 1 passed, 0 failed"

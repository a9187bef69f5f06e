#!/usr/bin/env bash
# scripts/run keeps standard output for the game: a headless run's only line there is the report, a
# pipe closed early does not fail it, and every argument reaches the game.
set -euo pipefail
build="$1" source="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export VELMORA_BUILD_DIR="$build"

"$source/scripts/run" --headless --minutes 0.05 --seed 2 --report json --data-dir "$work/data" >"$work/out.txt" 2>"$work/err.txt" \
  || { cat "$work/err.txt"; exit 1; }
[ "$(wc -l <"$work/out.txt")" -eq 1 ] || { echo "standard output is more than the report:"; cat "$work/out.txt"; exit 1; }
jq -e '.frames == 180' "$work/out.txt" >/dev/null || { echo "not the report of 0.05 minutes:"; cat "$work/out.txt"; exit 1; }
[ "$("$source/scripts/run" --headless --minutes 0.05 --report json --data-dir "$work/data" 2>/dev/null | jq -r '.coins')" != null ]

# The reader goes away before the game writes: neither the script nor the game fails for it.
"$source/scripts/run" --help 2>/dev/null | true
"$source/scripts/run" --headless --minutes 0.05 --report json --data-dir "$work/data" 2>/dev/null | true

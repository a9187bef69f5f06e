#!/usr/bin/env bash
# The README's options block is exactly what `velmora --help` prints, the manual page describes the
# same options, and `velmora balance --help` shows its defaults.
set -euo pipefail
build="$1" source="$2"
velmora="$build/app/velmora"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$velmora" --help >"$work/help.txt"
# The block after the line "<!-- velmora --help -->" in the README.
awk '/^<!-- velmora --help -->$/ { marked = 1; next }
     marked && /^```$/ { if (inside) exit; inside = 1; next }
     inside { print }' "$source/README.md" >"$work/readme.txt"
[ -s "$work/readme.txt" ] || { echo "README.md has no options block after <!-- velmora --help -->"; exit 1; }
diff -u --label README.md --label "velmora --help" "$work/readme.txt" "$work/help.txt" \
  || { echo "README.md's options differ from velmora --help: update both together"; exit 1; }

# Every long option --help names, the manual page names too (and no other).
options() { grep -o -- '--[a-z][a-z-]*' | sort -u; }
options <"$work/help.txt" >"$work/help-options.txt"
sed 's/\\-/-/g' "$build/packaging/velmora.6" | grep -A1 '^\.TP' | options >"$work/man-options.txt"
diff -u --label "velmora --help" --label velmora.6 "$work/help-options.txt" "$work/man-options.txt" \
  || { echo "packaging/velmora.6.in's options differ from velmora --help"; exit 1; }

"$velmora" balance --help >"$work/balance.txt"
for option in --runs --minutes --jobs --first-seed --out; do
  grep -- "$option" "$work/balance.txt" | grep -qi 'default' || { echo "velmora balance --help gives no default for $option"; exit 1; }
done

#!/usr/bin/env bash
# The whole tutorial in the real window at the eight screen shapes (tests/window/tutorial.js), on an X
# display of its own big enough for a 1080 x 1920 window. Given the build and source folders. Says 77
# (skipped) on a machine without Xvfb, xdotool or node, unless VELMORA_REQUIRE_DISPLAY is set.
# About 40 s of real play per shape.
set -euo pipefail
build="$1"
root="$2"
missing=()
for tool in xvfb-run xdotool node; do command -v "$tool" >/dev/null 2>&1 || missing+=("$tool"); done
if [ "${#missing[@]}" -gt 0 ]; then
  [ -n "${VELMORA_REQUIRE_DISPLAY:-}" ] && { echo "cannot run, missing ${missing[*]}"; exit 1; }
  echo "skipped: missing ${missing[*]}"; exit 77
fi
exec xvfb-run --auto-servernum --server-args="-screen 0 2048x2048x24 -nolisten tcp" \
  node "$root/tests/window/tutorial.js" "$build/app/velmora"

#!/usr/bin/env bash
# cpack -G DEB, then Debian's own checks: lintian finds no error or warning, and dpkg-shlibdeps named
# the libraries' packages.
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb="$(ls "$work"/velmora_*.deb)"
depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for package in libsdl2-2.0-0 libsqlite3-0 libepoxy0 fonts-dejavu-core; do
  echo "$depends" | grep -q "$package" || { echo "Depends lacks $package"; exit 1; }
done
# Text is drawn by the game's own stb_truetype code: SDL_ttf is no longer linked.
if echo "$depends" | grep -q "libsdl2-ttf"; then echo "Depends names SDL_ttf, which the game no longer uses"; exit 1; fi
dpkg-deb -c "$deb" >"$work/files.txt"
grep -q ' ./usr/games/velmora$' "$work/files.txt" || { echo "the executable is not in /usr/games"; exit 1; }
grep -q ' ./usr/share/games/velmora/levels.json$' "$work/files.txt" || { echo "the content is not in /usr/share/games/velmora"; exit 1; }
status=0
lintian --fail-on error,warning "$deb" >"$work/lintian.txt" 2>&1 || status=$?
grep -v '^running with root privileges' "$work/lintian.txt" || true
exit "$status"

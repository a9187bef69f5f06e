#!/usr/bin/env bash
# cmake --install to a temporary prefix, check what a desktop needs of it, move the prefix elsewhere
# and play a headless minute from another folder with nothing pointing at the content.
set -euo pipefail
build="$1" source="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/first" >"$work/install.log"
# The prefix moves: nothing of the install may depend on where it first went.
mv "$work/first" "$work/prefix"
p="$work/prefix"
for f in bin/velmora share/games/velmora/levels.json share/applications/org.velmora.Velmora.desktop \
         share/icons/hicolor/16x16/apps/velmora.png share/icons/hicolor/256x256/apps/velmora.png share/icons/hicolor/512x512/apps/velmora.png share/icons/hicolor/scalable/apps/velmora.svg \
         share/metainfo/org.velmora.Velmora.metainfo.xml share/man/man6/velmora.6.gz; do
  [ -e "$p/$f" ] || { echo "not installed: $f"; exit 1; }
done
# For the prefix ~/.local, share/velmora is the player's save: the content never goes there.
[ ! -e "$p/share/velmora" ] || { echo "something was installed in share/velmora, the save's folder for ~/.local"; exit 1; }
file "$p/share/icons/hicolor/256x256/apps/velmora.png" | grep -q 'PNG image data, 256 x 256' \
  || { echo "the hicolor icon is not a 256 x 256 PNG"; exit 1; }
desktop-file-validate "$p/share/applications/org.velmora.Velmora.desktop"
grep -qx 'Categories=Game;Simulation;' "$p/share/applications/org.velmora.Velmora.desktop"
# The entry starts the installed executable and shows the installed icon.
desktop="$p/share/applications/org.velmora.Velmora.desktop"
[ -x "$p/bin/$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")" ] || { echo "Exec= names no installed program"; exit 1; }
[ -f "$p/share/icons/hicolor/256x256/apps/$(sed -n 's/^Icon=//p' "$desktop").png" ] || { echo "Icon= names no installed icon"; exit 1; }
appstreamcli validate --no-net "$p/share/metainfo/org.velmora.Velmora.metainfo.xml"
warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$p/share/man/man6/velmora.6.gz" 2>&1 >/dev/null)"
[ -z "$warnings" ] || { echo "the manual page has faults: $warnings"; exit 1; }

# The version printed is the one project() in CMakeLists.txt gives.
version="$(sed -n 's/^project(Velmora VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")"
[ -n "$version" ] || { echo "no version in project()"; exit 1; }
[ "$("$p/bin/velmora" --version)" = "velmora $version" ] || { echo "--version is not velmora $version"; exit 1; }

mkdir -p "$work/elsewhere"
cd "$work/elsewhere"
report="$(env -u VELMORA_CONTENT HOME="$work/home" "$p/bin/velmora" --headless --bot --minutes 1 --seed 4 \
  --report json --data-dir "$work/data" 2>"$work/err.txt")" || { cat "$work/err.txt"; exit 1; }
echo "$report"
echo "$report" | jq -e '.guests_served > 0 and .zones_bought > 0 and (.coins | test("^[0-9]+$"))' >/dev/null \
  || { echo "the installed game did not play"; exit 1; }

# With its installed content gone, the installed game says so rather than reaching for any other.
rm -rf "$p/share/games/velmora"
if env -u VELMORA_CONTENT "$p/bin/velmora" --headless --minutes 0.01 --data-dir "$work/data" 2>"$work/err.txt"; then
  echo "the installed game played without its content"; exit 1
fi
grep -q "VELMORA_CONTENT" "$work/err.txt" || { echo "no hint at VELMORA_CONTENT:"; cat "$work/err.txt"; exit 1; }

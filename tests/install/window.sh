#!/usr/bin/env bash
# The real window on an X display (Xvfb in CI): its title is the game's name, it carries the game's
# 256 x 256 icon and the class the desktop entry's StartupWMClass names, it presents frames, and a click on the tutorial's first zone buys it.
set -euo pipefail
build="$1" source="$2"
if [ -z "${DISPLAY:-}" ]; then
  [ -n "${VELMORA_REQUIRE_DISPLAY:-}" ] && { echo "no DISPLAY, though VELMORA_REQUIRE_DISPLAY asks for one"; exit 1; }
  echo "no display: skipped"; exit 77
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
velmora="$build/app/velmora"

"$velmora" --mute --minutes 0.15 --seed 1 --report json --data-dir "$work/window" --probe "$work/probe.jsonl" \
  >"$work/out.txt" 2>"$work/err.txt" &
game=$!
id="$(timeout 20 xdotool search --sync --name '^Velmora$' | head -1)" || { kill "$game"; echo "no window named Velmora"; exit 1; }
# The new game's first zone, where the tutorial points once the floor stands (the probe says where,
# in the window's pixels).
tap=""
while [ -z "$tap" ] && kill -0 "$game" 2>/dev/null; do
  tap="$(jq -r 'select(.tap != null) | "\(.tap.x|round) \(.tap.y|round)"' "$work/probe.jsonl" 2>/dev/null | head -1)"
done
[ -n "$tap" ] || { cat "$work/err.txt"; echo "the tutorial never pointed at the first zone"; exit 1; }
icon="$(xprop -id "$id" -f _NET_WM_ICON 32c '=$0,$1' _NET_WM_ICON)"
class="$(xprop -id "$id" WM_CLASS)"
read -r x y <<<"$tap"
xdotool mousemove --window "$id" "$x" "$y" click 1
wait "$game" || { cat "$work/err.txt"; exit 1; }
cat "$work/out.txt"
[ "$icon" = "_NET_WM_ICON(CARDINAL)=256,256" ] || { echo "window icon: $icon"; exit 1; }
# A desktop groups the window under the entry whose StartupWMClass is the window's class.
wm_class="$(sed -n 's/^StartupWMClass=//p' "$source/packaging/org.velmora.Velmora.desktop")"
[ -n "$wm_class" ] && echo "$class" | grep -q ", \"$wm_class\"$" \
  || { echo "the window's $class is not the desktop entry's StartupWMClass=$wm_class"; exit 1; }
jq -e '.frames > 60' "$work/out.txt" >/dev/null || { echo "the window presented no frames"; exit 1; }

# The same start without the click, headless: the click is what bought one zone more.
"$velmora" --headless --minutes 0.15 --seed 1 --report json --data-dir "$work/untouched" >"$work/untouched.txt" 2>/dev/null
[ "$(jq .zones_bought "$work/out.txt")" -gt "$(jq .zones_bought "$work/untouched.txt")" ] \
  || { echo "the click bought nothing:"; cat "$work/untouched.txt"; exit 1; }

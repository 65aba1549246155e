#!/usr/bin/env bash
# The menu's shop in a real window under a virtual X server: the preview hero, drawn by his own camera into a
# texture, shows in the screen's picture: its backdrop colour fills most of the picture's 153x179 pixels at
# 640x360, and the hero covers part of it. Without the texture the picture would draw plain white. Exit 77
# (skipped) when no X server can be started.
set -u
ROOFTOP=$1
PNG_CHECK=$2
OUT=$(mktemp -d "${TMPDIR:-/tmp}/rooftop-shop.XXXXXX")
trap 'rm -rf "$OUT"' EXIT

if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "shop preview test skipped: xvfb-run is not installed"
  exit 77
fi
XVFB=(xvfb-run -a -s "-screen 0 1280x720x24 -nolisten tcp")
if ! "${XVFB[@]}" true >/dev/null 2>&1; then
  echo "shop preview test skipped: no X server could be started"
  exit 77
fi
export LIBGL_ALWAYS_SOFTWARE=1
export LSAN_OPTIONS="suppressions=$(dirname "$0")/lsan_window.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
if [ -n "${ROOFTOP_SMOKE_NO_LEAK_CHECK:-}" ]; then export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"; fi

cat >"$OUT/script.txt" <<'SCRIPT'
0 wait-scene MainMenu
0.5 tap MenuCanvas/Panels/MainMenuPanel/ShopButton
1 tap TaviroShop/ShopScreen/RIFLE
SCRIPT
"${XVFB[@]}" "$ROOFTOP" --scene MainMenu --seconds 2.5 --size 640x360 --data-dir "$OUT/data" --script "$OUT/script.txt" \
  --screenshot "$OUT/shop.png" >"$OUT/log.txt" 2>&1 || { echo "rooftop failed:"; cat "$OUT/log.txt"; exit 1; }
# The backdrop #242a3d: most of the 27300 pixels of the picture, but not all of them.
"$PNG_CHECK" "$OUT/shop.png" --colour 242a3d --min-pixels 15000 --max-pixels 26500 ||
  { echo "the shop screen does not show the preview hero"; exit 1; }
echo "shop preview test passed"

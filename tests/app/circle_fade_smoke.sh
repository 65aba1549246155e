#!/usr/bin/env bash
# "ViewDemo" in a real window under a virtual X server: the circular reveal starts closed (the 640x360 picture is
# almost all black on its third frame) and ends open (the scene shows once the 5 s reveal is over). Exit 77
# (skipped) when no X server can be started.
set -u
ROOFTOP=$1
PNG_CHECK=$2
OUT=$(mktemp -d "${TMPDIR:-/tmp}/rooftop-fade.XXXXXX")
trap 'rm -rf "$OUT"' EXIT

if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "circle fade test skipped: xvfb-run is not installed"
  exit 77
fi
XVFB=(xvfb-run -a -s "-screen 0 1280x720x24 -nolisten tcp")
if ! "${XVFB[@]}" true >/dev/null 2>&1; then
  echo "circle fade test skipped: no X server could be started"
  exit 77
fi
export LIBGL_ALWAYS_SOFTWARE=1
export LSAN_OPTIONS="suppressions=$(dirname "$0")/lsan_window.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
if [ -n "${ROOFTOP_SMOKE_NO_LEAK_CHECK:-}" ]; then export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"; fi

shot() {
  "${XVFB[@]}" "$ROOFTOP" --scene ViewDemo --frames "$1" --size 640x360 --data-dir "$OUT/data" \
    --screenshot "$OUT/frame$1.png" >"$OUT/log$1.txt" 2>&1 || { echo "rooftop failed at $1 frames:"; cat "$OUT/log$1.txt"; exit 1; }
}
# 95% of 230400 pixels.
BLACK=(--colour 000000 --min-pixels 218880)

shot 3
"$PNG_CHECK" "$OUT/frame3.png" "${BLACK[@]}" || { echo "radius 0 should hide the scene"; exit 1; }
# The window's frames follow the wall clock; 420 frames are well past the 5 s reveal.
shot 420
if "$PNG_CHECK" "$OUT/frame420.png" "${BLACK[@]}" >/dev/null 2>&1; then
  echo "the open reveal still hides the scene"
  exit 1
fi
echo "circle fade test passed"

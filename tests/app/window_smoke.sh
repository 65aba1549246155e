#!/usr/bin/env bash
# Starts the window demo under a virtual X server on Mesa's software renderer, screenshots frame 60 and checks
# the picture has content and the title text. Exit 77 (skipped) when no X server can be started.
set -u
ROOFTOP=$1
PNG_CHECK=$2
OUT=$(mktemp -d "${TMPDIR:-/tmp}/rooftop-smoke.XXXXXX")
trap 'rm -rf "$OUT"' EXIT

if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "window smoke test skipped: xvfb-run is not installed (apt-get install xvfb)"
  exit 77
fi
XVFB=(xvfb-run -a -s "-screen 0 1280x720x24 -nolisten tcp")
if ! "${XVFB[@]}" true >/dev/null 2>&1; then
  echo "window smoke test skipped: no X server could be started"
  exit 77
fi

export LIBGL_ALWAYS_SOFTWARE=1
# Mesa and the X libraries keep some allocations for the process's life; only our own leaks matter here.
export LSAN_OPTIONS="suppressions=$(dirname "$0")/lsan_window.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
if [ -n "${ROOFTOP_SMOKE_NO_LEAK_CHECK:-}" ]; then export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"; fi
"${XVFB[@]}" "$ROOFTOP" --scene WindowDemo --frames 60 --size 1280x720 --data-dir "$OUT/data" \
  --screenshot "$OUT/frame60.png" >"$OUT/log.txt" 2>&1
rc=$?
if [ $rc -ne 0 ]; then
  echo "rooftop exited $rc:"
  cat "$OUT/log.txt"
  exit 1
fi
if [ ! -s "$OUT/frame60.png" ]; then
  echo "no screenshot was written:"
  cat "$OUT/log.txt"
  exit 1
fi
# The title is drawn in #ffdc00; a few hundred fully covered glyph pixels mean the text made it to the screen.
"$PNG_CHECK" "$OUT/frame60.png" --colour ffdc00 --min-pixels 300 || { cat "$OUT/log.txt"; exit 1; }
if [ -n "${ROOFTOP_SMOKE_KEEP:-}" ]; then cp "$OUT/frame60.png" "$ROOFTOP_SMOKE_KEEP"; fi
# A screenshot that cannot be written is a failed run, not a silent success.
"${XVFB[@]}" "$ROOFTOP" --scene WindowDemo --frames 5 --size 800x600 --data-dir "$OUT/data" \
  --screenshot "$OUT/no-such-folder/frame.png" >"$OUT/log2.txt" 2>&1
rc=$?
if [ $rc -eq 0 ]; then
  echo "an unwritable screenshot still exited 0:"
  cat "$OUT/log2.txt"
  exit 1
fi
echo "window smoke test passed"

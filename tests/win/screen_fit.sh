#!/bin/bash
# Runs the ScreenFit cases once for each common screen: a display of the screen's size whose work
# area lacks a 40-pixel taskbar (the _NET_WORKAREA that Wine reads), with a wineserver of its own
# on it, since a running one keeps the desktop of the display it started on.
# Usage: screen_fit.sh <e2e_tests.exe>; WINEPREFIX and the e2e variables come from CTest.
set -u
tests=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
for screen in 1024x768@96 1366x768@120 1920x1080@144 2560x1440@192; do
  size=${screen%@*} dpi=${screen#*@}
  width=${size%x*} height=${size#*x}
  wineserver -k 2>/dev/null; wineserver -w 2>/dev/null
  : > "$scratch/display"
  # -noreset keeps the root window's work area when the last client goes.
  Xvfb -displayfd 3 -noreset -screen 0 "${size}x24" -nolisten tcp 3>"$scratch/display" 2>/dev/null &
  server=$!
  for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
  display=:$(cat "$scratch/display")
  DISPLAY=$display xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "0, 0, $width, $((height - 40))"
  echo "screen $size at $dpi DPI on display $display"
  DISPLAY=$display CORVANE_SCREEN_DPI=$dpi wine "$tests" --gtest_filter='ScreenFit.*' || status=1
  wineserver -k 2>/dev/null; wineserver -w 2>/dev/null
  kill "$server"; wait "$server" 2>/dev/null
done
exit $status

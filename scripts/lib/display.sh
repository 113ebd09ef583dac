# Sourced by the scripts: a display for Wine (a private Xvfb when none is set) and a Wine prefix
# of the build's own. Stops only the Xvfb it started.
corvane_started_xvfb=""

corvane_stop_display() {
  if [ -n "$corvane_started_xvfb" ]; then
    kill "$corvane_started_xvfb" 2>/dev/null || true
    wait "$corvane_started_xvfb" 2>/dev/null || true
    corvane_started_xvfb=""
  fi
}

corvane_start_display() {
  [ -n "${DISPLAY:-}" ] && return 0
  local n=90
  while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
  # Large enough for the whole main window at 192 DPI, as a 200 % laptop screen is.
  Xvfb ":$n" -screen 0 2560x1600x24 -nolisten tcp >/dev/null 2>&1 &
  corvane_started_xvfb=$!
  export DISPLAY=":$n"
  local i
  for i in $(seq 1 50); do
    [ -e "/tmp/.X11-unix/X$n" ] && return 0
    sleep 0.1
  done
  echo "could not start Xvfb on $DISPLAY" >&2
  return 1
}

# A fresh prefix under the given folder, so nothing leaks between runs.
corvane_fresh_wine_prefix() {
  export WINEPREFIX="$1"
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="
  rm -rf "$WINEPREFIX"
  mkdir -p "$(dirname "$WINEPREFIX")"
  wineboot --init >/dev/null 2>&1
  wineserver -w
}

# Sourced by the scripts: a display for Wine (a private Xvfb when none is set) and a Wine prefix
# of the build's own. Stops only the Xvfb servers it started.
corvane_started_xvfbs=()

corvane_stop_display() {
  local pid
  for pid in "${corvane_started_xvfbs[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  corvane_started_xvfbs=()
}

# Starts an Xvfb of its own on the first free display from :90 up; sets corvane_new_display to
# it and corvane_new_xvfb_pid to the server. Several scripts may start servers at once: Xvfb's lock file says whose a display is.
corvane_new_xvfb() {
  local n=90 pid i
  while [ "$n" -lt 400 ]; do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
      # Large enough for the whole main window at 192 DPI, as a 200 % laptop screen is.
      Xvfb ":$n" -screen 0 2560x1600x24 -nolisten tcp >/dev/null 2>&1 &
      pid=$!
      for i in $(seq 1 100); do
        if [ -e "/tmp/.X11-unix/X$n" ] && [ "$(tr -d ' \n' <"/tmp/.X$n-lock" 2>/dev/null)" = "$pid" ]; then
          corvane_started_xvfbs+=("$pid")
          corvane_new_display=":$n"
          corvane_new_xvfb_pid=$pid
          return 0
        fi
        kill -0 "$pid" 2>/dev/null || break  # another server took the display first
        sleep 0.1
      done
      kill "$pid" 2>/dev/null || true
    fi
    n=$((n + 1))
  done
  echo "could not start Xvfb" >&2
  return 1
}

corvane_start_display() {
  [ -n "${DISPLAY:-}" ] && return 0
  corvane_new_xvfb || return 1
  export DISPLAY="$corvane_new_display"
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

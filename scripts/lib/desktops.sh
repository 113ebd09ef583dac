# Sourced by the scripts: a pool of desktops for the end-to-end suites, each an Xvfb and a Wine
# prefix of its own (the foreground window and the pointer are per display, the registry per
# prefix), so that suites run at once without meeting. CTest hands them out as the resource
# "desktops" (tests/win/on_desktop reads which one a test got).
source "$(dirname "${BASH_SOURCE[0]}")/display.sh"

corvane_desktop_prefixes=()
corvane_desktop_xvfbs=()

# How many desktops suit this machine: the suites spend much of their time waiting for the
# program under test, so a few more than the cores keeps them busy.
corvane_desktops_for_cores() {
  local cores
  cores=$(nproc)
  local count=$((cores + cores / 2 + 1))
  [ "$count" -le 8 ] || count=8
  echo "$count"
}

# Starts count desktops under folder (emptied first): folder/<n>/display holds the display,
# folder/<n>/wineprefix is the prefix, and folder/resources.json tells CTest of them. Exports
# CORVANE_DESKTOPS=folder for tests/win/on_desktop.
corvane_start_desktops() {
  local count=$1 folder=$2 n
  rm -rf "$folder"
  mkdir -p "$folder"
  # One prefix made by Wine, copied for the others; the DLLs and programs of system32, most of
  # its 600 MB and only ever read, are shared as hard links.
  local first="$folder/0/wineprefix"
  mkdir -p "$folder/0"
  (corvane_fresh_wine_prefix "$first") || return 1
  local slots=()
  for n in $(seq 0 $((count - 1))); do
    local prefix="$folder/$n/wineprefix"
    if [ "$n" -gt 0 ]; then
      mkdir -p "$prefix"
      tar -C "$first" --exclude=./drive_c/windows/system32 -cf - . | tar -C "$prefix" -xf - || return 1
      cp -al "$first/drive_c/windows/system32" "$prefix/drive_c/windows/" || return 1
    fi
    corvane_new_xvfb || return 1
    corvane_desktop_xvfbs+=("$corvane_new_xvfb_pid")
    echo "$corvane_new_display" >"$folder/$n/display"
    corvane_desktop_prefixes+=("$prefix")
    slots+=("{\"id\": \"$n\"}")
  done
  local IFS=,
  printf '{"version": {"major": 1, "minor": 0}, "local": [{"desktops": [%s]}]}\n' "${slots[*]}" \
    >"$folder/resources.json"
  export CORVANE_DESKTOPS="$folder"
}

# Ends the Wine servers of the pool's prefixes and the pool's displays.
corvane_stop_desktops() {
  local prefix pid
  for prefix in "${corvane_desktop_prefixes[@]}"; do
    WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
  done
  for pid in "${corvane_desktop_xvfbs[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  corvane_desktop_prefixes=()
  corvane_desktop_xvfbs=()
}

# Runs ctest in a Windows build folder with a pool of desktops in folder/desktops (of
# CORVANE_DESKTOP_COUNT, else as many as suit the cores); the ctest options follow. The tests
# that need no desktop of their own run on $DISPLAY in $WINEPREFIX.
corvane_ctest_on_desktops() {
  local dir=$1 count=${CORVANE_DESKTOP_COUNT:-$(corvane_desktops_for_cores)}
  shift
  corvane_start_desktops "$count" "$dir/desktops" || { echo "could not set up $count desktops" >&2; return 1; }
  echo "$count desktops for the end-to-end suites"
  local jobs
  jobs=$(nproc)
  [ "$jobs" -ge "$count" ] || jobs=$count
  ctest --test-dir "$dir" --resource-spec-file "$dir/desktops/resources.json" -j "$jobs" "$@"
  local status=$?
  corvane_stop_desktops
  return $status
}

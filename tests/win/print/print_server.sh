#!/usr/bin/env bash
# A CUPS scheduler of the print test's own, on a socket in FOLDER: one PDF printer, "Corvane_PDF",
# the default, whose pages end in FOLDER/out/printed.pdf (ghostscript makes the PDF from the
# PostScript that Wine's printer driver sends). Stops only the scheduler it started.
# Usage: print_server.sh start|stop FOLDER
set -euo pipefail
action=${1:?start or stop} folder=${2:?folder}
pid_file="$folder/cupsd.pid"

stop() {
  [ -f "$pid_file" ] || return 0
  local pid
  pid=$(cat "$pid_file")
  kill "$pid" 2>/dev/null || true
  for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  rm -f "$pid_file"
}

start() {
  stop
  rm -rf "$folder"
  mkdir -p "$folder"/{conf,spool,cache,state,log,out}
  cat >"$folder/conf/cupsd.conf" <<CONF
Listen $folder/cups.sock
LogLevel warn
ErrorLog $folder/log/error_log
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
  cat >"$folder/conf/cups-files.conf" <<CONF
FileDevice Yes
ServerRoot $folder/conf
RequestRoot $folder/spool
CacheDir $folder/cache
StateDir $folder/state
TempDir $folder/spool
ErrorLog $folder/log/error_log
AccessLog $folder/log/access_log
PageLog $folder/log/page_log
CONF
  cupsd -f -c "$folder/conf/cupsd.conf" -s "$folder/conf/cups-files.conf" </dev/null >"$folder/log/cupsd.out" 2>&1 &
  echo $! >"$pid_file"
  export CUPS_SERVER="$folder/cups.sock"
  # lpstat -r says whether the scheduler runs, always with status 0.
  for _ in $(seq 1 100); do [ "$(lpstat -r 2>/dev/null)" = "scheduler is running" ] && break; sleep 0.1; done
  lpadmin -p Corvane_PDF -E -v "file://$folder/out/printed.pdf" \
    -P /usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd -o PageSize=A4 2>/dev/null
  lpadmin -d Corvane_PDF
  lpstat -p Corvane_PDF
}

"$action"

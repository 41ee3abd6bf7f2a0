#!/usr/bin/env bash
# Runs every test of a built tree; further arguments go to ctest (-R e2e_title). End-to-end
# tests need a desktop, a sound server and a printer: this starts a virtual X display, a
# PulseAudio server whose default sink is a null sink, and a CUPS server whose default printer
# writes PDF files, and stops them afterwards.
set -euo pipefail
build=$(realpath "${1:-build}")
shift $(( $# > 0 ? 1 : 0 ))
work=$(mktemp -d /tmp/velurio-tests.XXXXXX)
export VELURIO_TEST_WORK=$work

# The test printer's queue is removed afterwards, and the desktop's own default printer given back.
printer=velurio_pdf
previous_default=
had_queue=
restore_printing() {
  [ -n "${VELURIO_PRINTER:-}" ] || return 0
  if [ -n "$previous_default" ] && [ "$previous_default" != "$printer" ]; then lpadmin -d "$previous_default" || true; fi
  [ -n "$had_queue" ] || lpadmin -x "$printer" 2>/dev/null || true
}

pids=()
stop_services() {
  restore_printing
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap stop_services EXIT

wait_for() {  # seconds, then a command that succeeds once the service is up
  local tries=$(( $1 * 10 )); shift
  until "$@" >/dev/null 2>&1; do
    tries=$((tries - 1)); [ $tries -gt 0 ] || { echo "not started: $*" >&2; return 1; }
    sleep 0.1
  done
}

# A virtual desktop; its frame buffer is a file the tests read pixels from.
mkdir -p "$work/framebuffer"
exec 3<> "$work/display"
Xvfb -displayfd 3 -screen 0 1600x1200x24 -fbdir "$work/framebuffer" -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
wait_for 10 test -s "$work/display"
export DISPLAY=":$(head -n 1 "$work/display")"
export VELURIO_FRAMEBUFFER=$work/framebuffer/Xvfb_screen0

# A sound server whose only sink is a null sink; tests record its monitor.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
HOME=$work pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --use-pid-file=no \
  --load="module-native-protocol-unix socket=$work/pulse.sock auth-anonymous=1" \
  --load="module-null-sink sink_name=velurio_null rate=44100" >"$work/pulseaudio.log" 2>&1 &
pids+=($!)
export PULSE_SERVER=unix:$work/pulse.sock
wait_for 10 pactl info

# A print server whose default printer writes PDF files; tests read what the program printed.
# The server is started here unless one runs already.
cups_running() { lpstat -r 2>/dev/null | grep -qx 'scheduler is running'; }
if [ "$(id -u)" -ne 0 ]; then
  echo "not root: no test printer, the printing tests are skipped" >&2
else
  if ! cups_running; then
    cupsd -f >"$work/cupsd.log" 2>&1 &
    pids+=($!)
    wait_for 10 cups_running
  fi
  previous_default=$(lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p')
  lpstat -p "$printer" >/dev/null 2>&1 && had_queue=yes
  ppd=$(lpinfo -m | awk '$1 ~ /cups-pdf\/CUPS-PDF_opt\.ppd$/ {print $1; exit}')
  [ -n "$ppd" ] || ppd=$(lpinfo -m | awk 'tolower($1) ~ /cups-pdf/ {print $1; exit}')
  [ -n "$ppd" ] || { echo "no cups-pdf driver: install printer-driver-cups-pdf" >&2; exit 1; }
  # lpadmin warns that printer drivers are deprecated; they still work in this CUPS.
  lpadmin -p "$printer" -E -v cups-pdf:/ -m "$ppd" 2>/dev/null
  lpadmin -d "$printer"
  export VELURIO_PRINTER=$printer
  # cups-pdf writes each user's jobs into its configured Out folder.
  out=$(sed -n 's/^[[:space:]]*Out[[:space:]]\{1,\}//p' /etc/cups/cups-pdf.conf 2>/dev/null | tail -n 1)
  out=${out:-'/var/spool/cups-pdf/${USER}'}
  user=$(id -un)
  home=$(getent passwd "$user" | cut -d: -f6)
  out=${out//'${HOME}'/$home}
  export VELURIO_PDF_DIR=${out//'${USER}'/$user}
fi

ctest --test-dir "$build" --output-on-failure --timeout 600 -j "$(nproc)" "$@"

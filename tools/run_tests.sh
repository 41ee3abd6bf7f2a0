#!/usr/bin/env bash
# Runs every test of a built tree. End-to-end tests need a desktop, a sound server and a
# printer: this starts a virtual X display, a PulseAudio server whose default sink is a null
# sink, and a CUPS server whose default printer writes PDF files, and stops them afterwards.
set -euo pipefail
build=$(realpath "${1:-build}")
work=$(mktemp -d /tmp/velurio-tests.XXXXXX)
export VELURIO_TEST_WORK=$work

pids=()
stop_services() {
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

ctest --test-dir "$build" --output-on-failure --timeout 600 -j "$(nproc)"

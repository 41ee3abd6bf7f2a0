#!/usr/bin/env bash
# Runs every test of a built tree. End-to-end tests need a desktop, a sound server and a
# printer: this starts a virtual X display, a PulseAudio server whose default sink is a null
# sink, and a CUPS server whose default printer writes PDF files, and stops them afterwards.
set -euo pipefail
build=$(realpath "${1:-build}")
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d /tmp/velurio-tests.XXXXXX)
export VELURIO_TEST_WORK=$work

pids=()
stop_services() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  pulseaudio --kill 2>/dev/null || true
  [ -f "$work/cupsd.pid" ] && kill "$(cat "$work/cupsd.pid")" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap stop_services EXIT

"$here/test_services.sh" start "$work"
# shellcheck source=/dev/null
source "$work/environment"

ctest --test-dir "$build" --output-on-failure --timeout 600 -j 4

#!/usr/bin/env bash
# Sets Velurio up on Debian 12: installs the Debian packages it lacks, builds it, then
#   run   starts the program
#   test  starts a virtual desktop, a sound server and a printer, and runs every test
set -euo pipefail
cd "$(dirname "$0")/.."

what=${1:-run}
build_packages=(cmake g++ make qt6-base-dev qt6-multimedia-dev qt6-svg-dev qt6-translations-l10n
                libcups2-dev libgl-dev fonts-comic-neue fonts-oldstandard)
test_packages=(xvfb xauth xdotool x11-utils imagemagick pulseaudio pulseaudio-utils sox
               cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils python3 procps strace)

packages=("${build_packages[@]}")
[ "$what" = test ] && packages+=("${test_packages[@]}")

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

strict=OFF
[ -n "${CI:-}" ] && strict=ON
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELURIO_WARNINGS_AS_ERRORS=$strict
cmake --build build -j "$(nproc)"

case "$what" in
  run) exec build/bin/velurio ;;
  test) exec tools/run_tests.sh build ;;
  *) echo "usage: tools/setup.sh [run|test]" >&2; exit 2 ;;
esac

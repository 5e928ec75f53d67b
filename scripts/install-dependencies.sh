#!/usr/bin/env bash
# Installs the Debian 12 packages the programs and their tests need, when any
# is missing; or, given package names, those packages. Needs root (or sudo).
# Usage: install-dependencies.sh [PACKAGE ...]
set -euo pipefail

packages=(
  cmake ninja-build g++ qt6-base-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool python3-xlib groff-base srecord
  dbus-x11 at-spi2-core python3-pyatspi
  locales
)
[ $# -gt 0 ] && packages=("$@")

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
run_as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  run_as_root apt-get update
  run_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The tests read numbers under a comma-decimal locale too.
if [ $# -eq 0 ] && ! locale -a 2>/dev/null | grep -qx 'de_DE.utf8'; then
  run_as_root localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi

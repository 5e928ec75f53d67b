#!/usr/bin/env bash
# Installs the Debian 12 packages the programs and their tests need, when any
# is missing; with --run only those that building and running the programs
# need (no test tool chain, no locale); or, given package names, those
# packages. Needs root (or sudo).
# Usage: install-dependencies.sh [--run | PACKAGE ...]
set -euo pipefail

# Building and running: the compiler and build tools, Qt's widgets, the font
# configuration library (the window reads the configuration ahead of Qt), a
# font for the window, and rsvg-convert, which draws the icon at each size.
run_packages=(cmake ninja-build g++ qt6-base-dev libfontconfig-dev fonts-dejavu-core librsvg2-bin)
packages=(
  "${run_packages[@]}"
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool python3-xlib groff-base srecord
  dbus-x11 dbus-daemon at-spi2-core python3-pyatspi
  locales
)
all=1
if [ "${1:-}" = --run ]; then
  packages=("${run_packages[@]}")
  all=0
elif [ $# -gt 0 ]; then
  packages=("$@")
  all=0
fi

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
if [ "$all" -eq 1 ] && ! locale -a 2>/dev/null | grep -qx 'de_DE.utf8'; then
  run_as_root localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi

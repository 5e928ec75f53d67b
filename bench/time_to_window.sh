#!/usr/bin/env bash
# Starts PROGRAM in host mode on FOLDER and returns once its window, captioned
# CAPTION, is mapped on $DISPLAY; then ends the program. Timed by hyperfine in
# scripts/benchmarks.sh. Polls every 5 ms: xdotool's own "search --sync" looks
# only twice a second, too coarse for this figure.
# Usage: time_to_window.sh PROGRAM CAPTION FOLDER
set -euo pipefail
program=$1 caption=$2 folder=$3
"$program" "$folder" &
pid=$!
mapped=no
for _ in $(seq 2000); do
  if xdotool search --onlyvisible --name "^$caption\$" >/dev/null 2>&1; then
    mapped=yes
    break
  fi
  sleep 0.005
done
kill "$pid"
wait "$pid" 2>/dev/null || true
[ "$mapped" = yes ] || { echo "no window \"$caption\" appeared" >&2; exit 1; }

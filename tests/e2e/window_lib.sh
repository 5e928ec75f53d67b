# Helpers for end-to-end tests of the real windows: a private X server, and
# the user's hands (xdotool). Source this file; it cleans up after itself.
set -euo pipefail

SKIP=77
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit $SKIP; }
done

WORK=$(mktemp -d)
XVFB_PID=
PROGRAM_PID=

cleanup() {
  [ -n "$PROGRAM_PID" ] && kill "$PROGRAM_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

source "$(dirname "${BASH_SOURCE[0]}")/private_display.sh"

start_display() {
  start_private_display "$WORK" || fail "Xvfb did not start"
}

# start_program PROGRAM FOLDER...: as the host starts it, in the background.
start_program() {
  local program=$1
  shift
  "$program" "$@" &
  PROGRAM_PID=$!
}

# wait_window TITLE: the id of the mapped window with that title.
wait_window() {
  local id=
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || fail "no window \"$1\" appeared"
  echo "$id"
}

# wait_no_window TITLE: until no mapped window has that title.
wait_no_window() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "the window \"$1\" is still there"
}

# expect_running: the program has not ended.
expect_running() {
  kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
}

# click_control WINDOW LEFT TOP WIDTH HEIGHT: a click in the middle of a
# control placed in twips from the window's top-left corner (15 to a pixel).
click_control() {
  xdotool mousemove --sync --window "$1" $((($2 + $4 / 2) / 15)) $((($3 + $5 / 2) / 15)) click 1
}

# wait_program: waits for the program to end; sets PROGRAM_STATUS.
wait_program() {
  for _ in $(seq 200); do
    kill -0 "$PROGRAM_PID" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$PROGRAM_PID" 2>/dev/null && fail "the program did not end"
  PROGRAM_STATUS=0
  wait "$PROGRAM_PID" || PROGRAM_STATUS=$?
  PROGRAM_PID=
}

# expect_status STATUS: the program ends with that status.
expect_status() {
  wait_program
  [ "$PROGRAM_STATUS" = "$1" ] || fail "the program ended with status $PROGRAM_STATUS, not $1"
}

# close_window ID: what the window's close control does.
close_window() {
  /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/close_window.py" "$1"
}

# expect_icon ID: the window carries the programs' icon, in the sizes a
# desktop asks for (the pixels follow the window by a moment).
expect_icon() {
  local sizes=
  for _ in $(seq 20); do
    sizes=$(/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/window_icon_sizes.py" "$1")
    [ -n "$sizes" ] && break
    sleep 0.1
  done
  for size in 16 32 48 256; do
    grep -qx "${size}x${size}" <<<"$sizes" || fail "the window's icon has no ${size}x${size} picture: ${sizes:-none}"
  done
}

# expect_file PATH EXPECTED: byte for byte, lines given with \r\n.
expect_file() {
  printf '%b' "$2" >"$WORK/expected"
  cmp -s "$WORK/expected" "$1" || {
    echo "expected:" >&2; od -c "$WORK/expected" | head -20 >&2
    echo "found:" >&2; od -c "$1" | head -20 >&2
    fail "$1 differs"
  }
}

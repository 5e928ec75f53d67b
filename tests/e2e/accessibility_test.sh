#!/usr/bin/env bash
# A program's window as a screen reader meets it: the accessible tree on the
# AT-SPI bus of a private D-Bus session holds every control with its role and
# name, and an invalid data width is described as invalid until it is valid.
# Usage: accessibility_test.sh PROGRAM TITLE EXPECTED_CONTROLS_FILE WIDTH_MNEMONIC
source "$(dirname "$0")/window_lib.sh"
PROGRAM=$1
TITLE=$2
EXPECTED=$3
WIDTH_MNEMONIC=$4
for tool in dbus-launch /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit $SKIP; }
done
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || { echo "skipped: python3-pyatspi is not installed"; exit $SKIP; }

BUS_PID=
stop_bus() {
  [ -n "$BUS_PID" ] && kill "$BUS_PID" 2>/dev/null || true
  [ -n "${DBUS_SESSION_BUS_PID:-}" ] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null || true
  cleanup
}
trap stop_bus EXIT

start_display
eval "$(dbus-launch --sh-syntax)"
/usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null &
BUS_PID=$!
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

mkdir "$WORK/core"
start_program "$PROGRAM" "$WORK/core"
window=$(wait_window "$TITLE")
xdotool windowfocus --sync "$window"
/usr/bin/python3 "$(dirname "$0")/accessible_tree.py" "$(basename "$PROGRAM")" "$TITLE" "$EXPECTED" "$WIDTH_MNEMONIC"

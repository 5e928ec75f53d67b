#!/usr/bin/env bash
# The real quenta window as the host starts it: with the programs' icon,
# typed into and generated with Enter; a second run closed with the window's
# close control; a third on a folder that does not exist.
# Usage: quenta_window_test.sh PATH_TO_QUENTA
source "$(dirname "$0")/window_lib.sh"
QUENTA=$1
start_display

mkdir "$WORK/typed"
start_program "$QUENTA" "$WORK/typed"
window=$(wait_window "Synchronous FIFO")
expect_file "$WORK/typed/coreargs.dat" 'CANCELLED=1\r\n'
expect_icon "$window"
xdotool windowfocus --sync "$window"
xdotool type --delay 20 'my.fifo'
xdotool key --delay 20 Tab Down Tab BackSpace BackSpace 2 4 Return
expect_status 0
expect_file "$WORK/typed/coreargs.dat" \
  'Component_name=myfifo\r\nData_Bit_Width=24\r\nMemory_Depth=48\r\nMemory_Depth_Power=6\r\nDual_Port_Memory=FALSE\r\nCreate_RLOCS_for_TBUFs=FALSE\r\n'

mkdir "$WORK/closed"
start_program "$QUENTA" "$WORK/closed"
window=$(wait_window "Synchronous FIFO")
xdotool windowfocus --sync "$window"
xdotool type --delay 20 'abc'
close_window "$window"
expect_status 0
expect_file "$WORK/closed/coreargs.dat" 'CANCELLED=1\r\n'

# A folder that does not exist: the box about the cancel form that cannot be
# written shows once the window system is there, and no dialog window does.
"$QUENTA" "$WORK/missing" 2>"$WORK/missing.err" &
PROGRAM_PID=$!
box=$(wait_window "quenta")
xdotool search --onlyvisible --name "^Synchronous FIFO\$" >/dev/null 2>&1 && fail "the dialog window showed"
xdotool windowfocus --sync "$box"
xdotool key --delay 20 Return
expect_status 3
[ "$(grep -c "^quenta: .*$WORK/missing" "$WORK/missing.err")" = 1 ] || fail "standard error: $(cat "$WORK/missing.err")"
[ ! -e "$WORK/missing" ] || fail "the missing folder was made"
echo "passed"

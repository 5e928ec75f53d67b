#!/usr/bin/env bash
# The real twinox window as the host starts it: a name, an address width, a
# depth picked with the keyboard and a data width typed in, generated with
# Enter; no coefficient file, so every value is 0.
# Usage: twinox_window_test.sh PATH_TO_TWINOX
source "$(dirname "$0")/window_lib.sh"
source "$(dirname "$0")/memory_form.sh"
TWINOX=$1
start_display

mkdir "$WORK/typed"
start_program "$TWINOX" "$WORK/typed"
window=$(wait_window "Dual Port Synchronous RAM")
expect_file "$WORK/typed/coreargs.dat" 'CANCELLED=1\r\n'
xdotool windowfocus --sync "$window"
# "." and "x" are refused with a beep; the depth list for 6 bits is 48, 64.
xdotool type --delay 20 'ram.1'
xdotool key --delay 20 Tab ctrl+a x 6 Tab Up Tab ctrl+a 1 2 Return
expect_status 0
expect_file "$WORK/typed/coreargs.dat" "$(memory_form ram1 12 48 6)"
echo "passed"

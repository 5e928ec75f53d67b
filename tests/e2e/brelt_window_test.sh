#!/usr/bin/env bash
# The real brelt window as the host starts it: Generate refused without a
# coefficient file (its error box closed with Return, the window stays, then
# Escape cancels); a file loaded through the real file dialog, then Enter
# generates with the file's values.
# Usage: brelt_window_test.sh PATH_TO_BRELT
source "$(dirname "$0")/window_lib.sh"
source "$(dirname "$0")/memory_form.sh"
BRELT=$1
start_display

mkdir "$WORK/refused"
start_program "$BRELT" "$WORK/refused"
window=$(wait_window "Registered ROM")
xdotool windowfocus --sync "$window"
xdotool type --delay 20 'rom1'
xdotool key Return
box=$(wait_window "Error: Registered ROM")
xdotool windowfocus --sync "$box"
xdotool key Return
wait_no_window "Error: Registered ROM"
# Nothing hands the keyboard back without a window manager.
xdotool windowfocus --sync "$window"
expect_running
[ -n "$(xdotool search --onlyvisible --name '^Registered ROM$')" ] || fail "the dialog closed with the box"
expect_file "$WORK/refused/coreargs.dat" 'CANCELLED=1\r\n'
printf 'stale' >"$WORK/refused/coreargs.dat"
xdotool key Escape
expect_status 0
expect_file "$WORK/refused/coreargs.dat" 'CANCELLED=1\r\n'

mkdir "$WORK/coe" "$WORK/loaded"
printf '%s\r\n' '; values for the window test' 'ADDRESSWIDTH = 4' 'DATAWIDTH = 8' 'RADIX = 16' 'DEFAULT = 0' \
  'DATA = ff, 1, 80, 7F' >"$WORK/coe/rom.coe"
start_program "$BRELT" "$WORK/loaded"
window=$(wait_window "Registered ROM")
xdotool windowfocus --sync "$window"
xdotool type --delay 20 'rom2'
# CmdLoadInitValues: at 360, 240 in FrameInitValues, which stands at 120, 1320.
click_control "$window" 480 1560 1935 375
files=$(wait_window "Open")
xdotool windowfocus --sync "$files"
xdotool type --delay 10 "$WORK/coe/rom.coe"
xdotool key Return
wait_no_window "Open"
xdotool windowfocus --sync "$window"
# Enter on the focused Load button would load again: back to the name first
# (data width, depth, address width, name).
xdotool key --delay 20 shift+Tab shift+Tab shift+Tab shift+Tab Return
expect_status 0
expect_file "$WORK/loaded/coreargs.dat" "$(memory_form rom2 8 16 4 255 1 128 127)"
echo "passed"
